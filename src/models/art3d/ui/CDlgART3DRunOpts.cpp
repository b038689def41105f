/*
 * Runs a modal dialog on a copy of the ART3D run options. Plain fields pass through
 * DoDataExchange, while the observation coverage is held by the grid's check boxes from
 * OnInitDialog until OnOK reads them back. Grid row r stands for entry r - 1 of
 * artObservationCoverages, both when the grid is filled and when it is read. The simulation type
 * is an index (0 forward, 1 estimation, 2 stochastic) that the radio ids, the captions and
 * enableGroups all share. The command at the end copies the result into the simulation only when
 * DoModal gives 1.
 */
#include "models/art3d/ui/CDlgART3DRunOpts.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <climits>
#include <memory>

#include "base/text/GuidText.h"
#include "base/units/Units.h"
#include "core/project/ProjectState.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "models/art3d/Art3dObservationCoverages.h"
#include "uikit/ui/DlgUnits.h"
#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"

namespace {

// The two units labels carry ids so that the Units button can find them again and rewrite their
// text.
constexpr int kLengthUnitsLabel = 20000, kUnitsButton = 1957, kYsUnits = 2355, kZsUnits = 2354;
// Enabled only for simulation type 2; the list below is enabled only for type 1.
constexpr int kStochasticIds[] = {CDlgART3DRunOpts::IDC_RUNS_LABEL, CDlgART3DRunOpts::IDC_NUM_RUNS,
                                  CDlgART3DRunOpts::IDC_RUNS_SPIN};
constexpr int kEstimationIds[] = {CDlgART3DRunOpts::IDC_ITER_LABEL,  CDlgART3DRunOpts::IDC_ABS_LABEL,
                                  CDlgART3DRunOpts::IDC_CALLS_LABEL, CDlgART3DRunOpts::IDC_REL_LABEL,
                                  CDlgART3DRunOpts::IDC_MAX_ITER,    CDlgART3DRunOpts::IDC_MAX_FUN_CALLS,
                                  CDlgART3DRunOpts::IDC_ABS_TOL,     CDlgART3DRunOpts::IDC_REL_TOL,
                                  CDlgART3DRunOpts::IDC_ITER_SPIN,   CDlgART3DRunOpts::IDC_CALLS_SPIN};

// An id of 0 leaves the label without a control id, which suits captions that are not looked up
// later.
QLabel* label(const char* text, int id, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  if (id) setKitControlId(l, id);
  return l;
}

std::string lengthUnitsText() {
  std::string text;
  gnGetUnitsLabel(kLengthUnitsLabel, text);
  return text;
}

QLabel* lengthUnits(int id, QWidget* parent) { return label(lengthUnitsText().c_str(), id, parent); }

// Null when the cell in column 0 is not a check box, so callers test the result before using it.
CGridCellCheckbox* box(const CSpreadSheetZELT* grid, int row) {
  return dynamic_cast<CGridCellCheckbox*>(grid->GetCell(row, 0));
}

}  // namespace

