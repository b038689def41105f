/*
 * Takes each realisation through a chain of child processes and collects one result row for it.
 * Each process end arrives in OnChildEnded, which starts the program held in m_next or calls
 * endRealisation; that records the row and starts the next realisation, or calls endRuns.
 * Meanwhile ApplyLineRules turns output lines into shared state such as m_error, m_mf2pestDone and
 * m_residual, on which those methods act. m_forwardPending tells a realisation's first model run
 * from the later one.
 */
#include "models/modflow/runs/ui/CDlgMfStoinvWrapper.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QVBoxLayout>

#include "base/io/FileNames.h"
#include "base/text/FormatReal.h"
#include "core/prefs/ModelExecutables.h"
#include "core/project/ProjectState.h"
#include "models/modflow/mf2kfiles/SuperFile.h"
#include "models/modflow/runs/EstimationFileRewrites.h"
#include "models/modflow/runs/ForwardHeads.h"
#include "models/modflow/runs/StochasticPreparation.h"
#include "models/modflow/runs/ui/RunSheets.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/solution/SolutionReader.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_STOINV_WRAPPER = 3412, IDC_SUPER_FILE = 2398, IDC_REALISATION_STATUS = 2399, IDC_REALISATIONS = 2413,
  IDC_STEP_ELAPSED = 2400, IDC_STEP_REMAINING = 2401, kMfStoinvWrapperElapsedTimer = 131, kMfStoinvWrapperRemainingTimer = 132,
};
// The order is that of the sheet's columns, and COLUMN_VALUES is the first of the parameters:
// parameter i stands in column 5 + i.
enum { COLUMN_RUN, COLUMN_CONVERGED, COLUMN_TIME, COLUMN_MAX_ITER, COLUMN_RESIDUAL, COLUMN_VALUES };

std::string real(double value) { return ouFormatReal(value, -1, 15, 0); }

}  // namespace

// The flags start at 0, so realisations that are never reached go into the results as not
// converged.
CDlgMfStoinvWrapper::CDlgMfStoinvWrapper(MfEstimationPrograms programs, bool pest, int count,
                                         const std::string& superFile, const std::vector<std::string>& names,
                                         QWidget* parent)
    : CDlgMfEstimationRun(IDD_STOINV_WRAPPER, true, std::move(programs), pest, names, "Iter", "Residual", parent),
      m_count(count),
      m_superFile(superFile),
      m_names(names),
      m_converged(count, 0),
      m_realisations(new CSpreadSheetZELT(this)),
      m_realisationStatus(NewLabel(IDC_REALISATION_STATUS)) {
  setKitControlId(m_realisations, IDC_REALISATIONS);
  QLabel* superFileText = NewLabel(IDC_SUPER_FILE);
  superFileText->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(superFileText);
  layout->addWidget(m_status);
  layout->addWidget(m_realisationStatus);
  // Extra height goes a third to the iterations and two thirds to the output; the finished
  // realisations only widen.
  layout->addWidget(m_realisations);
  layout->addWidget(m_iterations, 1);
  auto* stepTimes = new QHBoxLayout;
  stepTimes->addWidget(NewLabel(IDC_STEP_ELAPSED), 1);
  stepTimes->addWidget(NewLabel(IDC_STEP_REMAINING), 1);
  layout->addLayout(stepTimes);
  layout->addLayout(NewTimesRow());
  layout->addWidget(m_bar);
  layout->addWidget(m_lines, 2);
  AddClosingRows(layout);
  resize(700, 760);
  connect(m_button, &QAbstractButton::clicked, this, [this] { OnAbortClose(); });
}

CDlgMfStoinvWrapper::~CDlgMfStoinvWrapper() {
  // The log is still open here only when endRuns did not run, as when the dialog is closed by its
  // window during the runs.
  if (m_log) std::fclose(m_log);
}

