// The mesh-model mapping commands in the running program: with a FEMWATER simulation, Feature
// Objects > Map -> FEMWATER asks "Map -> Model" and draws the mapped fluxes; WASH123D > Stitch
// Meshes... lists the chosen input files and refuses OK without an output file; Snap 2DMesh -> Map
// asks its options.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <fstream>

#include "RunningProgramFixture.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "geom/mesh/display/MeshModuleSettings.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "map/features/CoverageBuilder.h"
#include "map/features/FeatureAllocation.h"
#include "models/femwater/FemwaterBcLists.h"
#include "models/femwater/FemwaterMenu.h"
#include "models/femwater/FemwaterSimulation.h"
#include "models/femwater/meshlookups/MeshMappingShapes.h"
#include "models/wash123d/WashMenu.h"
#include "models/wash123d/ui/CDlgStitchMesh.h"
#include "platform/process/FakeProgram.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "wingui/events/EventWait.h"

namespace {

// Builds small meshes and coverages in a live program, triggers a mapping, stitching or snapping
// command, and checks both the dialog and its effect on the mesh. Answers to modal dialogs are
// registered with whenModal() ahead of the step that opens them, and are nested where one dialog
// opens another. Values seen in a callback pass to the test body through statics. The meshes and
// coverages are global to the process, so TearDown() has to empty them for the next test.
constexpr int kMapToMeshModel = 37400;

class MeshMapProgramTest : public RunningProgramFixture, public MeshMappingShapes {
 protected:
  // Waits for running commands first, so nothing is still using the coverages and meshes being
  // freed. Coverages, their attributes and both meshes go before the fixture takes down the
  // program.
  void TearDown() override {
    processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; });
    setProjectModifiedFlags(PM_ALL, 0);
    CoverageBuilder::FreeCoverageList();
    fcDeleteAllCoverageAtts();
    daDelete3DMeshData();
    freeMesh(me2DMesh());
    RunningProgramFixture::TearDown();
  }
  // The item of the top menu, brought up to date as opening the menu does.
  QAction* menuItem(const char* menuName, int module, int id) {
    // The module is made current before the menus are searched, and each pass starts from null so
    // that an item of an earlier pass is not returned. The result is null if the menu or item
    // never turned up.
    tnSetCurrentModule(module);
    QAction* item = nullptr;
    processUntil([&] {
      item = nullptr;
      for (QAction* menu : app->frame()->menuBar()->actions())
        if (menu->menu() && menu->text().remove('&') == menuName) {
          app->frame()->actions().updateMenu(menu->menu());
          item = findMenuItem(menu->menu(), id);
        }
      return item && item->isEnabled() && (wnWaitFlags() & WN_WAIT_COMMANDS) != 0 && FrameAcceptsCommands();
    });
    return item;
  }
};

TEST_F(MeshMapProgramTest, MapToFemwaterAsksTheScopeAndDrawsTheFluxes) {
  startAndShowGraphics();
  grid3D(1, {0, 1});
  whenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
  menuItem("FEMWATER", MODULE_3DMESH, FW_CMD_NEW_SIMULATION)->trigger();
  ASSERT_TRUE(processUntil([] { return fwSimulationExists() && !QApplication::activeModalWidget(); }));
  ETreeItemConMod* model = washModel("FW");
  // The conceptual model made by the shared helper is turned into a FEMWATER one with 3D flow
  // before its coverage is added.
  model->GetModel()->m_model = "FEMWATER";
  model->GetModel()->m_flow3d = 1;
  coveragerec* c = coverage(model, "", {"Flow BC"});
  // The polygon carries the specified flux of 0.25 that the mapping has to bring onto the mesh.
  fpolyrec* p = box(c, -1, -1, 2, 2, "spec. flux");
  real(c, FK_POLYGON, p->id, "Flux rate", 0.25);
  node(c, 5, 5);

  QAction* item = menuItem("Feature Objects", MODULE_MAP, kMapToMeshModel);
  ASSERT_NE(item, nullptr);
  static std::string title;
  title.clear();
  whenModal([](QWidget* dialog) {
    title = dialog->windowTitle().toStdString();
    static_cast<QDialog*>(dialog)->accept();
  });
  item->trigger();
  // Adds 1 for each boundary face with a flow condition and waits for a sum of exactly 1, so a
  // mapping that reaches no face or several faces fails. The wait also covers the closing of the
  // dialog.
  ASSERT_TRUE(processUntil([] {
    int fluxes = 0;
    for (const bdfacerec* f = me3DMesh().boundaryFaces; f; f = f->next) fluxes += f->flowBc != nullptr;
    return fluxes == 1 && !QApplication::activeModalWidget() && FrameAcceptsCommands();
  }));
  EXPECT_EQ(title, "Map -> Model");
  tnSetCurrentModule(MODULE_3DMESH);
  // Drawing is checked in the 3D mesh module, and the wait ends when the flux display is no longer
  // dirty and its list is shown.
  EXPECT_TRUE(processUntil([this] { return !fwDispAtts().flux.IsDirty() && displayListShown("FW_Flux"); }))
      << "the flux symbols are drawn";
}

