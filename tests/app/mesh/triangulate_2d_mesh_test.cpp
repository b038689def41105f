// Mesh > Triangulate on the 2D mesh: its questions come before anything is deleted, colinear nodes
// make no elements, duplicates are reported.
#include <gtest/gtest.h>

#include <random>

#include "app/mesh/Triangulate2DMesh.h"
#include "core/shell/CurrentModule.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialZones.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "platform/RecordingUserInterface.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// Fills the global 2D mesh with loose nodes, runs the triangulation command and checks its
// messages, the elements and the nodes left. The recording user interface stands in for the user:
// answers are queued before the command runs, and the texts it showed are read afterwards. The
// mesh is emptied before and after each test, and again in tests that loop over cases. A run on a
// mesh without elements asks nothing, so only repeated runs need a queued answer.
class Triangulate2DMeshTest : public ::testing::Test {
 protected:
  void SetUp() override { daDelete2DMeshData(); }
  void TearDown() override { daDelete2DMeshData(); }

  static noderec* Node(double x, double y) {
    noderec* n = noNewNode(&me2DMesh().nodes, true, false);
    n->x = x, n->y = y, n->z = x + y;
    return n;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const MessageBoxRequest& m : ui_.messages) texts.push_back(m.text);
    return texts;
  }

  RecordingUserInterface ui_;
};

TEST_F(Triangulate2DMeshTest, LinesOfNodesEndWithTheColinearMessage) {
  for (int count : {3, 4, 19}) {
    SCOPED_TRACE(count);
    daDelete2DMeshData();
    ui_.messages.clear();
    // The points lie on y = 2x, so no three of them span a triangle whatever their number.
    for (int i = 0; i < count; ++i) Node(i, 2.0 * i);
    meTriangulate2DMesh();
    EXPECT_EQ(Texts(), std::vector<std::string>{"Error: the three nodes are colinear."});
    EXPECT_EQ(me2DMesh().elements.count, 0);
    EXPECT_EQ(me2DMesh().nodes.numNodes, count);
  }
}

TEST_F(Triangulate2DMeshTest, CancelAtTheQuestionKeepsElementsAndDataSets) {
  // The fixed seed repeats the same draws on every run. C++ leaves open which of the two draws in
  // a call becomes x, so checks should not rest on particular coordinates.
  std::mt19937 random(3);
  for (int i = 0; i < 25; ++i) Node(random() % 1000, random() % 1000);
  meTriangulate2DMesh();
  meshrec& mesh = me2DMesh();
  const int elements = mesh.elements.count;
  ASSERT_GT(elements, 0);
  ASSERT_GT(mesh.nodes.scalarDataSets.count(), 0) << "the elevation dataset is rebuilt";

  // Drops whatever the first run reported, so that the comparison below sees the question alone.
  ui_.messages.clear();
  ui_.queueAnswer(IDCANCEL);
  meTriangulate2DMesh();
  EXPECT_EQ(Texts(), std::vector<std::string>{"Retriangulating will delete existing elements.  Continue???"});
  EXPECT_EQ(mesh.elements.count, elements);
  EXPECT_GT(mesh.nodes.scalarDataSets.count(), 0);
  EXPECT_EQ(mesh.nodes.numNodes, 25);

  ui_.queueAnswer(IDOK);
  meTriangulate2DMesh();
  EXPECT_EQ(mesh.elements.count, elements) << "the same nodes give the same triangulation";
  // A node without element uses would have been left out of the triangulation.
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) EXPECT_NE(n->elementUses, nullptr);
}

TEST_F(Triangulate2DMeshTest, DuplicatesAreReportedWithTheirCount) {
  // Five distinct places and one repeat: the corners of a square and (5, 4) inside it. Joining the
  // inner node to the four sides gives the four triangles expected below.
  for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {0.0, 10.0}, {10.0, 10.0}, {5.0, 4.0}, {5.0, 4.0}})
    Node(x, y);
  meTriangulate2DMesh();
  EXPECT_EQ(Texts(), std::vector<std::string>{"Number of duplicate nodes removed = 1"});
  EXPECT_EQ(me2DMesh().nodes.numNodes, 5);
  EXPECT_EQ(me2DMesh().elements.count, 4);
}

