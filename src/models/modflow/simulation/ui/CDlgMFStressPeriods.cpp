/*
 * Shows the period rows inherited from StressPeriodRows as a table and a time line, and passes the
 * user's edits back to them. Widget signals go to the row operations, which reach the window again
 * through the virtual hooks; RefreshTable then rebuilds the cells from rows. While the code itself
 * changes widgets, m_filling is set so that the signal handlers ignore those changes. The current
 * period is held in currentRow, counted from 1, and shared by the table, the tool bar and the time
 * line. Model data is written only in OnOK.
 */
#include "models/modflow/simulation/ui/CDlgMFStressPeriods.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "base/Messages.h"
#include "geom/grid/GridModels.h"
#include "models/modflow/simulation/SimulationPackages.h"
#include "models/modflow/simulation/ui/CDlgInitStressPeriods.h"
#include "uikit/sheet/DateTimeText.h"
#include "uikit/sheet/ui/GridCellPainter.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_STRESS_PERIODS = 393, IDC_TIME_LINE = 30, IDC_INITIALIZE = 21, IDC_PERIOD_COUNT = 31, IDC_USE_DATES = 32,
  IDC_TOTAL_TIME = 54, IDC_PERIOD_TABLE = 2545, IDC_TOOL_BAR = 62, CMD_INSERT_PERIOD = 37765,
  CMD_DELETE_PERIOD = 37766, IDC_TOTAL_UNITS = 20053,
};

// The order follows the Column enum, with column c at index c - 1. The title "Start" appears twice
// because the date and the number have separate columns, of which ShowColumns hides one.
constexpr const char* kTitles[] = {"Start", "Start", "Length", "Num Time Steps", "Multiplier", "Steady state",
                                   "Trans. steps size", "Max trans. steps", "Trans. step multiplier",
                                   "Max trans. step size"};
constexpr int kColumns = static_cast<int>(std::size(kTitles));

// A margin of 5% on each side, in whole pixels: a width of 400 gives 20.
double canvasMargin(double width) { return std::round(width * 0.05); }

// The marker of the current period's row label: the kit's row marker, pointing at the row.
QIcon currentPeriodMarker(const QColor& colour) {
  QPixmap pixmap(8, 8);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  paintRowMarker(painter, QRect(-2, 0, 8, 8), colour);
  return QIcon(pixmap);
}

}  // namespace

// The periods from the simulation start to the end of the last one: the current period
// highlighted, a boundary line at each period's start and end, a tick at each inner time step end.
class StressPeriodTimeLine : public QWidget {
 public:
  // Only the reference is stored here, because the dialog is still under construction when it
  // creates this widget; its rows are first read on painting or on a click.
  StressPeriodTimeLine(CDlgMFStressPeriods& dialog, QWidget* parent) : QWidget(parent), m_dialog(dialog) {
    setMinimumHeight(60);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    const double w = width(), h = height();
    const double m = canvasMargin(w);
    const double total = m_dialog.TimeLineTotal();
    // Maps a time to a horizontal position. With w = 400, m = 20 and a total of 100, time 25 lands
    // at 20 + 360 * 25 / 100 = 110. A total of 0 puts everything at the left margin instead of
    // dividing by zero.
    const auto xOf = [&](double t) { return total > 0.0 ? m + (w - 2 * m) * t / total : m; };
    // Boundary lines span the middle third and step ticks a shorter stretch: for h = 60 they run
    // from 20.5 to 39.5 and from 24.5 to 35.5.
    const double top = h / 3 + 0.5, bottom = h - (h / 3 + 0.5);
    const int n = static_cast<int>(m_dialog.rows.size());
    const int current = m_dialog.currentRow - 1;
    // The highlight is painted first so that the boundaries and ticks stay visible on top of it.
    if (current >= 0 && current < n)
      painter.fillRect(QRectF(QPointF(xOf(m_dialog.TimeLineStart(current)), top),
                              QPointF(xOf(m_dialog.TimeLineStart(current + 1)), bottom)),
                       palette().highlight());
    painter.setPen(palette().text().color());
    for (int p = 0; p < n; ++p) {
      for (double x : {xOf(m_dialog.TimeLineStart(p)), xOf(m_dialog.TimeLineStart(p + 1))})
        painter.drawLine(QPointF(x, bottom), QPointF(x, top));
      for (double t : m_dialog.TimeStepEnds(p))
        painter.drawLine(QPointF(xOf(t), 0.4 * h + 0.5), QPointF(xOf(t), h - (0.4 * h + 0.5)));
    }
    painter.drawLine(QPointF(m, (h + 1) / 2), QPointF(w - m, (h + 1) / 2));
  }
  void mousePressEvent(QMouseEvent* event) override {
    // The result is 0 when there are no periods, and the click is then ignored.
    const int period = m_dialog.PeriodAtCanvasX(event->position().x(), width());
    if (period > 0) m_dialog.SelectPeriod(period);
  }

