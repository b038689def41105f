/*
 * Runs the transport model once for each MODFLOW solution of a stochastic set, one child process
 * after another. startRun writes the input and starts the process; the pipe reports back through
 * OnModelMessage, and the end of one run starts the next in onEnded. Output lines decide whether
 * the current run counts as converged, which is kept in m_converged and shown in the sheet. After
 * the last run or an abort the button closes the dialog and, if asked to, writes the results and
 * reads the solution.
 */
#include "models/mt3d/ui/CDlgMtStoWrapper.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "base/text/PathParts.h"
#include "core/project/ProjectState.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/files/TransportResultFiles.h"
#include "models/mt3d/files/TransportRunSolution.h"
#include "models/mt3d/files/UcnDatasets.h"
#include "models/mt3d/runs/StochasticTransportRuns.h"
#include "models/mt3d/runs/TransportRunMonitor.h"
#include "models/mt3d/runs/TransportSolution.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_MT_STO_WRAPPER = 4345,
  IDC_SHEET = 2286,
  kElapsedTimer = 140,
  kRemainingTimer = 141,
  kTransportMessage = 1024 + 408,
};

const char* flavourName() {
  switch (mtSimulation().flavour) {
    case kRt3d:
      return "RT3D";
    case kSeam3d:
      return "SEAM3D";
    default:
      return "MT3DMS";
  }
}

}  // namespace

// m_converged takes its size from m_solutions after the move, so m_solutions has to be declared
// before it in the class.
CDlgMtStoWrapper::CDlgMtStoWrapper(const std::string& executable, const std::string& superFile,
                                   std::vector<ETreeItem*> solutions, QWidget* parent)
    : CDlgMfChainRun(IDD_MT_STO_WRAPPER, false, parent),
      m_executable(executable),
      m_superFile(superFile),
      m_folder(ouGetFilePath(superFile)),
      m_solutions(std::move(solutions)),
      m_converged(m_solutions.size(), 0),
      m_pipe(std::make_unique<MfChainPipe>()),
      m_sheet(new CSpreadSheetZELT(this)) {
  setKitControlId(m_sheet, IDC_SHEET);
  m_help->setText("Help....");
  for (const ETreeItem* solution : m_solutions) m_runNames.push_back(mtGetRunName(solution));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_status);
  layout->addWidget(m_sheet, 1);
  layout->addLayout(NewTimesRow());
  layout->addWidget(m_lines, 1);
  AddClosingRows(layout);
  resize(560, 560);
  connect(m_button, &QAbstractButton::clicked, this, [this] { OnAbortClose(); });
}

// The pipe reports to this dialog, so it goes first, while the other members still exist.
CDlgMtStoWrapper::~CDlgMtStoWrapper() { m_pipe.reset(); }

std::string CDlgMtStoWrapper::runBase(int run) const {
  std::string base = m_superFile;
  ioRemoveExtension(base);
  return base + mtGetRunSuffix(run);
}

// MT3DMS is given the name file instead of the super file: "site.abc" becomes "site.mtn". The path
// is left out because the process starts in m_folder.
CommandLine CDlgMtStoWrapper::Command() const {
  std::string file = ouGetFileName(m_superFile);
  if (mtSimulation().flavour == kMt3dms) {
    ioRemoveExtension(file);
    file += ".mtn";
  }
  return CommandLine{{m_executable, file, "1"}};
}

bool CDlgMtStoWrapper::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  setWindowTitle(QString("%1 Using Stochastic MODFLOW-2000").arg(flavourName()));
  const int runs = static_cast<int>(m_solutions.size());
  m_sheet->SetColumnCount(2);
  // Row 0 holds the headings, so run r sits in row r of the sheet but at r - 1 in m_solutions and
  // m_converged.
  m_sheet->SetRowCount(runs + 1);
  m_sheet->SetFixedRowCount(1);
  m_sheet->SetFixedColumnCount(1);
  m_sheet->SetItemText(0, 1, "Converged");
  for (int r = 1; r <= runs; ++r) {
    m_sheet->SetItemText(r, 0, "Run " + std::to_string(r));
    m_sheet->SetItemState(r, 1, CELL_READONLY);
  }
  ResetRunControls();
  m_pipe->SetOwner(this);
  m_pipe->SetNotifyMessage(kTransportMessage);
  StartProgress(kElapsedTimer, kRemainingTimer, runs);
  m_elapsed->setText(" ");
  // Needs at least one solution, which mtRunStochasticTransport makes sure of.
  startRun(1);
  return true;
}

void CDlgMtStoWrapper::startRun(int run) {
  m_current = run;
  m_status->setText(QString("Running Simulation %1...").arg(run));
  if (!mtWriteStochasticRun(run, m_solutions[static_cast<std::size_t>(run - 1)]))
    AddLine("The super file of run " + std::to_string(run) + " could not be written.");
  // MT3DMS reuses its result files, so the old results are cleared before the process starts and
  // not after.
  if (mtSimulation().flavour == kMt3dms) mtClearUcnResults(runBase(run));
  m_pipe->StartChildProcess(Command(), m_folder);
}

