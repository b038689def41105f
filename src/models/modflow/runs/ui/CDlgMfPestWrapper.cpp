/*
 * Runs a parameter estimation as a chain of child programs and shows its progress in a table, a
 * plot and a list of lines. With PEST the order is MF2PEST, PEST, PAR2SEN and a last MODFLOW-2000
 * run; without it MODFLOW-2000 runs alone. ApplyLineRules reads the output of the current program
 * and records in m_next what may follow, and OnChildEnded starts that program or finishes. An
 * abort or a recorded error takes precedence over m_next.
 */
#include "models/modflow/runs/ui/CDlgMfPestWrapper.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <fstream>

#include "core/prefs/ModelExecutables.h"
#include "core/project/ProjectState.h"
#include "models/modflow/mf2kfiles/SuperFile.h"
#include "models/modflow/runs/EstimationFileRewrites.h"
#include "models/modflow/runs/UcodeRun.h"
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
  IDD_PEST_WRAPPER = 4329, IDC_PLOT = 2292, IDC_STOP_STATISTICS = 56566, kElapsedTimer = 132,
  kRemainingTimer = 133,
};

}  // namespace

// Only the canvas and the stop button are made here; the other widgets belong to the base class
// and are just placed in the layout. No program is started before OnInitDialog.
CDlgMfPestWrapper::CDlgMfPestWrapper(MfEstimationPrograms programs, const std::string& basePath, bool pest,
                                     const std::vector<std::string>& names, const std::vector<double>& values,
                                     QWidget* parent)
    : CDlgMfEstimationRun(IDD_PEST_WRAPPER, false, std::move(programs), pest, names, "Iteration", "Error", parent),
      m_stop(new CButtonZELT("Stop w/ Statistics", IDC_STOP_STATISTICS, this)) {
  SetFiles(basePath);
  // MODFLOW-2000 starts from the current values, which make the first row.
  if (!m_pestMode) m_output.AddValueRow(values);
  QWidget* canvas = plNewPlotCanvas(this, IDC_PLOT);
  canvas->setMinimumHeight(160);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_status);
  auto* views = new QHBoxLayout;
  views->addWidget(canvas, 1);
  views->addWidget(m_iterations, 1);
  layout->addLayout(views, 1);
  layout->addLayout(NewTimesRow());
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

bool CDlgMfPestWrapper::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_plot = NewPlotByType("Plot Realtime", "Error vs. Iteration", IDC_PLOT, IDD_PEST_WRAPPER, this);
  // The run does not depend on the plot: without one, the table and the lines still follow the
  // estimation.
  if (m_plot) {
    m_plot->SetNumPoints(20);
    m_plot->SetTitle("Error vs. Iteration");
    m_plot->SetXAxisTitle("Iteration");
    m_plot->SetYAxisTitle("Error");
    m_plot->Redraw();
  }
  ShowIterations();
  ResetRunControls();
  m_remaining->setText(" ");
  // The first program starts with kNone as its successor, so the chain goes on only if a line of
  // its output sets m_next.
  if (m_pestMode)
    Start(kMf2Pest, kNone, CommandLine{{m_programs.mf2pest, m_name + ".m2p"}}, "Running MF2PEST...");
  else
    Start(kModflow, kNone, CommandLine{{m_programs.modflow, m_name + ".mfn"}}, "Running MODFLOW-2000...");
  StartProgress(kElapsedTimer, kRemainingTimer, 0);
  setWindowTitle(m_pestMode ? "MODFLOW-2000/PEST Parameter Estimation" : "MODFLOW-2000 Parameter Estimation");
  // The stop file is a PEST feature, so the button is hidden when MODFLOW-2000 estimates by
  // itself.
  m_stop->setVisible(m_pestMode);
  return true;
}

void CDlgMfPestWrapper::OnChildStarted() { AddLine(QString("Executable started")); }

void CDlgMfPestWrapper::OnCrashLine() { AddLine(QString("Executable crashed!")); }

// The same word can mean different things in different programs, so the rules depend on
// m_currentProgram. Within a program the first matching rule wins: a PEST line with both "_OS" and
// "Error" is reported as not converged and does not set m_error. The result is false only for
// PEST's line of new parameter values.
bool CDlgMfPestWrapper::ApplyLineRules(const std::string& text) {
  double value = 0.0;
  switch (m_currentProgram) {
    case kModflow: {
      bool read = false;
      if (m_output.ReadModflowLine(text, read, value)) {
        ShowIterations();
        if (read) plotPoint(value);
      } else if (mfLineContains(text, "Error") && m_pestMode) {
        m_error = true;
      }
      break;
    }
    case kEstimation:
      if (mfLineContains(text, "Parameter names")) {
        m_output.ReadParameterNames(text);
      } else if (mfLineContains(text, "New parameter values")) {
        m_output.ReadNewParameterValues(text);
        ShowIterations();
        return false;
      } else if (mfLineContains(text, "value of measurement objective") ||
                 mfLineContains(text, "Starting phi for this iteration")) {
        if (MfEstimationOutput::ReadTrailingReal(text, value)) plotObjective(value);
      } else if (mfLineContains(text, "_OS")) {
        AddLine(QString("MODFLOW did not converge"));
      } else if (mfLineContains(text, "Error")) {
        m_error = true;
      }
      break;
    case kMf2Pest:
      // The search for "pst" comes first and so guarantees enough characters for compare at
      // position 1, which would throw on an empty line. A line such as " ok pst" does not lead on
      // to PEST.
      if (mfLineContains(text, "pst") && text.compare(1, 2, "ok") != 0) m_next = kEstimation;
      break;
    case kPar2Sen:
      // MODFLOW-2000 follows only if no earlier line set m_error. Here "ok" is looked for at the
      // very start of the line, one character earlier than for MF2PEST.
      if (mfLineContains(text, "previous") && text.compare(0, 2, "ok") != 0 && !m_error)
        m_next = kModflow;
      else if (mfLineContains(text, "Error"))
        m_error = true;
      break;
    case kNone: break;
  }
  return true;
}

