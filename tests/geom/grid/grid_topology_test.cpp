// The topology queries beyond ids: corners in world order, the cells on both sides of a face,
// neighbours in world slots, where a node lies on the outline, hiding around a node and shifting
// indices.
#include <gtest/gtest.h>

#include <cstdlib>

#include "GridFixture.h"
#include "core/view/ViewRecord.h"
#include "geom/grid/GridInterfaceEdits.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridOutline.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridVisibility.h"

namespace {

using GridTopologyTest = GridFixture;

TEST_F(GridTopologyTest, CornersComeInWorldOrderForEveryNumberingOrder) {
  // The three worked orders, then the geometric rule for all 48: bottom face then top face, each
  // counter-clockwise seen from +z from the (high x, low y) corner.
  struct Case {
    int i, j, k;
    int from[8];
  };
  const Case cases[] = {{-2, 1, -3, {6, 7, 4, 5, 2, 3, 0, 1}},
                        {1, 2, 3, {1, 2, 3, 0, 5, 6, 7, 4}},
                        {2, 1, 3, {3, 2, 1, 0, 7, 6, 5, 4}}};
  const int in[8] = {0, 1, 2, 3, 4, 5, 6, 7};
  for (const Case& c : cases) {
    daDelete3DGridData(0);
    build3D(2, 2, 2, c.i, c.j, c.k);
    int out[8];
    geOrder3DCellCorners(out, in);
    for (int s = 0; s < 8; ++s) EXPECT_EQ(out[s], c.from[s]) << c.i << c.j << c.k << " slot " << s;
  }
  const int perms[6][3] = {{1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 1, 2}, {3, 2, 1}};
  for (const auto& perm : perms)
    for (int signs = 0; signs < 8; ++signs) {
      const int i = signs & 1 ? -perm[0] : perm[0], j = signs & 2 ? -perm[1] : perm[1];
      const int k = signs & 4 ? -perm[2] : perm[2];
      SCOPED_TRACE(testing::Message() << i << " " << j << " " << k);
      daDelete3DGridData(0);
      build3D(2, 3, 4, i, j, k);
      int ids[8];
      geGet3DCellNodesWorldOrder(5, ids);
      Point3d p[8];
      for (int c = 0; c < 8; ++c) geGet3DNodeLocation(&p[c], ids[c]);
      for (int face = 0; face < 2; ++face) {
        const Point3d* f = p + 4 * face;
        EXPECT_LT(f[0].z + 0.0, p[4].z + (face == 0 ? 1e-9 : 1e9));
        EXPECT_DOUBLE_EQ(f[0].z, f[3].z);
        EXPECT_GT(f[0].x, f[3].x);  // (high x, low y), then (high x, high y), (low x, high y), (low x, low y)
        EXPECT_DOUBLE_EQ(f[0].x, f[1].x);
        EXPECT_GT(f[1].y, f[0].y);
        EXPECT_DOUBLE_EQ(f[2].y, f[1].y);
        EXPECT_LT(f[2].x, f[1].x);
        EXPECT_DOUBLE_EQ(f[3].x, f[2].x);
        EXPECT_LT(f[3].y, f[2].y);
      }
      EXPECT_LT(p[0].z, p[4].z);
    }
}

TEST_F(GridTopologyTest, FaceCellsAreNullOnTheFirstAndLastNodePlaneOfEachIndex) {
  build3D(4, 3, 2);  // nI 3, nJ 4, nK 2
  const int n[3] = {3, 4, 2};
  for (int d = 0; d < 3; ++d) {
    SCOPED_TRACE(d);
    for (int plane : {1, n[d] + 1, 2}) {
      // The face normal to index d at that plane through node (1, 1, 1) of the other two.
      int a[3] = {1, 1, 1}, b[3] = {1, 1, 1}, c[3] = {1, 1, 1}, e[3] = {1, 1, 1};
      a[d] = b[d] = c[d] = e[d] = plane;
      b[(d + 1) % 3] = 2;
      c[(d + 1) % 3] = 2, c[(d + 2) % 3] = 2;
      e[(d + 2) % 3] = 2;
      const gridnoderec* face[4] = {geGet3DNode(a[0], a[1], a[2]), geGet3DNode(b[0], b[1], b[2]),
                                    geGet3DNode(c[0], c[1], c[2]), geGet3DNode(e[0], e[1], e[2])};
      gridcellrec* lower = reinterpret_cast<gridcellrec*>(1);
      gridcellrec* upper = reinterpret_cast<gridcellrec*>(1);
      geGet3DFaceCells(face, &lower, &upper);
      int lowerIndex[3] = {1, 1, 1}, upperIndex[3] = {1, 1, 1};
      lowerIndex[d] = plane - 1, upperIndex[d] = plane;
      EXPECT_EQ(lower, plane == 1 ? nullptr : geGet3DCell(lowerIndex[0], lowerIndex[1], lowerIndex[2]));
      EXPECT_EQ(upper, plane == n[d] + 1 ? nullptr : geGet3DCell(upperIndex[0], upperIndex[1], upperIndex[2]));
    }
  }
  // Two nodes: the face spans the edge and the same edge one node layer down in k.
  const gridnoderec* edge[4] = {geGet3DNode(2, 1, 1), geGet3DNode(2, 2, 1), nullptr, nullptr};
  gridcellrec *lower = nullptr, *upper = nullptr;
  geGet3DFaceCells(edge, &lower, &upper);
  EXPECT_EQ(lower, geGet3DCell(1, 1, 1));
  EXPECT_EQ(upper, geGet3DCell(2, 1, 1));
}

TEST_F(GridTopologyTest, NodeNeighboursGoToWorldSlotsBySign) {
  for (int jCode : {1, -1}) {
    daDelete2DGridData();
    gridcreaterec p;
    p.is2D = 1;
    p.iAxis = -2, p.jAxis = jCode;
    p.lengthX = p.lengthY = 20.0;
    p.numCellsX = p.numCellsY = 2;
    ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
    int ids[6];
    geGet2DNodeNeighbors(geGet2DNodeId(1, 1, 0, jCode), ids);
    const int right = geGet2DNodeId(1, 2, 0, jCode);
    EXPECT_EQ(ids[0], jCode > 0 ? right : -1);
    EXPECT_EQ(ids[1], jCode > 0 ? -1 : right);
    EXPECT_EQ(ids[2], -1);  // i = 1 is the high-y edge
    EXPECT_EQ(ids[3], geGet2DNodeId(2, 1, 0, jCode));
    EXPECT_EQ(ids[4], -1);
    EXPECT_EQ(ids[5], -1);
  }
  build3D(2, 2, 2);
  int ids[6];
  geGet3DNodeNeighbors(geGet3DNodeId(3, 3, 3), ids);
  EXPECT_EQ(std::count(ids, ids + 6, -1), 3);
  geGet3DNodeNeighbors(geGet3DNodeId(2, 2, 2), ids);
  EXPECT_EQ(std::count(ids, ids + 6, -1), 0);
  EXPECT_EQ(ids[4], geGet3DNodeId(2, 2, 1));  // k runs down: k - 1 is up
}

TEST_F(GridTopologyTest, OutlineFeaturesAreNamedInWorldTerms) {
  build3D(2, 3, 4);  // default order: i = 1 at high y, j = 1 at low x, k = 1 at high z
  struct Case {
    int i, j, k;
    int corner, edge, face;
  };
  const Case cases[] = {
      {4, 1, 5, 1, 1, 3},   // low x, low y, low z: low z is named before low y
      {1, 1, 1, 4, 10, 4},  // low x, high y, high z
      {4, 3, 1, 6, 11, 3},  // high x, low y, high z
      {1, 3, 5, 7, 3, 4},   // high x, high y, low z: low z before high y
      {2, 1, 5, 0, 1, 1},   // low x, low z, y inside
      {2, 3, 1, 0, 4, 2},   // high x, high z
      {4, 2, 1, 0, 6, 3},   // low y, high z, x inside
      {4, 1, 3, 0, 9, 3},   // low x, low y, z inside
      {2, 2, 5, 0, 0, 5},   // bottom face only
      {2, 2, 3, 0, 0, 0},   // inside
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.i << "," << c.j << "," << c.k);
    const gridnoderec* node = geGet3DNode(c.i, c.j, c.k);
    EXPECT_EQ(geGet3DNodeCorner(node), c.corner);
    EXPECT_EQ(geGet3DNodeEdge(node), c.edge);
    EXPECT_EQ(geGet3DNodeFace(node), c.face);
  }
  // A 2D grid in the y-z plane, 2 cells along y and 5 along z.
  gridcreaterec p;
  p.is2D = 1;
  p.iAxis = 3, p.jAxis = 2;
  p.lengthY = 20.0, p.lengthZ = 50.0;
  p.numCellsY = 2, p.numCellsZ = 5;
  ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
  EXPECT_EQ(geGet2DNodeCorner(geGet2DNode(1, 3)), 10);  // high y, low z
  EXPECT_EQ(geGet2DNodeCorner(geGet2DNode(6, 1)), 11);  // low y, high z
  EXPECT_EQ(geGet2DNodeCorner(geGet2DNode(3, 1)), 0);
  EXPECT_EQ(geGet2DNodeSide(geGet2DNode(3, 1)), 3);   // low y
  EXPECT_EQ(geGet2DNodeSide(geGet2DNode(1, 2)), 5);   // low z
  EXPECT_EQ(geGet2DNodeSide(geGet2DNode(1, 1)), 3);   // y is tested before z
  EXPECT_EQ(geGet2DNodeSide(geGet2DNode(3, 2)), 0);
}

