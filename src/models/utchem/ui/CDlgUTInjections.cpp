/*
 * Edits the list of injection periods through a grid, a time line and a period count that all show
 * the same working record. A change is made in the record first, and fillGrid() then rebuilds the
 * grid, total, count and time line from it, so the grid is a view and not a store. Grid edits
 * arrive in OnGridNotify and are applied later by applyCell(). The selection links the parts: it
 * sets the time line's highlight and decides which periods the toolbar acts on. Grid row k + 1
 * shows period k, below the heading row and above a closing "End" row.
 */
#include "models/utchem/ui/CDlgUTInjections.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <optional>
#include <set>

#include "models/utchem/UtchemInjectionPeriods.h"
#include "uikit/ToolBarResources.h"
#include "models/utchem/ui/CDlgUtInitInj.h"
#include "models/utchem/ui/UtInjectionTimeLine.h"
#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/DateTimeText.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"
#include "uikit/ui/ToolBarInDialog.h"

namespace {

constexpr int IDD_INJECTIONS = 393, IDC_TIME_LINE = 30, IDC_COUNT = 31, IDC_SPIN = 1956, IDC_USE_DATES = 32,
              IDC_TOTAL = 54, IDC_UNITS = 20053, IDC_GRID = 2545, IDC_TOOLBAR = 62, IDC_INITIALIZE = 21,
              IDR_PERIODS_TOOLBAR = 393, ID_INSERT_PERIOD = 1, ID_DELETE_PERIODS = 2;

// Registers the toolbar once; later dialogs find it and return early. It must run before
// LoadToolBar() looks the id up.
void addToolBarResource() {
  if (kitFindToolBarResource(IDR_PERIODS_TOOLBAR)) return;
  kitAddToolBarResource(IDR_PERIODS_TOOLBAR, {16, 15,
                                              {{ID_INSERT_PERIOD, "Insert a period before the selected one\nInsert"},
                                               {ID_DELETE_PERIODS, "Delete the selected periods\nDelete"}}});
}
// The order here is the grid's column order and must match the headers in setUpColumns(). The
// comparison with COL_START in applyCell() also depends on it.
enum {
  COL_LABEL, COL_DATE, COL_START, COL_LENGTH, COL_DT, COL_DCLIM, COL_COURANT, COL_DTMIN, COL_MIN_UNITS, COL_DTMAX,
  COL_MAX_UNITS, COL_PRINT, COL_PRODUCTION, COL_HISTORY, COL_PROFILE, COLS
};

// The value columns and the field each stores.
struct ValueColumn {
  int column;
  double chinjperiodrec::*field;
};
// Used both to show and to store the plain numeric columns, so the two directions cannot drift
// apart. Date, start, length and the Courant box are absent because each needs its own handling.
constexpr ValueColumn kValues[] = {{COL_DT, &chinjperiodrec::DT},         {COL_DCLIM, &chinjperiodrec::DCLIM},
                                   {COL_DTMIN, &chinjperiodrec::DTMIN},   {COL_DTMAX, &chinjperiodrec::DTMAX},
                                   {COL_PRINT, &chinjperiodrec::CUMPR1},  {COL_PRODUCTION, &chinjperiodrec::CUMHI1},
                                   {COL_HISTORY, &chinjperiodrec::WRHPV}, {COL_PROFILE, &chinjperiodrec::WRPRF}};

// Fifteen significant digits keep a value such as 0.1 from showing as 0.10000000000000001. The
// longest result, with sign and exponent, fits well within 32 characters.
std::string real(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

}  // namespace

CDlgUTInjections::CDlgUTInjections(const chtimerec& time, QWidget* parent)
    : CDialogZELT(IDD_INJECTIONS, parent),
      record(time),
      m_grid(new CSpreadSheetZELT(this)),
      m_timeLine(new CUtInjectionTimeLine(record, this)),
      m_count(new CEditZELTInt(IDC_COUNT, this)),
      m_spin(new CSpinButtonCtrlZELT(IDC_SPIN, this)),
      m_useDates(new CToggleBoxZELT("Use dates/times", IDC_USE_DATES, this)),
      m_total(new QLabel(this)),
      m_units(new QLabel("(Units)", this)),
      m_toolBar(new CToolBarInDialog(this)) {
  setWindowTitle("Injection Periods");
  m_startDate = fnDateFromRefTime(record.referenceTime).days;
  m_nFlags |= 0x1;
  setKitControlId(m_grid, IDC_GRID);
  setKitControlId(m_timeLine, IDC_TIME_LINE);
  setKitControlId(m_total, IDC_TOTAL);
  setKitControlId(m_units, IDC_UNITS);
  m_timeLine->clicked = [this](int period) { selectPeriod(period); };
  addToolBarResource();
  m_toolBar->LoadToolBar(IDR_PERIODS_TOOLBAR);
  setKitControlId(m_toolBar, IDC_TOOLBAR);
  auto* initialize = new CButtonZELT("Initialize...", IDC_INITIALIZE, this);
  connect(m_toolBar, &QToolBar::actionTriggered, this, [this](QAction* action) {
    if (action->data().toInt() == ID_INSERT_PERIOD) OnInsert();
    if (action->data().toInt() == ID_DELETE_PERIODS) OnDeletePeriods();
  });
  connect(initialize, &QAbstractButton::clicked, this, [this] { OnInitialize(); });
  // The refill shows or hides the date column; the choice itself goes into the record in OnOK.
  connect(m_useDates, &QAbstractButton::clicked, this, [this] { fillGrid(); });
  connect(m_count, &QLineEdit::editingFinished, this, [this] { SetPeriodCount(m_count->GetInt()); });
  // The arrows change the number of periods at once; a typed number is applied when the edit is left.
  for (QToolButton* arrow : m_spin->findChildren<QToolButton*>())
    connect(arrow, &QToolButton::clicked, this, [this] { SetPeriodCount(m_spin->GetPos()); });
  auto* counts = new QHBoxLayout;
  counts->addWidget(new QLabel("Number of stress periods:", this));
  counts->addWidget(m_count);
  counts->addWidget(m_spin);
  counts->addWidget(m_useDates);
  counts->addStretch();
  counts->addWidget(new QLabel("Total time:", this));
  counts->addWidget(m_total);
  counts->addWidget(m_units);
  auto* tools = new QHBoxLayout;
  tools->addWidget(m_toolBar);
  tools->addStretch();
  tools->addWidget(initialize);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_timeLine);
  layout->addLayout(counts);
  layout->addLayout(tools);
  layout->addWidget(m_grid, 1);
  layout->addLayout(kitHelpOkCancelRow(this));
  // The columns must exist, with their cell kinds set, before the first fill writes into them.
  setUpColumns();
  fillGrid();
  connect(m_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { refreshTimeLine(); });
}

