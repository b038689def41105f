/*
 * Lays planar TINs over the same 10 by 10 square and checks the segments in which their surfaces
 * cut each other. squareTin makes a TIN whose z comes from a function of x and y; intersect puts
 * the TINs into a table, runs the pair routine over it and hands back the collected segments for
 * the tests to measure. The last test calls the clipping of a segment to a single triangle
 * directly.
 */
#include <cmath>
#include <functional>
#include <vector>

#include "TinFixture.h"
#include "display/contour/ContourList.h"
#include "geom/tin/TinIntersection.h"

namespace {

class TinIntersectionTest : public TinTest {
 protected:
  // The square 0..10 as two triangles, z given by the plane.
  static tinrec* squareTin(const char* name, const std::function<double(double, double)>& z) {
    tinrec* tin = tnNewTin(false, nullptr, name);
    std::vector<vertexrec*> v;
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}})
      v.push_back(addVertices(*tin, {{x, y, z(x, y)}})[0]);
    // Both triangles run counter-clockwise in plan and share the diagonal from (0, 0) to (10, 10).
    addTriangle(tin->triangles, v[0], v[1], v[2]);
    addTriangle(tin->triangles, v[0], v[2], v[3]);
    return tin;
  }
  // Every segment of the pairs in table order.
  static std::vector<contoursegmentrec> intersect(const std::vector<tinrec*>& tins) {
    bool error = false, abort = false;
    const std::vector<tntinboxrec> table = tniSetUpTinArray(tins, error);
    EXPECT_FALSE(error);
    contourvalueentry entry;
    // Starting j past i meets each pair once and no TIN with itself. All pairs collect into the
    // same entry, so the order of its segments shows the order of the pairs.
    for (int i = 0; i < static_cast<int>(table.size()); ++i)
      for (int j = i + 1; j < static_cast<int>(table.size()); ++j) tniIntersectTinPair(table, i, j, &entry, abort);
    return entry.loops.empty() ? std::vector<contoursegmentrec>{} : entry.loops.front().segments;
  }
  static double length(const contoursegmentrec& s) {
    return std::hypot(s.end.x - s.start.x, s.end.y - s.start.y, s.end.z - s.start.z);
  }
};

TEST_F(TinIntersectionTest, TwoPlanesCrossingGiveOneStraightLineWhereBothTinsAre) {
  tinrec* flat = squareTin("flat", [](double, double) { return 0.0; });
  tinrec* tilted = squareTin("tilted", [](double x, double) { return x - 5.0; });
  double total = 0.0;
  for (const contoursegmentrec& s : intersect({flat, tilted})) {
    for (const Point3d& p : {s.start, s.end}) {
      EXPECT_NEAR(p.x, 5.0, 1e-9);
      EXPECT_NEAR(p.z, 0.0, 1e-9);
      EXPECT_GE(p.y, -1e-9);
      EXPECT_LE(p.y, 10.0 + 1e-9);
    }
    // The diagonal crosses the line at (5, 5), so the line may arrive in pieces. Their summed
    // length catches a missing piece as well as one reported twice.
    total += length(s);
  }
  EXPECT_NEAR(total, 10.0, 1e-6) << "the whole line once";
}

TEST_F(TinIntersectionTest, CoincidentOrParallelTinsGiveNoLines) {
  const auto tiltedPlane = [](double x, double y) { return 0.3 * x + 0.1 * y; };
  tinrec* tin = squareTin("tin", tiltedPlane);
  tinrec* copy = squareTin("copy", tiltedPlane);
  tinrec* above = squareTin("above", [&](double x, double y) { return tiltedPlane(x, y) + 1.0; });
  EXPECT_TRUE(intersect({tin, copy}).empty()) << "coplanar triangles";
  EXPECT_TRUE(intersect({tin, above}).empty()) << "parallel and apart";
}

TEST_F(TinIntersectionTest, ThreeTinsArePairedOneTwoThenOneThreeThenTwoThree) {
  tinrec* flat = squareTin("flat", [](double, double) { return 0.0; });
  tinrec* alongX = squareTin("x", [](double x, double) { return x - 5.0; });
  tinrec* alongY = squareTin("y", [](double, double y) { return y - 3.0; });
  std::vector<int> pairs;  // 12 on x = 5, 13 on y = 3, 23 on y = x - 2
  for (const contoursegmentrec& s : intersect({flat, alongX, alongY})) {
    // The three lines meet at (5, 3), where a segment of no length would fit every pair and so
    // cannot tell which one made it.
    if (length(s) < 1e-9) continue;
    const int pair = std::fabs(s.start.x - 5) < 1e-9 && std::fabs(s.end.x - 5) < 1e-9   ? 12
                     : std::fabs(s.start.y - 3) < 1e-9 && std::fabs(s.end.y - 3) < 1e-9 ? 13
                                                                                         : 23;
    // Only a change of pair is recorded: several segments of one pair in a row count once, while a
    // pair that came back later would add an entry.
    if (pairs.empty() || pairs.back() != pair) pairs.push_back(pair);
  }
  EXPECT_EQ(pairs, (std::vector<int>{12, 13, 23}));
}

TEST_F(TinIntersectionTest, ClippingToATriangle) {
  // On the long edge x + y = 10, so a segment along y = 2 leaves the triangle at x = 8; coming
  // from the left it enters at x = 0.
  const Point3d a[3] = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}};
  const double plane[4] = {0, 0, -1, 0};
  struct Case {
    const char* name;
    Point3d p, q;
    bool kept;
    Point3d clippedP, clippedQ;
  } cases[] = {
      {"inside", {1, 1, 0}, {3, 2, 0}, true, {1, 1, 0}, {3, 2, 0}},
      {"end on an edge is kept whole", {2, 0, 0}, {2, 5, 0}, true, {2, 0, 0}, {2, 5, 0}},
      {"along an edge is a miss", {1, 0, 0}, {5, 0, 0}, false, {}, {}},
      {"leaving through the long edge", {2, 2, 0}, {20, 2, 0}, true, {2, 2, 0}, {8, 2, 0}},
      {"through from outside to outside", {-5, 2, 0}, {20, 2, 0}, true, {0, 2, 0}, {8, 2, 0}},
      {"beside the triangle", {-5, -5, 0}, {-1, -2, 0}, false, {}, {}},
  };
  for (const Case& c : cases) {
    // The clip moves the end points it is given, so it works on copies of the case's points.
    Point3d p = c.p, q = c.q;
    ASSERT_EQ(tniClipSegmentToTriangle(a, plane, p, q), c.kept) << c.name;
    if (!c.kept) continue;
    EXPECT_NEAR(p.x, c.clippedP.x, 1e-9) << c.name;
    EXPECT_NEAR(p.y, c.clippedP.y, 1e-9) << c.name;
    EXPECT_NEAR(q.x, c.clippedQ.x, 1e-9) << c.name;
    EXPECT_NEAR(q.y, c.clippedQ.y, 1e-9) << c.name;
  }
}

}  // namespace
