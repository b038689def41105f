/*
 * Builds and runs a modal dialog that counts thin cells layer by layer and repairs them on
 * request. The constructor copies the stored settings into the dialog's members, DoDataExchange
 * moves those between members and controls, and the list is recounted from the members after each
 * repair or change of method. Repairs act on the grid at once through the LayerRepair routines,
 * while the settings are written back only after the dialog closes with OK. The final recount also
 * feeds the model checker's flag for layer errors.
 */
#include "models/modflow/checks/ui/CDlgFixLayers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>
#include <limits>

#include "base/progress/Progress.h"
#include "geom/grid/GridQueries.h"
#include "models/modflow/checks/LayerRepair.h"
#include "uikit/ControlHints.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CanvasWindowZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitBitmaps.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/ListBoxZELT.h"

namespace {

enum {
  IDD_FIX_LAYERS = 504, IDC_MINIMUM = 25, IDC_UNITS = 20000, IDC_LAYER_LIST = 2871, IDC_FIX = 1798,
  IDC_INACTIVATE = 2863, IDC_AVERAGE = 2864, IDC_PRESERVE_TOP = 112, IDC_PRESERVE_BOTTOM = 2866, IDC_TRUNCATE = 2867,
};
// The radios in method order, and the pictures beside them: their ids are not consecutive.
constexpr int kMethodIds[] = {IDC_AVERAGE, IDC_PRESERVE_TOP, IDC_PRESERVE_BOTTOM, IDC_TRUNCATE};
// Same order as kMethodIds, so one index links radio, picture control and bitmap: method 2 has
// radio 2866, picture control 2869 and bitmap 329 + 2 = 331.
constexpr int kPictureIds[] = {2865, 2868, 2869, 2870};
constexpr int kFirstMethodBitmap = 329;

// A column of three cells, the middle one thin: its old faces dashed, where the method puts them solid.
// Truncate to bedrock cuts the column at a sloping bedrock and greys the cells it makes inactive.
QImage methodPicture(int method) {
  constexpr int kLeft = 8, kRight = 40, kTop = 6, kBottom = 34, kThinTop = 18, kThinBottom = 22;
  QImage picture(48, 40, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter p(&picture);
  const QPen dashed(Qt::gray, 1, Qt::DashLine), solid(Qt::black, 1);
  auto face = [&p](int y) { p.drawLine(kLeft, y, kRight, y); };
  if (method == kRepairTruncate) {
    // y grows downward, so the bedrock line rises from 24 at the left to 14 at the right, crossing
    // both old faces at 18 and 22.
    const QPolygon belowBedrock({{kLeft, 24}, {kRight, 14}, {kRight, kBottom}, {kLeft, kBottom}});
    p.setBrush(QColor(192, 192, 192));
    p.setPen(Qt::NoPen);
    p.drawPolygon(belowBedrock);
    // Without this reset the outline drawn at the end would be filled grey and hide the picture.
    p.setBrush(Qt::NoBrush);
    p.setPen(dashed);
    for (int y : {kThinTop, kThinBottom}) face(y);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(kLeft, 24, kRight, 14);
  } else {
    // Average keeps the thin cell's centre, (18 + 22) / 2 = 20, and puts the faces 6 either side,
    // at 14 and 26. Preserve top holds 18 and moves the bottom to 28; Preserve bottom holds 22 and
    // moves the top to 12.
    const int top = method == kRepairPreserveTop ? kThinTop : method == kRepairPreserveBottom ? 12 : 14;
    const int bottom = method == kRepairPreserveBottom ? kThinBottom : method == kRepairPreserveTop ? 28 : 26;
    p.setPen(dashed);
    for (int y : {kThinTop, kThinBottom}) face(y);
    p.setPen(solid);
    for (int y : {top, bottom}) face(y);
  }
  p.setPen(solid);
  p.drawRect(kLeft, kTop, kRight - kLeft, kBottom - kTop);
  return picture;
}

// The first bitmap stands for all four: once it is present, later dialogs draw nothing again.
void addMethodPictures() {
  if (!kitLoadBitmap(kFirstMethodBitmap).isNull()) return;
  for (int m = 0; m < 4; ++m) kitAddBitmap(kFirstMethodBitmap + m, methodPicture(m));
}

}  // namespace

CDlgFixLayers::CDlgFixLayers(QWidget* parent) : CDialogZELT(IDD_FIX_LAYERS, parent) {
  addMethodPictures();
  setWindowTitle("Fix Layer Errors");
  const mfLayerRepairSettings& s = mfLayerRepair();
  m_minimumThickness = s.minimumThickness;
  m_method = s.method;
  m_inactivate = s.inactivateThinCells;
  auto* layout = new QVBoxLayout(this);
  auto* minimum = new QHBoxLayout;
  minimum->addWidget(new QLabel("Minimum thickness:", this));
  auto* edit = new CEditZELTFloat(IDC_MINIMUM, this);
  // Only a minimum above 0: at 0 or below an average repair would put tops below bottoms.
  edit->SetDoubleRange(std::numeric_limits<double>::min(), std::numeric_limits<double>::max());
  minimum->addWidget(edit);
  auto* units = new QLabel("(Units)", this);
  setKitControlId(units, IDC_UNITS);
  minimum->addWidget(units);
  layout->addLayout(minimum);
  auto* methods = new QGroupBox("Correction method", this);
  auto* radios = new QVBoxLayout(methods);
  const char* names[] = {"Average", "Preserve top", "Preserve bottom", "Truncate to bedrock"};
  // The index is the mfRepairMethod value, so names, kMethodIds and the enum must keep one order.
  // The radios share the group box as parent, which makes Qt keep them mutually exclusive.
  for (int m = 0; m < 4; ++m) {
    auto* radio = new CRadioButtonZELT(names[m], kMethodIds[m], methods);
    // Qt emits clicked for the user's choice but not for setChecked, so loading the radios in
    // DoDataExchange starts no recount.
    connect(radio, &QRadioButton::clicked, this, [this] { OnMethodChange(); });
    auto* picture = new CCanvasWindowZELT(kPictureIds[m], methods);
    // The size of the image from methodPicture, which is painted unscaled at the corner.
    picture->setFixedSize(48, 40);
    auto* row = new QHBoxLayout;
    row->addWidget(picture);
    row->addWidget(radio);
    row->addStretch();
    radios->addLayout(row);
  }
  layout->addWidget(methods);
  layout->addWidget(new QLabel("Overlap errors", this));
  auto* list = new CListBoxZELT(IDC_LAYER_LIST, this);
  connect(list, &QListWidget::itemSelectionChanged, this, [this] { OnListSelChange(); });
  layout->addWidget(list);
  auto* fix = new CButtonZELT("Fix Selected Layer", IDC_FIX, this);
  connect(fix, &QAbstractButton::clicked, this, [this] { OnFix(); });
  layout->addWidget(fix);
  layout->addWidget(new CToggleBoxZELT("Inactive thin cells", IDC_INACTIVATE, this));
  auto* row = new QHBoxLayout;
  row->addWidget(new CButtonZELT("Help...", IDC_KIT_HELP, this));
  row->addStretch();
  auto* ok = new CButtonZELT("OK", IDC_KIT_OK, this);
  ok->setDefault(true);
  row->addWidget(ok);
  layout->addLayout(row);
}

// Reads the radios directly because m_method lags behind a click until the next saving exchange.
// With no radio checked, m_method answers.
int CDlgFixLayers::checkedMethod() const {
  for (int m = 0; m < 4; ++m)
    if (dlgIsChecked(const_cast<CDlgFixLayers*>(this), kMethodIds[m])) return m;
  return m_method;
}

void CDlgFixLayers::captionFixButton() {
  dlgSetItemText(this, IDC_FIX, checkedMethod() == kRepairTruncate ? "Fix Affected Layers" : "Fix Selected Layer");
}

bool CDlgFixLayers::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  captionFixButton();
  RefreshErrorList();
  return result;
}

