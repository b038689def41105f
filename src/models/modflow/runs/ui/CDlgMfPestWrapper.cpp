#include "models/modflow/runs/ui/CDlgMfPestWrapper.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <fstream>

#include "base/io/FileNames.h"
#include "base/text/PathParts.h"
#include "core/prefs/ModelExecutables.h"
#include "core/project/ProjectState.h"
#include "models/modflow/mf2kfiles/SuperFile.h"
#include "models/modflow/runs/EstimationFileRewrites.h"
#include "models/modflow/runs/UcodeRun.h"
#include "models/modflow/runs/ui/RunSheets.h"
#include "models/modflow/simulation/ModflowRunMonitor.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/solution/SolutionReader.h"
#include "plots/factory/PlotFactory.h"
#include "plots/widget/EPlotRealtime.h"
#include "plots/widget/ui/PlotCanvas.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_PEST_WRAPPER = 4329, IDC_PLOT = 2292, IDC_SHEET = 2286, IDC_STOP_STATISTICS = 56566,
  kElapsedTimer = 132, kRemainingTimer = 133, kPestMessage = 1024 + 411,
};

bool contains(const std::string& text, const char* phrase) { return text.find(phrase) != std::string::npos; }

}  // namespace

CDlgMfPestWrapper::CDlgMfPestWrapper(MfEstimationPrograms programs, const std::string& basePath, bool pest,
                                     const std::vector<std::string>& names, const std::vector<double>& values,
                                     QWidget* parent)
    : CDlgMfChainRun(IDD_PEST_WRAPPER, false, parent),
      m_programs(std::move(programs)),
      m_basePath(basePath),
      m_name(ouGetFileName(basePath)),
      m_folder(ouGetFilePath(basePath)),
      m_pestMode(pest),
      m_output(names, "Iteration", "Error"),
      m_pipe(std::make_unique<MfChainPipe>()),
      m_sheet(new CSpreadSheetZELT(this)),
      m_stop(new CButtonZELT("Stop w/ Statistics", IDC_STOP_STATISTICS, this)) {
  setKitControlId(m_sheet, IDC_SHEET);
  // MODFLOW-2000 starts from the current values, which make the first row.
  if (!m_pestMode) m_output.AddValueRow(values);
  QWidget* canvas = plNewPlotCanvas(this, IDC_PLOT);
  canvas->setMinimumHeight(160);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_status);
  auto* views = new QHBoxLayout;
  views->addWidget(canvas, 1);
  views->addWidget(m_sheet, 1);
  layout->addLayout(views, 1);
  auto* times = new QHBoxLayout;
  times->addWidget(m_elapsed, 1);
  times->addWidget(m_remaining, 1);
  layout->addLayout(times);
  layout->addWidget(m_lines, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(m_readSolution);
  buttons->addWidget(m_help);
  buttons->addStretch();
  buttons->addWidget(m_stop);
  buttons->addWidget(m_button);
  layout->addLayout(buttons);
  resize(700, 640);
  connect(m_button, &QAbstractButton::clicked, this, [this] { OnAbortClose(); });
  connect(m_stop, &QAbstractButton::clicked, this, [this] { OnStopWithStatistics(); });
}

CDlgMfPestWrapper::~CDlgMfPestWrapper() { m_pipe.reset(); }

bool CDlgMfPestWrapper::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_plot = NewPlotByType("Plot Realtime", "Error vs. Iteration", IDC_PLOT, IDD_PEST_WRAPPER, this);
  if (m_plot) {
    m_plot->SetNumPoints(20);
    m_plot->SetTitle("Error vs. Iteration");
    m_plot->SetXAxisTitle("Iteration");
    m_plot->SetYAxisTitle("Error");
    m_plot->Redraw();
  }
  showTable();
  ResetRunControls();
  m_pipe->SetOwner(this);
  m_pipe->SetNotifyMessage(kPestMessage);
  m_remaining->setText(" ");
  if (m_pestMode)
    start(kMf2Pest, kNone, CommandLine{{m_programs.mf2pest, m_name + ".m2p"}}, "Running MF2PEST...");
  else
    start(kModflow, kNone, CommandLine{{m_programs.modflow, m_name + ".mfn"}}, "Running MODFLOW-2000...");
  StartProgress(kElapsedTimer, kRemainingTimer, 0);
  setWindowTitle(m_pestMode ? "MODFLOW-2000/PEST Parameter Estimation" : "MODFLOW-2000 Parameter Estimation");
  m_stop->setVisible(m_pestMode);
  return true;
}

void CDlgMfPestWrapper::start(Program program, Program next, const CommandLine& command, const char* status) {
  m_current = program;
  m_next = next;
  m_status->setText(status);
  m_running = true;
  m_pipe->StartChildProcess(command, m_folder);
}

void CDlgMfPestWrapper::OnModelMessage(int, ERedirectEvent event) {
  RedirectLine line;
  switch (event) {
    case REDIRECT_STARTED: AddLine(QString("Executable started")); break;
    case REDIRECT_ENDED: onEnded(); break;
    case REDIRECT_OUTPUT_LINE:
      if (m_pipe->TakeLine(line)) onOutputLine(line.text);
      break;
    case REDIRECT_ERROR_LINE:
      if (m_pipe->TakeLine(line) && mfIsCrashLine(line.text)) AddLine(QString("Executable crashed!"));
      break;
  }
}

void CDlgMfPestWrapper::onOutputLine(const std::string& text) {
  if (!m_pestMode && m_output.ReadingValues()) {
    m_output.ReadValueWords(text);
    showTable();
  }
  if (mfIsPausePrompt(text)) {
    m_pipe->WriteChildStdIn("\n");
    return;
  }
  AddLine(applyLineRules(text) ? text : std::string());
}