 private:
  CDlgMFStressPeriods& m_dialog;
};

// Whether a transport simulation exists is read once, here, and fixes which columns the dialog
// shows while it is open.
CDlgMFStressPeriods::CDlgMFStressPeriods(int options, QWidget* parent)
    : CDialogZELT(IDD_STRESS_PERIODS, parent),
      m_table(new QTableWidget(this)),
      m_count(new QSpinBox(this)),
      m_useDates(new QCheckBox("Use dates/times", this)),
      m_total(new QLabel(this)),
      m_insert(new CButtonZELT("Insert", CMD_INSERT_PERIOD, this)),
      m_delete(new CButtonZELT("Delete", CMD_DELETE_PERIOD, this)),
      m_timeLine(new StressPeriodTimeLine(*this, this)),
      m_transport(mtSimulationExists()) {
  optionBits = static_cast<unsigned>(options);
  m_nFlags |= 0x1;
  setWindowTitle("Stress Periods");
  setKitControlId(m_timeLine, IDC_TIME_LINE);
  setKitControlId(m_count, IDC_PERIOD_COUNT);
  setKitControlId(m_useDates, IDC_USE_DATES);
  setKitControlId(m_total, IDC_TOTAL_TIME);
  setKitControlId(m_table, IDC_PERIOD_TABLE);
  auto* initialize = new CButtonZELT("Initialize...", IDC_INITIALIZE, this);
  auto* toolBar = new QWidget(this);
  setKitControlId(toolBar, IDC_TOOL_BAR);
  auto* tools = new QHBoxLayout(toolBar);
  tools->setContentsMargins(0, 0, 0, 0);
  tools->addWidget(m_insert);
  tools->addWidget(m_delete);
  tools->addStretch();
  // The spin box cannot show 0, which is why RefreshTable raises an empty list's count to 1 before
  // setting it.
  m_count->setRange(1, 2147483647);
  // A typed count applies when the edit is left, an arrow click at once: typing 12 over 5 periods
  // must not cut them to 1 on the way.
  m_count->setKeyboardTracking(false);
  m_total->setMinimumWidth(m_total->fontMetrics().horizontalAdvance("0000000000"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_timeLine);
  auto* countRow = new QHBoxLayout;
  countRow->addWidget(initialize);
  countRow->addWidget(new QLabel("Number of stress periods:", this));
  countRow->addWidget(m_count);
  countRow->addStretch();
  layout->addLayout(countRow);
  auto* totalRow = new QHBoxLayout;
  totalRow->addWidget(m_useDates);
  totalRow->addStretch();
  totalRow->addWidget(new QLabel("Total time:", this));
  totalRow->addWidget(m_total);
  auto* units = new QLabel(this);
  setKitControlId(units, IDC_TOTAL_UNITS);
  totalRow->addWidget(units);
  layout->addLayout(totalRow);
  layout->addWidget(toolBar);
  m_table->setColumnCount(kColumns);
  for (int c = 0; c < kColumns; ++c) m_table->setHorizontalHeaderItem(c, new QTableWidgetItem(kTitles[c]));
  m_table->setSelectionMode(QAbstractItemView::SingleSelection);
  layout->addWidget(m_table, 1);
  layout->addLayout(kitHelpOkCancelRow(this));

  // RefreshTable sets this value too; without the m_filling test that would count as a typed
  // number and run ApplyPeriodCount again.
  connect(m_count, &QSpinBox::valueChanged, this, [this](int n) {
    if (m_filling) return;
    countTyped = true;
    ApplyPeriodCount(n);
  });
  connect(m_useDates, &QCheckBox::toggled, this, [this](bool on) {
    if (m_filling) return;
    useDates = on;
    ShowColumns();
    RefreshTable();
  });
  connect(initialize, &QAbstractButton::clicked, this, [this] { OnInitialize(); });
  connect(m_insert, &QAbstractButton::clicked, this, [this] { InsertPeriod(); });
  connect(m_delete, &QAbstractButton::clicked, this, [this] { DeletePeriod(); });
  // The signal also fires when code changes a cell's text, flags or check state, so only changes
  // made outside a fill are taken as edits.
  connect(m_table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (!m_filling) OnEndCellEdit(item->row(), item->column());
  });
  connect(m_table, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
    if (!m_filling) OnSelChanged(row);
  });
}

