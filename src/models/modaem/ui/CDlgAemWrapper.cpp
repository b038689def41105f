/*
 * Runs the solver as a child process while a modal dialog shows its output. The pipe reports to
 * OnRedirectNotify, which queues each event for OnRunMessage; that lists lines, answers prompts
 * and ends in Finished, where the outcome is judged. The working folder must be set before the
 * dialog opens, because OnInitDialog starts the child there. One button aborts a running child and
 * afterwards closes the dialog.
 */
#include "models/modaem/ui/CDlgAemWrapper.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QPointer>
#include <QVBoxLayout>

#include "core/launch/RedirectPipe.h"
#include "core/launch/RunEnd.h"
#include "core/launch/ui/RunOutputList.h"
#include "core/prefs/ModelExecutables.h"
#include "models/modaem/AemRunOutput.h"
#include "models/modaem/AemWorkFiles.h"
#include "uikit/ControlHints.h"
#include "uikit/FolderChooser.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/ListBoxZELT.h"
#include "uikit/ui/StaticFileName.h"

namespace {

constexpr int kRunMessage = 1024 + 408;
constexpr int kPageLines = 18;
// MODAEM's lines and the launcher's own fit without a cut: the list is at least this many characters wide.
constexpr int kLineCharacters = 80;
// A child ended by a signal reports 128 plus the signal.
constexpr int kSignalExit = 128;

}  // namespace

// The launcher of one run, stopped with the dialog.
class AemPipe : public CRedirectPipe {
 public:
  // Destroying the pipe ends the child, so no way of closing the dialog leaves the solver running.
  ~AemPipe() override { TerminateChildProcess(); }
};

CDlgAemWrapper::CDlgAemWrapper(QWidget* parent)
    : CDialogZELT(IDD_AEM_WRAPPER, parent),
      m_pipe(std::make_unique<AemPipe>()),
      m_executable(GetModelExecutablePath(MODEL_MODAEM)),
      m_output(new CListBoxZELT(IDC_OUTPUT, this)),
      m_abortClose(new CButtonZELT("Abort", IDC_ABORT_CLOSE, this)),
      m_saveFiles(new CButtonZELT("Save Input Files", IDC_SAVE_FILES, this)),
      m_path(new CStaticFileName(IDC_PATH, this)) {
  m_nFlags |= 0x1;
  setSizeGripEnabled(true);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(new CButtonZELT("Help...", IDC_KIT_HELP, this));
  buttons->addWidget(m_saveFiles);
  buttons->addStretch();
  buttons->addWidget(m_abortClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_path);
  layout->addWidget(m_output, 1);
  layout->addLayout(buttons);
  connect(m_abortClose, &QAbstractButton::clicked, this, [this] { OnAbortClose(); });
  connect(m_saveFiles, &QAbstractButton::clicked, this, [this] { OnSaveInputFiles(); });
}

// The pipe is the first member declared and would otherwise be destroyed last, after the strings
// its owner uses. Resetting it here stops the child while the dialog is still whole.
CDlgAemWrapper::~CDlgAemWrapper() { m_pipe.reset(); }

bool CDlgAemWrapper::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_output->SetFixedFont(true);
  m_output->setMinimumWidth(m_output->fontMetrics().horizontalAdvance(QString(kLineCharacters, QLatin1Char('0'))));
  m_abortClose->setText("Abort");
  m_saveFiles->setEnabled(false);
  // The owner and the message are set before the start, so that the first event already has a
  // receiver.
  m_pipe->SetOwner(this);
  m_pipe->SetNotifyMessage(kRunMessage);
  m_pipe->StartChildProcess(CommandLine{{m_executable}}, m_runFolder);
  setWindowTitle("MODAEM");
  m_path->SetFileName(m_executable);
  return true;
}

// The queued call runs OnRunMessage from the dialog's event loop, after the pipe's call has
// returned. The guarded pointer is null if the dialog has gone by then.
void CDlgAemWrapper::OnRedirectNotify(int, ERedirectEvent event) {
  QPointer<CDlgAemWrapper> self(this);
  QMetaObject::invokeMethod(
      this,
      [self, event] {
        if (self) self->OnRunMessage(event);
      },
      Qt::QueuedConnection);
}

