/*
 * Runs the FEMWATER executable as a child process and follows it in a dialog until it ends or is
 * aborted. OnInitDialog starts the process through the pipe, whose events come back to
 * OnModelMessage; m_monitor then judges each output line as a pause prompt, a new time step, a
 * plot point or plain text. The end event combines the exit code with the m_aborted and m_crashed
 * flags into the final status. One button serves as both Abort and Close, and closing with the
 * check box set reads the solution files.
 */
#include "models/femwater/ui/CDlgFwWrapper.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <algorithm>
#include <vector>

#include "base/Messages.h"
#include "core/launch/ui/RunOutputList.h"
#include "core/project/ProjectState.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/SolutionQueries.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "models/femwater/FemwaterRecord.h"
#include "models/femwater/FemwaterSimulationTimes.h"
#include "models/femwater/FemwaterSolution.h"
#include "plots/widget/EPlotRealtime.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/DialogItems.h"

namespace {

enum {
  IDD_FW_WRAPPER = 3404, IDC_EXECUTABLE = 2342, IDC_SUPER_FILE = 2343, IDC_PLOT = 2292, kElapsedTimer = 139,
  kRemainingTimer = 140, kRunMessage = 1024 + 408, kPointsPerSubset = 50, kPageLines = 18, kMeshModule3D = 6,
};
}  // namespace

// A steady run passes steps 0, which becomes m_steps 1 so that the bar and the monitor never get a
// count of zero; 12 simulation times stay 12. m_monitor is built from m_steps, so m_steps must
// stay declared before it.
CDlgFwWrapper::CDlgFwWrapper(const std::string& executable, const std::string& folder,
                             const std::string& superFileName, int steps, QWidget* parent)
    : CDlgMfChainRun(IDD_FW_WRAPPER, true, parent),
      m_executable(executable),
      m_folder(folder),
      m_superFileName(superFileName),
      m_transient(steps > 0),
      m_steps(steps > 0 ? steps : 1),
      m_monitor(steps > 0, m_steps),
      m_pipe(std::make_unique<MfChainPipe>()) {
  LayOutPlotRun(IDC_EXECUTABLE, IDC_SUPER_FILE, IDC_PLOT);
  resize(570, 580);
  connect(m_button, &QAbstractButton::clicked, this, [this] { OnAbortClose(); });
}

// The pipe goes first, while the members its events use still exist; in the implicit order m_plot
// would be destroyed before it.
CDlgFwWrapper::~CDlgFwWrapper() { m_pipe.reset(); }

CommandLine CDlgFwWrapper::Command() const { return CommandLine{{m_executable, m_superFileName, "1"}}; }

bool CDlgFwWrapper::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_plot = NewIterationErrorPlot(IDC_PLOT, IDD_FW_WRAPPER, kPointsPerSubset);
  ResetRunControls();
  m_pipe->SetOwner(this);
  m_pipe->SetNotifyMessage(kRunMessage);
  if (!m_transient) m_bar->hide();
  setWindowTitle("FEMWATER");
  dlgSetItemText(this, IDC_EXECUTABLE, QString::fromStdString(m_executable));
  dlgSetItemText(this, IDC_SUPER_FILE, QString::fromStdString(m_superFileName));
  // A refused folder leaves the dialog open with no process and no progress timing started.
  if (RefuseUnwritableFolder("FEMWATER", m_folder)) return true;
  m_status->setText("Running FEMWATER...");
  // A program that cannot start still ends the run with its end event.
  m_pipe->StartChildProcess(Command(), m_folder);
  StartProgress(kElapsedTimer, kRemainingTimer, m_steps);
  m_bar->setValue(0);
  m_remaining->setText(" ");
  m_elapsed->setText(" ");
  return true;
}

void CDlgFwWrapper::AddOutputLine(const std::string& text) {
  lnAddRunOutputLine(m_lines, QString::fromStdString(text), kPageLines, RunOutputFarBack::Stay);
}

void CDlgFwWrapper::OnModelMessage(int, ERedirectEvent event) {
  RedirectLine line;
  switch (event) {
    case REDIRECT_STARTED:
      AddOutputLine("Executable started");
      if (onStarted) onStarted();
      break;
    case REDIRECT_ENDED: OnEnded(); break;
    case REDIRECT_OUTPUT_LINE:
      if (m_pipe->TakeLine(line)) OnOutputLine(line.text);
      break;
    case REDIRECT_ERROR_LINE:
      // TakeLine stands first so that it is called for each error event, even when the line is
      // then ignored. The flag stays set until OnEnded reports it.
      if (m_pipe->TakeLine(line) && EFwRunMonitor::IsCrashLine(line.text)) {
        AddOutputLine("Executable crashed!");
        m_crashed = true;
      }
      break;
  }
}

void CDlgFwWrapper::OnOutputLine(const std::string& text) {
  const EFwRunLine line = m_monitor.OnOutputLine(text);
  // The newline answers the prompt on the program's standard input; the prompt itself is not
  // listed.
  if (line.answerPause) {
    m_pipe->WriteChildStdIn("\n");
    return;
  }
  if (line.step) {
    // The tracker counts the finished step; the bar shows the step reached, never the end before it.
    m_progress.Step(-1);
    m_bar->setValue(line.position);
  }
  if (line.plot)
    if (auto* live = dynamic_cast<EPlotRealtime*>(m_plot.get())) live->AddPoint(line.x, line.y);
  AddOutputLine(line.shown);
}

void CDlgFwWrapper::OnEnded() {
  RunEnd end;
  end.exitCode = m_pipe->ExitCode();
  end.aborted = m_aborted;
  end.crashed = m_crashed;
  ShowRunEnd("FEMWATER", end, "FEMWATER finished.", "Finished");
}

void CDlgFwWrapper::OnAbortClose() {
  // A press during the run only ends the process and keeps the output on screen; a press after the
  // child is gone closes the dialog.
  if (m_pipe->IsChildRunning()) {
    m_pipe->TerminateChildProcess();
    m_button->setText("Close");
    m_aborted = true;
    return;
  }
  m_progress.Stop();
  const bool read = m_readSolution->isChecked();
  CDialogZELT::OnOK();
  if (!read) return;
  // The two parts are joined as they are, so m_folder must end with a separator.
  const std::string superFile = m_folder + m_superFileName;
  fwsolutionfiles files;
  fwFindSolutionFiles(superFile, files);
  if (std::none_of(files.found.begin(), files.found.end(), [](bool found) { return found; })) {
    utMessage(MSG_WARNING, "No FEMWATER solution was found beside " + superFile + ".");
    return;
  }
  setProjectModifiedFlags(PM_DATA, 1);
  fwReadFWSolutionFiles(files, ptGetModuleRoot(kMeshModule3D));
  fniCheckRunSolution({MK_MESH3D}, superFile, SOLUTION_FEMWATER);
}

void CDlgFwWrapper::OnCancel() {
  m_pipe->TerminateChildProcess();
  m_progress.Stop();
  CDialogZELT::OnCancel();
}

void fwRunFemwater(const std::string& executable, std::function<void()> onStarted) {
  const femwaterrec& r = fwRecord();
  int steps = 0;
  // Only a transient run has times to count; a steady one passes 0, which hides the bar.
  if (r.steadyTransient == 1) {
    std::vector<double> times;
    fwGetSimulationTimes(times);
    steps = static_cast<int>(times.size());
  }
  CDlgFwWrapper dialog(executable, r.modelFolder, r.superFileName, steps, QApplication::activeWindow());
  dialog.onStarted = std::move(onStarted);
  dialog.DoModal();
}
