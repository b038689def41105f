/*
 * Runs one of the T-PROGS programs as a child process and shows its output and progress until it
 * ends. The pipe's notifications are queued to handle(), which passes output lines, error lines
 * and the end of the process to their own methods. These watch the text for known phrases, since
 * success and progress are read from what the program prints. The shared record's runOk carries
 * the result: it is cleared before a run, set by the success phrase and tested in onEnded. A
 * successful MCMOD run goes straight on to TSIM in the same dialog.
 */
#include "geom/borehole/tprogs/ui/CDlgTprogsModel.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QVBoxLayout>
#include <sstream>

#include "base/Messages.h"
#include "core/launch/RedirectPipe.h"
#include "core/launch/ui/RunOutputList.h"
#include "core/prefs/ModelExecutables.h"
#include "core/project/ProjectState.h"
#include "geom/borehole/tprogs/TprogsRecord.h"
#include "uikit/ControlHints.h"
#include "uikit/ui/ButtonZELT.h"

namespace {

enum {
  IDD_TPROGS_MODEL = 3395,
  IDC_LINES = 2268,
  IDC_ABORT = 2269,
  IDC_ELAPSED = 2270,
  IDC_REMAINING = 2271,
  kElapsedTimer = 131,
  kRemainingTimer = 132,
  kTprogsMessage = 1444 + 420,
  kPage = 18,
};

// The program constant is the index, so the order of the names must match the constants; a value
// outside 0 to 2 gives an empty name.
const char* programName(int program) {
  static const char* const names[] = {"GAMEAS", "MCMOD", "TSIM"};
  return program >= 0 && program <= 2 ? names[program] : "";
}

bool contains(const std::string& text, const char* phrase) { return text.find(phrase) != std::string::npos; }

}  // namespace

// The launcher pipe of one dialog, stopped with it.
class TprogsPipe : public CRedirectPipe {
 public:
  ~TprogsPipe() override { TerminateChildProcess(); }
};

CDlgTprogsModel::CDlgTprogsModel(const CommandLine& command, const std::string& runFolder, int program, QWidget* parent)
    : CDialogZELT(IDD_TPROGS_MODEL, parent),
      m_command(command),
      m_runFolder(runFolder),
      m_program(program),
      m_pipe(std::make_unique<TprogsPipe>()) {
  tpGetTprogs().runOk = 0;
  m_nFlags |= 0x1;
  m_lines = new QListWidget(this);
  setKitControlId(m_lines, IDC_LINES);
  m_lines->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  m_elapsed = new QLabel(" ", this);
  setKitControlId(m_elapsed, IDC_ELAPSED);
  m_remaining = new QLabel(" ", this);
  setKitControlId(m_remaining, IDC_REMAINING);
  m_button = new CButtonZELT("Abort", IDC_ABORT, this);
  auto* times = new QHBoxLayout;
  times->addWidget(m_elapsed);
  times->addStretch();
  times->addWidget(m_remaining);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(m_button);
  buttons->addWidget(new CButtonZELT("Help...", IDC_KIT_HELP, this));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_lines, 1);
  layout->addLayout(times);
  layout->addLayout(buttons);
  resize(560, 420);
  connect(m_button, &QAbstractButton::clicked, this, [this] { onAbortOrClose(); });
}

// The pipe goes first, which terminates the child while the rest of the dialog still exists; only
// then are the progress timers stopped.
CDlgTprogsModel::~CDlgTprogsModel() {
  m_pipe.reset();
  m_progress.Stop();
}

bool CDlgTprogsModel::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  setWindowTitle("TPROGS");
  for (int i = 0; i < kPage / 2; ++i) m_lines->addItem(" ");
  m_button->setText("Abort");
  m_elapsed->setText(" ");
  m_remaining->setText(" ");
  // Owner and message are set before the child starts, so that its first notification already has
  // a receiver.
  m_pipe->SetOwner(this);
  m_pipe->SetNotifyMessage(kTprogsMessage);
  m_pipe->StartChildProcess(m_command, m_runFolder);
  m_progress.Init();
  m_progress.owner = this;
  m_progress.SetTotalElapsedId(IDC_ELAPSED);
  m_progress.SetTotalRemainingId(IDC_REMAINING);
  m_progress.SetElapsedTimer(kElapsedTimer, 1000);
  m_progress.SetRemainingTimer(kRemainingTimer, 2000);
  // One step per realization suits TSIM; GAMEAS replaces this total once it prints its number of
  // data.
  m_progress.totalSteps = tpGetTprogs().realizations;
  return true;
}

// The event is handled later from the dialog's own event loop, not inside the pipe's call. The
// guarded pointer turns null if the dialog is destroyed in the meantime, and the event is then
// dropped.
void CDlgTprogsModel::OnRedirectNotify(int, ERedirectEvent event) {
  QPointer<CDlgTprogsModel> self(this);
  QMetaObject::invokeMethod(
      this,
      [self, event] {
        if (self) self->handle(event);
      },
      Qt::QueuedConnection);
}

void CDlgTprogsModel::handle(ERedirectEvent event) {
  RedirectLine line;
  switch (event) {
    case REDIRECT_STARTED:
      AddLine(QString("%1 started").arg(programName(m_program)));
      break;
    case REDIRECT_OUTPUT_LINE:
      if (m_pipe->TakeLine(line)) onOutputLine(line.text);
      break;
    case REDIRECT_ERROR_LINE:
      onErrorLine(m_pipe->TakeLine(line) ? line.text : "");
      break;
    case REDIRECT_ENDED:
      onEnded();
      break;
  }
}