bool CDlgUTInjections::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  m_units->setText(chTimeUnitText(record));
  m_useDates->setChecked(record.referenceTime.used);
  m_count->SetIntRange(1, INT_MAX);
  m_spin->SetRange(1, INT_MAX);
  dlgPairControls(this, IDC_COUNT, IDC_SPIN);
  // Filled again because setChecked() above does not emit clicked, and the date column's
  // visibility depends on that box.
  fillGrid();
  selectPeriod(0);
  return result;
}

void CDlgUTInjections::setUpColumns() {
  m_grid->SetColumnCount(COLS);
  m_grid->SetFixedRowCount(1);
  m_grid->SetFixedColumnCount(1);
  auto date = std::make_unique<SpreadSheetCellKind>();
  date->column = COL_DATE;
  date->kind = SHEET_TIME;
  date->withTime = true;
  m_grid->SetColumnKind(std::move(date));
  // fillGrid() and applyCell() look for a CGridCellCheckbox in this column; with another kind of
  // cell, ITIME would be neither shown nor stored.
  auto courant = std::make_unique<SpreadSheetCellKind>();
  courant->column = COL_COURANT;
  courant->kind = SHEET_CHECKBOX;
  m_grid->SetColumnKind(std::move(courant));
  const std::string unit = std::string("\n") + chTimeUnitText(record);
  const std::string headers[COLS] = {"",
                                     "Start",
                                     "Start" + unit,
                                     "Length" + unit,
                                     "Initial TS Size\n(days)",
                                     "Conc. change\n fraction",
                                     "Courant #'s",
                                     "Min TS Size",
                                     "units",
                                     "Max TS Size",
                                     "units",
                                     "Print data \noutput " + unit,
                                     "Production data \noutput " + unit,
                                     "Production history \noutput " + unit,
                                     "Profile \noutput " + unit};
  for (int c = 0; c < COLS; ++c) {
    m_grid->SetItemText(0, c, headers[c]);
    m_grid->SetColumnWidth(c, c == COL_COURANT ? 20 : 80);
  }
}

