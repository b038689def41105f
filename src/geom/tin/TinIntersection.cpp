/*
 * Finds the segments where the triangles of two TINs cross. A table of boxes is built first; then,
 * for each pair of triangles whose boxes overlap, triangle b is cut by the plane of triangle a,
 * and the resulting segment is clipped to a itself. What survives goes to a contour entry or
 * straight to the screen. The planes carry unit normals, which lets one tolerance serve for
 * comparing planes and measuring distances.
 */
#include "geom/tin/TinIntersection.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "base/Messages.h"
#include "base/geom/Barycentric.h"
#include "base/geom/Planes.h"
#include "base/geom/PointTests.h"
#include "core/view/ViewTransform.h"
#include "display/contour/ContourList.h"
#include "geom/tin/Tin.h"
#include "platform/BusyState.h"
#include "platform/MessageBoxes.h"
#include "wingui/draw/Primitives2D.h"

namespace {

// Applied both to distances in model units and to barycentric weights, which have no unit.
constexpr double kTolerance = 1e-6;

Point3d at(const vertexrec* v) { return {v->x, v->y, v->z}; }

tnbox boxOf(const tintrianglerec& t) {
  // Seeded from a corner, because the default box sits at the origin and would stretch every
  // result to include it.
  tnbox box{at(t.corner[0]), at(t.corner[0])};
  for (const vertexrec* v : t.corner) {
    box.min = {std::min(box.min.x, v->x), std::min(box.min.y, v->y), std::min(box.min.z, v->z)};
    box.max = {std::max(box.max.x, v->x), std::max(box.max.y, v->y), std::max(box.max.z, v->z)};
  }
  return box;
}

void extend(tnbox& box, const tnbox& by) {
  box.min = {std::min(box.min.x, by.min.x), std::min(box.min.y, by.min.y), std::min(box.min.z, by.min.z)};
  box.max = {std::max(box.max.x, by.max.x), std::max(box.max.y, by.max.y), std::max(box.max.z, by.max.z)};
}

bool overlap(const tnbox& a, const tnbox& b) { return gmBoxesOverlap(a.min, a.max, b.min, b.max); }

// The plane through the corners taken in the order third, second, first, its normal of length 1.
void planeOf(const Point3d corners[3], double plane[4]) {
  gmPlaneThroughPoints(corners[2], corners[1], corners[0], plane[0], plane[1], plane[2], plane[3]);
}

bool coplanar(const double a[4], const double b[4]) {
  // One plane can be written with its normal either way: (0,0,1,-5) and (0,0,-1,5) are the same
  // plane, and their coefficients add up to zero. Parallel planes at different heights differ in
  // the last coefficient and do not match.
  bool same = true, opposite = true;
  for (int i = 0; i < 4; ++i) {
    same = same && std::fabs(a[i] - b[i]) < kTolerance;
    opposite = opposite && std::fabs(a[i] + b[i]) < kTolerance;
  }
  return same || opposite;
}

// A triangle flat in every direction has no plane; it neither cuts nor is cut.
bool degenerate(const double plane[4]) { return plane[0] == 0.0 && plane[1] == 0.0 && plane[2] == 0.0; }

// A signed distance, since the normal has length 1; the sign tells the side of the plane.
double distance(const double plane[4], const Point3d& p) { return plane[0] * p.x + plane[1] * p.y + plane[2] * p.z + plane[3]; }

Point3d lerp(const Point3d& p, const Point3d& q, double t) {
  return {p.x + t * (q.x - p.x), p.y + t * (q.y - p.y), p.z + t * (q.z - p.z)};
}

double weight(const Point3d& w, int k) { return k == 0 ? w.x : k == 1 ? w.y : w.z; }

// Both ends on the outer side of the same edge coordinate.
bool missesTriangle(const Point3d& w0, const Point3d& w1) {
  // A weight is zero along one edge of the triangle and negative beyond it. If both ends are at or
  // below the tolerance for the same weight, the whole segment lies outside or along that edge.
  for (int k = 0; k < 3; ++k)
    if (weight(w0, k) <= kTolerance && weight(w1, k) <= kTolerance) return true;
  return false;
}

bool insideTriangle(const Point3d& w) { return w.x >= -kTolerance && w.y >= -kTolerance && w.z >= -kTolerance; }

// Moves `end` towards `other`, coordinate by coordinate, until it is inside; false on a miss or when it
// cannot be brought inside.
bool pullInside(Point3d& end, const Point3d& other, bool& moved) {
  for (int k = 0; k < 3 && !insideTriangle(end); ++k) {
    const double wk = weight(end, k);
    if (wk >= -kTolerance) continue;
    // Moves the end to where its weight k becomes zero. With -0.2 here and 0.6 at the other end,
    // the step is -0.2 / -0.8 = 0.25, and the new weight is -0.2 + 0.25 * 0.8 = 0. The divisor
    // cannot be zero: the miss test made beforehand guarantees that the other weight is above the
    // tolerance when this one is below it.
    end = lerp(end, other, wk / (wk - weight(other, k)));
    moved = true;
    // Tested again after each move, both to detect a segment that passes by a corner and to keep
    // the division valid for the next weight.
    if (missesTriangle(end, other)) return false;
  }
  return insideTriangle(end);
}

void drawOnScreen(const Point3d& p, const Point3d& q) {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  maWorldToScreen(p, &x0, &y0);
  maWorldToScreen(q, &x1, &y1);
  drMoveTo(x0, y0);
  drLineTo(x1, y1);
}

}  // namespace