bool CDlgMfStoinvWrapper::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  setWindowTitle(m_pestMode ? "STOCHASTIC INVERSE - PEST" : "STOCHASTIC INVERSE - MF2KPES");
  dlgSetItemText(this, IDC_SUPER_FILE, QString::fromStdString(m_superFile));
  m_realisations->SetColumnCount(COLUMN_VALUES + static_cast<int>(m_names.size()));
  // Only the heading row exists at first; endRealisation adds one row for each realisation it
  // records.
  m_realisations->SetRowCount(1);
  m_realisations->SetFixedRowCount(1);
  // The column runs on from the fixed headings into the names, so the headings must keep the order
  // of the COLUMN_ values: "Run" is 0, "Residual" 4 and the first name 5.
  int column = 0;
  for (const char* heading : {"Run", "Converged", "Time", "Max iter", "Residual"})
    m_realisations->SetItemText(0, column++, heading);
  for (const std::string& name : m_names) m_realisations->SetItemText(0, column++, name);
  ShowIterations();
  ResetRunControls();
  StartProgress(kMfStoinvWrapperElapsedTimer, kMfStoinvWrapperRemainingTimer, m_count);
  m_progress.SetStepElapsedId(IDC_STEP_ELAPSED);
  m_progress.SetStepRemainingId(IDC_STEP_REMAINING);
  // When nothing was started, no process end will ever arrive to finish the runs, so they are
  // ended here.
  if (!startRealisation(1)) endRuns();
  return true;
}

// Sets m_current first, as the output rules and endRealisation work for that realisation. When the
// files cannot be written it only sets m_unwritten and returns false; ending the runs is left to
// the caller.
bool CDlgMfStoinvWrapper::startRealisation(int realisation) {
  m_current = realisation;
  EMfSimulation* s = mfSimulation().get();
  if (!s || !s->PrepareStochasticRun(realisation, m_realisationFile, true)) {
    AddLine("The files of realisation " + std::to_string(realisation) + " could not be written.");
    m_unwritten = true;
    return false;
  }
  // PrepareStochasticRun has filled m_realisationFile. SetFiles takes that path without its
  // extension, before m_base and m_name are used for the log, the ".snn" file and the command
  // line.
  std::string base = m_realisationFile;
  ioRemoveExtension(base);
  SetFiles(base);
  // The log is opened with the first realisation and stays open for the later ones; opening it
  // each time with "w" would wipe what was logged before.
  if (!m_log) m_log = std::fopen((m_base + ".output").c_str(), "w");
  m_realisationStatus->setText(QString("Running Simulation %1...").arg(realisation));
  mfSetSenFileNoSensitivities(m_base + ".snn");
  // While this is set, a "TOTAL SUM" in the model's output is not taken as the residual, and the
  // end of the process leads to the takeover of its heads in OnChildEnded.
  m_forwardPending = true;
  // The second argument is the program to follow: MF2PEST with PEST, otherwise the estimation at
  // once.
  Start(kModflow, m_pestMode ? kMf2Pest : kEstimation, CommandLine{{m_programs.modflow, m_name + ".mfn", "1"}},
        "Running MODFLOW-2000");
  return true;
}

// Leaves the chain of programs as it is; the flag makes endRealisation record the realisation with
// "N" and without values.
void CDlgMfStoinvWrapper::OnCrashLine() {
  AddLine(QString("MODFLOW 2000 crashed!"));
  m_crashed = true;
}

// The rules depend on the program now running, since the same words can come from several of them.
// A "TOTAL SUM", for example, is only a residual for a model run after the forward one, but also
// an iteration's objective during the estimation.
bool CDlgMfStoinvWrapper::ApplyLineRules(const std::string& text) {
  double value = 0.0;
  switch (m_currentProgram) {
    case kModflow:
      if (mfLineContains(text, "TOTAL SUM") && !m_forwardPending) {
        if (MfEstimationOutput::ReadTotalSum(text, value)) m_residual = value;
      } else if (mfLineContains(text, "Error")) {
        m_error = true;
      }
      break;
    case kPar2Sen:
      if (mfLineContains(text, "Error")) m_error = true;
      break;
    case kEstimation:
      // A "Parameter names" line goes on to the later rules.
      if (mfLineContains(text, "Parameter names")) m_output.ReadParameterNames(text);
      if (mfLineContains(text, "New parameter values")) {
        m_output.ReadNewParameterValues(text);
        ShowIterations();
        return false;
      } else if (mfLineContains(text, "STARTING VALUES OF REGRESSION") || mfLineContains(text, "UPDATED ESTIMATES")) {
        m_output.StartValueReading();
        ShowIterations();
      } else if (mfLineContains(text, "value of measurement objective") || mfLineContains(text, "Starting phi for this iteration")) {
        // The sheet is redrawn only when a number could be read and SetObjective took it.
        if (MfEstimationOutput::ReadTrailingReal(text, value) && m_output.SetObjective(value)) ShowIterations();
      } else if (mfLineContains(text, "TOTAL SUM")) {
        if (MfEstimationOutput::ReadTotalSum(text, value)) {
          // Each total replaces the one before, so the "Residual" column ends up with the last one
          // read.
          m_residual = value;
          if (m_output.SetObjective(value)) ShowIterations();
        }
      } else if (mfLineContains(text, "PEST run complete") && !m_error) {
        m_next = kPar2Sen;
      } else if (mfLineContains(text, "Error")) {
        m_error = true;
      }
      break;
    case kMf2Pest:
      // A text that contains "pst" has at least three characters, so the comparison from position
      // 1 stays inside it. " ok a.pst" has "ok" at positions 1 and 2 and is passed over, while "
      // a.pst" sets the flag.
      if (mfLineContains(text, "pst") && text.compare(1, 2, "ok") != 0) m_mf2pestDone = true;
      break;
    case kNone: break;
  }
  return true;
}

