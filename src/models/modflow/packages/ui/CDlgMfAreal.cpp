/*
 * Edits one array of an areal package for one stress period at a time. The EArealEdit holds the
 * values, multiplier, period and "Use previous" flag, and the widgets are redrawn from it. A
 * handler changes the edit object first, then calls ShowArray to write the numbers, then
 * UpdateControls to blank inactive cells and set the locks; that order matters, because ShowArray
 * also writes text into inactive cells. While m_ready is false the handlers of the period,
 * multiplier and list signals do nothing, so filling the controls changes no data. OnOK commits
 * the working copy.
 */
#include "models/modflow/packages/ui/CDlgMfAreal.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cfloat>

#include "base/text/FormatReal.h"
#include "base/text/ScanNumber.h"
#include "data/FileBackedDataSets.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tools/ui/DlgFnSelectDataset.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/packages/BcWriteFailure.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/ui/StressPeriodSpanLabels.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"
#include "wingui/dialogs/Questions.h"
#include "wingui/dialogs/UserQuestions.h"

namespace {

constexpr int IDD_AREAL = 4527;

QPushButton* button(const char* text, int id, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  setKitControlId(b, id);
  return b;
}

}  // namespace

CDlgMfAreal::CDlgMfAreal(int kind, std::unique_ptr<EMfBcAreal> working, QWidget* parent)
    : CDialogZELT(IDD_AREAL, parent),
      m_edit(std::make_unique<EArealEdit>(kind, std::move(working))),
      m_timeReference(mfReferenceTime()),
      m_optionGroup(new QGroupBox("Evapotranspiration option", this)),
      m_optionList(new CComboBoxZELT(IDC_OPTION, m_optionGroup)),
      m_arrayList(new CComboBoxZELT(IDC_ARRAY, this)),
      m_multiplier(new CEditZELTFloat(IDC_MULTIPLIER, this)),
      m_period(new CEditZELTInt(IDC_PERIOD, this)),
      m_spin(new CSpinButtonCtrlZELT(IDC_PERIOD_SPIN, this)),
      m_usePrevious(new CToggleBoxZELT("Use previous", IDC_USE_PREVIOUS, this)),
      m_sheet(new CSpreadSheetZELT(this)),
      m_constant(button("Constant -> Array", IDC_CONSTANT, this)),
      m_fromDataset(button("2D Data Set -> Array", IDC_FROM_DATASET, this)),
      m_toDataset(button("Array -> 2D Data Set", IDC_TO_DATASET, this)) {
  m_nFlags |= 0x1;
  setKitControlId(m_optionGroup, IDC_OPTION_GROUP);
  setKitControlId(m_sheet, IDC_SHEET);
  (new QVBoxLayout(m_optionGroup))->addWidget(m_optionList);
  auto* controls = new QGridLayout;
  controls->addWidget(new QLabel("Stress period:", this), 0, 0);
  controls->addWidget(m_period, 0, 1);
  controls->addWidget(m_spin, 0, 2);
  controls->addWidget(m_usePrevious, 0, 3);
  controls->addWidget(new QLabel("Start Time:", this), 1, 0);
  controls->addWidget(kitLabel("", IDC_START_TIME, this), 1, 1, 1, 3);
  controls->addWidget(new QLabel("End Time:", this), 2, 0);
  controls->addWidget(kitLabel("", IDC_END_TIME, this), 2, 1, 1, 3);
  controls->addWidget(new QLabel("View/Edit:", this), 3, 0);
  controls->addWidget(m_arrayList, 3, 1, 1, 3);
  controls->addWidget(new QLabel("Multiplier:", this), 4, 0);
  controls->addWidget(m_multiplier, 4, 1, 1, 3);
  auto* arrayButtons = new QHBoxLayout;
  for (QPushButton* b : {m_constant, m_fromDataset, m_toDataset}) arrayButtons->addWidget(b);
  arrayButtons->addStretch(1);
  auto* bottom = new QHBoxLayout;
  QPushButton* reset = button("Reset", IDC_RESET, this);
  bottom->addWidget(reset);
  bottom->addLayout(kitHelpOkCancelRow(this), 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_optionGroup);
  layout->addLayout(controls);
  layout->addLayout(arrayButtons);
  layout->addWidget(m_sheet, 1);
  layout->addLayout(bottom);
  // Uses clicked, which setChecked does not emit, so handlers can refresh the box from the edit
  // object without calling SetUsePrevious again.
  connect(m_usePrevious, &QCheckBox::clicked, this, [this] { OnUsePrevious(); });
  connect(m_period, &QLineEdit::textChanged, this, [this] { OnPeriodChange(); });
  connect(m_multiplier, &QLineEdit::textChanged, this, [this] {
    double v = 0.0;
    // Runs on each change of the text, so a half-typed entry that does not convert leaves the
    // stored multiplier as it was.
    if (!m_ready || scanDouble(m_multiplier->text().toStdString(), v) != ScanResult::Converted) return;
    m_edit->multiplier = v;
    UpdateControls();
  });
  connect(m_optionList, &QComboBox::currentIndexChanged, this, [this] {
    if (m_ready) OnOptionChange();
  });
  connect(m_arrayList, &QComboBox::currentIndexChanged, this, [this](int index) {
    // An emptied combo box reports index -1, which is no array and must not reach GetArrayKind.
    if (m_ready && index >= 0) OnArrayChange(GetArrayKind(index));
  });
  connect(m_constant, &QPushButton::clicked, this, [this] { OnConstantToArray(); });
  connect(m_fromDataset, &QPushButton::clicked, this, [this] { OnDatasetToArray(); });
  connect(m_toDataset, &QPushButton::clicked, this, [this] { OnArrayToDataset(); });
  connect(reset, &QPushButton::clicked, this, [this] { OnReset(); });
  resize(620, 520);
}

