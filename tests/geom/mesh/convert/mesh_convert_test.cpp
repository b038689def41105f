// Meshes made from meshes: layer counts by depth, the repair where stacked node layers meet, the
// tetrahedral mesh between two surfaces, and the tetrahedralization of the 3D mesh's nodes.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "base/geom/PointTests.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/GlobalMeshFixture.h"
#include "geom/mesh/convert/LayerRepair.h"
#include "geom/mesh/convert/LayeredTets.h"
#include "geom/mesh/convert/MeshTessellation.h"
#include "geom/mesh/record/MeshLayerExtrusion.h"
#include "geom/meshrefine/AllocationFailures.h"
#include "geom/meshrefine/RefinementOptions.h"
#include "geom/tin/VertexList.h"
#include "geom/tin/tetra/TetraRecords.h"
#include "geom/tin/tetra/Tetrahedralize.h"
#include "platform/RecordingUserInterface.h"

namespace {

class MeshConvertTest : public ::testing::Test {
 protected:
  // The square (0,0)-(4,4) as two triangles; material 1 below the diagonal, 2 above it.
  void square() {
    nodes2D = mesh2D.nodes({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}});
    mesh2D.element({nodes2D[0], nodes2D[1], nodes2D[2]}, 1);
    mesh2D.element({nodes2D[0], nodes2D[2], nodes2D[3]}, 2);
  }
  double volume() const {
    double v = 0.0;
    for (const elementrec* e = me3DMesh().elements.head; e; e = e->next) v += elComputeVolume(e);
    return v;
  }
  bool onlyTetrahedra() const {
    for (const elementrec* e = me3DMesh().elements.head; e; e = e->next)
      if (e->numNodes != 4) return false;
    return me3DMesh().elements.head != nullptr;
  }
  // No element holds two nodes at one place.
  bool noCollapsedCorners() const {
    for (const elementrec* e = me3DMesh().elements.head; e; e = e->next)
      for (int a = 0; a < e->numNodes; ++a)
        for (int b = a + 1; b < e->numNodes; ++b) {
          const noderec *p = e->nodes[static_cast<std::size_t>(a)], *q = e->nodes[static_cast<std::size_t>(b)];
          if (gmPointsEqual3D(p->x, p->y, p->z, q->x, q->y, q->z, 1e-9)) return false;
        }
    return true;
  }

  RecordingUserInterface ui;
  GlobalMesh mesh2D{me2DMesh()};
  GlobalMesh mesh3D{me3DMesh()};
  std::vector<noderec*> nodes2D;
};

