/*
 * Plain root-of-squares distances; the point forms with a root call the squared ones, which order
 * points the same way and suit comparisons against a squared limit.
 */
#include "base/geom/Distances.h"

#include <cmath>

double gmDistanceSquared3D(const Point3d& p, const Point3d& q) {
  double dx = p.x - q.x, dy = p.y - q.y, dz = p.z - q.z;
  return dx * dx + dy * dy + dz * dz;
}

double gmDistance3D(const Point3d& p, const Point3d& q) { return std::sqrt(gmDistanceSquared3D(p, q)); }

double gmDistanceSquared2D(const Point3d& p, const Point3d& q) {
  double dx = p.x - q.x, dy = p.y - q.y;
  return dx * dx + dy * dy;
}

double gmDistance2D(const Point3d& p, const Point3d& q) { return std::sqrt(gmDistanceSquared2D(p, q)); }

double gmDistance2DCoords(double x1, double y1, double x2, double y2) {
  double dx = x1 - x2, dy = y1 - y2;
  return std::sqrt(dx * dx + dy * dy);
}
