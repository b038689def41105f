#pragma once
// Moving point sets to a centred frame before heavy computation (triangulation, tetrahedralisation,
// set operations) so that coordinates of a few hundred thousand metres do not eat the precision of the
// predicates, and back again afterwards. The routines work on any range of records with members x, y
// and z: plain points and the TIN's vertex records alike.
#include <algorithm>
#include <iterator>

#include "base/geom/Point3d.h"

// The offset of the last centring; it lives for the whole run.
extern Point3d gmCentringOffset;

// The shift of an axis towards the centre of the points' span [lo, hi] that moves every point exactly,
// there and back: 0 for an axis whose points come nearer zero than their span.
double gmExactCentringShift(double lo, double hi);

// Subtracts (subtract true) or adds the offset to every point.
template <class Range>
void gmTranslatePointList(Range& points, bool subtract, const Point3d& offset) {
  double s = subtract ? -1.0 : 1.0;
  for (auto& p : points) {
    p.x += s * offset.x;
    p.y += s * offset.y;
    p.z += s * offset.z;
  }
}

// The middle of the points' bounding box; false (middle untouched) for an empty range.
template <class Range>
bool gmBoundingBoxMiddle(const Range& points, Point3d& middle) {
  auto it = std::begin(points);
  if (it == std::end(points)) return false;
  Point3d lo{it->x, it->y, it->z}, hi = lo;
  for (; it != std::end(points); ++it) {
    lo = {std::min(lo.x, it->x), std::min(lo.y, it->y), std::min(lo.z, it->z)};
    hi = {std::max(hi.x, it->x), std::max(hi.y, it->y), std::max(hi.z, it->z)};
  }
  middle = {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, (lo.z + hi.z) / 2};
  return true;
}

// With subtract true the offset (and gmCentringOffset) first becomes the middle of the points' bounding
// box (an empty range keeps both); then gmTranslatePointList.
template <class Range>
void gmCenterPointList(Range& points, bool subtract, Point3d& offset) {
  if (subtract && gmBoundingBoxMiddle(points, offset)) gmCentringOffset = offset;
  gmTranslatePointList(points, subtract, offset);
}

// The same for a TIN's vertex records.
template <class Range>
void vrTranslateVertices(Range& vertices, bool subtract, const Point3d& offset) {
  gmTranslatePointList(vertices, subtract, offset);
}
template <class Range>
void vrCenterVertices(Range& vertices, bool subtract, Point3d& offset) {
  gmCenterPointList(vertices, subtract, offset);
}
