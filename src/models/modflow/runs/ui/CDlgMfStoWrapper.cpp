/*
 * Runs one model process per realisation and records whether its output reported convergence.
 * OnInitDialog starts realisation 1; the launchers' messages reach OnModelMessage, and the end of
 * a process leads through onEnded to the next startRealisation or to endRuns. m_current says which
 * realisation the marks apply to, so it is set before the process starts. mfRunStochasticWrapper
 * needs a count from PrepareStochasticRuns before it can build the dialog, because that count
 * sizes the convergence flags. Both ways of closing the dialog end in restoreModel.
 */
#include "models/modflow/runs/ui/CDlgMfStoWrapper.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "base/io/FileNames.h"
#include "base/text/FormatReal.h"
#include "base/text/PathParts.h"
#include "core/prefs/ModelExecutables.h"
#include "core/project/ProjectState.h"
#include "models/modflow/mf2kfiles/SuperFile.h"
#include "models/modflow/runs/StochasticPreparation.h"
#include "models/modflow/runs/StochasticResults.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/ModflowRunMonitor.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/solution/SolutionReader.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_STO_WRAPPER = 4328, IDC_SHEET = 2286, kMfStoWrapperElapsedTimer = 131, kMfStoWrapperRemainingTimer = 132,
  kFirstMessage = 1024 + 411, kSecondMessage = 1024 + 412, kMfStoWrapperParameterRandomization = 0,
};

bool contains(const std::string& text, const char* phrase) { return text.find(phrase) != std::string::npos; }

// The super file's name file: MODFLOW-2000 reads the name file named by its first argument.
std::string nameFileOf(const std::string& superFile) {
  // Only the bare name is kept, because the process is started in the super file's own folder:
  // "runs/a.mfs" gives "a.mfn".
  std::string base = ouGetFileName(superFile);
  ioRemoveExtension(base);
  return base + ".mfn";
}

}  // namespace

// The convergence flags start at 0, so a realisation whose output never says anything about
// convergence counts as not converged.
CDlgMfStoWrapper::CDlgMfStoWrapper(const std::string& executable, int count, QWidget* parent)
    : CDlgMfChainRun(IDD_STO_WRAPPER, false, parent),
      m_executable(executable),
      m_count(count),
      m_converged(count, 0),
      m_pipes{std::make_unique<MfChainPipe>(), std::make_unique<MfChainPipe>()},
      m_sheet(new CSpreadSheetZELT(this)) {
  setWindowTitle("Stochastic MODFLOW 2000");
  m_help->setText("Help....");
  setKitControlId(m_sheet, IDC_SHEET);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_status);
  layout->addWidget(m_sheet, 1);
  layout->addLayout(NewTimesRow());
  layout->addWidget(m_lines, 1);
  AddClosingRows(layout);
  resize(600, 640);
  connect(m_button, &QAbstractButton::clicked, this, [this] { OnAbortClose(); });
}

CDlgMfStoWrapper::~CDlgMfStoWrapper() {
  // The launchers hold this dialog as their owner, so they go first, while its other members still
  // exist.
  for (auto& pipe : m_pipes) pipe.reset();
}

