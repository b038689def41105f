// The mesh and grid select tools with the mouse in the running program: a click picks a 2D mesh
// element, a "Select Nodes" drag moves a node, "Select Node Strings" picks breaklines, Find Node...
// asks for the id, a click picks a 2D grid cell, whose Properties... dialog takes its cell form, and
// "Select k" takes a whole layer of the 3D grid.
#include <QKeyEvent>
#include <QLabel>
#include <QMetaObject>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <vector>

#include "ToolGestureFixture.h"
#include "core/commands/FrameGate.h"
#include "core/geometry/TriList.h"
#include "data/tree/TreeKinds.h"
#include "edit/selection/GridSelections.h"
#include "edit/selection/MeshElementSelections.h"
#include "edit/selection/NodeStrings.h"
#include "edit/selection/OneDMeshSelections.h"
#include "edit/selection/SolidPicking.h"
#include "edit/selection/TinSelections.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/display/MeshModuleSettings.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/edit/MeshNodeStrings.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "geom/solid/SolidShapes.h"
#include "geom/solid/records/Solid.h"
#include "geom/xsect/records/XSectSelection.h"
#include "geom/xsect/records/XSection.h"
#include "support/Flat2DGrid.h"
#include "support/LatticeMeshFile.h"
#include "support/QuadSection.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kSelectNodes = 0x8400, kSelectElements = 0x8401, kSelectCells2D = 0x8500, kSelectK = 0x8805;
constexpr int kSelectNodeStrings = 0x8402, kAddBreaklines = 37888, kProperties = 37349;
constexpr int kLockAllNodes = 37880, kFindNode = 37885, kFind2DGridNode = 37730;

