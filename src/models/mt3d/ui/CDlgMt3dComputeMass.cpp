/*
 * Runs the Calculate Mass dialog, which works out the mass in the grid for one or more time steps
 * from a head and a concentration data set. mtCalculateMass finds the starting data sets and opens
 * the dialog only when it has both; Choose can replace either one. Calculate gathers the options,
 * computes one mass per step pair into masses, and Refresh redraws the paths, range and result
 * table from the members.
 */
#include "models/mt3d/ui/CDlgMt3dComputeMass.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/Messages.h"
#include "data/DataSet.h"
#include "data/DataSetNode.h"
#include "data/tools/ui/DlgFnSelectDataset.h"
#include "data/tree/TreeServices.h"
#include "edit/selection/GridSelections.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridRecord.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/StaticFileName.h"

namespace {

enum {
  IDD_COMPUTE_MASS = 514, IDC_HEADS = 1805, IDC_HEADS_PATH = 2890, IDC_CONCENTRATION = 1806,
  IDC_CONCENTRATION_PATH = 2891, IDC_RANGE_MIN = 27, IDC_RANGE_MAX = 28, IDC_USE_RANGE = 2874, IDC_MIN = 25,
  IDC_MAX = 2127, IDC_FACTOR = 15, IDC_ALL_CELLS = 10, IDC_SELECTED_CELLS = 6, IDC_CALCULATE = 1807,
  IDC_RESULTS = 2893, IDC_DONE = 1, IDC_HELP = 56565,
};

// The example factor follows from 1 ft^3 being about 28.3 L: at 1 mg/L that volume holds 28.3 mg,
// or 0.0283 g.
constexpr const char* kFormula =
    "mass = (top-bot)*length*width*porosity*concentration*factor\n"
    "top = top of cell or watertable elevation\n"
    "bot = bottom of cell\n"
    "length, width = cell dimensions\n"
    "porosity = current value of porosity in Basic Transport Package\n"
    "concentration = data set value\n"
    "factor = USER DEFINED units conversion factor\n"
    "Example: volume unit ft^3, concentration unit mg/L, wanted mass unit g: factor 0.0283";

QPushButton* button(const char* text, int id, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  setKitControlId(b, id);
  return b;
}

QLabel* label(int id, QWidget* parent) {
  auto* l = new QLabel(parent);
  setKitControlId(l, id);
  return l;
}

// Always six decimals, so 0.5 becomes 0.500000. snprintf cuts a text longer than 63 characters to
// fit the buffer.
std::string formatted(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.6lf", value);
  return text;
}

}  // namespace

CDlgMt3dComputeMass::CDlgMt3dComputeMass(QWidget* parent)
    : CDialogZELT(IDD_COMPUTE_MASS, parent), m_results(new CSpreadSheetZELT(this)) {
  setWindowTitle("Calculate Mass");
  setKitControlId(m_results, IDC_RESULTS);
  auto* grid = new QGridLayout;
  grid->addWidget(button("Modflow Heads...", IDC_HEADS, this), 0, 0);
  grid->addWidget(new CStaticFileName(IDC_HEADS_PATH, this), 0, 1, 1, 3);
  grid->addWidget(button("MT3D Conc....", IDC_CONCENTRATION, this), 1, 0);
  grid->addWidget(new CStaticFileName(IDC_CONCENTRATION_PATH, this), 1, 1, 1, 3);
  grid->addWidget(new QLabel("Dataset range:", this), 2, 0);
  grid->addWidget(label(IDC_RANGE_MIN, this), 2, 1);
  grid->addWidget(label(IDC_RANGE_MAX, this), 2, 2);
  grid->addWidget(new CToggleBoxZELT("Specify range in calculation", IDC_USE_RANGE, this), 3, 0, 1, 2);
  grid->addWidget(new QLabel("Min:", this), 4, 0);
  grid->addWidget(new CEditZELTFloat(IDC_MIN, this), 4, 1);
  grid->addWidget(new QLabel("Max:", this), 4, 2);
  grid->addWidget(new CEditZELTFloat(IDC_MAX, this), 4, 3);
  grid->addWidget(new QLabel("Factor:", this), 5, 0);
  grid->addWidget(new CEditZELTFloat(IDC_FACTOR, this), 5, 1);
  grid->addWidget(new CRadioButtonZELT("Use all cells in calculation.", IDC_ALL_CELLS, this), 6, 0, 1, 4);
  grid->addWidget(new CRadioButtonZELT("Use only selected cells in calculation.", IDC_SELECTED_CELLS, this), 7, 0, 1,
                  4);
  grid->addWidget(new QLabel(kFormula, this), 8, 0, 1, 4);
  grid->setColumnStretch(3, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  auto* calculate = button("Calculate", IDC_CALCULATE, this);
  layout->addWidget(calculate, 0, Qt::AlignHCenter);
  layout->addWidget(m_results, 1);
  auto* row = new QHBoxLayout;
  row->addWidget(button("Help", IDC_HELP, this));
  row->addStretch(1);
  row->addWidget(button("Done", IDC_DONE, this));
  layout->addLayout(row);
  // The buttons made inline above have no variables, so they are found again by the ids that
  // button() gave them.
  connect(qobject_cast<QPushButton*>(kitDialogItem(this, IDC_HEADS)), &QPushButton::clicked, this,
          [this] { Choose(true); });
  connect(qobject_cast<QPushButton*>(kitDialogItem(this, IDC_CONCENTRATION)), &QPushButton::clicked, this,
          [this] { Choose(false); });
  connect(calculate, &QPushButton::clicked, this, [this] { Calculate(); });
  // toggled also fires when code changes the box, so the Min and Max edits follow it however it is
  // set.
  connect(qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_USE_RANGE)), &QAbstractButton::toggled, this,
          [this] { Refresh(); });
}

