/*
 * Runs the optimiser on a worker thread and shows its progress in a list and a plot. The worker
 * calls QueuedView, which puts reports into m_reports under m_lock; ShowReports empties that queue
 * on the window's thread. Widgets and plot points are touched on the window's thread alone, so the
 * queue is the meeting point. SearchEnded joins the worker, shows what is left and turns the abort
 * button into the closing one.
 */
#include "geom/borehole/horizons/ui/CDlgHorOptimizer.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <limits>

#include "plots/widget/ui/PlotCanvas.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/ListBoxZELT.h"

namespace {

enum { IDD_HOR_OPTIMIZER = 4532, IDC_CANVAS = 1032, IDC_PROGRESS = 2268, IDC_READ_SOLUTION = 2246, IDC_ABORT = 2 };
constexpr std::size_t kPlotPoints = 100;

}  // namespace

// Runs on the worker: every report goes into the dialog's queue.
class CDlgHorOptimizer::QueuedView : public EHorizonOptimizerView {
 public:
  explicit QueuedView(CDlgHorOptimizer& dialog) : m_dialog(dialog) {}
  // Nothing is sent yet: the line waits for the next AddPoint, and another AddLine before that
  // replaces it.
  void AddLine(const std::string& line) override { m_line = line; }
  void AddPoint(int iteration, double error) override { m_dialog.Queue({false, m_line, iteration, error}); }
  void ResetPlot() override { m_dialog.Queue({true, {}, 0, 0.0}); }

 private:
  CDlgHorOptimizer& m_dialog;
  std::string m_line;
};

CDlgHorOptimizer::CDlgHorOptimizer(const EHorizonTable& table, const EAutoHorSettings& settings, QWidget* parent)
    : CDialogZELT(IDD_HOR_OPTIMIZER, parent),
      m_optimizer(table, settings),
      m_view(std::make_unique<QueuedView>(*this)),
      m_list(new CListBoxZELT(IDC_PROGRESS, this)),
      m_canvas(plNewPlotCanvas(this, IDC_CANVAS)),
      m_plot(std::make_unique<EPlot>(PLOT_KIND_XY, "", IDC_CANVAS, static_cast<QWidget*>(this), IDC_CANVAS)),
      m_abort(new CButtonZELT("Abort", IDC_ABORT, this)) {
  setWindowTitle("Horizon Optimizer");
  auto* layout = new QVBoxLayout(this);
  m_canvas->setMinimumSize(360, 160);
  layout->addWidget(m_canvas, 1);
  m_list->setMinimumHeight(160);
  layout->addWidget(m_list, 2);
  auto* row = new QHBoxLayout;
  row->addWidget(new CToggleBoxZELT("Read solution on exit", IDC_READ_SOLUTION, this));
  row->addStretch();
  row->addWidget(new CButtonZELT("Help...", IDC_KIT_HELP, this));
  row->addWidget(m_abort);
  layout->addLayout(row);
}

CDlgHorOptimizer::~CDlgHorOptimizer() {
  // A dialog closed in any way first ends its search: the worker reports into this dialog.
  m_optimizer.Stop();
  // Destroying a std::thread that is still joinable terminates the program, so the join is needed
  // even when the search has already finished.
  if (m_worker.joinable()) m_worker.join();
}

void CDlgHorOptimizer::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXCheckByte(dx, IDC_READ_SOLUTION, readSolutionOnExit);
}

bool CDlgHorOptimizer::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  // Stays disabled until SearchEnded enables it.
  dlgEnableItem(this, IDC_READ_SOLUTION, false);
  ResetPlot();
  m_list->addItem("Lift, Iter., Gaps, Slopes, Error, Valid");
  // The search starts once the window runs its event loop.
  QTimer::singleShot(0, this, [this] { StartSearch(); });
  return true;
}

void CDlgHorOptimizer::StartSearch() {
  // The flag outlives the search, so a second call cannot assign to a running m_worker; OnCancel
  // also sets it to keep a pending start from running.
  if (m_started) return;
  m_started = true;
  m_worker = std::thread([this] {
    m_optimizer.Run(*m_view);
    // A thread cannot join itself, so the end is handed to the window's thread.
    QMetaObject::invokeMethod(
        this, [this] { SearchEnded(); }, Qt::QueuedConnection);
  });
}

void CDlgHorOptimizer::Queue(Report report) {
  bool first;
  {
    std::lock_guard<std::mutex> hold(m_lock);
    first = m_reports.empty();
    m_reports.push_back(std::move(report));
  }
  // Only the report that finds the queue empty posts a call. Five reports made before the window
  // gets round to it cost one ShowReports, which takes all five.
  if (first)
    QMetaObject::invokeMethod(
        this, [this] { ShowReports(); }, Qt::QueuedConnection);
}

void CDlgHorOptimizer::ShowReports() {
  std::vector<Report> reports;
  {
    std::lock_guard<std::mutex> hold(m_lock);
    // Swapping keeps the lock short, so the worker is not held up while the list and plot are
    // updated.
    reports.swap(m_reports);
  }
  // SearchEnded may already have taken the reports that a posted call was meant to show.
  if (reports.empty()) return;
  for (Report& report : reports) {
    // Handled in queue order: points before the reset are dropped and later ones kept, while the
    // list keeps its lines.
    if (report.reset) {
      ResetPlot();
      continue;
    }
    m_list->addItem(QString::fromStdString(report.line));
    // Point 101 pushes out point 1; both vectors lose their front together so that x and y stay
    // paired.
    if (m_x.size() == kPlotPoints) {
      m_x.erase(m_x.begin());
      m_y.erase(m_y.begin());
    }
    m_x.push_back(report.iteration);
    // An invalid table's error is the largest double, which no axis can hold.
    m_y.push_back(report.error == std::numeric_limits<double>::max() ? std::numeric_limits<double>::quiet_NaN()
                                                                     : report.error);
  }
  m_list->scrollToBottom();
  if (EPlotChart* chart = m_plot->Chart()) {
    chart->series.resize(1);
    chart->series[0].x = m_x;
    chart->series[0].y = m_y;
  }
  m_plot->Redraw();
}

void CDlgHorOptimizer::ResetPlot() {
  m_x.clear();
  m_y.clear();
  EPlotChart chart;
  chart.xTitle = "Iteration";
  chart.yTitle = "Error";
  chart.showLegend = false;
  chart.series.resize(1);
  chart.series[0].points = false;
  chart.series[0].colour = 0xFF0000;
  m_plot->ShowContents(chart);
}

void CDlgHorOptimizer::SearchEnded() {
  // Reached from the worker's queued call and from OnCancel; whichever comes second finds no
  // thread and does nothing.
  if (!m_worker.joinable()) return;
  m_worker.join();
  // After the join no more reports can arrive, so this shows the last of them.
  ShowReports();
  dlgEnableItem(this, IDC_READ_SOLUTION, true);
  m_abort->setText("OK");
  m_abort->setEnabled(true);
}

void CDlgHorOptimizer::OnCancel() {
  if (m_worker.joinable()) {
    m_abort->setEnabled(false);
    m_optimizer.Stop();
    // This blocks until the worker returns. It cannot deadlock, since the worker's calls to the
    // window are queued and m_lock is not held here.
    SearchEnded();
    return;
  }
  m_started = true;  // closed before the search began: it never begins
  CDialogZELT::OnOK();
}
