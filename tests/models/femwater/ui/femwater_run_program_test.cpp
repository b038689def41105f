// FEMWATER > Run FEMWATER... in the running program: the launcher opens the "FEMWATER" run dialog on
// the saved super file, run by the test's stand-in program (not FEMWATER), with its "Error vs.
// Iteration" plot; Close after "Finished" puts the solution folder with "total_head" in the tree and
// contours the 3D mesh, a second run replaces it, and a reopened project reads the solution again.
// Read Solution... reads the solution of a chosen super file, and FEMWATER > Check Simulation...
// lists the FEMWATER check, its run options first.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <filesystem>
#include <fstream>

#include "RunningProgramFixture.h"
#include "core/prefs/ModelExecutables.h"
#include "core/project/ProjectFileEntries.h"
#include "core/project/ProjectState.h"
#include "data/tools/SolutionFolder.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/femwater/FemwaterMenu.h"
#include "models/femwater/FemwaterSimulation.h"
#include "models/femwater/ui/CDlgFwWrapper.h"
#include "models/modflow/checker/ui/CDlgModelChecker.h"
#include "plots/widget/EPlot.h"
#include "plots/widget/ChartModel.h"
#include "support/KeptModelExecutables.h"
#include "uikit/ui/KitControl.h"
#include "wingui/events/EventWait.h"

namespace {

// Each test drives a live program: savedSimulation() leaves a one-element mesh, a simulation and a
// saved project in the scratch folder, and femwaterItem() then hands over a menu item to trigger.
// Modal dialogs are answered by callbacks that must be registered with whenModal() before the
// trigger. What a callback sees goes into static variables, and the test body polls them with
// processUntil(). Results are then read from the tree through solutionFolders() and childNames(),
// which look the items up afresh at each call, since a run or a reopened project replaces them.
constexpr int kFemwaterRunProgramFileSave = 37450;
// Control ids for kitDialogItem(): the status, lines and abort/close ids are looked up in the run
// dialog, kRunCheck and kCheckLines in the model checker window.
enum { kFemwaterRunProgramStatus = 2178, kFemwaterRunProgramLines = 2268, kFemwaterRunProgramReadSolution = 2246, kFemwaterRunProgramAbortClose = 2269, kRunCheck = 1798, kCheckLines = 3 };

class FemwaterRunProgramTest : public RunningProgramFixture {
 protected:
  void SetUp() override {
    RunningProgramFixture::SetUp();
    // The process id keeps test processes that run side by side apart. Tests in one process share
    // the path, so it is emptied here as well as in TearDown().
    folder = std::filesystem::temp_directory_path() / ("zelt-femwater-run-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  // The checker window goes first and the program must accept commands again before the mesh is
  // deleted under it. The scratch folder goes last, once the fixture has taken down the program
  // that used its files.
  void TearDown() override {
    if (CDlgModelChecker* window = mcCurrentModelChecker()) window->close();
    processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0 && !mcCurrentModelChecker(); });
    setProjectModifiedFlags(PM_ALL, 0);
    daDelete3DMeshData();
    RunningProgramFixture::TearDown();
    std::filesystem::remove_all(folder);
  }
  // Returns null if the last poll did not find the item; an item found but still disabled when the
  // wait gives up is returned as it is.
  QAction* femwaterItem(int id) {
    tnSetCurrentModule(MODULE_3DMESH);
    QAction* item = nullptr;
    // Each pass updates the menu and searches again from null, so a pointer from an earlier pass
    // is not kept. The item counts as ready when it is enabled and the program also takes
    // commands.
    processUntil([&] {
      item = nullptr;
      for (QAction* menu : app->frame()->menuBar()->actions())
        if (menu->menu() && menu->text().remove('&') == "FEMWATER") {
          app->frame()->actions().updateMenu(menu->menu());
          item = findMenuItem(menu->menu(), id);
        }
      return item && item->isEnabled() && (wnWaitFlags() & WN_WAIT_COMMANDS) != 0 && FrameAcceptsCommands();
    });
    return item;
  }
  // A tetrahedron dropped on the window, a new simulation from the menu (its Run Options accepted), and
  // the project saved as site.kvj, which writes the super file.
  void savedSimulation() {
    start({"zelt"});
    const std::filesystem::path mesh = folder / "tet.3dm";
    // E4T joins nodes 1 to 4 into one tetrahedron, and each ND line gives a node's id and x, y, z.
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is opened.
    std::ofstream(mesh) << "MESH3D\nE4T 1 1 2 3 4 1\nND 1 0 0 10\nND 2 30 0 20\nND 3 0 30 10\nND 4 20 20 20\n";
    std::vector<std::string> files{mesh.string()};
    daOpenFiles(files);
    ASSERT_TRUE(processUntil([] { return me3DMesh().nodes.numNodes == 4; }));
    whenModal([](QWidget* options) { static_cast<QDialog*>(options)->accept(); });
    femwaterItem(FW_CMD_NEW_SIMULATION)->trigger();
    ASSERT_TRUE(processUntil([] { return fwSimulationExists() && FrameAcceptsCommands(); }));
    // A project named but never saved is saved through the Save As dialog, which proposes the name.
    daSetProjectName(folder.string() + "/", "site");
    whenModal([](QWidget* saveAs) { static_cast<QDialog*>(saveAs)->accept(); });
    command(kFemwaterRunProgramFileSave)->trigger();
    // The cleared modified flags are the sign that the save has ended; the super file is looked
    // for after that.
    ASSERT_TRUE(processUntil([] { return daIsProjectLoaded() && testProjectModifiedFlags(PM_ALL) == 0; }));
    ASSERT_TRUE(std::filesystem::exists(fwGetModelFolder() + fwGetSuperFileName()));
  }
  // Gives an empty list while the 3D mesh has no root in the tree, so it can be polled during
  // loading.
  static std::vector<ETreeItem*> solutionFolders() {
    std::vector<ETreeItem*> found;
    if (ETreeItem* root = ptGetModuleRoot(MK_MESH3D)) ptFindItemsOfKind(root, TI_SOLUTION, found);
    return found;
  }
  // Lists the direct children in tree order, so comparing the result checks their order as well as
  // their names.
  static std::vector<std::string> childNames(const ETreeItem* parent) {
    std::vector<std::string> names;
    for (ETreeItem* c = ptGetFirstChildItem(parent); c; c = ptGetNextSiblingItem(c)) names.push_back(c->GetName());
    return names;
  }