class MeshGridToolsProgramTest : public ToolGestureFixture {
 protected:
  void SetUp() override {
    ToolGestureFixture::SetUp();
    startOnLatticeMesh(path);
  }
  void TearDown() override {
    seUnselectAll(true);
    meClear2DNodeStrings();
    meSet1DMesh(nullptr);
    xsDeleteAllXSections();
    daDelete3DGridData(0);
    daDelete2DGridData();
    daDelete3DMeshData();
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
  if (mdGetMeshNodesLocked(true)) triggerWhenAccepted(kLockAllNodes);
  ASSERT_FALSE(mdGetMeshNodesLocked(true));
  tnSetCurrentTool(kSelectNodes);
  noderec* shared = nodeWithId(6);  // (10, 10), a corner of both triangles
  ASSERT_NE(shared, nullptr);
  // A simulator drawing its conditions at the 2D mesh's nodes is told that they moved.
  static int simulatorMarks = 0;
  mdAddMeshModelDisplayDirtier(true, [] { ++simulatorMarks; });
  const int marksBefore = simulatorMarks;
  leftGesture(onScreen(10, 10, 0), onScreen(13, 12, 0));
  ASSERT_TRUE(processUntil([shared] { return shared->x != 10; })) << "the drag moved the node";
  EXPECT_NEAR(shared->x, 13, 1.0);
  EXPECT_NEAR(shared->y, 12, 1.0);
  EXPECT_TRUE(shared->flags & NODE_SELECTED);
  EXPECT_TRUE(processUntil([marksBefore] { return simulatorMarks > marksBefore; }));
}

// The palette's "Select Node Strings": two clicks and Enter make a string across the lower-left
// square's diagonal, and Add Breaklines puts a node where the string crosses the diagonal, so that
// both halves of the string are edges.
TEST_F(MeshGridToolsProgramTest, NodeStringsPickedWithTheToolBecomeBreaklines) {
  tnSetCurrentModule(MK_MESH2D);
  ASSERT_TRUE(processUntil([this] {
    app->frame()->actions().updateCommands();
    return command(kSelectNodeStrings)->isEnabled();
  }));
  chooseTool(kSelectNodeStrings);
  settle();
  noderec* from = nodeWithId(2);  // (10, 0)
  noderec* to = nodeWithId(5);    // (0, 10)
  ASSERT_TRUE(from && to);
  click(10, 0);
  click(0, 10);
  QCoreApplication::postEvent(&surface(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
  ASSERT_TRUE(processUntil([&] {
    return meGet2DNodeStrings() == std::vector<MeshNodeString>{{from, to}} && !seIsNodeStringOpen();
  }));

  ASSERT_TRUE(processUntil([this] {
    app->frame()->actions().updateCommands();
    return FrameAcceptsCommands() && command(kAddBreaklines)->isEnabled();
  }));
  triggerWhenAccepted(kAddBreaklines);
  const auto middle = [] {
    for (noderec* n = me2DMesh().nodes.first.get(); n; n = n->next.get())
      if (n->x == 5.0 && n->y == 5.0) return n;
    return static_cast<noderec*>(nullptr);
  };
  ASSERT_TRUE(processUntil([&] { return middle() && FrameAcceptsCommands(); }));
  const auto joined = [](const noderec* a, const noderec* b) { return elNodesShareEdge(a, b) || elNodesShareEdge(b, a); };
  EXPECT_TRUE(joined(from, middle()));
  EXPECT_TRUE(joined(middle(), to));
  EXPECT_FALSE(joined(nodeWithId(1), nodeWithId(6))) << "the old diagonal is split";
  EXPECT_TRUE(meGet2DNodeStrings().empty());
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
  triggerWhenAccepted(kFindNode);
  ASSERT_TRUE(processUntil([&prompt] { return !prompt.isEmpty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(prompt, "Enter the node id number:");
}

// A grid changed since its elevations were made gets them before Find Node... shows it: the found
// nodes are drawn and described at the grid's elevation.
TEST_F(MeshGridToolsProgramTest, FindNodeOfAChangedGridGivesItsNodesTheGridElevation) {
  ASSERT_TRUE(buildFlat2DGrid(3, 2, 30.0, 20.0));
  gridrec& grid = ge2DGrid();
  grid.elevation = 7.5;
  grid.geometryChanged = 1;
  tnSetCurrentModule(MK_GRID2D);
  std::vector<double> seen;
  bool changedWhenShown = true;
  whenModal([&](QWidget* dialog) {
    changedWhenShown = grid.geometryChanged != 0;
    for (const gridnoderec* node : grid.nodes) seen.push_back(node->z());
    QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
  });
  ASSERT_TRUE(processUntil([this] {
    app->frame()->actions().updateCommands();
    return command(kFind2DGridNode)->isEnabled();
  }));
  triggerWhenAccepted(kFind2DGridNode);
  ASSERT_TRUE(processUntil([&seen] { return !seen.empty() && !QApplication::activeModalWidget(); }));
  EXPECT_FALSE(changedWhenShown);
  EXPECT_EQ(seen.size(), 12u);
  for (double z : seen) EXPECT_DOUBLE_EQ(z, 7.5);
}

TEST_F(MeshGridToolsProgramTest, AClickPicksAGridCellWithItsPropertiesAndSelectKALayer) {
  ASSERT_TRUE(buildFlat2DGrid(3, 2, 30.0, 20.0));
  tnSetCurrentTool(kSelectCells2D);
  click(15, 5);
  ASSERT_TRUE(processUntil([] { return seCountSelected2DGridCells() == 1; }));
  // Properties... on the picked cell opens the element dialog in its cell form; OK keeps the material.
  ASSERT_TRUE(processUntil([this] {
    app->frame()->actions().updateCommands();
    return command(kProperties)->isEnabled();
  }));
  QString title;
  whenModal([&title](QWidget* dialog) {
    title = dialog->windowTitle();
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
  });
  triggerWhenAccepted(kProperties);
  ASSERT_TRUE(processUntil([] { return seCountSelected2DGridCells() == 0; })) << "OK ends the selection";
  EXPECT_EQ(title, "2D Grid Cell Properties");

  gridcreaterec box;
  box.numCellsX = box.numCellsY = box.numCellsZ = 2;
  box.lengthX = box.lengthY = box.lengthZ = 20.0;
  ASSERT_TRUE(fdiBuild3DGrid(box, 1, nullptr, nullptr, nullptr, false));
  tnSetCurrentTool(kSelectK);
  click(5, 5);
  ASSERT_TRUE(processUntil([] { return seCountSelectedGridCells() == 4; })) << seCountSelectedGridCells();
  const int layer = seGetSelectedGridCells().front()->k();
  for (const gridcellrec* cell : seGetSelectedGridCells()) EXPECT_EQ(cell->k(), layer);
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
  triggerWhenAccepted(38653);
  ASSERT_EQ(tnGetCurrentTool(), 38653);
  click(25, 30);
  ASSERT_TRUE(processUntil([] { return seCountSelected1DMeshElements() == 1; }));
  EXPECT_TRUE(ptGet1DMesh()->segmentFlags[2]);

  triggerWhenAccepted(38687);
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
  xsectrec* section = makeQuadSection(XSECT_MESH, {{0, 0, 0}, {30, 0, 0}, {30, 30, 0}, {0, 30, 0}});
  tnSetCurrentModule(MK_MESH3D);
  ASSERT_TRUE(processUntil([this] {
    app->frame()->actions().updateCommands();
    return command(kSelectMeshSections)->isEnabled();
  }));
  triggerWhenAccepted(kSelectMeshSections);
  ASSERT_EQ(tnGetCurrentTool(), kSelectMeshSections);
  settle();
  click(12, 17);
  ASSERT_TRUE(processUntil([] { return seSelectedXSects().size() == 1; }));
  EXPECT_EQ(seSelectedXSects().front(), section);
}

}  // namespace

// The 2D mesh's element tools: three nodes clicked clockwise make a counter-clockwise triangle; a box
// around four nodes makes a quadrilateral and a box around six makes nothing.
TEST_F(MeshGridToolsProgramTest, TheElementToolsJoinClickedOrBoxedNodes) {
  constexpr int kLinearTriangle = 0x8404, kLinearQuadrilateral = 0x8406;
  meshrec& mesh = me2DMesh();
  tnSetCurrentModule(MK_MESH2D);
  QTimer deadline;
  endToolLoopsAfter(deadline, std::chrono::seconds(30));
  chooseTool(kLinearTriangle);
  for (auto [x, y] : {std::pair{20.0, 10.0}, {30.0, 20.0}, {30.0, 10.0}})
    leftGesture(onScreen(x, y, 0), onScreen(x, y, 0));
  ASSERT_TRUE(processUntil([&mesh] { return mesh.elements.count == 3; })) << mesh.elements.count;
  elementrec* triangle = elFindElementById(&mesh.elements, mesh.elements.lastId);
  ASSERT_NE(triangle, nullptr);
  EXPECT_GT(elComputeArea2D(triangle), 0.0);
  settle();
  chooseTool(kLinearQuadrilateral);
  leftGesture(onScreen(5, 15, 0), onScreen(25, 35, 0));  // nodes (10, 20), (20, 20), (10, 30), (20, 30)
  ASSERT_TRUE(processUntil([&mesh] { return mesh.elements.count == 4; })) << mesh.elements.count;
  settle();
  leftGesture(onScreen(5, 5, 0), onScreen(25, 35, 0));  // six nodes
  settle();
  EXPECT_EQ(mesh.elements.count, 4);
}

// The 3D mesh's "Define Hexahedron Element." joins eight clicked nodes of a mesh without elements. The
// top face stands shifted in plan view so that no node hides another.
TEST_F(MeshGridToolsProgramTest, TheHexahedronToolJoinsEightClickedNodes) {
  constexpr int kDefineHexahedron = 34571;
  meshrec& mesh = me3DMesh();
  std::vector<noderec*> corners;
  for (double z : {0.0, 10.0})
    for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}}) {
      noderec* node = noNewNode(&mesh.nodes, true, false);
      node->x = x + z / 2, node->y = y + z, node->z = z;
      corners.push_back(node);
    }
  tnSetCurrentModule(MK_MESH3D);
  ASSERT_TRUE(processUntil([this] {
    app->frame()->actions().updateCommands();
    return command(kDefineHexahedron)->isEnabled() && (wnWaitFlags() & WN_WAIT_COMMANDS) != 0;
  }));
  QTimer deadline;
  endToolLoopsAfter(deadline, std::chrono::seconds(30));
  chooseTool(kDefineHexahedron);
  settle();
  for (const noderec* n : corners) leftGesture(onScreen(n->x, n->y, n->z), onScreen(n->x, n->y, n->z));
  ASSERT_TRUE(processUntil([&mesh] { return mesh.elements.count == 1; })) << mesh.elements.count;
  const elementrec* hexahedron = mesh.elements.head;
  ASSERT_EQ(hexahedron->numNodes, 8);
  for (std::size_t k = 0; k < corners.size(); ++k) EXPECT_EQ(hexahedron->nodes[k], corners[k]) << k;
}
