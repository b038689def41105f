/*
 * Checks the surface walker on TINs: finding the triangle under a point, stepping to a neighbour,
 * testing the extents and interpolating. The walker remembers its source, so a test that searches
 * first calls swSetTinSource, directly or through lattice(). A handle is then initialised, filled
 * by a locator, swFirstTriangle or swSetTinHandle, and passed on to the step or the interpolation.
 * Regular cases use a lattice whose values form a plane; degenerate ones join collinear vertices
 * by hand.
 */
#include <cmath>
#include <string>

#include "TinFixture.h"
#include "base/geom/Lines.h"
#include "base/geom/Tolerance.h"
#include "geom/tin/SurfaceWalker.h"
#include "geom/tin/TinTriangulation.h"

namespace {

class SurfaceWalkerTest : public TinTest {
 protected:
  // z = x + 2y on a 5 x 5 lattice of spacing 1, triangulated; each vertex's value its z.
  tinrec* lattice() {
    tinrec* tin = tnNewTin(false, nullptr, "lattice");
    for (int j = 0; j <= 4; ++j)
      for (int i = 0; i <= 4; ++i) {
        vertexrec* v = nullptr;
        vrAddVertex(tin->vertices, v, true);
        v->x = i, v->y = j, v->z = i + 2.0 * j;
        v->scalarValue = static_cast<float>(v->z);
      }
    // The four corners of a lattice cell lie on one circle, so either diagonal is a valid Delaunay
    // choice. With values on a plane, the interpolated result is the same for both.
    trTriangulateTinVertices(tin->vertices, tin->triangles);
    swSetTinSource(&tin->vertices, &tin->triangles);
    return tin;
  }
};

TEST_F(SurfaceWalkerTest, EveryLocatorFindsInsidePointsEdgesAndVerticesAndRefusesOutsidePoints) {
  lattice();
  struct Case {
    double x, y;
    bool found;
  } cases[] = {{0.3, 0.2, true}, {3.7, 3.9, true}, {2.0, 1.5, true},  {2.0, 2.0, true},
               {0.0, 0.0, true}, {4.0, 4.0, true}, {5.0, 1.0, false}, {-0.1, 2.0, false}};
  using Locator = bool (*)(double, double, swhandlerec&);
  const Locator locators[] = {swLocateByWalking, swLocateByWalkingTolerant, swLocateAlongLine, swLocateNearNode,
                              swLocateBySearch};
  for (const Case& c : cases) {
    for (Locator locate : locators) {
      swhandlerec h;
      swInitHandle(h);
      const bool found = locate(c.x, c.y, h);
      EXPECT_EQ(found, c.found) << c.x << ", " << c.y;
      if (!found) continue;
      EXPECT_TRUE(gmPointInTriangle2D(h.p, h.q, h.r, c.x, c.y, 1e-9)) << c.x << ", " << c.y;
      double value = 0;
      swInterpolate(h, c.x, c.y, &value, 1, gmTolerance);
      EXPECT_NEAR(value, c.x + 2 * c.y, 1e-9) << "the plane's value";
    }
  }
}

TEST_F(SurfaceWalkerTest, StepsAcrossAnEdgeLandOnTheSharedEdgeReversedAndStopAtTheBoundary) {
  lattice();
  swhandlerec h, next;
  swInitHandle(h);
  swFirstTriangle(h);
  int interior = 0, boundary = 0;
  for (int e = 0; e < 3; ++e) {
    const int shared = swStepAcrossEdge(h, e, next);
    if (shared < 0) {
      ++boundary;
      EXPECT_TRUE(swIsEmptyHandle(next));
      continue;
    }
    ++interior;
    const Point3d* from[3] = {&next.p, &next.q, &next.r};
    const Point3d* of[3] = {&h.p, &h.q, &h.r};
    EXPECT_EQ(from[shared]->x, of[(e + 1) % 3]->x);
    EXPECT_EQ(from[shared]->y, of[(e + 1) % 3]->y);
    EXPECT_EQ(from[(shared + 1) % 3]->x, of[e]->x);
    EXPECT_EQ(from[(shared + 1) % 3]->y, of[e]->y);
    EXPECT_GT(swTriangleArea(next), 0.0);
  }
  EXPECT_EQ(interior + boundary, 3);
}

TEST_F(SurfaceWalkerTest, AWalkAmongDegenerateTrianglesEndsAtTheStepLimit) {
  tinrec* tin = tnNewTin(false, nullptr, "flat");
  auto v = addVertices(*tin, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
  // Two collinear triangles across one edge: each sends the walk back to the other.
  addTriangle(tin->triangles, v[0], v[1], v[2]);
  // Naming v1 before v0 makes this triangle run along the shared edge in the opposite direction,
  // as neighbours do. The point sought lies off the line y = 0 that holds every vertex, so no
  // triangle can contain it.
  addTriangle(tin->triangles, v[1], v[0], v[3]);
  swSetTinSource(&tin->vertices, &tin->triangles);
  swhandlerec h;
  swInitHandle(h);
  EXPECT_FALSE(swLocateByWalking(0.5, 1.0, h));
}

TEST_F(SurfaceWalkerTest, TheCachedExtentsFollowNewVertices) {
  tinrec* tin = lattice();
  EXPECT_FALSE(swTinExtentsContain(10.0, 10.0, SW_KIND_TIN));
  // The lattice is 4 wide, so the margin is 0.08 and the limit 4.08, just beyond 4.05.
  EXPECT_TRUE(swTinExtentsContain(4.05, 2.0, SW_KIND_TIN)) << "2% margin";
  // The source is not set again and the new vertex is in no triangle, so the extents must be
  // renewed from the vertex list itself.
  addVertices(*tin, {{10.0, 10.0, 0.0}});
  EXPECT_TRUE(swTinExtentsContain(10.0, 10.0, SW_KIND_TIN));
}

TEST_F(SurfaceWalkerTest, AVerticalTriangleInterpolatesWithTheToleranceNotInfinity) {
  tinrec* tin = tnNewTin(false, nullptr, "wall");
  auto v = addVertices(*tin, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  tintrianglerec* t = addTriangle(tin->triangles, v[0], v[1], v[2]);
  swhandlerec h;
  swInitHandle(h);
  // The handle is set straight from the triangle, with no search. Seen in plan the triangle has
  // zero area, which would be a zero divisor, so only a finite result is required, not a
  // particular value.
  swSetTinHandle(h, t, 0);
  double value = 0;
  swInterpolate(h, 0.5, 0.0, &value, 1, 1e-6);
  EXPECT_TRUE(std::isfinite(value));
}

}  // namespace