  std::filesystem::path folder;
};

TEST_F(FemwaterRunProgramTest, RunFemwaterFollowsTheRunAndCloseReadsTheSolutionIntoTheTree) {
  KeptModelExecutables kept{MODEL_FEMWATER};
  ASSERT_NO_FATAL_FAILURE(savedSimulation());
  // The script holds the run at "!await go" until a file named go appears in the model folder,
  // which the dialog callback writes. The first line is plain text that must turn up in the
  // dialog's list.
  std::ofstream(fwGetModelFolder() + "fake_femwater.txt")
      << "FEMWATER stand-in\n!await go\nResidual Error = 1.0E-02\n!pause\nResidual Error = 1.0E-03\n!solution 4 1\n";
  SetModelExecutablePath(MODEL_FEMWATER, FAKE_FEMWATER);
  modelExecutables().useModelWrapper = 1;
  // Contours start switched off, so finding them on after the run shows that reading the solution
  // switched them on.
  mdGet3DMeshDispOpts().contours.SetOn(0);
  static QString title, running, plotTitle, finished;
  static QStringList listed;
  // Statics keep their values when the test is repeated in one process, and an old "finished"
  // would end the wait below at once.
  title.clear(), running.clear(), plotTitle.clear(), finished.clear(), listed.clear();
  whenModal([](QWidget* w) {
    auto* dialog = dynamic_cast<CDlgFwWrapper*>(w);
    // A failed ASSERT leaves just this callback, not the test; the test then fails on its own wait
    // because "finished" stays empty.
    ASSERT_TRUE(dialog) << "not the run dialog";
    title = dialog->windowTitle();
    auto* status = qobject_cast<QLabel*>(kitDialogItem(dialog, kFemwaterRunProgramStatus));
    running = status->text();
    // The stand-in waits for this, so the status is read while the run is still going.
    std::ofstream(fwGetModelFolder() + "go") << "go\n";
    // Without a plot or chart the title stays empty and the comparison after the run fails, rather
    // than a null pointer being followed here.
    if (dialog->Plot() && dialog->Plot()->Chart()) plotTitle = QString::fromStdString(dialog->Plot()->Chart()->title);
    auto* button = qobject_cast<QAbstractButton*>(kitDialogItem(dialog, kFemwaterRunProgramAbortClose));
    auto* lines = qobject_cast<QListWidget*>(kitDialogItem(dialog, kFemwaterRunProgramLines));
    // Both conditions are needed: the button must have turned to "Close" and the status must have
    // moved on from the running text.
    whenReady([button, status] { return button->text() == "Close" && status->text() != "Running FEMWATER..."; },
              [button, status, lines] {
                // Status and lines are copied before the click, because the click closes the
                // dialog that owns these widgets.
                finished = status->text();
                for (int i = 0; i < lines->count(); ++i) listed << lines->item(i)->text();
                button->click();
              },
              "the run never ended");
  });
  QAction* run = femwaterItem(FW_CMD_RUN);
  ASSERT_TRUE(run);
  run->trigger();
  // "finished" is set just before Close is clicked, so the wait also asks for the dialog to be
  // gone; the solution is read on closing.
  ASSERT_TRUE(processUntil([] { return !finished.isEmpty() && !QApplication::activeModalWidget(); },
                           std::chrono::seconds(60)));
  EXPECT_EQ(title, "FEMWATER");
  EXPECT_EQ(running, "Running FEMWATER...");
  EXPECT_EQ(plotTitle, "Error vs. Iteration");
  EXPECT_EQ(finished, "Finished");
  EXPECT_TRUE(listed.contains("FEMWATER stand-in"));
  EXPECT_EQ(listed.last(), "FEMWATER finished.");

  const std::vector<ETreeItem*> found = solutionFolders();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->GetName(), "site (FEMWATER)");
  EXPECT_EQ(childNames(found[0]), (std::vector<std::string>{"pressure head", "total_head", "site.out"}));
  EXPECT_TRUE(mdGet3DMeshDispOpts().contours.IsOn());