void CDlgMfStoinvWrapper::OnChildEnded() {
  // An end that arrives after endRuns or OnCancel must not start another program.
  if (m_ended) return;
  // An error ends only this realisation, and endRealisation goes on with the next. An abort takes
  // the same way, but there m_aborted ends the runs.
  if (m_aborted || m_error) {
    endRealisation();
    return;
  }
  if (m_forwardPending) {
    m_forwardPending = false;
    // A head file that does not read leaves the starting heads; the estimation goes on either way.
    mfUseHeadsAsStartingHeads(m_base + ".hed");
    // The same realisation is prepared a second time, after the heads were taken over and before
    // the first program of the estimation starts. The last argument is false here and true for the
    // forward run.
    if (EMfSimulation* s = mfSimulation().get()) s->PrepareStochasticRun(m_current, m_realisationFile, false);
  }
  // With PEST the steps after the forward run are kMf2Pest, kEstimation, kPar2Sen, kModflow and
  // kNone; without it they are kEstimation and kNone.
  switch (m_next) {
    case kMf2Pest:
      Start(kMf2Pest, kEstimation, CommandLine{{m_programs.mf2pest, m_name + ".m2p"}}, "Running MF2PEST...");
      break;
    case kEstimation:
      if (!m_pestMode) {
        Start(kEstimation, kNone, CommandLine{{m_programs.modflow, m_name + ".mfn"}}, "Running MODFLOW PES...");
      } else if (!m_mf2pestDone) {
        // Without its control file PEST cannot run: nothing was estimated, so nothing converged.
        m_error = true;
        endRealisation();
      } else {
        // The flag is used up here, so the next realisation's MF2PEST has to report its control
        // file anew.
        m_mf2pestDone = false;
        StartPest(kPar2Sen, "Running PEST...");
      }
      break;
    case kPar2Sen: StartPar2Sen(kModflow, "Running PAR2SEN..."); break;
    case kModflow: StartModflowOnTemporarySen("Running MODFLOW-2000"); break;
    case kNone:
      // With PEST the last model run worked on a temporary sensitivity file, so the original is
      // put back before the realisation ends.
      if (m_pestMode && m_currentProgram == kModflow) mfRestoreSenFile(SuperFilePath());
      endRealisation();
      break;
  }
}

void CDlgMfStoinvWrapper::endRealisation() {
  // The step is closed before its time is read below. Steps count from 0, so realisation 1 reads
  // step 0.
  m_progress.Step(1);
  // The old row count is the index of the new row: with only the heading there it is 1, and the
  // first realisation goes into row 1.
  const int row = m_realisations->GetRowCount();
  m_realisations->SetRowCount(row + 1);
  m_realisations->SetItemText(row, COLUMN_RUN, std::to_string(m_current));
  // An aborted or crashed realisation did not converge, whatever its output said so far.
  const bool converged = !m_error && !m_aborted && !m_crashed;
  // The value cells of a realisation that did not converge stay empty, so unfinished estimates are
  // not taken for results.
  if (converged) {
    const std::vector<std::string> values = m_output.CurrentValues();
    for (size_t i = 0; i < values.size(); ++i)
      m_realisations->SetItemText(row, COLUMN_VALUES + static_cast<int>(i), values[i]);
  }
  m_realisations->SetItemText(row, COLUMN_CONVERGED, converged ? "Y" : "N");
  m_converged[m_current - 1] = converged ? 1 : 0;
  m_realisations->SetItemText(row, COLUMN_TIME, m_progress.GetStepTimeText(m_current - 1));
  m_realisations->SetItemText(row, COLUMN_MAX_ITER, m_output.CurrentLabel());
  m_realisations->SetItemText(row, COLUMN_RESIDUAL, real(m_residual));
  for (int c = 0; c < m_realisations->GetColumnCount(); ++c) m_realisations->SetItemState(row, c, CELL_READONLY);
  m_realisations->Refresh();
  // Returns before the iterations are cleared, because endRuns still writes those of the last
  // realisation to the log.
  if (m_current >= m_count || m_aborted) {
    endRuns();
    return;
  }
  // The iterations go into the log before ClearRows empties them for the next realisation.
  mfWriteGridToFile(*m_iterations, m_log);
  // Without this reset one failed realisation would make all later ones count as failed.
  m_error = m_crashed = false;
  m_residual = 0.0;
  m_output.ClearRows();
  ShowIterations();
  // A realisation whose files could not be written gets no row of its own; its flag stays 0.
  if (!startRealisation(m_current + 1)) endRuns();
}