CDlgART3DRunOpts::CDlgART3DRunOpts(const EArt3dRunOpts& o, QWidget* parent)
    : CDialogZELT(IDD_ART3D_RUN_OPTS, parent), options(o), m_coverages(new CSpreadSheetZELT(this)) {
  setWindowTitle("ART3D General Options");
  setKitControlId(m_coverages, IDC_COVERAGES);
  auto* types = new QGroupBox("Simulation type", this);
  auto* typeRows = new QVBoxLayout(types);
  const char* captions[] = {"Normal forward run", "Parameter estimation mode", "Stochastic mode"};
  // The index is at once the caption, the offset from IDC_FORWARD and the simulation type: i = 2
  // gives id 1967, IDC_STOCHASTIC. The ids must therefore stay consecutive and in caption order.
  for (int i = 0; i < 3; ++i) {
    auto* radio = new CRadioButtonZELT(captions[i], IDC_FORWARD + i, this);
    typeRows->addWidget(radio);
    // Qt emits clicked for a user's click but not for setChecked, so OnInitDialog has to call
    // enableGroups itself for the initial type.
    connect(radio, &QAbstractButton::clicked, this, [this, i] { chooseType(i); });
  }
  auto* limits = new QGridLayout;
  limits->addWidget(label("Max number of iterations:", IDC_ITER_LABEL, this), 0, 0);
  limits->addWidget(new CEditZELTInt(IDC_MAX_ITER, this), 0, 1);
  limits->addWidget(new CSpinButtonCtrlZELT(IDC_ITER_SPIN, this), 0, 2);
  limits->addWidget(label("Max num. of func. calls:", IDC_CALLS_LABEL, this), 1, 0);
  limits->addWidget(new CEditZELTInt(IDC_MAX_FUN_CALLS, this), 1, 1);
  limits->addWidget(new CSpinButtonCtrlZELT(IDC_CALLS_SPIN, this), 1, 2);
  limits->addWidget(label("Abs. Function Convergence Tol.:", IDC_ABS_LABEL, this), 2, 0);
  limits->addWidget(new CEditZELTFloat(IDC_ABS_TOL, this), 2, 1);
  limits->addWidget(label("Rel. Function Convergence Tol.:", IDC_REL_LABEL, this), 3, 0);
  limits->addWidget(new CEditZELTFloat(IDC_REL_TOL, this), 3, 1);
  limits->addWidget(label("Number of simulations:", IDC_RUNS_LABEL, this), 4, 0);
  limits->addWidget(new CEditZELTInt(IDC_NUM_RUNS, this), 4, 1);
  limits->addWidget(new CSpinButtonCtrlZELT(IDC_RUNS_SPIN, this), 4, 2);
  auto* source = new QGroupBox("Source dimensions", this);
  auto* sourceRows = new QGridLayout(source);
  sourceRows->addWidget(label("ys:", 0, this), 0, 0);
  sourceRows->addWidget(new CEditZELTFloat(IDC_SOURCE_YS, this), 0, 1);
  sourceRows->addWidget(lengthUnits(kYsUnits, this), 0, 2);
  sourceRows->addWidget(label("zs:", 0, this), 1, 0);
  sourceRows->addWidget(new CEditZELTFloat(IDC_SOURCE_ZS, this), 1, 1);
  sourceRows->addWidget(lengthUnits(kZsUnits, this), 1, 2);
  auto* units = new CButtonZELT("Units...", kUnitsButton, this);
  sourceRows->addWidget(units, 2, 0, 1, 3);
  // Both source dimensions are lengths: their labels follow a change of units at once.
  connect(units, &QAbstractButton::clicked, this, [this] {
    gnDoUnitsDialog();
    for (int id : {kYsUnits, kZsUnits}) dlgSetItemText(this, id, QString::fromStdString(lengthUnitsText()));
  });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(types);
  layout->addLayout(limits);
  layout->addWidget(m_coverages, 1);
  layout->addWidget(source);
  layout->addLayout(kitHelpOkCancelRow(this));
}

// Every field is exchanged whatever the simulation type, including those whose controls are
// disabled. The observation coverage is absent here because OnOK takes it from the grid.
void CDlgART3DRunOpts::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXRadio(dx, IDC_FORWARD, options.simType);
  dlgDDXInt(dx, IDC_MAX_ITER, options.maxIter);
  dlgDDXInt(dx, IDC_MAX_FUN_CALLS, options.maxFunCalls);
  dlgDDXInt(dx, IDC_NUM_RUNS, options.numRuns);
  dlgDDXDouble(dx, IDC_ABS_TOL, options.absTol, -1);
  dlgDDXDouble(dx, IDC_REL_TOL, options.relTol, -1);
  dlgDDXDouble(dx, IDC_SOURCE_YS, options.sourceYs, -1);
  dlgDDXDouble(dx, IDC_SOURCE_ZS, options.sourceZs, -1);
}