void CDlgMtStoWrapper::OnModelMessage(int, ERedirectEvent event) {
  RedirectLine line;
  switch (event) {
    case REDIRECT_STARTED:
      AddLine(QString("Started"));
      break;
    case REDIRECT_ENDED:
      onEnded();
      break;
    case REDIRECT_OUTPUT_LINE:
      if (!m_pipe->TakeLine(line)) break;
      // The model waits for a key at a prompt. An empty line answers it so that the series goes on
      // unattended, and the prompt is not listed.
      if (MtRunMonitor::IsPrompt(line.text))
        m_pipe->WriteChildStdIn("\n");
      else
        onOutputLine(line.text);
      break;
    case REDIRECT_ERROR_LINE:
      if (m_pipe->TakeLine(line) && MtRunMonitor::IsCrashLine(line.text)) {
        AddLine(QString("MT3DMS crashed!"));
        markRun(0);
      }
      break;
  }
}

void CDlgMtStoWrapper::onOutputLine(const std::string& text) {
  // A negative result means that the line says nothing about convergence, so the mark stays as it
  // is; a later line can still change it.
  const int converged = MtRunMonitor::ConvergenceOf(text);
  if (converged >= 0) markRun(converged);
  AddLine(text);
}

void CDlgMtStoWrapper::markRun(int converged) {
  if (m_current < 1 || m_current > static_cast<int>(m_converged.size())) return;
  m_converged[static_cast<std::size_t>(m_current - 1)] = converged ? 1 : 0;
  m_sheet->SetItemText(m_current, 1, converged ? "YES" : "NO");
  m_sheet->Refresh();
}

// The m_ended test stops an end event that arrives after closing or cancelling from starting
// another run.
void CDlgMtStoWrapper::onEnded() {
  if (m_ended) return;
  // A run that could not start or was ended by a signal has not converged, whatever it printed.
  const int exitCode = m_pipe->ExitCode();
  // Codes from 0 to 127 count as an end of its own, nonzero ones included. A code such as 139,
  // which is 128 plus signal 11, does not.
  const bool ranToItsEnd = exitCode >= 0 && exitCode < 128;
  if (!ranToItsEnd && m_current <= static_cast<int>(m_converged.size()))
    m_converged[static_cast<std::size_t>(m_current - 1)] = 0;
  // MT3DMS 5.3 writes the same UCN files in every run: each run's become its own datasets at once.
  if (ranToItsEnd && mtSimulation().flavour == kMt3dms) mtConvertUcnFiles(runBase(m_current));
  // An abort ends the series here as well: stopped in run 2 of 5, runs 3 to 5 are never started
  // and keep their initial 0 in m_converged.
  if (m_current >= static_cast<int>(m_solutions.size()) || m_aborted) {
    m_ended = true;
    AddLine(QString("Stochastic runs finished."));
    ShowEnded();
    m_status->setText(m_aborted ? "Aborted" : "Finished");
    if (!m_aborted) m_readSolution->setChecked(true);
    return;
  }
  m_progress.Step(1);
  startRun(m_current + 1);
}

// The button has two roles. While runs are going, it only marks the abort and ends the process;
// onEnded then finishes the series. Once that has happened, a click closes the dialog.
void CDlgMtStoWrapper::OnAbortClose() {
  if (!m_ended) {
    m_aborted = true;
    m_button->setText("Close");
    m_pipe->TerminateChildProcess();
    return;
  }
  m_progress.Stop();
  // The choice and the elapsed time are taken before the dialog closes. The results are written
  // before the solution is read from the same super file.
  const bool read = m_readSolution->isChecked();
  const std::string elapsed = ElapsedText();
  CDialogZELT::OnOK();
  if (!read) return;
  mtWriteStochasticResults(m_converged, elapsed, m_runNames, m_superFile);
  mtReadSolution(m_superFile);
  setProjectModifiedFlags(PM_DATA, 1);
}

void CDlgMtStoWrapper::OnCancel() {
  // Set before the process is terminated, so that its end event does not start the next run.
  m_ended = true;
  m_pipe->TerminateChildProcess();
  m_progress.Stop();
  CDialogZELT::OnCancel();
}

// An empty list must not reach the dialog, since startRun(1) takes the first solution without a
// test. The return value of DoModal is not needed, because OnAbortClose reads the solution itself.
void mtRunStochasticTransport(const std::string& executable, const std::string& superFile, ETreeItem* set) {
  std::vector<ETreeItem*> solutions = mtGetModflowSolutions(set);
  if (solutions.empty()) {
    utMessage(MSG_WARNING, "There is no valid MODFLOW solution.");
    return;
  }
  CDlgMtStoWrapper dialog(executable, superFile, std::move(solutions), QApplication::activeWindow());
  dialog.DoModal();
}
