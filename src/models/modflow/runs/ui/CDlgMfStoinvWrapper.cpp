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
#include "base/text/PathParts.h"
#include "core/prefs/ModelExecutables.h"
#include "core/project/ProjectState.h"
#include "models/modflow/mf2kfiles/SuperFile.h"
#include "models/modflow/runs/EstimationFileRewrites.h"
#include "models/modflow/runs/ForwardHeads.h"
#include "models/modflow/runs/StochasticPreparation.h"
#include "models/modflow/runs/ui/RunSheets.h"
#include "models/modflow/simulation/ModflowRunMonitor.h"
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
  IDC_ITERATIONS = 2286, IDC_STEP_ELAPSED = 2400, IDC_STEP_REMAINING = 2401, kElapsedTimer = 131,
  kRemainingTimer = 132, kMessage = 1024 + 411,
};
enum { COLUMN_RUN, COLUMN_CONVERGED, COLUMN_TIME, COLUMN_MAX_ITER, COLUMN_RESIDUAL, COLUMN_VALUES };

bool contains(const std::string& text, const char* phrase) { return text.find(phrase) != std::string::npos; }

std::string real(double value) { return ouFormatReal(value, -1, 15, 0); }

QLabel* labelWithId(QWidget* parent, int id) {
  auto* label = new QLabel(" ", parent);
  setKitControlId(label, id);
  return label;
}

}  // namespace

CDlgMfStoinvWrapper::CDlgMfStoinvWrapper(MfEstimationPrograms programs, bool pest, int count,
                                         const std::string& superFile, const std::vector<std::string>& names,
                                         QWidget* parent)
    : CDlgMfChainRun(IDD_STOINV_WRAPPER, true, parent),
      m_programs(std::move(programs)),
      m_pestMode(pest),
      m_count(count),
      m_superFile(superFile),
      m_names(names),
      m_output(names, "Iter", "Residual"),
      m_converged(count, 0),
      m_pipe(std::make_unique<MfChainPipe>()),
      m_realisations(new CSpreadSheetZELT(this)),
      m_iterations(new CSpreadSheetZELT(this)),
      m_realisationStatus(labelWithId(this, IDC_REALISATION_STATUS)) {
  setKitControlId(m_realisations, IDC_REALISATIONS);
  setKitControlId(m_iterations, IDC_ITERATIONS);
  QLabel* superFileText = labelWithId(this, IDC_SUPER_FILE);
  superFileText->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(superFileText);
  layout->addWidget(m_status);
  layout->addWidget(m_realisationStatus);
  layout->addWidget(m_realisations, 1);
  layout->addWidget(m_iterations, 1);
  auto* stepTimes = new QHBoxLayout;
  stepTimes->addWidget(labelWithId(this, IDC_STEP_ELAPSED), 1);
  stepTimes->addWidget(labelWithId(this, IDC_STEP_REMAINING), 1);
  layout->addLayout(stepTimes);
  auto* times = new QHBoxLayout;
  times->addWidget(m_elapsed, 1);
  times->addWidget(m_remaining, 1);
  layout->addLayout(times);
  layout->addWidget(m_bar);
  layout->addWidget(m_lines, 2);
  layout->addWidget(m_readSolution);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(m_button);
  buttons->addWidget(m_help);
  layout->addLayout(buttons);
  resize(700, 760);
  connect(m_button, &QAbstractButton::clicked, this, [this] { OnAbortClose(); });
}

CDlgMfStoinvWrapper::~CDlgMfStoinvWrapper() {
  m_pipe.reset();
  if (m_log) std::fclose(m_log);
}

bool CDlgMfStoinvWrapper::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  setWindowTitle(m_pestMode ? "STOCHASTIC INVERSE - PEST" : "STOCHASTIC INVERSE - MF2KPES");
  dlgSetItemText(this, IDC_SUPER_FILE, QString::fromStdString(m_superFile));
  m_realisations->SetColumnCount(COLUMN_VALUES + static_cast<int>(m_names.size()));
  m_realisations->SetRowCount(1);
  m_realisations->SetFixedRowCount(1);
  int column = 0;
  for (const char* heading : {"Run", "Converged", "Time", "Max iter", "Residual"})
    m_realisations->SetItemText(0, column++, heading);
  for (const std::string& name : m_names) m_realisations->SetItemText(0, column++, name);
  showIterations();
  ResetRunControls();
  m_pipe->SetOwner(this);
  m_pipe->SetNotifyMessage(kMessage);
  StartProgress(kElapsedTimer, kRemainingTimer, m_count);
  m_progress.SetStepElapsedId(IDC_STEP_ELAPSED);
  m_progress.SetStepRemainingId(IDC_STEP_REMAINING);
  if (!startRealisation(1)) endRuns();
  return true;
}