  // A second run replaces the first run's folder once it has started.
  finished.clear();
  // Clears the changes the first run left, since the callback below takes the next modal window to
  // be the run dialog.
  setProjectModifiedFlags(PM_ALL, 0);
  whenModal([](QWidget* w) {
    ASSERT_TRUE(dynamic_cast<CDlgFwWrapper*>(w)) << "not the run dialog";
    // Written again so that the second run is released whether or not the first run's file is
    // still there.
    std::ofstream(fwGetModelFolder() + "go") << "go\n";
    auto* button = qobject_cast<QAbstractButton*>(kitDialogItem(w, kFemwaterRunProgramAbortClose));
    auto* status = qobject_cast<QLabel*>(kitDialogItem(w, kFemwaterRunProgramStatus));
    whenReady([button, status] { return button->text() == "Close" && status->text() != "Running FEMWATER..."; },
              [button, status] {
                finished = status->text();
                button->click();
              },
              "the second run never ended");
  });
  femwaterItem(FW_CMD_RUN)->trigger();
  ASSERT_TRUE(processUntil([] { return !finished.isEmpty() && !QApplication::activeModalWidget(); },
                           std::chrono::seconds(60)));
  // Still one folder: the second run's solution took the place of the first instead of being added
  // beside it.
  ASSERT_EQ(solutionFolders().size(), 1u);
  EXPECT_EQ(childNames(solutionFolders()[0]), (std::vector<std::string>{"pressure head", "total_head", "site.out"}));