// Row 0 holds the headings and row r realisation r; column 0 names the run, column 1 takes the
// convergence mark and the parameters follow from column 2. Without parameter randomization names
// stays empty, which leaves two columns and m_count runs.
void CDlgMfStoWrapper::buildSheet() {
  const EMfSimulation* s = mfSimulation().get();
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> texts;
  int rows = m_count;
  if (s && s->sto1 == kMfStoWrapperParameterRandomization) {
    bool arrays = false;
    // One parameter with multiple arrays is enough to take the number of runs from the data sets.
    // Otherwise the first entry of runValues gives it: 50 values there make 50 rows below the
    // heading.
    for (const EMf2kParam& p : s->parameters) arrays |= p.GetEffectiveArrayType(s->runMethod) == kArrayTypeMultiple;
    rows = arrays ? EMf2kParam::GetMinDataSetCount(s->parameters, s->runMethod)
                  : (s->runValues.empty() ? 0 : static_cast<int>(s->runValues.front().size()));
    mfReportedParameterTexts(*s, rows, names, texts);
  }
  m_sheet->SetColumnCount(2 + static_cast<int>(names.size()));
  m_sheet->SetRowCount(rows + 1);
  m_sheet->SetFixedRowCount(1);
  m_sheet->SetFixedColumnCount(1);
  m_sheet->SetItemText(0, 1, "Converged");
  for (size_t c = 0; c < names.size(); ++c) m_sheet->SetItemText(0, 2 + static_cast<int>(c), names[c]);
  for (int r = 1; r <= rows; ++r) {
    m_sheet->SetItemText(r, 0, "Run " + std::to_string(r));
    // texts counts runs from 0 while the sheet has its heading in row 0, so row 3 shows texts[2].
    for (size_t c = 0; c < names.size(); ++c) m_sheet->SetItemText(r, 2 + static_cast<int>(c), texts[r - 1][c]);
    for (int c = 1; c < m_sheet->GetColumnCount(); ++c) m_sheet->SetItemState(r, c, CELL_READONLY);
  }
}

bool CDlgMfStoWrapper::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  buildSheet();
  ResetRunControls();
  // Each launcher gets its own message number, by which OnModelMessage finds the pipe to read
  // from. This has to be done before the first process starts and sends output.
  for (int i = 0; i < 2; ++i) {
    m_pipes[i]->SetOwner(this);
    m_pipes[i]->SetNotifyMessage(i == 0 ? kFirstMessage : kSecondMessage);
  }
  StartProgress(kMfStoWrapperElapsedTimer, kMfStoWrapperRemainingTimer, m_count);
  startRealisation(1);
  return true;
}

// PrepareStochasticRun fills m_superFile, so the command line and the working folder can only be
// built after it. A failure here ends all the runs; the realisation is not skipped.
void CDlgMfStoWrapper::startRealisation(int realisation) {
  m_current = realisation;
  EMfSimulation* s = mfSimulation().get();
  if (!s || !s->PrepareStochasticRun(realisation, m_superFile, true)) {
    AddLine("The files of realisation " + std::to_string(realisation) + " could not be written.");
    endRuns("Error");
    return;
  }
  m_status->setText(QString("Running Simulation %1...").arg(realisation));
  // The launchers take turns, so a process started from onEnded does not use the launcher whose
  // end is still being handled: realisation 3 gives (3 - 1) % 2 = 0, the first one, after
  // realisation 2 on the second.
  pipeOf(realisation).StartChildProcess(CommandLine{{m_executable, nameFileOf(m_superFile), "1"}},
                                        ouGetFilePath(m_superFile));
}

void CDlgMfStoWrapper::OnModelMessage(int message, ERedirectEvent event) {
  MfChainPipe& pipe = *m_pipes[message == kSecondMessage ? 1 : 0];
  RedirectLine line;
  switch (event) {
    case REDIRECT_STARTED: AddLine(QString("MODFLOW 2000 started")); break;
    case REDIRECT_ENDED: onEnded(); break;
    case REDIRECT_OUTPUT_LINE:
      if (!pipe.TakeLine(line)) break;
      // A pause prompt is answered with a newline, as a key press would be, so that the process
      // goes on; the prompt itself is not listed.
      if (mfIsPausePrompt(line.text))
        pipe.WriteChildStdIn("\n");
      else
        onOutputLine(line.text);
      break;
    case REDIRECT_ERROR_LINE:
      if (pipe.TakeLine(line) && mfIsCrashLine(line.text)) {
        AddLine(QString("MODFLOW 2000 crashed!"));
        markRealisation(false);
      }
      break;
  }
}

