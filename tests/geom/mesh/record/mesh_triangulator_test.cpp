// The 2D mesh triangulator: small node sets through the hull, larger ones in an enclosing triangle;
// both must give counter-clockwise triangles whose circumcircles hold no other node.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <string>

#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/record/MeshTriangulator.h"
#include "platform/RecordingUserInterface.h"

namespace {

struct Work {
  nodelistrec nodes;
  elementlisttype elements;
  // The body runs before the members are destroyed, so the elements go while their nodes still
  // exist, also when an ASSERT ends the test early.
  ~Work() { elDeleteAllElements(&elements); }
};

void addRandomNodes(Work& w, int count, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> coordinate(0.0, 1000.0);
  for (int i = 0; i < count; ++i) {
    noderec* n = noNewNode(&w.nodes, true, false);
    n->x = coordinate(random), n->y = coordinate(random);
  }
}

// Twice the signed area of abc: (0,0), (1,0), (0,1) give 1, the last two swapped give -1, and
// nodes on one line give 0.
double orient(const noderec* a, const noderec* b, const noderec* c) {
  return (b->x - a->x) * (c->y - a->y) - (b->y - a->y) * (c->x - a->x);
}

// Strictly inside the circumcircle of abc (counter-clockwise), with a relative slack.
bool inCircle(const noderec* a, const noderec* b, const noderec* c, const noderec* d) {
  const double adx = a->x - d->x, ady = a->y - d->y, bdx = b->x - d->x, bdy = b->y - d->y, cdx = c->x - d->x,
               cdy = c->y - d->y;
  const double det = (adx * adx + ady * ady) * (bdx * cdy - cdx * bdy) - (bdx * bdx + bdy * bdy) * (adx * cdy - cdx * ady) +
                     (cdx * cdx + cdy * cdy) * (adx * bdy - bdx * ady);
  // Four nodes on one circle, such as a square's corners, give a determinant of 0 that rounding
  // can push above it. The slack is a squared length times twice an area, so it scales with the
  // triangle as the determinant does.
  return det > 1e-6 * (adx * adx + ady * ady) * std::fabs(orient(a, b, c));
}

// The first fault: a triangle not counter-clockwise, or a node of a neighbour (every node, for small
// meshes) inside a circumcircle.
std::string delaunayFault(const Work& w) {
  std::vector<const noderec*> all;
  for (const noderec* n = w.nodes.first.get(); n; n = n->next.get()) all.push_back(n);
  for (const elementrec* e = w.elements.head; e; e = e->next) {
    const noderec *a = e->nodes[0], *b = e->nodes[1], *c = e->nodes[2];
    // Orientation is tested first because the sign inCircle reads means inside only for a
    // counter-clockwise triangle. A triangle of zero area fails here too.
    if (orient(a, b, c) <= 0.0) return "clockwise element " + std::to_string(e->id);
    std::set<const noderec*> tested;
    // With 10000 nodes, testing every node would take about 20000 triangles times 10000 nodes, so
    // a large mesh tests only the nodes of elements that share a corner.
    if (all.size() <= 100) tested.insert(all.begin(), all.end());
    for (const noderec* corner : e->nodes)
      for (const elementlinkrec* use = corner->elementUses; use; use = use->next)
        tested.insert(use->element->nodes.begin(), use->element->nodes.end());
    for (const noderec* d : tested)
      if (d != a && d != b && d != c && inCircle(a, b, c, d)) return "node " + std::to_string(d->id) + " in circle";
  }
  return "";
}

// Sides without a neighbour: the hull's, for a triangulation that covers it.
int boundaryEdges(const Work& w) {
  // An inner side has a neighbour seen from both its triangles and is not counted; an outer side
  // belongs to one triangle and counts once.
  int count = 0;
  for (const elementrec* e = w.elements.head; e; e = e->next)
    for (int k = 0; k < 3; ++k)
      if (!elGetEdgeNeighbor(e, k)) ++count;
  return count;
}

TEST(MeshTriangulator, SmallAndLargeNodeSetsGiveDelaunayTriangles) {
  RecordingUserInterface ui;
  struct Case {
    int nodes;
    unsigned seed;
  } cases[] = {{3, 1}, {4, 2}, {19, 3}, {19, 4}, {20, 5}, {20, 6}, {10000, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nodes);
    Work w;
    addRandomNodes(w, c.nodes, c.seed);
    const meTriangulationEnd end = c.nodes < 20 ? meiTriangulateSmallNodeSet(w.nodes, w.elements)
                                                : meiTriangulateInEnclosingTriangle(w.elements, w.nodes);
    ASSERT_EQ(end, meTriangulationEnd::Done);
    EXPECT_EQ(w.nodes.numNodes, c.nodes) << "every node stays; the enclosing corners go";
    EXPECT_GT(w.elements.count, 0);
    // Euler's formula: 4 nodes with 3 hull sides give 2 * 4 - 3 - 2 = 3 triangles, with 4 hull
    // sides 2. A gap along the hull would break it.
    if (c.nodes < 20) { EXPECT_EQ(w.elements.count, 2 * c.nodes - boundaryEdges(w) - 2) << "the hull is covered"; }
    EXPECT_EQ(delaunayFault(w), "");
  }
}

TEST(MeshTriangulator, ClockwiseThreeNodesGiveOneCounterClockwiseTriangle) {
  Work w;
  // Taken in this order the nodes give orient = -1, so the triangulator has to reorder them.
  for (auto [x, y] : {std::pair{0.0, 0.0}, {0.0, 1.0}, {1.0, 0.0}}) {
    noderec* n = noNewNode(&w.nodes, true, false);
    n->x = x, n->y = y;
  }
  ASSERT_EQ(meiTriangulateSmallNodeSet(w.nodes, w.elements), meTriangulationEnd::Done);
  ASSERT_EQ(w.elements.count, 1);
  EXPECT_EQ(delaunayFault(w), "");
}

TEST(MeshTriangulator, DuplicateWithinToleranceIsRemovedAndCounted) {
  meResetDuplicateNodeCount();
  Work w;
  addRandomNodes(w, 30, 11);
  noderec* twin = noNewNode(&w.nodes, true, false);
  // Doubles below 1000 are at most about 1.1e-13 apart, so the twin's x really differs and only a
  // tolerance can match the two.
  twin->x = w.nodes.first->x + 1e-12;
  twin->y = w.nodes.first->y;
  ASSERT_EQ(meiTriangulateInEnclosingTriangle(w.elements, w.nodes), meTriangulationEnd::Done);
  EXPECT_EQ(meGetDuplicateNodeCount(), 1);
  EXPECT_EQ(w.nodes.numNodes, 30);
  EXPECT_EQ(delaunayFault(w), "");
}

TEST(MeshTriangulator, NodesOnSidesSplitOneOrBothNeighbours) {
  // Two triangles over the unit square's diagonal; a node on the diagonal splits both, one on the
  // bottom (boundary) side splits one.
  struct Case {
    double x, y;
    int elements;
  } cases[] = {{0.5, 0.5, 4}, {0.5, 0.0, 3}};
  for (const Case& c : cases) {
    Work w;
    noderec* corners[4];
    const double xy[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
      corners[i] = noNewNode(&w.nodes, true, false);
      corners[i]->x = xy[i][0], corners[i]->y = xy[i][1];
    }
    for (auto tri : {std::array<int, 3>{0, 1, 2}, std::array<int, 3>{0, 2, 3}}) {
      elementrec* e = nullptr;
      elNewElement(&w.elements, &e, 1, 3, -1);
      e->nodes = {corners[tri[0]], corners[tri[1]], corners[tri[2]]};
      noAddElementToNodes(e);
    }
    noderec* p = noNewNode(&w.nodes, true, false);
    p->x = c.x, p->y = c.y;
    // Corner 1 belongs to the first triangle only, so its first use is that triangle; corners 0
    // and 2 lie on the diagonal and belong to both.
    elementrec* holder = corners[1]->elementUses->element;  // the triangle 0 1 2 holds both points
    ASSERT_TRUE(meiInsertNodeIntoTriangulation(w.nodes, w.elements, &p, holder));
    EXPECT_EQ(w.elements.count, c.elements);
    // The bottom point also needs a side swap: it lies 0.5 from the centre of the circle through 0
    // 2 3, whose radius is about 0.707. Replacing the diagonal by the side from the point to
    // corner 3 cures that and keeps the count at 3.
    EXPECT_EQ(delaunayFault(w), "");
  }
}

}  // namespace
