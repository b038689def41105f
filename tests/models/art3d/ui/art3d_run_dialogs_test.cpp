// The ART3D run dialogs. The forward run against the test's own stand-in for the solver (not ART3D):
// its lines listed, the "Solving" steps counted, the pause answered, Abort, and Close reading the
// solution. The stochastic and estimation dialogs fed the solver's lines: the run table, its
// progress total, the iteration table and the live plot; out-of-range numbers from the output are
// dropped. Run ART3D... without an executable says so.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <chrono>
#include <functional>

#include "Art3dFixture.h"
#include "base/Messages.h"
#include "core/launch/ModelRunDispatch.h"
#include "core/prefs/ModelExecutables.h"
#include "data/tools/SolutionFolder.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridDataSetOwners.h"
#include "models/art3d/Art3dNewSimulation.h"
#include "models/art3d/Art3dTemplates.h"
#include "models/art3d/ui/Art3dRunCommands.h"
#include "models/art3d/ui/CDlgART3DForwardWrap.h"
#include "models/art3d/ui/CDlgART3DParamestWrap.h"
#include "models/art3d/ui/CDlgART3DStochWrap.h"
#include "plots/widget/ChartModel.h"
#include "plots/widget/EPlotRealtime.h"
#include "plots/widget/ui/PlotServices.h"
#include "support/KeptModelExecutables.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/ui/GridCtrl.h"
#include "uikit/ui/KitControl.h"
#include "wingui/dialogs/FileNames.h"
#include "support/RecordingFileNameAsker.h"

namespace {

// Ids of the controls that the tests look up. The first three belong to the forward dialog;
// kRunList is used with both the stochastic and the estimation dialog.
enum { kForwardList = 107, kForwardButton = 2166, kReadSolution = 2246, kRunList = 2147, kRunBar = 2146, kButton = 1 };
enum { kStatus = 2178 };

// Gives each test an empty project tree, an Ethenes simulation and its file on disk. Forward runs
// start a real child process, while the other two dialogs are fed lines directly.
class Art3dRunDialogsTest : public Art3dFixture {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override {
    Art3dFixture::SetUp();
    // The tree is shared by the whole program, so it is emptied here and again in TearDown.
    ptResetTree();
    geInstallGridDataSetOwners();
    // The estimation dialog's live plot relies on these services; TearDown switches them off
    // again.
    plInstallPlotServices(true);
    buildMeshCentred(4, 2, 2);
    ASSERT_TRUE(artNewSimulationFromTemplate(ART_ETHENES));
    // A blank in the name: the solver gets the path as one argument.
    artSetSimulationPath(path("my sim.art"));
    write(path("my sim.art"), "ART3D\n");
  }
  void TearDown() override {
    plInstallPlotServices(false);
    Art3dFixture::TearDown();
    ptResetTree();
  }
  // The forward dialog on the stand-in playing the script, shown.
  std::unique_ptr<CDlgART3DForwardWrap> startForward(const std::string& script) {
    // Written before the dialog is created, so that the script is there when the child looks for
    // it in the simulation's folder.
    write(path("fake_art3d.txt"), script);
    // The 20 is the number of time steps, and so the value of the full progress bar.
    auto dialog = std::make_unique<CDlgART3DForwardWrap>(FAKE_ART3D, artGetSimulationPath(), 20);
    // Set before the dialog is shown, so that no start goes uncounted.
    dialog->onStarted = [this] { ++started; };
    dialog->show();
    return dialog;
  }
  // Pumps the event loop while waiting, since the child's output and its end reach the dialog
  // through events. After 30 seconds it returns false, so a hung run fails the test instead of
  // blocking it.
  static bool processUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
  }
  static QAbstractButton* button(QWidget* dialog, int id) { return qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id)); }
  static QStringList lines(QWidget* dialog, int id) {
    auto* list = qobject_cast<QListWidget*>(kitDialogItem(dialog, id));
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
  }
  // The solver's end sets the run's status (the ART3D dialogs do not show it).
  static QString status(QWidget* dialog) { return qobject_cast<QLabel*>(kitDialogItem(dialog, kStatus))->text(); }
  // Any other text counts as still running. A failed or aborted run has ended too, so callers
  // check which of the three it was.
  static bool ended(QWidget* dialog) {
    const QString text = status(dialog);
    return text == "Finished" || text == "Error" || text == "Aborted";
  }
  static std::vector<ETreeItem*> solutionFolders() {
    std::vector<ETreeItem*> found;
    // Without a 3D grid root there is nothing to search and the list stays empty.
    if (ETreeItem* root = ptGetModuleRoot(kGridModule3D)) ptFindItemsOfKind(root, TI_SOLUTION, found);
    return found;
  }

  int started = 0;
};

