/*
 * Checks the plane, barycentric, tetrahedron and triangle intersection helpers against values
 * worked out by hand on small shapes. Tables of cases cover orientation, tolerance and degenerate
 * input, where the helpers must give zeros, a status or a false result instead of NaN. The helpers
 * write through reference arguments, and some tests chain them: a normal feeds the barycentric
 * setup, whose origin, coefficients and axis feed the weights, which then feed the combination of
 * values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/geom/Barycentric.h"
#include "base/geom/Planes.h"
#include "base/geom/Tetrahedra.h"
#include "base/geom/TriangleIntersections.h"
#include "base/geom/Vectors.h"
#include "platform/RecordingUserInterface.h"

namespace {

// The corners of the unit tetrahedron. O, X, Y turn counter-clockwise seen from +z, so the sign
// expectations below depend on the order in which these points are passed.
const Point3d O{0, 0, 0}, X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1};

TEST(Planes, NormalsAndVolumes) {
  Point3d n;
  gmTriangleNormal(n, O, X, Y);
  // The cross product of two unit edges has length 1, twice the triangle's area of 0.5.
  EXPECT_EQ(n.z, 1);
  EXPECT_DOUBLE_EQ(gmTetrahedronVolume(O, X, Y, Z), 1.0 / 6);
  // The volume is signed: mirroring the fourth point through the plane of the other three flips
  // the sign and keeps the size.
  EXPECT_DOUBLE_EQ(gmTetrahedronVolume(O, X, Y, {0, 0, -1}), -1.0 / 6);
  // The distance is positive on the side of (a - b) x (c - b): below a triangle turning
  // counter-clockwise seen from above, above one turning clockwise.
  struct Case {
    Point3d a, b, c, p;
    double distance;
  } cases[] = {
      {O, X, Y, {5, 5, 3}, -3},
      {O, Y, X, {5, 5, 3}, 3},
      {O, X, Y, {5, 5, -2}, 2},
      {O, X, Z, {1, 4, 1}, 4},
      {O, X, {2, 0, 0}, {1, 1, 1}, 0},
  };
  // Traced for {O, X, Z}: a - b = (-1, 0, 0) and c - b = (-1, 0, 1) have the cross product (0, 1,
  // 0), so the point at y = 4 is at +4. The collinear last case has no normal and must give 0.
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(gmDistanceToPlane(c.a, c.b, c.c, c.p), c.distance);
}

TEST(Planes, PlaneThroughPointsTol) {
  struct Case {
    const char* name;
    Point3d a, b, c;
    // The coefficients of ax + by + cz + d = 0. Their scale depends on the case: the first plane
    // gives 4 at z = 1, so the left side of the equation is a true distance only when the normal
    // has unit length.
    double expected[4];
  } cases[] = {
      {"counter-clockwise keeps the raw normal", {0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, 4, 0}},
      {"clockwise is normalised", {0, 0, 0}, {0, 2, 0}, {2, 0, 0}, {0, 0, -1, 0}},
      {"collinear is all zero", {0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {0, 0, 0, 0}},
      {"coincident is all zero", {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {0, 0, 0, 0}},
      {"vertical plane x = 1", {1, 0, 0}, {1, 1, 0}, {1, 0, 1}, {1, 0, 0, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double p[4];
    gmPlaneThroughPointsTol(c.a, c.b, c.c, p[0], p[1], p[2], p[3], 1e-6);
    // A NaN coefficient fails here too, since EXPECT_NEAR does not accept a NaN difference.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(p[i], c.expected[i], 1e-15);
  }
  double p[4];
  gmPlaneThroughPoints(O, X, {2, 0, 0}, p[0], p[1], p[2], p[3]);  // collinear: zeros, not NaN
  EXPECT_EQ(p[2], 0.0);
}

TEST(Planes, SideOfPlane) {
  // The first four arguments are the plane z = 0, then come the reference point, the tested point
  // and the tolerance. A height of 1e-9 is within 1e-6, so the point counts as on the plane
  // although it is slightly above.
  EXPECT_EQ(gmSideOfPlane(0, 0, 1, 0, {0, 0, 1}, {5, 5, 1e-9}, 1e-6), GM_ON_PLANE);
  EXPECT_EQ(gmSideOfPlane(0, 0, 1, 0, {0, 0, 1}, {5, 5, 2}, 1e-6), GM_SAME_SIDE);
  // A reference point on the plane has no side to share, so a tested point off the plane gets
  // GM_OTHER_SIDE. That answer alone does not prove that the plane separates the two points.
  EXPECT_EQ(gmSideOfPlane(0, 0, 1, 0, {0, 0, 0}, {5, 5, 2}, 1e-6), GM_OTHER_SIDE);  // p on the plane
  // Collinear corners define no plane, and the answer is GM_ON_PLANE even for a point 5 above
  // them.
  EXPECT_EQ(gmSideOfTrianglePlane(O, X, {2, 0, 0}, Z, 0, 0, 5, 1e-6), GM_ON_PLANE);  // degenerate face
}

// The side test answers from the unnormalised normal only where rounding cannot change the answer:
// points placed just inside and just beyond the tolerance, near and far from the origin, get the
// answer of the normalised plane test itself.
TEST(Planes, SideOfTrianglePlaneAgreesWithTheUnitNormalTestAtTheTolerance) {
  const double offsets[] = {0.0, 1.0, 1e3, 1e6};
  const double fractions[] = {0.0, 0.5, 1.0 - 1e-9, 1.0, 1.0 + 1e-9, 1.0 + 1e-6, 2.0, 1e6};
  int compared = 0;
  for (double offset : offsets)
    for (double scale : {1e-3, 1.0, 1e4}) {
      const Point3d a{offset, offset, offset}, b{offset + 3 * scale, offset + 0.5 * scale, offset - scale},
          c{offset + scale, offset + 2 * scale, offset + 0.25 * scale};
      // The reference point is about 3.6 times the scale away from the triangle's plane, far more
      // than the tolerance, so its own side is never in doubt.
      const Point3d p{offset + scale, offset + scale, offset + 4 * scale};
      Point3d n;
      gmTriangleUnitNormal(n, a, b, c);
      // The tolerance grows with the triangle. At offset 1e6 and scale 1e-3 it is 1e-10, less than
      // the gap of about 1.2e-10 between neighbouring doubles of that size.
      const double tol = 1e-7 * scale;
      for (double f : fractions)
        for (double sign : {-1.0, 1.0}) {
          const double d = sign * f * tol;
          const Point3d q{b.x + 0.3 * scale + d * n.x, b.y - 0.2 * scale + d * n.y, b.z + 0.1 * scale + d * n.z};
          SCOPED_TRACE("offset " + std::to_string(offset) + " scale " + std::to_string(scale) + " distance " +
                       std::to_string(d / tol) + " tol");
          // The fourth coefficient is -n.b, which makes the plane equation zero at corner b.
          const int expected = gmSideOfPlane(n.x, n.y, n.z, -gmDotProduct(n, b), p, q, tol);
          EXPECT_EQ(gmSideOfTrianglePlane(a, b, c, p, q.x, q.y, q.z, tol), expected);
          // The filtered test has three outcomes: 1 for on the plane, 0 for off it, and a negative
          // value when it leaves the question open. Only a decided answer has to agree with the
          // full test.
          const int on = gmOnTrianglePlaneFiltered(a, b, c, q, tol);
          if (on >= 0) {
            EXPECT_EQ(on == 1, expected == GM_ON_PLANE);
          }
          ++compared;
        }
    }
  // Four offsets, three scales, eight fractions and two signs make 192 comparisons. The count
  // would expose a loop that was cut short.
  EXPECT_EQ(compared, 4 * 3 * 8 * 2);
}

TEST(Barycentric, WeightsAtVerticesAndCentroid) {
  // A vertical triangle (normal along x) is projected on (y, z).
  Point3d a{2, 0, 0}, b{2, 3, 0}, c{2, 0, 3}, n, origin;
  gmTriangleNormal(n, a, b, c);
  double coef[6];
  // Starts at a value that is no axis, so the 0 expected below must have been written by the
  // setup.
  int axis = -1;
  // Needs the normal computed just before, here (9, 0, 0), whose largest component selects axis 0.
  // The origin, coefficients and axis it writes belong together and go unchanged into each weights
  // call.
  gmBarycentricSetup(a, b, c, n, origin, coef, axis, true);
  EXPECT_EQ(axis, 0);
  Point3d w;
  gmBarycentricWeights(b, origin, coef, axis, w);
  EXPECT_NEAR(w.x, 0, 1e-12);
  EXPECT_NEAR(w.y, 1, 1e-12);
  EXPECT_NEAR(w.z, 0, 1e-12);
  // The centroid: (0 + 3 + 0) / 3 = 1 in y and likewise in z, so each corner weighs one third.
  gmBarycentricWeights({2, 1, 1}, origin, coef, axis, w);
  EXPECT_NEAR(w.x, 1.0 / 3, 1e-12);
  EXPECT_NEAR(w.z, 1.0 / 3, 1e-12);
  Point3d values;
  // Each component is combined separately: 3/3 + 6/3 + 9/3 = 6 for x.
  gmBarycentricCombine({3, 0, 0}, {6, 0, 0}, {9, 0, 0}, w, values);
  EXPECT_NEAR(values.x, 6, 1e-12);
  Point3d untouched{7, 7, 7};
  // An axis outside 0 to 2 leaves the output as it was, so a reused variable would still hold its
  // earlier weights.
  gmBarycentricWeights(b, origin, coef, 5, untouched);
  EXPECT_EQ(untouched.x, 7);
}

TEST(Tetrahedra, CircumsphereOfTheCornerTetrahedron) {
  double cx, cy, cz, r2;
  // The centre (0.5, 0.5, 0.5) is at squared distance 3 * 0.25 = 0.75 from the origin. The last
  // output is this squared radius, not the radius.
  ASSERT_TRUE(gmComputeCircumsphere(O, X, Y, Z, cx, cy, cz, r2, 1e-9));
  EXPECT_NEAR(cx, 0.5, 1e-12);
  EXPECT_NEAR(cy, 0.5, 1e-12);
  EXPECT_NEAR(cz, 0.5, 1e-12);
  EXPECT_NEAR(r2, 0.75, 1e-12);
}

// Tetrahedra far from the origin, thin and large: the centre is equally far from the four corners.
TEST(Tetrahedra, CircumsphereCentreIsEquidistantFromTheCorners) {
  struct Case {
    const char* name;
    Point3d a, b, c, d;
  } cases[] = {
      {"far from the origin", {1e5, 2e5, 3e5}, {1e5 + 2, 2e5, 3e5}, {1e5, 2e5 + 3, 3e5}, {1e5 + 1, 2e5 + 1, 3e5 + 1}},
      {"thin sliver", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.3, 0.4, 1e-4}},
      {"large", {-5e3, 0, 0}, {5e3, 1, 0}, {0, 7e3, 2}, {10, 20, 4e3}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    double cx, cy, cz, r2;
    ASSERT_TRUE(gmComputeCircumsphere(t.a, t.b, t.c, t.d, cx, cy, cz, r2, 1e-12));
    for (const Point3d& q : {t.a, t.b, t.c, t.d}) {
      const double d2 = (q.x - cx) * (q.x - cx) + (q.y - cy) * (q.y - cy) + (q.z - cz) * (q.z - cz);
      // The tolerance is relative because the spheres differ so much in size. The sliver's centre
      // lies about 2250 below its base, which makes r2 about 5.06e6.
      EXPECT_NEAR(d2, r2, 1e-9 * r2);
    }
  }
}

TEST(Tetrahedra, FlatTetrahedronIsReportedAndGivesNoNaN) {
  // Has to exist before the call below, so that the error message lands in its list.
  RecordingUserInterface recorder;
  double cx, cy, cz, r2;
  EXPECT_FALSE(gmComputeCircumsphere(O, X, Y, {1, 1, 0}, cx, cy, cz, r2, 1e-9));
  // An ASSERT, because the next lines index the first message and would read past an empty list.
  ASSERT_EQ(recorder.messages.size(), 1u);
  EXPECT_EQ(recorder.messages[0].icon, MessageIcon::Error);
  EXPECT_EQ(recorder.messages[0].text, "Badly formed tetrahedron in gmComputeCircumsphere");
  // The outputs are written on failure too, and must be finite for a caller that ignores the
  // result.
  EXPECT_FALSE(std::isnan(cx) || std::isnan(r2) || std::isinf(r2));
  EXPECT_TRUE(gmTetrahedronIsDegenerate(O, X, Y, {1, 1, 0}, 1e-9));
  EXPECT_FALSE(gmTetrahedronIsDegenerate(O, X, Y, Z, 1e-9));
}

TEST(Tetrahedra, Circumcircle2D) {
  double cx, cy, r2;
  // The right angle is at the origin, so the centre is the middle of the hypotenuse, (1, 1), and
  // r2 = 1 + 1 = 2.
  ASSERT_TRUE(gmCircumcircle2D({0, 0, 0}, {2, 0, 0}, {0, 2, 0}, cx, cy, r2, 1e-9));
  EXPECT_DOUBLE_EQ(cx, 1);
  EXPECT_DOUBLE_EQ(cy, 1);
  EXPECT_DOUBLE_EQ(r2, 2);
  EXPECT_FALSE(gmCircumcircle2D({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, cx, cy, r2, 1e-9));
  EXPECT_TRUE(std::isfinite(cx) && std::isfinite(cy) && std::isfinite(r2));
  // With a tolerance of zero the collinear points must still be refused, so a determinant of
  // exactly 0 has to count as degenerate.
  EXPECT_FALSE(gmCircumcircle2D({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, cx, cy, r2, 0.0));
  EXPECT_TRUE(std::isfinite(r2));
}

TEST(TriangleIntersections, LineAndSegment) {
  Point3d hit;
  EXPECT_FALSE(gmLineTriangleIntersection({0, 0, 1}, {1, 1, 1}, O, X, Y, &hit));  // parallel
  // The line is unbounded: both given points lie above the triangle, yet the hit at z = 0 beyond
  // them counts. The segment test further down refuses such a case.
  EXPECT_TRUE(gmLineTriangleIntersection({0.2, 0.2, 5}, {0.2, 0.2, 4}, O, X, Y, &hit));
  EXPECT_DOUBLE_EQ(hit.z, 0);
  // The hit pointer is optional, and the triangle's boundary belongs to it.
  EXPECT_TRUE(gmLineTriangleIntersection({1, 0, 5}, {1, 0, -5}, O, X, Y, nullptr));  // through a vertex
  // 0.8 + 0.8 = 1.6 exceeds 1, so the point is beyond the edge from X to Y.
  EXPECT_FALSE(gmLineTriangleIntersection({0.8, 0.8, 5}, {0.8, 0.8, -5}, O, X, Y, nullptr));
  double dist;
  ASSERT_TRUE(gmSegmentTriangleIntersection({0.25, 0.25, 2}, {0.25, 0.25, -2}, O, X, Y, dist, hit));
  // A length, not a fraction of the segment, which would be 0.5 here.
  EXPECT_DOUBLE_EQ(dist, 2);
  EXPECT_FALSE(gmSegmentTriangleIntersection({0.25, 0.25, 2}, {0.25, 0.25, 1}, O, X, Y, dist, hit));

  const Point3d tri[3] = {O, X, Y};
  EXPECT_EQ(gmSegmentTriangleParametric({0.1, 0.1, 1}, {0.1, 0.1, -1}, tri, hit), GM_INTERSECTION);
  EXPECT_EQ(gmSegmentTriangleParametric({2, 2, 1}, {2, 2, -1}, tri, hit), GM_NO_INTERSECTION);
  // This segment runs through the triangle but within its plane, which gets a status of its own,
  // so comparing with GM_INTERSECTION alone misses it.
  EXPECT_EQ(gmSegmentTriangleParametric({0, 0, 0}, {1, 1, 0}, tri, hit), GM_SEGMENT_IN_PLANE);
  const Point3d flat[3] = {O, X, {2, 0, 0}};
  EXPECT_EQ(gmSegmentTriangleParametric({0, 0, 1}, {0, 0, -1}, flat, hit), GM_DEGENERATE_TRIANGLE);
}

TEST(TriangleIntersections, TrianglePlane) {
  const double z0[4] = {0, 0, 1, -0.5}, xPlane[4] = {1, 0, 0, 0};
  const Point3d tri[3] = {{0, 0, 0}, {1, 0, 1}, {0, 1, 1}};
  Point3d seg[2];
  // The plane z = 0.5 separates the corner at z = 0 from the two at z = 1, so the cut joins the
  // midpoints (0.5, 0, 0.5) and (0, 0.5, 0.5).
  ASSERT_EQ(gmTrianglePlaneIntersection(z0, tri, xPlane, seg, 1e-9), 1);
  EXPECT_DOUBLE_EQ(seg[0].z, 0.5);
  EXPECT_DOUBLE_EQ(seg[1].z, 0.5);
  // Oriented: m . ((second - first) x k) >= 0.
  double dx = seg[1].x - seg[0].x, dy = seg[1].y - seg[0].y, dz = seg[1].z - seg[0].z;
  // Here m = (0, 0, 1) and k = (1, 0, 0), so the expression reduces to -dy: the segment must run
  // towards smaller y.
  EXPECT_GE(z0[0] * 0 + z0[1] * (dz * 1 - dx * 0) + z0[2] * (dx * 0 - dy * 1), 0.0);
  const double flip[4] = {0, 0, -1, 0.5};
  // The triangle itself crosses z = 0.5, so the answer 2 comes from comparing the two plane
  // equations. The flipped equation describes the same plane facing the other way and gives 3.
  EXPECT_EQ(gmTrianglePlaneIntersection(z0, tri, z0, seg, 1e-9), 2);
  EXPECT_EQ(gmTrianglePlaneIntersection(z0, tri, flip, seg, 1e-9), 3);
  // The plane z = 5, with all three corners below it.
  const double far[4] = {0, 0, 1, -5};
  EXPECT_EQ(gmTrianglePlaneIntersection(far, tri, xPlane, seg, 1e-9), 0);
}

TEST(TriangleIntersections, PlaneBasisPointsLieOnThePlane) {
  const double planes[][4] = {{0, 0, 1, -2}, {0, 0, -1, 2}, {1, 2, 3, 4}, {-3, 0.5, 0, 1}};
  for (const auto& p : planes) {
    Point3d q[3];
    gmPlaneBasisPoints(q[0], q[1], q[2], p[0], p[1], p[2], p[3]);
    for (const Point3d& v : q) EXPECT_NEAR(p[0] * v.x + p[1] * v.y + p[2] * v.z + p[3], 0, 1e-12);
    Point3d n;
    gmTriangleNormal(n, q[0], q[1], q[2]);
    EXPECT_GT(std::fabs(n.x) + std::fabs(n.y) + std::fabs(n.z), 1e-9);  // the three span the plane
  }
  Point3d d;
  // Dropping axis 1 removes the 2 and moves z into the y slot, giving (1, 3).
  gmDropAxis(d, {1, 2, 3}, 1);
  EXPECT_EQ(d.x, 1);
  EXPECT_EQ(d.y, 3);
  EXPECT_EQ(gmDominantAxis(O, X, Y), 2);
}

}  // namespace