bool CDlgMfStoinvWrapper::startRealisation(int realisation) {
  m_current = realisation;
  EMfSimulation* s = mfSimulation().get();
  if (!s || !s->PrepareStochasticRun(realisation, m_realisationFile, true)) {
    AddLine("The files of realisation " + std::to_string(realisation) + " could not be written.");
    return false;
  }
  m_base = m_realisationFile;
  ioRemoveExtension(m_base);
  m_name = ouGetFileName(m_base);
  m_folder = ouGetFilePath(m_base);
  if (!m_log) m_log = std::fopen((m_base + ".output").c_str(), "w");
  m_realisationStatus->setText(QString("Running Simulation %1...").arg(realisation));
  mfSetSenFileNoSensitivities(m_base + ".snn");
  m_forwardPending = true;
  start(kModflow, m_pestMode ? kMf2Pest : kEstimation, CommandLine{{m_programs.modflow, m_name + ".mfn", "1"}},
        "Running MODFLOW-2000");
  return true;
}

void CDlgMfStoinvWrapper::start(Program program, Program next, CommandLine command, const char* status) {
  m_currentProgram = program;
  m_next = next;
  m_status->setText(status);
  m_running = true;
  m_pipe->StartChildProcess(command, m_folder);
}

void CDlgMfStoinvWrapper::OnModelMessage(int, ERedirectEvent event) {
  RedirectLine line;
  switch (event) {
    case REDIRECT_STARTED: break;
    case REDIRECT_ENDED: onEnded(); break;
    case REDIRECT_OUTPUT_LINE:
      if (m_pipe->TakeLine(line)) onOutputLine(line.text);
      break;
    case REDIRECT_ERROR_LINE:
      if (m_pipe->TakeLine(line) && mfIsCrashLine(line.text)) {
        AddLine(QString("MODFLOW 2000 crashed!"));
        if (m_current >= 1 && m_current <= m_count) m_converged[m_current - 1] = 0;
      }
      break;
  }
}

void CDlgMfStoinvWrapper::onOutputLine(const std::string& text) {
  if (!m_pestMode && m_output.ReadingValues()) {
    m_output.ReadValueWords(text);
    showIterations();
  }
  if (mfIsPausePrompt(text)) {
    m_pipe->WriteChildStdIn("\n");
    return;
  }
  AddLine(applyLineRules(text) ? text : std::string());
}

bool CDlgMfStoinvWrapper::applyLineRules(const std::string& text) {
  double value = 0.0;
  switch (m_currentProgram) {
    case kModflow:
      if (contains(text, "TOTAL SUM") && !m_forwardPending) {
        if (MfEstimationOutput::ReadTotalSum(text, value)) m_residual = value;
      } else if (contains(text, "Error")) {
        m_error = true;
      }
      break;
    case kPar2Sen:
      if (contains(text, "Error")) m_error = true;
      break;
    case kEstimation:
      // A "Parameter names" line goes on to the later rules.
      if (contains(text, "Parameter names")) m_output.ReadParameterNames(text);
      if (contains(text, "New parameter values")) {
        m_output.ReadNewParameterValues(text);
        showIterations();
        return false;
      } else if (contains(text, "STARTING VALUES OF REGRESSION") || contains(text, "UPDATED ESTIMATES")) {
        m_output.StartValueReading();
        showIterations();
      } else if (contains(text, "value of measurement objective") || contains(text, "Starting phi for this iteration")) {
        if (MfEstimationOutput::ReadTrailingReal(text, value) && m_output.SetObjective(value)) showIterations();
      } else if (contains(text, "TOTAL SUM")) {
        if (MfEstimationOutput::ReadTotalSum(text, value)) {
          m_residual = value;
          if (m_output.SetObjective(value)) showIterations();
        }
      } else if (contains(text, "PEST run complete") && !m_error) {
        m_next = kPar2Sen;
      } else if (contains(text, "Error")) {
        m_error = true;
      }
      break;
    case kMf2Pest:
      if (contains(text, "pst") && text.compare(1, 2, "ok") != 0) m_mf2pestDone = true;
      break;
    case kNone: break;
  }
  return true;
}

