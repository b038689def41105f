/*
 * Edits the areal concentrations of one species on copies that LoadArrays takes from the
 * simulation, one stress period at a time. currentPeriod (from 0) picks the entry of
 * workingArrays, reuseFlags and periodLengths that the handlers work on, and currentValues gives
 * them its cell matrix. After a change a handler refills the sheet with FillSpreadsheet and then
 * lets UpdateControls decide what may be edited. The matrices are indexed column first and from 0,
 * while the sheet counts rows and columns from 1 behind its headers. The model data changes only
 * in OnOK.
 */
#include "models/mt3d/ui/CDlgMtArealSS.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <cfloat>

#include "base/Messages.h"
#include "base/text/FormatReal.h"
#include "base/text/ScanNumber.h"
#include "core/shell/CurrentModule.h"
#include "data/DataSet.h"
#include "data/FileBackedDataSets.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tools/ui/DlgFnSelectDataset.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/ui/StressPeriodSpanLabels.h"
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/simulation/ArealConcentrationArrays.h"
#include "models/mt3d/simulation/SourceSinkRecord.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"
#include "wingui/dialogs/UserQuestions.h"

namespace {

enum {
  IDD_AREAL_SS = 3365, IDC_PERIOD = 16, IDC_PERIOD_SPIN = 17, IDC_USE_PREVIOUS = 19, IDC_START = 1995, IDC_END = 1996,
  IDC_CONSTANT_TO_ARRAY = 27, IDC_DATASET_TO_ARRAY = 42, IDC_ARRAY_TO_DATASET = 43, IDC_CONSTANT = 41, IDC_GRID = 1783,
};
// Background of cells that cannot be edited; editable cells go back to the default colour in
// UpdateControls.
constexpr GridColor kButtonFace = gridRgb(240, 240, 240);

// Used both when the sheet is filled and when an accepted edit is echoed, so a number looks the
// same before and after editing.
std::string real(double v) { return ouFormatReal(v, -1, 15, 0); }

// Returns a reference into the period itself, so an assignment through it in OnOK changes the
// model data. A kind other than recharge selects the evapotranspiration arrays.
std::vector<EArrayControl>& modelArrays(mfperiodrec& period, int kind) {
  return kind == kRechargeConcentration ? period.rechargeConcentration : period.etConcentration;
}

// Looks at layer 1 alone, because the arrays hold one value for each row and column. A cell
// without a transport record counts as inactive, and a negative icbund counts as active since only
// 0 excludes a cell.
bool activeOnTop(int i, int j) {
  const gridcellrec* cell = geGet3DCell(i, j, 1);
  return mtCellRecord(cell) && mtCellRecord(cell)->icbund != 0;
}

// The array's constant, through its record: the control keeps no setter of its own.
void setConstant(EArrayControl& array, double value) {
  // The cell matrix is put into the record beside the new constant, so that what FromArrayRec
  // takes back holds both. With no matrix, only the constant is replaced in the record.
  mfmatrix* values = array.LoadValues();
  arrayrec record;
  array.ToArrayRec(record);
  if (values) record.values = *values;
  record.value = value;
  array.FromArrayRec(record);
}

}  // namespace

