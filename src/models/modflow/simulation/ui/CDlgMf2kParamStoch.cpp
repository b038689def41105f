/*
 * Edits a model's parameters in one grid and, for stochastic runs, the per-run values in a second
 * grid below it. The data lives in m_edits and the grids only mirror it: an edit goes from
 * OnGridNotify to a handler, which changes m_edits and then rewrites the affected row, column or
 * whole grid from it. In the parameter grid, parameter i is row i + 1; in the stochastic grid it
 * is column i + 1, with the runs as rows from kStoFirstRun on. While m_filling is set, changes to
 * the grids come from the program and the handlers ignore them. The installer at the end builds
 * the dialog from the simulation and writes the result back when it is accepted.
 */
#include "models/modflow/simulation/ui/CDlgMf2kParamStoch.h"

#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <set>
#include <string_view>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "base/names/NameTables.h"
#include "base/text/FormatReal.h"
#include "base/text/PathParts.h"
#include "core/project/ProjectState.h"
#include "data/tools/ui/DlgFnSelectDataset.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreePaths.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridRecord.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/kriging/KrigingData.h"
#include "geom/scatter/kriging/StepKrigingData.h"
#include "geom/scatter/interp/ui/DlgInterpOpts.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/runs/ui/CDlgStoHist.h"
#include "models/modflow/simulation/ModelParameterSearch.h"
#include "models/modflow/simulation/OptimalValues.h"
#include "models/modflow/simulation/Simulation.h"
#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int kHistogramIntervals = 20;
// Indexed by column number when the header row is filled, so the order here has to match the kCol
// constants.
const char* const kHeaders[kParamColumnCount] = {
    "Sensitivity\nAnalyze", "Param. Est.\nSolve", "Stochastic\nRandomize", "Name", "Key", "Type", "Value", "Min",
    "Max", "Log\nXform", "BSCAL", "Tied", "Multiplier", "Data Set/\nFolder"};
// The captions of the rows above the first run, indexed by row number in SetRunRowCount.
const char* const kStoLabels[kStoFirstRun] = {"Name", "Std. Deviation", "Mean Value", "Histogram", "Distribution",
                                              "Num Segments"};

// NaN stands for a value that is not set and shows as an empty cell. The way back is in
// OnStochasticEdit, which stores NaN for a run cell that holds no number.
std::string mf2kParamStochReal(double value) { return std::isnan(value) ? "" : ouFormatReal(value, -1, 15, 0); }

// True only if the whole text is one number, apart from trailing blanks: "12.5  " is accepted,
// while "12.5m", "<constant>" and an empty cell are refused. On refusal value may still have been
// overwritten, with 0 or the leading number, so callers have to test the result first.
bool parseReal(const std::string& text, double& value) {
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  const std::string_view rest(end, static_cast<size_t>(text.c_str() + text.size() - end));
  return end != text.c_str() && rest.find_first_not_of(' ') == std::string_view::npos;
}

SpreadSheetCellKind kindOf(int column, int kind, std::vector<std::string> options = {}) {
  SpreadSheetCellKind k;
  k.column = column;
  k.kind = kind;
  k.options = std::move(options);
  return k;
}

// The position in the list is the type number. OnParameterEdit relies on this when it turns the
// chosen text back into a type.
std::vector<std::string> typeNames() {
  std::vector<std::string> names;
  for (int t = 0; t < kParamTypeCount; ++t) names.emplace_back(mfGetParamTypeName(t));
  return names;
}

// Does nothing when the cell is missing or is not a checkbox.
void setChecked(CSpreadSheetZELT* grid, int row, int column, bool on) {
  if (auto* box = dynamic_cast<CGridCellCheckbox*>(grid->GetCell(row, column))) box->SetData(on ? 1 : 0);
}

// A cell that is not a checkbox counts as unchecked, so this can be asked of any column, as
// OnParameterClick does before it looks at which column was clicked.
bool isChecked(CSpreadSheetZELT* grid, int row, int column) {
  const auto* box = dynamic_cast<const CGridCellCheckbox*>(grid->GetCell(row, column));
  return box && box->GetData() != 0;
}

// Sets or clears the read-only and disabled flags together and leaves the cell's other state bits
// as they were.
void enableCell(CSpreadSheetZELT* grid, int row, int column, bool on) {
  const unsigned state = grid->GetItemState(row, column);
  grid->SetItemState(row, column, on ? state & ~(CELL_READONLY | CELL_DISABLED) : state | CELL_READONLY | CELL_DISABLED);
}

// setChecked does not emit clicked, the signal the toggle handlers are connected to, so setting a
// box from here does not run them.
void setCheck(QWidget* dialog, int id, bool on) {
  if (auto* box = qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id))) box->setChecked(on);
}

bool scatterSetsExist() { return !scGetScatterSets(scGet2DScatterList()).empty(); }

}  // namespace

