/*
 * Turns solids into a layered 3D mesh and checks the stages on the way: crossings under a point,
 * vertices per node layer, smoothing, the finished elements and their materials. The distribution
 * tests call that stage alone through a helper, while the others run goSolidToFemwater over a
 * small 2D mesh. Mesh mode, the solids and both meshes are global, and the fixture clears them
 * before and after each test.
 */
#include "SolidColumnFixture.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/solid/convert/ClassifyElements.h"
#include "geom/solid/convert/LayeredMesh.h"
#include "geom/solid/convert/LayeredMeshSmoothing.h"
#include "support/SquareMesh.h"

namespace {

class LayeredMeshTest : public SolidColumnTest {
 protected:
  // The crossings under (5, 5) in mesh mode, distributed into w node layers.
  static bool distribute(layervertextable& layers) {
    // Mesh mode stays on after this helper returns, so a test that goes on to a full run switches
    // it off itself. The index has to be built after the solids are made and before the list,
    // which is looked up through it.
    goiSetMeshMode(true);
    goiBuildSolidTriangleIndex(nullptr);
    solidintersectlist list;
    if (goiBuildSolidIntersectList(list, 5.0, 5.0) != 0) return false;
    // The size of the caller's table sets the number of node layers, which is one more than the
    // element layers: 4 for a solid in layers 1 to 3.
    return goiDistributeNodeVertices(list, layers, static_cast<int>(layers.size()), 5.0, 5.0);
  }
};

// The 30 of thickness is split into three steps of 10. The first and last vertices lie on the
// solid's faces and carry the boundary flag. Over the square's 4 nodes and 2 triangles this makes
// 4 * 4 = 16 nodes and 2 * 3 = 6 six-node elements.
TEST_F(LayeredMeshTest, OneSolidOfThreeLayersGivesFourNodeLayersBoundedOnTheSolid) {
  box(0, 0, 0, 10, 10, 30, 1, 3, 7);
  layervertextable layers(4);
  ASSERT_TRUE(distribute(layers));
  std::vector<double> z;
  std::vector<unsigned> flags;
  for (const auto& layer : layers) z.push_back(layer.at(0).z), flags.push_back(layer.at(0).flags);
  EXPECT_EQ(z, (std::vector<double>{30, 20, 10, 0}));
  EXPECT_EQ(flags, (std::vector<unsigned>{LAYER_VERTEX_ON_BOUNDARY, 0, 0, LAYER_VERTEX_ON_BOUNDARY}));

  makeSquare2DMesh(2, 8);
  goiSetMeshMode(false);
  ASSERT_TRUE(goSolidToFemwater());
  const meshrec& mesh = me3DMesh();
  EXPECT_EQ(mesh.nodes.numNodes, 16);
  ASSERT_EQ(mesh.elements.count, 6);
  for (const elementrec* e = mesh.elements.head; e; e = e->next) {
    EXPECT_EQ(e->numNodes, 6);
    EXPECT_EQ(e->material, 7);
  }
  EXPECT_TRUE(ui.messages.empty());
}

// With the topmost solid starting in layer 2, nothing supplies layer 1, so the distribution stops
// with one message.
TEST_F(LayeredMeshTest, ANodeAboveASolidStartingInLayerTwoFails) {
  box(0, 0, 0, 10, 10, 30, 2, 3);
  layervertextable layers(4);
  EXPECT_FALSE(distribute(layers));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "Error in solid layer assignments. Can not complete Solids->Layered Mesh command. Aborting.");
}

// Id 3 is skipped. The refusal comes before any 3D node is made, so the 3D mesh stays empty.
TEST_F(LayeredMeshTest, A2DMeshWithAGapInItsNodeIdsIsRefused) {
  box(0, 0, 0, 10, 10, 30, 1, 3);
  makeSquare2DMesh(2, 8, {1, 2, 4, 5});
  EXPECT_FALSE(goSolidToFemwater());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "You must renumber your 2D mesh before executing this command. Aborting.");
  EXPECT_EQ(me3DMesh().nodes.numNodes, 0);
}