void CDlgAemWrapper::OnRunMessage(ERedirectEvent event) {
  RedirectLine line;
  switch (event) {
    case REDIRECT_STARTED:
      AddLine("Executable started");
      AddLine(" ");
      break;
    case REDIRECT_OUTPUT_LINE:
      if (!m_pipe->TakeLine(line)) break;
      if (aemIsPausePrompt(line.text)) {
        // The solver waits for a key here; the newline lets it go on, and the prompt is not
        // listed.
        m_pipe->WriteChildStdIn("\n");
        break;
      }
      AddLine(line.text);
      break;
    case REDIRECT_ERROR_LINE:
      if (!m_pipe->TakeLine(line)) break;
      if (aemIsCrashLine(line.text)) {
        AddLine("Executable crashed!");
        m_crashed = true;
      }
      break;
    case REDIRECT_ENDED:
      Finished();
      break;
  }
}

void CDlgAemWrapper::Finished() {
  RunEnd end;
  end.exitCode = m_pipe->ExitCode();
  end.aborted = m_aborted;
  // An exit code of 139 means signal 11 and counts as a crash, unless the user aborted, since
  // stopping the child may itself end it by a signal.
  end.crashed = m_crashed || (!m_aborted && end.exitCode > kSignalExit);
  end.normalEnd = aemRunFinished(m_runFolder);
  // MODAEM tells of an input error in its error file and then crashes on purpose.
  if (end.crashed && !m_crashed)
    for (const std::string& text : aemAssertionLines(m_runFolder)) AddLine(text);
  m_succeeded = lnRunSucceeded(end);
  AddLine(" ");
  if (m_succeeded) {
    AddLine("MODAEM finished.");
  } else {
    if (const std::string failure = lnRunFailure("MODAEM", end); !failure.empty()) AddLine(failure);
    for (const std::string& text :
         {std::string("MODAEM did NOT terminate successfully."), std::string("Check for errors in the following file:"),
          m_runFolder + "modaem.err", std::string("Note: This is a temporary file and will be deleted when"),
          std::string("you exit this dialog.")})
      AddLine(text);
  }
  m_abortClose->setText("Close");
  m_saveFiles->setEnabled(true);
}

void CDlgAemWrapper::AddLine(const std::string& text) {
  lnAddRunOutputLine(m_output, QString::fromStdString(text), kPageLines);
}

// Whether the child runs decides what the button does, not its label. The first press during a run
// stops it but keeps the dialog open, so the output can be read and the files saved; the next
// press closes. m_aborted is set before the child is stopped, so that Finished does not take the
// stop for a crash.
void CDlgAemWrapper::OnAbortClose() {
  if (m_pipe->IsChildRunning()) {
    m_aborted = true;
    m_pipe->TerminateChildProcess();
    m_abortClose->setText("Close");
    m_saveFiles->setEnabled(true);
    return;
  }
  // Only a run that ended well has results to read.
  if (m_succeeded)
    CDialogZELT::OnOK();
  else
    EndDialog(2);
}

// Ends with 2 even after a good run, so aemRunModaem returns false and the results are not read.
void CDlgAemWrapper::OnCancel() {
  if (m_pipe->IsChildRunning()) m_pipe->TerminateChildProcess();
  EndDialog(2);
}

void CDlgAemWrapper::OnSaveInputFiles() {
  // The chooser starts at the last folder used, at first the run folder. The copy is taken from
  // m_runFolder, which a choice here never changes.
  std::string folder = m_folder;
  if (!ouChooseFolder("Select directory to save MODAEM files", folder)) return;
  m_folder = folder;
  aemCopyFiles(m_runFolder, m_folder);
}

bool aemRunModaem(const std::string& folder) {
  CDlgAemWrapper dialog(QApplication::activeWindow());
  dialog.SetWorkingFolder(folder);
  return dialog.DoModal() == 1;
}
