#include "models/modflow/simulation/ui/CDlgMFStressPeriods.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "models/modflow/simulation/SimulationPackages.h"
#include "models/modflow/simulation/StressPeriods.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/KitControl.h"

namespace {

enum { IDC_PERIOD_COUNT = 1001, IDC_PERIOD_TABLE = 1002, IDC_TIME_LINE = 1003 };

constexpr const char* kTitles[] = {"Start date", "Start time", "Length", "Time steps", "Multiplier", "Steady state",
                                   "Transport step", "Max. transport steps", "Transport multiplier",
                                   "Max. transport step"};
constexpr int kColumns = static_cast<int>(std::size(kTitles));

}  // namespace

// The period boundaries as ticks on one line from the simulation start to the end of the last period.
class StressPeriodTimeLine : public QWidget {
 public:
  StressPeriodTimeLine(const StressPeriodRows& rows, QWidget* parent) : QWidget(parent), m_rows(rows) {
    setMinimumHeight(40);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const int n = static_cast<int>(m_rows.rows.size());
    const double end = m_rows.StartTime(n);
    const int left = 10, right = width() - 10, y = height() / 2;
    painter.drawLine(left, y, right, y);
    if (n == 0 || end <= 0.0) return;
    for (int i = 0; i <= n; ++i) {
      const int x = left + static_cast<int>((right - left) * m_rows.StartTime(i) / end);
      painter.drawLine(x, y - 8, x, y + 8);
    }
  }

 private:
  const StressPeriodRows& m_rows;
};

CDlgMFStressPeriods::CDlgMFStressPeriods(int options, QWidget* parent)
    : CDialogZELT(-1, parent),
      m_table(new QTableWidget(this)),
      m_count(new QSpinBox(this)),
      m_timeLine(new StressPeriodTimeLine(*this, this)) {
  optionBits = static_cast<unsigned>(options);
  setWindowTitle("Stress Periods");
  auto* layout = new QVBoxLayout(this);
  auto* countRow = new QHBoxLayout;
  countRow->addWidget(new QLabel("Number of stress periods:", this));
  m_count->setRange(1, 100000);
  setKitControlId(m_count, IDC_PERIOD_COUNT);
  countRow->addWidget(m_count);
  layout->addLayout(countRow);
  m_table->setColumnCount(kColumns);
  for (int c = 0; c < kColumns; ++c) m_table->setHorizontalHeaderItem(c, new QTableWidgetItem(kTitles[c]));
  setKitControlId(m_table, IDC_PERIOD_TABLE);
  layout->addWidget(m_table);
  setKitControlId(m_timeLine, IDC_TIME_LINE);
  layout->addWidget(m_timeLine);
  layout->addLayout(kitHelpOkCancelRow(this));
  connect(m_count, &QSpinBox::valueChanged, this, [this](int n) {
    if (m_filling) return;
    countTyped = true;
    ApplyPeriodCount(n);
  });
  connect(m_table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (!m_filling) OnEndEdit(item->row() + 1, item->column() + 1, item->text().toStdString());
  });
}

bool CDlgMFStressPeriods::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  LoadPeriods();
  SetTableRowCount(static_cast<int>(rows.size()) + 2);
  RefreshTable();
  return result;
}

void CDlgMFStressPeriods::SetTableRowCount(int count) { m_table->setRowCount(std::max(count - 1, 1)); }

void CDlgMFStressPeriods::RefreshTable() {
  m_filling = true;
  const int n = static_cast<int>(rows.size());
  m_count->setValue(std::max(n, 1));
  for (int p = 0; p < n; ++p) {
    const mfstressperiodrec& r = rows[p];
    const double values[] = {StartTime(p), r.length, static_cast<double>(r.numTimeSteps), r.multiplier,
                             static_cast<double>(r.steadyState), r.transportStepSize,
                             static_cast<double>(r.maxTransportSteps), r.transportMultiplier, r.maxTransportStepSize};
    m_table->setItem(p, kStartDate - 1, new QTableWidgetItem(""));
    for (int c = kStartTime; c <= kColumns; ++c)
      m_table->setItem(p, c - 1, new QTableWidgetItem(QString::number(values[c - kStartTime], 'g', 10)));
  }
  // The empty last row adds a period; its start is the end of the last one.
  for (int c = 0; c < kColumns; ++c) m_table->setItem(n, c, new QTableWidgetItem(""));
  m_table->item(n, kStartTime - 1)->setText(QString::number(StartTime(n), 'g', 10));
  m_filling = false;
  RepaintPlot();
}

void CDlgMFStressPeriods::RepaintPlot() { m_timeLine->update(); }

void CDlgMFStressPeriods::OnOK() {
  const int n = static_cast<int>(rows.size());
  if (n > 0) {
    mfSetNumStressPeriods(n);
    for (int i = 0; i < n; ++i) mfSetStressPeriod(i, kCallerModflow, rows[i]);
  }
  CDialogZELT::OnOK();
}

void mfInstallStressPeriodsDialog() {
  mfSetStressPeriodsDialog([](int options) {
    CDlgMFStressPeriods dialog(options, QApplication::activeWindow());
    return dialog.DoModal() == 1;
  });
}
