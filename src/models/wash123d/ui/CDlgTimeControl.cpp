/*
 * Edits a copy of the simulation's time control: a reference date and time, and a list of periods
 * shown one per grid row. The periods vector is the master, and FillGrid redraws the grid, the
 * count edit and the spin button from it after an insert, a delete, a new count or a change of
 * display. Cell edits go the other way, through OnGridNotify straight into the vector. The date,
 * the time and the dates switch stay in their controls until OnOK collects them, and
 * wsDoTimeControl then stores the result in the simulation.
 */
#include "models/wash123d/ui/CDlgTimeControl.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

#include "base/text/FormatReal.h"
#include "base/text/ScanNumber.h"
#include "core/project/ProjectState.h"
#include "models/femwater/ui/FemwaterDialogRows.h"
#include "models/wash123d/WashOptionEdits.h"
#include "models/wash123d/WashSimulation.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"

namespace {

std::string real(double value) { return ouFormatReal(value, -1, 15, 0); }

}  // namespace

CDlgTimeControl::CDlgTimeControl(const EWsTimeControl& control, QWidget* parent)
    : CDialogZELT(IDD, parent),
      timeControl(control),
      m_grid(new CSpreadSheetZELT(this)),
      m_date(new QDateEdit(this)),
      m_time(new QTimeEdit(this)) {
  setWindowTitle("WASH123D Time Control");
  auto* layout = new QVBoxLayout(this);
  auto* reference = new QGroupBox("Reference time", this);
  auto* referenceGrid = new QGridLayout(reference);
  setKitControlId(m_date, IDC_DATE);
  setKitControlId(m_time, IDC_TIME);
  m_date->setCalendarPopup(true);
  m_date->setDisplayFormat("yyyy-MM-dd");
  m_time->setDisplayFormat("HH:mm:ss");
  referenceGrid->addWidget(new QLabel("Date:", this), 0, 0);
  referenceGrid->addWidget(m_date, 0, 1);
  referenceGrid->addWidget(new QLabel("Time:", this), 1, 0);
  referenceGrid->addWidget(m_time, 1, 1);
  auto* useDates = new CToggleBoxZELT("Use dates/times", IDC_USE_DATES, this);
  referenceGrid->addWidget(useDates, 2, 0, 1, 2);
  layout->addWidget(reference);
  auto* factors = new CRadioButtonZELT("Display factors", IDC_FACTORS, this);
  auto* sizes = new CRadioButtonZELT("Display time step sizes", IDC_STEP_SIZES, this);
  fwPairRadios(this, factors, sizes);
  auto* display = new QHBoxLayout;
  display->addWidget(factors);
  display->addWidget(sizes);
  display->addStretch();
  layout->addLayout(display);
  setKitControlId(m_grid, IDC_GRID);
  layout->addWidget(m_grid, 1);
  auto* tools = new QToolBar(this);
  QAction* insert = tools->addAction("Insert");
  QAction* remove = tools->addAction("Delete");
  setKitControlId(tools->widgetForAction(insert), ID_INSERT);
  setKitControlId(tools->widgetForAction(remove), ID_DELETE);
  auto* count = new CEditZELTInt(IDC_COUNT, this);
  count->SetIntRange(0, 2147483647);
  auto* spin = new CSpinButtonCtrlZELT(IDC_COUNT_SPIN, this);
  spin->SetRange(0, 2147483647);
  auto* row = new QHBoxLayout;
  row->addWidget(tools);
  row->addStretch();
  row->addWidget(new QLabel("Number of periods:", this));
  row->addWidget(count);
  row->addWidget(spin);
  layout->addLayout(row);
  layout->addLayout(kitHelpOkCancelRow(this));
  connect(useDates, &QAbstractButton::clicked, this, [this] { UpdateControls(); });
  // Both radios refill the grid, because FillGrid writes only the columns of the display that is
  // switched on.
  connect(factors, &QAbstractButton::clicked, this, [this] { FillGrid(); });
  connect(sizes, &QAbstractButton::clicked, this, [this] { FillGrid(); });
  connect(insert, &QAction::triggered, this, [this] { OnInsert(); });
  connect(remove, &QAction::triggered, this, [this] { OnDelete(); });
  connect(count, &QLineEdit::editingFinished, this, [this, count] { SetCount(count->GetInt()); });
  // The arrows push their position into the edit; typing is taken when the edit is left.
  connect(count, &QLineEdit::textChanged, this, [this, count] {
    // Without the focus test, typing 12 over a count of 20 would pass through 1 and cut the list
    // to one period on the way. The visibility test ignores text set before the dialog is on
    // screen.
    if (!count->hasFocus() && isVisible()) SetCount(count->GetInt());
  });
  resize(720, 420);
}