bool CDlgMfAreal::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  // OnReset runs this method again on an open dialog, so the flag has to be lowered here and not
  // just start out false.
  m_ready = false;
  {
    // Filling a list changes its current index; blocking the signals keeps these passing
    // selections from being taken as choices of the user.
    const QSignalBlocker options(m_optionList), arrays(m_arrayList);
    FillOptionList();
    FillArrayList();
    m_optionList->setCurrentIndex(m_option);
  }
  const int last = m_edit->LastPeriod();
  dlgPairControls(this, IDC_PERIOD, IDC_PERIOD_SPIN);
  m_period->SetIntRange(1, last);
  m_spin->SetRange(1, last);
  m_spin->SetPos(m_edit->CurrentPeriod());
  // Setting the text can emit textChanged; OnPeriodChange ignores it because m_ready is still
  // false.
  m_period->SetInt(m_edit->CurrentPeriod());
  // Has to be known before BuildSheet, which picks the cell kind of the columns from it, and
  // before ShowArray, which formats by it.
  m_sheetIntegers = m_edit->IntegerMode();
  BuildSheet();
  ShowArray();
  m_usePrevious->setChecked(m_edit->usePrevious);
  UpdateControls();
  m_ready = true;
  return true;
}

void CDlgMfAreal::SelectArrayListItem() {
  // Signals are blocked when the list is merely brought into line with the array already loaded.
  const int index = ListIndexOfKind(m_edit->Kind());
  if (index >= 0 && index < m_arrayList->count()) {
    const QSignalBlocker block(m_arrayList);
    m_arrayList->setCurrentIndex(index);
    return;
  }
  // The current array is not in the list, so the first one is loaded explicitly and its entry then
  // selected with signals blocked, which avoids a second call through the index signal.
  OnArrayChange(GetArrayKind(0));
  const QSignalBlocker block(m_arrayList);
  m_arrayList->setCurrentIndex(0);
}

void CDlgMfAreal::BuildSheet() {
  const int rows = m_edit->Rows(), cols = m_edit->Cols();
  // Rows are dropped first and made anew after the column count is set. Row 0 and column 0 hold
  // the numbering, so a grid of 10 rows and 8 columns gives a sheet of 11 by 9.
  m_sheet->SetRowCount(0);
  m_sheet->SetColumnCount(cols + 1);
  m_sheet->SetRowCount(rows + 1);
  m_sheet->SetFixedRowCount(1);
  m_sheet->SetFixedColumnCount(1);
  for (int c = 1; c <= cols; ++c) {
    auto kind = std::make_unique<SpreadSheetCellKind>();
    kind->column = c;
    kind->kind = m_sheetIntegers ? SHEET_INT : SHEET_REAL;
    m_sheet->SetColumnKind(std::move(kind));
    m_sheet->SetItemText(0, c, std::to_string(c));
  }
  for (int r = 1; r <= rows; ++r) m_sheet->SetItemText(r, 0, std::to_string(r));
}

void CDlgMfAreal::ShowArray() {
  m_multiplier->SetDouble(m_edit->multiplier, -1);
  const int rows = m_edit->Rows(), cols = m_edit->Cols();
  const std::vector<double>& values = m_edit->values;
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= cols; ++c) {
      // Values are stored row by row from index 0, while sheet cells count from 1. With 8 columns,
      // row 3, column 2 is index 2 * 8 + 1 = 17.
      const double v = values[static_cast<size_t>(r - 1) * cols + c - 1];
      m_sheet->SetItemText(r, c, m_sheetIntegers ? std::to_string(static_cast<int>(v)) : ouFormatReal(v, -1, 15, 0));
    }
  m_sheet->resizeColumnsToContents();
  m_sheet->Refresh();
}