void CDlgMfPestWrapper::plotObjective(double value) {
  // A value that SetObjective does not take changes neither the table nor the plot.
  if (!m_output.SetObjective(value)) return;
  ShowIterations();
  plotPoint(value);
}

void CDlgMfPestWrapper::plotPoint(double value) {
  // The x value is one less than the current row, so row 1 is drawn at 0. The cast also covers a
  // missing plot: on null it gives null and no point is added.
  if (auto* live = dynamic_cast<EPlotRealtime*>(m_plot.get())) live->AddPoint(m_output.CurrentRow() - 1, value);
}

void CDlgMfPestWrapper::OnChildEnded() {
  // This test comes before m_next, because an earlier line may already have named a successor when
  // the error or the abort came.
  if (m_aborted || m_error) {
    finish(m_aborted ? "Aborted" : "Error", false);
    return;
  }
  switch (m_next) {
    case kEstimation:
      // PAR2SEN follows however PEST ends; it reports itself when PEST left no final values.
      StartPest(kPar2Sen, "Running PEST");
      break;
    case kPar2Sen: StartPar2Sen(kNone, "Running PAR2SEN"); break;
    case kModflow: StartModflowOnTemporarySen("Running MODFLOW-2000"); break;
    case kMf2Pest:
    case kNone:
      // The final MODFLOW-2000 run of PEST mode used a temporary sensitivity file, so the file is
      // restored once that run has ended.
      if (m_pestMode && m_currentProgram == kModflow) mfRestoreSenFile(SuperFilePath());
      // Reading the solution is suggested only if MODFLOW-2000 was the last program. If MF2PEST
      // ends without naming a successor, the status is "Finished" too, but the box is not ticked.
      finish("Finished", m_currentProgram == kModflow);
      break;
  }
}

void CDlgMfPestWrapper::finish(const char* status, bool readSolution) {
  AddLine(QString("Parameter estimation finished."));
  m_status->setText(status);
  if (readSolution) m_readSolution->setChecked(true);
  ShowEnded();
}

// One button with two roles. During a run it aborts and leaves the dialog open, so the lines can
// still be read; the next click, with nothing running, closes it.
void CDlgMfPestWrapper::OnAbortClose() {
  if (m_running) {
    // Set before the child is terminated, so that OnChildEnded finds the flag and does not start
    // the next program.
    m_aborted = true;
    m_next = kNone;
    m_button->setText("Close");
    m_pipe->TerminateChildProcess();
    return;
  }
  m_progress.Stop();
  // The box is read before the dialog closes, and the solution is loaded after that.
  const bool read = m_readSolution->isChecked();
  CDialogZELT::OnOK();
  if (read) mfReadSolution(mfGetSuperFileName());
  if (EMfSimulation* simulation = mfSimulation().get()) simulation->RestoreAfterStochasticRuns(read);
}

// PEST looks for pest.stp while it runs, and a 2 in it asks for a stop with statistics. m_aborted
// stays false, so PAR2SEN still follows. The temporary stream closes at the end of the statement,
// which completes the file at once.
void CDlgMfPestWrapper::OnStopWithStatistics() { std::ofstream(m_folder + "pest.stp", std::ios::trunc) << "2"; }

// Unlike the abort button, this ends the child and closes the dialog in one step.
void CDlgMfPestWrapper::OnCancel() {
  m_pipe->TerminateChildProcess();
  m_progress.Stop();
  CDialogZELT::OnCancel();
}

void mfRunPestWrapper(const std::string& superFile) {
  EMfSimulation* simulation = mfSimulation().get();
  if (!simulation) return;
  // secondInverseModel is tested first and hands the run to UCODE without this dialog. Otherwise
  // inverseModel decides between PEST and the estimation of MODFLOW-2000 itself.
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
  // The base path has no extension: a dot in it belongs to the simulation's name.
  CDlgMfPestWrapper dialog(std::move(programs), simulation->GetBasePath(), simulation->inverseModel, names, values,
                           QApplication::activeWindow());
  // DoModal gives 1 when the dialog was closed through OnOK, so a cancelled run does not mark the
  // project modified here.
  if (dialog.DoModal() == 1) setProjectModifiedFlags(PM_MODFLOW, 1);
}