// Builds the controls and connects them; the grids get their contents later, in OnInitDialog. The
// parameters are moved into m_edits. The grids and stochastic controls start as children of the
// dialog and are reparented to their group boxes below.
CDlgMf2kParamStoch::CDlgMf2kParamStoch(mfparameterlist parameters, const std::vector<std::vector<double>>& runValues,
                                       const mfparameditsetup& setup, gnRandomGenerator& generator, QWidget* parent)
    : CDialogZELT(IDD_MF2K_PARAMETERS, parent),
      m_edits(std::move(parameters), runValues, setup, generator),
      m_grid(new CSpreadSheetZELT(this)),
      m_stoGrid(new CSpreadSheetZELT(this)),
      m_stoGroup(new QGroupBox("Stochastic Runs", this)),
      m_option(new CComboBoxZELT(IDC_STO_OPTION, this)),
      m_instances(new QSpinBox(this)),
      m_insertRun(new CButtonZELT("Insert", CMD_INSERT_RUN, this)),
      m_deleteRun(new CButtonZELT("Delete", CMD_DELETE_RUN, this)) {
  setWindowTitle("Parameters");
  resize(900, m_edits.StochasticRuns() ? 640 : 360);
  auto* layout = new QVBoxLayout(this);
  auto* splitter = new QSplitter(Qt::Vertical, this);
  auto* paramGroup = new QGroupBox("Parameters", splitter);
  setKitControlId(paramGroup, IDC_PARAM_GROUP);
  auto* paramLayout = new QVBoxLayout(paramGroup);
  setKitControlId(m_grid, IDC_PARAM_GRID);
  m_grid->setParent(paramGroup);
  paramLayout->addWidget(m_grid, 1);
  auto* buttons = new QHBoxLayout;
  auto* showAll = new CToggleBoxZELT("Show all columns", IDC_SHOW_ALL_COLUMNS, paramGroup);
  auto* multipliers = new CToggleBoxZELT("Use multiplier arrays", IDC_USE_MULTIPLIERS, paramGroup);
  buttons->addWidget(showAll);
  buttons->addWidget(multipliers);
  buttons->addStretch();
  connect(showAll, &QAbstractButton::clicked, this, [this](bool on) {
    m_edits.showAllColumns = on;
    ApplyColumnRules();
  });
  connect(multipliers, &QAbstractButton::clicked, this, [this](bool on) {
    m_edits.useMultiplierArrays = on;
    ApplyColumnRules();
  });
  // Each button's handler is a member pointer. The lambda copies it, because this table is gone
  // once the constructor returns.
  const struct {
    int id;
    const char* text;
    void (CDlgMf2kParamStoch::*handler)();
  } commands[] = {{IDC_PARAM_NEW, "New", &CDlgMf2kParamStoch::OnNew},
                  {IDC_PARAM_DELETE, "Delete", &CDlgMf2kParamStoch::OnDelete},
                  {IDC_PARAM_DELETE_ALL, "Delete All", &CDlgMf2kParamStoch::OnDeleteAll},
                  {IDC_PARAM_INITIALIZE, "Initialize From Model", &CDlgMf2kParamStoch::OnInitializeFromModel},
                  {IDC_PARAM_IMPORT, "Import Optimal Values", &CDlgMf2kParamStoch::ImportOptimalValues}};
  for (const auto& c : commands) {
    auto* button = new CButtonZELT(c.text, c.id, paramGroup);
    connect(button, &QAbstractButton::clicked, this, [this, h = c.handler] { (this->*h)(); });
    buttons->addWidget(button);
  }
  paramLayout->addLayout(buttons);

  setKitControlId(m_stoGroup, IDC_STO_GROUP);
  m_stoGroup->setParent(splitter);
  auto* stoLayout = new QVBoxLayout(m_stoGroup);
  auto* stoRow = new QHBoxLayout;
  auto* optionLabel = new QLabel("Stochastic option:", m_stoGroup);
  setKitControlId(optionLabel, IDC_STO_OPTION_LABEL);
  m_option->setParent(m_stoGroup);
  m_option->addItems({"Random Sampling", "Latin Hypercube", "User-Defined"});
  auto* instancesLabel = new QLabel("Number of instances:", m_stoGroup);
  setKitControlId(instancesLabel, IDC_STO_INSTANCES_LABEL);
  setKitControlId(m_instances, IDC_STO_INSTANCES);
  m_instances->setParent(m_stoGroup);
  // At least one run always remains. ShowCurrentRun depends on this, since it clamps to the range
  // 0 to instances - 1.
  m_instances->setRange(1, std::numeric_limits<int>::max());
  m_instances->setKeyboardTracking(false);  // a value arrives on a spin click or when the edit is left
  auto* repopulate = new CButtonZELT("Repopulate Runs", IDC_STO_REPOPULATE, m_stoGroup);
  auto* runTools = new QWidget(m_stoGroup);
  setKitControlId(runTools, IDC_STO_TOOL_BAR);
  auto* runToolsLayout = new QHBoxLayout(runTools);
  runToolsLayout->setContentsMargins(0, 0, 0, 0);
  for (CButtonZELT* button : {m_insertRun, m_deleteRun}) {
    button->setParent(runTools);
    runToolsLayout->addWidget(button);
  }
  // The element type is spelled out because the controls are of different classes, from which no
  // common list type could be deduced.
  for (QWidget* w :
       std::initializer_list<QWidget*>{optionLabel, m_option, instancesLabel, m_instances, repopulate, runTools})
    stoRow->addWidget(w);
  stoRow->addStretch();
  stoLayout->addLayout(stoRow);
  setKitControlId(m_stoGrid, IDC_STO_GRID);
  m_stoGrid->setParent(m_stoGroup);
  stoLayout->addWidget(m_stoGrid, 1);
  connect(repopulate, &QAbstractButton::clicked, this, [this] { RepopulateAll(); });
  connect(m_insertRun, &QAbstractButton::clicked, this, [this] { OnInsertRun(); });
  connect(m_deleteRun, &QAbstractButton::clicked, this, [this] { OnDeleteRun(); });
  // The command states follow the selection of either grid, as they follow its edits.
  for (CSpreadSheetZELT* grid : {m_grid, m_stoGrid}) {
    connect(grid->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
      if (!m_filling) UpdateControlStates();
    });
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
      if (!m_filling) UpdateControlStates();
    });
  }
  // A click on a "<Pilot points>" value sets the points up again; a click that opened the cell's
  // drop-down list leaves its editor showing and is the list's.
  connect(m_grid, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
    // Row 0 is the header, so grid row 3 is parameter 2. A click on the header gives -1 and is
    // dropped by the range test.
    const int i = index.row() - 1;
    if (m_filling || index.column() != kColValue || i < 0 || i >= m_edits.Count() || !m_edits.At(i).usesPilotPoints)
      return;
    for (const QWidget* editor : m_grid->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (editor->isVisible()) return;
    scRunInterpOptionsDialog(m_edits.At(i).PilotPoints());
  });
  // activated is emitted only when the user picks an entry. OnInitDialog and OnStochasticOption
  // can therefore set the index without starting another option change.
  connect(m_option, &QComboBox::activated, this, [this](int option) { OnStochasticOption(option); });
  // Unlike activated, valueChanged also fires when the program sets the value. That is why
  // OnInstances tests m_filling and ShowInstances blocks the signal.
  connect(m_instances, &QSpinBox::valueChanged, this, [this] { OnInstances(); });
  layout->addWidget(splitter, 1);
  layout->addLayout(kitHelpOkCancelRow(this));
  m_stoGroup->setVisible(m_edits.StochasticRuns());
}

