#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "TinFixture.h"
#include "base/geom/Lines.h"
#include "geom/meshrefine/AllocationFailures.h"
#include "geom/tin/TinTriangulation.h"
#include "geom/tin/TinVertexInsertion.h"

namespace {

class TinVertexInsertionTest : public TinTest {
 protected:
  // The unit square split by the diagonal from (0,0) to (1,1).
  tinrec* square() {
    tinrec* tin = tnNewTin(false, nullptr, "square");
    v = addVertices(*tin, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    addTriangle(tin->triangles, v[0], v[1], v[2]);
    addTriangle(tin->triangles, v[0], v[2], v[3]);
    return tin;
  }
  static int trianglesAround(const vertexrec* p) {
    int n = 0;
    for (const trianglelinkrec* l = p->triangleLinks; l; l = l->next) ++n;
    return n;
  }
  static void expectCounterClockwise(const tinrec& tin) {
    for (const tintrianglerec* t = tin.triangles.head; t; t = t->next) EXPECT_GT(trSignedArea2(*t), 0.0);
  }
  // Each triangle as its sorted corner ids: the triangulation whatever the
  // corner order.
  static std::set<std::set<int>> shape(const tinrec& tin) {
    std::set<std::set<int>> s;
    for (const tintrianglerec* t = tin.triangles.head; t; t = t->next)
      s.insert({t->corner[0]->id, t->corner[1]->id, t->corner[2]->id});
    return s;
  }
  std::vector<vertexrec*> v;
};

TEST_F(TinVertexInsertionTest, AVertexOnAnInnerEdgeAHullEdgeOrInsideSplitsIntoFourTwoOrThree) {
  struct Case {
    Point3d p;
    int around, total;
  } cases[] = {{{0.5, 0.5, 0}, 4, 4}, {{0.5, 0.0, 0}, 2, 3}, {{0.7, 0.2, 0}, 3, 4}};
  // Without swaps the split itself shows; with them the total stays and the TIN
  // is still sound.
  for (bool swap : {false, true})
    for (const Case& c : cases) {
      tnResetTinModule();
      tinrec* tin = square();
      vertexrec* p = addVertices(*tin, {c.p})[0];
      tintrianglerec* holder = nullptr;
      for (tintrianglerec* t = tin->triangles.head; t && !holder; t = t->next)
        if (gmPointInTriangle2D({t->corner[0]->x, t->corner[0]->y, 0}, {t->corner[1]->x, t->corner[1]->y, 0},
                                {t->corner[2]->x, t->corner[2]->y, 0}, c.p.x, c.p.y, 1e-9))
          holder = t;
      ASSERT_NE(holder, nullptr);
      ASSERT_TRUE(trInsertVertex(tin->vertices, tin->triangles, p, holder, false, swap));
      if (!swap) { EXPECT_EQ(trianglesAround(p), c.around) << c.p.x << ", " << c.p.y; }
      EXPECT_EQ(tin->triangles.count, c.total);
      expectCounterClockwise(*tin);
      expectLinksExact(*tin);
    }
}

TEST_F(TinVertexInsertionTest, ARectangleKeepsTheLowerLeftToUpperRightDiagonal) {
  for (bool startRight : {true, false}) {
    tnResetTinModule();
    tinrec* tin = tnNewTin(false, nullptr, "rectangle");
    v = addVertices(*tin, {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}});
    if (startRight) {
      addTriangle(tin->triangles, v[0], v[1], v[2]);
      addTriangle(tin->triangles, v[0], v[2], v[3]);
    } else {
      addTriangle(tin->triangles, v[0], v[1], v[3]);
      addTriangle(tin->triangles, v[1], v[2], v[3]);
    }
    for (tintrianglerec* t = tin->triangles.head; t; t = t->next) {
      bool swapped = false;
      for (int i = 0; i < 3; ++i)
        if (tintrianglerec* n = trAdjacentTriangle(t, i)) trSwapIfNotDelaunay(tin->vertices, t, n, swapped, false);
    }
    EXPECT_EQ(shape(*tin), (std::set<std::set<int>>{{1, 2, 3}, {1, 3, 4}}));
    expectCounterClockwise(*tin);
    expectLinksExact(*tin);
  }
}

// A triangle of no area has no circumcircle to test against: its edge is swapped whatever the apex
// across it, which leaves two proper triangles.
TEST_F(TinVertexInsertionTest, AFlatTriangleAlwaysHasItsEdgeSwapped) {
  tinrec* tin = tnNewTin(false, nullptr, "flat");
  v = addVertices(*tin, {{0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {1, -1, 0}});
  tintrianglerec* flat = addTriangle(tin->triangles, v[0], v[1], v[2]);
  tintrianglerec* below = addTriangle(tin->triangles, v[1], v[0], v[3]);
  bool swapped = false;
  trSwapIfNotDelaunay(tin->vertices, flat, below, swapped, false);
  EXPECT_TRUE(swapped);
  EXPECT_EQ(shape(*tin), (std::set<std::set<int>>{{1, 3, 4}, {2, 3, 4}}));
  expectCounterClockwise(*tin);
  expectLinksExact(*tin);
}

TEST_F(TinVertexInsertionTest, MakeDelaunayRestoresTheTriangulationAndLeavesADelaunayOneAlone) {
  tinrec* tin = tnNewTin(false, nullptr, "lattice");
  for (int j = 0; j < 6; ++j)
    for (int i = 0; i < 6; ++i) addVertices(*tin, {{i + 0.13 * (j % 2), j + 0.07 * (i % 3), 0}});
  trTriangulateTinVertices(tin->vertices, tin->triangles);
  const auto delaunay = shape(*tin);
  trMakeDelaunay(tin->vertices, tin->triangles, false);
  EXPECT_EQ(shape(*tin), delaunay);

  // Swap one interior edge away from Delaunay, then let the pass bring it back.
  tintrianglerec* t = tin->triangles.head;
  int e = 0;
  while (!trAdjacentTriangle(t, e)) t = t->next ? t->next : t, e = (e + 1) % 3;
  tintrianglerec* n = trAdjacentTriangle(t, e);
  const int ne = trNeighborEdgeIndexFrom(n, t);
  vertexrec *a = t->corner[e], *b = t->corner[(e + 1) % 3], *q = t->corner[(e + 2) % 3], *p = n->corner[(ne + 2) % 3];
  trUnlinkTriangleFromVertices(t);
  trUnlinkTriangleFromVertices(n);
  t->corner[0] = a, t->corner[1] = p, t->corner[2] = q;
  n->corner[0] = b, n->corner[1] = q, n->corner[2] = p;
  trLinkTriangleToVertices(t);
  trLinkTriangleToVertices(n);
  ASSERT_NE(shape(*tin), delaunay);
  trMakeDelaunay(tin->vertices, tin->triangles, false);
  EXPECT_EQ(shape(*tin), delaunay);
  expectLinksExact(*tin);
}

TEST_F(TinVertexInsertionTest, ExteriorVerticesMakeTheFirstTriangleOrJoinTheHull) {
  tinrec* collinear = tnNewTin(false, nullptr, "line");
  auto line = addVertices(*collinear, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  trInsertExteriorVertex(collinear->vertices, collinear->triangles, line[2], false);
  EXPECT_EQ(collinear->triangles.count, 0);

  tinrec* clockwise = tnNewTin(false, nullptr, "cw");
  auto cw = addVertices(*clockwise, {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  trInsertExteriorVertex(clockwise->vertices, clockwise->triangles, cw[2], false);
  ASSERT_EQ(clockwise->triangles.count, 1);
  expectCounterClockwise(*clockwise);
  expectLinksExact(*clockwise);

  // Beside one hull edge the vertex joins that edge. Over the blunt top of a flat triangle it sees
  // both upper edges and, the second being the nearest, joins both of them.
  struct Case {
    bool flat;
    Point3d p;
    int around;
  } cases[] = {{false, {2.0, 0.5, 0}, 1}, {true, {4.0, 2.0, 0}, 2}};
  for (const Case& c : cases) {
    tnResetTinModule();
    tinrec* tin = square();
    if (c.flat) {
      tin = tnNewTin(false, nullptr, "flat");
      v = addVertices(*tin, {{0, 0, 0}, {10, 0, 0}, {5, 1, 0}});
      addTriangle(tin->triangles, v[0], v[1], v[2]);
    }
    const int before = tin->triangles.count;
    vertexrec* p = addVertices(*tin, {c.p})[0];
    trInsertExteriorVertex(tin->vertices, tin->triangles, p, false);
    EXPECT_EQ(tin->triangles.count, before + c.around) << c.p.x << ", " << c.p.y;
    EXPECT_EQ(trianglesAround(p), c.around) << c.p.x << ", " << c.p.y;
    expectCounterClockwise(*tin);
    expectLinksExact(*tin);
  }
}

// A vertex on the line of a hull edge, past one of the square's corners, lies as near to that edge as
// to the side it does see. It joins only that side: a triangle over the edge in line with it would
// be flat, and swapping it away would turn a triangle over.
TEST_F(TinVertexInsertionTest, AnExteriorVertexInLineWithAHullEdgeMakesNoFlatTriangle) {
  const Point3d inLine[] = {{2, 0, 0}, {-1, 0, 0}, {2, 1, 0}, {-1, 1, 0},
                            {0, 2, 0}, {0, -1, 0}, {1, 2, 0}, {1, -1, 0}};
  for (const Point3d& at : inLine) {
    tnResetTinModule();
    tinrec* tin = square();
    vertexrec* p = addVertices(*tin, {at})[0];
    trInsertExteriorVertex(tin->vertices, tin->triangles, p, false);
    EXPECT_EQ(tin->triangles.count, 3) << at.x << ", " << at.y;
    EXPECT_EQ(trianglesAround(p), 1) << at.x << ", " << at.y;
    for (const tintrianglerec* t = tin->triangles.head; t; t = t->next)
      EXPECT_GT(trSignedArea2(*t), 0.0) << at.x << ", " << at.y;
    expectLinksExact(*tin);
  }
}

// Beyond the corner (1, 1) of the square the vertex sees two hull edges. Whichever allocation fails,
// the TIN is either joined to it whole or left exactly as it was.
TEST_F(TinVertexInsertionTest, AnExteriorVertexThatRunsOutOfMemoryLeavesTheTinAsItWas) {
  int failures = 0;
  for (long n = 1; n < 200; ++n) {
    tnResetTinModule();
    tinrec* tin = square();
    const auto before = shape(*tin);
    vertexrec* p = addVertices(*tin, {{2, 2, 0}})[0];
    failAllocationAfter(n);
    EXPECT_NO_THROW(trInsertExteriorVertex(tin->vertices, tin->triangles, p, false)) << "allocation " << n;
    const bool failed = allocationFailed();
    failAllocationAfter(0);
    expectLinksExact(*tin);
    if (!failed) {
      EXPECT_EQ(trianglesAround(p), 2);
      break;
    }
    ++failures;
    EXPECT_EQ(shape(*tin), before) << "allocation " << n;
    EXPECT_EQ(tin->triangles.count, 2) << "allocation " << n;
    EXPECT_EQ(trianglesAround(p), 0) << "allocation " << n;
  }
  EXPECT_GE(failures, 2);
}

}  // namespace
