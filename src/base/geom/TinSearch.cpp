/*
 * Locates triangles and vertices by plan position. The walk crosses one edge per step, so a start
 * near the point makes it short; trFindTriangle backs it with a scan of the triangle list,
 * tnFindNearestVertex with a scan of the vertices. The latter also keeps the last triangle it
 * found as the start of its next walk, and that index is shared by every TIN passed to it.
 */
#include "base/geom/TinSearch.h"

#include "base/geom/Distances.h"
#include "base/geom/Lines.h"
#include "base/geom/TinTriangles.h"

namespace {

int gRememberedTriangle = -1;

// The first edge of the triangle whose inner side the point is not on, or -1 when it holds the point.
int edgeTowards(const trTinAccess& tin, int triangle, double x, double y) {
  Point3d p[3];
  for (int i = 0; i < 3; ++i) p[i] = tin.vertexLocation(tin.triangleVertex(triangle, i));
  for (int edge = 0; edge < 3; ++edge)
    if (!gmPointOnSideOfLineG(p[edge], p[(edge + 1) % 3], p[(edge + 2) % 3], x, y)) return edge;
  return -1;
}

}  // namespace

int trWalkToPoint(const trTinAccess& tin, int start, double x, double y, bool& notFound, bool& steppedOffHull) {
  notFound = true;
  steppedOffHull = false;
  int count = tin.triangleCount();
  // A start out of range, be it -1 or an index left over from a longer list, becomes triangle 0.
  int triangle = start >= 0 && start < count ? start : 0;
  // A walk over a consistent TIN never needs more steps than there are triangles.
  for (int step = 0; step < count && triangle >= 0; ++step) {
    int edge = edgeTowards(tin, triangle, x, y);
    if (edge < 0) {
      notFound = false;
      return triangle;
    }
    triangle = tin.adjacentTriangle(triangle, edge);
  }
  // Running out of steps leaves a valid index here, so only crossing a hull edge sets the flag. An
  // empty TIN leaves it false too.
  steppedOffHull = triangle < 0;
  return -1;
}

int trWalkToPoint(const trTinAccess& tin, int start, double x, double y, bool& notFound) {
  bool steppedOffHull = false;
  return trWalkToPoint(tin, start, x, y, notFound, steppedOffHull);
}

int trFindTriangleLinear(const trTinAccess& tin, double x, double y, bool& notFound) {
  for (int t = 0; t < tin.triangleCount(); ++t) {
    if (trContainsPoint(tin, t, x, y)) {
      notFound = false;
      return t;
    }
  }
  notFound = true;
  return -1;
}

int trFindTriangle(const trTinAccess& tin, double x, double y, bool& notFound) {
  int triangle = trWalkToPoint(tin, 0, x, y, notFound);
  return notFound ? trFindTriangleLinear(tin, x, y, notFound) : triangle;
}

int vrNearestVertex(const trTinAccess& tin, double x, double y) {
  int nearest = -1;
  double best = 0.0;
  for (int v = 0; v < tin.vertexCount(); ++v) {
    Point3d p = tin.vertexLocation(v);
    double d = gmDistance2DCoords(p.x, p.y, x, y);
    if (nearest < 0 || d < best) {
      nearest = v;
      best = d;
    }
  }
  return nearest;
}

int tnFindNearestVertex(const trTinAccess& tin, double x, double y) {
  bool notFound = true;
  int triangle = trWalkToPoint(tin, gRememberedTriangle, x, y, notFound);
  // A failed walk keeps the remembered triangle, so one point outside the TIN does not cost the
  // next call its start.
  if (notFound) return vrNearestVertex(tin, x, y);
  gRememberedTriangle = triangle;
  return trNearestVertex(tin, triangle, x, y);
}

void tnForgetRememberedTriangle() { gRememberedTriangle = -1; }