// Sets up the column kinds first, then the rows, then the stochastic grid. The kinds have to be in
// place before FillRow looks for checkbox cells, or the check marks would not be set.
bool CDlgMf2kParamStoch::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  // Held until both grids and the instances edit have their first contents, so that none of these
  // changes is taken for an edit.
  m_filling = true;
  m_grid->SetColumnCount(kParamColumnCount);
  m_grid->SetFixedRowCount(1);
  // Only the header row for now; AddParameterRows sets the count again, to one more than the
  // number of parameters.
  m_grid->SetRowCount(1);
  for (int c = 0; c < kParamColumnCount; ++c) m_grid->SetItemText(0, c, kHeaders[c]);
  m_grid->setRowHeight(0, 2 * m_grid->GetDefaultRowHeight());  // the headers take two lines
  for (int c : {kColAnalyze, kColSolve, kColRandomize, kColLog})
    m_grid->SetColumnKind(std::make_unique<SpreadSheetCellKind>(kindOf(c, SHEET_CHECKBOX)));
  m_grid->SetColumnKind(std::make_unique<SpreadSheetCellKind>(kindOf(kColKey, SHEET_INT)));
  m_grid->SetColumnKind(std::make_unique<SpreadSheetCellKind>(kindOf(kColType, SHEET_COMBO, typeNames())));
  // The cell offers two choices but also takes a number: OnParameterEdit accepts "<constant>",
  // "<Pilot points>" or any text that parseReal accepts.
  SpreadSheetCellKind value = kindOf(kColValue, SHEET_COMBO, {"<constant>", "<Pilot points>"});
  value.dropDownList = false;
  m_grid->SetColumnKind(std::make_unique<SpreadSheetCellKind>(value));
  for (int c : {kColMin, kColMax, kColBscal})
    m_grid->SetColumnKind(std::make_unique<SpreadSheetCellKind>(kindOf(c, SHEET_REAL)));
  // No options are given here for the tied and multiplier columns. Their lists depend on the
  // current parameters and are set cell by cell in RebuildTiedChoices and
  // RebuildMultiplierChoices.
  m_grid->SetColumnKind(std::make_unique<SpreadSheetCellKind>(kindOf(kColTied, SHEET_COMBO)));
  m_grid->SetColumnKind(std::make_unique<SpreadSheetCellKind>(kindOf(kColMultiplier, SHEET_COMBO)));
  SpreadSheetCellKind button = kindOf(kColDataSet, SHEET_BUTTON);
  button.label = "Data Set(s)";
  m_grid->SetColumnKind(std::make_unique<SpreadSheetCellKind>(button));
  AddParameterRows(0);
  setCheck(this, IDC_SHOW_ALL_COLUMNS, m_edits.showAllColumns);
  setCheck(this, IDC_USE_MULTIPLIERS, m_edits.useMultiplierArrays);

  m_stoGrid->SetFixedRowCount(1);
  m_stoGrid->SetFixedColumnCount(1);
  m_option->setCurrentIndex(m_edits.setup.stochasticOption);
  // Has to come before the instances are shown and the run columns are built, so that both use the
  // state it leaves in m_edits.
  m_edits.CheckStoredRows();
  m_instances->setValue(m_edits.setup.instances);
  // Cleared before the rebuild below, which guards itself: RefreshColumn sets the flag for its own
  // writes and ShowInstances blocks the spin box's signal.
  m_filling = false;
  if (m_edits.StochasticRuns()) RebuildColumns();
  ApplyColumnRules();
  UpdateControlStates();
  return true;
}

// Fills the rows from firstNew on; 0 fills them all. The multiplier lists are in place before
// FillRow writes a multiplier text, while the tie lists are rebuilt for old and new rows alike,
// because the choices of the old rows may change with the parameters that were added.
void CDlgMf2kParamStoch::AddParameterRows(int firstNew) {
  m_grid->SetRowCount(m_edits.Count() + 1);
  RebuildMultiplierChoices();
  for (int i = firstNew; i < m_edits.Count(); ++i) FillRow(i);
  RebuildTiedChoices();
  m_grid->Refresh();
}

// Rewrites one parameter's whole row from m_edits. Since the edit handlers end with it, an entry
// that m_edits did not take is replaced by the value still in force.
void CDlgMf2kParamStoch::FillRow(int index) {
  // The earlier state is restored at the end rather than cleared, so that a call made while a
  // caller is still filling does not switch edit handling on too soon.
  const bool filling = m_filling;
  m_filling = true;
  const EMf2kParam& p = m_edits.At(index);
  const int row = index + 1;
  const bool hkOrRch = p.type == kParamHK || p.type == kParamRecharge;
  m_grid->SetItemText(row, kColName, p.name);
  m_grid->SetItemText(row, kColKey, std::to_string(p.key));
  m_grid->SetItemText(row, kColType, mfGetParamTypeName(p.type));
  m_grid->SetItemText(row, kColMultiplier, hkOrRch ? m_edits.MultiplierText(p) : "");
  std::string dataSet;
  if (hkOrRch) {
    // A path that leads to no tree item, an empty one included, falls back to the general button
    // caption. Types other than HK and recharge show no text here.
    const ETreeItem* item = ptFindItemByFullPath(p.treePath);
    dataSet = item ? item->GetName() : "Data Set(s)";
  }
  m_grid->SetItemText(row, kColDataSet, dataSet);
  if (CGridCell* cell = m_grid->GetCell(row, kColValue)) cell->SetTextColor(p.usesPilotPoints ? GRID_BLUE : GRID_BLACK);
  // From kRunStochastic upward the column shows the start value, which is also the mean in the
  // stochastic grid; below it the column shows the current value.
  const bool stochasticValue = m_edits.setup.runOption >= kRunStochastic;
  m_grid->SetItemText(row, kColValue,
                      p.usesPilotPoints ? "<Pilot points>" : mf2kParamStochReal(stochasticValue ? p.startValue : p.currentValue));
  m_grid->SetItemText(row, kColMin, mf2kParamStochReal(p.min));
  m_grid->SetItemText(row, kColMax, mf2kParamStochReal(p.max));
  setChecked(m_grid, row, kColLog, p.logTransform);
  m_grid->SetItemText(row, kColBscal, mf2kParamStochReal(p.bscal));
  m_grid->SetItemText(row, kColTied, p.tiedTo ? p.tiedTo->name : "<none>");
  setChecked(m_grid, row, kColAnalyze, p.analyze);
  setChecked(m_grid, row, kColSolve, p.solve);
  setChecked(m_grid, row, kColRandomize, p.randomize);
  ApplyRowEnabling(index);
  m_filling = filling;
}

void CDlgMf2kParamStoch::FillRows() {
  for (int i = 0; i < m_edits.Count(); ++i) FillRow(i);
  m_grid->Refresh();
}

// Decides which cells of a row can be edited. It depends on the type, the pilot points, the array
// type and the run setup, so it has to run again after a change to any of them; FillRow does this
// for its row.
void CDlgMf2kParamStoch::ApplyRowEnabling(int index) {
  const EMf2kParam& p = m_edits.At(index);
  const int row = index + 1;
  const auto& s = m_edits.setup;
  // In user-defined sampling the run values are typed in the lower grid, so the single value is
  // locked.
  enableCell(m_grid, row, kColValue,
             !(s.runOption == kRunStochastic && s.stochasticOption == kSamplingUserDefined));
  // A multiplier and its data set apply only to HK and recharge parameters, and not together with
  // pilot points.
  const bool multiplier = (p.type == kParamHK || p.type == kParamRecharge) && !p.usesPilotPoints;
  enableCell(m_grid, row, kColMultiplier, multiplier);
  enableCell(m_grid, row, kColDataSet, multiplier);
  // A parameter whose runs come from several arrays takes one data set per run, so there is
  // nothing to randomize.
  enableCell(m_grid, row, kColRandomize,
             p.GetEffectiveArrayType(s.runOption) != kArrayTypeMultiple && !p.usesPilotPoints);
}

