#pragma once
// Small vector arithmetic shared by the intersection and classification passes of the set operations.
#include <cmath>

#include "base/geom/Point3d.h"

inline Point3d sgiAdd(const Point3d& a, const Point3d& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Point3d sgiSub(const Point3d& a, const Point3d& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Point3d sgiScale(const Point3d& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
inline double sgiDot(const Point3d& a, const Point3d& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Point3d sgiCross(const Point3d& a, const Point3d& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// a / |a|, or a itself when it has no length.
inline Point3d sgiUnit(const Point3d& a) {
  const double length = std::sqrt(sgiDot(a, a));
  return length > 0 ? sgiScale(a, 1.0 / length) : a;
}
