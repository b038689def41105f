/*
 * Converts one typed point between the systems of two tab pages. typedPoint is the master value:
 * the decimal and the degrees/minutes/seconds fields both write to it and are refreshed from it,
 * and Convert works on a copy and stores a success in convertedPoint. OnOK checks and commits the
 * two pages but does not convert. csSinglePointDialog wraps the whole run, loading the remembered
 * systems before the dialog and storing them again after OK.
 */
#include "gis/coords/ui/DlgSingleCoordConvOpts.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <cfloat>
#include <cmath>

#include "base/text/FormatReal.h"
#include "gis/coords/CheckConvertible.h"
#include "gis/coords/ConvertPoint.h"
#include "gis/coords/CoordState.h"
#include "gis/coords/DegreesMinutesSeconds.h"
#include "gis/coords/LocalTransform.h"
#include "gis/coords/ui/CoordTabs.h"
#include "gis/coords/ui/DlgCoord.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"

// csSinglePointDialog copies these into the pages before showing them and overwrites them only
// after OK, so a cancelled dialog leaves the remembered pair as it was.
ECoordinateSystem csSinglePointFrom;
ECoordinateSystem csSinglePointTo;

namespace {

// OnDmsLeft does arithmetic on the degree, minute and second ids: each triple must stay
// consecutive in that order, and the X triple must stay below the Y triple.
enum {
  IDC_CONVERT = 3, IDC_Z = 16, IDC_X_DEG = 57, IDC_X_MIN = 58, IDC_X_SEC = 59, IDC_Y_DEG = 60, IDC_Y_MIN = 61,
  IDC_Y_SEC = 62, IDC_RESULT_X = 71, IDC_RESULT_Y = 73, IDC_RESULT_Z = 75, IDC_CREATE = 85, IDC_X = 127, IDC_Y = 131,
  IDC_PROMPT = 2556, IDC_X_LABEL = 1769, IDC_Y_LABEL = 1770, IDC_DECIMAL_LABEL = 1771, IDC_DMS_LABEL = 1772,
  IDC_FROM_TABS = 2550, IDC_TO_TABS = 2551,
};
constexpr int kMeshPoint = 3;
constexpr int kResultDigits = 15;

CEditZELTFloat* edit(QWidget* dialog, int id) { return static_cast<CEditZELTFloat*>(kitDialogItem(dialog, id)); }

// A range test, so it depends on the geographic kinds being numbered without others between these
// two ends.
bool isGeographicKind(int kind) { return kind >= CS_GEOGRAPHIC && kind <= CS_GEOGRAPHIC_HPGN; }

std::string format(double value) { return ouFormatReal(value, kResultDigits, 15, 0); }

}  // namespace

CDlgSingleCoordConvOpts::CDlgSingleCoordConvOpts(const Point3d& point, int kind, QWidget* parent)
    : CDialogZELT(4473, parent), typedPoint(point), pointKind(kind), m_from(new CCoordTabs(this)),
      m_to(new CCoordTabs(this)) {
  setWindowTitle("Coordinate Conversion");
  setKitControlId(m_from, IDC_FROM_TABS);
  setKitControlId(m_to, IDC_TO_TABS);
  FromPage().isTargetSystem = 0;
  for (CDlgCoord* page : {&FromPage(), &ToPage()}) page->SetDataExtents(-180, 180, -90, 90);
  // The input rows depend on the source system alone, so only the source page reports a change of
  // kind.
  FromPage().onKindChanged = [this] { LayOutInputRows(); };

  auto* systems = new QHBoxLayout;
  for (auto [title, tabs] : {std::pair{"Convert From...", m_from}, std::pair{"Convert To...", m_to}}) {
    auto* group = new QGroupBox(title, this);
    (new QVBoxLayout(group))->addWidget(tabs);
    systems->addWidget(group);
  }
  auto* input = new QGridLayout;
  auto addLabel = [&](const char* text, int id, int row, int column) {
    auto* label = new QLabel(text, this);
    setKitControlId(label, id);
    input->addWidget(label, row, column);
  };
  addLabel("Enter coordinates", IDC_PROMPT, 0, 0);
  addLabel("Decimal Degrees", IDC_DECIMAL_LABEL, 0, 1);
  addLabel("Degrees/Minutes/Seconds", IDC_DMS_LABEL, 0, 2);
  addLabel("X:", IDC_X_LABEL, 1, 0);
  addLabel("Y:", IDC_Y_LABEL, 2, 0);
  addLabel("Z:", 0, 3, 0);
  const int decimals[] = {IDC_X, IDC_Y, IDC_Z};
  const int dms[2][3] = {{IDC_X_DEG, IDC_X_MIN, IDC_X_SEC}, {IDC_Y_DEG, IDC_Y_MIN, IDC_Y_SEC}};
  // The rows are X, Y and Z. Z is a height with no degree form, so its row ends after the decimal
  // edit, and its edit is kept in m_zEdit for all later access.
  for (int row = 0; row < 3; ++row) {
    auto* decimal = new CEditZELTFloat(decimals[row], this);
    input->addWidget(decimal, row + 1, 1);
    if (decimals[row] == IDC_Z) m_zEdit = decimal;
    if (row == 2) continue;
    auto* parts = new QHBoxLayout;
    for (int id : dms[row]) parts->addWidget(new CEditZELTFloat(id, this));
    input->addLayout(parts, row + 1, 2);
  }
  auto* results = new QVBoxLayout;
  for (int id : {IDC_RESULT_X, IDC_RESULT_Y, IDC_RESULT_Z}) {
    auto* result = new QLabel(this);
    setKitControlId(result, id);
    results->addWidget(result);
  }
  auto* convert = new CButtonZELT("Convert", IDC_CONVERT, this);
  results->addWidget(convert);
  results->addWidget(new CToggleBoxZELT("", IDC_CREATE, this));

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(systems, 1);
  layout->addLayout(input);
  layout->addLayout(results);
  layout->addLayout(kitOkCancelRow(this));

  connect(convert, &QAbstractButton::clicked, this, [this] { Convert(); });
  for (int id : {IDC_X, IDC_Y})
    connect(edit(this, id), &QLineEdit::editingFinished, this, [this, id] { OnDecimalLeft(id); });
  for (const auto& row : dms)
    for (int id : row) connect(edit(this, id), &QLineEdit::editingFinished, this, [this, id] { OnDmsLeft(id); });
  // Z has a single field, so storing it is enough and no other field needs refreshing.
  connect(m_zEdit, &QLineEdit::editingFinished, this, [this] { typedPoint.z = m_zEdit->GetDouble(); });
}

