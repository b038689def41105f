/*
 * Runs MODFLOW-2000 as a child process behind a modal dialog and follows it to its end.
 * mfRunModflowWrapper builds the dialog, OnInitDialog starts the child, and the pipe then reports
 * through OnModelMessage, which hands the console lines to the run monitor. What the monitor
 * returns for a line decides whether it is answered, plotted, counted as progress or listed. The
 * m_running flag ties the parts together: it is set just before the start, cleared by the end
 * message, and decides whether the one button aborts or closes.
 */
#include "models/modflow/simulation/ui/CDlgMfWrapper.h"

#include <QApplication>
#include <cmath>
#include <filesystem>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QVBoxLayout>

#include "base/text/PathParts.h"
#include "core/project/ProjectState.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/mf2kfiles/SuperFile.h"
#include "models/modflow/solution/SolutionReader.h"
#include "models/modflow/simulation/Simulation.h"
#include "plots/factory/PlotFactory.h"
#include "plots/widget/EPlotRealtime.h"
#include "plots/widget/ui/PlotCanvas.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_MF_WRAPPER = 4343, IDC_EXECUTABLE = 2342, IDC_SUPER_FILE = 2343, IDC_PLOT = 2292, kElapsedTimer = 133,
  kRemainingTimer = 134, kModflowMessage = 1024 + 411,
};

}  // namespace

CDlgMfWrapper::CDlgMfWrapper(const std::string& executable, const std::string& basePath, bool transient,
                             std::vector<int> stepsPerPeriod, QWidget* parent)
    : CDlgMfChainRun(IDD_MF_WRAPPER, true, parent),
      m_executable(executable),
      m_basePath(basePath),
      m_folder(ouGetFilePath(basePath)),
      m_monitor(transient, std::move(stepsPerPeriod)),
      m_iterations(basePath + ".out"),
      m_pipe(std::make_unique<MfChainPipe>()) {
  setWindowTitle("MODFLOW 2000");
  QLabel* executableText = NewLabel(IDC_EXECUTABLE);
  QLabel* superFileText = NewLabel(IDC_SUPER_FILE);
  for (QLabel* path : {executableText, superFileText}) path->setWordWrap(true);
  QWidget* canvas = plNewPlotCanvas(this, IDC_PLOT);
  canvas->setMinimumHeight(160);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_status);
  layout->addWidget(executableText);
  layout->addWidget(superFileText);
  layout->addWidget(canvas, 1);
  layout->addLayout(NewTimesRow());
  layout->addWidget(m_bar);
  layout->addWidget(m_lines, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(m_readSolution);
  buttons->addStretch();
  buttons->addWidget(m_button);
  buttons->addWidget(m_help);
  layout->addLayout(buttons);
  resize(600, 640);
  connect(m_button, &QAbstractButton::clicked, this, [this] { OnAbortClose(); });
}

// The pipe goes first, while the plot, the monitor and the other members its messages reach still
// exist. Default destruction would take the plot before it.
CDlgMfWrapper::~CDlgMfWrapper() { m_pipe.reset(); }

// The name file is passed without its folder because the child is started in m_folder. A base path
// of /work/site1 gives the arguments site1.mfn, 1 and 1.
CommandLine CDlgMfWrapper::Command() const {
  return CommandLine{{m_executable, ouGetFileName(m_basePath) + ".mfn", "1", "1"}};
}

bool CDlgMfWrapper::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_plot = NewPlotByType("Plot Realtime", "Error vs. Iteration", IDC_PLOT, IDD_MF_WRAPPER, this);
  if (m_plot) {
    m_plot->SetNumPoints(0);
    m_plot->Legend().SetLocation(false, -1);
    m_plot->SetTitle("Error vs. Iteration");
    m_plot->SetXAxisTitle("Iteration");
    m_plot->SetYAxisTitle("Error");
    m_plot->Redraw();
  }
  ResetRunControls();
  // The listing of an earlier run must not be plotted as this one's.
  std::error_code ignored;
  // A failed removal ends up in the error code instead of throwing, so it does not stop the run.
  std::filesystem::remove(m_basePath + ".out", ignored);
  m_pipe->SetOwner(this);
  m_pipe->SetNotifyMessage(kModflowMessage);
  setWindowTitle("MODFLOW-2000");
  dlgSetItemText(this, IDC_EXECUTABLE, QString::fromStdString(m_executable));
  dlgSetItemText(this, IDC_SUPER_FILE, QString::fromStdString(m_basePath));
  if (!m_monitor.transient) m_bar->hide();
  // MODFLOW writes its list, head and budget files beside the name file.
  if (RefuseUnwritableFolder("MODFLOW 2000", m_folder)) return true;
  // Set before the start, so that an end reported while the child is still being started can clear
  // it. The status line below is then left as the end wrote it.
  m_running = true;
  m_pipe->StartChildProcess(Command(), m_folder);
  StartProgress(kElapsedTimer, kRemainingTimer, m_monitor.TotalSteps());
  if (m_running) m_status->setText("Running MODFLOW-2000...");
  return true;
}

