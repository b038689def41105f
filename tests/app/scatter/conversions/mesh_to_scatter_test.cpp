/*
 * Turns the nodes of small 2D and 3D meshes into scatter sets and checks which nodes become
 * points, how they are numbered and which values they carry. The nodes helper fills the global
 * mesh, the conversion reads it, and the new set is found as the active one of the 2D or 3D
 * scatter list. Mesh, scatter lists and project tree outlive a test, so the fixture clears them.
 * The question asker and the recording interface stand in for the user's answers.
 */
#include <gtest/gtest.h>

#include "SetNameAnswer.h"

#include <string>
#include <vector>

#include "app/scatter/MeshToScatter.h"
#include "data/DataSet.h"
#include "data/tools/MeshNodeElevation.h"
#include "data/tree/ProjectTree.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/scatter/ScatterSet.h"
#include "platform/RecordingUserInterface.h"
#include "wingui/dialogs/Questions.h"

namespace {

class MeshToScatterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ptResetTree();
    scResetScatterModule();
    setQuestionAsker(&asker);
  }
  void TearDown() override {
    // The registered asker is a member of this fixture, so it is withdrawn before the fixture is
    // destroyed.
    setQuestionAsker(nullptr);
    daDelete2DMeshData();
    daDelete3DMeshData();
    scResetScatterModule();
    ptResetTree();
  }
  // Nodes 1..n at x = id, z = 10 id; the flagged ids are midside nodes. One dataset of 100 id.
  static void nodes(meshrec& mesh, int n, std::vector<int> midside) {
    EDataSetList::ScalarSteps steps;
    steps.name = "h", steps.times = {0.0};
    steps.values.resize(1);
    for (int id = 1; id <= n; ++id) {
      noderec* node = noNewNode(&mesh.nodes, true, false);
      node->x = id, node->z = 10.0 * id;
      for (int m : midside)
        if (m == id) node->flags |= NODE_MIDSIDE;
      // Midside nodes get a value too, since the dataset is indexed by node: six nodes carry 100
      // to 600.
      steps.values[0].push_back(100.0f * static_cast<float>(id));
    }
    ASSERT_NE(mesh.nodes.scalarDataSets.NewScalarDataSet(mesh.moduleKind, steps, nullptr, nullptr), nullptr);
  }
  // Collects one coordinate, chosen by member pointer, in list order, so a test compares a whole
  // set with one literal.
  static std::vector<double> column(const scatterrec& set, double vertexrec::*field) {
    std::vector<double> values;
    for (const vertexrec* v = set.points.head; v; v = v->next) values.push_back(v->*field);
    return values;
  }
  SetNameAnswer asker;
  RecordingUserInterface ui;
};

TEST_F(MeshToScatterTest, MidsideNodesAreLeftOutAndEveryValueStaysWithItsOwnPoint) {
  nodes(me2DMesh(), 6, {2, 4, 6});  // one 6-node triangle: corners 1, 3, 5
  ASSERT_TRUE(scConvertNodeListToData(true));
  const scatterrec* set = scGet2DScatterList().active;
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(column(*set, &vertexrec::x), (std::vector<double>{1, 3, 5}));
  std::vector<int> ids;
  for (const vertexrec* v = set->points.head; v; v = v->next) ids.push_back(v->id);
  // The points are renumbered without gaps; mesh ids 1, 3 and 5 become 1, 2 and 3.
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(set->points.scalars.count(), 1);
  // A 2D point takes z from the dataset (100 id), not from the node, whose z is 10 id.
  EXPECT_EQ(column(*set, &vertexrec::z), (std::vector<double>{100, 300, 500})) << "values of the corner nodes";
}

// Nodes moved since the elevation dataset was built: the points carry the z the nodes have now.
TEST_F(MeshToScatterTest, APendingElevationIsRebuiltBeforeTheMidsideNodesAreLeftOut) {
  meshrec& mesh = me2DMesh();
  nodes(mesh, 6, {2, 4, 6});
  // The dataset is built while z is still 10 id; the nodes then move to 7 id and the pending flag
  // marks it as stale.
  noBuildNodeElevationFunction(&mesh);
  for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) n->z = 7.0 * n->id;
  mesh.nodes.elevationPending = true;
  ASSERT_TRUE(scConvertNodeListToData(true));
  scatterrec* set = scGet2DScatterList().active;
  ASSERT_NE(set, nullptr);
  functionrec* elevation = nullptr;
  // The set also carries dataset "h", so the elevation is looked up by name.
  for (functionrec* d = set->points.scalars.head(); d; d = d->next.get())
    if (d->GetName() == "default") elevation = d;
  ASSERT_NE(elevation, nullptr);
  std::vector<float> values;
  std::vector<unsigned char> flags;
  ASSERT_TRUE(elevation->GetScalarValues(0, values, flags));
  // Corners 1, 3 and 5 give 7 times their id; a stale dataset would give 10, 30 and 50.
  EXPECT_EQ(values, (std::vector<float>{7, 21, 35}));
  EXPECT_FALSE(mesh.nodes.elevationPending);
}

TEST_F(MeshToScatterTest, A3DMeshGivesEveryNodeWithItsZAndItsId) {
  nodes(me3DMesh(), 4, {2});
  ASSERT_TRUE(scConvertNodeListToData(false));
  const scatterrec* set = scGet3DScatterList().active;
  ASSERT_NE(set, nullptr);
  // Node 2 is flagged as midside and still becomes a point here, and z is the node's own 10 id
  // rather than the dataset's 100 id.
  EXPECT_EQ(column(*set, &vertexrec::z), (std::vector<double>{10, 20, 30, 40}));
  EXPECT_EQ(set->points.scalars.count(), 1);
  EXPECT_EQ(scGet2DScatterList().count, 0);
}

// A mesh of linear elements gives every node with its own id and the datasets as they are; the
// question that follows, shown with the information icon, deletes the mesh only on Yes.
TEST_F(MeshToScatterTest, TheCommandKeepsEveryLinearNodeAndDeletesTheMeshOnlyOnYes) {
  for (const int answer : {IDNO, IDYES}) {
    nodes(me2DMesh(), 3, {});
    // The answer is queued before the command, which asks its question while it runs.
    ui.queueAnswer(answer);
    meMeshToScatterCommand();
    const scatterrec* set = scGet2DScatterList().active;
    ASSERT_NE(set, nullptr);
    std::vector<int> ids;
    for (const vertexrec* v = set->points.head; v; v = v->next) ids.push_back(v->id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(set->points.scalars.count(), 1);
    EXPECT_EQ(set->points.scalars.head()->GetNumValues(), 3);
    EXPECT_EQ(column(*set, &vertexrec::z), (std::vector<double>{100, 200, 300}));
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().text, "Delete existing 2D mesh data?");
    EXPECT_EQ(ui.messages.back().icon, MessageIcon::Information);
    EXPECT_EQ(me2DMesh().nodes.first != nullptr, answer == IDNO) << answer;
    // After No the mesh still exists, and the next pass would add its three nodes to the old ones.
    daDelete2DMeshData();
  }
  // The scatter list is not reset between the passes, so both sets remain.
  EXPECT_EQ(scGet2DScatterList().count, 2);
}

}  // namespace
