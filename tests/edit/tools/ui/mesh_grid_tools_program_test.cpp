// The mesh and grid select tools with the mouse in the running program: a click picks a 2D mesh
// element, a "Select Nodes" drag moves a node, Find Node... asks for the id, a click picks a 2D grid
// cell and "Select k" takes a whole layer of the 3D grid.
#include <QLabel>
#include <QMetaObject>
#include <filesystem>
#include <fstream>

#include "ToolGestureFixture.h"
#include "data/tree/TreeKinds.h"
#include "edit/selection/GridSelections.h"
#include "edit/selection/MeshElementSelections.h"
#include "edit/selection/OneDMeshSelections.h"
#include "edit/selection/SolidPicking.h"
#include "edit/selection/TinSelections.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/display/MeshModuleSettings.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "geom/solid/SolidShapes.h"
#include "geom/solid/TriList.h"
#include "geom/solid/records/Solid.h"
#include "geom/xsect/records/XSectSelection.h"
#include "geom/xsect/records/XSection.h"
#include "io/datafiles/deletion/GridDeletion.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kSelectNodes = 0x8400, kSelectElements = 0x8401, kSelectCells2D = 0x8500, kSelectK = 0x8805;
constexpr int kLockAllNodes = 37880, kFindNode = 37885;

class MeshGridToolsProgramTest : public ToolGestureFixture {
 protected:
  void SetUp() override {
    ToolGestureFixture::SetUp();
    // A 4 x 4 lattice of nodes 10 apart with two triangles on its lower-left square.
    std::ofstream out(path);
    out << "MESH2D\nE3T 1 1 2 6 1\nE3T 2 1 6 5 1\n";
    for (int j = 0; j < 4; ++j)
      for (int i = 0; i < 4; ++i) out << "ND " << 4 * j + i + 1 << ' ' << 10 * i << ' ' << 10 * j << " 0\n";
    out.close();
    start({"zelt", "-f", path.string()});
    ASSERT_TRUE(processUntil([] { return me2DMesh().nodes.numNodes == 16; }));
    ASSERT_TRUE(processUntil([this] { return surface().record().isOpenGL() && surface().width() > 100; }));
    settle();
  }
  void TearDown() override {
    seUnselectAll(true);
    meSet1DMesh(nullptr);
    xsDeleteAllXSections();
    daDelete3DGridData(0);
    daDelete2DGridData();
    ToolGestureFixture::TearDown();
    std::filesystem::remove(path);
  }
  static noderec* nodeWithId(int id) {
    for (noderec* n = me2DMesh().nodes.first.get(); n; n = n->next.get())
      if (n->id == id) return n;
    return nullptr;
  }
  void click(double x, double y) { leftGesture(onScreen(x, y, 0), onScreen(x, y, 0)); }

  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("zelt-mesh-tools-" + std::to_string(QCoreApplication::applicationPid()) + ".2dm");
};

TEST_F(MeshGridToolsProgramTest, AClickPicksAnElementAndANodeDragMovesTheNode) {
  tnSetCurrentTool(kSelectElements);
  click(7, 3);  // inside the first triangle (0, 0), (10, 0), (10, 10)
  ASSERT_TRUE(processUntil([] { return seGetSelected2DMeshElements().size() == 1; }));
  EXPECT_EQ(seGetSelected2DMeshElements().front()->id, 1);

  ASSERT_TRUE(processUntil([this] { return command(kLockAllNodes)->isEnabled(); }));
  if (mdGetMeshNodesLocked(true)) command(kLockAllNodes)->trigger();
  ASSERT_FALSE(mdGetMeshNodesLocked(true));
  tnSetCurrentTool(kSelectNodes);
  noderec* shared = nodeWithId(6);  // (10, 10), a corner of both triangles
  ASSERT_NE(shared, nullptr);
  leftGesture(onScreen(10, 10, 0), onScreen(13, 12, 0));
  ASSERT_TRUE(processUntil([shared] { return shared->x != 10; })) << "the drag moved the node";
  EXPECT_NEAR(shared->x, 13, 1.0);
  EXPECT_NEAR(shared->y, 12, 1.0);
  EXPECT_TRUE(shared->flags & NODE_SELECTED);
}