void CDlgMfWrapper::OnModelMessage(int, ERedirectEvent event) {
  RedirectLine line;
  switch (event) {
    case REDIRECT_STARTED:
      AddLine(QString("Executable started"));
      if (onStarted) onStarted();
      break;
    case REDIRECT_ENDED:
      onEnded();
      break;
    case REDIRECT_OUTPUT_LINE:
      // The message itself carries no text: the line is fetched from the pipe, and nothing happens
      // when there is none to take.
      if (m_pipe->TakeLine(line)) onOutputLine(line.text);
      break;
    case REDIRECT_ERROR_LINE:
      if (m_pipe->TakeLine(line) && m_monitor.OnErrorLine(line.text)) AddLine(QString("Executable crashed!"));
      break;
  }
}

void CDlgMfWrapper::onOutputLine(const std::string& text) {
  const MfRunLine line = m_monitor.OnOutputLine(text);
  // A pause prompt gets a newline so that the child can go on; the prompt is neither shown nor
  // plotted.
  if (line.answerPause) {
    m_pipe->WriteChildStdIn("\n");
    return;
  }
  if (line.plot)
    if (auto* live = dynamic_cast<EPlotRealtime*>(m_plot.get())) live->AddPoint(line.x, line.y);
  plotListedIterations();
  // The bar goes to the new step and the tracker counts it.
  if (line.progress) m_progress.StepTo(line.progressPosition);
  if (line.show) AddLine(QString::fromStdString(text));
  if (line.listErrorFile) ListFile(m_folder + "mf2kerr.p00");
}

// Each console line may follow new listing text: the iterations printed so far join the plot.
void CDlgMfWrapper::plotListedIterations() {
  auto* live = dynamic_cast<EPlotRealtime*>(m_plot.get());
  // The x value counts iterations from 0 through the whole run, so a later call continues the
  // curve, and the sign of a change is dropped. First changes of -0.5 and 0.2 give the points (0,
  // 0.5) and (1, 0.2).
  for (double change : m_iterations.TakeNew())
    if (live) live->AddPoint(m_listedIterations++, std::abs(change));
}

void CDlgMfWrapper::onEnded() {
  // Picks up the iterations listed after the last console line, which no further output line would
  // bring into the plot.
  plotListedIterations();
  m_running = false;
  ShowRunEnd("MODFLOW 2000", m_monitor.End(m_pipe->ExitCode(), m_aborted), "MODFLOW 2000 finished.", "");
}

// During a run the click ends the child but leaves the dialog open, so the end message can still
// report the result. After the end it closes the dialog with OK.
void CDlgMfWrapper::OnAbortClose() {
  if (m_running) {
    m_aborted = true;
    m_pipe->TerminateChildProcess();
    m_button->setText("Close");
    return;
  }
  m_progress.Stop();
  // The choice is taken while the dialog is still open; the solution is read after it has closed.
  const bool read = m_readSolution->isChecked();
  CDialogZELT::OnOK();
  if (read) mfReadRunSolution(mfGetSuperFileName());
}

// Leaving this way does not return OK, so no solution is read and the caller does not mark the
// project modified.
void CDlgMfWrapper::OnCancel() {
  m_pipe->TerminateChildProcess();
  m_progress.Stop();
  CDialogZELT::OnCancel();
}

void mfRunModflowWrapper(const std::string& executable, std::function<void()> onStarted) {
  const EMfSimulation* simulation = mfSimulation().get();
  if (!simulation) return;
  std::vector<int> steps;
  const bool transient = simulation->steadyState == 0;
  // A steady run, or a transient one without model data, passes an empty step list.
  if (transient)
    if (const EMfModelData* data = mfModelData().get())
      for (int i = 0; i < data->GetNumStressPeriods(); ++i) steps.push_back(data->GetNumTimeSteps(i));
  CDlgMfWrapper dialog(executable, simulation->name, transient, std::move(steps), QApplication::activeWindow());
  dialog.onStarted = std::move(onStarted);
  if (dialog.DoModal() == 1) setProjectModifiedFlags(PM_MODFLOW, 1);
}
