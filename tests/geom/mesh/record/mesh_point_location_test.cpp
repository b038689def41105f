// Plan predicates, sub-triangles and the walk of 2D mesh point location.
#include <gtest/gtest.h>

#include <cmath>

#include "base/geom/Tolerance.h"
#include "geom/mesh/record/MeshPointLocation.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

TEST(MeshPointLocation, NearlyColinearPointsAnswerByDistance) {
  const double saved = gmTolerance;
  gmTolerance = 1e-9;
  EXPECT_TRUE(meThreePointsColinear({0, 0, 0}, {1, 0, 0}, {2, 1e-12, 0}));
  EXPECT_TRUE(mePointLeftOfLine({0, 0, 0}, {1, 0, 0}, {2, -1e-12, 0})) << "farther than b";
  EXPECT_FALSE(mePointLeftOfLine({0, 0, 0}, {2, 0, 0}, {1, 1e-12, 0})) << "nearer than b";
  EXPECT_TRUE(mePointLeftOfLine({0, 0, 0}, {1, 0, 0}, {0.5, 1, 0}));
  gmTolerance = saved;
}

TEST(MeshPointLocation, SegmentCrossings) {
  struct Case {
    const char* name;
    Point3d a1, a2, b1, b2;
    bool found;
  } cases[] = {
      {"crossing", {0, 0, 0}, {2, 2, 2}, {0, 2, 4}, {2, 0, 0}, true},
      {"parallel", {0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {2, 1, 0}, false},
      {"beyond an end", {0, 0, 0}, {1, 1, 0}, {3, 0, 0}, {0, 3, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const meSegmentCrossing x = meIntersectSegments(c.a1, c.a2, c.b1, c.b2);
    EXPECT_EQ(x.found, c.found);
    if (!c.found) continue;
    EXPECT_DOUBLE_EQ(x.x, 1.0);
    EXPECT_DOUBLE_EQ(x.y, 1.0);
    EXPECT_DOUBLE_EQ(x.zOnA, 1.0);
    EXPECT_DOUBLE_EQ(x.zOnB, 2.0);
  }
}

// A 3 x 1 row of unit quadrilaterals: the walk crosses sub-triangles inside each before leaving it.
class QuadRow : public ::testing::Test {
 protected:
  void SetUp() override {
    noderec* n[8];
    for (int i = 0; i < 4; ++i) {
      n[i] = node(i, 0, i);
      n[4 + i] = node(i, 1, i);
    }
    for (int i = 0; i < 3; ++i) {
      elementrec* e = nullptr;
      elNewElement(&mesh.elements, &e, 1, 4, -1);
      e->nodes = {n[i], n[i + 1], n[5 + i], n[4 + i]};
      noAddElementToNodes(e);
      elComputeCentroid(e);
    }
  }
  noderec* node(double x, double y, double z) {
    noderec* n = noNewNode(&mesh.nodes, true, false);
    n->x = x, n->y = y, n->z = z;
    return n;
  }
  meshrec mesh{3};
};

TEST_F(QuadRow, WalkFindsThePointAndItsPlaneGivesZ) {
  meForgetRememberedHandle();
  mehandle h;  // from the first element, the head: the last quadrilateral made
  bool notFound = true;
  meWalkToPoint(mesh.elements, &h, 0.2, 0.5, &notFound);
  ASSERT_FALSE(notFound);
  EXPECT_EQ(h.element->nodes[0]->x, 0.0);
  EXPECT_TRUE(mePointInHandle(h, 0.2, 0.5));
  EXPECT_NEAR(meHandleZAtPoint(h, 0.2, 0.5), 0.2, 1e-12);
  EXPECT_GT(meHandleSignedArea(h), 0.0);
  bool none = false;
  EXPECT_EQ(meHandleNode(h, 2, &none), nullptr);
  EXPECT_TRUE(none) << "the centroid corner";

  meWalkToPoint(mesh.elements, &h, 5.0, 0.5, &notFound);
  EXPECT_TRUE(notFound) << "outside the mesh";
  meFindElementAtPoint(mesh.elements, &h, 5.0, 0.5, &notFound);
  EXPECT_TRUE(notFound);
  meFindElementAtPoint(mesh.elements, &h, 2.5, 0.9, &notFound);
  EXPECT_FALSE(notFound);
  EXPECT_EQ(h.element->nodes[0]->x, 2.0);
}

// The scan's find is where the next search starts; deleting that element must not leave the search
// starting from freed memory.
TEST_F(QuadRow, DeletingTheRememberedElementForgetsIt) {
  meForgetRememberedHandle();
  // An island apart from the row, made last so the searches start from it.
  noderec* corner[4] = {node(10, 0, 0), node(11, 0, 0), node(11, 1, 0), node(10, 1, 0)};
  elementrec* island = nullptr;
  elNewElement(&mesh.elements, &island, 1, 4, -1);
  island->nodes = {corner[0], corner[1], corner[2], corner[3]};
  noAddElementToNodes(island);
  elComputeCentroid(island);
  mehandle h;
  bool notFound = true;
  meFindElementAtPoint(mesh.elements, &h, 0.5, 0.5, &notFound);  // the walk cannot leave the island
  ASSERT_FALSE(notFound);
  elementrec* found = h.element;
  ASSERT_EQ(found->nodes[0]->x, 0.0);
  elDeleteElementAndOrphanNodes(nullptr, &mesh.elements, &found);
  meFindElementAtPoint(mesh.elements, &h, 10.5, 0.5, &notFound);
  ASSERT_FALSE(notFound);
  EXPECT_EQ(h.element, island);
}

TEST_F(QuadRow, AreaRatioOfASquaresTriangle) {
  EXPECT_DOUBLE_EQ(meTriangleAreaRatio(mesh.elements.head), 0.25);
}

// Three quadrilaterals in a row: the middle one's neighbours across the sides at its lower corners,
// and boundary neighbours of a lower node; an interior node has none.
TEST_F(QuadRow, NeighboursAcrossTheSidesAtANodeAndBoundaryNodes) {
  elementrec* right = mesh.elements.head;  // made last
  elementrec* middle = right->next;
  elementrec* left = middle->next;
  noderec* lowerLeft = middle->nodes[0];  // (1, 0), shared with the left element
  EXPECT_EQ(meiElementAcrossEdgeBeforeNode(middle, lowerLeft), left) << "the side from (1, 1) down to (1, 0)";
  EXPECT_EQ(meiElementAcrossEdgeAfterNode(middle, lowerLeft), nullptr) << "the bottom side is on the boundary";
  EXPECT_EQ(meiElementAcrossEdgeAfterNode(middle, middle->nodes[1]), right);
  EXPECT_EQ(meiElementAcrossEdgeAfterNode(middle, right->nodes[1]), nullptr) << "not a node of the element";
  const noderec* next = meNextBoundaryNode(lowerLeft);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->y, 0.0);
  EXPECT_EQ(std::abs(next->x - 1.0), 1.0);

  noderec* centre = node(1.5, 0.5, 0);
  noderec* ring[4] = {node(1, 0, 0), node(2, 0, 0), node(2, 1, 0), node(1, 1, 0)};
  for (int k = 0; k < 4; ++k) {
    elementrec* e = nullptr;
    elNewElement(&mesh.elements, &e, 1, 3, -1);
    e->nodes = {centre, ring[k], ring[(k + 1) % 4]};
    noAddElementToNodes(e);
  }
  EXPECT_EQ(meNextBoundaryNode(centre), nullptr);
}

}  // namespace
