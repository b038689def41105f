/*
 * Follows transition elements, the neighbours of refined ones, from being collected into the
 * shared array to being split by the driver. The first tests fill the array through a node or by
 * hand and call the driver directly; the later ones flag an element as selected, set the global
 * options and let the selected-elements pass do the collecting, splitting and relinking. Return
 * value 0 means success and 1 failure, in which case the last user message holds the reason.
 * Results are judged mostly by how many elements of each node count remain.
 */
#include <cmath>
#include <map>
#include <string>

#include "geom/meshrefine/FineRefinement.h"
#include "geom/meshrefine/MeshConformity.h"
#include "geom/meshrefine/RefineFixture.h"
#include "geom/meshrefine/TransitionDriver.h"

namespace {

class TransitionDriverTest : public RefineTest {
 protected:
  std::map<int, int> shapes() const {
    std::map<int, int> counts;
    for (const elementrec* e = me3DMesh().elements.head; e; e = e->next) ++counts[e->numNodes];
    return counts;
  }
};

TEST_F(TransitionDriverTest, TheArrayTakesUnvisitedUnselectedNeighboursOnce) {
  auto [lower, upper] = mesh.stackedCubes();
  // This node lies in the face the two cubes have in common, so both are candidates.
  noderec* shared = upper->nodes[0];
  EXPECT_EQ(mriPutElemsAdjToNodeInTransArray(shared), 0);
  // The repeated call finds both cubes with their mark set to 1 and adds nothing, so the size
  // stays 2.
  EXPECT_EQ(mriPutElemsAdjToNodeInTransArray(shared), 0);
  EXPECT_EQ(mriTransitionArray().size(), 2u);
  EXPECT_EQ(lower->mark, 1);
  mriEmptyTransitionArray();
  // With both marks back at 0, only the selection flag can keep the upper cube out of the array.
  lower->mark = 0;
  upper->mark = 0;
  upper->flags |= ELEMENT_SELECTED;
  EXPECT_EQ(mriPutElemsAdjToNodeInTransArray(shared), 0);
  EXPECT_EQ(mriTransitionArray(), std::vector<elementrec*>{lower});
}

TEST_F(TransitionDriverTest, AnElementWithoutMarksStaysAndAnEmptyArrayDoesNothing) {
  EXPECT_EQ(mriRefineTransitionElements(), 0);
  elementrec* pyramid = shapeOf(5);
  // This is the element's own visited mark, not a marked corner. Lacking marked corners, the
  // pyramid is passed over without an error and keeps its mark; an unmarked wedge, as the next
  // test shows, is a failure instead.
  pyramid->mark = 1;
  mrRefinementType = 1;
  mriTransitionArray() = {pyramid};
  EXPECT_EQ(mriRefineTransitionElements(), 0);
  EXPECT_EQ(mesh->elements.head, pyramid);
  EXPECT_EQ(pyramid->mark, 1);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(TransitionDriverTest, AFailureHalfWayKeepsWhatWasSplitBeforeIt) {
  elementrec* first = shapeOf(8);
  // Offsets of 10 and 20 keep the three elements apart, so no node is shared and the marks of one
  // cannot reach another.
  elementrec* unmarkedWedge = shapeOf(6, {10, 0, 0});
  elementrec* last = shapeOf(8, {20, 0, 0});
  markCorners(first, 0x01);
  markCorners(last, 0x01);
  mrRefinementType = 1;
  ASSERT_EQ(mriHashMeshNodes(), 0);
  mriTransitionArray() = {first, unmarkedWedge, last};
  EXPECT_EQ(mriRefineTransitionElements(), 1);
  EXPECT_EQ(ui.messages.back().text, "Un-treated case for Wedge : 0, 0, 0, 0, 0, 0.  Please report to TORB.");
  // The first hexahedron has become 18 tetrahedra and 3 pyramids. The wedge that failed and the
  // hexahedron after it are still whole, so the driver stops at the failure and does not undo
  // earlier splits.
  EXPECT_EQ(shapes(), (std::map<int, int>{{4, 18}, {5, 3}, {6, 1}, {8, 1}}));
}

TEST_F(TransitionDriverTest, ASelectedTetrahedronSplitsItsNeighbourAcrossTheCommonFace) {
  const std::vector<noderec*> n = mesh.nodes({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}});
  elementrec* selected = mesh.element({n[0], n[1], n[2], n[3]}, 1);
  elementrec* neighbour = mesh.element({n[1], n[2], n[3], n[4]}, 1);
  // The hull: every face plane of the two but the one of their common face x + y + z = 1.
  std::vector<HullPlane> hull;
  // A plane is left out only if its point lies on x + y + z = 1 and its normal is (1, 1, 1) /
  // sqrt(3) in either direction. The point alone would not do: (1, 0, 0) satisfies the equation
  // but also lies on the outer face z = 0, whose normal has x = 0 and is therefore kept.
  for (const elementrec* e : {selected, neighbour})
    for (const HullPlane& p : elementHull(e))
      if (std::fabs(p.point.x + p.point.y + p.point.z - 1) > 1e-9 ||
          std::fabs(std::fabs(p.normal.x) - std::sqrt(1.0 / 3)) > 1e-9 || std::fabs(p.normal.x - p.normal.y) > 1e-9 ||
          std::fabs(p.normal.x - p.normal.z) > 1e-9)
        hull.push_back(p);
  selected->flags |= ELEMENT_SELECTED;
  mrElementsToRefine = 1;
  mrRefinementType = 1;
  ASSERT_EQ(mriRefineSelected3DElementsFineAndRetainTypes(), 0);
  EXPECT_EQ(shapes(), (std::map<int, int>{{4, 16}}));
  // The 5 original nodes, 6 edge midpoints of the selected tetrahedron and 3 on the neighbour's
  // edges to the fifth node. The midpoints of the common face are shared, not created twice.
  EXPECT_EQ(nodeCount(), 5 + 6 + 3);
  EXPECT_EQ(conformityFaults(*mesh, hull), std::vector<std::string>{});
}

TEST_F(TransitionDriverTest, ANeighbourAtOneCornerStaysTetrahedralInATetrahedralMesh) {
  const std::vector<noderec*> n =
      mesh.nodes({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}});
  elementrec* selected = mesh.element({n[0], n[1], n[2], n[3]}, 1);
  // The two touch only at the origin. The order 6, 5, 4 gives a positive volume; 4, 5, 6 would
  // turn the element inside out, and the final check on its pieces requires volumes above 0.
  mesh.element({n[0], n[6], n[5], n[4]}, 1);
  selected->flags |= ELEMENT_SELECTED;
  mrElementsToRefine = 1;
  mrRefinementType = 1;
  ASSERT_EQ(mriRefineSelected3DElementsFineAndRetainTypes(), 0);
  const std::map<int, int> counts = shapes();
  EXPECT_EQ(counts.size(), 1u);
  // The selected element gives 8; its neighbour, with one marked corner, may give 4 or 9, and
  // either is accepted as long as nothing but tetrahedra remains.
  EXPECT_TRUE(counts.at(4) == 8 + 4 || counts.at(4) == 8 + 9);
  for (const elementrec* e = mesh->elements.head; e; e = e->next) EXPECT_GT(signedVolume(e), 0);
}