void CDlgFixLayers::OnCanvasDraw(int controlId, int, int, QPainter* painter, CCanvasWindowZELT*) {
  for (int m = 0; m < 4; ++m)
    if (controlId == kPictureIds[m]) painter->drawImage(0, 0, kitLoadBitmap(kFirstMethodBitmap + m));
}

void CDlgFixLayers::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXDouble(dx, IDC_MINIMUM, m_minimumThickness, 4);
  dlgDDXCheckByte(dx, IDC_INACTIVATE, m_inactivate);
  // When saving, the radios are the source and must not be set again from m_method; when loading,
  // the loop below checks the one that matches it.
  if (dx.m_bSaveAndValidate) {
    m_method = checkedMethod();
    return;
  }
  for (int m = 0; m < 4; ++m)
    if (auto* radio = qobject_cast<QRadioButton*>(kitDialogItem(this, kMethodIds[m]))) radio->setChecked(m == m_method);
}

// Counts with m_minimumThickness, so a newly typed minimum has no effect here until an exchange
// has stored it. Layer k's count lands at index k - 1.
void CDlgFixLayers::RefreshErrorList() {
  auto* list = qobject_cast<QListWidget*>(kitDialogItem(this, IDC_LAYER_LIST));
  if (!list) return;
  const int selected = list->currentRow();
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  m_errorCounts.clear();
  int total = 0;
  // Clearing and reselecting would otherwise call OnListSelChange midway, while the button's state
  // is decided below from the finished total.
  const QSignalBlocker quiet(list);
  list->clear();
  for (int k = 1; k <= nk; ++k) {
    m_errorCounts.push_back(mfCountThinCells(k, m_minimumThickness));
    total += m_errorCounts.back();
    list->addItem(QString("Layer %1 (%2 errors)").arg(k).arg(m_errorCounts.back()));
  }
  // Clearing dropped the selection; restoring the row lets the user go on with the same layer,
  // unless the grid now has fewer layers.
  if (selected >= 0 && selected < list->count()) list->setCurrentRow(selected);
  const bool lineSelected = list->currentRow() >= 0;
  // Truncation works on the whole grid and needs no line. With 3 errors and no line selected,
  // Average leaves the button disabled and Truncate enables it.
  dlgEnableItem(this, IDC_FIX, total != 0 && (lineSelected || checkedMethod() == kRepairTruncate));
  if (total == 0) mcSetNoLayerErrors(1);
}

