/*
 * Runs the programs of an estimation one at a time through a single launcher. Each Start records
 * the running program and the one meant to follow; launcher events come back through
 * OnModelMessage, which calls the derived class's hooks, and it is for OnChildEnded to go on to
 * m_next. Output lines fill the iteration table and the output list. SetFiles has to come before
 * any step, since file names and the working folder are built from it.
 */
#include "models/modflow/runs/ui/EstimationRunDialog.h"

#include <QLabel>

#include "base/text/PathParts.h"
#include "models/modflow/runs/EstimationFileRewrites.h"
#include "models/modflow/runs/ui/RunSheets.h"
#include "models/modflow/simulation/ModflowRunMonitor.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

// The message number is 1435; OnModelMessage ignores it because this dialog has only one launcher.
enum { IDC_ITERATIONS = 2286, kMessage = 1024 + 411 };

}  // namespace

bool mfLineContains(const std::string& text, const char* phrase) { return text.find(phrase) != std::string::npos; }

CDlgMfEstimationRun::CDlgMfEstimationRun(int resource, bool withBar, MfEstimationPrograms programs, bool pest,
                                         const std::vector<std::string>& names, const std::string& labelHeading,
                                         const std::string& objectiveHeading, QWidget* parent)
    : CDlgMfChainRun(resource, withBar, parent),
      m_programs(std::move(programs)),
      m_pestMode(pest),
      m_output(names, labelHeading, objectiveHeading),
      m_pipe(std::make_unique<MfChainPipe>()),
      m_iterations(new CSpreadSheetZELT(this)) {
  setKitControlId(m_iterations, IDC_ITERATIONS);
  m_pipe->SetOwner(this);
  m_pipe->SetNotifyMessage(kMessage);
}

// Destroying the launcher terminates a child still running, here while the other members it may
// report to still exist.
CDlgMfEstimationRun::~CDlgMfEstimationRun() { m_pipe.reset(); }

void CDlgMfEstimationRun::SetFiles(const std::string& base) {
  m_base = base;
  m_name = ouGetFileName(base);
  m_folder = ouGetFilePath(base);
}

std::string CDlgMfEstimationRun::SuperFilePath() const { return m_base + ".mfs"; }

// The child's events are queued, so the state set here, m_error included, is in place before
// OnChildEnded looks at it.
void CDlgMfEstimationRun::Start(Program program, Program next, const CommandLine& command, const char* status) {
  m_currentProgram = program;
  m_next = next;
  m_status->setText(status);
  m_running = true;
  // A program that does not start ends the chain as an error: its end follows, and "Finished" with
  // "Read solution on exit" checked would pass the missing run off as done.
  if (!m_pipe->StartChildProcess(command, m_folder)) m_error = true;
}

void CDlgMfEstimationRun::StartPest(Program next, const char* status) {
  mfFixPestBatchFiles(m_base);
  Start(kEstimation, next, CommandLine{{m_programs.pest, m_name}}, status);
}

void CDlgMfEstimationRun::StartPar2Sen(Program next, const char* status) {
  mfCopySenToTemporary(m_base);
  // The child works in m_folder and gets bare names, while the file rewrites take the full base
  // path.
  Start(kPar2Sen, next, CommandLine{{m_programs.par2sen, m_name + ".par", m_name + ".t_snn"}}, status);
}

void CDlgMfEstimationRun::StartModflowOnTemporarySen(const char* status) {
  mfUseTemporarySenFile(SuperFilePath());
  // The .t_snn file is the one StartPar2Sen creates and passes to PAR2SEN, so that step comes
  // first.
  mfSetSenFileNoSensitivities(m_base + ".t_snn");
  Start(kModflow, kNone, CommandLine{{m_programs.modflow, m_name + ".mfn"}}, status);
}

void CDlgMfEstimationRun::ShowIterations() { mfShowIterationTable(*m_iterations, m_output.Table()); }

void CDlgMfEstimationRun::OnModelMessage(int, ERedirectEvent event) {
  RedirectLine line;
  switch (event) {
    case REDIRECT_STARTED: OnChildStarted(); break;
    case REDIRECT_ENDED:
      // Cleared before the hook, because OnChildEnded may start the next program, which sets it
      // again.
      m_running = false;
      OnChildEnded();
      break;
    case REDIRECT_OUTPUT_LINE:
      if (m_pipe->TakeLine(line)) onOutputLine(line.text);
      break;
    case REDIRECT_ERROR_LINE:
      // Other error output is taken from the launcher but not listed.
      if (m_pipe->TakeLine(line) && mfIsCrashLine(line.text)) OnCrashLine();
      break;
  }
}

void CDlgMfEstimationRun::onOutputLine(const std::string& text) {
  if (!m_pestMode && m_output.ReadingValues()) {
    m_output.ReadValueWords(text);
    ShowIterations();
  }
  if (mfIsPausePrompt(text)) {
    // The program waits for a key here; the line feed answers it, and the prompt itself is not
    // listed.
    m_pipe->WriteChildStdIn("\n");
    return;
  }
  AddLine(ApplyLineRules(text) ? text : std::string());
}
