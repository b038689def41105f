/*
 * Runs the solver as a child process and turns its events into dialog actions. StartChild starts
 * the process through m_pipe, whose events arrive in OnModelMessage; output lines go on through
 * TakeOutputLine to the derived dialog's OnOutputLine. One button serves as both Abort and Close,
 * and whether the child is running decides which it is. A solution is read only on the Close path,
 * never on Escape.
 */
#include "models/art3d/ui/Art3dRunDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>

#include "base/text/PathParts.h"
#include "core/launch/ui/RunOutputList.h"
#include "core/project/ProjectState.h"
#include "models/art3d/Art3dRedirect.h"
#include "models/art3d/Art3dRunLines.h"
#include "models/art3d/Art3dSolution.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

// The launcher's events reach the ART3D dialogs on a message of their own.
constexpr int kArt3dMessage = 1024 + 407;

}  // namespace

CDlgART3DRun::CDlgART3DRun(int resource, bool withBar, const std::string& executable,
                           const std::string& simulationFile, int buttonId, int listId, QWidget* parent)
    : CDlgMfChainRun(resource, withBar, parent),
      m_simulationFile(simulationFile),
      m_command{{executable, simulationFile}},
      m_pipe(std::make_unique<CRedirectART3D>()) {
  m_status->hide();
  setKitControlId(m_button, buttonId);
  setKitControlId(m_lines, listId);
  connect(m_button, &QAbstractButton::clicked, this, [this] { OnAbortClose(); });
}

// Defined here because the header only declares CRedirectART3D, and deleting it needs the full
// type. The explicit reset ends the pipe while the dialog it reports to is still whole.
CDlgART3DRun::~CDlgART3DRun() { m_pipe.reset(); }

void CDlgART3DRun::StartChild() {
  // Owner and message are set before the start, so that the first events already have somewhere to
  // go.
  m_pipe->SetOwner(this);
  m_pipe->SetNotifyMessage(kArt3dMessage);
  if (RefuseUnwritableFolder("ART3D", ouGetFilePath(m_simulationFile))) return;
  m_pipe->StartChildProcess(m_command, ouGetFilePath(m_simulationFile));
}

void CDlgART3DRun::ListLine(const std::string& text, int pageLines) {
  lnAddRunOutputLine(m_lines, QString::fromStdString(text), pageLines);
}

void CDlgART3DRun::TakeOutputLine(const std::string& text) {
  if (!artIsPausePrompt(text)) {
    OnOutputLine(text);
    return;
  }
  // The solver waits for a key at its pause prompt, so an empty line is sent to let it go on. The
  // prompt itself is not passed to OnOutputLine.
  m_pipe->WriteChildStdIn("\n");
  m_button->setText("Close");
}

void CDlgART3DRun::OnModelMessage(int, ERedirectEvent event) {
  RedirectLine line;
  switch (event) {
    case REDIRECT_STARTED:
      if (onStarted) onStarted();
      break;
    case REDIRECT_ENDED: {
      RunEnd end;
      end.exitCode = m_pipe->ExitCode();
      // Passed along with the exit code so that a run the user stopped can be told from one that
      // failed by itself.
      end.aborted = m_aborted;
      ShowRunEnd("ART3D", end, "ART3D finished.", "Finished");
      break;
    }
    case REDIRECT_OUTPUT_LINE:
      if (m_pipe->TakeLine(line)) TakeOutputLine(line.text);
      break;
    // Error lines are not taken from the pipe here and do not reach the dialog's list.
    case REDIRECT_ERROR_LINE:
      break;
  }
}

void CDlgART3DRun::OnAbortClose() {
  if (m_pipe->IsChildRunning()) {
    // Set before the process is ended, so that the end event finds it. The dialog stays open after
    // an abort; a second press, with the child gone, takes the Close path below.
    m_aborted = true;
    m_pipe->TerminateChildProcess();
    m_button->setText("Close");
    m_progress.Stop();
    return;
  }
  m_progress.Stop();
  if (m_readSolution->isChecked()) {
    artReadSolution(m_simulationFile);
    setProjectModifiedFlags(PM_DATA, 1);
  }
  CDialogZELT::OnOK();
}

void CDlgART3DRun::OnCancel() {
  m_pipe->TerminateChildProcess();
  m_progress.Stop();
  CDialogZELT::OnCancel();
}