// Shows or hides the columns that m_edits names, fitting the width of those shown. In the
// stochastic grid, the segment count appears only for Latin hypercube sampling and the
// distribution only when the values are drawn, not typed.
void CDlgMf2kParamStoch::ApplyColumnRules() {
  const auto shown = m_edits.ShownColumns();
  for (int c = 0; c < kParamColumnCount; ++c) {
    if (shown[static_cast<size_t>(c)]) {
      m_grid->setColumnHidden(c, false);
      m_grid->resizeColumnToContents(c);
    } else {
      m_grid->setColumnHidden(c, true);
    }
  }
  if (m_edits.StochasticRuns()) {
    const int option = m_edits.setup.stochasticOption;
    m_stoGrid->setRowHidden(kStoRowSegments, option != kSamplingLatinHypercube);
    m_stoGrid->setRowHidden(kStoRowDistribution, option == kSamplingUserDefined);
  }
}

void CDlgMf2kParamStoch::UpdateControlStates() {
  // While a parameter uses a multiplier, the toggle is forced on and locked, so that the columns
  // holding that multiplier cannot be hidden. It is released once none does.
  if (m_edits.MultipliersInUse()) {
    if (!m_edits.useMultiplierArrays) {
      m_edits.useMultiplierArrays = true;
      ApplyColumnRules();
    }
    setCheck(this, IDC_USE_MULTIPLIERS, true);
    dlgEnableItem(this, IDC_USE_MULTIPLIERS, false);
  } else {
    dlgEnableItem(this, IDC_USE_MULTIPLIERS, true);
  }
  // The selection model can be null, in which case nothing counts as selected.
  const QModelIndexList selected = m_grid->selectionModel() ? m_grid->selectionModel()->selectedIndexes() : QModelIndexList();
  bool deletable = false;
  // The same test as in OnDelete, so the button is enabled exactly when that handler would find a
  // row to remove. Selected cells in the header row or in column 0 do not count.
  for (const QModelIndex& index : selected) deletable = deletable || (index.row() > 0 && index.column() > 0);
  dlgEnableItem(this, IDC_PARAM_DELETE, deletable);
  dlgEnableItem(this, IDC_PARAM_DELETE_ALL, m_edits.Count() > 0);
  if (m_edits.StochasticRuns()) {
    const int option = m_edits.setup.stochasticOption;
    dlgEnableItem(this, IDC_STO_REPOPULATE, option != kSamplingUserDefined);
    // The number of runs can be typed only where nothing else fixes it; with multiple arrays it
    // follows from the data sets, through RecountRunsFromArrays.
    m_instances->setEnabled(option != kSamplingLatinHypercube && !m_edits.UsesMultipleArrays());
    // Insert and delete need a run to act on. Delete also needs a second run, because the last one
    // has to stay.
    const bool onRun = option != kSamplingLatinHypercube && CurrentRun() >= 0;
    m_insertRun->setEnabled(onRun);
    m_deleteRun->setEnabled(onRun && m_edits.setup.instances > 1);
  }
}

// The 0-based run the tool buttons act on, or -1. The topmost selected row counts, and the focus
// row only when nothing is selected: with runs 4 to 6 selected the result is 3. If the topmost
// selected row lies above the runs, the result is -1 even when runs are selected below it.
int CDlgMf2kParamStoch::CurrentRun() const {
  int row = -1;
  if (const QItemSelectionModel* selection = m_stoGrid->selectionModel())
    for (const QModelIndex& index : selection->selectedIndexes()) row = row < 0 ? index.row() : std::min(row, index.row());
  if (row < 0) row = m_stoGrid->GetFocusRow();
  return row >= kStoFirstRun && row < kStoFirstRun + m_edits.setup.instances ? row - kStoFirstRun : -1;
}

// The clamp matters after a deletion: when run index 4 of five runs is deleted, four remain and
// index 3 is selected. There has to be at least one run.
void CDlgMf2kParamStoch::ShowCurrentRun(int run) {
  const int row = kStoFirstRun + std::clamp(run, 0, m_edits.setup.instances - 1);
  m_stoGrid->SetFocusCell(row, 1);
  m_stoGrid->selectionModel()->select(m_stoGrid->model()->index(row, 1), QItemSelectionModel::ClearAndSelect);
}

// The index is read before the grid is rebuilt and selected again afterwards, so repeated clicks
// keep working at the same place.
void CDlgMf2kParamStoch::OnInsertRun() {
  const int run = CurrentRun();
  if (run < 0) return;
  m_edits.InsertRun(run);
  ShowInstances();
  RebuildColumns();
  ShowCurrentRun(run);
  UpdateControlStates();
}

void CDlgMf2kParamStoch::OnDeleteRun() {
  const int run = CurrentRun();
  // Repeats the conditions of the button state, so the last run is kept whatever way this is
  // called.
  if (run < 0 || m_edits.setup.instances <= 1) return;
  m_edits.DeleteRun(run);
  ShowInstances();
  RebuildColumns();
  ShowCurrentRun(run);
  UpdateControlStates();
}

// Gives each row its own list of parameters it can be tied to. It has to follow any change of
// names, types or pilot points and any added or removed parameter, since one row's change alters
// the choices of the others.
void CDlgMf2kParamStoch::RebuildTiedChoices() {
  // Comes first, so that the lists and texts written below already reflect the ties that are left.
  m_edits.DropTiesToPilotPoints();
  for (int i = 0; i < m_edits.Count(); ++i) {
    m_grid->SetCellKind(i + 1, kColTied, kindOf(kColTied, SHEET_COMBO, m_edits.TiedChoices(i)));
    const EMf2kParam* tie = m_edits.At(i).tiedTo;
    m_grid->SetItemText(i + 1, kColTied, tie ? tie->name : "<none>");
  }
}

// The list is the same for every row, but the kind is set per cell, so each new row needs it too.
// OnStochasticOption also calls this when the sampling option changes.
void CDlgMf2kParamStoch::RebuildMultiplierChoices() {
  for (int i = 0; i < m_edits.Count(); ++i)
    m_grid->SetCellKind(i + 1, kColMultiplier, kindOf(kColMultiplier, SHEET_COMBO, m_edits.MultiplierChoices()));
}

