/*
 * Converts small 2D meshes to TINs and checks how elements are split into triangles, which nodes
 * become vertices and whether dataset values stay with their nodes. A test creates nodes through
 * one helper, joins them into an element through the other and then runs the conversion or the
 * menu command. Both work on the global 2D mesh, and node ids are expected to begin at 1, so loops
 * over cases clear the mesh and the TINs after each case. Property sheets, questions and command
 * rules are hooks that the tests using them install and remove themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/tin/MeshToTin.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/properties/PropertyItem.h"
#include "data/DataSet.h"
#include "data/tools/MeshNodeElevation.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/Questions.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/tin/Tin.h"
#include "platform/RecordingUserInterface.h"

namespace {

class MeshToTinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ptResetTree();
    tnResetTinModule();
  }
  void TearDown() override {
    daDelete2DMeshData();
    tnResetTinModule();
    ptResetTree();
  }
  // Nodes at the points, ids 1..n, the flagged ones excluded; one dataset of 100 id.
  static std::vector<noderec*> nodes(std::vector<Point2d> points, std::vector<int> excluded) {
    meshrec& mesh = me2DMesh();
    std::vector<noderec*> made;
    EDataSetList::ScalarSteps steps;
    steps.name = "h", steps.times = {0.0};
    steps.values.resize(1);
    for (const Point2d& p : points) {
      noderec* node = noNewNode(&mesh.nodes, true, false);
      node->x = p.x, node->y = p.y;
      // Exclusion is expressed with the midside flag, matched against the id that noNewNode has
      // just given.
      for (int id : excluded)
        if (id == node->id) node->flags |= NODE_MIDSIDE;
      steps.values[0].push_back(100.0f * static_cast<float>(node->id));
      made.push_back(node);
    }
    // EXPECT is used because ASSERT returns without a value and so does not compile in a function
    // that returns a vector.
    EXPECT_NE(mesh.nodes.scalarDataSets.NewScalarDataSet(mesh.moduleKind, steps, nullptr, nullptr), nullptr);
    return made;
  }
  // Adds one element whose node order is the order of the list. The tests list nodes
  // counter-clockwise, and a 6-node triangle alternates corner and midside nodes.
  static void element(const std::vector<noderec*>& nodes) {
    elementrec* e = nullptr;
    elNewElement(&me2DMesh().elements, &e, 1, static_cast<int>(nodes.size()), -1);
    ASSERT_NE(e, nullptr);
    for (std::size_t i = 0; i < nodes.size(); ++i) e->nodes[i] = nodes[i];
  }
  RecordingUserInterface ui;
};

TEST_F(MeshToTinTest, AQuadrilateralSplitsIntoTwoCounterClockwiseTrianglesOnItsCorners) {
  element(nodes({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {}));
  tinrec* tin = nullptr;
  ASSERT_TRUE(tnConvert2DMeshtoTin(&tin, false));
  EXPECT_EQ(tin->vertices.count, 4);
  ASSERT_EQ(tin->triangles.count, 2);
  for (const tintrianglerec* t = tin->triangles.head; t; t = t->next) {
    // A positive signed area means the corners run counter-clockwise.
    EXPECT_GT(trSignedArea2(*t), 0.0);
    // Equal diagonals split along corners 0 and 2.
    int onDiagonal = 0;
    // Corners 0 and 2 have ids 1 and 3. Each comparison adds 0 or 1, so a sum of 2 means this
    // triangle holds both ends of the diagonal.
    for (const vertexrec* c : t->corner) onDiagonal += c->id == 1 || c->id == 3;
    EXPECT_EQ(onDiagonal, 2);
  }
  EXPECT_EQ(tin->vertices.scalars.count(), 1);
}

// The command leaves the TIN with the centre of what it built, which its properties show and its
// marker stands at.
TEST_F(MeshToTinTest, TheCommandGivesTheNewTinTheCentroidOfItsVertices) {
  // Accepts the property sheet without showing it, so the command keeps the TIN it made.
  seSetPropertySheetRunner([](std::vector<PropertyItem>&, const std::string&) { return true; });
  element(nodes({{0, 0}, {30, 0}, {0, 30}}, {}));
  tnMeshToTinCommand(false);
  const tinrec* tin = tnGetActiveTin();
  ASSERT_NE(tin, nullptr);
  // The mean of x is (0 + 30 + 0) / 3 = 10, and y gives the same.
  EXPECT_DOUBLE_EQ(tin->centroid.x, 10.0);
  EXPECT_DOUBLE_EQ(tin->centroid.y, 10.0);
  // The fixture's TearDown does not clear this hook, so the test does.
  seSetPropertySheetRunner({});
}

TEST_F(MeshToTinTest, AQuadrilateralSplitsAlongItsShorterDiagonal) {
  struct Case {
    const char* name;
    std::vector<Point2d> corners;
    std::pair<int, int> diagonal;  // node ids shared by both triangles
  };
  // In the first case nodes 2 and 4 are 4 apart and nodes 1 and 3 are 20 apart; the second case is
  // the reverse. The case names count corners from 0, the expected pairs are node ids from 1.
  for (const Case& c : {Case{"short 1-3", {{0, 0}, {10, -2}, {20, 0}, {10, 2}}, {2, 4}},
                        Case{"short 0-2", {{0, -2}, {10, 0}, {0, 2}, {-10, 0}}, {1, 3}}}) {
    element(nodes(c.corners, {}));
    tinrec* tin = nullptr;
    ASSERT_TRUE(tnConvert2DMeshtoTin(&tin, false)) << c.name;
    ASSERT_EQ(tin->triangles.count, 2) << c.name;
    for (const tintrianglerec* t = tin->triangles.head; t; t = t->next) {
      int onDiagonal = 0;
      for (const vertexrec* v : t->corner) onDiagonal += v->id == c.diagonal.first || v->id == c.diagonal.second;
      EXPECT_EQ(onDiagonal, 2) << c.name;
      EXPECT_GT(trSignedArea2(*t), 0.0) << c.name;
    }
    // The expected diagonals are node ids, so the next case needs an empty mesh where numbering
    // starts again at 1.
    daDelete2DMeshData();
    tnResetTinModule();
  }
}

TEST_F(MeshToTinTest, ExcludedNodesGetNoVertexAndEveryValueLandsOnItsOwnNode) {
  // A 6-node triangle: corners 1, 3, 5, midside nodes 2, 4, 6 excluded.
  element(nodes({{0, 0}, {5, 0}, {10, 0}, {5, 5}, {0, 10}, {0, 5}}, {2, 4, 6}));
  tinrec* tin = nullptr;
  ASSERT_TRUE(tnConvert2DMeshtoTin(&tin, false));
  ASSERT_EQ(tin->triangles.count, 1);
  ASSERT_EQ(tin->vertices.count, 3);
  functionrec* copied = tin->vertices.scalars.head();
  ASSERT_NE(copied, nullptr);
  std::vector<float> values;
  std::vector<unsigned char> flags;
  ASSERT_TRUE(copied->GetScalarValues(0, values, flags));
  ASSERT_EQ(values.size(), 3U);
  // Corner node k (1, 3, 5) carried 100 k; its vertex's value is at id - 1.
  for (const vertexrec* v = tin->vertices.head; v; v = v->next) {
    // Finds the source node by position, since the vertex has its own id: (0, 0) is node 1, x = 10
    // is node 3, and the remaining corner (0, 10) is node 5.
    const int node = v->x == 0 && v->y == 0 ? 1 : v->x == 10 ? 3 : 5;
    EXPECT_EQ(values[static_cast<std::size_t>(v->id - 1)], 100.0f * static_cast<float>(node)) << v->id;
  }
}

// A node that no element uses gets no vertex. The vertices are numbered 1..n, as any later edit of
// the TIN numbers them, and the copied dataset holds one value per vertex, its own node's.
TEST_F(MeshToTinTest, NodesOutsideEveryElementGetNoVertexAndTheValuesStayOnTheirNodes) {
  struct Case {
    const char* name;
    std::vector<Point2d> points;
    std::vector<int> corners;  // node ids of the one triangle
  };
  // In the first case the triangle keeps 100, 300 and 400 and the loose node's 200 must vanish. In
  // the second the kept values are 200, 300 and 400, so neither the first nor the last value may
  // slip in.
  for (const Case& c : {Case{"loose node between", {{0, 0}, {50, 50}, {10, 0}, {0, 10}}, {1, 3, 4}},
                        Case{"loose nodes first and last", {{50, 50}, {0, 0}, {10, 0}, {0, 10}, {60, 60}}, {2, 3, 4}}}) {
    const std::vector<noderec*> made = nodes(c.points, {});
    std::vector<noderec*> corners;
    // Node ids start at 1 and positions in the vector at 0.
    for (int id : c.corners) corners.push_back(made[static_cast<std::size_t>(id - 1)]);
    element(corners);
    tinrec* tin = nullptr;
    ASSERT_TRUE(tnConvert2DMeshtoTin(&tin, false)) << c.name;
    ASSERT_EQ(tin->vertices.count, 3) << c.name;
    int id = 0;
    for (const vertexrec* v = tin->vertices.head; v; v = v->next) EXPECT_EQ(v->id, ++id) << c.name;
    functionrec* copied = tin->vertices.scalars.head();
    ASSERT_NE(copied, nullptr) << c.name;
    std::vector<float> values;
    std::vector<unsigned char> flags;
    ASSERT_TRUE(copied->GetScalarValues(0, values, flags)) << c.name;
    EXPECT_EQ(values.size(), 3U) << c.name;
    for (const vertexrec* v = tin->vertices.head; v; v = v->next) {
      // Position links a vertex to its node, which works because the points within a case are all
      // different.
      const auto at = std::find_if(made.begin(), made.end(),
                                   [v](const noderec* n) { return n->x == v->x && n->y == v->y; });
      ASSERT_NE(at, made.end()) << c.name;
      const auto k = static_cast<std::size_t>(v->id - 1);
      // Stops before the index is used if the copied dataset is shorter than the vertex ids
      // require.
      ASSERT_LT(k, values.size()) << c.name;
      EXPECT_EQ(values[k], 100.0f * static_cast<float>((*at)->id)) << c.name << " vertex " << v->id;
    }
    daDelete2DMeshData();
    tnResetTinModule();
  }
}

// Nodes moved since the elevation dataset was built: the vertices' elevation values are the z the
// corner nodes have now.
TEST_F(MeshToTinTest, APendingElevationIsRebuiltBeforeTheExcludedNodesAreLeftOut) {
  element(nodes({{0, 0}, {5, 0}, {10, 0}, {5, 5}, {0, 10}, {0, 5}}, {2, 4, 6}));
  meshrec& mesh = me2DMesh();
  // The elevation dataset is made before the new z values are set, so its content is out of date
  // when the conversion starts.
  noBuildNodeElevationFunction(&mesh);
  for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) n->z = 7.0 * n->id;
  mesh.nodes.elevationPending = true;
  tinrec* tin = nullptr;
  ASSERT_TRUE(tnConvert2DMeshtoTin(&tin, false));
  functionrec* elevation = nullptr;
  // Dataset "h" is copied as well, so the elevation is picked by its name.
  for (functionrec* d = tin->vertices.scalars.head(); d; d = d->next.get())
    if (d->GetName() == "default") elevation = d;
  ASSERT_NE(elevation, nullptr);
  std::vector<float> values;
  std::vector<unsigned char> flags;
  ASSERT_TRUE(elevation->GetScalarValues(0, values, flags));
  // Sorting limits this check to which values arrive, leaving vertex order out of it.
  std::sort(values.begin(), values.end());
  // These are 7 times corner ids 1, 3 and 5; the midside nodes' 14, 28 and 42 must not appear.
  EXPECT_EQ(values, (std::vector<float>{7, 21, 35}));
}

// Answers No to the mesh question and ticks "Don't ask me again.", counting the questions.
class KeepMeshDontAskAgain : public QuestionDialogs {
 public:
  bool askYesNoDontAskAgain(const std::string&, bool& ticked) override {
    ++asked;
    ticked = true;
    return false;
  }
  bool askRadioGroup(const std::string&, const std::string&, const std::string&, int&, const std::string&) override {
    return false;
  }
  bool askComboBox(const std::string&, const std::string&, const std::vector<std::string>&, int&) override {
    return false;
  }
  int asked = 0;
};

TEST_F(MeshToTinTest, TheDeleteMeshQuestionStopsOnceTheUserTicksDontAskAgain) {
  KeepMeshDontAskAgain dialogs;
  // The hook keeps the address of a local object, so it is set back to null before the test
  // returns.
  utSetQuestionDialogs(&dialogs);
  seSetPropertySheetRunner([](std::vector<PropertyItem>&, const std::string&) { return true; });
  element(nodes({{0, 0}, {10, 0}, {0, 10}}, {}));
  tnMeshToTinCommand(true);
  EXPECT_EQ(dialogs.asked, 1);
  // The second run needs the mesh to have survived the first No; it makes a second TIN without
  // asking again.
  tnMeshToTinCommand(true);
  EXPECT_EQ(dialogs.asked, 1) << "the ticked box is remembered";
  EXPECT_EQ(tnGetTinCount(), 2);
  EXPECT_NE(me2DMesh().elements.head, nullptr) << "the No given then still holds";
  seSetPropertySheetRunner({});
  utSetQuestionDialogs(nullptr);
}

// The item follows the mesh, not its elements: a mesh of nodes alone offers it, and the command
// then says what it needs instead of making an empty TIN.
TEST_F(MeshToTinTest, TheMenuItemFollowsTheMeshAndANodeOnlyMeshIsRefusedWithAWarning) {
  constexpr int kMeshToTin = 38499;
  tnInstallMeshToTinCommand();
  // Comparing with an optional that holds false also requires that a rule answered; an empty
  // optional would not match.
  EXPECT_EQ(cmUpdateCommand(kMeshToTin).enabled, std::optional<bool>(false)) << "no 2D mesh";
  // The nodes are left without an element, which is the state that separates "has a mesh" from
  // "can be converted".
  nodes({{0, 0}, {10, 0}, {0, 10}}, {});
  EXPECT_EQ(cmUpdateCommand(kMeshToTin).enabled, std::optional<bool>(true)) << "nodes, no elements";
  tnMeshToTinCommand(true);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "There must be 2D Mesh elements to perform this operation.");
  EXPECT_EQ(tnGetTinCount(), 0);
  // Rules and handlers are registered globally and the fixture does not remove them.
  cmRemoveCommandRules(kMeshToTin);
  cmRemoveCommandHandler(kMeshToTin);
}

}  // namespace
