/*
 * Measures and orients polygon rings and tells whether a point is inside, outside or on the
 * border. Rings close from the last vertex to the first, and integer and double points share the
 * same templates. The plan tests and the 3D test both use crossingTest; they differ in how
 * vertices are projected and in the answer when the counts to the left and right disagree in
 * parity.
 */
#include "base/geom/Polygons.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/geom/Tolerance.h"

namespace {

template <class P>
double shoelaceArea(const P* points, int n) {
  if (!points || n < 3) return 0.0;
  double twice = 0.0;
  for (int i = 0; i < n; ++i) {
    const P& a = points[i];
    const P& b = points[(i + 1) % n];
    // The casts keep products of large pixel coordinates from overflowing int. The square (0, 0),
    // (2, 0), (2, 2), (0, 2) sums to 8, area 4; in reverse order it gives -4.
    twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return twice / 2.0;
}

template <class P>
void orient(P* points, int n, bool wantCCW) {
  double area = shoelaceArea(points, n);
  // Rings without area, including null and fewer than three points, stay as they are. Reversing
  // also changes which vertex comes first.
  if (area == 0.0 || (area > 0.0) == wantCCW) return;
  std::reverse(points, points + n);
}

// Crossing count of a horizontal test line through (px, py). vertex(i) gives the plan coordinates of
// ring vertex i as (u, v): u along the test line, v across it. Returns 1, -1, 0, or `mismatch` when
// the two sides disagree in parity.
template <class VertexAt>
int crossingTest(int n, VertexAt vertex, double px, double py, double tol, int mismatch) {
  if (n <= 0) return GM_OUTSIDE;
  int left = 0, right = 0;
  auto count = [&](double d) { (d > 0.0 ? right : left)++; };
  for (int j = 0; j < n; ++j) {
    auto [xj, yj] = vertex(j);
    auto [xk, yk] = vertex((j + 1) % n);
    double dj = std::fabs(yj - py), dk = std::fabs(yk - py);
    if (dj > tol && dk > tol) {
      if ((yj < py && py < yk) || (yj > py && py > yk)) {
        double d = xj + (py - yj) * (xk - xj) / (yk - yj) - px;
        if (std::fabs(d) <= tol) return GM_ON_BORDER;
        count(d);
      }
    } else if (dj > tol) {
      double d = xk - px;
      if (std::fabs(d) <= tol) return GM_ON_BORDER;
      // Of the edges with one end on the test line only those from above count, so a vertex where
      // the ring passes through counts once and a turning point twice or not at all. The diamond
      // (0, -1), (1, 0), (0, 1), (-1, 0) with the point (0, 0) gets one crossing on each side:
      // inside.
      if (yk < yj) count(d);
    } else if (dk > tol) {
      double d = xj - px;
      if (std::fabs(d) <= tol) return GM_ON_BORDER;
      if (yj < yk) count(d);
    } else if (std::min(xj, xk) <= px && px <= std::max(xj, xk)) {
      return GM_ON_BORDER;
    }
  }
  // A closed ring crosses the whole line an even number of times, so consistent counts are both
  // odd or both even.
  if (left % 2 != right % 2) return mismatch;
  return left % 2 == 1 ? GM_INSIDE : GM_OUTSIDE;
}

template <class P>
int ringTest(const P* points, int n, double px, double py, double tol) {
  if (!points) return GM_OUTSIDE;
  auto vertex = [points](int i) {
    return std::pair<double, double>(points[i].x, points[i].y);
  };
  return crossingTest(n, vertex, px, py, tol, GM_OUTSIDE);
}

double coordinate(const Point3d& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

}  // namespace

double gmPolygonArea(const Point3d* points, int n) { return shoelaceArea(points, n); }
double gmIntPolygonArea(const IntPoint2d* points, int n) { return shoelaceArea(points, n); }
void gmMakePolygonCCW(Point3d* points, int n) { orient(points, n, true); }
void gmMakePolygonCW(Point3d* points, int n) { orient(points, n, false); }
void gmMakeIntPolygonCCW(IntPoint2d* points, int n) { orient(points, n, true); }
void gmMakeIntPolygonCW(IntPoint2d* points, int n) { orient(points, n, false); }

int gmIntPointInPolygon(const IntPoint2d* points, int n, double px, double py, double tol) {
  return ringTest(points, n, px, py, tol);
}

int gmIntPointInPolygonG(const IntPoint2d* points, int n, double px, double py) {
  return ringTest(points, n, px, py, gmTolerance);
}

int gmIntPointInPolygonG(const IntPoint2d* points, int n, int px, int py) {
  return ringTest(points, n, px, py, gmTolerance);
}

int bxPointInPolygon(const Point3d* points, int n, double x, double y, double tol) {
  return ringTest(points, n, x, y, tol);
}

int gmPointInPolygon(const Point3d* points, int n, double x, double y) {
  return bxPointInPolygon(points, n, x, y, gmTolerance);
}

// The indices pick the ring out of the vertex array. p is projected along with it, so its distance
// from the polygon's plane plays no part.
int gmPointInPolygon3D(const Point3d& p, int n, const Point3d* vertices, const std::int32_t* indices,
                       const Point3d& normal, double tol) {
  if (!vertices || !indices) return GM_OUTSIDE;
  double mag[3] = {std::fabs(normal.x), std::fabs(normal.y), std::fabs(normal.z)};
  // The smallest component's axis runs across the test line, the middle one along it (earlier axes
  // win ties); the largest is dropped.
  int across = 0;
  for (int a = 1; a < 3; ++a)
    if (mag[a] < mag[across]) across = a;
  int r1 = across == 0 ? 1 : 0, r2 = across == 2 ? 1 : 2;
  // For the normal (0, 0, 1), across is x, along is y and z is dropped. The normal need not be
  // unit, as only its components' sizes are compared.
  int along = mag[r2] < mag[r1] ? r2 : r1;
  auto vertex = [&](int i) {
    const Point3d& v = vertices[indices[i]];
    return std::pair<double, double>(coordinate(v, along), coordinate(v, across));
  };
  int result = crossingTest(n, vertex, coordinate(p, along), coordinate(p, across), tol,
                            GM_INCONSISTENT_POLYGON);
  if (result == GM_INCONSISTENT_POLYGON) std::puts("error here in CLPT");
  return result;
}