TEST_F(TransitionDriverTest, ASelectedPassReportsTheDriversFailureAndStillRelinks) {
  const std::vector<noderec*> n = mesh.nodes({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}});
  elementrec* selected = mesh.element({n[0], n[1], n[2], n[3]}, 1);
  mesh.element({n[1], n[2], n[3], n[4]}, 1);
  selected->flags |= ELEMENT_SELECTED;
  mrElementsToRefine = 1;
  mrRefinementType = 0;  // a tetrahedron cannot be a column's transition
  EXPECT_EQ(mriRefineSelected3DElementsFineAndRetainTypes(), 1);
  EXPECT_EQ(ui.messages.back().text, "Illegal transition element found in vertical column!!!  Aborting process!!!");
  // Even after the failure, elements still in the mesh must appear in the use lists of their own
  // nodes, since later work finds neighbours through those links.
  for (const elementrec* e = mesh->elements.head; e; e = e->next)
    for (const noderec* node : e->nodes) {
      bool linked = false;
      for (const elementlinkrec* use = node->elementUses; use; use = use->next) linked = linked || use->element == e;
      EXPECT_TRUE(linked);
    }
}

TEST(RefinementOptionsTest, StartWithAllElementsColumnsAndFine) {
  // All three options are first moved off their defaults, so a reset that forgot one would be
  // noticed.
  mrSetElementsToRefine(1);
  mrRefinementType = 2;
  mrRefinementMethod = 0;
  mrResetRefinementOptions();
  EXPECT_EQ(mrGetElementsToRefine(), 0);
  EXPECT_EQ(mrRefinementType, 0);
  EXPECT_EQ(mrRefinementMethod, 1);
}

}  // namespace