// Entry point for what happens in both grids. A finished text or list edit arrives as
// GRID_END_EDIT, a checkbox or button click as GRID_CELL_CHANGED. Header rows, the caption column
// and anything outside the parameter range are dropped here, so the handlers can turn rows and
// columns into indexes without checking them again.
int CDlgMf2kParamStoch::OnGridNotify(QWidget* grid, int code, int row, int column) {
  if (m_filling || row < 1) return 0;
  if (grid == m_grid && row <= m_edits.Count()) {
    if (code == GRID_END_EDIT) OnParameterEdit(row, column);
    else if (code == GRID_CELL_CHANGED) OnParameterClick(row, column);
    UpdateControlStates();
  } else if (grid == m_stoGrid && column >= 1 && column <= m_edits.Count()) {
    if (code == GRID_END_EDIT) OnStochasticEdit(row, column);
    else if (code == GRID_CELL_CHANGED && row == kStoRowHistogram) OnHistogram(column - 1);
  }
  return 0;
}

// Passes the new text of a cell to m_edits and then redraws whatever depends on it. Numeric
// columns ignore text that is not a number, and the FillRow at the end puts the old value back.
void CDlgMf2kParamStoch::OnParameterEdit(int row, int column) {
  const int i = row - 1;
  const std::string text = m_grid->GetItemText(row, column);
  double number = 0.0;
  const bool isNumber = parseReal(text, number);
  const bool stochastic = m_edits.StochasticRuns();
  bool pilotPointsChosen = false;
  switch (column) {
    case kColName:
      if (m_edits.EditName(i, text)) RebuildTiedChoices();
      break;
    case kColKey:
      // The fraction is cut off: "12.7" gives key 12.
      if (isNumber) m_edits.EditKey(i, static_cast<int>(number));
      RebuildTiedChoices();
      break;
    case kColType: {
      const std::vector<std::string> names = typeNames();
      const auto found = std::find(names.begin(), names.end(), text);
      // A text that matches no type name selects type 0.
      m_edits.EditType(i, found == names.end() ? 0 : static_cast<int>(found - names.begin()));
      // The type may rename the parameter or take its pilot points: the other rows' ties follow.
      RebuildTiedChoices();
      break;
    }
    case kColValue:
      if (text == "<Pilot points>") {
        // The choice can be refused. The row then gets its previous value back and no
        // interpolation dialog opens.
        if (m_edits.ChoosePilotPoints(i, scatterSetsExist())) {
          pilotPointsChosen = true;
          // The run count is brought up to date before the columns are built, because the number
          // of run rows is taken from it.
          m_edits.RecountRunsFromArrays();
          RebuildTiedChoices();
          if (stochastic) RebuildColumns();
          // The points are set up when chosen; a click on the value sets them up again.
          scRunInterpOptionsDialog(m_edits.At(i).PilotPoints());
        }
      } else if (text == "<constant>" || isNumber) {
        const bool hadPilotPoints = m_edits.At(i).usesPilotPoints;
        // Choosing "<constant>" gives no number, so the start value the parameter already has is
        // kept as its value.
        m_edits.EditValue(i, isNumber ? number : m_edits.At(i).startValue);
        // Without its pilot points the parameter can be tied to again.
        if (hadPilotPoints) RebuildTiedChoices();
      }
      break;
    case kColMin:
      if (isNumber) m_edits.EditMin(i, number);
      break;
    case kColMax:
      if (isNumber) m_edits.EditMax(i, number);
      break;
    case kColBscal:
      if (isNumber) m_edits.At(i).bscal = number;
      break;
    case kColTied: m_edits.EditTie(i, text); break;
    case kColMultiplier:
      m_edits.EditMultiplier(i, text);
      // A multiplier can turn the parameter into one with an array per run, which may change the
      // number of runs for all parameters. The whole grid is therefore rebuilt, not just this
      // column.
      if (stochastic) {
        m_edits.RecountRunsFromArrays();
        RebuildColumns();
      }
      break;
    default: break;
  }
  // Comes before FillRow because with user-defined runs it may widen the minimum and maximum,
  // which the row then shows.
  if (stochastic) RefreshColumn(i);
  FillRow(i);
  // A narrow value column widens so that "<Pilot points>" shows whole.
  if (pilotPointsChosen && m_grid->columnWidth(kColValue) < 100) m_grid->resizeColumnToContents(kColValue);
  m_grid->Refresh();
}

// Takes a click on a checkbox or on the data set button. The checkbox has already changed, so its
// new state is read from the grid.
void CDlgMf2kParamStoch::OnParameterClick(int row, int column) {
  const int i = row - 1;
  EMf2kParam& p = m_edits.At(i);
  const bool on = isChecked(m_grid, row, column);
  switch (column) {
    case kColAnalyze: p.analyze = on; break;
    case kColSolve: p.solve = on; break;
    case kColRandomize:
      m_edits.EditRandomize(i, on);
      // Randomizing decides whether the parameter's run column is visible, so the stochastic grid
      // is laid out again.
      if (m_edits.StochasticRuns()) RebuildColumns();
      break;
    case kColLog:
      m_edits.EditLogTransform(i, on);
      if (m_edits.StochasticRuns()) RefreshColumn(i);
      break;
    case kColDataSet: OnDataSetButton(i); break;
    default: break;
  }
  FillRow(i);
  m_grid->Refresh();
}

// Lets the user pick the data that multiplies the parameter. A parameter with one array needs a
// data set; one with an array per run needs a folder or item with at least two. Cancelling, or
// picking the root, leaves the old path as it was.
void CDlgMf2kParamStoch::OnDataSetButton(int index) {
  EMf2kParam& p = m_edits.At(index);
  if (p.arrayType == kArrayTypeNone) return;
  ETreeItem* root = ptGetRootItem(SLOT_GRID3D);
  // The picker's Info and its value editor show the data sets at the grid's size.
  const int cells = ge3DGrid().NumCells();
  ETreeItem* picked =
      root ? fnSelectTreeItem(root, false, false, 0, cells, cells, p.arrayType == kArrayTypeSingle, nullptr) : nullptr;
  if (!picked || picked == root) return;
  // From here on the old path is gone. If the pick turns out to hold no data set, the path stays
  // empty.
  p.treePath.clear();
  if (p.arrayType == kArrayTypeMultiple) {
    const std::vector<ETreeItem*> sets = mfRealizationDataSetsOf(picked);
    // The path of the folder is stored, not those of its data sets, and the number of runs is
    // counted again from what the folder holds.
    if (sets.size() >= 2) {
      p.treePath = ptGetItemNamePath(picked);
      m_edits.RecountRunsFromArrays();
      RebuildColumns();
      return;
    }
    // With a single data set the parameter becomes a single-array one using that set. With none it
    // also becomes single-array, and the picked item itself has to be a data set to be accepted
    // below.
    if (sets.size() == 1) {
      utMessage(MSG_WARNING, "This folder/item does not contain more than one data set.");
      picked = sets.front();
    }
    p.arrayType = kArrayTypeSingle;
  }
  if (picked->GetKind() == TI_FUNC) p.treePath = ptGetItemNamePath(picked);
  else utMessage(MSG_WARNING, "No function found.");
  // The run values of this parameter are drawn again, since the data it multiplies is no longer
  // the same.
  if (m_edits.StochasticRuns()) {
    m_edits.PopulateRuns(index);
    RebuildColumns();
  }
}