// Checks a chosen data set against the role it is to fill and warns when it doesn't fit; Choose
// uses the answer to ask again.
bool CDlgMt3dComputeMass::AcceptDataset(const functionrec* chosen, bool forHeads) {
  if (forHeads ? mtIsHeadDataset(chosen) : mtIsConcentrationDataset(chosen)) return true;
  utMessage(MSG_WARNING, forHeads ? "dataset be MODFLOW heads dataset." : "dataset be MT3D dataset.");
  return false;
}

bool CDlgMt3dComputeMass::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  const bool anySelected = !seGetSelectedGridCells().empty();
  dlgEnableItem(this, IDC_SELECTED_CELLS, anySelected);
  // Without a selection the second radio button is disabled, so the option is cleared to keep it
  // from being the checked one.
  if (!anySelected) options.selectedOnly = false;
  qobject_cast<QAbstractButton*>(kitDialogItem(this, options.selectedOnly ? IDC_SELECTED_CELLS : IDC_ALL_CELLS))
      ->setChecked(true);
  // The limits start at the data set's full range, replacing what options held. They are set in
  // options and in the edits, so both agree from the start.
  if (concentration) {
    options.rangeMin = concentration->minimum;
    options.rangeMax = concentration->maximum;
    dlgSetItemDouble(this, IDC_MIN, options.rangeMin, -1);
    dlgSetItemDouble(this, IDC_MAX, options.rangeMax, -1);
  }
  m_results->SetFixedRowCount(1);
  m_results->SetFixedColumnCount(1);
  Refresh();
  return result;
}

void CDlgMt3dComputeMass::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXDouble(dx, IDC_FACTOR, options.factor, -1);
  dlgDDXDouble(dx, IDC_MIN, options.rangeMin, -1);
  dlgDDXDouble(dx, IDC_MAX, options.rangeMax, -1);
  // The check box exchange works on a byte while the option is a bool, so the value passes through
  // a local in both directions.
  unsigned char useRange = options.useRange ? 1 : 0;
  dlgDDXCheckByte(dx, IDC_USE_RANGE, useRange);
  options.useRange = useRange != 0;
}

void CDlgMt3dComputeMass::Choose(bool forHeads) {
  // References let one loop serve both data sets. selectedStep has no such pair: heads and
  // concentration share it, so choosing a step for one also changes it for the other.
  functionrec*& dataset = forHeads ? heads : concentration;
  bool& all = forHeads ? allHeads : allConcentration;
  const int cells = ge3DGrid().NumCells();
  for (;;) {
    // The selector works on local copies, so cancelling or picking an unsuitable data set leaves
    // the members unchanged. An unsuitable pick opens the selector again; a null result ends the
    // loop.
    bool chosenAll = all;
    int step = selectedStep;
    functionrec* chosen = fnSelectDataset(ge3DGrid().treeItem, true, &chosenAll, &step, cells, cells, dataset);
    if (!chosen) break;
    if (!AcceptDataset(chosen, forHeads)) continue;
    dataset = chosen, all = chosenAll, selectedStep = step;
    break;
  }
  Refresh();
}