void CDlgMfAreal::UpdateControls() {
  // The first period has no earlier one to take values from.
  m_usePrevious->setEnabled(m_edit->CurrentPeriod() != 1);
  const bool usePrevious = m_edit->usePrevious;
  const std::vector<bool> mask = m_edit->ActivityMask(m_option);
  const int rows = m_edit->Rows(), cols = m_edit->Cols();
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= cols; ++c) {
      const size_t index = static_cast<size_t>(r - 1) * cols + c - 1;
      // Starts from the state without the read-only bit, so a cell locked by an earlier call is
      // released unless a reason below still holds.
      const unsigned state = m_sheet->GetItemState(r, c) & ~unsigned(CELL_READONLY);
      if (!mask[index]) {
        // Just the text is blanked; the number stays in m_edit->values and can be shown again when
        // the mask changes.
        m_sheet->SetItemText(r, c, "");
        m_sheet->SetItemState(r, c, state | CELL_READONLY);
      } else {
        // A cell that was blanked earlier and is active now gets its stored value back. Cells that
        // already have text are not rewritten, so after a change of values ShowArray must run
        // first.
        if (m_sheet->GetItemText(r, c).empty()) {
          const double v = m_edit->values[index];
          m_sheet->SetItemText(r, c, m_sheetIntegers ? std::to_string(static_cast<int>(v)) : ouFormatReal(v, -1, 15, 0));
        }
        m_sheet->SetItemState(r, c, usePrevious ? state | CELL_READONLY : state);
      }
    }
  m_sheet->Refresh();
  m_multiplier->setEnabled(!usePrevious);
  m_constant->setEnabled(!usePrevious);
  // Integer arrays take no part in the exchange with datasets, whose values are real numbers.
  const bool datasets = !usePrevious && !m_sheetIntegers && m_edit->DatasetExchangeAllowed();
  m_fromDataset->setEnabled(datasets);
  m_toDataset->setEnabled(datasets);
  mfShowStressPeriodSpan(this, IDC_START_TIME, IDC_END_TIME, m_timeReference, m_edit->CurrentPeriod(),
                         m_edit->PeriodLengths());
}

void CDlgMfAreal::OnPeriodChange() {
  if (!m_ready) return;
  long long typed = 0;
  // Arrives with each keystroke: typing 12 first loads period 1, then period 12. Text that does
  // not convert, such as an empty field, leaves the current period in place.
  if (scanInteger(m_period->text().toStdString(), typed) != ScanResult::Converted) return;
  m_edit->ChangePeriod(clampInteger<int>(typed));
  // Taken back from the edit object instead of the typed number, so the spin button shows the
  // period really in use.
  m_spin->SetPos(m_edit->CurrentPeriod());
  m_usePrevious->setChecked(m_edit->usePrevious);
  ShowArray();
  UpdateControls();
}

void CDlgMfAreal::OnUsePrevious() {
  m_edit->SetUsePrevious(m_usePrevious->isChecked());
  // Switching the flag on redraws the numbers from the edit object; switching it off leaves them
  // as shown and only changes the locks.
  if (m_edit->usePrevious) ShowArray();
  UpdateControls();
}

void CDlgMfAreal::OnArrayChange(int kind) {
  if (kind == m_edit->Kind()) return;
  m_edit->ChangeArray(kind);
  // The cell kind is fixed per column when the sheet is built, so going between an integer and a
  // real array needs a rebuild; otherwise new text is enough.
  if (m_edit->IntegerMode() != m_sheetIntegers) {
    m_sheetIntegers = m_edit->IntegerMode();
    BuildSheet();
  }
  m_usePrevious->setChecked(m_edit->usePrevious);
  ShowArray();
  UpdateControls();
}

void CDlgMfAreal::OnOptionChange() {
  // UpdateControls passes m_option to ActivityMask, so it must be stored before the redraw below.
  m_option = m_optionList->currentIndex();
  {
    // Refilling would pass through index 0 and show its array; the selection below decides.
    const QSignalBlocker arrays(m_arrayList);
    FillArrayList();
  }
  ShowArray();
  UpdateControls();
}

void CDlgMfAreal::OnConstantToArray() {
  if (m_edit->IntegerMode()) {
    int value = 0;
    // Integer arrays accept a grid layer, from 1 to the number of layers. Cancelling returns
    // before anything is changed.
    if (!ouAskMe(value, 1, m_edit->Layers(), "Constant value for grid:", "Grid Value", 0)) return;
    m_edit->SetConstant(value);
  } else {
    double value = 0.0;
    // The limits are the range of a float, the type the values are converted to in
    // OnArrayToDataset.
    if (!utAskDouble(value, -3.4028234663852886e38, 3.4028234663852886e38, "Constant value for grid:", "Grid Value"))
      return;
    m_edit->SetConstant(value);
  }
  ShowArray();
  UpdateControls();
}

