/*
 * Answers plan and plane questions about single triangles, reading the TIN afresh on each call so
 * that edits show at once. The routines that need coordinates copy the three corners with
 * cornersOf, in the TIN's vertex order, and work on that copy.
 */
#include "base/geom/TinTriangles.h"

#include <algorithm>
#include <cmath>

#include "base/geom/Distances.h"
#include "base/geom/Lines.h"
#include "base/geom/Planes.h"
#include "base/geom/Tolerance.h"

namespace {

struct Corners {
  Point3d p[3];
};

Corners cornersOf(const trTinAccess& tin, int triangle) {
  Corners c;
  for (int i = 0; i < 3; ++i) c.p[i] = tin.vertexLocation(tin.triangleVertex(triangle, i));
  return c;
}

// The common plane coefficients with every sign turned (c negative for a counter-clockwise triangle).
void planeThrough(const Corners& t, double& a, double& b, double& c, double& d) {
  gmPlaneCoefficients(t.p[0], t.p[1], t.p[2], a, b, c, d);
  a = -a, b = -b, c = -c, d = -d;
}

}  // namespace

int trVertexPosition(const trTinAccess& tin, int triangle, int vertex) {
  for (int i = 0; i < 3; ++i)
    if (tin.triangleVertex(triangle, i) == vertex) return i;
  return -1;
}

double trSignedArea2D(const trTinAccess& tin, int triangle) {
  Corners t = cornersOf(tin, triangle);
  return ((t.p[1].x - t.p[0].x) * (t.p[2].y - t.p[0].y) - (t.p[2].x - t.p[0].x) * (t.p[1].y - t.p[0].y)) / 2;
}

void trPlaneOfElevations(const trTinAccess& tin, int triangle, double& a, double& b, double& c, double& d) {
  planeThrough(cornersOf(tin, triangle), a, b, c, d);
}

void trPlaneOfValues(const trTinAccess& tin, int triangle, double& a, double& b, double& c, double& d) {
  Corners t = cornersOf(tin, triangle);
  // Only the copy's z changes; x and y stay, so the plane of values lies over the same plan
  // triangle as the plane of elevations.
  for (int i = 0; i < 3; ++i) t.p[i].z = tin.vertexValue(tin.triangleVertex(triangle, i));
  planeThrough(t, a, b, c, d);
}

void trCircumcircle(const trTinAccess& tin, int triangle, double& cx, double& cy, double& r2, bool& degenerate) {
  Corners t = cornersOf(tin, triangle);
  const Point3d &p0 = t.p[0], &p1 = t.p[1], &p2 = t.p[2];
  double dx1 = p1.x - p0.x, dy1 = p1.y - p0.y, dx2 = p2.x - p0.x, dy2 = p2.y - p0.y;
  double g = dx1 * dy2 - dy1 * dx2;
  // The negated comparison also catches a NaN area, and the test for zero protects the division
  // when gmTolerance is not positive.
  degenerate = !(std::fabs(g) >= gmTolerance) || g == 0.0;
  if (degenerate) g = gmTolerance > 0.0 ? gmTolerance : kDefaultGeometricTolerance;
  // The centre lies on two perpendicular bisectors, dx1 cx + dy1 cy = f and dx2 cx + dy2 cy = e,
  // solved by Cramer's rule with determinant g. For (0, 0), (4, 0), (0, 2): g = 8, f = 8, e = 2,
  // so the centre is (2, 1) and r2 = 5.
  double e = dx2 * (p0.x + p2.x) / 2 + dy2 * (p0.y + p2.y) / 2;
  double f = dx1 * (p1.x + p0.x) / 2 + dy1 * (p0.y + p1.y) / 2;
  cx = (dy2 * f - dy1 * e) / g;
  cy = (dx1 * e - dx2 * f) / g;
  r2 = (p0.y - cy) * (p0.y - cy) + (p0.x - cx) * (p0.x - cx);
}

bool trContainsPoint(const trTinAccess& tin, int triangle, double x, double y) {
  Corners t = cornersOf(tin, triangle);
  return gmPointInTriangle2DG(t.p[0], t.p[1], t.p[2], x, y);
}

int trNearestVertex(const trTinAccess& tin, int triangle, double x, double y) {
  Corners t = cornersOf(tin, triangle);
  double d[3];
  for (int i = 0; i < 3; ++i) d[i] = gmDistance2DCoords(t.p[i].x, t.p[i].y, x, y);
  int nearest = 0;
  // Ties go to the lower position: distances 3, 2, 2 give vertex 1.
  if (d[2] < d[0] && d[2] < d[1]) nearest = 2;
  else if (d[1] < d[0]) nearest = 1;
  return tin.triangleVertex(triangle, nearest);
}

void vrElevationRange(const trTinAccess& tin, double& max, double& min) {
  max = min = 0.0;
  for (int v = 0; v < tin.vertexCount(); ++v) {
    double z = tin.vertexLocation(v).z;
    // The first vertex replaces the starting 0, which would otherwise turn a range of 120 to 180
    // into 0 to 180.
    max = v == 0 ? z : std::max(max, z);
    min = v == 0 ? z : std::min(min, z);
  }
}
