/*
 * Shows the measures of the selected arcs, takes one of three ways to respace their vertices and
 * applies it. The dialog and feRedistributeSelectedArcs share the one settings object: opening the
 * dialog fills it from the selection, the data exchange and OnOK store the user's entries, and the
 * loop over the arcs reads it after the dialog has closed. The combo box index is the mode
 * everywhere, so its entries, the label tables in ShowModeControls and the branches of the loop
 * must keep the same order.
 */
#include "map/edit/ui/DlgRedistVertices.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <climits>
#include <cmath>

#include "base/Messages.h"
#include "base/text/FormatReal.h"
#include "core/view/ViewRecord.h"
#include "map/edit/ArcRedistribution.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_REDISTRIBUTE = 1257,
  IDC_MODE = 1006,
  IDC_FIRST_LABEL = 17469,
  IDC_SPACING = 4,
  IDC_SEGMENTS = 1008,
  IDC_MINIMUM = 17472,
  IDC_SECOND_LABEL = 17470,
  IDC_BIAS = 27,
  IDC_MAXIMUM = 17471,
  IDC_BIAS_HINT = 17474,
  IDC_SPLINE = 1003,
  IDC_STATISTICS = 17473,
};
constexpr int kRedistVerticesDecimals = 6;

// Kept from one OK to the next while the program runs.
struct RedistributionSettings {
  // 0 respaces by spacing, 1 by segment count and bias, 2 by minimum and maximum length.
  int mode = 0;
  // Spacing, segment count, minimum and maximum are refilled each time the dialog opens on
  // selected arcs, even if it is then cancelled; mode, bias and the spline flag carry over.
  double spacing = 0.0;
  int segments = 0;
  double bias = 1.0;
  double minimum = 0.0;
  double maximum = 0.0;
  unsigned char useSpline = 0;
};
RedistributionSettings settings;

QString formatted(double value, int digits) { return QString::fromStdString(ouFormatReal(value, digits, 15, 0)); }

// Half away from zero, to a step of 10^f with f = trunc(log10(snap) + 1).
double roundedSpacing(double average) {
  // For a snap spacing of 0.001 the exponent is trunc(-3 + 1) = -2 and the step 0.01, so an
  // average of 12.3456 becomes 12.35. A snap spacing of 0.5 gives trunc(0.7) = 0 and whole units.
  const double step = std::pow(10.0, std::trunc(std::log10(maGetSnapSpacing2()) + 1.0));
  return std::round(average / step) * step;
}

}  // namespace

CDlgRedistVertices::CDlgRedistVertices(QWidget* parent) : CDialogZELT(IDD_REDISTRIBUTE, parent) {
  setWindowTitle("Redistribute Vertices");
  auto* layout = new QVBoxLayout(this);
  auto* info = new QGroupBox("Arc information", this);
  auto* infoLayout = new QVBoxLayout(info);
  auto* table = new QTableWidget(0, 2, info);
  setKitControlId(table, IDC_STATISTICS);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->horizontalHeader()->hide();
  table->verticalHeader()->hide();
  infoLayout->addWidget(table);
  layout->addWidget(info);
  auto* redistribution = new QGroupBox("Arc redistribution", this);
  auto* grid = new QGridLayout(redistribution);
  grid->addWidget(new QLabel("Specify:", redistribution), 0, 0);
  grid->addWidget(new CComboBoxZELT(IDC_MODE, redistribution), 0, 1);
  auto* first = new QLabel(redistribution);
  setKitControlId(first, IDC_FIRST_LABEL);
  grid->addWidget(first, 1, 0);
  // Spacing, segment count and minimum share this grid cell, as bias and maximum share the one
  // below; ShowModeControls leaves at most one visible in each.
  grid->addWidget(new CEditZELTFloat(IDC_SPACING, redistribution), 1, 1);
  grid->addWidget(new CEditZELTInt(IDC_SEGMENTS, redistribution), 1, 1);
  grid->addWidget(new CEditZELTFloat(IDC_MINIMUM, redistribution), 1, 1);
  auto* second = new QLabel(redistribution);
  setKitControlId(second, IDC_SECOND_LABEL);
  grid->addWidget(second, 2, 0);
  grid->addWidget(new CEditZELTFloat(IDC_BIAS, redistribution), 2, 1);
  grid->addWidget(new CEditZELTFloat(IDC_MAXIMUM, redistribution), 2, 1);
  auto* hint = new QLabel(redistribution);
  setKitControlId(hint, IDC_BIAS_HINT);
  grid->addWidget(hint, 2, 2);
  grid->addWidget(new CToggleBoxZELT("Use Cubic Spline", IDC_SPLINE, redistribution), 3, 0, 1, 3);
  layout->addWidget(redistribution);
  layout->addLayout(kitHelpOkCancelRow(this));
  auto* mode = static_cast<CComboBoxZELT*>(kitDialogItem(this, IDC_MODE));
  connect(mode, &QComboBox::currentIndexChanged, this, [this] { ShowModeControls(); });
}

