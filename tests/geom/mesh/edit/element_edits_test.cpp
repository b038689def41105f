// Converting, splitting, merging and swapping 2D elements.
#include <gtest/gtest.h>

#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/GlobalMeshFixture.h"
#include "geom/mesh/edit/ElementConversion.h"
#include "geom/mesh/edit/ElementPicking.h"
#include "geom/mesh/edit/MeshEditFinish.h"
#include "geom/mesh/edit/MeshEditSupport.h"
#include "geom/mesh/edit/QuadSplitting.h"
#include "geom/mesh/edit/TriangleMerging.h"
#include "geom/mesh/record/MeshPointLocation.h"
#include "platform/RecordingUserInterface.h"

namespace {

// Signed area of the first three corners, positive when they run counter-clockwise. With more than
// 4 nodes the corners sit at even places between midside nodes, hence step 2: nodes 0, 2 and 4 of
// a quadratic triangle. For a quadrilateral this is the part cut off by one diagonal, enough for
// its sign but not its full area.
double area(const elementrec* e) {
  const int step = e->numNodes > 4 ? 2 : 1;
  const noderec *a = e->nodes[0], *b = e->nodes[step], *c = e->nodes[2 * step];
  return meTriangleSignedArea({a->x, a->y, 0}, {b->x, b->y, 0}, {c->x, c->y, 0});
}

class ElementEditsTest : public ::testing::Test {
 protected:
  // The unit square cut along its diagonal from (0, 0) to (1, 1); the first triangle is the lower.
  std::pair<elementrec*, elementrec*> square(int material1, int material2) {
    std::vector<noderec*> n = mesh_.nodes({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    // Both triangles start at (0, 0) and share the side n[0]-n[2]. The upper is made first, though
    // the returned pair names the lower first.
    elementrec* upper = mesh_.element({n[0], n[2], n[3]}, material2);
    elementrec* lower = mesh_.element({n[0], n[1], n[2]}, material1);
    return {lower, upper};
  }

  GlobalMesh mesh_{me2DMesh()};
  RecordingUserInterface ui_;
};

TEST_F(ElementEditsTest, ConvertingTwoTrianglesSharesTheMidsideAndConvertingBackRestoresTheCorners) {
  auto [lower, upper] = square(1, 1);
  // Kept to show that the way back leaves each triangle starting at the same corner, not merely
  // with the same three.
  noderec* firstCorners[2] = {lower->nodes[0], upper->nodes[0]};

  meiConvert2DElements(*mesh_, ME_LINEAR_TO_QUADRATIC);
  // 4 corners and one midside node for each of the 5 edges; a diagonal not shared would give 10.
  EXPECT_EQ(mesh_->nodes.numNodes, 9);
  EXPECT_EQ(lower->numNodes, 6);
  // The diagonal is the lower triangle's last side, so its midside node is at 5, and the upper's
  // first side, so there it is at 1.
  EXPECT_EQ(elGetNodeIndex(upper, lower->nodes[5]), 1) << "the diagonal's midside node is shared";

  meiConvert2DElements(*mesh_, ME_QUADRATIC_TO_LINEAR);
  EXPECT_EQ(mesh_->nodes.numNodes, 4);
  EXPECT_EQ(lower->nodes[0], firstCorners[0]);
  EXPECT_EQ(upper->nodes[0], firstCorners[1]);
  EXPECT_EQ(lower->numNodes, 3);
}

TEST_F(ElementEditsTest, ASquareOfTwoRightTrianglesMergesIntoOneQuadrilateralOfTheFirstMaterial) {
  square(7, 7);
  // The merged element is the unit square, whose corners are all 90 degrees, well above the 65
  // passed to the merge below.
  EXPECT_DOUBLE_EQ(meiMergedQuadMinAngle(mesh_->elements.head->next, mesh_->elements.head), 90.0);
  meiMergeAllTriangles(mesh_->elements, *mesh_, 65.0);
  ASSERT_EQ(mesh_->elements.count, 1);
  EXPECT_EQ(mesh_->elements.head->numNodes, 4);
  EXPECT_EQ(mesh_->elements.head->material, 7);
  EXPECT_GT(area(mesh_->elements.head), 0.0);
}

TEST_F(ElementEditsTest, AnArrowHeadPairIsNeitherMergedNorSwapped) {
  // The triangles share the side from (1, 0.5) to (1, 1). Joined, they have a reflex corner at (1,
  // 0.5), and the other diagonal, along y = 0, runs outside them.
  std::vector<noderec*> n = mesh_.nodes({{0, 0, 0}, {1, 0.5, 0}, {2, 0, 0}, {1, 1, 0}});
  elementrec* left = mesh_.element({n[0], n[1], n[3]}, 1);
  elementrec* right = mesh_.element({n[1], n[2], n[3]}, 1);
  // Starts at the outcome the test rules out, so a call that left it unwritten would fail.
  int result = ME_MERGED;
  meiMergeTwoTriangles(&left, &right, mesh_->elements, *mesh_, &result);
  EXPECT_EQ(result, ME_MERGE_NOT_CONVEX);
  // Even with 0 as the angle the pair must stay apart: its shape forbids the merge, not the limit.
  meiMergeAllTriangles(mesh_->elements, *mesh_, 0.0);
  EXPECT_EQ(mesh_->elements.count, 2);
  bool refused = false;
  meiSwapTriangleDiagonal(left, right, &refused, true);
  EXPECT_TRUE(refused);
  EXPECT_EQ(left->nodes[1], n[1]);
}

TEST_F(ElementEditsTest, APickedMergeOfTwoMaterialsWarnsAndKeepsBoth) {
  auto [lower, upper] = square(1, 2);
  // At 100 pixels to the unit the point is about 1.4 pixels from the diagonal, so the shared side
  // is picked and the materials 1 and 2 are what stops the merge.
  EXPECT_FALSE(meMergeTrianglesAtPoint(mesh_->elements, *mesh_, lower, 0.52, 0.5, 100.0));
  EXPECT_EQ(mesh_->elements.count, 2);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text, "Elements of different materials cannot be merged.");
  // Here the nearest sides, the bottom and the right one, are 10 pixels away.
  EXPECT_FALSE(meMergeTrianglesAtPoint(mesh_->elements, *mesh_, lower, 0.9, 0.1, 100.0)) << "no side within 8 pixels";
}

TEST_F(ElementEditsTest, SwappingTheDiagonalJoinsTheFarCornersAndKeepsBothCounterClockwise) {
  auto [lower, upper] = square(1, 1);
  bool refused = true;
  meiSwapTriangleDiagonal(lower, upper, &refused, true);
  ASSERT_FALSE(refused);
  // Nodes stand in the list in the order square() made them, so the second and the last are the
  // corners the old diagonal did not join.
  EXPECT_TRUE(elNodesShareEdge(mesh_->nodes.first->next.get(), mesh_->nodes.last));  // (1, 0) and (0, 1)
  EXPECT_GT(area(lower), 0.0);
  EXPECT_GT(area(upper), 0.0);
}

TEST_F(ElementEditsTest, APreferredDiagonalGivingANegativeAreaGivesWayToTheOther) {
  // c1 is a reflex corner: the shorter diagonal c0-c2 runs outside the quadrilateral.
  std::vector<noderec*> c = mesh_.nodes({{0, 0, 0}, {1, 0.5, 0}, {2, 0, 0}, {1, 5, 0}});
  elementrec* quad = mesh_.element(c, 3);
  // Cutting along c0-c2, of length 2, would leave c0, c1, c2 with area -0.5. The cut along c1-c3
  // gives two triangles of 2.25 each.
  ASSERT_TRUE(meSplitQuadrilateral(mesh_->elements, *mesh_, quad, false));
  ASSERT_EQ(mesh_->elements.count, 2);
  // The split keeps the given element as one of the triangles, so quad still points to a live
  // element and one new one joins the list.
  EXPECT_EQ(std::vector<noderec*>(quad->nodes.begin(), quad->nodes.end()), (std::vector<noderec*>{c[0], c[1], c[3]}));
  for (const elementrec* e = mesh_->elements.head; e; e = e->next) {
    EXPECT_GT(area(e), 0.0);
    EXPECT_EQ(e->material, 3);
  }
}

TEST_F(ElementEditsTest, SplittingSplitsOnlyTheSelectedQuadrilateralsOrAllOfThem) {
  std::vector<noderec*> n = mesh_.nodes({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}});
  elementrec* left = mesh_.element({n[0], n[1], n[4], n[3]}, 1);
  mesh_.element({n[1], n[2], n[5], n[4]}, 1);
  left->flags |= ELEMENT_SELECTED;
  // With one element selected, just that one is split, 2 elements becoming 3, and its selection is
  // cleared. The same call below then finds nothing selected and splits the quadrilateral that is
  // left.
  meSplitQuadrilaterals(mesh_->elements.head, mesh_->elements, *mesh_, nullptr);
  EXPECT_EQ(mesh_->elements.count, 3);
  EXPECT_FALSE(left->flags & ELEMENT_SELECTED);
  meSplitQuadrilaterals(mesh_->elements.head, mesh_->elements, *mesh_, nullptr);
  EXPECT_EQ(mesh_->elements.count, 4);
  for (const elementrec* e = mesh_->elements.head; e; e = e->next) EXPECT_EQ(e->numNodes, 3);
}

TEST_F(ElementEditsTest, AQuadraticQuadrilateralSplitsIntoTwoQuadraticTrianglesWithANewMidsideNode) {
  std::vector<noderec*> n =
      mesh_.nodes({{0, 0, 0}, {0.5, 0, 0}, {1, 0, 0}, {1, 0.5, 0}, {1, 1, 0}, {0.5, 1, 0}, {0, 1, 0}, {0, 0.5, 0}});
  elementrec* quad = mesh_.element(n, 1);
  ASSERT_TRUE(meSplitQuadrilateral(mesh_->elements, *mesh_, quad, false));
  EXPECT_EQ(mesh_->nodes.numNodes, 9);
  // The cut is the last side of the triangle kept in quad, so its midside node is at 5; the other
  // triangle has the same node at 1, shared and not made twice.
  noderec* mid = quad->nodes[5];
  EXPECT_TRUE(mid->flags & NODE_MIDSIDE);
  EXPECT_DOUBLE_EQ(mid->x, 0.5);
  EXPECT_DOUBLE_EQ(mid->y, 0.5);
  EXPECT_EQ(mesh_->elements.head->nodes[1], mid);
}

// An edit that frees the element the point search remembered: once the edit is finished the next
// search starts afresh.
TEST_F(ElementEditsTest, FinishingAnEditForgetsTheElementThePointSearchRemembered) {
  mesh_.element(mesh_.nodes({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), 1);
  mesh_.element(mesh_.nodes({{5, 0, 0}, {6, 0, 0}, {5, 1, 0}}), 1);
  const elementrec* head = mesh_->elements.head;
  // Picks a point in whichever triangle is not the head, so the test does not depend on where new
  // elements enter the list.
  const double otherX = head->centroid.x < 3 ? 5.2 : 0.2;
  // The remembered element outlives a single search, so one left from earlier work is dropped
  // before the test starts.
  meForgetRememberedHandle();
  mehandle found;
  bool notFound = true;
  // The walk from the first element cannot reach the other triangle; the scan finds and remembers it.
  meFindElementAtPoint(mesh_->elements, &found, otherX, 0.2, &notFound);
  ASSERT_FALSE(notFound);
  elementrec* gone = found.element;
  // Taken off its nodes before it is deleted, since the nodes stay in the mesh.
  meUnlinkElementFromNodes(gone);
  elDeleteElement(&mesh_->elements, &gone);
  // Has to come before the next search, which would otherwise set out from the deleted element.
  meFinishMeshEdit(*mesh_);
  meFindElementAtPoint(mesh_->elements, &found, head->centroid.x, head->centroid.y, &notFound);
  EXPECT_FALSE(notFound);
  EXPECT_EQ(found.element, head);
}

}  // namespace