TEST_F(MeshConvertTest, LayerCountsByDepthFollowTheThinnestAndThickestMaterialAround) {
  square();
  const struct Case {
    const char* name;
    float thickness;
    double max1, max2;
    int corner0;  // node 0 touches both materials
    int corner1;  // node 1 touches material 1 only
  } cases[] = {
      {"thickness 10 among 2 and 5 gives 3.5", 10, 2, 5, 4, 5},
      {"an exact multiple is not rounded up", 10, 2, 2, 5, 5},
      {"thinner than every maximum", 1, 2, 5, 1, 1},
      {"zero thickness", 0, 2, 5, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<float> top(4, c.thickness), bottom(4, 0.0f);
    const std::vector<int> counts = meLayerCountsByDepth(*mesh2D, top, bottom, {{1, c.max1}, {2, c.max2}});
    ASSERT_EQ(counts.size(), 4u);
    EXPECT_EQ(counts[0], c.corner0);
    EXPECT_EQ(counts[1], c.corner1);
  }
}

TEST_F(MeshConvertTest, ATetrahedralMeshFillsTheSpaceBetweenTheSurfaces) {
  square();
  mrSetElementsToRefine(1);
  const std::vector<float> top = {10, 12, 14, 12}, bottom = {0, 2, 2, 0};
  meBuildLayeredTetMesh(*mesh2D, std::vector<int>(4, 3), top, bottom);
  EXPECT_TRUE(onlyTetrahedra());
  EXPECT_EQ(mesh3D->nodes.numNodes, 16);
  // Each half of the square holds area 8 times its mean thickness.
  EXPECT_NEAR(volume(), 8 * (10 + 10 + 12) / 3.0 + 8 * (10 + 12 + 12) / 3.0, 1e-9);
  EXPECT_EQ(mrGetElementsToRefine(), 1);
  std::set<int> materials;
  for (const elementrec* e = mesh3D->elements.head; e; e = e->next) materials.insert(e->material);
  EXPECT_EQ(materials, (std::set<int>{1, 2}));
  EXPECT_EQ(mesh3D->numMaterialZones, 2);
  mrSetElementsToRefine(0);
}

TEST_F(MeshConvertTest, ColumnsWithFewerLayersCollapseAtTheTopAndAreRepaired) {
  square();
  // Node 2 is thin and needs one layer; the others get three; node 3 has no thickness at all.
  const std::vector<float> top = {9, 9, 5, 4}, bottom = {0, 0, 4, 4};
  meBuildLayeredTetMesh(*mesh2D, {3, 3, 1, 1}, top, bottom);
  EXPECT_TRUE(onlyTetrahedra());
  EXPECT_TRUE(noCollapsedCorners());
  EXPECT_NEAR(volume(), 8 * (9 + 9 + 1) / 3.0 + 8 * (9 + 1 + 0) / 3.0, 1e-9);
  // Columns 0 and 1 keep four nodes, column 2 two, column 3 one.
  EXPECT_EQ(mesh3D->nodes.numNodes, 4 + 4 + 2 + 1);
  for (const elementrec* e = mesh3D->elements.head; e; e = e->next) EXPECT_GT(elComputeVolume(e), 1e-9);
}

TEST_F(MeshConvertTest, AColumnPinchedToATetrahedronNeedsNoConversionAndGivesNoWarning) {
  std::vector<noderec*> n = mesh2D.nodes({{0, 0, 0}, {4, 0, 0}, {0, 4, 0}});
  mesh2D.element(n, 1);
  meBuildLayeredTetMesh(*mesh2D, {1, 1, 1}, {5, 4, 4}, {4, 4, 4});
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(mesh3D->elements.count, 1);
  EXPECT_TRUE(onlyTetrahedra());
  EXPECT_NEAR(volume(), 8.0 / 3.0, 1e-9);
}

TEST_F(MeshConvertTest, WhereTwoNodeLayersMeetTheUpperNodeGoesAndWedgesLoseCorners) {
  square();
  std::vector<std::vector<noderec*>> levels;
  std::vector<std::vector<elementrec*>> wedges;
  ASSERT_TRUE(meExtrudeMeshLayers(*mesh2D, *mesh3D, 2, levels, wedges));
  // Levels at z 2, 1, 0; the middle level meets the top one at node 0 and the bottom one at node 2.
  for (std::size_t j = 0; j < 4; ++j) levels[0][j]->z = 2, levels[1][j]->z = 1, levels[2][j]->z = 0;
  levels[1][0]->z = 2;
  levels[1][2]->z = 0;
  noderec* goneAbove = levels[0][0];
  noderec* goneMiddle = levels[1][2];
  ASSERT_TRUE(bhiRepairMesh(levels));
  EXPECT_EQ(levels[0][0], nullptr);
  EXPECT_EQ(levels[1][2], nullptr);
  EXPECT_EQ(mesh3D->nodes.numNodes, 12 - 2);
  for (const noderec* n = mesh3D->nodes.first.get(); n; n = n->next.get()) {
    EXPECT_NE(n, goneAbove);
    EXPECT_NE(n, goneMiddle);
  }
  EXPECT_TRUE(noCollapsedCorners());
  std::multiset<int> shapes;
  for (const elementrec* e = mesh3D->elements.head; e; e = e->next) shapes.insert(e->numNodes);
  // Upper layer: both wedges hold node 0 and become pyramids. Lower layer: both hold node 2.
  EXPECT_EQ(shapes, (std::multiset<int>{5, 5, 5, 5}));
  EXPECT_NEAR(volume(), 32.0, 1e-9);
}

TEST_F(MeshConvertTest, TessellationMakesTetrahedraOfTheCornerNodesNumberedFromOne) {
  std::vector<noderec*> n = mesh3D.nodes(unitCubeCorners());
  noderec* midside = mesh3D.nodes({{0.5, 0, 0}})[0];
  midside->flags |= NODE_MIDSIDE;
  noderec* repeated = mesh3D.nodes({{1, 1, 1}})[0];
  mesh3D.element({n[0], n[1], n[2], n[4]}, 3);
  mesh3D->elements.lastId = 40;
  ASSERT_TRUE(ttTesselateMeshNodes());
  EXPECT_TRUE(onlyTetrahedra());
  EXPECT_NEAR(volume(), 1.0, 1e-9);
  int id = 0;
  for (const elementrec* e = mesh3D->elements.head; e; e = e->next) EXPECT_EQ(e->id, ++id);
  EXPECT_EQ(mesh3D->elements.lastId, id);
  EXPECT_EQ(midside->elementUses, nullptr);
  // Of two nodes at one place only one becomes a corner.
  EXPECT_NE(n[6]->elementUses == nullptr, repeated->elementUses == nullptr);
  EXPECT_EQ(mesh3D->nodes.numNodes, 10);
}

// Regression: the old elements were deleted before the nodes were tetrahedralized, so a failure
// left the mesh without elements.
TEST_F(MeshConvertTest, AFailedTessellationKeepsTheOldElements) {
  std::vector<noderec*> n = mesh3D.nodes({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
  elementrec* kept = mesh3D.element({n[0], n[1], n[2], n[3]}, 3);
  EXPECT_FALSE(ttTesselateMeshNodes());
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(mesh3D->elements.head, kept);
  EXPECT_EQ(mesh3D->elements.count, 1);
}

// Regression: the elements were deleted before the new ones were made, so a failed allocation left
// the mesh without elements, or with elements holding node ids instead of nodes.
TEST_F(MeshConvertTest, MemoryRunningOutWhileTheElementsAreMadeKeepsTheOldOnes) {
  std::vector<noderec*> corners = mesh3D.nodes(unitCubeCorners());
  elementrec* cube = mesh3D.element(corners, 3);
  failAllocationAfter(1);
  EXPECT_FALSE(ttTesselateMeshNodes()) << "copying the nodes";
  failAllocationAfter(0);
  EXPECT_EQ(mesh3D->elements.head, cube);

  vertexlistrec vertices;
  for (const noderec* c : corners) {
    vertexrec* v = nullptr;
    vrAddVertex(vertices, v, true);
    v->x = c->x, v->y = c->y, v->z = c->z, v->id = c->id;
  }
  tetralistrec tetras;
  ttTetrate(vertices, tetras);
  ASSERT_NE(tetras.head, nullptr);
  bool succeeded = false;
  int failures = 0;
  for (long n = 1; !succeeded && n < 5000; ++n) {
    failAllocationAfter(n);
    const bool made = ttAddTetralistToMesh(tetras, 3, 8);
    const bool failed = allocationFailed();
    failAllocationAfter(0);
    if (!failed || made) {
      succeeded = made;
      continue;
    }
    ++failures;
    EXPECT_EQ(mesh3D->elements.head, cube) << "failure at allocation " << n;
    EXPECT_EQ(mesh3D->elements.count, 1) << "failure at allocation " << n;
    for (const noderec* c : corners) EXPECT_EQ(c->elementUses->element, cube) << "failure at allocation " << n;
  }
  taFreeTetraList(tetras);
  EXPECT_TRUE(succeeded);
  EXPECT_GT(failures, 0);
  EXPECT_TRUE(onlyTetrahedra());
  EXPECT_NEAR(volume(), 1.0, 1e-9);
}

}  // namespace