bool CDlgMfPestWrapper::applyLineRules(const std::string& text) {
  double value = 0.0;
  switch (m_current) {
    case kModflow:
      if (contains(text, "TOTAL SUM")) {
        if (MfEstimationOutput::ReadTotalSum(text, value)) plotObjective(value);
      } else if (contains(text, "UPDATED ESTIMATES")) {
        m_output.StartValueReading();
        showTable();
      } else if (contains(text, "Error")) {
        if (m_pestMode) m_error = true;
      }
      break;
    case kPest:
      if (contains(text, "Parameter names")) {
        m_output.ReadParameterNames(text);
      } else if (contains(text, "New parameter values")) {
        m_output.ReadNewParameterValues(text);
        showTable();
        return false;
      } else if (contains(text, "value of measurement objective") || contains(text, "Starting phi for this iteration")) {
        if (MfEstimationOutput::ReadTrailingReal(text, value)) plotObjective(value);
      } else if (contains(text, "PEST run complete") && !m_error) {
        m_next = kPar2Sen;
      } else if (contains(text, "_OS")) {
        AddLine(QString("MODFLOW did not converge"));
      } else if (contains(text, "Error")) {
        m_error = true;
      }
      break;
    case kMf2Pest:
      if (contains(text, "pst") && text.compare(1, 2, "ok") != 0) m_next = kPest;
      break;
    case kPar2Sen:
      if (contains(text, "previous") && text.compare(0, 2, "ok") != 0 && !m_error)
        m_next = kModflow;
      else if (contains(text, "Error"))
        m_error = true;
      break;
    case kNone: break;
  }
  return true;
}

void CDlgMfPestWrapper::plotObjective(double value) {
  if (!m_output.SetObjective(value)) return;
  showTable();
  if (auto* live = dynamic_cast<EPlotRealtime*>(m_plot.get())) live->AddPoint(m_output.CurrentRow() - 1, value);
}

void CDlgMfPestWrapper::showTable() { mfShowIterationTable(*m_sheet, m_output.Table()); }

void CDlgMfPestWrapper::onEnded() {
  m_running = false;
  if (m_aborted || m_error) {
    finish(m_aborted ? "Aborted" : "Error", false);
    return;
  }
  switch (m_next) {
    case kPest:
      mfFixPestBatchFiles(m_basePath);
      start(kPest, kPar2Sen, CommandLine{{m_programs.pest, m_name}}, "Running PEST");
      // PEST's own "PEST run complete" decides whether PAR2SEN follows.
      m_next = kNone;
      break;
    case kPar2Sen:
      mfCopySenToTemporary(m_basePath);
      start(kPar2Sen, kNone, CommandLine{{m_programs.par2sen, m_name + ".par", m_name + ".t_snn"}},
            "Running PAR2SEN");
      break;
    case kModflow:
      mfUseTemporarySenFile(m_basePath);
      mfSetSenFileNoSensitivities(m_basePath + ".t_snn");
      start(kModflow, kNone, CommandLine{{m_programs.modflow, m_name + ".mfn"}}, "Running MODFLOW-2000");
      break;
    case kMf2Pest:
    case kNone:
      if (m_pestMode && m_current == kModflow) mfRestoreSenFile(m_basePath);
      finish("Finished", m_current == kModflow);
      break;
  }
}

void CDlgMfPestWrapper::finish(const char* status, bool readSolution) {
  AddLine(QString("Parameter estimation finished."));
  m_status->setText(status);
  if (readSolution) m_readSolution->setChecked(true);
  ShowEnded();
}

void CDlgMfPestWrapper::OnAbortClose() {
  if (m_running) {
    m_aborted = true;
    m_next = kNone;
    m_button->setText("Close");
    m_pipe->TerminateChildProcess();
    return;
  }
  m_progress.Stop();
  const bool read = m_readSolution->isChecked();
  CDialogZELT::OnOK();
  if (read) mfReadSolution(mfGetSuperFileName());
  if (EMfSimulation* simulation = mfSimulation().get()) simulation->RestoreAfterStochasticRuns(read);
}

void CDlgMfPestWrapper::OnStopWithStatistics() { std::ofstream(m_folder + "pest.stp", std::ios::trunc) << "2"; }

void CDlgMfPestWrapper::OnCancel() {
  m_pipe->TerminateChildProcess();
  m_progress.Stop();
  CDialogZELT::OnCancel();
}

void mfRunPestWrapper(const std::string& superFile) {
  EMfSimulation* simulation = mfSimulation().get();
  if (!simulation) return;
  if (simulation->secondInverseModel) {
    mfRunUcode(superFile);
    return;
  }
  std::vector<std::string> names;
  std::vector<double> values;
  simulation->CollectEstimatedParameterNames(names);
  simulation->GetCurrentParameterValues(values);
  MfEstimationPrograms programs{GetModelExecutablePath(MODEL_PEST), GetModelExecutablePath(MODEL_MODFLOW),
                                GetModelExecutablePath(MODEL_MF2PEST), GetModelExecutablePath(MODEL_PAR2SEN)};
  std::string base = simulation->GetBasePath();
  ioRemoveExtension(base);
  CDlgMfPestWrapper dialog(std::move(programs), base, simulation->inverseModel, names, values,
                           QApplication::activeWindow());
  if (dialog.DoModal() == 1) setProjectModifiedFlags(PM_MODFLOW, 1);
}