TEST_F(MeshGridToolsProgramTest, FindNodeAsksForTheId) {
  tnSetCurrentModule(MK_MESH2D);
  QString prompt;
  whenModal([&prompt](QWidget* dialog) {
    for (QLabel* label : dialog->findChildren<QLabel*>())
      if (label->text().startsWith("Enter")) prompt = label->text();
    QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
  });
  ASSERT_TRUE(processUntil([this] {
    app->frame()->actions().updateCommands();
    return command(kFindNode)->isEnabled();
  }));
  command(kFindNode)->trigger();
  ASSERT_TRUE(processUntil([&prompt] { return !prompt.isEmpty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(prompt, "Enter the node id number:");
}

TEST_F(MeshGridToolsProgramTest, AClickPicksAGridCellAndSelectKALayer) {
  gridcreaterec flat;
  flat.is2D = 1;
  flat.numCellsX = 3, flat.numCellsY = 2;
  flat.lengthX = 30.0, flat.lengthY = 20.0;
  ASSERT_TRUE(fdiBuild2DGrid(flat, 1, nullptr, nullptr, nullptr, false));
  tnSetCurrentTool(kSelectCells2D);
  click(15, 5);
  ASSERT_TRUE(processUntil([] { return seCountSelected2DGridCells() == 1; }));

  gridcreaterec box;
  box.numCellsX = box.numCellsY = box.numCellsZ = 2;
  box.lengthX = box.lengthY = box.lengthZ = 20.0;
  ASSERT_TRUE(fdiBuild3DGrid(box, 1, nullptr, nullptr, nullptr, false));
  tnSetCurrentTool(kSelectK);
  click(5, 5);
  ASSERT_TRUE(processUntil([] { return seCountSelectedGridCells() == 4; })) << seCountSelectedGridCells();
  const int layer = seGetSelectedGridCells().front()->k;
  for (const gridcellrec* cell : seGetSelectedGridCells()) EXPECT_EQ(cell->k, layer);
}

// A 1D mesh beside the 2D mesh: the 1D module's palette tools pick an element and a branch.
TEST_F(MeshGridToolsProgramTest, The1DMeshToolsPickAnElementAndABranch) {
  // A chain (0, 30) - (10, 30) - (20, 30) that forks at its end towards (30, 30) and (20, 40).
  auto river = std::make_unique<E1DMesh>();
  for (auto [x, y] : {std::pair{0, 30}, {10, 30}, {20, 30}, {30, 30}, {20, 40}}) river->AddPoint(x, y, 0);
  for (auto [a, b] : {std::pair{0, 1}, {1, 2}, {2, 3}, {2, 4}}) river->AddSegment(a, b);
  meSet1DMesh(std::move(river));
  tnSetCurrentModule(MK_MESH1D);
  settle();
  ASSERT_TRUE(processUntil([this] {
    app->frame()->actions().updateCommands();
    return command(38653)->isEnabled();
  }));
  command(38653)->trigger();
  ASSERT_EQ(tnGetCurrentTool(), 38653);
  click(25, 30);
  ASSERT_TRUE(processUntil([] { return seCountSelected1DMeshElements() == 1; }));
  EXPECT_TRUE(ptGet1DMesh()->segmentFlags[2]);

  command(38687)->trigger();
  click(5, 30);
  ASSERT_TRUE(processUntil([] { return seCountSelected1DMeshElements() == 2; })) << seCountSelected1DMeshElements();
  EXPECT_TRUE(ptGet1DMesh()->segmentFlags[0] && ptGet1DMesh()->segmentFlags[1]) << "the reach up to the fork";
  EXPECT_EQ(seCountSelected1DMeshNodes(), 3);
}

// A 1D mesh made while the program runs is drawn: its element appears along its line, where the
// picture was empty before.
TEST_F(MeshGridToolsProgramTest, AOneDMeshIsDrawnAlongItsElement) {
  // The line y = 25 runs between the 2D mesh's lattice nodes, above its two triangles.
  const QPoint onLine = onScreen(15, 25, 0), offLine = onScreen(15, 15, 0);
  const QImage before = settledPicture();
  // Whether the picture differs from the one before within a pixel above or below the point.
  auto changedNear = [&before](const QImage& now, QPoint p) {
    for (int dy = -1; dy <= 1; ++dy)
      if (now.pixel(p + QPoint(0, dy)) != before.pixel(p + QPoint(0, dy))) return true;
    return false;
  };
  auto river = std::make_unique<E1DMesh>();
  for (auto [x, y] : {std::pair{0, 25}, {30, 25}}) river->AddPoint(x, y, 0);
  river->AddSegment(0, 1);
  meSet1DMesh(std::move(river));
  mdSet1DMeshDispAttsChanged(true);
  drRequestRedraw(0);
  ASSERT_TRUE(processUntil([&] { return changedNear(surface().grabPicture(), onLine); })) << "the element is drawn";
  EXPECT_FALSE(changedNear(settledPicture(), offLine)) << "nothing is drawn away from it";
}

// "Select Solids" from the solids palette: a click at a solid's centre selects it, a click on empty
// space clears the selection again.
TEST_F(MeshGridToolsProgramTest, SelectSolidsPicksASolidByItsCentre) {
  constexpr int kSelectSolids = 0x8300;
  solidrec* cube = soNewSolid(true, "", "", nullptr);
  soSetSolidTriList(cube, sgTestBox({12, 22, 0}, 6, 6, 6));
  soUpdateSolidMeasures(cube);
  runInModule(MK_SOLID, kSelectSolids);
  ASSERT_TRUE(processUntil([] { return tnGetCurrentTool() == kSelectSolids; }));
  settle();
  click(16, 24);  // within the 20-pixel catch box of the centre (15, 25)
  ASSERT_TRUE(processUntil([] { return seCountSelectedSolids() == 1; }));
  EXPECT_TRUE(cube->selectionFlags & SOLID_SELECTED);
  click(28, 2);
  ASSERT_TRUE(processUntil([] { return seCountSelectedSolids() == 0; })) << "a click on nothing clears";
  soDeleteAllSolids();
}

// A cross section of the 3D mesh lying over the 2D mesh: the 3D mesh's "Select Cross Sections" picks it.
TEST_F(MeshGridToolsProgramTest, TheMeshCrossSectionToolPicksASection) {
  constexpr int kSelectMeshSections = 0x8706;
  xsectrec* section = xsNewXSection(0, XSECT_MESH);
  section->layers = xsNewXLayer(nullptr);
  trilistrec* list = soInitTriList();
  list->points = {{0, 0, 0}, {30, 0, 0}, {30, 30, 0}, {0, 30, 0}};
  list->numPoints = 4;
  trianglerec a, b;
  a.corner[0] = 0, a.corner[1] = 1, a.corner[2] = 2;
  b.corner[0] = 0, b.corner[1] = 2, b.corner[2] = 3;
  list->triangles = {a, b};
  list->numTriangles = 2;
  soComputeTriListExtents(list);
  section->layers->sectionList = list;
  tnSetCurrentModule(MK_MESH3D);
  ASSERT_TRUE(processUntil([this] {
    app->frame()->actions().updateCommands();
    return command(kSelectMeshSections)->isEnabled();
  }));
  command(kSelectMeshSections)->trigger();
  ASSERT_EQ(tnGetCurrentTool(), kSelectMeshSections);
  settle();
  click(12, 17);
  ASSERT_TRUE(processUntil([] { return seSelectedXSects().size() == 1; }));
  EXPECT_EQ(seSelectedXSects().front(), section);
}

}  // namespace