TEST_F(Art3dRunDialogsTest, AForwardRunIsListedAnsweredAndItsSolutionReadOnClose) {
  const int nodes = ge3DGrid().NumNodes(), cells = ge3DGrid().NumCells();
  // The script covers a plain line, a solving step, a line ending in a carriage return, the
  // solution files and the prompt. "answered" is printed only after the prompt has been answered.
  auto dialog = startForward("ART3D stand-in\n  Solving timestep 1\nDone\r\n!solution " + std::to_string(nodes) + " " +
                             std::to_string(cells) + "\n!press\nanswered\n");
  EXPECT_EQ(dialog->windowTitle(), "ART3D Forward Run");
  // Two arguments in all: the blank in "my sim.art" does not split the path.
  EXPECT_EQ(dialog->Command().arguments, (std::vector<std::string>{FAKE_ART3D, path("my sim.art")}));
  // Waits for the status as well as the last line, so the list is not compared before all output
  // has arrived.
  ASSERT_TRUE(processUntil([&] { return ended(dialog.get()) && lines(dialog.get(), kForwardList).contains("answered"); }))
      << lines(dialog.get(), kForwardList).join("\n").toStdString();
  // The carriage return after "Done" becomes a blank. "ART3D finished." is not in the script; the
  // dialog adds it.
  EXPECT_EQ(lines(dialog.get(), kForwardList),
            (QStringList{"ART3D stand-in", "  Solving timestep 1", "Done ", "answered", "ART3D finished."}))
      << "the prompt is answered with a line break and not listed";
  // Counts the solving lines that really came, here one, although the bar is already full.
  EXPECT_EQ(dialog->SolvedSteps(), 1);
  EXPECT_EQ(button(dialog.get(), kForwardButton)->text(), "Close");
  EXPECT_TRUE(button(dialog.get(), kReadSolution)->isChecked());
  EXPECT_EQ(qobject_cast<QProgressBar*>(kitDialogItem(dialog.get(), 2320))->value(), 20) << "full once the run ended";
  EXPECT_EQ(started, 1);
  button(dialog.get(), kForwardButton)->click();
  ASSERT_TRUE(processUntil([&] { return !dialog->isVisible(); }));
  EXPECT_EQ(dialog->result(), 1);
  const std::vector<ETreeItem*> folders = solutionFolders();
  ASSERT_EQ(folders.size(), 1u);
  EXPECT_EQ(folders[0]->GetName(), "my sim (ART3D)");
  std::vector<std::string> names;
  // Walks the children in tree order: the datasets as the .dss file lists them, then the listing.
  for (ETreeItem* c = ptGetFirstChildItem(folders[0]); c; c = ptGetNextSiblingItem(c)) names.push_back(c->GetName());
  EXPECT_EQ(names, (std::vector<std::string>{"TCE", "DCE", "my sim.out"}));
  EXPECT_TRUE(ui.messageTexts().empty());
}

TEST_F(Art3dRunDialogsTest, AbortLeavesTheDialogOpenAndTheNextPressClosesIt) {
  // !hold keeps the child alive, so that Abort meets a running process.
  auto dialog = startForward("running\n!hold\n");
  // The first line proves that the child is running before the button is pressed.
  ASSERT_TRUE(processUntil([&] { return lines(dialog.get(), kForwardList).contains("running"); }));
  ASSERT_EQ(button(dialog.get(), kForwardButton)->text(), "Abort");
  button(dialog.get(), kForwardButton)->click();
  // The button changes at once, before the child has ended; the status is therefore waited for
  // separately below.
  EXPECT_EQ(button(dialog.get(), kForwardButton)->text(), "Close");
  EXPECT_TRUE(dialog->isVisible());
  ASSERT_TRUE(processUntil([&] { return ended(dialog.get()); })) << "the child ended";
  EXPECT_EQ(status(dialog.get()), "Aborted");
  // With the box cleared, the next press only closes the dialog.
  EXPECT_FALSE(button(dialog.get(), kReadSolution)->isChecked());
  button(dialog.get(), kForwardButton)->click();
  ASSERT_TRUE(processUntil([&] { return !dialog->isVisible(); }));
  EXPECT_TRUE(solutionFolders().empty()) << "nothing read after an Abort";
}

