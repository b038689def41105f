#include "geom/meshrefine/FineRefinement.h"
#include "geom/meshrefine/MeshConformity.h"
#include "geom/meshrefine/RefineFixture.h"

namespace {

class WorldNodeHashTest : public RefineTest {
 protected:
  noderec* hash(const Point3d& p) {
    noderec* node = nullptr;
    EXPECT_EQ(mriHashNewPoints(&node, &p, 1, true), 0);
    return node;
  }
};

TEST_F(WorldNodeHashTest, NeighbouringHexahedraShareTheNodesOfTheirCommonFace) {
  mesh.stackedCubes();
  ASSERT_EQ(mriRefineAll3DElementsFineAndRetainTypes(), 0);
  // 12 corners, 19 new points in each cube, of which the 4 midpoints and the centre of the common
  // face are made once.
  EXPECT_EQ(nodeCount(), 12 + 19 + 19 - 5);
  EXPECT_EQ(elementCount(), 16);
  EXPECT_TRUE(conformityFaults(*mesh, boxHull({0, 0, 0}, {1, 1, 2})).empty());
}

TEST_F(WorldNodeHashTest, LocationsAreFoundAcrossCellBordersAndKeepTheirFirstNode) {
  // Box 0 to 1: cells of 1/1023, tolerance 1e-4 / 1023.
  const double border = 5.0 / 1023;
  const std::vector<noderec*> nodes =
      mesh.nodes({{0, 0, 0}, {1, 1, 1}, {border - 2e-8, 0.5, 0.5}, {0.25, 0.25, 0.25}, {0.25, 0.25, 0.25}});
  ASSERT_EQ(mriHashMeshNodes(), 0);
  const int before = nodeCount();
  EXPECT_EQ(hash({border + 2e-8, 0.5, 0.5}), nodes[2]);
  EXPECT_EQ(hash({0.25, 0.25, 0.25}), nodes[3]);
  noderec* made = hash({0.5, 0.5, 0.5});
  EXPECT_EQ(nodeCount(), before + 1);
  EXPECT_EQ(made->id, 6);
  EXPECT_EQ(mesh->nodes.first.get(), made);
  EXPECT_EQ(hash({0.5, 0.5, 0.5 + 1e-9}), made);
  EXPECT_NE(hash({0.5, 0.5, 0.5 + 1e-6}), made);
}

TEST_F(WorldNodeHashTest, AFlatMeshStillHashes) {
  mesh.nodes({{0, 0, 3}, {10, 0, 3}, {10, 5, 3}});
  ASSERT_EQ(mriHashMeshNodes(), 0);
  noderec* made = hash({5, 2.5, 3});
  EXPECT_EQ(hash({5, 2.5, 3}), made);
  EXPECT_NE(hash({5, 2.5, 3.001}), made);
  EXPECT_EQ(nodeCount(), 5);
}

TEST_F(WorldNodeHashTest, NewPointsGetIdsInTheirOrder) {
  mesh.nodes(unitCubeCorners());
  ASSERT_EQ(mriHashMeshNodes(), 0);
  const Point3d points[3] = {{0.5, 0, 0}, {0, 0, 0}, {0, 0.5, 0}};
  noderec* got[3] = {};
  ASSERT_EQ(mriHashNewPoints(got, points, 3, true), 0);
  EXPECT_EQ(got[0]->id, 9);
  EXPECT_EQ(got[1]->id, 1);
  EXPECT_EQ(got[2]->id, 10);
  EXPECT_EQ(got[2]->mark, 0);
}

TEST_F(WorldNodeHashTest, ATableGrownFarBeyondItsEstimateStillFindsEveryPoint) {
  mesh.nodes(unitCubeCorners());
  ASSERT_EQ(mriHashMeshNodes(), 0);
  // Some thousands of points into a table set up for a handful: it grows many times on the way.
  std::vector<Point3d> points;
  for (int i = 1; i < 20; ++i)
    for (int j = 1; j < 20; ++j)
      for (int k = 1; k < 10; ++k) points.push_back({i / 20.0, j / 20.0, k / 10.0});
  std::vector<noderec*> made(points.size()), again(points.size());
  ASSERT_EQ(mriHashNewPoints(made.data(), points.data(), static_cast<int>(points.size()), true), 0);
  ASSERT_EQ(mriHashNewPoints(again.data(), points.data(), static_cast<int>(points.size()), true), 0);
  EXPECT_EQ(again, made);
  EXPECT_EQ(nodeCount(), 8 + static_cast<int>(points.size()));
}

TEST_F(WorldNodeHashTest, ANewPassFindsNothingOfTheLastOne) {
  mesh.nodes(unitCubeCorners());
  ASSERT_EQ(mriHashMeshNodes(), 0);
  noderec* first = hash({0.5, 0.5, 0.5});
  mriFreeWorldNodesHashing();
  // Set up without entering the mesh's nodes: only a stale entry could yield the first node.
  ASSERT_EQ(mriSetUpWorldNodesHashing(true), 0);
  EXPECT_NE(hash({0.5, 0.5, 0.5}), first);
  EXPECT_EQ(mriWorldHashEntryCount(), 1);
}

}  // namespace