CDlgMtArealSS::CDlgMtArealSS(int areaKind, int speciesIndex, QWidget* parent)
    : CDialogZELT(IDD_AREAL_SS, parent), kind(areaKind), species(speciesIndex), m_grid(new CSpreadSheetZELT(this)) {
  setWindowTitle("Areal Source/Sink");
  setKitControlId(m_grid, IDC_GRID);
  auto* top = new QGridLayout;
  top->addWidget(new QLabel("Stress period:", this), 0, 0);
  auto* period = new CEditZELTInt(IDC_PERIOD, this);
  top->addWidget(period, 0, 1);
  top->addWidget(new CSpinButtonCtrlZELT(IDC_PERIOD_SPIN, this), 0, 2);
  top->addWidget(new CToggleBoxZELT("Use previous", IDC_USE_PREVIOUS, this), 0, 3);
  top->addWidget(new QLabel("Start Time:", this), 0, 4);
  top->addWidget(kitLabel("", IDC_START, this), 0, 5);
  top->addWidget(new QLabel("End Time:", this), 0, 6);
  top->addWidget(kitLabel("", IDC_END, this), 0, 7);
  top->addWidget(new CButtonZELT("Constant -> Array", IDC_CONSTANT_TO_ARRAY, this), 1, 0);
  top->addWidget(new CButtonZELT("Data Set -> Array", IDC_DATASET_TO_ARRAY, this), 1, 1);
  top->addWidget(new CButtonZELT("Array -> Data Set", IDC_ARRAY_TO_DATASET, this), 1, 2);
  top->addWidget(new QLabel("Constant:", this), 1, 3);
  auto* constant = new CEditZELTFloat(IDC_CONSTANT, this);
  top->addWidget(constant, 1, 4);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(m_grid, 1);
  layout->addLayout(kitHelpOkCancelRow(this));
  // Finds the button by its id among the dialog's children, so it can be used only after the
  // controls above have been created.
  const auto onClick = [this](int id, auto action) {
    connect(qobject_cast<QAbstractButton*>(kitDialogItem(this, id)), &QAbstractButton::clicked, this, action);
  };
  onClick(IDC_USE_PREVIOUS, [this] { OnUsePrevious(); });
  onClick(IDC_CONSTANT_TO_ARRAY, [this] { OnConstantToArray(); });
  onClick(IDC_DATASET_TO_ARRAY, [this] { OnDatasetToArray(); });
  onClick(IDC_ARRAY_TO_DATASET, [this] { OnArrayToDataset(); });
  // textChanged also fires when the program sets the text, so a period number that arrives other
  // than by typing is followed too.
  connect(period, &QLineEdit::textChanged, this, [this] { OnStressPeriodChange(); });
  // textEdited fires for typing alone. The constant that showPeriodTimes puts into this field on a
  // change of period is therefore not written back as if the user had entered it.
  connect(constant, &QLineEdit::textEdited, this, [this] { OnConstantChange(); });
  resize(560, 440);
}

// Fills the three parallel lists that the rest of the dialog indexes by period. Without model data
// there are no flags or lengths, and the lists are cleared first so that entries are not appended
// to older ones.
void CDlgMtArealSS::LoadArrays() {
  mtGetSpeciesConcentrationArrays(kind, workingArrays, species);
  const EMfModelData* data = mfModelData().get();
  const int periods = data ? data->GetNumStressPeriods() : 0;
  reuseFlags.clear();
  periodLengths.clear();
  for (int p = 0; p < periods; ++p) {
    reuseFlags.push_back(kind == kRechargeConcentration ? data->GetRechargeConcFlag(p) : data->GetEtConcFlag(p));
    periodLengths.push_back(data->GetPeriodLength(p));
  }
}

bool CDlgMtArealSS::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  int layers = 0;
  geGet3DGridDimensions(&m_rows, &m_columns, &layers);
  LoadArrays();
  // At least 1, so that the edit and the spin button get the valid range 1 to 1 even when there
  // are no arrays. The handlers check the size of workingArrays for themselves.
  const int periods = std::max(1, static_cast<int>(workingArrays.size()));
  auto* edit = dynamic_cast<CEditZELTInt*>(kitDialogItem(this, IDC_PERIOD));
  {
    // Setting the range and the number must not run OnStressPeriodChange yet, as the sheet has no
    // rows or columns at this point.
    const QSignalBlocker block(edit);
    edit->SetIntRange(1, periods);
    edit->SetInt(1);
  }
  auto* spin = dynamic_cast<CSpinButtonCtrlZELT*>(kitDialogItem(this, IDC_PERIOD_SPIN));
  spin->SetRange(1, periods);
  spin->SetPos(1);
  dlgPairControls(this, IDC_PERIOD, IDC_PERIOD_SPIN);
  currentPeriod = 0;
  // One extra row and column hold the headers, so grid cell (i, j) is sheet cell (i, j). A grid of
  // 4 rows and 6 columns gives a sheet of 5 by 7.
  m_grid->SetRowCount(m_rows + 1);
  m_grid->SetColumnCount(m_columns + 1);
  m_grid->SetFixedRowCount(1);
  m_grid->SetFixedColumnCount(1);
  for (int i = 1; i <= m_rows; ++i) m_grid->SetItemText(i, 0, std::to_string(i));
  for (int j = 1; j <= m_columns; ++j) m_grid->SetItemText(0, j, std::to_string(j));
  qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_USE_PREVIOUS))->setChecked(false);
  showPeriodTimes();
  FillSpreadsheet();
  UpdateControls();
  return result;
}