CDlgCoord& CDlgSingleCoordConvOpts::FromPage() { return m_from->Page(); }
CDlgCoord& CDlgSingleCoordConvOpts::ToPage() { return m_to->Page(); }

bool CDlgSingleCoordConvOpts::OnInitDialog() {
  m_from->Attach();
  m_to->Attach();
  CDialogZELT::OnInitDialog();
  for (int id : {IDC_RESULT_X, IDC_RESULT_Y, IDC_RESULT_Z}) dlgSetItemText(this, id, "???");
  dlgSetItemText(this, IDC_CREATE, pointKind == kMeshPoint ? "Create Mesh Point" : "Create Feature Point");
  // Degrees and minutes are shown whole, seconds with three decimals. The sign is carried by the
  // degrees, as minutes and seconds start at 0.
  const struct {
    int ids[2];
    double low, high;
    int decimals;
  } ranges[] = {{{IDC_X_DEG, IDC_Y_DEG}, -180, 180, 0}, {{IDC_X_MIN, IDC_Y_MIN}, 0, 60, 0}, {{IDC_X_SEC, IDC_Y_SEC}, 0, 60, 3}};
  for (const auto& range : ranges)
    for (int id : range.ids) {
      edit(this, id)->SetDoubleRange(range.low, range.high);
      edit(this, id)->SetDecimals(range.decimals);
    }
  // The source page's system must be filled in before the dialog runs, because it decides here
  // whether the degree fields appear. The ranges are set before the point is shown in the fields.
  LayOutInputRows();
  ShowTypedPoint();
  return true;
}

// Switches the labels, the degree fields and the allowed range between geographic and projected
// input. typedPoint is not touched, so changing the system keeps the numbers and only changes how
// they are read. DBL_MAX leaves projected coordinates practically unlimited.
void CDlgSingleCoordConvOpts::LayOutInputRows() {
  const bool geographic = isGeographicKind(FromPage().system.horizDatum);
  for (int id : {IDC_X_DEG, IDC_X_MIN, IDC_X_SEC, IDC_Y_DEG, IDC_Y_MIN, IDC_Y_SEC, IDC_DECIMAL_LABEL, IDC_DMS_LABEL})
    dlgShowItem(this, id, geographic);
  dlgSetItemText(this, IDC_PROMPT, geographic ? "Enter coordinates:" : "Enter coordinates");
  dlgSetItemText(this, IDC_X_LABEL, geographic ? "Longitude:" : "X:");
  dlgSetItemText(this, IDC_Y_LABEL, geographic ? "Latitude:" : "Y:");
  const double limit = geographic ? 180.0 : DBL_MAX;
  for (int id : {IDC_X, IDC_Y}) edit(this, id)->SetDoubleRange(-limit, limit);
}

// Rewrites every input field from typedPoint. The degree fields are filled even while hidden, so
// they are current when a geographic system is chosen.
void CDlgSingleCoordConvOpts::ShowTypedPoint() {
  dlgSetItemDouble(this, IDC_X, typedPoint.x, -1);
  dlgSetItemDouble(this, IDC_Y, typedPoint.y, -1);
  m_zEdit->SetDouble(typedPoint.z, -1);
  const csDms x = csDecimalToDms(typedPoint.x), y = csDecimalToDms(typedPoint.y);
  const double values[] = {x.degrees, x.minutes, x.seconds, y.degrees, y.minutes, y.seconds};
  const int ids[] = {IDC_X_DEG, IDC_X_MIN, IDC_X_SEC, IDC_Y_DEG, IDC_Y_MIN, IDC_Y_SEC};
  // Positions 2 and 5 are the seconds and get three decimals; the other four are shown whole.
  for (int i = 0; i < 6; ++i) dlgSetItemDouble(this, ids[i], values[i], i % 3 == 2 ? 3 : 0);
}

