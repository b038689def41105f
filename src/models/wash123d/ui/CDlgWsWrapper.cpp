/*
 * Runs the simulator as a child process and turns its pipe events into dialog updates.
 * OnInitDialog starts the child; OnModelMessage then receives its events and hands each output
 * line to m_monitor, whose answer decides what reaches the plot, the progress bar and the text.
 * m_aborted and m_crashed record how the run went until OnEnded reports it. The button stops a
 * child that is running and closes the dialog when none is.
 */
#include "models/wash123d/ui/CDlgWsWrapper.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>

#include "base/text/PathParts.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/SolutionQueries.h"
#include "data/tree/TreeKinds.h"
#include "models/wash123d/WashSimulation.h"
#include "models/wash123d/WashSolution.h"
#include "plots/widget/EPlotRealtime.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/DialogItems.h"

namespace {

enum {
  IDD_WS_WRAPPER = 4476, IDC_EXECUTABLE = 2342, IDC_SUPER_FILE = 2343, IDC_PLOT = 2292, kElapsedTimer = 139,
  kRemainingTimer = 140, kRunMessage = 1024 + 408, kPointsPerSubset = 50,
};

}  // namespace

// A steady run gets a total of 1 in place of the 0 that wsRunWash123D passes; OnInitDialog hides
// its bar.
CDlgWsWrapper::CDlgWsWrapper(const std::string& executable, const std::string& superFile, bool transient,
                             int totalTime, QWidget* parent)
    : CDlgMfChainRun(IDD_WS_WRAPPER, true, parent),
      m_executable(executable),
      m_superFile(superFile),
      m_folder(ouGetFilePath(superFile)),
      m_transient(transient),
      m_totalTime(transient ? totalTime : 1),
      m_monitor(transient),
      m_pipe(std::make_unique<MfChainPipe>()) {
  LayOutPlotRun(IDC_EXECUTABLE, IDC_SUPER_FILE, IDC_PLOT);
  resize(570, 580);
  connect(m_button, &QAbstractButton::clicked, this, [this] { OnAbortClose(); });
}

// The pipe has this dialog as its owner, so it goes first, while the plot and the widgets still
// exist.
CDlgWsWrapper::~CDlgWsWrapper() { m_pipe.reset(); }

CommandLine CDlgWsWrapper::Command() const {
  return CommandLine{{m_executable, ouGetFileName(m_superFile), "1"}};
}

bool CDlgWsWrapper::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_plot = NewIterationErrorPlot(IDC_PLOT, IDD_WS_WRAPPER, kPointsPerSubset);
  ResetRunControls();
  // Owner and message are set before StartChildProcess, so that the first events already have a
  // receiver.
  m_pipe->SetOwner(this);
  m_pipe->SetNotifyMessage(kRunMessage);
  if (!m_transient) m_bar->hide();
  setWindowTitle("WASH123D");
  dlgSetItemText(this, IDC_EXECUTABLE, QString::fromStdString(m_executable));
  dlgSetItemText(this, IDC_SUPER_FILE, QString::fromStdString(m_superFile));
  // With a refused folder the dialog stays open, but no child and no progress timers are started.
  if (RefuseUnwritableFolder("WASH123D", m_folder)) return true;
  m_pipe->StartChildProcess(Command(), m_folder);
  StartProgress(kElapsedTimer, kRemainingTimer, m_totalTime);
  m_status->setText("Running WASH123D...");
  return true;
}

void CDlgWsWrapper::OnModelMessage(int, ERedirectEvent event) {
  RedirectLine line;
  switch (event) {
    case REDIRECT_STARTED:
      AddLine(std::string("Executable started"));
      if (onStarted) onStarted();
      break;
    case REDIRECT_ENDED: OnEnded(); break;
    case REDIRECT_OUTPUT_LINE:
      m_pipe->TakeLine(line);
      OnOutputLine(line.text);
      break;
    case REDIRECT_ERROR_LINE:
      m_pipe->TakeLine(line);
      // Error text other than a crash line is taken from the pipe and dropped.
      if (EWsRunMonitor::IsCrashLine(line.text)) {
        AddLine(std::string("Executable crashed!"));
        m_crashed = true;
      }
      break;
  }
}

void CDlgWsWrapper::OnOutputLine(const std::string& text) {
  const EWsRunLine line = m_monitor.OnOutputLine(text);
  // An answered prompt returns here, so it is neither plotted nor shown.
  if (line.answerPause) {
    m_pipe->WriteChildStdIn("\n");
    return;
  }
  // The tracker moves the bar to the time reached and counts the steps up to it.
  if (line.progress) m_progress.StepTo(line.position);
  if (line.plot)
    if (auto* live = dynamic_cast<EPlotRealtime*>(m_plot.get())) live->AddPoint(line.x, line.y);
  if (line.show) AddLine(text);
}

void CDlgWsWrapper::OnEnded() {
  RunEnd end;
  end.exitCode = m_pipe->ExitCode();
  end.aborted = m_aborted;
  end.crashed = m_crashed;
  ShowRunEnd("WASH123D", end, "WASH123D finished.", "Finished");
}

void CDlgWsWrapper::OnAbortClose() {
  if (m_pipe->IsChildRunning()) {
    m_pipe->TerminateChildProcess();
    m_button->setText("Close");
    m_aborted = true;
    return;
  }
  m_progress.Stop();
  // The box is read before OnOK closes the dialog.
  const bool read = m_readSolution->isChecked();
  CDialogZELT::OnOK();
  // The solution check for the three mesh kinds runs only after a successful read.
  if (read && wsSimulation && wsReadSolution(*wsSimulation, m_superFile))
    fniCheckRunSolution({MK_MESH3D, MK_MESH2D, MK_MESH1D}, m_superFile, SOLUTION_WASH123D);
}

void CDlgWsWrapper::OnCancel() {
  m_pipe->TerminateChildProcess();
  m_progress.Stop();
  CDialogZELT::OnCancel();
}

void wsRunWash123D(const std::string& executable, std::function<void()> onStarted) {
  if (!wsSimulation) return;
  const EWsSimulation& sim = *wsSimulation;
  // The cast drops the fraction: a total time of 12.7 gives a range of 12.
  const int total = sim.transient ? static_cast<int>(sim.timeControl.GetTotalTime()) : 0;
  CDlgWsWrapper dialog(executable, wsGetSuperFileName(), sim.transient, total, QApplication::activeWindow());
  // This must precede DoModal, because the child is started while the dialog initializes.
  dialog.onStarted = std::move(onStarted);
  dialog.DoModal();
}
