// The ADH menu of the 3D mesh module in the running program: New Simulation enables the commands of
// a simulation, File > Save writes the simulation's files into the model folder, and Create Set...
// names a set of the selected nodes, shows it in View Sets... and draws its symbols on the mesh;
// Display Options opens on the page of the ADH symbols.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <filesystem>

#include "RunningProgramFixture.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "display/ui/DisplayOptionsKinds.h"
#include "display/ui/DlgDisplayOptions.h"
#include "edit/selection/MeshNodeSelections.h"
#include "geom/mesh/GlobalMeshFixture.h"
#include "models/adh/AdhMenu.h"
#include "models/adh/AdhSimulation.h"
#include "models/adh/ui/CDlgADHCreateSet.h"
#include "models/adh/ui/CDlgADHViewSets.h"
#include "models/adh/ui/CDlgDispOptsADH.h"
#include "uikit/ui/TabDialogZELT.h"
#include "uikit/ui/KitControl.h"
#include "platform/process/FakeProgram.h"
#include "support/ModalDialogs.h"

namespace {

// Drives the program through its commands and modal dialogs, then checks the simulation record,
// the saved files and the display. A test starts the program, puts one element on the global mesh,
// creates a simulation by command and waits with processUntil before looking at the result. A
// handler for a dialog is set with whenModal before the command that opens the dialog, because the
// dialog then holds control until it is closed. The mesh and the record behind adSimulation() are
// shared state reached through free functions, so teardown has to put the record back.
constexpr int kFileSave = 37450;

class AdhProgramTest : public RunningProgramFixture {
 protected:
  // Waits until the frame takes commands again, so that the simulation is not deleted under a
  // command still in progress. The display options are reset separately because the last test
  // turns the border nodes off, and the next test expects to start with them on.
  void TearDown() override {
    processUntil([] { return FrameAcceptsCommands(); });
    adSimulation().dispOpts = adhdispoptsrec();
    adDeleteSimulation();
    RunningProgramFixture::TearDown();
  }
  // Refreshes the command states before reading one; otherwise the answer could date from before
  // the latest change of simulation or selection.
  bool enabled(int id) {
    app->frame()->actions().updateCommands();
    return command(id)->isEnabled();
  }
};

TEST_F(AdhProgramTest, NewSimulationEnablesItsCommandsAndSaveWritesItsFiles) {
  start({"zelt"});
  GlobalMesh mesh{me3DMesh()};
  mesh.element(mesh.nodes(unitCubeCorners(0)), 1);
  mesh->UpdateIds();
  tnSetCurrentModule(MODULE_3DMESH);
  ASSERT_TRUE(processUntil([this] { return FrameAcceptsCommands(); }));
  EXPECT_FALSE(enabled(AD_CMD_DELETE_SIMULATION));
  EXPECT_FALSE(enabled(AD_CMD_RUN));
  // A fatal assertion inside a helper only leaves that helper. This wrapper stops the test as
  // well, so it does not go on to wait for a simulation that was never requested.
  ASSERT_NO_FATAL_FAILURE(runInModule(MODULE_3DMESH, AD_CMD_NEW_SIMULATION));
  ASSERT_TRUE(processUntil([this] { return FrameAcceptsCommands() && adSimulationExists(); }));
  EXPECT_TRUE(enabled(AD_CMD_DELETE_SIMULATION));
  // ADH runs outside the program: Run stays greyed and the status bar says why.
  EXPECT_FALSE(enabled(AD_CMD_RUN));
  app->frame()->SetMessageString(AD_CMD_RUN, nullptr);
  EXPECT_EQ(app->frame()->statusBar()->currentMessage().toStdString(),
            "ADH is run outside the program, on the files File > Save writes.");

  FakeProgramFolder dir;
  // The project name decides the paths checked below: "site" gives the folder site_ADH with
  // site.ads, site.adb and site.3dm in it.
  daSetProjectName(dir.folder(), "site");
  whenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
  triggerWhenAccepted(kFileSave);
  // The files are looked for only once the project counts as loaded and no modified flag is left,
  // which is the sign that the save has finished.
  ASSERT_TRUE(processUntil([] { return daIsProjectLoaded() && testProjectModifiedFlags(PM_ALL) == 0; }));
  const std::filesystem::path model = std::filesystem::path(dir.folder()) / "site_ADH";
  for (const char* extension : {".ads", ".adb", ".3dm"})
    EXPECT_TRUE(std::filesystem::exists(model / (std::string("site") + extension))) << extension;
}

// Delete Simulation is a change: the title shows it, the next save takes it, the simulation's model
// folder goes with that save, and the project opened again has no ADH simulation.
TEST_F(AdhProgramTest, DeleteSimulationIsAChangeTheNextSaveTakesWithItsFolder) {
  start({"zelt"});
  GlobalMesh mesh{me3DMesh()};
  mesh.element(mesh.nodes(unitCubeCorners(0)), 1);
  mesh->UpdateIds();
  ASSERT_NO_FATAL_FAILURE(runInModule(MODULE_3DMESH, AD_CMD_NEW_SIMULATION));
  ASSERT_TRUE(processUntil([this] { return FrameAcceptsCommands() && adSimulationExists(); }));
  FakeProgramFolder dir;
  daSetProjectName(dir.folder(), "site");
  whenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
  triggerWhenAccepted(kFileSave);
  ASSERT_TRUE(processUntil([] { return daIsProjectLoaded() && testProjectModifiedFlags(PM_ALL) == 0; }));
  const std::filesystem::path model = std::filesystem::path(dir.folder()) / "site_ADH";
  // Establishes that the file is there first; without this, the later check that the folder is
  // gone would also pass if nothing had been written.
  ASSERT_TRUE(std::filesystem::exists(model / "site.ads"));

  ASSERT_NO_FATAL_FAILURE(runInModule(MODULE_3DMESH, AD_CMD_DELETE_SIMULATION));
  ASSERT_TRUE(processUntil([this] { return FrameAcceptsCommands() && !adSimulationExists(); }));
  EXPECT_NE(testProjectModifiedFlags(PM_ALL), 0);
  EXPECT_NE(daWindowTitle().find(" *"), std::string::npos) << daWindowTitle();
  triggerWhenAccepted(kFileSave);
  // A loaded project is no longer part of the condition, since the first save already established
  // it. The flags were nonzero just above, so reaching 0 can only come from this save.
  ASSERT_TRUE(processUntil([] { return testProjectModifiedFlags(PM_ALL) == 0; }));
  EXPECT_FALSE(std::filesystem::exists(model));

  stop();
  start({"zelt", "-f", dir.folder() + "site.kvj"});
  // A program that has not yet read its project has no simulation either. Mesh nodes are awaited
  // as the sign that the project has come in, so the check below is not met too early.
  ASSERT_TRUE(processUntil([] { return me3DMesh().nodes.numNodes > 0 && FrameAcceptsCommands(); }));
  EXPECT_FALSE(adSimulationExists());
}

TEST_F(AdhProgramTest, CreateSetOfTheSelectedNodesIsViewedAndDrawn) {
  start({"zelt"});
  GlobalMesh mesh{me3DMesh()};
  mesh.element(mesh.nodes(unitCubeCorners(0)), 1);
  mesh->UpdateIds();
  tnSetCurrentModule(MODULE_3DMESH);
  ASSERT_NO_FATAL_FAILURE(runInModule(MODULE_3DMESH, AD_CMD_NEW_SIMULATION));
  ASSERT_TRUE(processUntil([this] { return FrameAcceptsCommands() && adSimulationExists(); }));
  // The simulation exists by now, so a disabled command here shows that Create Set also depends on
  // the selection.
  EXPECT_FALSE(enabled(AD_CMD_CREATE_SET)) << "nothing selected";
  triggerWhenAccepted(kToolSelect3DMeshNodes);
  ASSERT_TRUE(processUntil([] { return tnGetCurrentTool() == kToolSelect3DMeshNodes; }));
  for (int id : {1, 2, 3}) seSelectMeshNodeById(*mesh, id);

  QString shownName, shownCount;
  QStringList tabs;
  // Starts at -1, which is no valid row, so a handler that never ran cannot be mistaken for one
  // that found row 0.
  int chosen = -1;
  // Runs while the Create Set dialog is open. It reads the proposed name and count before typing
  // over the name, and stores them in locals that the test compares after the dialog has closed.
  whenModal([&](QWidget* create) {
    shownName = qobject_cast<QLineEdit*>(kitDialogItem(create, IDC_ADH_CREATE_NAME))->text();
    shownCount = qobject_cast<QLabel*>(kitDialogItem(create, IDC_ADH_CREATE_COUNT))->text();
    qobject_cast<QLineEdit*>(kitDialogItem(create, IDC_ADH_CREATE_NAME))->setText("corner");
    // Set before the View Sets button is clicked, because the second dialog opens on top of the
    // first and must be closed before the OK click on the first can follow.
    whenModal([&](QWidget* view) {
      auto* pages = qobject_cast<QTabWidget*>(kitDialogItem(view, IDC_ADH_VIEW_TABS));
      for (int i = 0; i < pages->count(); ++i) tabs << pages->tabText(i);
      // The list is looked up within page 0, the Node Sets page, rather than in the whole dialog.
      chosen = qobject_cast<QListWidget*>(kitDialogItem(pages->widget(0), IDC_ADH_NODE_SET_LIST))->currentRow();
      static_cast<QDialog*>(view)->accept();
    });
    qobject_cast<QAbstractButton*>(kitDialogItem(create, IDC_ADH_CREATE_VIEW_SETS))->click();
    qobject_cast<QAbstractButton*>(kitDialogItem(create, IDC_KIT_OK))->click();
  });
  ASSERT_NO_FATAL_FAILURE(runInModule(MODULE_3DMESH, AD_CMD_CREATE_SET));
  ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands() && !adSimulation().nodeSets.empty(); }));
  EXPECT_EQ(shownName, "newset");
  EXPECT_EQ(shownCount, "3");
  EXPECT_EQ(tabs, (QStringList{"Node Sets", "Edge Sets", "Face Sets"}));
  EXPECT_EQ(chosen, 0) << "the set of as many nodes as are selected is the one shown";
  ASSERT_EQ(adSimulation().nodeSets.size(), 1u);
  EXPECT_EQ(adSimulation().nodeSets[0].name, "corner");
  EXPECT_EQ(adSimulation().nodeSets[0].nodes, (std::vector<int>{1, 2, 3}));
  // The symbols are waited for rather than checked at once, since the set can be stored before the
  // mesh is next drawn.
  EXPECT_TRUE(processUntil([this] { return displayListShown("ADH_NodeSets"); }));

  // View Sets... from the menu, with nothing selected, selects the first set's nodes.
  seClearSelectedNodes(*mesh, false);
  std::size_t highlighted = 0;
  // Counts the selection while the dialog is still up, before the reject, so the 3 nodes found are
  // those selected on opening. The selection was cleared beforehand, so they cannot be left over
  // from Create Set.
  whenModal([&highlighted, &mesh](QWidget* view) {
    highlighted = seSelectedMeshNodes(*mesh).size();
    static_cast<QDialog*>(view)->reject();
  });
  ASSERT_NO_FATAL_FAILURE(runInModule(MODULE_3DMESH, AD_CMD_VIEW_SETS));
  ASSERT_TRUE(processUntil([&highlighted] { return highlighted > 0; }));
  EXPECT_EQ(highlighted, 3u);
  EXPECT_EQ(adSimulation().nodeSets.size(), 1u);

  // The other dialogs of the menu come up from their items.
  seSelectMeshNodeById(*mesh, 4);
  const std::pair<int, const char*> dialogs[] = {{AD_CMD_DISPLAY_OPTIONS, "Display Options"},
                                                 {AD_CMD_ANALYSIS_OPTIONS, "ADH Analysis Options"},
                                                 {AD_CMD_BOUNDARY_CONDITIONS, "Boundary Conditions"},
                                                 {AD_CMD_NODE_PROPERTIES, "Node Properties"}};
  for (const auto& [id, title] : dialogs) {
    // A fresh string for each dialog: the wait below needs a nonempty title, and one kept from the
    // previous pass would satisfy it before the new dialog appeared.
    QString shown;
    whenModal([&shown](QWidget* dialog) {
      shown = dialog->windowTitle();
      static_cast<QDialog*>(dialog)->reject();
    });
    ASSERT_NO_FATAL_FAILURE(runInModule(MODULE_3DMESH, id));
    ASSERT_TRUE(processUntil([&shown] { return !shown.isEmpty() && FrameAcceptsCommands(); })) << title;
    EXPECT_EQ(shown, title);
  }

  // Display Options opens on the page of the ADH symbols, whose OK reaches the simulation's record.
  bool onPage = false;
  // Each cast yields null if the dialog, its tab or the current page is not the expected one, and
  // onPage then stays false. OK is clicked in either case, so a wrong page fails the test instead
  // of leaving the dialog open.
  whenModal([&onPage](QWidget* modal) {
    auto* dialog = dynamic_cast<CDlgDisplayOptions*>(modal);
    CTabDialogZELT* tab = dialog ? dialog->TabOf(dpDisplayOptionsKindText(kDispOpts3DMesh)) : nullptr;
    auto* page = tab ? dynamic_cast<CDlgDispOptsADH*>(tab->currentWidget()) : nullptr;
    onPage = page != nullptr;
    if (page) {
      // The check boxes have consecutive ids in the order of the attributes, so the id is the
      // first one plus the attribute's index.
      const int borderBox = CDlgDispOptsADH::kFirstCheck + static_cast<int>(AD_ATT_BORDER_NODES);
      auto* border = qobject_cast<QAbstractButton*>(kitDialogItem(page, borderBox));
      EXPECT_EQ(border->text(), "Border Nodes");
      border->click();
    }
    qobject_cast<QAbstractButton*>(kitDialogItem(modal, IDC_KIT_OK))->click();
  });
  // The click toggles the box, so the option must be on beforehand: on becomes off, and the last
  // check can tell that OK stored the change.
  ASSERT_TRUE(adSimulation().dispOpts.borderNodes.IsOn());
  ASSERT_NO_FATAL_FAILURE(runInModule(MODULE_3DMESH, AD_CMD_DISPLAY_OPTIONS));
  // onPage is set before OK is clicked, so it does not show that the dialog is done. The wait also
  // requires that no modal widget is left and that the frame takes commands.
  ASSERT_TRUE(
      processUntil([&onPage] { return onPage && !QApplication::activeModalWidget() && FrameAcceptsCommands(); }));
  EXPECT_FALSE(adSimulation().dispOpts.borderNodes.IsOn());
}

}  // namespace
