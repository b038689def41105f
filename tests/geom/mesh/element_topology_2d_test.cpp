/*
 * Exercises the 2D element queries and edits on tiny hand-built meshes: stepping between corners,
 * edge neighbours and boundary walks, swaps of a shared diagonal, convexity, point searches and
 * midside nodes. Tests build their own MeshFixture, or the two-triangle Square derived from it,
 * and then call the functions under test directly on its records. Neighbour and boundary answers
 * come from the use lists that tie nodes to elements, so code that changes an element's nodes has
 * to keep those lists in step, as growToQuadratic does.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "MeshFixture.h"
#include "geom/mesh/ElementTopology2D.h"

namespace {

TEST(ElementTopology2D, CornerArithmeticStepsOverMidsideNodes) {
  MeshFixture mesh;
  noderec* n = mesh.node(0, 0, 0);
  const elementrec* six = mesh.elementOf({n, n, n, n, n, n}, false);
  const elementrec* four = mesh.elementOf({n, n, n, n}, false);
  // A six-node triangle has its corners at positions 0, 2 and 4, so the step is two and 4 + 2
  // wraps to 0. In a four-node element the step is one and 3 wraps to 0.
  EXPECT_EQ(elNextCorner(six, 4), 0);
  EXPECT_EQ(elPrevCorner(six, 0), 4);
  EXPECT_EQ(elNextCorner(four, 3), 0);
  EXPECT_EQ(elPrevCorner(four, 0), 3);
  EXPECT_EQ(elNumCorners(six), 3);
  EXPECT_TRUE(elIsQuad2D(four));
  EXPECT_FALSE(elIsLinear2D(six));
}

// A unit square split by the diagonal from (0,0) to (1,1).
struct Square : MeshFixture {
  // Members are initialised in declaration order after the MeshFixture base, so the nodes must
  // stay above the elements that use them.
  noderec* p00 = node(0, 0, 0);
  noderec* p10 = node(1, 0, 0);
  noderec* p11 = node(1, 1, 0);
  noderec* p01 = node(0, 1, 0);
  // Both triangles run anticlockwise. Their common diagonal is edge 2 of lower (p11 to p00) but
  // edge 0 of upper (p00 to p11).
  elementrec* lower = elementOf({p00, p10, p11});
  elementrec* upper = elementOf({p00, p11, p01});
};

TEST(ElementTopology2D, NeighboursAndBoundaryWalksFollowTheUseLists) {
  Square square;
  EXPECT_EQ(elGetEdgeNeighbor(square.lower, 2), square.upper) << "edge (1,1)-(0,0)";
  EXPECT_EQ(elGetEdgeNeighbor(square.lower, 0), nullptr);
  EXPECT_EQ(elGetEdgeToNeighbor(square.upper, square.lower), 0);
  EXPECT_TRUE(elNodesShareEdge(square.p00, square.p11));
  EXPECT_FALSE(elNodesShareEdge(square.p10, square.p01));
  EXPECT_TRUE(elIsBoundaryNode(square.p00));
  // The walk runs anticlockwise round the outside, so p10 follows p00 and p01 precedes it; the
  // diagonal to p11 is skipped because two triangles share it.
  EXPECT_EQ(elGetNextBoundaryNode(square.p00), square.p10);
  EXPECT_EQ(elGetPrevBoundaryNode(square.p00), square.p01);
  EXPECT_DOUBLE_EQ(elComputeArea2D(square.lower), 0.5);
  EXPECT_TRUE(mePointInElement(square.lower, 0.7, 0.2));
  EXPECT_FALSE(mePointInElement(square.lower, 0.2, 0.7));
  EXPECT_FALSE(elOverlapsNeighbors(square.lower));
}

TEST(ElementTopology2D, TheCentreOfAFanIsNotABoundaryNode) {
  MeshFixture mesh;
  constexpr double kPi = 3.14159265358979323846;
  noderec* centre = mesh.node(0, 0, 0);
  std::vector<noderec*> ring;
  for (int i = 0; i < 6; ++i) ring.push_back(mesh.node(std::cos(i * kPi / 3), std::sin(i * kPi / 3), 0));
  // The modulo joins the last triangle back to ring[0]. Without it one spoke would belong to a
  // single triangle and the centre would lie on the boundary.
  for (int i = 0; i < 6; ++i) mesh.elementOf({centre, ring[i], ring[(i + 1) % 6]});
  EXPECT_FALSE(elIsBoundaryNode(centre));
  EXPECT_EQ(elGetNextBoundaryNode(centre), nullptr);
  EXPECT_TRUE(elIsBoundaryNode(ring[0]));
}

TEST(ElementTopology2D, TheDiagonalOfAConvexSquareSwapsAndSwapsBack) {
  Square square;
  // The swap rewires the two records in place, so lower and upper stay valid and can be passed
  // again to swap back.
  ASSERT_TRUE(elSwapEdge(square.lower, square.upper));
  EXPECT_TRUE(elNodesShareEdge(square.p10, square.p01)) << "the new diagonal";
  EXPECT_FALSE(elNodesShareEdge(square.p00, square.p11));
  EXPECT_DOUBLE_EQ(elComputeArea2D(square.lower) + elComputeArea2D(square.upper), 1.0);
  EXPECT_GT(elComputeArea2D(square.lower), 0.0);
  ASSERT_TRUE(elSwapEdge(square.lower, square.upper));
  EXPECT_TRUE(elNodesShareEdge(square.p00, square.p11));
}

TEST(ElementTopology2D, SwapsThatWouldFoldOrMakeSliversAreRefused) {
  struct Case {
    const char* name;
    Point3d a, b, c, d;  // triangles (a, b, c) and (a, c, d)
  };
  // In the first case c has x + y = 0.6, short of the line x + y = 1 through b and d, so the new
  // diagonal would run outside the quadrilateral.
  const Case cases[] = {
      {"non-convex quadrilateral", {0, 0, 0}, {1, 0, 0}, {0.3, 0.3, 0}, {0, 1, 0}},
      // Convex, but the new diagonal b-d would leave an angle just under 5 degrees at b.
      {"5-degree angle", {-0.087, 0, 0}, {0, -1, 0}, {1, 0, 0}, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    MeshFixture mesh;
    std::vector<noderec*> n = mesh.nodesAt({c.a, c.b, c.c, c.d});
    elementrec* first = mesh.elementOf({n[0], n[1], n[2]});
    elementrec* second = mesh.elementOf({n[0], n[2], n[3]});
    EXPECT_FALSE(elSwapEdge(first, second)) << c.name;
    // A refusal must come before any change: the first triangle keeps its node order and the old
    // diagonal a-c is still an edge.
    EXPECT_EQ(first->nodes[1], n[1]) << c.name;
    EXPECT_TRUE(elNodesShareEdge(n[0], n[2])) << c.name;
  }
}

// Only a strictly convex quadrilateral passes; an 8-node element is judged by its corners alone.
TEST(ElementTopology2D, QuadrilateralsThatAreNotStrictlyConvexAreFound) {
  struct Case {
    const char* name;
    std::vector<Point3d> nodes;
    bool notConvex;
  };
  // The third corner is judged against the line x + y = 1 through its two neighbours: (0.3, 0.3)
  // falls inside it, while (0.5, 0.5) lies on it and makes a straight angle, which also counts as
  // not convex.
  const Case cases[] = {
      {"triangle", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, false},
      {"quadratic triangle", {{0, 0, 0}, {5, 5, 0}, {1, 0, 0}, {5, -5, 0}, {0, 1, 0}, {-5, 5, 0}}, false},
      {"square", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, false},
      {"dart", {{0, 0, 0}, {1, 0, 0}, {0.3, 0.3, 0}, {0, 1, 0}}, true},
      {"corner on the other diagonal", {{0, 0, 0}, {1, 0, 0}, {0.5, 0.5, 0}, {0, 1, 0}}, true},
      // Midside nodes far off the edges do not count.
      {"8-node square", {{0, 0, 0}, {0.5, -3, 0}, {1, 0, 0}, {4, 0.5, 0}, {1, 1, 0}, {0.5, 4, 0}, {0, 1, 0}, {-3, 0.5, 0}},
       false},
      {"8-node dart",
       {{0, 0, 0}, {0.5, 0, 0}, {1, 0, 0}, {0.6, 0.2, 0}, {0.3, 0.3, 0}, {0.2, 0.6, 0}, {0, 1, 0}, {0, 0.5, 0}},
       true},
  };
  for (const Case& c : cases) {
    MeshFixture mesh;
    EXPECT_EQ(elQuadNotConvex(mesh.elementOf(mesh.nodesAt(c.nodes), false)), c.notConvex) << c.name;
  }
}

TEST(ElementTopology2D, SegmentsTouchingAtAnEndIntersectButSharedNodesDoNot) {
  MeshFixture mesh;
  noderec* a = mesh.node(0, 0, 0);
  noderec* b = mesh.node(2, 0, 0);
  noderec* c = mesh.node(1, 0, 0);
  noderec* d = mesh.node(1, 1, 0);
  noderec* e = mesh.node(0, 2, 0);
  EXPECT_TRUE(elSegmentsIntersect(a, b, c, d)) << "c lies on a-b";
  EXPECT_FALSE(elSegmentsIntersect(a, b, a, d)) << "a shared end node";
  EXPECT_FALSE(elSegmentsIntersect(a, b, d, mesh.node(3, 1, 0))) << "parallel";
  // The line through b and d does reach a-e, at (0, 2), but the segment stops at d where x is 1,
  // so the limits of b-d decide.
  EXPECT_FALSE(elSegmentsIntersect(b, d, a, e));
}

TEST(ElementTopology2D, LookupsByIdStayInsideTheTable) {
  MeshFixture mesh;
  noderec* n = mesh.node(0, 0, 0);
  std::vector<elementrec*> table{mesh.elementOf({n, n, n}, false), mesh.elementOf({n, n, n}, false)};
  // Ids count from 1, so id 1 is entry 0 and id 3 is one past this table of two; 0 and -2 would
  // fall before its start.
  EXPECT_EQ(elLookupById(1, table), table[0]);
  EXPECT_EQ(elLookupById(3, table), nullptr);
  EXPECT_EQ(elLookupById(0, table), nullptr);
  EXPECT_EQ(elLookupById(-2, table), nullptr);
}

TEST(ElementTopology2D, NodesSortByAngleAndStartFromTheChosenOne) {
  MeshFixture mesh;
  std::vector<noderec*> nodes = mesh.nodesAt({{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}});
  const std::vector<noderec*> original = nodes;
  // The 2 is an index into the unsorted list. By angle the order is 0, 2, 1, 3 (0, 90, 180 and 270
  // degrees); turned to begin at 2 it becomes 2, 1, 3, 0.
  elSortNodesByAngle(nodes, 2);
  EXPECT_EQ(nodes, (std::vector<noderec*>{original[2], original[1], original[3], original[0]}));
}

TEST(ElementTopology2D, TheBucketSearchClampsToTheGrid) {
  Square square;
  elBucketGrid grid;
  grid.ni = grid.nj = 1;
  // With upper listed first, a point in lower is found only by passing over a miss. (5, 5) lies in
  // neither triangle, so being clamped to this bucket must still give null.
  grid.buckets = {{square.upper, square.lower}};
  EXPECT_EQ(elFindElementInBuckets(grid, 0.8, 0.1), square.lower);
  EXPECT_EQ(elFindElementInBuckets(grid, 0.1, 0.8), square.upper);
  EXPECT_EQ(elFindElementInBuckets(grid, 5.0, 5.0), nullptr);
}

}  // namespace

namespace {

// Makes a linear triangle quadratic the way a conversion does: corners to the even positions.
void growToQuadratic(elementrec* e) {
  // The use lists record the position a node has in the element, so the uses are removed before
  // corners move from 0, 1, 2 to 0, 2, 4 and added again afterwards.
  for (noderec* node : e->nodes) noRemoveElementFromNode(node, e);
  // A copy is needed because the loop below overwrites position 2 before it reads the third
  // corner.
  const std::vector<noderec*> corners(e->nodes.begin(), e->nodes.end());
  ASSERT_EQ(elResizeElement(e, 6), 0);
  for (int i = 0; i < 6; ++i) e->nodes[i] = i % 2 ? nullptr : corners[i / 2];
  e->order = 2;
  for (int i = 0; i < 6; i += 2) noAddElementToNode(e->nodes[i], e, i);
}

TEST(ElementTopology2D, NeighboursConvertedInTurnShareTheirMidsideNode) {
  {
    Square square;
    growToQuadratic(square.lower);
    bool failed = false;
    elCreateMidsideNodes(&square.nodes, square.lower, &failed);
    EXPECT_TRUE(failed) << "the upper triangle is still linear";
    EXPECT_EQ(square.nodes.numNodes, 4) << "the conversion is undone";
    EXPECT_EQ(square.lower->nodes[1], nullptr);
  }
  Square square;
  square.p00->value = 2.0f, square.p10->value = 4.0f, square.p11->value = 8.0f;
  growToQuadratic(square.lower);
  growToQuadratic(square.upper);
  // Starts at the opposite of the expected result, so the call has to write the flag itself.
  bool failed = true;
  elCreateMidsideNodes(&square.nodes, square.lower, &failed);
  EXPECT_FALSE(failed);
  EXPECT_EQ(square.nodes.numNodes, 7);
  // A new midside node carries the mean of its corners' values, so it shows on the active dataset.
  EXPECT_FLOAT_EQ(square.lower->nodes[1]->value, 3.0f);
  EXPECT_FLOAT_EQ(square.lower->nodes[3]->value, 6.0f);
  EXPECT_FLOAT_EQ(square.lower->nodes[5]->value, 5.0f);
  // Only two nodes are added here, 7 to 9: position 1 of upper is the edge that lower already
  // filled at position 5.
  elCreateMidsideNodes(&square.nodes, square.upper, &failed);
  EXPECT_FALSE(failed);
  EXPECT_EQ(square.nodes.numNodes, 9) << "the shared edge's midside node is used twice";
  EXPECT_EQ(square.lower->nodes[5], square.upper->nodes[1]);
  EXPECT_DOUBLE_EQ(square.lower->nodes[5]->x, 0.5);
}

TEST(ElementTopology2D, IteratedSwappingAsksTheMeshForEveryMarkedPair) {
  Square square;
  std::vector<elementrec*> selection;
  bool abort = false;
  // The callback captures nothing, so its counter is static; the separate reset makes a repeated
  // run of the test start from zero again.
  static int asked;
  asked = 0;
  // Returning false declines the swap, which leaves the mesh unchanged and ends the iteration.
  elSwapEdgesIterate(&square.elements, selection, 0, &abort, [](elementrec*, elementrec*, int) {
    ++asked;
    return false;
  });
  EXPECT_EQ(asked, 2) << "each triangle asks once across the shared edge; nothing changed, so one pass";
  EXPECT_FALSE(abort);
}

}  // namespace
