/*
 * Runs an executable through a redirected pipe and lists its output while it works. The pipe's
 * notifications are queued to the dialog, where handle() fetches the lines, answers pause prompts
 * and records whether the run ended, was aborted or crashed. Those flags decide what the button
 * does and the dialog's result: 1 for a run that ended without abort or crash, 2 otherwise.
 */
#include "geom/scatter/kriging/ui/DlgGaussWrapper.h"

#include <QHBoxLayout>
#include <QMetaObject>
#include <QPointer>
#include <QScrollBar>
#include <QVBoxLayout>

#include "geom/scatter/kriging/GaussRun.h"
#include "uikit/ControlHints.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/StaticFileName.h"

namespace {

enum { IDD_GAUSS_WRAPPER = 4489, IDC_LINES = 2268, IDC_ABORT = 2269, IDC_PATH = 2342, kFieldgenMessage = 1432 };

}  // namespace

// The launcher pipe of one FIELDGEN run, stopped with the dialog.
class FieldgenPipe : public CRedirectPipe {
 public:
  // The derived destructor runs before the base one, so the child is terminated while the pipe
  // object is still whole.
  ~FieldgenPipe() override { TerminateChildProcess(); }
};

CDlgGaussWrapper::CDlgGaussWrapper(const std::string& executable, const std::string& workFolder, QWidget* parent)
    : CDialogZELT(IDD_GAUSS_WRAPPER, parent), m_executable(executable), m_workFolder(workFolder),
      m_pipe(std::make_unique<FieldgenPipe>()) {
  setWindowTitle("FIELDGEN");
  m_nFlags |= 0x1;
  m_lines = new QListWidget(this);
  setKitControlId(m_lines, IDC_LINES);
  auto* path = new CStaticFileName(IDC_PATH, this);
  path->SetFileName(executable);
  m_abort = new CButtonZELT("Abort", IDC_ABORT, this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(new CButtonZELT("Help...", IDC_KIT_HELP, this));
  buttons->addStretch();
  buttons->addWidget(m_abort);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(path);
  layout->addWidget(m_lines, 1);
  layout->addLayout(buttons);
  connect(m_abort, &QAbstractButton::clicked, this, [this] { abortOrClose(); });
}

// The pipe goes first, while the dialog it has as owner still has all its members. Its destructor
// ends a child that is still running.
CDlgGaussWrapper::~CDlgGaussWrapper() { m_pipe.reset(); }

bool CDlgGaussWrapper::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  // Owner and message are set before the start, so that the first notification already has a
  // receiver.
  m_pipe->SetOwner(this);
  m_pipe->SetNotifyMessage(kFieldgenMessage);
  // FIELDGEN finds its name file in the folder it starts in: the run's own.
  m_pipe->StartChildProcess(CommandLine{{m_executable}}, m_workFolder);
  return true;
}

// Posts the event instead of handling it here, so handle() runs later from the dialog's event
// loop, whichever thread raised it. The QPointer turns null when the dialog is destroyed, and a
// late call then does nothing.
void CDlgGaussWrapper::OnRedirectNotify(int, ERedirectEvent event) {
  QPointer<CDlgGaussWrapper> self(this);
  QMetaObject::invokeMethod(this, [self, event] {
    if (self) self->handle(event);
  }, Qt::QueuedConnection);
}

void CDlgGaussWrapper::handle(ERedirectEvent event) {
  RedirectLine line;
  switch (event) {
    case REDIRECT_STARTED:
      AddLine("Executable started");
      AddLine(" ");
      break;
    case REDIRECT_ENDED:
      m_ended = true;
      // An abort can itself give a non-zero exit code, so it is not reported as a crash. m_crashed
      // keeps the message from appearing twice when an error line has already announced it.
      if (m_pipe->ExitCode() != 0 && !m_aborted && !m_crashed) {
        AddLine("Executable crashed!");
        m_crashed = true;
      }
      AddLine(" ");
      AddLine("FIELDGEN finished.");
      m_abort->setText("Close");
      break;
    case REDIRECT_OUTPUT_LINE:
      if (!m_pipe->TakeLine(line)) break;
      if (gsIsPausePrompt(line.text)) m_pipe->WriteChildStdIn("\n");
      else AddLine(QString::fromStdString(line.text));
      break;
    case REDIRECT_ERROR_LINE:
      // TakeLine stands first in the condition, so the line is fetched even after a crash has been
      // reported. Other error lines are not shown.
      if (m_pipe->TakeLine(line) && gsIsCrashLine(line.text) && !m_crashed) {
        AddLine("Executable crashed!");
        m_crashed = true;
      }
      break;
  }
}

void CDlgGaussWrapper::AddLine(const QString& text) {
  // The list follows the output while its end is in view; scrolled back by the user, it stays there.
  const QScrollBar* bar = m_lines->verticalScrollBar();
  const bool following = bar->value() == bar->maximum();
  m_lines->addItem(text);
  if (following) m_lines->scrollToBottom();
}

// While the child runs, a click terminates it and leaves the dialog open, so the output can still
// be read. m_ended is set by the pipe's end event, not here; a click after that event closes the
// dialog.
void CDlgGaussWrapper::abortOrClose() {
  if (!m_ended) {
    m_aborted = true;
    m_pipe->TerminateChildProcess();
    m_abort->setText("Close");
    return;
  }
  EndDialog(m_aborted || m_crashed ? 2 : 1);
}

void CDlgGaussWrapper::OnCancel() {
  m_pipe->TerminateChildProcess();
  EndDialog(2);
}
