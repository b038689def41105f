#include "geom/tin/te/EarClipping.h"

#include <cmath>
#include <initializer_list>

#include "base/Messages.h"
#include "base/geom/Barycentric.h"
#include "base/geom/Vectors.h"
#include "geom/tin/te/TeTolerance.h"

namespace {

enum CornerState { REMOVED = -2, REFLEX = -1, STRAIGHT = 0, CONVEX = 1 };

// A corner whose unit edge vectors have a shorter cross product than this is straight.
constexpr double kStraightCross = 0.05;

struct Polygon {
  const Point3d* points;
  int n;
  const int* index;
  int* state;
  Point3d* normal;
  Point3d reference;  // the normal of a convex corner
  int straightOrReflex = 0;

  const Point3d& at(int k) const { return points[index[k]]; }
  int previous(int k) const {
    do k = (k + n - 1) % n;
    while (state[k] == REMOVED);
    return k;
  }
  int following(int k) const {
    do k = (k + 1) % n;
    while (state[k] == REMOVED);
    return k;
  }
};

// Normal of the corner between its two neighbours, from the unit edge vectors; returns the length of
// their cross product and (through dotEdges) their dot product.
double cornerNormal(const Polygon& poly, int prev, int k, int next, Point3d& out, double& dotEdges) {
  Point3d toPrev, toNext, cross;
  gmUnitDirection(toPrev, poly.at(k), poly.at(prev));
  gmUnitDirection(toNext, poly.at(k), poly.at(next));
  gmCrossProduct(toPrev, toNext, cross);
  dotEdges = gmDotProduct(toPrev, toNext);
  return gmNormalizeVectorLength(cross, out);
}

// Point q inside or on the triangle (a, b, c) of the plane with normal n: all three barycentric
// coordinates above minus the tolerance.
bool insideTriangle(const Point3d& q, const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& n) {
  Point3d ab, ac, cr;
  gmVectorBetween(ab, a, b);
  gmVectorBetween(ac, a, c);
  gmCrossProduct(ab, ac, cr);
  if (gmDotProduct(cr, n) == 0.0) return false;
  Point3d origin, w;
  double coef[6];
  int axis = 2;
  gmBarycentricSetup(a, b, c, cr, origin, coef, axis, true);
  gmBarycentricWeights(q, origin, coef, axis, w);
  const double tol = -teGetTolerance();
  return w.x > tol && w.y > tol && w.z > tol;
}

// No other remaining vertex lies inside or on the corner's triangle.
bool clearTriangle(const Polygon& poly, int k) {
  const int p = poly.previous(k), x = poly.following(k);
  for (int j = 0; j < poly.n; ++j) {
    if (j == p || j == k || j == x || poly.state[j] == REMOVED) continue;
    if (insideTriangle(poly.at(j), poly.at(p), poly.at(k), poly.at(x), poly.reference)) return false;
  }
  return true;
}

bool isEar(const Polygon& poly, int k) {
  if (poly.state[k] != CONVEX) return false;
  return poly.straightOrReflex == 0 || clearTriangle(poly, k);
}

// A corner too flat to count as convex that still turns the convex way, one whose triangle holds no
// other vertex first; with clearOnly nothing else. A finely divided outline (a circle of many points)
// has only such corners, and they are cut rather than leaving the face open; a jagged outline may have
// its only true ears there while each convex corner's triangle holds a reflex corner.
int turningStraightCorner(const Polygon& poly, bool clearOnly) {
  int first = -1;
  for (int k = 0; k < poly.n; ++k) {
    if (poly.state[k] != STRAIGHT) continue;
    Point3d toPrev, toNext, cross;
    gmUnitDirection(toPrev, poly.at(k), poly.at(poly.previous(k)));
    gmUnitDirection(toNext, poly.at(k), poly.at(poly.following(k)));
    gmCrossProduct(toPrev, toNext, cross);
    if (gmDotProduct(cross, poly.reference) <= teGetTolerance()) continue;
    if (clearTriangle(poly, k)) return k;
    if (first < 0) first = k;
  }
  return clearOnly ? -1 : first;
}

bool anyReflex(const Polygon& poly) {
  for (int k = 0; k < poly.n; ++k)
    if (poly.state[k] == REFLEX) return true;
  return false;
}

// The polygon's own normal (Newell's vector area); convex corners point the opposite way.
Point3d polygonNormal(const Polygon& poly) {
  Point3d sum{};
  for (int k = 0; k < poly.n; ++k) {
    const Point3d& a = poly.at(k);
    const Point3d& b = poly.at((k + 1) % poly.n);
    sum.x += (a.y - b.y) * (a.z + b.z);
    sum.y += (a.z - b.z) * (a.x + b.x);
    sum.z += (a.x - b.x) * (a.y + b.y);
  }
  return sum;
}

void classify(Polygon& poly, int k, int prev, int next) {
  double dotEdges = 0.0;
  const double length = cornerNormal(poly, prev, k, next, poly.normal[k], dotEdges);
  if (length < kStraightCross && dotEdges <= teGetTolerance())
    poly.state[k] = STRAIGHT;
  else
    poly.state[k] = gmDotProduct(poly.normal[k], poly.reference) >= teGetTolerance() ? CONVEX : REFLEX;
  if (poly.state[k] != CONVEX) ++poly.straightOrReflex;
}

// Writes the ear (p, c, x) with its boundary edges first and its free-edge count.
void writeTriangle(const Polygon& poly, const int* boundary, int p, int c, int x, int* out, int& freeCount) {
  const int n = poly.n;
  const bool pc = boundary[p] && c == (p + 1) % n;
  const bool cx = boundary[c] && x == (c + 1) % n;
  const bool xp = boundary[x] && p == (x + 1) % n;
  int first = p;  // p, c, x unless a rotation puts the boundary edges first
  if ((pc && !cx && xp) || (!pc && !cx && xp)) first = x;
  else if (!pc && cx) first = c;
  const int order[3] = {p, c, x};
  const int start = first == p ? 0 : first == c ? 1 : 2;
  for (int k = 0; k < 3; ++k) out[k] = poly.index[order[(start + k) % 3]];
  freeCount = 3 - int(pc) - int(cx) - int(xp);
}

}  // namespace

