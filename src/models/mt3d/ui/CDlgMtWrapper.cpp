/*
 * Runs one transport simulator as a child process, shows its output and reads its solution when
 * the dialog is closed. OnInitDialog starts the process, and the pipe's events then arrive in
 * OnModelMessage, which sends output lines through the run monitor and the end of the process to
 * onEnded. The flags m_aborted, m_successSeen and m_crashed collect what happened until onEnded
 * hands them to ShowRunEnd. While m_running is set the button aborts; afterwards it closes the
 * dialog and, if asked, reads the results.
 */
#include "models/mt3d/ui/CDlgMtWrapper.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QVBoxLayout>
#include <filesystem>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "base/text/PathParts.h"
#include "core/project/ProjectState.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/SolutionQueries.h"
#include "data/tree/TreeKinds.h"
#include "models/mt3d/files/UcnDatasets.h"
#include "models/mt3d/runs/TransportSolution.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/DialogItems.h"

namespace {

enum {
  IDD_MT_WRAPPER = 4344,
  IDC_EXECUTABLE = 2342,
  IDC_SUPER_FILE = 2343,
  kMtWrapperElapsedTimer = 135,
  kMtWrapperRemainingTimer = 136,
  kMtWrapperTransportMessage = 1024 + 408,
  kTotalSteps = 100,
};

// Takes the path by value because ioRemoveExtension changes its argument in place.
std::string withoutExtension(std::string path) {
  ioRemoveExtension(path);
  return path;
}

}  // namespace

CDlgMtWrapper::CDlgMtWrapper(const std::string& modelName, const std::string& superFile, const std::string& executable,
                             double endTime, QWidget* parent)
    : CDlgMfChainRun(IDD_MT_WRAPPER, true, parent),
      m_modelName(modelName),
      m_superFile(superFile),
      m_executable(executable),
      m_folder(ouGetFilePath(superFile)),
      m_monitor(endTime),
      m_pipe(std::make_unique<MfChainPipe>()) {
  setWindowTitle(QString::fromStdString(modelName));
  QLabel* executableText = NewLabel(IDC_EXECUTABLE);
  QLabel* superFileText = NewLabel(IDC_SUPER_FILE);
  for (QLabel* path : {executableText, superFileText}) path->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(executableText);
  layout->addWidget(superFileText);
  layout->addWidget(m_status);
  layout->addLayout(NewTimesRow());
  layout->addWidget(m_bar);
  layout->addWidget(m_lines, 1);
  AddClosingRows(layout);
  resize(560, 480);
  connect(m_button, &QAbstractButton::clicked, this, [this] { OnAbortClose(); });
}

// The pipe has this dialog as its owner, so it is destroyed first, while the other members and the
// base dialog still exist.
CDlgMtWrapper::~CDlgMtWrapper() { m_pipe.reset(); }

CommandLine CDlgMtWrapper::Command() const {
  // The arguments are bare file names, so the process relies on being started with m_folder. For
  // MT3DMS a super file "case.sup" becomes "case.mtn".
  const std::string file = ouGetFileName(m_superFile);
  return CommandLine{{m_executable, m_modelName == "MT3DMS" ? withoutExtension(file) + ".mtn" : file, "1"}};
}