// Translates the widget's 0-based cell to the 1-based row and column of OnEndEdit: cell (0, 2)
// becomes row 1, column kLength. An edit in the "End" row arrives as row n + 1, the one that adds
// a period.
void CDlgMFStressPeriods::OnEndCellEdit(int row, int column) {
  const QTableWidgetItem* item = m_table->item(row, column);
  if (!item) return;
  // The steady-state cell is a check box.
  const std::string text = column + 1 == kSteadyState ? (item->checkState() == Qt::Checked ? "1" : "0")
                                                      : item->text().toStdString();
  OnEndEdit(row + 1, column + 1, text);
}

// The "End" row and the -1 sent when no cell is current leave currentRow as it was.
void CDlgMFStressPeriods::OnSelChanged(int row) {
  if (row < 0 || row >= static_cast<int>(rows.size())) return;
  currentRow = row + 1;
  UpdateToolBar();
  RepaintPlot();
}

// The rows are loaded before anything is shown. The check box is set under m_filling so that its
// handler does not refresh a table that has no rows yet, and the row count is set before
// RefreshTable, which needs an existing row for each item it places.
bool CDlgMFStressPeriods::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  LoadPeriods();
  currentRow = 1;
  m_filling = true;
  m_useDates->setChecked(useDates);
  m_filling = false;
  ShowColumns();
  SetTableRowCount(static_cast<int>(rows.size()) + 2);
  RefreshTable();
  return result;
}

// Enum columns count from 1 and widget columns from 0, hence the - 1. The date and number starts
// replace each other, as do the steady-state column and the four transport columns.
void CDlgMFStressPeriods::ShowColumns() {
  m_table->setColumnHidden(kStartDate - 1, !useDates);
  m_table->setColumnHidden(kStartTime - 1, useDates);
  m_table->setColumnHidden(kSteadyState - 1, m_transport);
  for (int c = kTransportStepSize; c <= kMaxTransportStepSize; ++c) m_table->setColumnHidden(c - 1, !m_transport);
}

// The title row included in count is a header in this widget, not a row. Three periods give count
// 5 and 4 widget rows: the periods and "End". At least the "End" row remains.
void CDlgMFStressPeriods::SetTableRowCount(int count) { m_table->setRowCount(std::max(count - 1, 1)); }