TEST_F(GridTopologyTest, HidingAroundANodeHidesOnlyNodesWithoutVisibleCells) {
  gridcreaterec p;
  p.is2D = 1;
  p.lengthX = p.lengthY = 30.0;
  p.numCellsX = p.numCellsY = 3;
  ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
  const int corner = geGet2DNodeId(1, 1, 0, 1);
  EXPECT_EQ(geHide2DNodeCells(corner), 1);
  geHide2DNodesWithoutVisibleCells(corner);
  auto shown = [](int i, int j) { return (geGet2DNode(i, j)->flags & GRID_NODE_SHOWN) != 0; };
  // Cell (1, 1) is hidden: its corner nodes that touch no other cell go, the others stay.
  EXPECT_FALSE(shown(1, 1));
  EXPECT_TRUE(shown(1, 2));
  EXPECT_TRUE(shown(2, 1));
  EXPECT_TRUE(shown(2, 2));
  EXPECT_EQ(geShow2DNodeCells(corner), 1);
  EXPECT_NE(geGet2DCell(1, 1)->gridFlags & 0x02, 0);
  // The same in 3D: an inactive corner cell clears the active bit of its lone corner only.
  build3D(2, 2, 2);
  ge3DGrid().SetCellActive(static_cast<int>(geGet3DCell(1, 1, 1)->id()), false);
  geClear3DNodeActiveFlagsAround(geGet3DNodeId(1, 1, 1));
  EXPECT_EQ(geGet3DNode(1, 1, 1)->flags & GRID_NODE_ACTIVE, 0);
  EXPECT_NE(geGet3DNode(2, 2, 2)->flags & GRID_NODE_ACTIVE, 0);
  EXPECT_NE(geGet3DNode(1, 2, 1)->flags & GRID_NODE_ACTIVE, 0);
}

