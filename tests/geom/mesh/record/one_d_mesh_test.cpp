// The 1D mesh made of map arcs: shared end nodes merge when asked, the flag arrays follow the
// points and segments, and chains give their neighbours only where a point joins at most two segments.
#include <gtest/gtest.h>

#include "data/tree/ProjectTree.h"
#include "data/tree/TreeServices.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/OneDMeshStore.h"

namespace {

TEST(OneDMesh, ArcsSharingAnEndNodeShareItsPointOnlyWhenMerged) {
  const E1DMeshArc first{{0, 0, 0}, {{5, 0, 0}}, {10, 0, 0}};
  const E1DMeshArc second{{10, 0, 0}, {}, {10, 10, 0}};
  struct Case {
    bool merge;
    std::size_t points;
  } cases[] = {{true, 4}, {false, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.merge);
    E1DMesh mesh;
    int owner = 0;
    mesh.AddArc(first, &owner, false, false);
    mesh.AddArc(second, &owner, c.merge, false);
    EXPECT_EQ(mesh.points.size(), c.points);
    ASSERT_EQ(mesh.segments.size(), 3u) << "two for the first arc, one for the arc without vertices";
    EXPECT_EQ(mesh.segments[2].first == mesh.segments[1].second, c.merge);
    EXPECT_EQ(mesh.segmentOwners, (std::vector<const void*>(3, &owner)));
    EXPECT_EQ(mesh.pointFlags.size(), mesh.points.size());
    EXPECT_EQ(mesh.segmentFlags.size(), mesh.segments.size());
  }
}

TEST(OneDMesh, NeighboursFollowTheChainAndStopAtJunctions) {
  // Points 0 - 1 - 2 in a chain, and point 3 joined to 1 as well.
  E1DMesh mesh;
  for (int i = 0; i < 4; ++i) mesh.AddPoint(i, 0, 0);
  mesh.AddSegment(0, 1);
  mesh.AddSegment(1, 2);
  mesh.pointLinks = {{0, {0}}, {1, {0, 1}}, {2, {1}}};
  struct Case {
    int point;
    bool upstream;
    int neighbour;
  } cases[] = {{1, true, 0}, {1, false, 2}, {0, true, -1}, {0, false, 1}, {2, true, 1}, {2, false, -1}, {3, true, -1}};
  for (const Case& c : cases) EXPECT_EQ(mesh.GetNeighbourPoint(c.point, c.upstream), c.neighbour) << c.point;

  mesh.AddSegment(1, 3);
  mesh.pointLinks[1].push_back(2);
  EXPECT_EQ(mesh.GetNeighbourPoint(1, true), -1);
  EXPECT_EQ(mesh.GetNeighbourPoint(1, false), -1);
}

// The project holds one 1D mesh under the 1D mesh root; only the river model's counts as one.
TEST(OneDMesh, TheProjectsMeshIsHeldUnderItsRootAndReplacedWhole) {
  ptResetTree();
  meSet1DMesh(std::make_unique<E1DMeshWASH>());
  ASSERT_NE(ptGet1DMesh(), nullptr);
  EXPECT_EQ(ptGetWash1DMesh(), ptGet1DMesh());
  EXPECT_EQ(ptGet1DMesh()->treeItem, ptGetRootItem(15));

  meSet1DMesh(std::make_unique<E1DMesh>());
  ASSERT_NE(ptGet1DMesh(), nullptr);
  EXPECT_EQ(ptGetWash1DMesh(), nullptr);
  EXPECT_NE(ptGet1DMesh()->treeItem, nullptr);

  meSet1DMesh(nullptr);
  EXPECT_EQ(ptGet1DMesh(), nullptr);
  EXPECT_FALSE(ptRootItemExists(15));
  ptResetTree();
}

}  // namespace
