// The ART3D menu in the running program: New Simulation on a mesh-centred grid shows "Default
// Simulation Options" on "User-defined"; after OK the other items are enabled. Run ART3D... with the
// test's stand-in solver (not ART3D) shows "ART3D Forward Run"; Close reads the solution, which
// replaces the earlier one, and View Top then shows its contoured layer in the plan view.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <filesystem>
#include <fstream>
#include "display/contour/ContourList.h"

#include "ModflowProgramFixture.h"
#include "core/prefs/ModelExecutables.h"
#include "core/view/ViewRecord.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/OrthoView.h"
#include "models/art3d/Art3dNewSimulation.h"
#include "models/art3d/Art3dSimulation.h"
#include "models/art3d/Art3dSimulationFile.h"
#include "models/art3d/Art3dTemplates.h"
#include "models/art3d/Art3dViews.h"
#include "models/art3d/ui/Art3dCommands.h"
#include "support/KeptModelExecutables.h"
#include "models/art3d/ui/CDlgART3DNewSim.h"
#include "uikit/ui/KitControl.h"

namespace {

// The items that need a simulation: the test expects them disabled before New Simulation and
// enabled after OK.
constexpr int kOtherItems[] = {ART_CMD_DELETE_SIMULATION, ART_CMD_DEFINE_SPECIES, ART_CMD_GENERAL_OPTIONS,
                               ART_CMD_OUTPUT_CONTROL, ART_CMD_YIELD_COEFFICIENTS, ART_CMD_PARAMETERS};

// The lines of the 3D grid's contour list, traced when the grid is drawn.
int tracedContourLines() {
  // Null as long as the grid has no contour list; the count is then 0, so a caller can poll this
  // before anything is drawn.
  const contourlistrec* list = ge3DGrid().contourList.get();
  int lines = 0;
  if (list)
    for (const contourvalueentry& value : list->values)
      for (const contourlooprec& loop : value.loops) lines += !loop.points.empty() || !loop.segments.empty();
  // Each loop adds at most one, whether it holds points, segments or both; empty loops are not
  // counted.
  return lines;
}

class Art3dProgramTest : public ModflowProgramFixture {
 protected:
  void TearDown() override {
    // The simulation is global, so it is deleted before the base fixture takes the program down.
    artDeleteSimulation();
    ModflowProgramFixture::TearDown();
  }
  // The ART3D menu's item brought up to date, once the program takes commands.
  static std::vector<ETreeItem*> solutionFolders() {
    // Static, because the handlers of the run dialog call it without a fixture object. Without a
    // 3D grid root the list is empty.
    std::vector<ETreeItem*> found;
    if (ETreeItem* root = ptGetModuleRoot(kGridModule3D)) ptFindItemsOfKind(root, TI_SOLUTION, found);
    return found;
  }
  QAction* art3dItem(int id) {
    // The 3D grid module is made current first, and the menu bar is then searched again on each
    // pass until the item is there.
    tnSetCurrentModule(MODULE_3DGRID);
    QAction* item = nullptr;
    processUntil([&] {
      // Reset on each pass so that a pointer found earlier is not returned after the menu has
      // changed. If the wait runs out, the caller may get null.
      item = nullptr;
      for (QAction* menu : app->frame()->menuBar()->actions())
        if (menu->menu() && menu->text().remove('&') == "ART3D") {
          // Updates the items first, so that isEnabled() on the result reflects the present state
          // of the simulation.
          app->frame()->actions().updateMenu(menu->menu());
          item = findMenuItem(menu->menu(), id);
        }
      return item && commandsAccepted();
    });
    return item;
  }
};

TEST_F(Art3dProgramTest, NewSimulationShowsTheTemplatesAndEnablesTheMenu) {
  start({"zelt", "-dm", "3dgrid"});
  // The type is set before the grid is built.
  ge3DGrid().gridType = kMeshCentred;
  ASSERT_NO_FATAL_FAILURE(buildTestGrid({4, 2, 2, 40.0, 20.0, 20.0}));
  for (int id : kOtherItems) {
    QAction* item = art3dItem(id);
    ASSERT_TRUE(item) << id;
    EXPECT_FALSE(item->isEnabled()) << id;
  }
  // Static, because the handler below captures nothing. They are cleared before use, since their
  // values outlive one run of the test.
  static QString title;
  static bool userDefined = false;
  title.clear(), userDefined = false;
  // Registered before the trigger, as the dialog waits for the buttons that this handler presses.
  whenModal([](QWidget* dialog) {
    title = dialog->windowTitle();
    // The template buttons have consecutive ids: the fifth, +4, is "User-defined" and the second,
    // +1, is Ethanes.
    const int last = CDlgART3DNewSim::IDC_FIRST_TEMPLATE + 4;
    userDefined = qobject_cast<QAbstractButton*>(kitDialogItem(dialog, last))->isChecked();
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, CDlgART3DNewSim::IDC_FIRST_TEMPLATE + 1))->click();
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, IDC_KIT_OK))->click();
  });
  QAction* item = art3dItem(ART_CMD_NEW_SIMULATION);
  ASSERT_TRUE(item && item->isEnabled());
  item->trigger();
  // Waits for both the simulation and the end of the modal dialog, so that the menu is not used
  // while the dialog still blocks it.
  ASSERT_TRUE(processUntil([] { return artSimulationExists() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(title, "Default Simulation Options");
  EXPECT_TRUE(userDefined);
  ASSERT_EQ(artSimulation().species.size(), 4u);
  EXPECT_EQ(artSimulation().species[0].name, "TeCA") << "Ethanes";
  for (int id : kOtherItems) EXPECT_TRUE(art3dItem(id)->isEnabled()) << id;
  art3dItem(ART_CMD_DELETE_SIMULATION)->trigger();
  EXPECT_TRUE(processUntil([] { return !artSimulationExists(); }));
}

TEST_F(Art3dProgramTest, RunArt3dShowsTheForwardRunAndViewTopTheContouredLayer) {
  KeptModelExecutables kept{MODEL_ART3D};
  // The process id in the name keeps test programs that run at the same time out of each other's
  // files.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zelt-art3d-run-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  start({"zelt", "-dm", "3dgrid"});
  ge3DGrid().gridType = kMeshCentred;
  ASSERT_NO_FATAL_FAILURE(buildTestGrid({4, 2, 2, 40.0, 20.0, 20.0}));
  ASSERT_TRUE(artNewSimulationFromTemplate(ART_ETHENES));
  // The path comes before the save, which takes no file name. Its stem also names the results:
  // site.dss, and "site (ART3D)" in the tree.
  artSetSimulationPath((folder / "site.art").string());
  ASSERT_TRUE(artSaveSimulationFile());
  // An earlier run's solution, which the new run replaces once it has started.
  ASSERT_TRUE(fnAddSolution(nullptr, kGridModule3D, (folder / "site.dss").string(), SOLUTION_ART3D));
  const int nodes = ge3DGrid().NumNodes(), cells = ge3DGrid().NumCells();
  // The stream is a temporary, closed at the end of the statement, so the script is complete on
  // disk before the solver starts. The !solution line passes the grid's own counts, so that the
  // datasets fit the grid.
  std::ofstream(folder / "fake_art3d.txt") << "ART3D stand-in\n Solving timestep 1\n Solving timestep 2\n!solution "
                                           << nodes << " " << cells << "\n!press\n";
  SetModelExecutablePath(MODEL_ART3D, FAKE_ART3D);
  modelExecutables().useModelWrapper = 1;
  setProjectModifiedFlags(PM_ALL, 0);
  static QString title;
  static QStringList listed;
  // 99 here and -1 for the progress are values that no expectation below accepts, so a handler
  // that never ran cannot pass.
  static size_t foldersWhileRunning = 99;
  static int progress = -1;
  title.clear(), listed.clear(), foldersWhileRunning = 99, progress = -1;
  whenModal([](QWidget* dialog) {
    title = dialog->windowTitle();
    auto* button = qobject_cast<QAbstractButton*>(kitDialogItem(dialog, 2166));
    auto* read = qobject_cast<QCheckBox*>(kitDialogItem(dialog, 2246));
    auto* lines = qobject_cast<QListWidget*>(kitDialogItem(dialog, 107));
    auto* bar = qobject_cast<QProgressBar*>(kitDialogItem(dialog, 2320));
    // Waits for "Close" together with the ticked box, the state after a successful run.
    whenReady([button, read] { return button->text() == "Close" && read->isChecked(); },
              [button, lines, bar] {
                // Counted before Close is pressed: Close reads the new solution, which would hide
                // whether the old one had gone.
                foldersWhileRunning = solutionFolders().size();
                progress = bar->value();
                for (int i = 0; i < lines->count(); ++i) listed << lines->item(i)->text();
                button->click();
              },
              "the run never ended");
  });
  QAction* run = art3dItem(ART_CMD_RUN);
  ASSERT_TRUE(run && run->isEnabled());
  run->trigger();
  // The list is filled just before Close is pressed, so the wait also needs the dialog gone and
  // commands accepted before the tree is examined.
  ASSERT_TRUE(processUntil([] { return !listed.isEmpty() && !QApplication::activeModalWidget() && commandsAccepted(); }));
  EXPECT_EQ(title, "ART3D Forward Run");
  EXPECT_EQ(listed, (QStringList{"ART3D stand-in", " Solving timestep 1", " Solving timestep 2", "ART3D finished."}));
  // The script prints only two solving steps, so the full bar comes from the end of the run and
  // not from counting.
  EXPECT_EQ(progress, artSimulation().outputControl->numSteps) << "full at the run's end";
  EXPECT_EQ(foldersWhileRunning, 0u) << "the earlier solution goes once the run has started";
  const std::vector<ETreeItem*> folders = solutionFolders();
  // One folder means that the new solution did not join the earlier one.
  ASSERT_EQ(folders.size(), 1u);
  EXPECT_EQ(folders[0]->GetName(), "site (ART3D)");
  EXPECT_EQ(ptCountChildrenOfKind(folders[0], -1), 3) << "TCE, DCE and the listing";
  ASSERT_TRUE(artActiveSolutionDataset());

  QAction* viewTop = art3dItem(ART_CMD_VIEW_TOP);
  ASSERT_TRUE(viewTop && viewTop->isEnabled());
  viewTop->trigger();
  // The contours are traced only when the grid is drawn, so the test waits for a drawing and not
  // just for the change of view.
  ASSERT_TRUE(processUntil([] { return orGetOrthoMode() == 1 && tracedContourLines() > 0; }))
      << "the layer's contours are traced when it is drawn";
  EXPECT_EQ(orGetViewDirection(), kOrthoLayer);
  EXPECT_EQ(maGetView().mode, 2) << "the plan view";
  EXPECT_TRUE(gd3DGridDisp.gridContours.IsOn());
  std::filesystem::remove_all(folder);
}

}  // namespace