void CDlgMfAreal::OnDatasetToArray() {
  bool allSteps = false;
  int step = 0;
  const int cells = m_edit->Rows() * m_edit->Cols();
  functionrec* dataset = fnSelectDataset(ge2DGrid().treeItem, true, &allSteps, &step, cells, cells, nullptr);
  if (!dataset) return;
  std::vector<float> values;
  std::vector<unsigned char> active;
  if (!allSteps) {
    if (!dataset->GetScalarValues(step, values, active)) return;
    // One step replaces the values of the current array and leaves the multiplier alone. The
    // double limit keeps the copy inside both vectors if their sizes differ.
    for (size_t i = 0; i < values.size() && i < m_edit->values.size(); ++i) m_edit->values[i] = values[i];
  } else {
    std::vector<double> times;
    std::vector<std::vector<double>> steps;
    for (int k = 0; k < dataset->GetNumTimesteps(); ++k) {
      // All steps are gathered before ImportTransient is called, so a step that cannot be read
      // leaves the edit object untouched.
      if (!dataset->GetScalarValues(k, values, active)) return;
      times.push_back(dataset->GetTime(k));
      steps.emplace_back(values.begin(), values.end());
    }
    m_edit->ImportTransient(times, steps);
    // The import can reach beyond the values shown, so the box is read again from the edit object.
    m_usePrevious->setChecked(m_edit->usePrevious);
  }
  ShowArray();
  UpdateControls();
}

void CDlgMfAreal::OnArrayToDataset() {
  std::string name = "recharge";
  bool cancelled = false;
  if (!utAskString("New Dataset Name", "Input new dataset name:", name, &cancelled) || cancelled) return;
  std::vector<double> starts;
  std::vector<std::vector<double>> arrays;
  // Without the period arrays no dataset is created.
  if (!m_edit->PeriodArrays(&starts, &arrays)) return;
  EDataSetList::ScalarSteps steps;
  steps.name = name;
  steps.times = starts;
  for (const std::vector<double>& array : arrays) {
    // Starting at the opposite extremes lets the first value set both: 2, 5, 3 gives a minimum of
    // 2 and a maximum of 5. The loop must finish before the vector is moved into steps.
    float low = FLT_MAX, high = -FLT_MAX;
    std::vector<float> values(array.begin(), array.end());
    for (float v : values) low = std::min(low, v), high = std::max(high, v);
    steps.values.push_back(std::move(values));
    steps.minima.push_back(low);
    steps.maxima.push_back(high);
  }
  if (m_timeReference.used) steps.refTime = fnDateFromRefTime(m_timeReference).days;
  EDataSetNodePool pool;
  gridrec& grid = ge2DGrid();
  // A tree node is made only when the grid itself has a tree item to hang it under.
  fnNewFunctionToScalarList(&grid.scalarData, kGridModule2D, steps, grid.treeItem,
                            grid.treeItem ? pool.Make(false) : nullptr, nullptr);
  UpdateControls();
}

void CDlgMfAreal::OnReset() {
  m_edit->Reset();
  m_optionList->clear();
  // Must follow the clear: emptying the list emits an index change, and OnOptionChange would
  // overwrite m_option with -1. OnInitDialog then fills the list and selects this option.
  m_option = RecordOption();
  OnInitDialog();
}

int CDlgMfAreal::OnGridNotify(QWidget*, int code, int row, int column) {
  // Edits of the heading row and column, and other notifications, are not handled here.
  if (code != GRID_END_EDIT || row < 1 || column < 1) return 0;
  const int index = (row - 1) * m_edit->Cols() + (column - 1);
  // The index is computed as in ShowArray. A text that EditCell refuses is answered with -1.
  if (!m_edit->EditCell(index, m_sheet->GetItemText(row, column))) return -1;
  // A layer outside the grid became 1: the cell shows what was stored.
  if (m_sheetIntegers) m_sheet->SetItemText(row, column, std::to_string(static_cast<int>(m_edit->values[index])));
  return 0;
}

// A failed write is reported and closes the dialog as cancelled: its working copy went with the
// write, and the caller must not mark the project changed.
void CDlgMfAreal::OnOK() {
  if (!m_edit->Commit()) {
    mfWarnBcsNotWritten();
    return CDialogZELT::OnCancel();
  }
  CDialogZELT::OnOK();
}