void CDlgMf2kParamStoch::OnNew() {
  const int index = m_edits.AddNew();
  AddParameterRows(index);
  if (m_edits.StochasticRuns()) RebuildColumns();
  ApplyColumnRules();
  UpdateControlStates();
}

void CDlgMf2kParamStoch::OnDelete() {
  // Only the rows that hold a selected cell go: a selection made with Ctrl may skip rows between.
  std::set<int, std::greater<>> rows;
  for (const QModelIndex& index : m_grid->selectionModel()->selectedIndexes())
    if (index.row() > 0 && index.column() > 0) rows.insert(index.row());
  if (rows.empty()) return;
  // The set runs from the highest row down, so a removal never shifts a row still to come. With
  // rows 2 and 5 selected, 5 goes first; the other way round, the old row 5 would by then be row
  // 4. Each call passes a block of a single cell.
  for (int row : rows) m_edits.RemoveSelected({row, 1, row, 1});
  m_grid->SetRowCount(m_edits.Count() + 1);
  FillRows();
  RebuildTiedChoices();
  if (m_edits.StochasticRuns()) RebuildColumns();
  UpdateControlStates();
}

void CDlgMf2kParamStoch::OnDeleteAll() {
  m_edits.RemoveAll();
  m_grid->SetRowCount(1);
  if (m_edits.StochasticRuns()) RebuildColumns();
  UpdateControlStates();
}

// Adds the parameters the model refers to that are not in the list yet, as the search gets the
// current list. Existing rows keep their values; only the new ones have their runs drawn.
void CDlgMf2kParamStoch::OnInitializeFromModel() {
  mfparameterlist found = FindModelParameters();
  if (found.empty()) {
    utMessage(MSG_WARNING, "No additional parameters were found.");
    return;
  }
  const int first = m_edits.Count();
  for (EMf2kParam& p : found) {
    m_edits.parameters.push_back(p);
    // Each parameter needs a matching entry in runValues at the same index with one value per run;
    // the zeros are placeholders until PopulateRuns fills them.
    m_edits.runValues.emplace_back(static_cast<size_t>(m_edits.setup.instances), 0.0);
  }
  AddParameterRows(first);
  if (m_edits.StochasticRuns()) {
    // Creates the grid columns of the new parameters before PopulateRuns writes to them through
    // RefreshColumn.
    SetRunRowCount();
    for (int i = first; i < m_edits.Count(); ++i) PopulateRuns(i);
    RebuildColumns();
  }
  m_grid->resizeColumnToContents(0);
  UpdateControlStates();
}

mfparameterlist CDlgMf2kParamStoch::FindModelParameters() const { return mfFindModelParameters(m_edits.parameters); }

// Only asks for the file, with the PAR filter preselected when either inverse model flag is set
// and the _PA filter otherwise. The reading is done by ImportOptimalValuesFrom, which needs
// nothing but a path.
void CDlgMf2kParamStoch::ImportOptimalValues() {
  const EMfSimulation* sim = mfSimulation().get();
  if (!sim) return;
  const bool pest = sim->inverseModel, ucode = sim->secondInverseModel;
  const QString par = "PAR File (*.par)", pa = "MF 2000 _PA File (*._pa)";
  QFileDialog files(this, "Open", QString::fromStdString(ouGetFilePath(sim->GetBasePath() + ".mfs")));
  // Qt's own dialog: the same on every desktop and drivable by tests.
  files.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ReadOnly);
  files.setFileMode(QFileDialog::ExistingFile);
  files.setNameFilters({par, pa});
  files.selectNameFilter(!pest && !ucode ? pa : par);
  files.selectFile(pest ? "*.par" : "*._pa");
  if (files.exec() != QDialog::Accepted || files.selectedFiles().isEmpty()) return;
  ImportOptimalValuesFrom(files.selectedFiles().front().toStdString());
}

// Reads optimal values into the parameters and, for those with pilot points, into new data sets on
// their scatter sets. Everything is read into the tables first; the point values are stored only
// after the read has succeeded.
void CDlgMf2kParamStoch::ImportOptimalValuesFrom(const std::string& path) {
  setProjectModifiedFlags(PM_MODFLOW, 1);
  // One table per scatter set in use, sized beforehand to its number of pilot points. A negative
  // count is taken as no points.
  mfpilotpointtables tables;
  for (const EMf2kParam& p : m_edits.parameters)
    if (p.usesPilotPoints && !p.PilotPoints().scatterSetName.empty())
      tables[p.scatterIndex].assign(static_cast<size_t>(std::max(mfCountPilotPoints(p), 0)), 0.0f);
  std::string error;
  if (!mfReadOptimalValues(path, m_edits.parameters, tables, error)) {
    // The failure to open the file is a full sentence and is shown as it is. Any other error text
    // names a place in the file and is built into a sentence.
    utMessage(MSG_WARNING, error == "Could not open PAR file." ? error : "The file could not be read at its " + error +
                                                                            ". No value was taken.");
    return;
  }
  // The file's bare name becomes the title of the new data sets: a file "calib.par" in some folder
  // gives "calib".
  std::string title = path;
  ioRemoveExtension(title);
  ouStripFilePath(title);
  // The kriging variogram of the data set the points used goes over to the new one.
  std::vector<std::unique_ptr<EKrigingData>> variograms;
  for (EMf2kParam& p : m_edits.parameters) {
    scatterrec* set = p.usesPilotPoints ? mfFindNamedPilotPointSet(p) : nullptr;
    functionrec* used = set ? p.PilotPoints().FindDataSet(set) : nullptr;
    // A negative time step index is taken as step 0.
    const EKrigingData* variogram = used ? krGetKrigingData(used, std::max(p.PilotPoints().GetTimeStepIndex(used), 0))
                                         : nullptr;
    variograms.push_back(variogram ? std::make_unique<EKrigingData>(*variogram) : nullptr);
  }
  mfStorePilotPointValues(m_edits.parameters, tables, title);
  auto variogram = variograms.begin();
  for (EMf2kParam& p : m_edits.parameters) {
    scatterrec* set = *variogram ? mfFindNamedPilotPointSet(p) : nullptr;
    // Runs only where a variogram was kept and the new data set is found. The iterator advances
    // for every parameter, including those skipped; otherwise later variograms would go to the
    // wrong one.
    if (functionrec* made = set ? p.PilotPoints().FindDataSet(set) : nullptr) krSetKrigingData(made, 0, std::move(*variogram));
    ++variogram;
  }
  FillRows();
  if (m_edits.StochasticRuns()) RebuildColumns();
}