bool CDlgMtWrapper::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  ResetRunControls();
  // Owner and message are set before the start, so that the first events already have somewhere to
  // go.
  m_pipe->SetOwner(this);
  m_pipe->SetNotifyMessage(kMtWrapperTransportMessage);
  setWindowTitle(QString::fromStdString(m_modelName));
  dlgSetItemText(this, IDC_EXECUTABLE, QString::fromStdString(m_executable));
  dlgSetItemText(this, IDC_SUPER_FILE, QString::fromStdString(m_superFile));
  // No process is started in this case and m_running stays false, so the button closes the dialog
  // at once.
  if (RefuseUnwritableFolder(m_modelName, m_folder)) return true;
  // Done before the start, so that the conversion at closing does not meet results of an earlier
  // run.
  if (m_modelName == "MT3DMS") mtClearUcnResults(withoutExtension(m_superFile));
  // Set before the start, because the end event clears it. Set afterwards, it could mark a run
  // that had already ended as still running.
  m_running = true;
  m_pipe->StartChildProcess(Command(), m_folder);
  StartProgress(kMtWrapperElapsedTimer, kMtWrapperRemainingTimer, kTotalSteps);
  m_remaining->setText(" ");
  m_elapsed->setText(" ");
  m_bar->setRange(0, kTotalSteps);
  m_bar->setValue(0);
  // Tested again so that the final status of a run that has already ended is not overwritten.
  if (m_running) m_status->setText(QString::fromStdString("Running " + m_modelName + "..."));
  return true;
}

void CDlgMtWrapper::OnModelMessage(int, ERedirectEvent event) {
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
      if (m_pipe->TakeLine(line)) onOutputLine(line.text);
      break;
    case REDIRECT_ERROR_LINE:
      // The line is taken from the pipe whether or not it tells of a crash; other error lines are
      // not shown.
      if (m_pipe->TakeLine(line) && MtRunMonitor::IsCrashLine(line.text)) {
        AddLine(QString("Executable crashed!"));
        m_crashed = true;
      }
      break;
  }
}

void CDlgMtWrapper::onOutputLine(const std::string& text) {
  // The monitor judges the line against the bar's present value and says whether it marks success,
  // asks for a key or moves the progress on.
  const mtrunline line = m_monitor.OnOutputLine(text, m_bar->value());
  if (line.success) m_successSeen = true;
  // A prompt is answered with a line end, as nobody can type into the child's console. It is
  // neither listed nor counted as progress.
  if (line.answerPrompt) {
    m_pipe->WriteChildStdIn("\n");
    return;
  }
  if (line.advance) m_progress.Step(1);
  AddLine(text);
}

void CDlgMtWrapper::onEnded() {
  // Cleared first: from here on the button closes the dialog instead of aborting.
  m_running = false;
  RunEnd end;
  end.exitCode = m_pipe->ExitCode();
  end.aborted = m_aborted;
  end.normalEnd = m_successSeen;
  end.crashed = m_crashed;
  ShowRunEnd(m_modelName, end, m_modelName + " finished.", "Finished");
}

void CDlgMtWrapper::OnAbortClose() {
  if (m_running) {
    // Set before the process is terminated, so that onEnded reports an abort. The dialog stays
    // open, and m_running is cleared when the end event arrives.
    m_aborted = true;
    m_button->setText("Close");
    m_pipe->TerminateChildProcess();
    return;
  }
  m_progress.Stop();
  // The check box is read before the dialog closes. The code after OnOK still uses members, so the
  // dialog object must outlive that call.
  const bool read = m_readSolution->isChecked();
  CDialogZELT::OnOK();
  if (!read) return;
  const std::string base = withoutExtension(m_superFile);
  const bool mt3dms = m_modelName == "MT3DMS";
  // MT3DMS results go through a conversion, after which they are looked for in the same ".dss"
  // file as those of the other simulators.
  if (mt3dms) mtConvertUcnFiles(base);
  // The conversion has told why MT3DMS left nothing to read.
  if (!std::filesystem::exists(base + ".dss")) {
    if (!mt3dms) utMessage(MSG_WARNING, "The " + m_modelName + " run left no solution: " + base + ".dss is missing.");
    return;
  }
  mtReadSolution(base + ".dss");
  fniCheckRunSolution({MK_GRID3D}, base + ".dss", fnGetModelTypeFromName(m_modelName));
  setProjectModifiedFlags(PM_DATA, 1);
}

void CDlgMtWrapper::OnCancel() {
  // Cancel ends the child and closes without reading a solution, whatever the check box says.
  m_pipe->TerminateChildProcess();
  m_progress.Stop();
  CDialogZELT::OnCancel();
}
