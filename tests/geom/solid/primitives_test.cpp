/*
 * Builds boxes, spheres and cylinders as triangle lists and checks their counts and enclosed
 * volume. Each case runs through one helper that sets the primitive up, converts it, measures the
 * list and frees it. The facing of the triangles is not looked at directly but is judged by the
 * volume.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/geometry/TriList.h"
#include "geom/solid/Primitives.h"

namespace {

// Holds plain copies of the measures, because the list itself is freed before the helper returns.
struct Built {
  int triangles = 0, points = 0, normals = 0;
  double volume = 0.0;
};

// The primitive is taken by value, so setting it up leaves the caller's copy alone and the sphere
// test can pass the same one twice.
Built build(int type, primitiverec p, double d1, double d2 = 0, double d3 = 0) {
  prSetupPrimitive(p, type);
  trilistrec* list = nullptr;
  // EXPECT is used because gtest's ASSERT macros cannot return from a function that yields a
  // value.
  EXPECT_EQ(prPrimitiveToTriList(type, p, list, 2, d1, d2, d3), 1);
  Built b{list->numTriangles, list->numPoints, list->numNormals, soTriListVolume(list)};
  soFreeTriList(list);
  return b;
}

primitiverec box(Point3d origin, Point3d e1, Point3d e2, Point3d e3) {
  primitiverec p;
  p.ppiped.origin = origin, p.ppiped.e1 = e1, p.ppiped.e2 = e2, p.ppiped.e3 = e3;
  return p;
}

primitiverec cylinder(Point3d base, Point3d top, double radius, bool capped) {
  primitiverec p;
  p.cylinder.base = base, p.cylinder.top = top, p.cylinder.radius = radius, p.cylinder.capped = capped;
  return p;
}

// The first case has e1 x e2 . e3 = -1e6 and the second +1e6, yet both must give a volume of +1e6.
TEST(Primitives, ParallelepipedsFaceOutwardForEitherHandedness) {
  struct Case {
    const char* name;
    primitiverec p;
  } cases[] = {
      {"left-handed edges", box({0, 100, 100}, {100, 0, 0}, {0, 0, -100}, {0, -100, 0})},
      {"right-handed edges", box({0, 0, 0}, {100, 0, 0}, {0, 100, 0}, {0, 0, 100})},
  };
  for (const Case& c : cases) {
    const Built b = build(PR_PPIPED, c.p, 0);
    EXPECT_EQ(b.triangles, 12) << c.name;
    EXPECT_EQ(b.points, 8) << c.name;
    EXPECT_NEAR(b.volume, 1e6, 1e-6) << c.name;
  }
}

// The counts are 12 * 2 * 2 = 48 and 12 * 9 * 9 = 972. Flat facets cut inside the ball, so the
// volume falls short of it, here by less than 5 percent.
TEST(Primitives, SphereCountsAndVolumeJustBelowTheTrueBall) {
  primitiverec p;
  p.sphere.radius = 100;
  EXPECT_EQ(build(PR_SPHERE, p, 1).triangles, 48);
  const Built fine = build(PR_SPHERE, p, 8);
  EXPECT_EQ(fine.triangles, 972);
  const double ball = 4.0 / 3.0 * std::numbers::pi * 1e6;
  EXPECT_LT(fine.volume, ball);
  EXPECT_GT(fine.volume, 0.95 * ball);
}

TEST(Primitives, CylinderFacesOutwardWhicheverEndIsTheBase) {
  const double drum = std::numbers::pi * 50 * 50 * 100;
  for (const auto& [base, top] : {std::pair<Point3d, Point3d>{{0, 0, 0}, {0, 0, 100}},
                                  std::pair<Point3d, Point3d>{{0, 0, 100}, {0, 0, 0}},
                                  std::pair<Point3d, Point3d>{{0, 0, 0}, {100, 0, 0}}}) {
    const Built b = build(PR_CYLINDER, cylinder(base, top, 50, true), 8);
    // The wall takes 72 triangles, as the uncapped case below confirms, and the two caps add 324.
    EXPECT_EQ(b.triangles, 72 + 324);
    EXPECT_LT(b.volume, drum);
    EXPECT_GT(b.volume, 0.95 * drum) << "axis along " << top.x - base.x << "," << top.z - base.z;
  }
  EXPECT_EQ(build(PR_CYLINDER, cylinder({0, 0, 0}, {0, 0, 100}, 50, false), 8).triangles, 72);
}

}  // namespace
