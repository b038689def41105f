#include "base/geom/TinHull.h"

#include "base/geom/Lines.h"
#include "base/geom/TinTriangles.h"

namespace {

// Turns around the pivot across edge (pivot position + shift) mod 3 until that edge is on the hull.
// Around an inner vertex the turn comes back to where it began: at most one step per triangle.
bool turnAroundPivot(const trTinAccess& tin, int& triangle, int pivotPosition, int shift, int& edge) {
  int pivot = tin.triangleVertex(triangle, pivotPosition);
  int t = triangle;
  for (int step = 0; step <= tin.triangleCount(); ++step) {
    int e = (trVertexPosition(tin, t, pivot) + shift) % 3;
    int next = tin.adjacentTriangle(t, e);
    if (next < 0) {
      triangle = t;
      edge = e;
      return true;
    }
    if (trVertexPosition(tin, next, pivot) < 0) return false;  // inconsistent links
    t = next;
  }
  return false;
}

}  // namespace

int trFindHullTriangle(const trTinAccess& tin, int& edge) {
  for (int t = 0; t < tin.triangleCount(); ++t)
    for (int e = 0; e < 3; ++e)
      if (tin.adjacentTriangle(t, e) < 0) {
        edge = e;
        return t;
      }
  return -1;
}

bool trTurnToHullEnd(const trTinAccess& tin, int& triangle, int& edge) {
  return turnAroundPivot(tin, triangle, edge, 2, edge);
}

bool trTurnToHullStart(const trTinAccess& tin, int& triangle, int& edge) {
  return turnAroundPivot(tin, triangle, (edge + 1) % 3, 0, edge);
}

void trNearestHullEdge(const trTinAccess& tin, double x, double y, int& triangle, int& edge) {
  bool found = false;
  double best = 0.0;
  for (int t = 0; t < tin.triangleCount(); ++t) {
    for (int e = 0; e < 3; ++e) {
      if (tin.adjacentTriangle(t, e) >= 0) continue;
      Point3d a = tin.vertexLocation(tin.triangleVertex(t, e));
      Point3d b = tin.vertexLocation(tin.triangleVertex(t, (e + 1) % 3));
      Point3d inner = tin.vertexLocation(tin.triangleVertex(t, (e + 2) % 3));
      if (gmPointOnSideOfLineG(a, b, inner, x, y)) continue;
      double d = gmDistanceToSegment2DG(a, b, x, y);
      if (!found || d < best) {
        found = true;
        best = d;
        triangle = t;
        edge = e;
      }
    }
  }
}