// Escape after the old elements went leaves no elements, the nodes in the mesh and a redraw that
// takes the old elements off the screen, on both starting strategies.
TEST_F(Triangulate2DMeshTest, EscapeLeavesTheNodesWithoutElementsAndRedraws) {
  for (int count : {5, 25}) {
    SCOPED_TRACE(count);
    daDelete2DMeshData();
    std::mt19937 random(count);
    for (int i = 0; i < count; ++i) Node(random() % 1000, random() % 1000);
    meTriangulate2DMesh();
    ASSERT_GT(me2DMesh().elements.count, 0);
    // The first triangulation may ask for redraws too; clearing them here ties the request checked
    // below to the interrupted run.
    drResetRedrawRequests();
    ui_.queueAnswer(IDOK);
    // Escape is held before the command starts, but the elements still go because the question is
    // answered with OK first.
    ui_.escapeHeld = true;
    meTriangulate2DMesh();
    // Released before the next count, whose first triangulation has to run to its end.
    ui_.escapeHeld = false;
    EXPECT_EQ(me2DMesh().elements.count, 0);
    EXPECT_EQ(me2DMesh().nodes.numNodes, count);
    EXPECT_EQ(drDeferredRedraws(), std::vector<int>{0});
  }
}

TEST_F(Triangulate2DMeshTest, FewerThanThreeNodesAreNotEnough) {
  Node(0, 0);
  Node(1, 0);
  meTriangulate2DMesh();
  EXPECT_EQ(Texts(), std::vector<std::string>{"Not enough nodes to triangulate"});
}

// The current tool decides the kind of the new triangles, on both starting strategies; the chosen
// nodes leave the selection and the elements' default material gets its zone.
TEST_F(Triangulate2DMeshTest, NewTrianglesFollowTheToolAndTheirMaterialGetsAZone) {
  struct Case {
    int tool, count, nodesPerElement;
  };
  for (const Case& c : {Case{33796, 5, 3}, Case{33797, 5, 6}, Case{33797, 30, 6}}) {
    SCOPED_TRACE(testing::Message() << c.tool << " " << c.count);
    daDelete2DMeshData();
    // Has to be set before the triangulation, which reads the current tool to choose between three
    // and six nodes per element.
    tnSetCurrentTool(c.tool);
    std::mt19937 random(c.count);
    for (int i = 0; i < c.count; ++i) Node(random() % 1000, random() % 1000)->flags |= NODE_SELECTED;
    meTriangulate2DMesh();
    meshrec& mesh = me2DMesh();
    ASSERT_GT(mesh.elements.count, 0);
    int midside = 0;
    for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) {
      EXPECT_FALSE(n->flags & NODE_SELECTED);
      if (n->flags & NODE_MIDSIDE) ++midside;
    }
    for (const elementrec* e = mesh.elements.head; e; e = e->next) {
      ASSERT_EQ(e->numNodes, c.nodesPerElement);
      // Corners sit at even positions and midside nodes at odd ones, so node 1 lies between 0 and
      // 2, and node 5 between 4 and 0 through the % 6. For three-node triangles the condition is
      // false at once.
      for (int i = 1; c.nodesPerElement == 6 && i < 6; i += 2) {
        const noderec* mid = e->nodes[i];
        EXPECT_DOUBLE_EQ(mid->x, (e->nodes[i - 1]->x + e->nodes[(i + 1) % 6]->x) / 2);
        EXPECT_DOUBLE_EQ(mid->y, (e->nodes[i - 1]->y + e->nodes[(i + 1) % 6]->y) / 2);
      }
    }
    // The original nodes all remain and only flagged midside nodes are added, so any other extra
    // or lost node breaks the sum.
    EXPECT_EQ(mesh.nodes.numNodes, c.count + midside);
    EXPECT_EQ(midside > 0, c.nodesPerElement == 6);
    // Ends the test unless there is exactly one zone, so the pointer below can be followed.
    ASSERT_EQ(mesh.numMaterialZones, 1);
    EXPECT_EQ(mesh.materialZones->id, mlGetDefaultMaterialId());
  }
  // The current tool is global and would otherwise decide the element kind in later tests.
  tnSetCurrentTool(0);
}

}  // namespace