TEST_F(Art3dRunDialogsTest, TheStandInRefusesToRunWithoutItsSimulationFile) {
  std::filesystem::remove(path("my sim.art"));
  auto dialog = startForward("never printed\n");
  ASSERT_TRUE(processUntil([&] { return ended(dialog.get()); }));
  EXPECT_EQ(lines(dialog.get(), kForwardList), QStringList{"ART3D ended with exit code 1."})
      << "standard error is not shown";
  EXPECT_EQ(status(dialog.get()), "Error");
  EXPECT_FALSE(button(dialog.get(), kReadSolution)->isChecked());
  EXPECT_EQ(button(dialog.get(), kForwardButton)->text(), "Close") << "the program has ended";
}

TEST_F(Art3dRunDialogsTest, StochasticValuesGoToTheRowOfTheRunNumber) {
  artSimulationRecord& s = artSimulation();
  // A parameter that does not vary gets no column, so its value line below has nowhere to go.
  s.parameters[ART_VELOCITY].vary = false;
  // The digit at the end of the name matters for the k_DCE1 line further down.
  s.species[2].name = "DCE1";
  {
    CDlgART3DStochWrap three("", artGetSimulationPath(), 3, 20, 4);
    // Each run counts one for its heading and one for each time step: 3 x (20 + 1) = 63.
    EXPECT_EQ(three.ProgressTotal(), 63);
    EXPECT_EQ(qobject_cast<QProgressBar*>(kitDialogItem(&three, kRunBar))->maximum(), 63);
  }
  CDlgART3DStochWrap dialog("", artGetSimulationPath(), 12, 20, 4);
  EXPECT_EQ(dialog.windowTitle(), "ART3D Stochastic Run");
  CGridCtrl* table = dialog.Table();
  // Twelve runs and a head row, so the row index is the run number itself.
  ASSERT_EQ(table->GetRowCount(), 13);
  EXPECT_EQ(table->GetItemText(12, 0), "Run #12");
  // Starts at 1 to skip the column of run names, and returns -1 when no head matches.
  const auto column = [&](const std::string& head) {
    for (int c = 1; c < table->GetColumnCount(); ++c)
      if (table->GetItemText(0, c) == head) return c;
    return -1;
  };
  ASSERT_EQ(column("velocity"), -1);
  // A run heading chooses the row for the values after it. Run 12 fills the last row; run 99 is
  // beyond the table, so its 7.5 must be dropped and not land in row 12.
  for (const char* line : {"Stochastic run number      12", "  Retard = 1.5", "  Velocity = 2.0", "  k_TCE = 0.25",
                           "  k_DCE1 = 0.5", "  Solving timestep 1", "Stochastic run number      99", "  Retard = 7.5"})
    dialog.TakeOutputLine(line);
  // The solver prints "Retard" while the head is "retard": the match does not depend on case.
  EXPECT_EQ(table->GetItemText(12, column("retard")), "1.5");
  EXPECT_EQ(table->GetItemText(12, column("k_TCE")), "0.25");
  EXPECT_EQ(table->GetItemText(12, column("k_DCE1")), "1.0") << "read from the name's digit on";
  for (int r = 1; r <= 12; ++r)
    for (int c = 1; c < table->GetColumnCount(); ++c)
      EXPECT_NE(table->GetItemText(r, c), "7.5") << "run 99 has no row; its values go nowhere";
  // Lines with values go to the table and not to the list, and an empty line is put before each
  // run heading.
  EXPECT_EQ(lines(&dialog, kRunList), (QStringList{"", "Stochastic run number      12", "  Solving timestep 1", "",
                                                    "Stochastic run number      99"}));
  // Two run headings and one solving step make 3; the heading of run 99 counts although it has no
  // row.
  EXPECT_EQ(qobject_cast<QProgressBar*>(kitDialogItem(&dialog, kRunBar))->value(), 3);
}