bool CDlgRedistVertices::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  const feArcStatistics s = feSelectedArcStatistics(feGetActiveCoverage());
  if (s.arcs == 0) {
    // Returning here keeps the average from being taken over no segments. The mode list is still
    // empty, so its index is -1 and ShowModeControls hides all five edits.
    utMessage(2, "There are no feature arcs selected.");
    ShowModeControls();
    return result;
  }
  // Weighted by segments and not by arcs: a total length of 100 in 8 segments gives 12.5, however
  // many arcs share them.
  const double average = s.total / s.segments;
  auto* table = static_cast<QTableWidget*>(kitDialogItem(this, IDC_STATISTICS));
  const char* labels[] = {"Number of Selected Arcs", "Total Number of Segments", "Total Arc Length(s)",
                          "Segment Lengths:", "        Minimum", "        Average", "        Maximum"};
  // Paired with labels by position; the empty string belongs to the "Segment Lengths:" heading,
  // which has no value.
  const QString values[] = {formatted(s.arcs, 0), formatted(s.segments, 0), formatted(s.total, -1), QString(),
                            formatted(s.minimum, -1), formatted(average, -1), formatted(s.maximum, -1)};
  table->setRowCount(7);
  for (int row = 0; row < 7; ++row) {
    table->setItem(row, 0, new QTableWidgetItem(labels[row]));
    auto* value = new QTableWidgetItem(values[row]);
    value->setBackground(palette().button());
    table->setItem(row, 1, value);
  }
  auto* mode = static_cast<CComboBoxZELT*>(kitDialogItem(this, IDC_MODE));
  {
    // Adding the first entry moves the index from -1 to 0, which would call ShowModeControls in
    // the middle of the set-up; it is called once at the end instead.
    const QSignalBlocker blocker(mode);
    for (const char* text : {"Specified Spacing", "Number of Segments", "Min/Max Spacing"}) mode->AddString(text);
    mode->setCurrentIndex(settings.mode);
  }
  settings.minimum = s.minimum;
  settings.maximum = s.maximum;
  settings.spacing = roundedSpacing(average);
  settings.segments = s.DefaultSegmentCount();
  // A closed arc needs three segments to enclose an area. One count serves the whole selection, so
  // a single closed arc raises the lower limit for all.
  static_cast<CEditZELTFloat*>(kitDialogItem(this, IDC_SEGMENTS))->SetIntRange(s.anyClosed ? 3 : 1, INT_MAX);
  for (int id : {IDC_MINIMUM, IDC_MAXIMUM})
    static_cast<CEditZELTFloat*>(kitDialogItem(this, id))->SetDoubleRange(1e-10, s.total);
  // The same limits are spelled out in the hint text of ShowModeControls; change both together.
  static_cast<CEditZELTFloat*>(kitDialogItem(this, IDC_BIAS))->SetDoubleRange(0.1, 10.0);
  // The base class initialised before the settings were refreshed, so the controls are loaded
  // again from the new values.
  UpdateData(false);
  ShowModeControls();
  return result;
}

// Every field is exchanged whatever the mode, hidden edits included. The mode itself is not among
// them; OnOK stores it.
void CDlgRedistVertices::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXDouble(dx, IDC_MINIMUM, settings.minimum, kRedistVerticesDecimals);
  dlgDDXDouble(dx, IDC_MAXIMUM, settings.maximum, kRedistVerticesDecimals);
  dlgDDXInt(dx, IDC_SEGMENTS, settings.segments);
  dlgDDXDouble(dx, IDC_SPACING, settings.spacing, kRedistVerticesDecimals);
  dlgDDXDouble(dx, IDC_BIAS, settings.bias, kRedistVerticesDecimals);
  dlgDDXCheckByte(dx, IDC_SPLINE, settings.useSpline);
}

void CDlgRedistVertices::OnOK() {
  settings.mode = static_cast<CComboBoxZELT*>(kitDialogItem(this, IDC_MODE))->currentIndex();
  CDialogZELT::OnOK();
}

void CDlgRedistVertices::ShowModeControls() {
  const int mode = static_cast<CComboBoxZELT*>(kitDialogItem(this, IDC_MODE))->currentIndex();
  dlgShowItem(this, IDC_SPACING, mode == 0);
  dlgShowItem(this, IDC_SEGMENTS, mode == 1);
  dlgShowItem(this, IDC_BIAS, mode == 1);
  dlgShowItem(this, IDC_MINIMUM, mode == 2);
  dlgShowItem(this, IDC_MAXIMUM, mode == 2);
  const char* first[] = {"Spacing:", "Num Seg:", "Min Length:"};
  const char* second[] = {"", "Bias", "Max Length:"};
  const char* hint[] = {"", "(0.1 to 10.0)", ""};
  // An index outside the tables falls back to the texts of mode 0. The visibility calls above use
  // the raw index, so -1 shows the "Spacing:" label without an edit.
  const int m = mode < 0 || mode > 2 ? 0 : mode;
  dlgSetItemText(this, IDC_FIRST_LABEL, first[m]);
  dlgSetItemText(this, IDC_SECOND_LABEL, second[m]);
  dlgSetItemText(this, IDC_BIAS_HINT, hint[m]);
}

bool feRedistributeSelectedArcs(coveragerec* coverage) {
  if (!coverage) coverage = feGetActiveCoverage();
  CDlgRedistVertices dialog(QApplication::activeWindow());
  if (dialog.DoModal() != 1 || !coverage) return false;
  bool ok = true;
  // The first arc that cannot be redistributed ends the walk; arcs before it keep their new
  // vertices.
  for (farcrec* arc = coverage->arcs.head; arc && ok; arc = arc->next) {
    if (arc->selected != 1) continue;
    const bool spline = settings.useSpline != 0;
    // Spacing and segment count exclude each other, so the one not chosen is passed as nullopt.
    // The bias applies to a segment count only and is a neutral 1.0 here.
    if (settings.mode == 0) ok = feRedistributeArcVertices(arc, std::nullopt, settings.spacing, 1.0, spline);
    if (settings.mode == 1) ok = feRedistributeArcVertices(arc, settings.segments, std::nullopt, settings.bias, spline);
    // The maximum goes before the minimum in this call; both are doubles, so the compiler would
    // not notice a swap.
    if (settings.mode == 2) ok = feRedistributeArcByMinMax(arc, settings.maximum, settings.minimum, spline);
  }
  return true;
}