void CDlgMf2kParamStoch::RepopulateAll() {
  m_edits.RepopulateAll();
  RebuildColumns();
}

// Draws the runs of one parameter and shows them. The column has to exist already;
// OnInitializeFromModel sees to that with SetRunRowCount.
void CDlgMf2kParamStoch::PopulateRuns(int index) {
  m_edits.PopulateRuns(index);
  RefreshColumn(index);
}

void CDlgMf2kParamStoch::OnStochasticOption(int option) {
  // A refused change leaves the old option in the setup, and the combo box is set back to it.
  if (!m_edits.ChangeStochasticOption(option)) {
    m_option->setCurrentIndex(m_edits.setup.stochasticOption);
    return;
  }
  // The option affects more than the lower grid: value cells are locked or released in every row,
  // and rows of the stochastic grid appear or disappear.
  RebuildMultiplierChoices();
  FillRows();
  RebuildColumns();
  ApplyColumnRules();
  UpdateControlStates();
}

void CDlgMf2kParamStoch::OnInstances() {
  // OnInitDialog sets the spin box while filling; without this test, that alone would resize the
  // runs.
  if (!m_filling) ResizeRuns();
}

void CDlgMf2kParamStoch::ShowInstances() {
  // Without the blocker, showing the new number would emit valueChanged and run ResizeRuns, which
  // rebuilds the columns and ends up here again.
  const QSignalBlocker quiet(m_instances);
  m_instances->setValue(m_edits.setup.instances);
}

void CDlgMf2kParamStoch::ResizeRuns() {
  m_edits.ChangeInstances(m_instances->value());
  RebuildColumns();
}

// Gives the stochastic grid its size and captions: one column per parameter after the caption
// column, and the fixed rows followed by one row per run. Run captions count from 1, while run
// indexes in the code count from 0.
void CDlgMf2kParamStoch::SetRunRowCount() {
  // Every change of the number of runs passes here: the instances edit follows it.
  ShowInstances();
  const int rows = kStoFirstRun + m_edits.setup.instances;
  m_stoGrid->SetRowCount(rows);
  m_stoGrid->SetColumnCount(m_edits.Count() + 1);
  for (int r = 0; r < kStoFirstRun; ++r) m_stoGrid->SetItemText(r, 0, kStoLabels[r]);
  for (int r = kStoFirstRun; r < rows; ++r) m_stoGrid->SetItemText(r, 0, "Run " + std::to_string(r - kStoFirstRun + 1));
}

// Rewrites one parameter's column in the stochastic grid. It takes one of three forms: names of
// data sets when each run has its own array, typed values for user-defined runs, or drawn values
// that cannot be edited.
void CDlgMf2kParamStoch::RefreshColumn(int index) {
  if (!m_edits.StochasticRuns() || index >= m_edits.Count()) return;
  // Saved and restored as in FillRow, so that calls from within a larger fill do not end it.
  const bool filling = m_filling;
  m_filling = true;
  const EMf2kParam& p = m_edits.At(index);
  const int c = index + 1;
  const auto& s = m_edits.setup;
  const bool arrays = p.GetEffectiveArrayType(s.runOption) == kArrayTypeMultiple;
  const bool userDefined = s.stochasticOption == kSamplingUserDefined;
  m_stoGrid->SetCellKind(kStoRowHistogram, c, kindOf(c, SHEET_BUTTON));
  m_stoGrid->SetCellKind(kStoRowDistribution, c, kindOf(c, SHEET_COMBO, {gMf2kDistributionNames.begin(), gMf2kDistributionNames.end()}));
  m_stoGrid->SetItemText(kStoRowName, c, p.name);
  m_stoGrid->SetItemText(kStoRowHistogram, c, "...");
  m_stoGrid->SetItemText(kStoRowSegments, c, std::to_string(p.numSegments));
  const std::vector<double>& row = m_edits.runValues[static_cast<size_t>(index)];
  const std::vector<ETreeItem*> sets = arrays ? p.GetRealizationDataSets() : std::vector<ETreeItem*>{};
  for (int r = 0; r < s.instances; ++r) {
    // Runs beyond the data sets or stored values stay blank, so a list shorter than the number of
    // runs is allowed here.
    std::string text;
    if (arrays) text = r < static_cast<int>(sets.size()) ? sets[static_cast<size_t>(r)]->GetName() : "";
    else if (r < static_cast<int>(row.size())) text = mf2kParamStochReal(row[static_cast<size_t>(r)]);
    m_stoGrid->SetItemText(kStoFirstRun + r, c, text);
    enableCell(m_stoGrid, kStoFirstRun + r, c, !arrays && userDefined);
  }
  // The distribution has two names: 0 takes the first and any other number the second.
  m_stoGrid->SetItemText(kStoRowDistribution, c, arrays ? "" : gMf2kDistributionNames[p.distribution == 0 ? 0 : 1]);
  // For user-defined runs, mean and deviation are results worked out from the typed values, so
  // they are computed here and locked below. Otherwise they are the inputs of the draw and come
  // from the parameter.
  m_stoGrid->SetItemText(kStoRowMean, c, arrays ? "" : mf2kParamStochReal(userDefined ? m_edits.RunMean(index) : p.startValue));
  m_stoGrid->SetItemText(kStoRowDeviation, c, arrays ? "" : mf2kParamStochReal(userDefined ? m_edits.RunDeviation(index) : p.stdDev));
  m_stoGrid->SetItemText(kStoRowName, c, p.name);
  enableCell(m_stoGrid, kStoRowName, c, false);
  enableCell(m_stoGrid, kStoRowDeviation, c, !arrays && !userDefined);
  enableCell(m_stoGrid, kStoRowMean, c, !arrays && !userDefined);
  for (int r : {kStoRowHistogram, kStoRowDistribution, kStoRowSegments}) enableCell(m_stoGrid, r, c, !arrays);
  // Only parameters that vary between runs are shown: randomized ones and those with an array per
  // run.
  m_stoGrid->setColumnHidden(c, !p.randomize && !arrays);
  if (userDefined) {
    // Stored runs, not only typed ones, may lie outside the bounds.
    m_edits.WidenBoundsToRuns(index);
    m_grid->SetItemText(index + 1, kColMin, mf2kParamStochReal(p.min));
    m_grid->SetItemText(index + 1, kColMax, mf2kParamStochReal(p.max));
  }
  m_filling = filling;
}