TEST_F(Art3dRunDialogsTest, EstimationRowsFollowTheValuesAndRunsOfEachIteration) {
  CDlgART3DParamestWrap dialog("", artGetSimulationPath());
  EXPECT_EQ(dialog.windowTitle(), "ART3D Parameter Estimation Run");
  CGridCtrl* table = dialog.Table();
  const int last = table->GetColumnCount() - 1;
  EXPECT_EQ(table->GetItemText(0, last), "Error");
  // Only the head row exists until a first value arrives.
  ASSERT_EQ(table->GetRowCount(), 1);
  // VAL gives a column and its value, RUN an iteration's error. Column 2 comes before any row is
  // open and is lost, column 1 opens the row, and columns 99 and 0 are outside the table. RUN then
  // fills in the error and moves on to the next iteration.
  for (const char* line : {" VAL  2  9.0", " VAL  1  2.5", " VAL  99  1.0", " VAL  0  1.0", " RUN  1  1  0.125",
                           " FUNC. EVALS      25   GRAD. EVALS  20"})
    dialog.TakeOutputLine(line);
  ASSERT_EQ(table->GetRowCount(), 2) << "the first column opens the iteration's row";
  EXPECT_EQ(table->GetItemText(1, 0), "Iteration #1");
  // Table values are shown with four decimals: 2.5 becomes 2.5000 and 0.125 becomes 0.1250.
  EXPECT_EQ(table->GetItemText(1, 1), "2.5000");
  EXPECT_EQ(table->GetItemText(1, 2), "") << "before its row was opened";
  EXPECT_EQ(table->GetItemText(1, last), "0.1250");
  // Iteration 1 was completed by its RUN line, so the dialog already stands at 2.
  EXPECT_EQ(dialog.Iteration(), 2);
  ASSERT_TRUE(dialog.Plot() && dialog.Plot()->Chart());
  const auto& series = dialog.Plot()->Chart()->series.at(0);
  ASSERT_FALSE(series.x.empty());
  // The plotted point belongs to the completed iteration: x is 1 and y its error, although the
  // counter has moved on.
  EXPECT_EQ(series.x.back(), 1.0);
  EXPECT_EQ(series.y.back(), 0.125);
  // Only the count of function evaluations is listed, in new words; the 20 gradient evaluations
  // and the VAL and RUN lines are not.
  EXPECT_EQ(lines(&dialog, kRunList), (QStringList{"Total Number Of Evaluations of Objective Function: 25"}));
}

TEST_F(Art3dRunDialogsTest, RunWithoutAnExecutableSaysWhereToSetIt) {
  KeptModelExecutables kept{MODEL_ART3D};
  SetModelExecutablePath(MODEL_ART3D, NOT_DEFINED_PATH);
  // The dispatch and the ART3D commands are installed before the run command is called, so that it
  // takes the path it takes in the program.
  lnInstallModelRunDispatch();
  artInstallRunCommands();
  artRunCommand();
  EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"Model executable location not defined.  Specify the location "
                                                        "of the model executable in the Preferences dialog."});
}

// Read Solution... opens on the ART3D simulation files, not on every file.
TEST_F(Art3dRunDialogsTest, ReadSolutionOpensOnTheArt3dSimulationFiles) {
  RecordingFileNameAsker chooser;
  setFileNameAsker(&chooser);
  artReadSolutionCommand();
  // The chooser is a local object, so it is unhooked before it goes out of scope.
  setFileNameAsker(nullptr);
  EXPECT_EQ(chooser.asked.filter, "ART3D Simulation File (*.art)|*.art|All files (*.*)|*.*|");
  EXPECT_EQ(chooser.asked.filterIndex, 0) << "the first type, the simulation files";
  EXPECT_EQ(chooser.asked.defaultExtension, "*.art");
}

}  // namespace