void CDlgMfStoinvWrapper::endRuns() {
  m_ended = true;
  mfWriteGridToFile(*m_realisations, m_log);
  mfWriteGridToFile(*m_iterations, m_log);
  // The scratch array folder goes however the runs end.
  mfRemoveStochasticScratchFolder();
  ShowEnded();
  // Runs cut short by a realisation whose files could not be written did not finish.
  if (!m_aborted && !m_unwritten) m_readSolution->setChecked(true);
  m_status->setText(m_unwritten ? "Error" : "Finished");
  AddLine(QString("Stochastic inverse runs finished."));
  // The results are written after an abort or a write failure too, with 0 for the realisations
  // that were not reached.
  if (EMfSimulation* s = mfSimulation().get()) s->WriteStochasticResults(m_converged, ElapsedText());
  if (m_log) std::fclose(m_log);
  // Cleared so that the destructor does not close the same file again.
  m_log = nullptr;
}

void CDlgMfStoinvWrapper::OnAbortClose() {
  const bool read = m_readSolution->isChecked();
  // During the runs a press only stops the process; with m_aborted set, its end goes through
  // OnChildEnded, which still records the current realisation, with "N".
  if (m_running && !m_ended) {
    m_aborted = true;
    m_button->setText("Close");
    m_progress.Stop();
    m_pipe->TerminateChildProcess();
  } else {
    CDialogZELT::OnOK();
    // The solution is read before the model's state is restored below.
    if (read) mfReadSolution(mfGetSuperFileName());
  }
  if (EMfSimulation* s = mfSimulation().get()) s->RestoreAfterStochasticRuns(read);
}

void CDlgMfStoinvWrapper::OnCancel() {
  m_pipe->TerminateChildProcess();
  if (!m_ended) mfRemoveStochasticScratchFolder();
  // Set so that an end still to come from the terminated process does nothing in OnChildEnded.
  m_ended = true;
  m_progress.Stop();
  CDialogZELT::OnCancel();
  // Closed by its window, the dialog reads nothing, but the last realisation's state must not stay.
  if (EMfSimulation* s = mfSimulation().get()) s->RestoreAfterStochasticRuns(false);
}

void mfRunStochasticInverseWrapper() {
  EMfSimulation* simulation = mfSimulation().get();
  int count = 0;
  // No dialog opens when there is no simulation or its realisations could not be prepared.
  if (!simulation || !simulation->PrepareStochasticRuns(count)) return;
  std::vector<std::string> names;
  simulation->CollectEstimatedParameterNames(names);
  const bool pest = simulation->inverseModel;
  // Without PEST the chain never gets to PEST, MF2PEST or PAR2SEN, so their paths are left empty.
  MfEstimationPrograms programs{pest ? GetModelExecutablePath(MODEL_PEST) : std::string(),
                                GetModelExecutablePath(MODEL_MODFLOW),
                                pest ? GetModelExecutablePath(MODEL_MF2PEST) : std::string(),
                                pest ? GetModelExecutablePath(MODEL_PAR2SEN) : std::string()};
  // The base path has no extension: a dot in it belongs to the simulation's name.
  CDlgMfStoinvWrapper dialog(std::move(programs), pest, count, simulation->GetBasePath() + ".mfs", names,
                             QApplication::activeWindow());
  if (dialog.DoModal() == 1) setProjectModifiedFlags(PM_MODFLOW, 1);
}