std::vector<tntinboxrec> tniSetUpTinArray(const std::vector<tinrec*>& tins, bool& error) {
  error = false;
  std::vector<tntinboxrec> table;
  try {
    table.reserve(tins.size());
    for (tinrec* tin : tins) {
      tntinboxrec& entry = table.emplace_back();
      entry.tin = tin;
      entry.triangles.reserve(tin->triangles.count);
      for (const tintrianglerec* t = tin->triangles.head; t; t = t->next) {
        const tnbox box = boxOf(*t);
        // The first triangle's box replaces the default one instead of being merged with it, which
        // would pull the origin into the union.
        if (entry.triangles.empty())
          entry.box = box;
        else
          extend(entry.box, box);
        entry.triangles.emplace_back(box, t);
      }
    }
  } catch (const std::bad_alloc&) {
    utOutOfMemory("tniSetUpTinArray");
    error = true;
    // A half-built table is dropped, so callers must check the error before using entry numbers.
    table.clear();
  }
  return table;
}

bool tniTrianglePlaneSegment(const Point3d b[3], const double planeA[4], const double planeB[4], Point3d& p,
                             Point3d& q) {
  if (coplanar(planeA, planeB)) return false;
  const double d[3] = {distance(planeA, b[0]), distance(planeA, b[1]), distance(planeA, b[2])};
  Point3d points[2];
  int count = 0;
  // Looks for the two points where the outline of b meets the plane. A corner on the plane is
  // counted only as the start of its edge, so the edge arriving at it does not add it twice.
  for (int i = 0; i < 3 && count < 2; ++i) {
    const int j = (i + 1) % 3;
    const bool iOn = std::fabs(d[i]) < kTolerance, jOn = std::fabs(d[j]) < kTolerance;
    if (iOn && jOn) {
      // Overwrites a point found earlier. With corners 0 and 2 on the plane, the first edge stores
      // corner 0, and the last edge then stores corners 2 and 0 as the full pair.
      points[0] = b[i], points[1] = b[j], count = 2;
    } else if (iOn) {
      points[count++] = b[i];
    } else if (!jOn && d[i] * d[j] < 0.0) {
      // Divides the edge in proportion to the distances: with 1 and -3 the point lies 1 / 4 of the
      // way from i to j.
      points[count++] = lerp(b[i], b[j], std::fabs(d[i]) / (std::fabs(d[i]) + std::fabs(d[j])));
    }
  }
  if (count < 2) return false;
  p = points[0], q = points[1];
  const Point3d dir{q.x - p.x, q.y - p.y, q.z - p.z};
  const Point3d cross{dir.y * planeB[2] - dir.z * planeB[1], dir.z * planeB[0] - dir.x * planeB[2],
                      dir.x * planeB[1] - dir.y * planeB[0]};
  // Gives the segment a direction that depends on the two normals and not on the corner order of
  // b. For normals A (0,0,1) and B (1,0,0), a direction of (0,1,0) gives the cross product
  // (0,0,-1), so the ends are exchanged.
  if (cross.x * planeA[0] + cross.y * planeA[1] + cross.z * planeA[2] < 0.0) std::swap(p, q);
  return true;
}

