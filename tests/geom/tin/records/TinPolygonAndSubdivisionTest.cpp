#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "TinFixture.h"
#include "geom/meshrefine/AllocationFailures.h"
#include "data/DataSetList.h"
#include "geom/tin/TinPolygonTriangulation.h"
#include "geom/tin/TinSubdivision.h"
#include "geom/tin/TinTriangulation.h"

namespace {

class TinPolygonTest : public TinTest {
 protected:
  static double area(const trianglelistrec& list) {
    double sum = 0;
    for (const tintrianglerec* t = list.head; t; t = t->next) {
      EXPECT_GT(trSignedArea2(*t), 0.0) << "counter-clockwise";
      sum += trSignedArea2(*t) / 2;
    }
    return sum;
  }
};

TEST_F(TinPolygonTest, ClockwiseRingsFillWithCounterClockwiseTrianglesAndKeepEveryVertex) {
  struct Case {
    std::vector<Point3d> ring;  // clockwise
    int triangles;
    double area;
    // The list afterwards, by place in the ring: the last two of the ring, then the ear tips, the
    // last one cut first.
    std::vector<int> order;
  } cases[] = {
      {{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, 1, 0.5, {0, 2, 1}},
      {{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, 2, 1.0, {0, 3, 2, 1}},
      // A pentagon whose corner (1, 0.5) points inwards: the notch must stay uncovered. The notch
      // lies on the edge (0, 0)-(2, 1) of the first candidate ear, which is refused.
      {{{0, 0, 0}, {0, 1, 0}, {2, 1, 0}, {1, 0.5, 0}, {2, 0, 0}}, 3, 1.5, {1, 3, 0, 4, 2}},
  };
  for (const Case& c : cases) {
    vertexlistrec polygon;
    trianglelistrec triangles;
    std::vector<vertexrec*> ring;
    for (const Point3d& p : c.ring) {
      vertexrec* v = nullptr;
      vrAddVertex(polygon, v, true);
      v->x = p.x, v->y = p.y;
      ring.push_back(v);
    }
    trTriangulatePolygon(polygon, triangles, false);
    EXPECT_EQ(triangles.count, c.triangles);
    EXPECT_NEAR(area(triangles), c.area, 1e-12);
    EXPECT_EQ(polygon.count, static_cast<int>(c.ring.size()));
    std::vector<int> order;
    for (const vertexrec* v = polygon.head; v; v = v->next)
      order.push_back(static_cast<int>(std::find(ring.begin(), ring.end(), v) - ring.begin()));
    EXPECT_EQ(order, c.order) << "the list is linear again and holds every vertex";
    while (tintrianglerec* t = triangles.head) trDeleteTriangleAndUnlink(triangles, t);
  }
}

// A counter-clockwise ring turns left at every corner: no ear, one full turn, the list as it was.
TEST_F(TinPolygonTest, ARingWithoutAnEarStopsAndRestoresTheList) {
  vertexlistrec polygon;
  trianglelistrec triangles;
  for (const Point3d& p : {Point3d{0, 0, 0}, Point3d{1, 0, 0}, Point3d{1, 1, 0}, Point3d{0, 1, 0}}) {
    vertexrec* v = nullptr;
    vrAddVertex(polygon, v, true);
    v->x = p.x, v->y = p.y;
  }
  trTriangulatePolygon(polygon, triangles, false);
  EXPECT_EQ(triangles.count, 0);
  EXPECT_EQ(polygon.count, 4);
}

// Memory running out at the second triangle of the notched pentagon: the first triangle stays, the
// message names the routine, and the ring is a list of all its vertices again.
TEST_F(TinPolygonTest, ATriangleThatCannotBeMadeStopsTheFillAndRestoresTheList) {
  vertexlistrec polygon;
  trianglelistrec triangles;
  for (const Point3d& p : {Point3d{0, 0, 0}, Point3d{0, 1, 0}, Point3d{2, 1, 0}, Point3d{1, 0.5, 0}, Point3d{2, 0, 0}}) {
    vertexrec* v = nullptr;
    vrAddVertex(polygon, v, true);
    v->x = p.x, v->y = p.y;
  }
  failAllocationAfter(2);
  trTriangulatePolygon(polygon, triangles, false);
  const bool failed = allocationFailed();
  failAllocationAfter(0);
  ASSERT_TRUE(failed);
  EXPECT_EQ(triangles.count, 1);
  ASSERT_EQ(ui.messages.size(), 1U);
  EXPECT_NE(ui.messages[0].text.find("trNewTriangle"), std::string::npos) << ui.messages[0].text;
  EXPECT_EQ(polygon.count, 5);
  std::set<const vertexrec*> seen;
  const vertexrec* last = nullptr;
  // Bounded, so that a ring left closed fails rather than circles.
  for (const vertexrec* v = polygon.head; v && seen.size() < 10; v = v->next) {
    EXPECT_EQ(v->prev, last);
    seen.insert(v);
    last = v;
  }
  EXPECT_EQ(polygon.tail, last);
  EXPECT_EQ(seen.size(), 5U);
  while (tintrianglerec* t = triangles.head) trDeleteTriangleAndUnlink(triangles, t);
}

// The ear test's turn predicates: a turn whose sine stays within the angle tolerance counts as
// straight, and doubling back is neither a left turn nor straight.
TEST(TinTurnPredicates, SmallTurnsCountAsStraight) {
  struct Case {
    Point3d a, b, c;
    bool left, leftOrStraight;
  } cases[] = {
      {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, true, true},
      {{0, 0, 0}, {1, 0, 0}, {1, -1, 0}, false, false},
      {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, false, true},
      {{0, 0, 0}, {1, 0, 0}, {2, 1e-6, 0}, false, true},
      {{0, 0, 0}, {1, 0, 0}, {2, 1e-5, 0}, true, true},
      {{0, 0, 0}, {1, 0, 0}, {0.5, 0, 0}, false, false},
  };
  for (const Case& c : cases) {
    vertexrec a, b, v;
    a.x = c.a.x, a.y = c.a.y, b.x = c.b.x, b.y = c.b.y, v.x = c.c.x, v.y = c.c.y;
    EXPECT_EQ(trVerticesTurnLeft(&a, &b, &v), c.left) << c.c.x << " " << c.c.y;
    EXPECT_EQ(trVerticesTurnLeftOrStraight(&a, &b, &v), c.leftOrStraight) << c.c.x << " " << c.c.y;
  }
}

class TinSubdivisionTest : public TinTest {
 protected:
  // Vertices on the plane z = x + 2y, triangulated.
  tinrec* planeTin(std::initializer_list<Point3d> plan) {
    tinrec* tin = tnNewTin(false, nullptr, "plane");
    for (const Point3d& p : plan) addVertices(*tin, {{p.x, p.y, p.x + 2 * p.y}});
    trTriangulateTinVertices(tin->vertices, tin->triangles);
    return tin;
  }
};

TEST_F(TinSubdivisionTest, FactorsMakeTheExpectedVerticesAndTrianglesOnTheOldSurface) {
  struct Case {
    std::initializer_list<Point3d> plan;
    int factor, vertices, triangles;
  } cases[] = {
      {{{0, 0, 0}, {4, 0, 0}, {0, 4, 0}}, 2, 6, 4},
      {{{0, 0, 0}, {4, 0, 0}, {0, 4, 0}}, 4, 15, 16},
      // A shared edge gets factor - 1 new vertices, once: 4 corners + 5 edges x 2 + 2 inside.
      {{{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {0, 3, 0}}, 3, 16, 18},
  };
  for (const Case& c : cases) {
    tnResetTinModule();
    tinrec* tin = planeTin(c.plan);
    trSubdivideTriangles(*tin, c.factor);
    EXPECT_EQ(tin->vertices.count, c.vertices) << "factor " << c.factor;
    EXPECT_EQ(tin->triangles.count, c.triangles) << "factor " << c.factor;
    for (const vertexrec* v = tin->vertices.head; v; v = v->next) EXPECT_NEAR(v->z, v->x + 2 * v->y, 1e-9);
    EXPECT_EQ(tin->vertices.scalars.count(), 1) << "only the elevation dataset";
    EXPECT_EQ(tin->vertices.vectors.count(), 0);
    expectLinksExact(*tin);
  }
}

TEST_F(TinSubdivisionTest, ATinWithoutTrianglesStaysAsItIs) {
  tinrec* tin = tnNewTin(false, nullptr, "points");
  addVertices(*tin, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  trSubdivideTriangles(*tin, 4);
  EXPECT_EQ(tin->vertices.count, 3);
  EXPECT_EQ(tin->triangles.count, 0);
}

}  // namespace

// Working around the centre of the TIN must not move the vertices it had: coordinates near zero in a
// TIN that reaches far from it lose digits when shifted by the centre and back.
TEST_F(TinSubdivisionTest, TheVerticesTheTinHadKeepTheirCoordinatesExactly) {
  struct Case {
    std::initializer_list<Point3d> corners;
  } cases[] = {
      {{{0.1, 0.1, 0.1}, {1000000.7, 0.3, 0.7}, {0.3, 1000000.9, 1000.3}}},
      {{{-0.7, -0.3, -3.1}, {0.9, -500000.1, 0.2}, {250000.3, 0.7, 77.7}}},
      {{{3000000.1, 4000000.3, 100.1}, {3000100.7, 4000000.9, 100.3}, {3000000.9, 4000100.1, 130.7}}},
  };
  for (const Case& c : cases) {
    tnResetTinModule();
    tinrec* tin = tnNewTin(false, nullptr, "far");
    const std::vector<vertexrec*> corners = addVertices(*tin, c.corners);
    std::vector<Point3d> before;
    for (const vertexrec* v : corners) before.push_back({v->x, v->y, v->z});
    trTriangulateTinVertices(tin->vertices, tin->triangles);
    ASSERT_EQ(tin->triangles.count, 1);
    trSubdivideTriangles(*tin, 3);
    ASSERT_EQ(tin->vertices.count, 10);
    for (std::size_t k = 0; k < corners.size(); ++k) {
      EXPECT_EQ(corners[k]->x, before[k].x) << "corner " << k;
      EXPECT_EQ(corners[k]->y, before[k].y) << "corner " << k;
      EXPECT_EQ(corners[k]->z, before[k].z) << "corner " << k;
    }
  }
}