void CDlgTprogsModel::onOutputLine(const std::string& text) {
  tprogsrec& tp = tpGetTprogs();
  if (contains(text, "Successful Completion")) {
    tp.runOk = 1;
    // After MCMOD the progress is left alone, because onEnded starts it again for TSIM.
    if (m_program != TP_MCMOD) m_progress.Stop();
  }
  // The programs wait for a key after some messages.
  if (contains(text, "Unable to")) m_pipe->WriteChildStdIn("\n");
  // These MCMOD lines are kept out of the list. The test comes after the success and "Unable to"
  // checks, so those still see every line.
  if (m_program == TP_MCMOD &&
      (contains(text, "wr,") || contains(text, "computing t") || contains(text, "spectrally decomposing")))
    return;
  if (m_program == TP_GAMEAS && contains(text, "Number of data:")) {
    std::istringstream tokens(text);
    std::string token;
    long count = 0;
    // The count is the fourth word: "Number of data: 25000" gives 25000, and 25000 / 1000 + 1
    // makes 26 steps. The added 1 keeps the total above zero for fewer than 1000 data.
    for (int k = 0; k < 4 && tokens >> token; ++k)
      if (k == 3) count = std::strtol(token.c_str(), nullptr, 10);
    m_progress.totalSteps = static_cast<int>(count / 1000 + 1);
    m_progress.Start();
    AddLine("");
  } else if (m_program == TP_GAMEAS && contains(text, "Data #:")) {
    m_progress.Step(1);
  } else if (m_program == TP_TSIM && contains(text, "Done with simulation")) {
    AddLine("");
    AddLine("");
    m_progress.Step(1);
  }
  AddLine(QString::fromStdString(text));
}

void CDlgTprogsModel::onErrorLine(const std::string& text) {
  // Only text with one of these marks is shown and reported as a crash, but any error notification
  // stops the progress.
  if (contains(text, "run-time") || contains(text, "fort") || contains(text, "forrt")) {
    AddLine(QString::fromStdString(text));
    AddLine(QString("%1 crashed").arg(programName(m_program)));
  }
  m_progress.Stop();
}

void CDlgTprogsModel::onEnded() {
  tprogsrec& tp = tpGetTprogs();
  if (m_aborted) return;
  // runOk is cleared again so that TSIM has to report its own success. As m_program is now TSIM,
  // the next end skips this branch and finishes the dialog, and until then the button keeps
  // offering Abort.
  if (tp.runOk && m_program == TP_MCMOD) {
    m_remaining->setText(" ");
    m_command = CommandLine{{GetModelExecutablePath(MODEL_TSIM), "tsim.par"}};
    m_program = TP_TSIM;
    m_progress.Start();
    tp.runOk = 0;
    m_pipe->StartChildProcess(m_command, m_runFolder);
    return;
  }
  if (tp.runOk) {
    m_remaining->setText("0 seconds remaining");
  } else {
    utMessage(MSG_ERROR, std::string("Unsuccessful ") + programName(m_program) + " run");
    AddLine(QString("%1 terminated").arg(programName(m_program)));
  }
  m_button->setText("Close");
}

// An abort ends the run as the user's choice: no failure is reported for it afterwards.
bool CDlgTprogsModel::killRunningChild() {
  if (!m_pipe->IsChildRunning()) return false;
  // Set before the child is terminated, so that onEnded ignores the end this causes and neither
  // reports a failure nor starts TSIM.
  m_aborted = true;
  m_pipe->TerminateChildProcess();
  m_button->setText("Close");
  tpGetTprogs().runOk = 0;
  return true;
}

// While a child runs, a click only aborts it and the dialog stays open with its output; the next
// click closes it and marks the project data as modified.
void CDlgTprogsModel::onAbortOrClose() {
  if (killRunningChild()) return;
  m_progress.Stop();
  CDialogZELT::OnOK();
  setProjectModifiedFlags(PM_DATA, 1);
}

// Unlike the button, this ends the child and closes the dialog in one go, without marking the
// project as modified.
void CDlgTprogsModel::OnCancel() {
  killRunningChild();
  m_progress.Stop();
  CDialogZELT::OnCancel();
}

void CDlgTprogsModel::AddLine(const QString& text) { lnAddRunOutputLine(m_lines, text, kPage); }

// The progress timers address the two labels by control id; any other id is ignored.
void CDlgTprogsModel::SetItemText(int id, const std::string& text) {
  if (id == IDC_ELAPSED) m_elapsed->setText(QString::fromStdString(text));
  if (id == IDC_REMAINING) m_remaining->setText(QString::fromStdString(text));
}

void CDlgTprogsModel::HideItem(int id) {
  if (id == IDC_ELAPSED) m_elapsed->hide();
  if (id == IDC_REMAINING) m_remaining->hide();
}

bool CDlgTprogsModel::StartTimer(int timerId, int intervalMs) { return m_timers.Start(timerId, intervalMs); }

void CDlgTprogsModel::StopTimer(int timerId) { m_timers.Stop(timerId); }

double CDlgTprogsModel::Now() { return RunProgressTimers::Now(); }

// Returns once the dialog is closed; the caller finds the outcome in the record's runOk.
void tpRunModelDialog(const CommandLine& command, const std::string& runFolder, int program) {
  CDlgTprogsModel dialog(command, runFolder, program);
  dialog.DoModal();
}