// Rebuilds every cell from rows, so text that was refused gives way to the stored value. The table
// must already have n + 1 rows, or the item lookups below would return null.
void CDlgMFStressPeriods::RefreshTable() {
  m_filling = true;
  const int n = static_cast<int>(rows.size());
  m_count->setValue(std::max(n, 1));
  QStringList labels;
  for (int p = 0; p < n; ++p) labels << QString::number(p + 1);
  labels << "End";
  m_table->setVerticalHeaderLabels(labels);
  // An invalid or failed start date leaves the date cells empty.
  const auto dateText = [this](int p) {
    const EDate date = StartDate(p);
    return startDateFailed || !date.valid ? QString() : QString::fromStdString(formatGridDateTime(date.days, true));
  };
  for (int p = 0; p < n; ++p) {
    const mfstressperiodrec& r = rows[p];
    // Indexed by c - kStartTime, so kLength reads values[1]. The 0.0 at index 4 only holds the
    // place of the steady-state column, which shows a check box instead of a number.
    const double values[] = {StartTime(p), r.length, static_cast<double>(r.numTimeSteps), r.multiplier, 0.0,
                             r.transportStepSize, static_cast<double>(r.maxTransportSteps), r.transportStepMultiplier,
                             r.maxTransportStepSize};
    m_table->setItem(p, kStartDate - 1, new QTableWidgetItem(dateText(p)));
    for (int c = kStartTime; c <= kColumns; ++c)
      m_table->setItem(p, c - 1, new QTableWidgetItem(c == kSteadyState ? QString()
                                                                          : QString::number(values[c - kStartTime], 'g', 10)));
    QTableWidgetItem* steady = m_table->item(p, kSteadyState - 1);
    // Without the editable flag the cell can only be ticked, so no text can be typed beside the
    // box.
    steady->setFlags((steady->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
    steady->setCheckState(r.steadyState ? Qt::Checked : Qt::Unchecked);
  }
  // The empty last row adds a period; its start is the end of the last one.
  for (int c = 0; c < kColumns; ++c) m_table->setItem(n, c, new QTableWidgetItem(""));
  m_table->item(n, kStartDate - 1)->setText(dateText(n));
  m_table->item(n, kStartTime - 1)->setText(QString::number(StartTime(n), 'g', 10));
  if (n > 0) {
    // Period 1 starts at the simulation start.
    QTableWidgetItem* first = m_table->item(0, kStartTime - 1);
    first->setFlags(first->flags() & ~Qt::ItemIsEditable);
    first->setBackground(palette().button());
  }
  m_total->setText(QString::number(StartTime(n), 'g', 10));
  m_table->resizeColumnsToContents();  // dates and times are read whole
  // Replacing the items does not settle which cell is current, so the current period is selected
  // again; m_filling is still set, which keeps OnSelChanged out.
  if (currentRow >= 1 && currentRow <= n) m_table->setCurrentCell(currentRow - 1, kLength - 1);
  m_filling = false;
  UpdateToolBar();
  RepaintPlot();
}

// The last remaining period cannot be deleted.
void CDlgMFStressPeriods::UpdateToolBar() { m_delete->setEnabled(rows.size() >= 2); }

void CDlgMFStressPeriods::RepaintPlot() {
  // The current period shows on its row label as well as on the time line.
  const QIcon marker = currentPeriodMarker(palette().text().color());
  const int current = currentRow - 1 < static_cast<int>(rows.size()) ? currentRow - 1 : -1;  // "End" is no period
  // The loop visits all rows, which also clears the marker from the period that was current
  // before.
  for (int row = 0; row < m_table->rowCount(); ++row)
    if (QTableWidgetItem* label = m_table->verticalHeaderItem(row)) label->setIcon(row == current ? marker : QIcon());
  m_timeLine->update();
}

// Turns a click into a period from 1 to n, or 0 without periods; clicks in the margins take the
// first or last period. With width 400 and a total of 100, x = 200 gives 179.5 / 359 * 100 = 50.
int CDlgMFStressPeriods::PeriodAtCanvasX(double x, double width) const {
  const int n = static_cast<int>(rows.size());
  if (n == 0) return 0;
  const double m = 0.05 * width + 0.5;
  if (x <= m) return 1;
  if (x >= width - m) return n;
  const double t = (x - m) / (width - 2 * m) * TimeLineTotal();
  if (const int inside = PeriodAtTime(t)) return inside;
  // On a boundary the later period is taken; a period of no length has no interval of its own.
  int period = 1;
  // The loop runs to the end, so the last period starting at or before t wins. With lengths 50, 0
  // and 50, t = 50 gives period 3.
  for (int p = 1; p < n; ++p)
    if (TimeLineStart(p) <= t) period = p + 1;
  return period;
}

// Since m_filling keeps OnSelChanged from running, currentRow, the tool bar and the plot are
// updated here directly.
void CDlgMFStressPeriods::SelectPeriod(int period) {
  if (period < 1 || period > static_cast<int>(rows.size())) return;
  currentRow = period;
  m_filling = true;
  m_table->setCurrentCell(period - 1, kMultiplier - 1);
  m_table->scrollToItem(m_table->item(period - 1, kMultiplier - 1));
  m_filling = false;
  UpdateToolBar();
  RepaintPlot();
}

// The dialog works on copies, so cancelling leaves the caller's record and count unchanged. Any
// non-zero optionBit enables the transport edits.
bool CDlgMFStressPeriods::RunInitializeDialog(unsigned optionBit, mfstressperiodrec* record, int* count) {
  CDlgInitStressPeriods dialog(optionBit != 0, this);
  dialog.record = *record;
  dialog.count = *count;
  if (dialog.DoModal() != 1) return false;
  *record = dialog.record;
  *count = dialog.count;
  return true;
}

// Asks about the first length that is not positive and, once the user continues, about no further
// one. Cancelling returns before anything is stored, with the dialog still open and the rows
// intact.
void CDlgMFStressPeriods::OnOK() {
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].length > 0.0) continue;
    const std::string question =
        "The length for stress period " + std::to_string(i + 1) + " is zero or negative. Continue?";
    bool proceed = false;
    utMessageOkCancel(MSG_ERROR, question, &proceed);
    if (!proceed) return;
    break;
  }
  utWaitCursor(1);
  StorePeriods();
  utWaitCursor(0);
  CDialogZELT::OnOK();
}

// Registers the dialog as a callback; each call builds a new one, so rows not confirmed with OK
// are dropped with it.
void mfInstallStressPeriodsDialog() {
  mfSetStressPeriodsDialog([](int options) {
    CDlgMFStressPeriods dialog(options, QApplication::activeWindow());
    return dialog.DoModal() == 1;
  });
}
