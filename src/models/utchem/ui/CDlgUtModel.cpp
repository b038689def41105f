/*
 * Runs UTCHEM as a child process and follows it through its redirected output. The pipe sends
 * events to OnModelMessage, which hands lines to onOutputLine and onErrorLine; these note success
 * or a crash in flags that are read when the end event arrives. The one button first stops a
 * running child and otherwise closes the dialog, reading the solution if that box is checked.
 * chRunUtchemDialog takes folder, end time and restart flag from the current simulation.
 */
#include "models/utchem/ui/CDlgUtModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "base/text/PathParts.h"
#include "core/launch/ui/RunOutputList.h"
#include "core/project/ProjectState.h"
#include "data/OpenFile.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/SolutionQueries.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridRecord.h"
#include "models/utchem/UtchemSimulation.h"
#include "models/utchem/UtchemSolution.h"
#include "uikit/ui/ButtonZELT.h"

namespace {

enum {
  IDD_UT_MODEL = 321, IDC_EXECUTABLE = 2342, IDC_INPUT_FILES = 2343, kElapsedTimer = 121, kRemainingTimer = 122,
  kStepTotal = 100, kUtchemMessage = 1024 + 420, kPageLines = 18,
};
constexpr double kSecondsPerDay = 86400.0;

// The list file lies beside the super file under the same base name: case1.dat gives case1.dss. An
// empty result means there is no simulation, which readSolution treats like a file that can't be
// opened.
std::string solutionListPath() {
  const chsimrec* sim = chGetSimulation();
  if (!sim) return {};
  std::string path = sim->superFileFolder + sim->superFileName;
  ioRemoveExtension(path);
  return path + ".dss";
}

// The first UTCHEM solution folder under the 3D grid whose name holds the list's name.
ETreeItem* findSolutionFolder(const std::string& listPath) {
  std::string name = ouGetFileName(listPath);
  ioRemoveExtension(name);
  std::vector<ETreeItem*> folders;
  // Without a 3D grid module the folder list stays empty and the result is null.
  if (ETreeItem* root = ptGetModuleRoot(kGridModule3D)) ptFindItemsOfKind(root, TI_SOLUTION, folders);
  for (ETreeItem* folder : folders) {
    const solutionrec* solution = fnGetSolutionRecord(folder);
    if (solution && solution->modelType == SOLUTION_UTCHEM && folder->GetName().find(name) != std::string::npos)
      return folder;
  }
  return nullptr;
}

}  // namespace

CDlgUtModel::CDlgUtModel(const CommandLine& command, const std::string& folder, double tmax, bool restart,
                         QWidget* parent)
    : CDlgMfChainRun(IDD_UT_MODEL, false, parent),
      m_command(command),
      m_folder(folder),
      m_clock(tmax, restart),
      m_pipe(std::make_unique<MfChainPipe>()) {
  setWindowTitle("UTCHEM");
  QLabel* executableText = NewLabel(IDC_EXECUTABLE);
  QLabel* inputFilesText = NewLabel(IDC_INPUT_FILES);
  for (QLabel* path : {executableText, inputFilesText}) path->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(executableText);
  layout->addWidget(inputFilesText);
  layout->addWidget(m_status);
  layout->addWidget(m_lines, 1);
  layout->addLayout(NewTimesRow());
  AddClosingRows(layout);
  resize(560, 440);
  connect(m_button, &QAbstractButton::clicked, this, [this] { OnAbortClose(); });
}

// The pipe has this dialog as its owner, so it is destroyed first, while the dialog's other
// members still exist.
CDlgUtModel::~CDlgUtModel() { m_pipe.reset(); }

bool CDlgUtModel::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  ResetRunControls();
  m_remaining->setText(" ");
  // Owner and message are set before the child starts, so that its first event already has a
  // receiver.
  m_pipe->SetOwner(this);
  m_pipe->SetNotifyMessage(kUtchemMessage);
  // The program, then the input files it is given, in the folder it runs in.
  const std::vector<std::string>& arguments = m_command.arguments;
  std::string files;
  // Argument 0 is the program, so the files start at 1. Folder "run/" with arguments utchem, a, b
  // shows "run/a run/b".
  for (std::size_t i = 1; i < arguments.size(); ++i) files += (i > 1 ? " " : "") + m_folder + arguments[i];
  SetItemText(IDC_EXECUTABLE, arguments.empty() ? std::string() : arguments.front());
  SetItemText(IDC_INPUT_FILES, files);
  // With a refused folder no child is started, but the dialog stays open; the button then finds
  // nothing to stop and closes it.
  if (RefuseUnwritableFolder("UTCHEM", m_folder)) return true;
  m_status->setText("Running UTCHEM...");
  m_pipe->StartChildProcess(m_command, m_folder);
  StartProgress(kElapsedTimer, kRemainingTimer, kStepTotal);
  // The start for the elapsed time in ShowTimeRemaining.
  m_wallStart = wallClock();
  return true;
}