TEST_F(MeshMapProgramTest, StitchMeshesListsTheInputFilesAndAsksForAnOutput) {
  start({"zelt"});
  FakeProgramFolder dir;
  const std::string a = dir.file("a.h5", "a"), b = dir.file("b.h5", "b");
  static std::vector<std::string> rows;
  static std::string warning;
  static std::string chosen;
  rows.clear(), warning.clear();
  // Several files are typed as quoted names with a space between them. The names have no path, so
  // the dialog's directory is set before they are entered.
  chosen = "\"a.h5\" \"b.h5\"";
  static std::string folder;
  folder = std::filesystem::path(a).parent_path().string();
  whenModal([](QWidget* dialog) {
    auto* stitch = dynamic_cast<CDlgStitchMesh*>(dialog);
    ASSERT_NE(stitch, nullptr);
    // Registered inside the outer callback, before the button click that opens the file dialog
    // over the stitch dialog.
    whenModal([](QWidget* modal) {
      auto* files = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(files, nullptr);
      files->setDirectory(QString::fromStdString(folder));
      files->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(chosen));
      static_cast<QDialog*>(files)->accept();
    });
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
      if (button->text() == "Select input files...") button->click();
    auto* sheet = dialog->findChild<CSpreadSheetZELT*>();
    // Each row becomes "label|value", so the second file, which has no label of its own, reads
    // "|b.h5".
    for (int row = 0; row < sheet->GetRowCount(); ++row)
      rows.push_back(sheet->GetItemText(row, 0) + "|" + sheet->GetItemText(row, 1));
    whenModal([](QWidget* box) {
      warning = qobject_cast<QMessageBox*>(box)->text().toStdString();
      qobject_cast<QMessageBox*>(box)->accept();
      // The refused OK leaves the stitch dialog open. The zero timer lets the message box finish
      // closing first, so the active modal window it then closes is the stitch dialog.
      QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    });
    static_cast<QDialog*>(dialog)->accept();
  });
  menuItem("WASH123D", MODULE_3DMESH, WS_CMD_STITCH_MESHES)->trigger();
  ASSERT_TRUE(processUntil([] { return !warning.empty() && !QApplication::activeModalWidget(); }));
  ASSERT_EQ(rows.size(), 3u);
  // Just the start of the path row is compared, because the folder differs from run to run.
  EXPECT_EQ(rows[0].rfind("Path:|", 0), 0u) << rows[0];
  EXPECT_EQ(rows[1], "Files:|a.h5");
  EXPECT_EQ(rows[2], "|b.h5");
  EXPECT_EQ(warning, "You must specify an output file.");

  // CheckInputs() is called without showing the dialog. One name with an output gives the message
  // about two files; the same single name without an output gives the one about the output.
  CDlgStitchMesh dialog;
  dialog.names = {"a.h5"}, dialog.output = "joined.h5";
  EXPECT_EQ(dialog.CheckInputs(), "You must specify at least 2 input files");
  dialog.output.clear();
  EXPECT_EQ(dialog.CheckInputs(), "You must specify an output file.") << "the output is asked for first";
}

// Snap 2DMesh -> Map asks its options with the direction's texts; every visible coverage cannot go
// with a selection, and OK moves the nearby node onto the map.
TEST_F(MeshMapProgramTest, SnappingAsksItsOptionsAndMovesTheNode) {
  start({"zelt"});
  grid2D(me2DMesh(), 2);
  coveragerec* c = coverage(washModel(), "2D", {});
  fpointrec* p = nullptr;
  // The same coordinates are looked up among the mesh nodes at the end, to see whether a node has
  // moved onto this point.
  const Point3d at{1.00005, 0.0, 4.0};
  feNewFeaturePoint(c, &p, 'p', &at);
  // The program starts with the 2D mesh nodes locked.
  const bool locked = mdGetMeshNodesLocked(true);
  // The call toggles rather than sets, so it is made only when the nodes are locked; the
  // remembered state decides whether the last line toggles them back.
  if (locked) mdToggleMeshNodesLocked(true);
  static std::string title;
  // Starts as true, so the later check passes only if the button was found and was disabled.
  static bool selectedOffered = true;
  title.clear();
  whenModal([](QWidget* dialog) {
    title = dialog->windowTitle().toStdString();
    // A separate pass before the next one: the choice of all visible coverages has to be made
    // before the other button's enabled state is read.
    for (QRadioButton* b : dialog->findChildren<QRadioButton*>())
      if (b->text() == "Snap all visible coverages") b->click();
    for (QRadioButton* b : dialog->findChildren<QRadioButton*>())
      if (b->text() == "Snap Selected 2DMesh Nodes") selectedOffered = b->isEnabled();
    static_cast<QDialog*>(dialog)->accept();
  });
  triggerWhenAccepted(WS_CMD_SNAP_2DMESH);
  ASSERT_TRUE(processUntil([] { return !title.empty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(title, "Snap 2DMesh -> Map");
  EXPECT_FALSE(selectedOffered);
  EXPECT_TRUE(processUntil([] { return meshNode(me2DMesh(), 1.00005, 0.0, 4.0) != nullptr; }));
  if (locked) mdToggleMeshNodesLocked(true);
}

}  // namespace