bool CDlgART3DRunOpts::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  // The pairs and the values below share one index: entry 0 is the number of runs, 1 the
  // iterations, 2 the function calls. A change to one array needs the same change in the other.
  const std::pair<int, int> spins[] = {{IDC_RUNS_SPIN, IDC_NUM_RUNS}, {IDC_ITER_SPIN, IDC_MAX_ITER},
                                       {IDC_CALLS_SPIN, IDC_MAX_FUN_CALLS}};
  const int values[] = {options.numRuns, options.maxIter, options.maxFunCalls};
  for (int i = 0; i < 3; ++i) {
    auto* spin = static_cast<CSpinButtonCtrlZELT*>(kitDialogItem(this, spins[i].first));
    spin->SetRange(1, INT_MAX);
    dlgPairControls(this, spins[i].second, spins[i].first);
    spin->SetPos(values[i]);
  }
  const std::vector<const coveragerec*> coverages = artObservationCoverages();
  m_coverages->SetColumnCount(2);
  // Without coverages the grid has no rows, not even a heading. Three coverages give four rows:
  // the heading in row 0 and the coverages in rows 1 to 3.
  m_coverages->SetRowCount(coverages.empty() ? 0 : static_cast<int>(coverages.size()) + 1);
  if (!coverages.empty()) {
    m_coverages->SetFixedRowCount(1);
    m_coverages->SetItemText(0, 1, "Observation coverage to use:");
  }
  for (std::size_t i = 0; i < coverages.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    // The cell must be made a check box first, since box() finds nothing to tick in a cell of
    // another kind.
    SpreadSheetCellKind kind;
    kind.kind = SHEET_CHECKBOX;
    m_coverages->SetCellKind(row, 0, kind);
    m_coverages->SetItemText(row, 1, coverages[i]->name);
    // The saved choice is compared as GUID text, so renaming a coverage does not lose it. When no
    // listed coverage matches, every box starts unticked.
    if (CGridCellCheckbox* b = box(m_coverages, row)) b->SetData(utGuidToText(coverages[i]->guid) == options.obsCoverage);
  }
  m_coverages->SetColumnWidth(0, 20);
  m_coverages->resizeColumnToContents(1);
  m_coverages->Refresh();
  enableGroups(options.simType);
  return result;
}

int CDlgART3DRunOpts::OnGridNotify(QWidget*, int code, int row, int) {
  if (code == GRID_CELL_CHANGED) onCoverageChecked(row);
  return 0;
}

// Makes the ticks exclusive: ticking row 3 clears rows 1 and 2 and the rows after 3. Unticking a
// box returns early, so having no coverage selected stays possible.
void CDlgART3DRunOpts::onCoverageChecked(int row) {
  const CGridCellCheckbox* changed = box(m_coverages, row);
  if (!changed || !changed->GetData()) return;
  for (int r = 1; r < m_coverages->GetRowCount(); ++r)
    if (r != row)
      if (CGridCellCheckbox* b = box(m_coverages, r)) b->SetData(0);
  m_coverages->Refresh();
}

// Type 0 matches neither test and so disables both groups. Ids without a control are passed over.
void CDlgART3DRunOpts::enableGroups(int simType) {
  for (int id : kStochasticIds)
    if (QWidget* w = kitDialogItem(this, id)) w->setEnabled(simType == 2);
  for (int id : kEstimationIds)
    if (QWidget* w = kitDialogItem(this, id)) w->setEnabled(simType == 1);
}

// The working copy is not changed here; the radio buttons hold the choice until the next data
// exchange.
void CDlgART3DRunOpts::chooseType(int simType) {
  enableGroups(simType);
  if (simType != 0) artClampParameterRanges();
}

// When no coverages exist at all, the stored choice is kept. Otherwise it is cleared first, so OK
// with nothing ticked leaves it empty.
void CDlgART3DRunOpts::OnOK() {
  if (feCoveragesExist()) {
    const std::vector<const coveragerec*> coverages = artObservationCoverages();
    options.obsCoverage.clear();
    // The list is fetched anew on OK, so the loop is bounded by its size as well as by the grid's
    // rows; this keeps the index r - 1 in range.
    for (int r = 1; r < m_coverages->GetRowCount() && r <= static_cast<int>(coverages.size()); ++r) {
      const CGridCellCheckbox* b = box(m_coverages, r);
      if (!b || !b->GetData()) continue;
      options.obsCoverage = utGuidToText(coverages[r - 1]->guid);
      break;
    }
  }
  CDialogZELT::OnOK();
}

void artGeneralOptionsCommand() {
  artSimulationRecord& s = artSimulation();
  // The options are made on first use and stay with the simulation even when the dialog is then
  // cancelled.
  if (!s.runOpts) s.runOpts = std::make_unique<EArt3dRunOpts>();
  CDlgART3DRunOpts dialog(*s.runOpts, QApplication::activeWindow());
  if (dialog.DoModal() != 1) return;
  *s.runOpts = dialog.options;
  // Reached on every OK, whether or not a value differs from before.
  setProjectModifiedFlags(PM_DATA, 1);
}
