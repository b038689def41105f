/*
 * Converts elements to tetrahedra with the coarse refinement and checks the count, volume and
 * conformity of the result. Everything follows from the diagonal chosen on each quadrilateral
 * face, by length and, when the lengths nearly agree, by lowest node id. The first test checks
 * that choice alone; the others check the shapes it leads to, a face shared by two elements, and
 * the selected-only mode.
 */
#include <map>

#include "geom/meshrefine/CoarseRefinement.h"
#include "geom/meshrefine/MeshConformity.h"
#include "geom/meshrefine/RefineFixture.h"

namespace {

class CoarseRefinementTest : public RefineTest {};

TEST_F(CoarseRefinementTest, NearlyEqualDiagonalsGoThroughTheLowestNodeId) {
  const std::vector<noderec*> n = mesh.nodes({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 3, 0}});
  int choice = 0;
  // A B C D with diagonals B-C and A-D of equal length: A holds the lowest id.
  ASSERT_EQ(mriChooseBetweenQuadDiagonals(n[0], n[1], n[2], n[3], &choice), 0);
  // Choice 2 is the diagonal A-D and 1 is B-C. The next call swaps the roles, so the lowest id is
  // at B and the answer becomes 1.
  EXPECT_EQ(choice, 2);
  ASSERT_EQ(mriChooseBetweenQuadDiagonals(n[1], n[0], n[3], n[2], &choice), 0);
  EXPECT_EQ(choice, 1);
  // Otherwise the shorter one wins.
  ASSERT_EQ(mriChooseBetweenQuadDiagonals(n[0], n[1], n[2], n[4], &choice), 0);
  // With D at (0, 3, 0), A-D has length 3 and B-C about 1.41, so B-C wins although A has the
  // lowest id.
  EXPECT_EQ(choice, 1);
  EXPECT_EQ(mriChooseBetweenQuadDiagonals(n[0], n[0], n[0], n[0], &choice), 1);
  EXPECT_EQ(ui.messages.back().text, "ERROR in mriChooseBetweenQuadDiagonals.  Report to TORB.");
}

TEST_F(CoarseRefinementTest, EachShapeGivesTetrahedraByItsFaceDiagonals) {
  // Square faces: the node ids alone choose every diagonal.
  struct Case {
    std::vector<Point3d> corners;
    std::vector<int> ids;  // in corner order
    // The one new node is the centroid, needed when the face diagonals allow no split on the
    // corners alone: 6 faces of 2 triangles give 12 tetrahedra around it.
    int tetrahedra, newNodes;
  } cases[] = {{unitCubeCorners(), {1, 2, 4, 3, 5, 6, 7, 8}, 6, 0},  // all diagonals through c0 and c6
               {unitCubeCorners(), {1, 3, 2, 4, 6, 5, 7, 8}, 5, 0},  // two tetrahedra interlocked
               {unitCubeCorners(), {1, 2, 3, 4, 5, 6, 7, 8}, 12, 1},
               {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}}, {1, 2, 3, 4, 5, 6}, 3, 0},
               {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0.5, 0.5, 1}}, {1, 2, 3, 4, 5}, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.corners.size()) + " nodes, case of " + std::to_string(c.tetrahedra));
    mesh->Reset();
    elementrec* e = mesh.element(mesh.nodes(c.corners), 1);
    // Ids replace the ones given at creation, and so steer the diagonals. In the first row the
    // bottom has ids 1, 2, 4, 3, so its diagonal leaves c0 and ends at c2.
    for (std::size_t i = 0; i < c.ids.size(); ++i) e->nodes[i]->id = c.ids[i];
    // Hull and volume are taken first, while the original element still exists.
    const std::vector<HullPlane> hull = elementHull(e);
    const double volume = signedVolume(e);
    const int nodesBefore = nodeCount();
    ASSERT_EQ(mriRefineAll3DElementsToTetsCoarse(7, false), 0);
    EXPECT_EQ(elementCount(), c.tetrahedra);
    EXPECT_EQ(nodeCount() - nodesBefore, c.newNodes);
    EXPECT_NEAR(meshVolume(*mesh), volume, 1e-9 * volume);
    for (const std::string& fault : conformityFaults(*mesh, hull)) ADD_FAILURE() << fault;
  }
}

TEST_F(CoarseRefinementTest, AWedgeWhoseDiagonalsWindAroundItGivesEightAroundItsCentroid) {
  // The top triangle turned about the wedge's axis: each lateral face's shorter diagonal leans the same way.
  mesh.element(
      mesh.nodes({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.1134, -0.0836, 1}, {1.0687, 0.2119, 1}, {-0.1821, 0.8717, 1}}),
      1);
  ASSERT_EQ(mriRefineAll3DElementsToTetsCoarse(7, false), 0);
  // Two end triangles and three lateral faces of two triangles each make 8; the centroid is the
  // seventh node.
  EXPECT_EQ(elementCount(), 8);
  EXPECT_EQ(nodeCount(), 7);
  for (const elementrec* e = mesh->elements.head; e; e = e->next) {
    EXPECT_EQ(e->numNodes, 4);
    EXPECT_GT(signedVolume(e), 0);
  }
}

TEST_F(CoarseRefinementTest, TwoHexahedraCutTheirCommonFaceAlike) {
  mesh.stackedCubes();
  ASSERT_EQ(mriRefineAll3DElementsToTetsCoarse(7, false), 0);
  for (const elementrec* e = mesh->elements.head; e; e = e->next) EXPECT_EQ(e->numNodes, 4);
  // Were the common face cut along different diagonals, its triangles would have no partner and be
  // reported as unmatched inside the mesh.
  EXPECT_TRUE(conformityFaults(*mesh, boxHull({0, 0, 0}, {1, 1, 2})).empty());
  EXPECT_NEAR(meshVolume(*mesh), 2.0, 1e-12);
}

TEST_F(CoarseRefinementTest, AMeshOfTetrahedraIsLeftAsItIs) {
  shapeOf(4);
  EXPECT_EQ(mriRefineAll3DElementsToTetsCoarse(7, false), 0);
  EXPECT_EQ(elementCount(), 1);
  EXPECT_EQ(ui.messages.back().text,
            "The current mesh contains no elements that are not tetrahedra.  The all elements to tetrahedra - "
            "Course - refinement algorithm has no effect.");
}

TEST_F(CoarseRefinementTest, SelectedOnlyConvertsTheSelectionAndUnselectsIt) {
  auto [lower, upper] = mesh.stackedCubes();
  upper->flags |= ELEMENT_SELECTED;
  ASSERT_EQ(mriRefineAll3DElementsToTetsCoarse(7, true), 0);
  std::map<int, int> shapes;
  for (const elementrec* e = mesh->elements.head; e; e = e->next) {
    ++shapes[e->numNodes];
    EXPECT_FALSE(e->flags & ELEMENT_SELECTED);
  }
  EXPECT_EQ(shapes[8], 1);
  EXPECT_EQ(lower->numNodes, 8);
  // The number depends on the node ids; the cubes above gave 5, 6 or 12, so the least of these is
  // asked for.
  EXPECT_GE(shapes[4], 5);
}

}  // namespace