// Rebuilds all the rows from the record and refreshes everything that depends on them. Three
// periods give five rows: headings in row 0, periods in rows 1 to 3 and "End" in row 4.
void CDlgUTInjections::fillGrid() {
  const int n = static_cast<int>(record.periods.size());
  m_grid->SetRowCount(n + 2);
  // Starts false for an empty list, so the unit columns stay visible when there are no periods.
  // Otherwise they are hidden only if every period has ITIME set, as their cells would then all be
  // blank.
  bool allCourant = n > 0;
  for (int k = 0; k < n; ++k) {
    const chinjperiodrec& p = record.periods[k];
    const int row = k + 1;
    m_grid->SetItemText(row, COL_LABEL, std::to_string(row));
    m_grid->SetItemText(row, COL_DATE, formatGridDateTime(m_startDate + chPeriodStart(record, k), true));
    m_grid->SetItemText(row, COL_START, real(chPeriodStart(record, k)));
    m_grid->SetItemText(row, COL_LENGTH, real(p.duration));
    for (const ValueColumn& v : kValues) m_grid->SetItemText(row, v.column, real(p.*v.field));
    if (auto* box = dynamic_cast<CGridCellCheckbox*>(m_grid->GetCell(row, COL_COURANT))) box->SetData(p.ITIME ? 1 : 0);
    m_grid->SetItemText(row, COL_MIN_UNITS, p.ITIME ? "" : "days");
    m_grid->SetItemText(row, COL_MAX_UNITS, p.ITIME ? "" : "days");
    allCourant = allCourant && p.ITIME;
  }
  m_grid->SetItemText(n + 1, COL_LABEL, "End");
  // Index n is one past the last period, so this start is the point where the last period ends.
  m_grid->SetItemText(n + 1, COL_START, real(chPeriodStart(record, n)));
  m_grid->SetItemText(n + 1, COL_DATE, formatGridDateTime(m_startDate + chPeriodStart(record, n), true));
  m_grid->setColumnHidden(COL_DATE, !m_useDates->isChecked());
  m_grid->setColumnHidden(COL_MIN_UNITS, allCourant);
  m_grid->setColumnHidden(COL_MAX_UNITS, allCourant);
  m_total->setText(QString::fromStdString(real(chUpdateTotalTime(record))));
  // Setting the count from code emits neither editingFinished nor an arrow click, so this does not
  // lead back into SetPeriodCount().
  m_count->SetInt(n);
  m_spin->SetPos(n);
  m_grid->Refresh();
  refreshTimeLine();
}

// Turns selected cells into period indexes. The set merges several cells of one row and sorts the
// result, so front() is the earliest period. With three periods, cells in rows 2, 2 and 4 give
// just index 1, since row 4 is "End".
std::vector<int> CDlgUTInjections::SelectedPeriods() const {
  std::set<int> periods;
  for (const QModelIndex& index : m_grid->selectionModel()->selectedIndexes())
    if (index.row() >= 1 && index.row() <= static_cast<int>(record.periods.size())) periods.insert(index.row() - 1);
  return {periods.begin(), periods.end()};
}

void CDlgUTInjections::selectPeriod(int period) {
  m_grid->clearSelection();
  m_grid->selectRow(period + 1);
  refreshTimeLine();
}

void CDlgUTInjections::refreshTimeLine() {
  m_timeLine->highlighted = SelectedPeriods();
  m_timeLine->update();
  const bool any = !record.periods.empty() && !m_timeLine->highlighted.empty();
  // Actions whose data is 0 carry no command and are left alone. Insert and Delete are both
  // disabled while no period is selected.
  for (QAction* action : m_toolBar->actions())
    if (action->data().toInt() != 0) action->setEnabled(any);
}

// Edits are queued, with row and column captured by value, while other notifications just refresh
// the highlight. Having the dialog as context means a pending call is dropped if the dialog is
// destroyed first.
int CDlgUTInjections::OnGridNotify(QWidget*, int code, int row, int column) {
  // The grid is refilled once its editor has closed.
  if (code == GRID_END_EDIT || code == GRID_CELL_CHANGED)
    QMetaObject::invokeMethod(this, [this, row, column] { applyCell(row, column); }, Qt::QueuedConnection);
  else
    refreshTimeLine();
  return 0;
}