// The models on the 3D mesh (FEMWATER, WASH123D) draw their conditions again on a new mesh only.
TEST_F(LayeredMeshTest, AFailedRunLeavesTheExisting3DMeshAndTheModelsDrawingsAlone) {
  // The callback is added once per process through the static initializer, so repeating the test
  // does not register it twice. The counter is never set back, which is why the checks compare
  // with the count taken before the run.
  static int modelDisplaysDirtied = 0;
  static const bool dirtierAdded = (mdAddMeshModelDisplayDirtier(false, [] { ++modelDisplaysDirtied; }), true);
  ASSERT_TRUE(dirtierAdded);
  box(0, 0, 0, 10, 10, 30, 1, 3);
  makeSquare2DMesh(2, 8);
  const int dirtiedBefore = modelDisplaysDirtied;
  ASSERT_TRUE(goSolidToFemwater());
  EXPECT_EQ(modelDisplaysDirtied, dirtiedBefore + 1);
  const int nodes = me3DMesh().nodes.numNodes;
  // The same solid now fails in the layering, after the question about replacing the mesh has been
  // answered. Nodes and elements must still be those of the first run.
  soGetFirstSolid()->beginLayer = 2;
  ui.queueAnswer(IDOK);  // replace the 3D mesh
  EXPECT_FALSE(goSolidToFemwater());
  ASSERT_EQ(ui.messages.size(), 3u);
  EXPECT_EQ(ui.messages[1].text.rfind("Error in solid layer assignments.", 0), 0u);
  EXPECT_EQ(me3DMesh().nodes.numNodes, nodes);
  EXPECT_EQ(me3DMesh().elements.count, 6);
  EXPECT_EQ(modelDisplaysDirtied, dirtiedBefore + 1);
}

// With two node layers there is just a top and a bottom, and no vertex between them to move.
TEST_F(LayeredMeshTest, SmoothingLeavesTwoNodeLayersAndBoundaryVerticesInPlace) {
  layervertextable layers(2, std::vector<layervertexrec>(3));
  layers[0] = {{0, 0, 10}, {1, 0, 12}, {0, 1, 14}};
  layers[1] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  const std::vector<std::vector<int>> around{{1, 2}, {0, 2}, {0, 1}};
  const layervertextable before = layers;
  goiSmoothMeshVerts(layers, around, 0.0);
  for (std::size_t j = 0; j < 3; ++j) EXPECT_EQ(layers[0][j].z, before[0][j].z);
  // The middle vertex of node 0 sits at 0.2 of its column; its neighbours at 0.5: it moves there at once.
  layers.insert(layers.begin() + 1, {{0, 0, 2}, {1, 0, 6}, {0, 1, 7}});
  // The flag holds the neighbours still, so the target for node 0 does not shift during smoothing.
  layers[1][1].flags = layers[1][2].flags = LAYER_VERTEX_ON_BOUNDARY;
  goiSmoothMeshVerts(layers, around, 1e9);
  // Smoothing averages fractions of the column height, not elevations. 6 of 12 and 7 of 14 both
  // give 0.5, so node 0 moves to 0.5 * 10 = 5, where a mean of the elevations would give 6.5.
  EXPECT_DOUBLE_EQ(layers[1][0].z, 5.0);
  EXPECT_EQ(layers[1][1].z, 6.0);
  EXPECT_TRUE(layers[1][0].flags & LAYER_VERTEX_SMOOTHED);
}

TEST_F(LayeredMeshTest, ClassificationNamesTheElementsOutsideTheSolids) {
  EXPECT_EQ(goiUnclassifiedElementsText({12, 15}, 1),
            "The centroid of the following elements were not inside of any of the solids:\n12, 15. \nThese elements "
            "were assigned material id 1.");
  box(0, 0, 0, 10, 10, 30, 1, 3, 4);
  makeSquare2DMesh(2, 8);
  ASSERT_TRUE(goSolidToFemwater());
  // Material 9 overwrites what the conversion assigned, so finding 4 afterwards proves that the
  // classification set it.
  for (elementrec* e = me3DMesh().elements.head; e; e = e->next) e->material = 9;
  goClassifyMeshElements();
  EXPECT_TRUE(ui.messages.empty());
  for (const elementrec* e = me3DMesh().elements.head; e; e = e->next) EXPECT_EQ(e->material, 4);
}

}  // namespace
