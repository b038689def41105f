#include "map/bhxsect/BhXSectGeometry.h"

#include <algorithm>
#include <cmath>

#include "base/geom/Tolerance.h"
#include "geom/borehole/Borehole.h"
#include "map/bhxsect/BhXSect.h"

namespace {

bool samePoint(const Point3d& a, const Point3d& b) {
  return std::fabs(a.x - b.x) <= gmTolerance && std::fabs(a.y - b.y) <= gmTolerance &&
         std::fabs(a.z - b.z) <= gmTolerance;
}

bool between(double v, double a, double b) { return v >= std::min(a, b) && v <= std::max(a, b); }
// Which side of the line a-b the point p lies on: 1 left, -1 right, 0 within the tolerance of the line.
int sideOfLine(const Point3d& a, const Point3d& b, const Point3d& p) {
  const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
  const double scale = std::hypot(b.x - a.x, b.y - a.y);
  if (std::fabs(cross) <= gmTolerance * scale) return 0;
  return cross > 0.0 ? 1 : -1;
}

bool oppositeSides(const Point3d& a, const Point3d& b, const Point3d& p, const Point3d& q) {
  return sideOfLine(a, b, p) * sideOfLine(a, b, q) < 0;
}

}  // namespace

bool bxSegmentIntersection(const Point3d& s1, const Point3d& s2, const Point3d& t1, const Point3d& t2, Point3d& at) {
  for (const Point3d* s : {&s1, &s2})
    for (const Point3d* t : {&t1, &t2})
      if (samePoint(*s, *t)) {
        at = s1;
        return true;
      }
  const bool sVertical = std::fabs(s2.x - s1.x) < gmTolerance;
  const bool tVertical = std::fabs(t2.x - t1.x) < gmTolerance;
  const double ms = sVertical ? 0.0 : (s2.y - s1.y) / (s2.x - s1.x), bs = s1.y - ms * s1.x;
  const double mt = tVertical ? 0.0 : (t2.y - t1.y) / (t2.x - t1.x), bt = t1.y - mt * t1.x;
  if (sVertical && tVertical) return false;
  if (!sVertical && !tVertical) {
    if (ms == mt) return false;
    at.x = (bt - bs) / (ms - mt);
    at.y = ms * at.x + bs;
    at.z = 0.0;
    return between(at.x, t1.x, t2.x);
  }
  if (sVertical) {
    at = {s1.x, mt * s1.x + bt, 0.0};
    return true;
  }
  at = {t1.x, ms * t1.x + bs, 0.0};
  return between(at.y, t1.y, t2.y);
}

bool bxXSectsIntersect(const bhxsectrec& a, const bhxsectrec& b) {
  if (!a.leftHole || !a.rightHole || !b.leftHole || !b.rightHole) return false;
  const Point3d a1{a.leftHole->top.x, a.leftHole->top.y, 0.0}, a2{a.rightHole->top.x, a.rightHole->top.y, 0.0};
  const Point3d b1{b.leftHole->top.x, b.leftHole->top.y, 0.0}, b2{b.rightHole->top.x, b.rightHole->top.y, 0.0};
  // Each section's ends lie strictly on either side of the other's line. A test by x alone would let a
  // north-south section through any other, and two crossing sections hang the auto-build triangulation.
  return oppositeSides(a1, a2, b1, b2) && oppositeSides(b1, b2, a1, a2);
}