// The pointer leads into the working copy, so writing through it edits the current period at once.
// It is null when the period has no array, which callers must test.
mfmatrix* CDlgMtArealSS::currentValues() {
  if (currentPeriod < 0 || currentPeriod >= static_cast<int>(workingArrays.size())) return nullptr;
  return workingArrays[static_cast<std::size_t>(currentPeriod)].LoadValues();
}

// Shows what belongs to the period as a whole: its time span and the array's constant. The span
// routine is given the period number from 1, so currentPeriod 2 is passed as 3.
void CDlgMtArealSS::showPeriodTimes() {
  // As dates from the reference time when the stress periods use dates.
  mfShowStressPeriodSpan(this, IDC_START, IDC_END, mfReferenceTime(), currentPeriod + 1, periodLengths);
  // With no array for the period, the constant field keeps its text.
  if (currentPeriod < static_cast<int>(workingArrays.size()))
    dynamic_cast<CEditZELTFloat*>(kitDialogItem(this, IDC_CONSTANT))
        ->SetDouble(workingArrays[static_cast<std::size_t>(currentPeriod)].value(), -1);
}

// Rewrites the whole sheet from the current array. Inactive cells are shown blank, but the numbers
// stored for them stay in the array.
void CDlgMtArealSS::FillSpreadsheet() {
  const mfmatrix* values = currentValues();
  for (int i = 1; i <= m_rows; ++i)
    for (int j = 1; j <= m_columns; ++j) {
      // The tests run from left to right: the matrix must exist before its size is read, and a
      // column beyond its end is shown blank instead of being read.
      const bool shown = values && activeOnTop(i, j) && static_cast<std::size_t>(j - 1) < values->size();
      m_grid->SetItemText(i, j, shown ? real((*values)[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(i - 1)]) : "");
    }
  // Columns are fitted to their contents on the first fill only, so widths the user has set later
  // survive a change of period.
  if (firstFill)
    for (int j = 1; j <= m_columns; ++j) m_grid->resizeColumnToContents(j);
  firstFill = false;
  m_grid->Refresh();
}

// The first period has nothing before it and so never reuses, whatever its flag says. A period
// without a flag counts as not reusing.
bool CDlgMtArealSS::periodReuses() const {
  return currentPeriod > 0 && static_cast<std::size_t>(currentPeriod) < reuseFlags.size() &&
         reuseFlags[static_cast<std::size_t>(currentPeriod)] != 0;
}

// Brings the controls in line with the current period and its reuse flag, and has to run after
// either of them changes. A reusing period is shown but locked, because its values come from the
// period before.
void CDlgMtArealSS::UpdateControls() {
  auto* usePrevious = qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_USE_PREVIOUS));
  if (currentPeriod == 0) usePrevious->setChecked(false);
  usePrevious->setEnabled(currentPeriod > 0);
  const bool reuses = periodReuses();
  for (int i = 1; i <= m_rows; ++i)
    for (int j = 1; j <= m_columns; ++j) {
      const bool editable = !reuses && activeOnTop(i, j);
      const unsigned state = m_grid->GetItemState(i, j);
      // Only the read-only bit is switched; the other state bits of the cell are kept.
      m_grid->SetItemState(i, j, editable ? state & ~static_cast<unsigned>(CELL_READONLY) : state | CELL_READONLY);
      if (CGridCell* cell = m_grid->GetCell(i, j)) cell->SetBackColor(editable ? GRID_DEFAULT_COLOR : kButtonFace);
    }
  // Both exchange buttons need a 2D grid: one reads a dataset from it and the other adds a dataset
  // to it.
  const bool grid2D = ge2DGrid().exists();
  kitDialogItem(this, IDC_DATASET_TO_ARRAY)->setEnabled(!reuses && grid2D);
  kitDialogItem(this, IDC_ARRAY_TO_DATASET)->setEnabled(!reuses && grid2D);
  kitDialogItem(this, IDC_CONSTANT)->setEnabled(!reuses);
  m_grid->Refresh();
}