// The conditional yields the member itself, so the assignment goes to typedPoint.x or
// typedPoint.y. The full refresh then brings the degree fields into line.
void CDlgSingleCoordConvOpts::OnDecimalLeft(int id) {
  (id == IDC_X ? typedPoint.x : typedPoint.y) = edit(this, id)->GetDouble();
  ShowTypedPoint();
}

// Rebuilds one coordinate from its three parts. Leaving the Y minutes, id 61, gives first = 60, so
// ids 60, 61 and 62 are read.
void CDlgSingleCoordConvOpts::OnDmsLeft(int id) {
  const bool isX = id <= IDC_X_SEC;
  const int first = isX ? IDC_X_DEG : IDC_Y_DEG;
  // Degrees and minutes lose any fraction, so 12.7 becomes 12; only the seconds may have one.
  if (id != first + 2) edit(this, id)->SetDouble(std::trunc(edit(this, id)->GetDouble()), 0);
  const csDms dms{edit(this, first)->GetDouble(), edit(this, first + 1)->GetDouble(), edit(this, first + 2)->GetDouble()};
  (isX ? typedPoint.x : typedPoint.y) = csDmsToDecimal(dms);
  // Only the decimal field is refreshed. A call to ShowTypedPoint would replace the parts just
  // typed with ones derived again from the decimal value.
  dlgSetItemDouble(this, isX ? IDC_X : IDC_Y, isX ? typedPoint.x : typedPoint.y, -1);
}

// Both failure exits come before convertedPoint is assigned, so the last good result and its
// display survive a failed attempt.
bool CDlgSingleCoordConvOpts::Convert() {
  const ECoordinateSystem from = FromPage().CommittedSystem(), to = ToPage().CommittedSystem();
  if (!csCheckConvertible(from, to)) return false;
  Point3d point = typedPoint;
  // Sets up the local transform for this pair of units from the stored angle and offsets before
  // the point is converted. The target's units come first in the argument list.
  csSetLocalTransform(to.horizUnits, from.horizUnits, csLocalTransform.angle, csLocalTransform.tx,
                      csLocalTransform.ty, csLocalTransform.tz);
  if (!csConvertPoint(point, from, to)) return false;
  convertedPoint = point;
  ShowResult();
  return true;
}

// Reads convertedPoint, so Convert must assign it first. For a geographic target the sign picks
// the hemisphere letter, with 0 counted as E and N, and the length unit applies to Z alone.
void CDlgSingleCoordConvOpts::ShowResult() {
  const ECoordinateSystem to = ToPage().CommittedSystem();
  const Point3d& p = convertedPoint;
  const char* units = to.horizUnits == CS_METERS ? " m" : " ft";
  std::string x, y, z;
  if (isGeographicKind(to.horizDatum)) {
    x = "Longitude: " + format(p.x) + (p.x < 0 ? " W" : " E");
    y = "Latitude:  " + format(p.y) + (p.y < 0 ? " S" : " N");
    z = "Z:         " + format(p.z) + units;
  } else {
    x = "X: " + format(p.x) + units;
    y = "Y: " + format(p.y) + units;
    z = "Z: " + format(p.z) + units;
  }
  dlgSetItemText(this, IDC_RESULT_X, QString::fromStdString(x));
  dlgSetItemText(this, IDC_RESULT_Y, QString::fromStdString(y));
  dlgSetItemText(this, IDC_RESULT_Z, QString::fromStdString(z));
}

void CDlgSingleCoordConvOpts::OnOK() {
  // Returning without the base call keeps the dialog open, and neither page is committed unless
  // the pair can be converted.
  if (!csCheckConvertible(FromPage().CommittedSystem(), ToPage().CommittedSystem())) return;
  FromPage().commit();
  ToPage().commit();
  createPoint = dlgIsChecked(this, IDC_CREATE);
  CDialogZELT::OnOK();
}

// A null point returns before a dialog is built. On every false return the outputs and the
// remembered systems are left as they were.
bool csSinglePointDialog(const Point3d* point, Point3d& outPoint, bool& createPoint, int pointKind) {
  if (!point) return false;
  CDlgSingleCoordConvOpts dialog(*point, pointKind, QApplication::activeWindow());
  for (CDlgCoord* page : {&dialog.FromPage(), &dialog.ToPage()}) page->zoneLimitMode = 2;
  dialog.FromPage().system.copy(csSinglePointFrom);
  dialog.ToPage().system.copy(csSinglePointTo);
  if (dialog.DoModal() != 1) return false;
  // The pages are read after DoModal because OnOK commits them just before the dialog closes.
  csSinglePointFrom.copy(dialog.FromPage().system);
  csSinglePointTo.copy(dialog.ToPage().system);
  outPoint = dialog.convertedPoint;
  createPoint = dialog.createPoint;
  return true;
}