int teTriangulatePolygon(const Point3d* points, int& n, int* polygon, int& triangleCount, int* triangles,
                         int* freeCounts, int* boundary, int* corner, Point3d* cornerNormal) {
  triangleCount = 0;
  if (n < 3) return 0;
  if (n == 3) {
    for (int k = 0; k < 3; ++k) triangles[k] = polygon[k];
    freeCounts[0] = 0;
    triangleCount = 1;
    return 0;
  }
  // Degenerate (repeated) vertices are dropped and the shorter polygon is cut instead.
  bool dropped = false;
  Point3d unit;
  if (gmNormalizeVectorLength({points[polygon[0]].x - points[polygon[n - 1]].x,
                               points[polygon[0]].y - points[polygon[n - 1]].y,
                               points[polygon[0]].z - points[polygon[n - 1]].z},
                              unit) < 0) {
    --n;
    dropped = true;
  }
  for (int k = 0; k + 1 < n;) {
    const Point3d& a = points[polygon[k]];
    const Point3d& b = points[polygon[k + 1]];
    if (gmNormalizeVectorLength({b.x - a.x, b.y - a.y, b.z - a.z}, unit) >= 0) {
      ++k;
      continue;
    }
    for (int j = k; j + 1 < n; ++j) polygon[j] = polygon[j + 1], boundary[j] = boundary[j + 1];
    --n;
    dropped = true;
  }
  if (dropped) {
    teTriangulatePolygon(points, n, polygon, triangleCount, triangles, freeCounts, boundary, corner, cornerNormal);
    return 1;
  }

  Polygon poly{points, n, polygon, corner, cornerNormal, {}, 0};
  for (int k = 0; k < n; ++k) poly.state[k] = CONVEX;
  Point3d area = polygonNormal(poly);
  if (gmNormalizeVectorLength({-area.x, -area.y, -area.z}, poly.reference) < 0) return 1;  // all straight
  for (int k = 0; k < n; ++k) classify(poly, k, (k + n - 1) % n, (k + 1) % n);

  int remaining = n;
  while (remaining >= 3) {
    int ear = -1, lastConvex = -1;
    for (int k = 0; k < n && ear < 0; ++k) {
      if (poly.state[k] == CONVEX) lastConvex = k;
      if (isEar(poly, k)) ear = k;
    }
    if (ear < 0) ear = turningStraightCorner(poly, true);
    if (ear < 0) ear = lastConvex;
    if (ear < 0) ear = turningStraightCorner(poly, false);
    if (ear < 0) {
      // Corners on one line are all that is left, and the triangles so far cover the polygon; a
      // reflex corner left over means an outline that crosses itself.
      if (anyReflex(poly))
        utMessage(MSG_WARNING, "This operation will result in an infinite loop.  Please contact ZELT.");
      return 0;
    }
    const int p = poly.previous(ear), x = poly.following(ear);
    writeTriangle(poly, boundary, p, ear, x, triangles + 3 * triangleCount, freeCounts[triangleCount]);
    ++triangleCount;
    if (poly.state[ear] != CONVEX) --poly.straightOrReflex;
    poly.state[ear] = REMOVED;
    if (--remaining < 3) break;
    // Cutting an ear never makes a convex corner reflex: only the others are looked at again.
    for (int k : {p, x}) {
      if (poly.state[k] == CONVEX) continue;
      --poly.straightOrReflex;
      classify(poly, k, poly.previous(k), poly.following(k));
    }
  }
  return 0;
}