bool CDlgTimeControl::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  const reftimerec& t = timeControl.referenceTime;
  m_date->setDate(QDate(t.year, t.month, t.day));
  // QTime takes whole seconds here, so a fraction is cut off: 30.7 is shown as 30.
  m_time->setTime(QTime(t.hour, t.minute, static_cast<int>(t.seconds)));
  if (auto* box = qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_USE_DATES)))
    box->setChecked(timeControl.useDates);
  // Has to be set before FillGrid, which reads the radios to decide which columns to write.
  if (auto* factors = qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_FACTORS))) factors->setChecked(true);
  m_grid->SetColumnCount(COL_COUNT);
  m_grid->SetFixedRowCount(1);
  m_grid->SetFixedColumnCount(1);
  // The titles are indexed by the COL_ values, so a change to that enum needs the same change
  // here.
  const char* titles[COL_COUNT] = {"Period",          "Length",          "Cum. Time",       "# 3D Flow TS",
                                   "3D Trans/3D Flow", "2D Flow/3D Flow", "1D Flow/2D Flow", "3D Flow TS",
                                   "3D Trans TS",      "2D Flow TS",      "1D Flow TS"};
  for (int c = 0; c < COL_COUNT; ++c) m_grid->SetItemText(0, c, titles[c]);
  dlgPairControls(this, IDC_COUNT, IDC_COUNT_SPIN);
  FillGrid();
  m_grid->WidenColumnsToTitles();
  return result;
}

// Row 0 holds the titles, so period i sits in row i + 1. The cumulative time is the running sum at
// the end of a period: lengths of 10 and 5 give 10 and 15.
void CDlgTimeControl::FillGrid() {
  const bool steps = dlgIsChecked(this, IDC_STEP_SIZES);
  const int n = static_cast<int>(timeControl.periods.size());
  m_grid->SetRowCount(n + 1);
  double cumulative = 0.0;
  for (int r = 1; r <= n; ++r) {
    const EWsTimePeriod& p = timeControl.periods[static_cast<std::size_t>(r - 1)];
    cumulative += p.length;
    m_grid->SetItemText(r, COL_PERIOD, std::to_string(r));
    m_grid->SetItemText(r, COL_LENGTH, real(p.length));
    m_grid->SetItemText(r, COL_CUMULATIVE, real(cumulative));
    m_grid->SetItemState(r, COL_CUMULATIVE, CELL_READONLY);
    if (steps) {
      const EWsPeriodStepSizes s = wsPeriodStepSizes(p);
      m_grid->SetItemText(r, COL_3D_FLOW_TS, real(s.flow3D));
      m_grid->SetItemText(r, COL_3D_TRANS_TS, real(s.transport3D));
      m_grid->SetItemText(r, COL_2D_FLOW_TS, real(s.flow2D));
      m_grid->SetItemText(r, COL_1D_FLOW_TS, real(s.flow1D));
      // Step sizes are derived from the period by wsPeriodStepSizes and have no field to be
      // written to, hence read-only.
      for (int c = COL_3D_FLOW_TS; c <= COL_1D_FLOW_TS; ++c) m_grid->SetItemState(r, c, CELL_READONLY);
    } else {
      m_grid->SetItemText(r, COL_STEPS, std::to_string(p.steps3DFlow));
      m_grid->SetItemText(r, COL_TRANS_RATIO, std::to_string(p.ratio3DTrans));
      m_grid->SetItemText(r, COL_2D_RATIO, std::to_string(p.ratio2DFlow));
      m_grid->SetItemText(r, COL_1D_RATIO, std::to_string(p.ratio1DFlow));
    }
  }
  m_grid->Refresh();
  // SetInt can fire textChanged and so call SetCount again. That call ends at once because the
  // count already equals the size of the list; the test here also spares the edit a needless
  // rewrite.
  if (auto* count = dynamic_cast<CEditZELTInt*>(kitDialogItem(this, IDC_COUNT)))
    if (count->GetInt() != n) count->SetInt(n);
  if (auto* spin = dynamic_cast<CSpinButtonCtrlZELT*>(kitDialogItem(this, IDC_COUNT_SPIN))) spin->SetPos(n);
  UpdateControls();
}

// The factor columns and the step size columns exclude each other, and the unused set is hidden
// rather than removed, so column numbers stay the same in both displays.
void CDlgTimeControl::UpdateControls() {
  const bool dates = dlgIsChecked(this, IDC_USE_DATES);
  m_date->setEnabled(dates);
  m_time->setEnabled(dates);
  const bool steps = dlgIsChecked(this, IDC_STEP_SIZES);
  for (int c = COL_STEPS; c <= COL_1D_RATIO; ++c) m_grid->setColumnHidden(c, steps);
  for (int c = COL_3D_FLOW_TS; c <= COL_1D_FLOW_TS; ++c) m_grid->setColumnHidden(c, !steps);
}