void CDlgMfStoinvWrapper::onEnded() {
  m_running = false;
  if (m_ended) return;
  if (m_aborted || m_error) {
    endRealisation();
    return;
  }
  if (m_forwardPending) {
    m_forwardPending = false;
    // A head file that does not read leaves the starting heads; the estimation goes on either way.
    mfUseHeadsAsStartingHeads(m_base + ".hed");
    if (EMfSimulation* s = mfSimulation().get()) s->PrepareStochasticRun(m_current, m_realisationFile, false);
  }
  switch (m_next) {
    case kMf2Pest:
      start(kMf2Pest, kEstimation, CommandLine{{m_programs.mf2pest, m_name + ".m2p"}}, "Running MF2PEST...");
      break;
    case kEstimation:
      if (!m_pestMode) {
        start(kEstimation, kNone, CommandLine{{m_programs.modflow, m_name + ".mfn"}}, "Running MODFLOW PES...");
      } else if (!m_mf2pestDone) {
        endRealisation();
      } else {
        m_mf2pestDone = false;
        mfFixPestBatchFiles(m_base);
        start(kEstimation, kPar2Sen, CommandLine{{m_programs.pest, m_name}}, "Running PEST...");
      }
      break;
    case kPar2Sen:
      mfCopySenToTemporary(m_base);
      start(kPar2Sen, kModflow, CommandLine{{m_programs.par2sen, m_name + ".par", m_name + ".t_snn"}},
            "Running PAR2SEN...");
      break;
    case kModflow:
      mfSetSenFileNoSensitivities(m_base + ".t_snn");
      mfUseTemporarySenFile(m_base);
      start(kModflow, kNone, CommandLine{{m_programs.modflow, m_name + ".mfn"}}, "Running MODFLOW-2000");
      break;
    case kNone:
      if (m_pestMode && m_currentProgram == kModflow) mfRestoreSenFile(m_base);
      endRealisation();
      break;
  }
}

void CDlgMfStoinvWrapper::endRealisation() {
  m_progress.Step(1);
  const int row = m_realisations->GetRowCount();
  m_realisations->SetRowCount(row + 1);
  m_realisations->SetItemText(row, COLUMN_RUN, std::to_string(m_current));
  // Mend: an aborted realisation did not converge, whatever its output said so far.
  const bool converged = !m_error && !m_aborted;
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
  if (m_current >= m_count || m_aborted) {
    endRuns();
    return;
  }
  mfWriteGridToFile(*m_iterations, m_log);
  m_error = false;
  m_residual = 0.0;
  m_output.ClearRows();
  showIterations();
  if (!startRealisation(m_current + 1)) endRuns();
}

void CDlgMfStoinvWrapper::endRuns() {
  m_ended = true;
  mfWriteGridToFile(*m_realisations, m_log);
  mfWriteGridToFile(*m_iterations, m_log);
  // Mend: the scratch array folder goes however the runs end.
  mfRemoveStochasticScratchFolder();
  ShowEnded();
  if (!m_aborted) m_readSolution->setChecked(true);
  m_status->setText("Finished");
  AddLine(QString("Stochastic inverse runs finished."));
  if (EMfSimulation* s = mfSimulation().get()) s->WriteStochasticResults(m_converged, ElapsedText());
  if (m_log) std::fclose(m_log);
  m_log = nullptr;
}

void CDlgMfStoinvWrapper::showIterations() { mfShowIterationTable(*m_iterations, m_output.Table()); }

void CDlgMfStoinvWrapper::OnAbortClose() {
  const bool read = m_readSolution->isChecked();
  if (m_running && !m_ended) {
    m_aborted = true;
    m_button->setText("Close");
    m_progress.Stop();
    m_pipe->TerminateChildProcess();
  } else {
    CDialogZELT::OnOK();
    if (read) mfReadSolution(mfGetSuperFileName());
  }
  if (EMfSimulation* s = mfSimulation().get()) s->RestoreAfterStochasticRuns(read);
}

void CDlgMfStoinvWrapper::OnCancel() {
  m_pipe->TerminateChildProcess();
  if (!m_ended) mfRemoveStochasticScratchFolder();
  m_ended = true;
  m_progress.Stop();
  CDialogZELT::OnCancel();
}

void mfRunStochasticInverseWrapper() {
  EMfSimulation* simulation = mfSimulation().get();
  int count = 0;
  if (!simulation || !simulation->PrepareStochasticRuns(count)) return;
  std::vector<std::string> names;
  simulation->CollectEstimatedParameterNames(names);
  const bool pest = simulation->inverseModel;
  MfEstimationPrograms programs{pest ? GetModelExecutablePath(MODEL_PEST) : std::string(),
                                GetModelExecutablePath(MODEL_MODFLOW),
                                pest ? GetModelExecutablePath(MODEL_MF2PEST) : std::string(),
                                pest ? GetModelExecutablePath(MODEL_PAR2SEN) : std::string()};
  std::string base = simulation->GetBasePath();
  ioRemoveExtension(base);
  CDlgMfStoinvWrapper dialog(std::move(programs), pest, count, base + ".mfs", names, QApplication::activeWindow());
  if (dialog.DoModal() == 1) setProjectModifiedFlags(PM_MODFLOW, 1);
}