void CDlgUTInjections::applyCell(int row, int column) {
  const int n = static_cast<int>(record.periods.size());
  // Checked against the present count, since the call was queued. The "End" row, n + 1, is let
  // through.
  if (row < 1 || row > n + 1) return;
  // Read before any refill, because fillGrid() overwrites the cell with the stored value.
  const std::string text = m_grid->GetItemText(row, column);
  const double value = std::atof(text.c_str());
  // A value entered in the "End" row to the right of Start creates a new period. With three
  // periods, a length typed in row 4 appends a fourth, and row 4 then stands for it, so the code
  // below stores the length there. Date and start are excluded because they move the end of the
  // last period instead.
  if (row == n + 1 && column > COL_START) {
    chAppendPeriod(record);
    fillGrid();
  }
  // Taken after the append, which may move the vector's elements. The clamp matters for Date or
  // Start in the "End" row: row 4 of three periods would give index 3, one past the last. Those
  // two cases pass the row on and do not use this reference.
  chinjperiodrec& period = record.periods[std::min(row, static_cast<int>(record.periods.size())) - 1];
  switch (column) {
    case COL_DATE: applyDate(row, text); break;
    case COL_START: chSetPeriodStart(record, row - 1, value); break;
    case COL_LENGTH: chSetPeriodLength(record, row - 1, value); break;
    case COL_COURANT:
      if (const auto* box = dynamic_cast<const CGridCellCheckbox*>(m_grid->GetCell(row, column)))
        period.ITIME = box->GetData() ? 1 : 0;
      break;
    // A column without an entry in kValues, such as the label or units, changes nothing, and the
    // refill below restores its text.
    default:
      for (const ValueColumn& v : kValues)
        if (v.column == column) period.*v.field = value;
  }
  fillGrid();
}

// Row 1 moves the dialog's start date (the reference time stays) and the first period ends where it
// did; a later row moves that period's start, the End row the end, later dates staying.
void CDlgUTInjections::applyDate(int row, const std::string& text) {
  const std::optional<double> date = parseGridDateTime(text);
  // A date that cannot be parsed leaves the record alone; applyCell() then refills the grid with
  // the old date.
  if (!date || record.periods.empty()) return;
  if (row == 1) {
    // Uses the old start date, so it must precede the assignment below. With a start at day 100
    // and a length of 10, a new date of 98 gives 10 + 100 - 98 = 12, and the period still ends at
    // day 110.
    record.periods[0].duration += m_startDate - *date;
    m_startDate = *date;
    // The duration was changed directly, so the stored total has to be brought up to date here.
    chUpdateTotalTime(record);
  } else {
    // Period starts are offsets from the start date: with the start at day 100, a date of 115
    // becomes 15. For the "End" row, row - 1 equals the number of periods and so means the end.
    chSetPeriodStart(record, row - 1, *date - m_startDate);
  }
}

void CDlgUTInjections::SetPeriodCount(long long count) {
  chSetPeriodCount(record, count);
  // Also puts the resulting count back into the edit and the spin control, replacing what was
  // typed.
  fillGrid();
}

void CDlgUTInjections::OnInsert() {
  // Read before the insertion, while the selected rows still match the periods. With several
  // selected, the new one goes before the earliest and takes its index, which is then selected;
  // with none, the last period is selected.
  const std::vector<int> selected = SelectedPeriods();
  const int at = selected.empty() ? -1 : selected.front();
  chInsertPeriod(record, at);
  fillGrid();
  selectPeriod(at < 0 ? static_cast<int>(record.periods.size()) - 1 : at);
}

void CDlgUTInjections::OnDeletePeriods() {
  chDeletePeriods(record, SelectedPeriods());
  fillGrid();
  // The old rows may now stand for other periods or for none, so the selection starts again at the
  // first.
  selectPeriod(0);
}

void CDlgUTInjections::OnInitialize() {
  CDlgUtInitInj dialog(record, this);
  // The periods are rebuilt only if the dialog returns 1; after Cancel the refill shows the same
  // data.
  if (dialog.DoModal() == 1) chInitializePeriods(record, dialog.period, dialog.count);
  fillGrid();
}

void CDlgUTInjections::OnOK() {
  // The one setting still to be stored, as grid, count and toolbar changes went into the record
  // when they were made.
  record.useRefTime = m_useDates->isChecked() ? 1 : 0;
  CDialogZELT::OnOK();
}