// Takes a finished cell edit into the period. A return of -1 means the text was not accepted and
// the period is unchanged; 0 means it was stored or did not concern this grid, a period row or an
// editable column.
int CDlgTimeControl::OnGridNotify(QWidget* grid, int code, int row, int column) {
  if (grid != m_grid || code != GRID_END_EDIT || row < 1 || row > static_cast<int>(timeControl.periods.size()))
    return 0;
  EWsTimePeriod& p = timeControl.periods[static_cast<std::size_t>(row - 1)];
  const std::string text = m_grid->GetItemText(row, column);
  if (column == COL_LENGTH) {
    double value = 0.0;
    if (scanDouble(text, value) != ScanResult::Converted) return -1;
    p.length = value;
    // A new length moves the end of its own period and of all later ones. With lengths 10 and 5,
    // changing the first to 20 turns the sums 10 and 15 into 20 and 25.
    double cumulative = 0.0;
    for (int r = 1; r <= static_cast<int>(timeControl.periods.size()); ++r) {
      cumulative += timeControl.periods[static_cast<std::size_t>(r - 1)].length;
      m_grid->SetItemText(r, COL_CUMULATIVE, real(cumulative));
    }
    m_grid->Refresh();
    return 0;
  }
  // The order must match the columns from COL_STEPS to COL_1D_RATIO, as the column offset picks
  // the field: COL_2D_RATIO is 5 and COL_STEPS is 3, so entry 2, ratio2DFlow, is written.
  std::int32_t* fields[] = {&p.steps3DFlow, &p.ratio3DTrans, &p.ratio2DFlow, &p.ratio1DFlow};
  if (column < COL_STEPS || column > COL_1D_RATIO) return 0;
  long long value = 0;
  // Counts and ratios below one leave the period as it was.
  if (scanInteger(text, value) != ScanResult::Converted || value <= 0 || value > 2147483647) return -1;
  *fields[column - COL_STEPS] = static_cast<std::int32_t>(value);
  return 0;
}

// Returning on an unchanged count is what ends the round trip from FillGrid through the count edit
// and back.
void CDlgTimeControl::SetCount(int count) {
  if (count < 0 || count == static_cast<int>(timeControl.periods.size())) return;
  wsSetPeriodCount(timeControl.periods, static_cast<std::size_t>(count));
  FillGrid();
}

// Turns the focused grid row into an index into periods: row 1 gives 0. The title row, or a row
// outside the list, gives -1, and the callers then do nothing.
int CDlgTimeControl::selectedPeriod() const {
  const int row = m_grid->GetFocusRow();
  return row >= 1 && row <= static_cast<int>(timeControl.periods.size()) ? row - 1 : -1;
}

// The new period goes in front of the selected one: with row 3 in focus it becomes the third
// period and the old third the fourth. An empty list has nothing to select, so its first period
// comes from the count edit.
void CDlgTimeControl::OnInsert() {
  const int index = selectedPeriod();
  if (index < 0) return;
  timeControl.periods.insert(timeControl.periods.begin() + index, EWsTimePeriod{});
  FillGrid();
}

void CDlgTimeControl::OnDelete() {
  const int index = selectedPeriod();
  if (index < 0) return;
  timeControl.periods.erase(timeControl.periods.begin() + index);
  FillGrid();
}

// Only the controls that OnGridNotify does not cover are read here. The date and time are stored
// even when the dates switch is off.
void CDlgTimeControl::OnOK() {
  const QDate day = m_date->date();
  const QTime time = m_time->time();
  reftimerec& t = timeControl.referenceTime;
  t.year = day.year(), t.month = day.month(), t.day = day.day();
  t.hour = time.hour(), t.minute = time.minute(), t.seconds = time.second();
  timeControl.useDates = dlgIsChecked(this, IDC_USE_DATES);
  CDialogZELT::OnOK();
}

bool wsDoTimeControl() {
  if (!wsSimulation) return false;
  CDlgTimeControl dialog(wsSimulation->timeControl);
  if (dialog.DoModal() != 1) return false;
  // The three members are assigned one by one, so anything else in the simulation's record keeps
  // its value.
  EWsTimeControl& target = wsSimulation->timeControl;
  target.useDates = dialog.timeControl.useDates;
  target.referenceTime = dialog.timeControl.referenceTime;
  target.periods = dialog.timeControl.periods;
  setProjectModifiedFlags(PM_DATA, 1);
  return true;
}