// Keeps the text from the start of an edit, then stores the number or puts that text back at the
// end. Headers and other sheets are ignored. The result is 1 only for a finished edit in a data
// cell.
int CDlgMtArealSS::OnGridNotify(QWidget* grid, int code, int row, int column) {
  if (grid != m_grid || row < 1 || column < 1) return 0;
  if (code == GRID_BEGIN_EDIT) editText = m_grid->GetItemText(row, column);
  if (code != GRID_END_EDIT) return 0;
  double value = 0.0;
  mfmatrix* values = currentValues();
  // Text that does not convert fully leaves the array untouched. A number typed at sheet row 3,
  // column 2 goes to (*values)[1][2], column first, and the cell is then rewritten in the standard
  // format.
  if (values && scanDouble(m_grid->GetItemText(row, column), value) == ScanResult::Converted) {
    (*values)[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(row - 1)] = value;
    m_grid->SetItemText(row, column, real(value));
  } else {
    m_grid->SetItemText(row, column, editText);
  }
  return 1;
}

// Changes the constant held by the array and leaves the cell values alone; filling the cells is
// the task of OnConstantToArray.
void CDlgMtArealSS::OnConstantChange() {
  if (currentPeriod >= static_cast<int>(workingArrays.size())) return;
  const auto* edit = dynamic_cast<CEditZELTFloat*>(kitDialogItem(this, IDC_CONSTANT));
  setConstant(workingArrays[static_cast<std::size_t>(currentPeriod)], edit->GetDouble());
}

// Overwrites the current cell values with those of the period just before. Nothing happens in the
// first period or when either matrix is missing.
void CDlgMtArealSS::copyPreviousValues() {
  if (currentPeriod < 1 || currentPeriod >= static_cast<int>(workingArrays.size())) return;
  const mfmatrix* before = workingArrays[static_cast<std::size_t>(currentPeriod) - 1].LoadValues();
  mfmatrix* now = currentValues();
  if (before && now) *now = *before;
}

void CDlgMtArealSS::OnStressPeriodChange() {
  const auto* edit = dynamic_cast<CEditZELTInt*>(kitDialogItem(this, IDC_PERIOD));
  const int number = edit->GetInt();
  // Numbers outside the list, such as those passed through while typing, leave the current period
  // in place, and so does the number already shown. Entering 3 with at least three arrays makes
  // currentPeriod 2.
  if (number < 1 || number > static_cast<int>(workingArrays.size()) || number == currentPeriod + 1) return;
  stressPeriod = number;
  currentPeriod = number - 1;
  auto* usePrevious = qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_USE_PREVIOUS));
  usePrevious->setChecked(periodReuses());
  // The copy is taken again on each visit, so edits made meanwhile in the period before show up
  // here. It must come before FillSpreadsheet, which displays the values.
  if (periodReuses()) copyPreviousValues();
  showPeriodTimes();
  FillSpreadsheet();
  UpdateControls();
}

void CDlgMtArealSS::OnUsePrevious() {
  if (currentPeriod < 1 || static_cast<std::size_t>(currentPeriod) >= reuseFlags.size()) return;
  const bool on = qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_USE_PREVIOUS))->isChecked();
  // Switching reuse on replaces the period's own values at once. Switching it off does not bring
  // them back: the copied values stay and become editable.
  if (on) copyPreviousValues();
  reuseFlags[static_cast<std::size_t>(currentPeriod)] = on ? 1 : 0;
  FillSpreadsheet();
  UpdateControls();
}

void CDlgMtArealSS::OnConstantToArray() {
  double value = 0.0;
  // The limits are the largest finite values of a float. Inactive cells are filled as well, and a
  // cancelled question leaves the array as it was.
  if (utAskDouble(value, -3.4028234663852886e38, 3.4028234663852886e38, "Constant value for grid:", "Grid Value"))
    if (mfmatrix* values = currentValues())
      for (std::vector<double>& column : *values) std::fill(column.begin(), column.end(), value);
  FillSpreadsheet();
  UpdateControls();
}