  // The saved project lists the solution, and reopening it reads the files again.
  setProjectModifiedFlags(PM_ALL, 1);
  command(kFemwaterRunProgramFileSave)->trigger();
  // The flags were set just above, so their return to zero comes from this save and not from an
  // earlier state.
  ASSERT_TRUE(processUntil([] { return testProjectModifiedFlags(PM_ALL) == 0; }));
  const std::string project = (folder / "site.kvj").string();
  daDelete3DMeshData();  // as leaving the program does: nothing of the mesh outlives its tree
  stop();
  start({"zelt", "-f", project});
  // The mesh and tree were dropped with the first program, so a folder found here was built from
  // the project file.
  ASSERT_TRUE(processUntil([] { return solutionFolders().size() == 1; }));
  EXPECT_EQ(childNames(solutionFolders()[0]), (std::vector<std::string>{"pressure head", "total_head", "site.out"}));
}

TEST_F(FemwaterRunProgramTest, ReadSolutionAsksForTheSuperFileAndReadsTheFilesBesideIt) {
  ASSERT_NO_FATAL_FAILURE(savedSimulation());
  const std::filesystem::path other = folder / "other";
  std::filesystem::create_directories(other);
  // The super file and the dataset share the base name "earlier" and lie outside the project's
  // folder, so the solution cannot be taken from the project's own files.
  std::ofstream(other / "earlier.fws") << "FEMSUP\n";
  // ND 4 and NC 1 match the mesh's four nodes and one element; the time step at 1.0 holds one
  // value for each node.
  std::ofstream(other / "earlier.con")
      << "DATASET\nOBJTYPE \"mesh3d\"\nBEGSCL\nND 4\nNC 1\nNAME \"conc\"\nTS 0 1.0\n1\n2\n3\n4\nENDDS\n";
  static std::string chosen;
  chosen = (other / "earlier.fws").string();
  whenModal([](QWidget* browse) {
    auto* dialog = qobject_cast<QFileDialog*>(browse);
    ASSERT_NE(dialog, nullptr) << browse->metaObject()->className();
    // The object name belongs to Qt's own file dialog, not a native one. The full path is typed
    // in, so the folder the dialog starts in does not matter.
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(chosen));
    // QFileDialog::accept() is protected, so it is called through QDialog; being virtual, it still
    // runs the file dialog's version.
    static_cast<QDialog*>(dialog)->accept();
  });
  QAction* read = femwaterItem(FW_CMD_READ_SOLUTION);
  ASSERT_TRUE(read);
  read->trigger();
  ASSERT_TRUE(processUntil([] { return solutionFolders().size() == 1 && !QApplication::activeModalWidget(); }));
  // The folder is named after the chosen super file, not after the project, which is "site".
  EXPECT_EQ(solutionFolders()[0]->GetName(), "earlier (FEMWATER)");
  EXPECT_EQ(childNames(solutionFolders()[0]), std::vector<std::string>{"conc"});
  // savedSimulation() left the flags at zero, so this change was marked by reading the solution.
  EXPECT_TRUE(testProjectModifiedFlags(PM_DATA));
}

TEST_F(FemwaterRunProgramTest, CheckSimulationListsTheFemwaterCheck) {
  ASSERT_NO_FATAL_FAILURE(savedSimulation());
  QAction* check = femwaterItem(FW_CMD_CHECK_SIMULATION);
  ASSERT_TRUE(check);
  check->trigger();
  // The checker is polled for through mcCurrentModelChecker() rather than answered with
  // whenModal(), and it stays open until TearDown() closes it.
  ASSERT_TRUE(processUntil([] { return mcCurrentModelChecker() && mcCurrentModelChecker()->isVisible(); }));
  CDlgModelChecker* window = mcCurrentModelChecker();
  qobject_cast<QAbstractButton*>(kitDialogItem(window, kRunCheck))->click();
  auto* lines = qobject_cast<QListWidget*>(kitDialogItem(window, kCheckLines));
  ASSERT_TRUE(processUntil([lines] { return lines->count() > 3; }));
  EXPECT_EQ(lines->item(0)->text(), "RUN OPTIONS:");
  QStringList texts;
  for (int i = 0; i < lines->count(); ++i) texts << lines->item(i)->text();
  const int quality = texts.indexOf("MESH QUALITY:");
  // indexOf() gives -1 for a missing heading and row 0 is "RUN OPTIONS:", so a value above 0
  // proves the heading is present and comes later. On failure the whole list is printed.
  EXPECT_GT(quality, 0) << texts.join("\n").toStdString();
}

}  // namespace
