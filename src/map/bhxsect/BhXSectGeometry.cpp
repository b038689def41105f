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
bool strictlyBetween(double v, double a, double b) { return v > std::min(a, b) && v < std::max(a, b); }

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
  Point3d at;
  if (!bxSegmentIntersection(a1, a2, b1, b2, at)) return false;
  return strictlyBetween(at.x, a1.x, a2.x) && strictlyBetween(at.x, b1.x, b2.x);
}