bool tniClipSegmentToTriangle(const Point3d a[3], const double planeA[4], Point3d& p, Point3d& q) {
  Point3d origin, w0, w1;
  double coef[6];
  int axis = 0;
  // From here the ends are handled as weights of the three corners, held in x, y and z of a point.
  gmBarycentricSetup(a[0], a[1], a[2], {planeA[0], planeA[1], planeA[2]}, origin, coef, axis, true);
  gmBarycentricWeights(p, origin, coef, axis, w0);
  gmBarycentricWeights(q, origin, coef, axis, w1);
  if (missesTriangle(w0, w1)) return false;
  if (insideTriangle(w0) && insideTriangle(w1)) return true;
  bool movedP = false, movedQ = false;
  if (!pullInside(w0, w1, movedP)) return false;
  // The second end is pulled towards the first one as already clipped, so the order of these two
  // calls matters.
  if (!pullInside(w1, w0, movedQ)) return false;
  // An end that was not moved keeps its exact coordinates instead of being recomputed from its
  // weights.
  if (movedP) gmBarycentricCombine(a[0], a[1], a[2], w0, p);
  if (movedQ) gmBarycentricCombine(a[0], a[1], a[2], w1, q);
  return true;
}

void tniIntersectTinPair(const std::vector<tntinboxrec>& table, int i, int j, contourvalueentry* segments, bool& abort) {
  const tntinboxrec &first = table[i], &second = table[j];
  if (first.triangles.empty() || second.triangles.empty() || !overlap(first.box, second.box)) return;
  for (const auto& [boxA, triangleA] : first.triangles) {
    // Polled once for each triangle of the first TIN; segments already stored or drawn remain
    // after an abort.
    if (ouEscapePressed()) {
      abort = true;
      ouBeep();
      return;
    }
    // Spares the whole inner loop for a triangle that lies clear of the other TIN.
    if (!overlap(boxA, second.box)) continue;
    const Point3d a[3] = {at(triangleA->corner[0]), at(triangleA->corner[1]), at(triangleA->corner[2])};
    double planeA[4];
    planeOf(a, planeA);
    if (degenerate(planeA)) continue;
    for (const auto& [boxB, triangleB] : second.triangles) {
      if (!overlap(boxA, boxB)) continue;
      const Point3d b[3] = {at(triangleB->corner[0]), at(triangleB->corner[1]), at(triangleB->corner[2])};
      double planeB[4];
      planeOf(b, planeB);
      if (degenerate(planeB)) continue;
      Point3d p, q;
      // The clip works on the p and q set by the first call, so it must come second.
      if (!tniTrianglePlaneSegment(b, planeA, planeB, p, q) || !tniClipSegmentToTriangle(a, planeA, p, q)) continue;
      if (segments)
        cnAddContourSegment(p.x, p.y, p.z, q.x, q.y, q.z, *segments);
      else
        drawOnScreen(p, q);
    }
  }
}
