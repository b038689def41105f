// The mesh conversions chosen from the Mesh menus of the running program: Mesh -> 3D Tets builds and
// draws a tetrahedral 3D mesh between two datasets of the 2D mesh; Tessellate and 3D Mesh -> 2D Mesh
// work from the 3D mesh.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include "RunningProgramFixture.h"
#include "app/frame/ui/CommandActions.h"
#include "app/mesh/ui/CMeshTo3DTets.h"
#include "app/ui/graphics/MainGraphicsWindow.h"
#include "core/shell/CurrentModule.h"
#include "data/tree/TreeKinds.h"
#include "geom/mesh/MeshFixture.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshBoundaryTrilists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "support/SquareMesh.h"
#include "uikit/ControlHints.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

// These ids are only compared with the id found on the menu item; the commands themselves are
// reached by their menu titles.
constexpr int kMeshTo3DTets = 37896, kTessellate = 37471, k3DMeshTo2DMesh = 37462;
constexpr int kTopCombo = 1049, kBottomCombo = 1050, kLayersByDepth = 1048, kLayerCount = 29;

// The project's 3D mesh made of one unit cube.
void unitCubeAs3DMesh() {
  meshrec& mesh = me3DMesh();
  elementrec* cube = nullptr;
  elNewElement(&mesh.elements, &cube, 1, 8, -1);
  std::size_t k = 0;
  // The element was made with eight node slots, filled here in the order of the corner list, so
  // that order decides the cube's connectivity.
  for (const Point3d& p : unitCubeCorners()) {
    noderec* node = noNewNode(&mesh.nodes, true, false);
    node->x = p.x, node->y = p.y, node->z = p.z;
    cube->nodes[k++] = node;
  }
  // Linking the element to its nodes and computing its centroid both read cube->nodes, so they
  // come after the loop has filled it.
  noAddElementToNodes(cube);
  elComputeCentroid(cube);
}

// Tells the shape by node count alone: in the 3D mesh 4 means tetrahedra and 8 the cube, in the 2D
// mesh 3 means triangles.
bool allOfShape(const meshrec& mesh, int numNodes) {
  for (const elementrec* e = mesh.elements.head; e; e = e->next)
    if (e->numNodes != numNodes) return false;
  // An empty mesh counts as false, so a wait on this function cannot end before the command has
  // made its first element.
  return mesh.elements.head != nullptr;
}

class MeshConversionsProgramTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    // A command may still be at work when a test ends, so the meshes are deleted only after this
    // wait. Its result is ignored: the cleanup goes ahead even if the time runs out.
    processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; });
    daDelete2DMeshData();
    daDelete3DMeshData();
    RunningProgramFixture::TearDown();
  }
  // The item at the end of the path of menu titles in the current module's menu bar.
  QAction* menuItem(const std::vector<QString>& path) {
    // Walks down one menu level for each title, comparing without the '&' mnemonics. A missing
    // title gives null, which choose() takes as "not yet" and tries again.
    QList<QAction*> actions = app->frame()->menuBar()->actions();
    QAction* found = nullptr;
    for (const QString& title : path) {
      found = nullptr;
      for (QAction* a : actions)
        if (a->text().remove('&') == title) found = a;
      if (!found) return nullptr;
      if (found->menu()) actions = found->menu()->actions();
    }
    return found;
  }
  // Chooses the item once the module shows it enabled and the program takes commands.
  void choose(int module, int id, const std::vector<QString>& path) {
    tnSetCurrentModule(module);
    QAction* item = nullptr;
    ASSERT_TRUE(processUntil([&] {
      // The enabled states are refreshed and the item is looked up again on each pass, as the menu
      // bar follows the current module.
      app->frame()->actions().updateCommands();
      item = menuItem(path);
      return item && item->isEnabled() && (wnWaitFlags() & WN_WAIT_COMMANDS) != 0;
    }));
    // Title path and command id must name the same command, otherwise the test would run something
    // else than it says.
    EXPECT_EQ(CommandActions::commandIdOf(item), id);
    item->trigger();
  }
  static void answerNext(const QString& button) {
    // Has to be called before the command that asks. The button text is captured by value because
    // the handler runs after this function has returned.
    whenModal([button](QWidget* dialog) {
      if (auto* box = qobject_cast<QMessageBox*>(dialog))
        for (QAbstractButton* b : box->buttons())
          if (b->text().remove('&') == button) return b->click();
    });
  }
  // The square 2D mesh with node datasets "top" at 10 and "bottom" at 0.
  static void squareWithSurfaces() {
    makeSquare2DMesh(0, 10);
    // The first test picks its surfaces by position, 0 for the top and 1 for the bottom, so "top"
    // is made first.
    for (const auto& [name, z] : {std::pair{"top", 10.0f}, std::pair{"bottom", 0.0f}}) {
      EDataSetList::ScalarSteps steps;
      steps.name = name;
      // One time step with a value for each of the square's four nodes.
      steps.values.push_back(std::vector<float>(4, z));
      me2DMesh().nodes.scalarDataSets.NewScalarDataSet(MK_MESH2D, steps, nullptr, nullptr);
    }
  }
  bool listShown(const char* name) {
    const drDisplayList* list = app->frame()->graphicsWindow()->graphics().record().lists.find(name);
    return list && list->shown;
  }
};