// Brings the whole stochastic grid in line with m_edits: size first, so that the cells exist, then
// the contents, then widths and visibility. Does nothing for other run types, for which the grid
// is not shown.
void CDlgMf2kParamStoch::RebuildColumns() {
  if (!m_edits.StochasticRuns()) return;
  SetRunRowCount();
  for (int i = 0; i < m_edits.Count(); ++i) RefreshColumn(i);
  m_stoGrid->resizeColumnsToContents();
  for (int i = 0; i < m_edits.Count(); ++i) {
    const EMf2kParam& p = m_edits.At(i);
    m_stoGrid->setColumnHidden(i + 1,
                               !p.randomize && p.GetEffectiveArrayType(m_edits.setup.runOption) != kArrayTypeMultiple);
  }
  ApplyColumnRules();
  m_stoGrid->Refresh();
}

// Takes an edit in the stochastic grid. Which rows accept input depends on the sampling option; an
// entry that fits no branch changes nothing, and the rebuild at the end shows the stored value
// again.
void CDlgMf2kParamStoch::OnStochasticEdit(int row, int column) {
  const int i = column - 1;
  const std::string text = m_stoGrid->GetItemText(row, column);
  double number = 0.0;
  const bool isNumber = parseReal(text, number);
  const bool userDefined = m_edits.setup.stochasticOption == kSamplingUserDefined;
  if (row == kStoRowDeviation && isNumber) {
    m_edits.EditDeviation(i, number);
  } else if (row == kStoRowMean && isNumber && !userDefined) {
    m_edits.EditMean(i, number);
    // The mean is the parameter's start value, which the upper grid shows as its value, so that
    // row is rewritten too.
    FillRow(i);
  } else if (row == kStoRowDistribution) {
    m_edits.EditDistribution(i, text);
  } else if (row == kStoRowSegments && isNumber) {
    // The fraction is cut off: "7.9" gives 7 segments.
    m_edits.EditSegments(i, static_cast<int>(number));
  } else if (row >= kStoFirstRun && userDefined) {
    // Clearing a run, or typing something that is no number, marks the value as not set instead of
    // keeping the old one.
    m_edits.EditRunValue(i, row - kStoFirstRun, isNumber ? number : std::numeric_limits<double>::quiet_NaN());
    FillRow(i);
  }
  RebuildColumns();
}

// Plots the runs of one parameter from the texts in the grid. If even one run is blank or not a
// number, no histogram opens. With the log transform checked, the exponents are plotted: a run of
// 100 enters as 2.
void CDlgMf2kParamStoch::OnHistogram(int index) {
  const EMf2kParam& p = m_edits.At(index);
  const bool log = isChecked(m_grid, index + 1, kColLog);
  std::vector<double> values;
  for (int r = 0; r < m_edits.setup.instances; ++r) {
    double v = 0.0;
    if (!parseReal(m_stoGrid->GetItemText(kStoFirstRun + r, index + 1), v)) return;
    values.push_back(log ? std::log10(v) : v);
  }
  CDlgStoHist dialog(values, kHistogramIntervals, p.name, log, this);
  dialog.DoModal();
}

// Checks that every parameter with an array per run still leads to an existing tree item. The loop
// does not stop at the first failure, so that each path that leads nowhere is cleared and counts
// as unassigned; the user gets one message for all of them.
bool CDlgMf2kParamStoch::CheckArrayPathsForOk() {
  bool complete = true;
  for (EMf2kParam& p : m_edits.parameters) {
    if (p.GetEffectiveArrayType(m_edits.setup.runOption) != kArrayTypeMultiple) continue;
    if (!ptFindItemByFullPath(p.treePath)) p.treePath.clear();
    complete = complete && !p.treePath.empty();
  }
  if (!complete)
    utMessage(MSG_ERROR, std::string("At least one parameter that is using a multiplier array ") +
                             "has not been assigned to a data set or a folder of data " +
                             "sets. You must associate the parameter with a data set " +
                             "or a folder of data sets before exiting the dialog.");
  return complete;
}

void CDlgMf2kParamStoch::OnOK() {
  // The run values are checked only once the paths are complete, so that one problem is reported
  // at a time. If a check fails, the columns are rebuilt, because the checks may have changed the
  // data, and the dialog stays open. Outside stochastic runs nothing is checked.
  if (m_edits.StochasticRuns() && (!CheckArrayPathsForOk() || !m_edits.CheckRunValuesForOk())) {
    RebuildColumns();
    return;
  }
  CDialogZELT::OnOK();
}

// Registers the function that opens the dialog. It copies the run setup from the simulation, runs
// the dialog and returns true only if it was accepted.
void mfInstallParametersDialog() {
  mfInstallPilotPointCounter();
  mfSetParametersDialog([](mfparameterlist& parameters, std::vector<std::vector<double>>& runValues) {
    EMfSimulation& sim = *mfSimulation();
    mfparameditsetup setup;
    setup.runOption = sim.runMethod;
    setup.stochasticMethod = sim.sto1;
    setup.stochasticOption = sim.sto2;
    // The dialog needs at least one run even when the simulation has none yet.
    setup.instances = std::max(sim.GetRunCount(), 1);
    const mfbcfrec* flow = mfBcfRecord().get();
    setup.flowFromMaterials = sim.UsesHUF() || (flow && flow->dataArraysOrMaterials != 0);
    // A seed is drawn once and recorded, so that the same runs can be drawn again from it.
    if (sim.stochasticRun.seed == 0.0) sim.stochasticRun.seed = gnTimeSeed();
    // Seeding again at each opening restarts the same sequence, whatever the generator was used
    // for in between.
    sim.randomGenerator.Seed(static_cast<unsigned>(sim.stochasticRun.seed));
    CDlgMf2kParamStoch dialog(std::move(parameters), runValues, setup, sim.randomGenerator,
                              QApplication::activeWindow());
    const int result = dialog.DoModal();
    EMf2kParamEdits& edits = dialog.Edits();
    // The list was moved into the dialog, so it is handed back on cancel as well; otherwise the
    // caller would be left with an emptied one. The run values were passed by const reference and
    // are replaced only on acceptance.
    parameters = std::move(edits.parameters);
    if (result != 1) return false;
    runValues = std::move(edits.runValues);
    if (edits.StochasticRuns()) {
      sim.sto2 = edits.setup.stochasticOption;
      // The number of runs cannot exceed what the data sets provide: with 10 instances and a
      // smallest data set count of 6, sto3 becomes 6. For Latin hypercube sampling sto3 is left as
      // it was.
      if (sim.sto2 != kSamplingLatinHypercube)
        sim.sto3 = std::min(edits.setup.instances, EMf2kParam::GetMinDataSetCount(parameters, sim.runMethod));
    }
    return true;
  });
}