void CDlgUtModel::OnModelMessage(int, ERedirectEvent event) {
  RedirectLine line;
  switch (event) {
    case REDIRECT_STARTED:
      AddOutputLine("UTCHEM started");
      if (onStarted) onStarted();
      break;
    // The exit code alone doesn't tell how the run went, so the flags collected from the button
    // and the output lines go with it.
    case REDIRECT_ENDED: {
      RunEnd end;
      end.exitCode = m_pipe->ExitCode();
      end.aborted = m_aborted;
      end.normalEnd = m_successSeen;
      end.crashed = m_crashed;
      ShowRunEnd("UTCHEM", end, "UTCHEM terminated", "Finished");
      break;
    }
    case REDIRECT_OUTPUT_LINE:
      // Each line event takes at most one line from the pipe; if there is none to take, nothing is
      // handled.
      if (m_pipe->TakeLine(line)) onOutputLine(line.text);
      break;
    case REDIRECT_ERROR_LINE:
      if (m_pipe->TakeLine(line)) onErrorLine(line.text);
      break;
  }
}

void CDlgUtModel::onOutputLine(const std::string& text) {
  // The child is waiting for a key here, so an Enter is sent to let it go on. Without it the run
  // would hang. The prompt itself is not listed.
  if (chIsPausePrompt(text)) {
    m_pipe->WriteChildStdIn("\n");
    return;
  }
  if (chReportsSuccess(text)) m_successSeen = true;
  // Only lines from which the clock can read progress change the remaining time; others are just
  // listed.
  if (const std::optional<double> fraction = m_clock.FractionDone(text)) ShowTimeRemaining(*fraction);
  AddOutputLine(QString::fromStdString(text));
}

// Error lines are not listed: only what they say about the run.
void CDlgUtModel::onErrorLine(const std::string& text) {
  // Other error lines are dropped. A crash is kept in m_crashed until the end event reports it.
  if (!chIsCrashLine(text)) return;
  AddOutputLine("UTCHEM crashed!");
  m_crashed = true;
}

void CDlgUtModel::AddOutputLine(const QString& text) {
  lnAddRunOutputLine(m_lines, text, kPageLines, RunOutputFarBack::Stay);
}

void CDlgUtModel::ShowTimeRemaining(double fraction) {
  // Wall clock seconds become days, the unit chRemainingDays works with: 4320 s give 0.05 days.
  const double elapsedDays = (wallClock() - m_wallStart) / kSecondsPerDay;
  if (const std::optional<double> remaining = chRemainingDays(elapsedDays, fraction))
    m_remaining->setText(QString::fromStdString(chRemainingTimeText(*remaining)));
}

// True only if a child was running and has been told to stop. Callers use this to tell a stop from
// a plain close.
bool CDlgUtModel::killRunningChild() {
  if (!m_pipe->IsChildRunning()) return false;
  m_pipe->TerminateChildProcess();
  m_button->setText("Close");
  return true;
}

// While the child runs, a click only stops it and leaves the dialog open with its output. The next
// click, with no child left, closes it.
void CDlgUtModel::OnAbortClose() {
  if (killRunningChild()) {
    m_aborted = true;
    return;
  }
  m_progress.Stop();
  if (m_readSolution->isChecked()) readSolution();
  CDialogZELT::OnOK();
}

void CDlgUtModel::readSolution() {
  const std::string list = solutionListPath();
  // Set before the file is tested, so the project counts as modified even when the solution can't
  // be opened.
  setProjectModifiedFlags(PM_DATA, 1);
  if (list.empty() || !openFile(list, "rb")) {
    utMessage(MSG_WARNING, "Could not open solution files.");
    return;
  }
  chReadSolution(list);
  fniCheckRunSolution({MK_GRID3D}, list, SOLUTION_UTCHEM);
  gdContour3DGrid();
  // Searched after the reading steps, so that it sees the tree as they leave it. With no matching
  // folder or no active child, the active item is not changed here.
  ETreeItem* folder = findSolutionFolder(list);
  if (ETreeItem* active = folder ? folder->GetActiveChild() : nullptr) active->MakeActive();
}

// Unlike the button, this stops the child and closes in one go, without reading a solution.
void CDlgUtModel::OnCancel() {
  killRunningChild();
  m_progress.Stop();
  CDialogZELT::OnCancel();
}

void chRunUtchemDialog(const CommandLine& command, std::function<void()> onStarted) {
  const chsimrec* sim = chGetSimulation();
  if (!sim) return;
  CDlgUtModel dialog(command, sim->superFileFolder, sim->time.TMAX, sim->title.restart != 0,
                     QApplication::activeWindow());
  // Must be set before DoModal, because the started event that calls it arrives while the dialog
  // is running.
  dialog.onStarted = std::move(onStarted);
  if (dialog.DoModal() == 1) setProjectModifiedFlags(PM_DATA, 1);
}
