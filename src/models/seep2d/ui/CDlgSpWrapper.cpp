/*
 * Runs the SEEP2D executable as a child process behind a modal dialog and turns its console output
 * into a line list and a final status. spRunSeep2D builds the dialog and OnInitDialog starts the
 * child. From then on the pipe's events reach OnModelMessage, while a timer refreshes the elapsed
 * time and notices a child that is gone. m_aborted and m_crashed gather how the run went until
 * OnEnded passes them to ShowRunEnd. The one button aborts while the child runs and otherwise
 * closes the dialog, reading the solution if that is checked.
 */
#include "models/seep2d/ui/CDlgSpWrapper.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <filesystem>

#include "base/io/FileNames.h"
#include "base/text/PathParts.h"
#include "core/launch/RunTimeTexts.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/SolutionQueries.h"
#include "data/tree/TreeKinds.h"
#include "models/seep2d/Seep2dSolution.h"
#include "models/seep2d/Seep2dSuperFile.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/DialogItems.h"

namespace {

enum {
  IDD_SP_WRAPPER = 4346, IDC_EXECUTABLE = 2342, IDC_SUPER_FILE = 2343, kTimerPeriodMs = 1000,
  kRunMessage = 1024 + 408,
};

// The search is case-sensitive, and one matching part is enough.
bool containsAny(const std::string& text, std::initializer_list<const char*> parts) {
  for (const char* part : parts)
    if (text.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace

CDlgSpWrapper::CDlgSpWrapper(const std::string& executable, const std::string& superFile, QWidget* parent)
    : CDlgMfChainRun(IDD_SP_WRAPPER, false, parent),
      m_executable(executable),
      m_superFile(superFile),
      m_pipe(std::make_unique<MfChainPipe>()),
      m_timer(new QTimer(this)) {
  setWindowTitle("Seep2d");
  QLabel* executableText = NewLabel(IDC_EXECUTABLE);
  QLabel* superFileText = NewLabel(IDC_SUPER_FILE);
  for (QLabel* path : {executableText, superFileText}) path->setWordWrap(true);
  m_remaining->hide();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(executableText);
  layout->addWidget(superFileText);
  layout->addWidget(m_status);
  layout->addWidget(m_elapsed);
  layout->addWidget(m_lines, 1);
  AddClosingRows(layout);
  resize(520, 480);
  m_timer->setInterval(kTimerPeriodMs);
  connect(m_timer, &QTimer::timeout, this, [this] { OnTimer(); });
  connect(m_button, &QAbstractButton::clicked, this, [this] { OnAbortClose(); });
}

// The pipe has this dialog as its owner, so it is released before any member or base class of the
// dialog is destroyed.
CDlgSpWrapper::~CDlgSpWrapper() { m_pipe.reset(); }

// The bare file name is enough only because OnInitDialog starts the child in the super file's
// folder; the two must change together.
CommandLine CDlgSpWrapper::Command() const { return CommandLine{{m_executable, ouGetFileName(m_superFile), "1"}}; }

bool CDlgSpWrapper::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  ResetRunControls();
  m_start = wallClock();
  // Owner and message are set before the child starts, so that its first events already have
  // somewhere to go.
  m_pipe->SetOwner(this);
  m_pipe->SetNotifyMessage(kRunMessage);
  m_elapsed->setText(" ");
  dlgSetItemText(this, IDC_EXECUTABLE, QString::fromStdString(m_executable));
  dlgSetItemText(this, IDC_SUPER_FILE, QString::fromStdString(m_superFile));
  // On a refused folder the dialog still opens, but with neither child nor timer started.
  if (RefuseUnwritableFolder("Seep2d", ouGetFilePath(m_superFile))) return true;
  m_pipe->StartChildProcess(Command(), ouGetFilePath(m_superFile));
  m_timer->start();
  m_status->setText("Running Seep2d...");
  return true;
}

// A process that ended without the ended message leaves nothing worth reading.
void CDlgSpWrapper::OnTimer() {
  // OnEnded stops the timer, so a timer still active beside a dead child means that no end has
  // been handled.
  if (!m_pipe->IsChildRunning() && m_timer->isActive()) {
    StopTimer();
    m_readSolution->setChecked(false);
  }
  m_elapsed->setText(QString::fromStdString(StepElapsedText(wallClock() - m_start)));
}

void CDlgSpWrapper::StopTimer() { m_timer->stop(); }

void CDlgSpWrapper::OnModelMessage(int, ERedirectEvent event) {
  RedirectLine line;
  switch (event) {
    case REDIRECT_STARTED:
      AddLine(std::string("Executable started"));
      // Called on this event and not at launch, so an executable that never starts does not
      // trigger the caller's action.
      if (onStarted) onStarted();
      break;
    case REDIRECT_ENDED: OnEnded(); break;
    case REDIRECT_OUTPUT_LINE:
      if (m_pipe->TakeLine(line)) OnOutputLine(line.text);
      break;
    // A line such as "forrtl: severe" matches "forrt". The flag is not cleared again, so one such
    // line marks the whole run as crashed.
    case REDIRECT_ERROR_LINE:
      // Error lines are not listed: only what they say about the run.
      if (m_pipe->TakeLine(line) && containsAny(line.text, {"run-time", "forrt", "fort"})) {
        AddLine(std::string("Executable crashed!"));
        m_crashed = true;
      }
      break;
  }
}

// The pause and end prompts of the executable's run-time library are answered and not listed.
void CDlgSpWrapper::OnOutputLine(const std::string& text) {
  if (containsAny(text, {"Fortran P", "Press E"})) {
    // The prompt waits for a line on standard input; without this newline the child would hang and
    // its end would not come.
    m_pipe->WriteChildStdIn("\n");
    return;
  }
  AddLine(text);
}

void CDlgSpWrapper::OnEnded() {
  RunEnd end;
  end.exitCode = m_pipe->ExitCode();
  end.aborted = m_aborted;
  end.crashed = m_crashed;
  ShowRunEnd("Seep2d", end, "Seep2d finished.", "Finished");
  StopTimer();
}

void CDlgSpWrapper::OnAbortClose() {
  // The first press during a run only kills the child and leaves the dialog open with its output;
  // the next press closes it.
  if (m_pipe->IsChildRunning()) {
    m_pipe->TerminateChildProcess();
    m_button->setText("Close");
    StopTimer();
    m_aborted = true;
    return;
  }
  // The check box is read before OnOK closes the dialog, and the files are read after it.
  const bool read = m_readSolution->isChecked();
  CDialogZELT::OnOK();
  if (!read) return;
  spReadSolutionFiles(m_superFile);
  fniCheckRunSolution({MK_MESH2D}, m_superFile, SOLUTION_SEEP2D);
}

// Cancel reads no solution, whatever the check box says.
void CDlgSpWrapper::OnCancel() {
  m_pipe->TerminateChildProcess();
  StopTimer();
  CDialogZELT::OnCancel();
}

void spRunSeep2D(const std::string& executable, std::function<void()> onStarted) {
  const std::string superFile = spGetSuperFilePath();
  // ioRemoveExtension changes its argument, so it works on a copy: for dam.xyz the file removed is
  // dam.geo.
  std::string geometry = superFile;
  ioRemoveExtension(geometry);
  // With an error code the removal does not throw, so a missing .geo file does not stop the run.
  std::error_code ignored;
  std::filesystem::remove(geometry + ".geo", ignored);
  CDlgSpWrapper dialog(executable, superFile, QApplication::activeWindow());
  dialog.onStarted = std::move(onStarted);
  dialog.DoModal();
}
