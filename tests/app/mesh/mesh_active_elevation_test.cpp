// The 2D mesh stands at the elevations of the dataset last made active: choosing a dataset moves
// the nodes to its values, choosing "default" moves them back, and a rebuild of the elevation
// dataset after an edit keeps the chosen dataset's values.
#include <gtest/gtest.h>

#include <vector>

#include "app/mesh/MeshModule.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/FileBackedDataSets.h"
#include "data/tools/MeshNodeElevation.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/mesh/record/MeshRecord.h"
#include "support/SquareMesh.h"

namespace {

class MeshActiveElevationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    meInstallMeshModule();
    ptResetTree();
    ptGetOrCreateRootItem(ptGetRootIndex(MK_MESH2D));
    me2DMesh().Reset();
    makeSquare2DMesh(0.0, 10.0);
    for (noderec* n = mesh().nodes.first.get(); n; n = n->next.get()) n->z = 1.0;
    noBuildNodeElevationFunction(&mesh());
    elevation = mesh().nodes.scalarDataSets.secondActive();
  }
  void TearDown() override {
    me2DMesh().Reset();
    ptResetTree();
  }
  static meshrec& mesh() { return me2DMesh(); }
  // Made active and refreshed as a click on its node in the explorer does.
  static void choose(functionrec* dataset) {
    mesh().nodes.scalarDataSets.SetActive(dataset);
    fnRefreshActiveFunction(false, MK_MESH2D);
  }
  // A dataset with its node under the 2D mesh's root, as the readers make one.
  functionrec* addDataSet(const std::vector<float>& byId) {
    EDataSetList::ScalarSteps steps;
    steps.name = "head";
    steps.values = {byId};
    steps.times = {0};
    steps.minima = {byId.front()};
    steps.maxima = {byId.back()};
    return fnNewFunctionToScalarList(&mesh().nodes.scalarDataSets, MK_MESH2D, steps, ptGetModuleRoot(MK_MESH2D),
                                     pool.Make(false), nullptr);
  }
  static std::vector<double> zById() {
    std::vector<double> z(4);
    for (const noderec* n = mesh().nodes.first.get(); n; n = n->next.get()) z[n->id - 1] = n->z;
    return z;
  }
  static std::vector<float> valuesOf(functionrec* dataset) {
    std::vector<float> values;
    std::vector<unsigned char> flags;
    dataset->GetScalarValues(0, values, flags);
    return values;
  }
  EDataSetNodePool pool;
  functionrec* elevation = nullptr;
};

TEST_F(MeshActiveElevationTest, NodesFollowTheChosenDataSetAndDefaultBringsThemBack) {
  ASSERT_NE(elevation, nullptr);
  functionrec* head = addDataSet({2, 4, 6, 8});
  ASSERT_NE(head, nullptr);

  choose(head);
  EXPECT_EQ(zById(), (std::vector<double>{2, 4, 6, 8}));
  const elementrec* first = mesh().elements.head;
  EXPECT_DOUBLE_EQ(first->centroid.z, (first->nodes[0]->z + first->nodes[1]->z + first->nodes[2]->z) / 3);

  // An edit rebuilds the elevation dataset from the nodes: the chosen dataset keeps its values.
  noBuildNodeElevationFunction(&mesh());
  EXPECT_EQ(valuesOf(head), (std::vector<float>{2, 4, 6, 8}));
  EXPECT_EQ(valuesOf(elevation), (std::vector<float>{1, 1, 1, 1}));

  choose(elevation);
  EXPECT_EQ(zById(), (std::vector<double>{1, 1, 1, 1}));
}

}  // namespace
