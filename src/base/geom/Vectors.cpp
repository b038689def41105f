/*
 * Computes products, midpoints, unit vectors and plan-view constructions on point records. Results
 * are worked out completely before the record is assigned, which is what lets an output share
 * storage with an input. Vectors of almost no length are treated differently from function to
 * function (a raised length, a zero vector, a status), so the normalizing functions are not
 * interchangeable.
 */
#include "base/geom/Vectors.h"

#include <cmath>

namespace {
constexpr double kMinDirectionLength = 1e-20;
constexpr double kMinNormalLength = 1e-9;
}  // namespace

void gmCrossProduct(const Point3d& a, const Point3d& b, Point3d& out) {
  out = {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double gmDotProduct(const Point3d& a, const Point3d& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

void gmSubtractVectors(const Point3d& a, const Point3d& b, Point3d& out) { out = {a.x - b.x, a.y - b.y, a.z - b.z}; }

Point3d& gmSetMidpoint(Point3d& out, const Point3d& a, const Point3d& b) {
  out = {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (a.z + b.z) / 2.0};
  return out;
}

const Point3d& gmMidpoint(const Point3d& a, const Point3d& b, Point3d& out) {
  gmSetMidpoint(out, a, b);
  return a;
}

Point3d& gmVectorBetween(Point3d& out, const Point3d& p, const Point3d& q) {
  out = {q.x - p.x, q.y - p.y, q.z - p.z};
  return out;
}

Point3d& gmUnitDirection(Point3d& out, const Point3d& p, const Point3d& q) {
  Point3d d{q.x - p.x, q.y - p.y, q.z - p.z};
  double len = std::sqrt(gmDotProduct(d, d));
  // Prevents a division by zero, but shorter vectors do not reach unit length: 1e-21 comes out as
  // 0.1.
  if (len < kMinDirectionLength) len = kMinDirectionLength;
  out = {d.x / len, d.y / len, d.z / len};
  return out;
}

void gmPointAlongVector(double t, const Point3d& base, const Point3d& dir, Point3d& out) {
  out = {base.x + t * dir.x, base.y + t * dir.y, base.z + t * dir.z};
}

double gmNormalizeVectorLength(const Point3d& v, Point3d& out) {
  double len = std::sqrt(gmDotProduct(v, v));
  if (len < kMinNormalLength) {
    out = {};
    return -1.0;
  }
  double inv = 1.0 / len;
  out = {v.x * inv, v.y * inv, v.z * inv};
  return len;
}

// Drops the -1 of gmNormalizeVectorLength, so a caller recognises a too short vector only by the
// zero result.
Point3d& gmNormalizeVector(const Point3d& v, Point3d& out) {
  gmNormalizeVectorLength(v, out);
  return out;
}

void gmNormalizeFloatVector(const FloatVector3d& v, FloatVector3d& out) {
  float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  if (len < static_cast<float>(kMinNormalLength)) {
    out = {};
    return;
  }
  float inv = 1.0f / len;
  out = {v.x * inv, v.y * inv, v.z * inv};
}

int gmNormalize2D(double x, double y, double out[2], double& len) {
  // Reads len before the next line overwrites it, so the caller must have set it. A length of 5e-5
  // is rejected after -1 and accepted otherwise.
  double threshold = len == -1.0 ? 1e-4 : 1e-5;
  len = std::sqrt(x * x + y * y);
  if (len < threshold) {
    out[0] = out[1] = 0.0;
    return 1;
  }
  out[0] = x / len;
  out[1] = y / len;
  return 0;
}

Point3d& gmPointAtDistance2D(Point3d& out, const Point3d& p, const Point3d& q, double d) {
  double dx = q.x - p.x, dy = q.y - p.y;
  double len = std::sqrt(dx * dx + dy * dy);
  // Scales the unnormalized difference: from (0, 0) towards (3, 4) with d = 10, f is 2 and the
  // point (6, 8), beyond q. A negative d leads away from q.
  double f = len > 0.0 ? d / len : 0.0;
  out = {p.x + f * dx, p.y + f * dy, 0.0};
  return out;
}

void gmRightNormal2D(const Point3d& p, const Point3d& q, Point3d& out) {
  double dx = q.x - p.x, dy = q.y - p.y;
  double len = std::sqrt(dx * dx + dy * dy);
  if (len == 0.0) {
    out = {};
    return;
  }
  // The direction turned clockwise by a quarter: (1, 0) gives (0, -1).
  out = {dy / len, -dx / len, 0.0};
}

double gmDeterminant2x2(double a, double b, double c, double d) { return a * d - b * c; }

double gmPlaneZ(double x, double y, double A, double B, double C, double D) {
  return -(A / C) * x - (B / C) * y - D / C;
}