void CDlgFixLayers::OnMethodChange() {
  captionFixButton();
  RefreshErrorList();
}

void CDlgFixLayers::OnListSelChange() {
  auto* list = qobject_cast<QListWidget*>(kitDialogItem(this, IDC_LAYER_LIST));
  dlgEnableItem(this, IDC_FIX, list && list->currentRow() >= 0);
}

void CDlgFixLayers::OnFix() {
  EWaitCursor busy;
  busy.Begin();
  // Takes the typed minimum and the chosen method into the members before repairing; if the
  // exchange fails, the grid stays untouched.
  if (!UpdateData(true)) return;
  if (m_method == kRepairTruncate) {
    mfTruncateToBedrock(m_minimumThickness);
  } else {
    auto* list = qobject_cast<QListWidget*>(kitDialogItem(this, IDC_LAYER_LIST));
    // List rows count from 0 and layers from 1, so row 0 repairs layer 1.
    if (list && list->currentRow() >= 0) mfFixThinCellsInLayer(list->currentRow() + 1, m_minimumThickness, m_method);
  }
  RefreshErrorList();
}

void mfEditFixLayerErrors() {
  CDlgFixLayers dialog(QApplication::activeWindow());
  if (dialog.DoModal() != 1) return;
  mfLayerRepairSettings& s = mfLayerRepair();
  s.minimumThickness = dialog.m_minimumThickness;
  s.method = dialog.m_method;
  s.inactivateThinCells = dialog.m_inactivate != 0;
  // Reads the stored settings, not the dialog, so it must follow the assignments above.
  mfInactivateThinCells();
  // mfInactivateThinCells does not redraw by itself, so the display is refreshed here, whether or
  // not a cell changed.
  mfRefreshAfterLayerRepair();
}