void CDlgMfStoWrapper::onOutputLine(const std::string& text) {
  // Each mark overwrites the one before, so the last matching line of a realisation decides its
  // flag.
  if (contains(text, "success")) {
    markRealisation(true);
  } else if (contains(text, "without converging") || contains(text, "Error condition or warning reported")) {
    markRealisation(false);
    ListFile(ouGetFilePath(m_superFile) + "mf2kerr.p00");
  }
  AddLine(text);
}

void CDlgMfStoWrapper::markRealisation(bool converged) {
  // m_current counts from 1 and m_converged from 0; a number outside the prepared realisations
  // changes nothing.
  if (m_current < 1 || m_current > m_count) return;
  m_converged[m_current - 1] = converged ? 1 : 0;
  // The sheet can have fewer rows than m_count, since buildSheet may take its rows from the
  // parameters. The flag is kept even then.
  if (m_current < m_sheet->GetRowCount()) m_sheet->SetItemText(m_current, 1, converged ? "YES" : "NO");
  m_sheet->Refresh();
}

void CDlgMfStoWrapper::onEnded() {
  if (m_ended) return;
  // The end of an aborted process arrives here too, and m_aborted keeps it from starting the next
  // realisation.
  if (m_current >= m_count || m_aborted) {
    endRuns(m_aborted ? "Aborted" : "Finished");
    return;
  }
  m_progress.Step(1);
  startRealisation(m_current + 1);
}

void CDlgMfStoWrapper::endRuns(const char* status) {
  m_ended = true;
  // The scratch array folder goes however the runs end, not only on the first launcher.
  mfRemoveStochasticScratchFolder();
  AddLine(QString("Stochastic runs finished."));
  ShowEnded();
  m_status->setText(status);
  // "Aborted" and "Error" stop here: only a full set of runs preselects reading the solution and
  // writes the results.
  if (std::string(status) != "Finished") return;
  m_readSolution->setChecked(true);
  if (EMfSimulation* s = mfSimulation().get()) s->WriteStochasticResults(m_converged, ElapsedText());
}

void CDlgMfStoWrapper::OnAbortClose() {
  // While the runs go on, the first press only terminates the processes and the dialog stays open;
  // a press after the end closes it.
  if (!m_ended) {
    m_aborted = true;
    m_button->setText("Close");
    for (auto& pipe : m_pipes) pipe->TerminateChildProcess();
    return;
  }
  m_progress.Stop();
  const bool read = m_readSolution->isChecked();
  CDialogZELT::OnOK();
  // The solution is read before restoreModel changes the simulation's state.
  if (read) mfReadSolution(mfGetSuperFileName());
  restoreModel(read);
}

void CDlgMfStoWrapper::restoreModel(bool keepRunState) {
  if (EMfSimulation* s = mfSimulation().get())
    if (s->runFlags[2]) s->RestoreAfterStochasticRuns(keepRunState);
}

void CDlgMfStoWrapper::OnCancel() {
  // The processes are stopped before their scratch folder is removed. After endRuns the folder has
  // already been dealt with.
  for (auto& pipe : m_pipes) pipe->TerminateChildProcess();
  if (!m_ended) mfRemoveStochasticScratchFolder();
  m_ended = true;
  m_progress.Stop();
  CDialogZELT::OnCancel();
  // Closed by its window, the dialog reads nothing, but the last realisation's values must not stay.
  restoreModel(false);
}

void mfRunStochasticWrapper() {
  EMfSimulation* simulation = mfSimulation().get();
  int count = 0;
  if (!simulation || !simulation->PrepareStochasticRuns(count)) return;
  CDlgMfStoWrapper dialog(GetModelExecutablePath(MODEL_MODFLOW), count, QApplication::activeWindow());
  // Closing the dialog by its window gives another result than 1 and leaves the project's flags
  // alone.
  if (dialog.DoModal() == 1) setProjectModifiedFlags(PM_MODFLOW, 1);
}