// The material tests of Hide and Isolate of 3D grid zones: one corner cell of material 5 in a 2x2x2
// grid of material 1.
TEST_F(GridTopologyTest, NodeMaterialTestsLookAtEveryCellAroundTheNode) {
  build3D(2, 2, 2);
  for (gridcellrec* cell : ge3DGrid().cells) cell->material = 1;
  geGet3DCell(1, 1, 1)->material = 5;
  const int five[] = {5}, both[] = {1, 5};
  struct Case {
    const char* name;
    int i, j, k;
    const int* ids;
    int count;
    bool within, touches;
  } cases[] = {
      {"lone corner of the material-5 cell", 1, 1, 1, five, 1, true, true},
      {"centre node among both materials", 2, 2, 2, five, 1, false, true},
      {"centre node, both materials asked", 2, 2, 2, both, 2, true, true},
      {"far corner of material 1 only", 3, 3, 3, five, 1, false, false},
      {"no ids at all", 2, 2, 2, five, 0, false, false},
  };
  for (const Case& c : cases) {
    const int node = geGet3DNodeId(c.i, c.j, c.k);
    EXPECT_EQ(dpNodeWithinMaterials(node, c.ids, c.count), c.within) << c.name;
    EXPECT_EQ(dpNodeTouchesMaterials(node, c.ids, c.count), c.touches) << c.name;
  }
}

TEST_F(GridTopologyTest, FirstActiveCellAndFaceDirection) {
  build3D(2, 2, 3);
  gridrec& g = ge3DGrid();
  g.SetCellActive(static_cast<int>(geGet3DCell(1, 1, 1)->id()), false);
  EXPECT_EQ(geGetFirstActiveCellInColumn(1, 1, 3), geGet3DCell(1, 1, 2));
  EXPECT_EQ(geGetFirstActiveCellInColumn(1, 1, 1), nullptr);
  // k runs down the default order, so the k - 1 face (5) looks up and the k + 1 face (4) down.
  EXPECT_TRUE(geIs3DFaceUp(nullptr, 5));
  EXPECT_FALSE(geIs3DFaceUp(nullptr, 4));
  EXPECT_FALSE(geIs3DFaceUp(nullptr, 0));
  // Magnification stretches the faces but turns none of them over.
  maGetView().zMagnificationOn = 1;
  maSetZMagnification(50.0);
  EXPECT_TRUE(geIs3DFaceUp(nullptr, 5));
  EXPECT_FALSE(geIs3DFaceUp(nullptr, 4));
  maSetZMagnification(1.0);
  maGetView().zMagnificationOn = 0;
}

}  // namespace