void CDlgMtArealSS::OnDatasetToArray() {
  bool confirmed = false;
  utMessageOkCancel(MSG_WARNING,
                    "This will overwrite recharge data for current stress period, if only one time step is selected, "
                    "or for all overlapping stress periods if all timesteps are selected.",
                    &confirmed);
  if (confirmed) {
    // The selector works on the 2D grid's datasets, so that module is made current for the
    // selection and the 3D grid module is set again at the end, also when no dataset was chosen.
    tnSetCurrentModule(MODULE_2DGRID);
    bool allSteps = false;
    // timeStepChoice starts at -1, which becomes step 0 here. After a selection the chosen step is
    // remembered and offered the next time.
    int step = std::max(0, timeStepChoice);
    const int cells = m_rows * m_columns;
    functionrec* dataset = fnSelectDataset(ge2DGrid().treeItem, true, &allSteps, &step, cells, cells, nullptr);
    if (dataset) {
      timeStepChoice = step;
      mtgridsteps steps;
      for (int k = 0; k < dataset->GetNumTimesteps(); ++k) steps.times.push_back(dataset->GetTime(k));
      // Reads a step only when it is asked for, instead of loading all of them. The dataset's
      // activity flags are received but not used.
      steps.values = [dataset](int k, std::vector<double>& layer) {
        std::vector<unsigned char> active;
        return dataset->GetScalarValuesDouble(k, layer, active);
      };
      // All steps are spread over the periods by their times, and the reuse flags are handed over
      // as well. A single step goes only into the current period, and only if the grids match and
      // its values can be read.
      if (allSteps) {
        mtDistributeStepsOverPeriods(steps, periodLengths, workingArrays, reuseFlags);
      } else if (std::vector<double> layer; mtCheckGridsMatch() && steps.values(step, layer) &&
                                            currentPeriod < static_cast<int>(workingArrays.size())) {
        mtSetArrayFromLayer(workingArrays[static_cast<std::size_t>(currentPeriod)], layer, m_rows, m_columns);
      }
    }
    tnSetCurrentModule(MODULE_3DGRID);
  }
  showPeriodTimes();
  FillSpreadsheet();
  UpdateControls();
}

// Makes a dataset with a single step at time 0.0 from the current cell values, after asking for a
// name. The working array itself is only read.
void CDlgMtArealSS::OnArrayToDataset() {
  std::string name = kind == kRechargeConcentration ? "recharge" : "et";
  bool cancelled = false;
  const mfmatrix* values = currentValues();
  if (values && utAskString("New Dataset Name", "Input new dataset name:", name, &cancelled) && !cancelled) {
    EDataSetList::ScalarSteps steps;
    steps.name = name;
    steps.times = {0.0};
    std::vector<float> layer;
    // The layer is written row by row although the matrix is stored by columns. In a grid of 2
    // rows and 3 columns, the cell in row 2, column 1 becomes entry 3, counted from 0.
    for (int i = 0; i < m_rows; ++i)
      for (int j = 0; j < m_columns; ++j)
        layer.push_back(static_cast<float>((*values)[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)]));
    // The bounds start at the opposite ends of the float range, so the first value replaces both
    // of them.
    float low = FLT_MAX, high = -FLT_MAX;
    for (float v : layer) low = std::min(low, v), high = std::max(high, v);
    steps.values.push_back(std::move(layer));
    steps.minima.push_back(low);
    steps.maxima.push_back(high);
    EDataSetNodePool pool;
    gridrec& grid = ge2DGrid();
    fnNewFunctionToScalarList(&grid.scalarData, kGridModule2D, steps, grid.treeItem,
                              grid.treeItem ? pool.Make(false) : nullptr, nullptr);
  }
  UpdateControls();
}

void CDlgMtArealSS::OnOK() {
  EMfModelData* data = mfModelData().get();
  // Without model data the loop does not run and the dialog simply closes.
  for (std::size_t p = 0; data && p < workingArrays.size(); ++p) {
    // The edited cell values are flushed before the cells are freed, and the array is copied to
    // the period only after both.
    workingArrays[p].FlushValues();
    workingArrays[p].freeCells();
    std::vector<EArrayControl>& arrays = modelArrays(*data->Period(static_cast<int>(p)), kind);
    if (static_cast<std::size_t>(species) < arrays.size()) arrays[static_cast<std::size_t>(species)] = workingArrays[p];
    // The flag goes to the period without naming a species, unlike the array, which is stored
    // under its species index.
    const bool reuse = p < reuseFlags.size() && reuseFlags[p] != 0;
    if (kind == kRechargeConcentration)
      data->SetRechargeConcFlag(static_cast<int>(p), reuse);
    else
      data->SetEtConcFlag(static_cast<int>(p), reuse);
  }
  CDialogZELT::OnOK();
}