void CDlgMt3dComputeMass::Calculate() {
  if (!concentration || !heads) {
    utMessage(MSG_WARNING, "No concentration data set selected.");
    return;
  }
  if (!mtGridHasMassRecords()) {
    utMessage(MSG_WARNING, "The grid cells have no MODFLOW and transport data to compute a mass from.");
    return;
  }
  // Brings the factor, range and range flag from the controls into options before any mass is
  // computed. The cell choice isn't part of DoDataExchange and is read separately.
  UpdateData(true);
  options.selectedOnly = dlgIsChecked(this, IDC_SELECTED_CELLS);
  masses.clear();
  bool failed = false;
  for (const mtmasssteps& pair : mtMassStepPairs(*concentration, allConcentration, *heads, allHeads, selectedStep)) {
    // A step without a result is stored as 0.0 rather than skipped, so the later masses keep their
    // place in the table. The warning comes once, after all steps are done.
    const std::optional<double> mass = mtComputeStepMass(*concentration, pair.concentration, *heads, pair.head, options);
    failed = failed || !mass;
    masses.push_back(mass.value_or(0.0));
  }
  if (failed) utMessage(MSG_WARNING, "error in datasets.");
  Refresh();
}

std::string CDlgMt3dComputeMass::PathText(const functionrec* dataset, bool all) const {
  // Builds the text shown beside a data set's button: the tree path, or the plain name without a
  // tree item, followed by ": all" or by the step label when there is more than one time step.
  if (!dataset) return "None";
  std::string text = dataset->GetTreeItem() ? dataset->GetTreeItem()->GetPath() : dataset->GetName();
  if (all) return text + ": all";
  auto* d = const_cast<functionrec*>(dataset);
  if (d->GetNumTimesteps() > 1) {
    std::vector<std::string> labels;
    d->GetTimestepLabels(labels, ptTimeStepShowsDates());
    // A negative selectedStep counts as the first step. A step beyond the labels adds nothing to
    // the path.
    const int step = selectedStep < 0 ? 0 : selectedStep;
    if (step < static_cast<int>(labels.size())) text += ": " + labels[static_cast<size_t>(step)];
  }
  return text;
}

// Redraws everything that depends on the members, so it can be called at any point after the
// controls exist. It doesn't compute masses: after a new data set is chosen the table keeps the
// earlier results until Calculate runs.
void CDlgMt3dComputeMass::Refresh() {
  const bool useRange = dlgIsChecked(this, IDC_USE_RANGE);
  dlgEnableItem(this, IDC_MIN, useRange);
  dlgEnableItem(this, IDC_MAX, useRange);
  dlgSetItemText(this, IDC_RANGE_MIN, concentration ? QString::fromStdString(formatted(concentration->minimum)) : "NONE");
  dlgSetItemText(this, IDC_RANGE_MAX, concentration ? QString::fromStdString(formatted(concentration->maximum)) : "NONE");
  dynamic_cast<CStaticFileName*>(kitDialogItem(this, IDC_HEADS_PATH))->SetFileName(PathText(heads, allHeads));
  dynamic_cast<CStaticFileName*>(kitDialogItem(this, IDC_CONCENTRATION_PATH))
      ->SetFileName(PathText(concentration, allConcentration));
  std::vector<std::string> labels;
  if (concentration) concentration->GetTimestepLabels(labels, ptTimeStepShowsDates());
  // Before the first calculation masses is empty and only the header row appears.
  const int rows = static_cast<int>(masses.size());
  m_results->SetRowCount(rows + 1);
  m_results->SetColumnCount(3);
  m_results->SetItemText(0, 1, "Time Step");
  m_results->SetItemText(0, 2, "Mass");
  for (int r = 0; r < rows; ++r) {
    // A single mass belongs to the chosen step, while several masses are labelled by row. With
    // selectedStep at 3 and one mass, row 1 carries the label at index 3; with five masses, the
    // labels at 0 to 4 are used.
    const int step = rows == 1 ? std::max(0, selectedStep) : r;
    m_results->SetItemText(r + 1, 0, std::to_string(r + 1));
    m_results->SetItemText(r + 1, 1, step < static_cast<int>(labels.size()) ? labels[static_cast<size_t>(step)] : "");
    m_results->SetItemText(r + 1, 2, formatted(masses[static_cast<size_t>(r)]));
    // The flag is added to the existing state, so other state bits of the cell are kept.
    for (int c = 1; c < 3; ++c) m_results->SetItemState(r + 1, c, m_results->GetItemState(r + 1, c) | CELL_READONLY);
  }
  for (int c = 0; c < 3; ++c) m_results->resizeColumnToContents(c);
  m_results->Refresh();
}

void mtCalculateMass() {
  CDlgMt3dComputeMass dialog;
  // Both data sets are assigned before DoModal because OnInitDialog takes the starting range from
  // the concentration.
  dialog.concentration = mtFindConcentrationDataset();
  dialog.heads = mtFindHeadDataset();
  if (!dialog.concentration) {
    utMessage(MSG_ERROR, "No MT3D dataset found");
    return;
  }
  if (!dialog.heads) {
    utMessage(MSG_ERROR, "No MODFLOW dataset found");
    return;
  }
  dialog.DoModal();
}