// Layers by depth with a maximum thickness of 2.5 typed for the material: the thickness of 10 gives
// four layers.
TEST_F(MeshConversionsProgramTest, MeshTo3DTetsBuildsAndDrawsATetrahedralMeshBetweenTwoDataSets) {
  startAndShowGraphics();
  squareWithSurfaces();
  meUpdateMaterialZones(me2DMesh());
  QString title;
  bool tableFollowedTheLayering = false;
  whenModal([&](QWidget* dialog) {
    title = dialog->windowTitle();
    auto* top = qobject_cast<QComboBox*>(kitDialogItem(dialog, kTopCombo));
    auto* bottom = qobject_cast<QComboBox*>(kitDialogItem(dialog, kBottomCombo));
    auto* tets = dynamic_cast<CMeshTo3DTets*>(dialog);
    ASSERT_TRUE(top && bottom && tets);
    // The two choices must differ, since the dialog refuses one dataset for both surfaces.
    top->setCurrentIndex(0);
    bottom->setCurrentIndex(1);
    // Before the click the layer count is open and the table is locked; afterwards it must be the
    // other way round. The flag becomes true only if both states were seen.
    const bool constantFirst = !tets->Sheet()->isEnabled() && kitDialogItem(dialog, kLayerCount)->isEnabled();
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, kLayersByDepth))->click();
    tableFollowedTheLayering =
        constantFirst && tets->Sheet()->isEnabled() && !kitDialogItem(dialog, kLayerCount)->isEnabled();
    ASSERT_EQ(tets->Sheet()->GetItemText(1, 1), "1.000000");
    tets->Sheet()->SetItemText(1, 1, "2.5");
    // The end of the edit is reported by hand, in place of a user leaving the cell.
    tets->OnGridNotify(tets->Sheet(), GRID_END_EDIT, 1, 1);
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, IDC_KIT_OK))->click();
  });
  choose(MK_MESH2D, kMeshTo3DTets, {"Mesh", "Advanced", "Mesh -> 3D Tets"});
  ASSERT_TRUE(processUntil([] { return allOfShape(me3DMesh(), 4); })) << me3DMesh().elements.count;
  EXPECT_EQ(title, "Mesh->3D Tets");
  EXPECT_TRUE(tableFollowedTheLayering);
  // 10 / 2.5 gives 4 layers, which have 5 levels of 4 nodes each: 20 nodes. The count thus also
  // shows that the typed thickness was used.
  EXPECT_EQ(me3DMesh().nodes.numNodes, 4 * 5);
  EXPECT_TRUE(processUntil([this] { return listShown("3dMesh_Elements"); }));
}

// Both combo boxes open on the active dataset: OK without changing them is refused, and the 3D mesh
// that was there stays.
TEST_F(MeshConversionsProgramTest, OkWithUnchangedDataSetsIsRefusedAndKeepsThe3DMesh) {
  startAndShowGraphics();
  squareWithSurfaces();
  // The existing cube brings up the question about deleting, and its eight nodes tell it from any
  // tetrahedra made later.
  unitCubeAs3DMesh();
  std::vector<QString> asked;
  const auto click = [](QWidget* box, const QString& text) {
    for (QAbstractButton* b : qobject_cast<QMessageBox*>(box)->buttons())
      if (b->text().remove('&') == text) b->click();
  };
  // Three dialogs follow one another: question, conversion dialog, refusal. Each handler sets up
  // the next one before its own click, because that click can bring up the next dialog before it
  // returns.
  whenModal([&asked, click](QWidget* question) {
    asked.push_back(qobject_cast<QMessageBox*>(question)->text());
    whenModal([&asked, click](QWidget* dialog) {
      whenModal([&asked, click](QWidget* refusal) {
        asked.push_back(qobject_cast<QMessageBox*>(refusal)->text());
        click(refusal, "OK");
      });
      qobject_cast<QAbstractButton*>(kitDialogItem(dialog, IDC_KIT_OK))->click();
    });
    click(question, "Yes");
  });
  choose(MK_MESH2D, kMeshTo3DTets, {"Mesh", "Advanced", "Mesh -> 3D Tets"});
  ASSERT_TRUE(processUntil([&asked] { return asked.size() == 2; }));
  EXPECT_EQ(asked[0], "This will delete all 3D mesh data. Continue?");
  EXPECT_EQ(asked[1],
            "The top data set is identical to the bottom data set. Choose two unique data set to create a 3D mesh. "
            "Aborting.");
  // The refusal's text is stored before its OK is clicked, so two texts do not yet mean that the
  // command is over. The mesh is checked once commands are accepted again.
  EXPECT_TRUE(processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; }));
  EXPECT_EQ(me3DMesh().elements.count, 1);
  EXPECT_TRUE(allOfShape(me3DMesh(), 8));
}

TEST_F(MeshConversionsProgramTest, TessellateAndThe3DMeshTo2DMeshConversionRunFromThe3DMeshMenu) {
  startAndShowGraphics();
  unitCubeAs3DMesh();
  answerNext("OK");
  choose(MK_MESH3D, kTessellate, {"Mesh", "Tessellate"});
  ASSERT_TRUE(processUntil([] { return allOfShape(me3DMesh(), 4); }));

  // This works on the tetrahedra left by Tessellate, not on the cube.
  choose(MK_MESH3D, k3DMeshTo2DMesh, {"Mesh", "3D Mesh -> 2D Mesh"});
  ASSERT_TRUE(processUntil([] { return allOfShape(me2DMesh(), 3); }));
  // z = 1 is the cube's upper face, so no node from the lower face may turn up. The wait above
  // guarantees at least one triangle, so the mesh is not empty here.
  for (const noderec* node = me2DMesh().nodes.first.get(); node; node = node->next.get()) EXPECT_EQ(node->z, 1.0);
}

}  // namespace
