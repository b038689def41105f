/*
 * Interpolates scalar or vector node values at a point on a face. The public overloads forward to
 * two templates: quadInterp cuts the face into triangles around its centre and tries
 * triangleInterp on each, which gets weights from triangleWeights and mixes the values with
 * combine. The tolerance passes unchanged through all levels, and value is written only once a
 * triangle has accepted the point.
 */
#include "data/tools/CrossSectionInterpolation.h"

#include <cmath>

#include "base/geom/Barycentric.h"
#include "base/geom/Vectors.h"

namespace {

// The margin keeps points on an edge: with tol 1e-6 a weight of -5e-7, which rounding can produce,
// still passes.
bool insideUnit(double b, double tol) { return b >= -tol && b <= 1.0 + tol; }

// Barycentric weights of the point on the triangle; false when it lies off the triangle.
bool triangleWeights(const Point3d c[3], const Point3d& point, double tol, Point3d& weights) {
  Point3d d12, d13, u12, u13, normal;
  gmSubtractVectors(c[0], c[1], d12);
  gmSubtractVectors(c[0], c[2], d13);
  gmNormalizeVector(d12, u12);
  gmNormalizeVector(d13, u13);
  gmCrossProduct(u12, u13, normal);
  // Parallel edges span no plane, so there is nothing to test the point against.
  if (normal.x == 0.0 && normal.y == 0.0 && normal.z == 0.0) return false;
  // All points of the plane have the same dot product with the normal, so any corner can supply
  // it. The weights alone would not reveal a point that lies off the plane.
  if (std::fabs(gmDotProduct(normal, point) - gmDotProduct(normal, c[1])) > tol) return false;
  Point3d origin;
  double coef[6];
  int axis = 0;
  gmBarycentricSetup(c[0], c[1], c[2], normal, origin, coef, axis, true);
  gmBarycentricWeights(point, origin, coef, axis, weights);
  return insideUnit(weights.x, tol) && insideUnit(weights.y, tol) && insideUnit(weights.z, tol);
}

// Weights 0.5, 0.25, 0.25 on values 4, 8, 0 give 2 + 2 + 0 = 4.
double combine(const double v[3], const Point3d& w) { return w.x * v[0] + w.y * v[1] + w.z * v[2]; }
Point3d combine(const Point3d v[3], const Point3d& w) {
  Point3d out;
  gmBarycentricCombine(v[0], v[1], v[2], w, out);
  return out;
}

double mean(const double v[4]) { return (v[0] + v[1] + v[2] + v[3]) / 4.0; }
Point3d mean(const Point3d v[4]) {
  return {(v[0].x + v[1].x + v[2].x + v[3].x) / 4.0, (v[0].y + v[1].y + v[2].y + v[3].y) / 4.0,
          (v[0].z + v[1].z + v[2].z + v[3].z) / 4.0};
}

template <typename Value>
bool triangleInterp(const Point3d corners[3], const Value values[3], const Point3d& point, double tol, Value& value) {
  Point3d weights;
  if (!triangleWeights(corners, point, tol, weights)) return false;
  value = combine(values, weights);
  return true;
}

template <typename Value>
bool quadInterp(const Point3d corners[4], const Value values[4], const Point3d& point, double tol, Value& value) {
  const Point3d centre = mean(corners);
  // Position and value use the same equal weights, so values that vary linearly over the corners
  // are reproduced at the centre.
  const Value centreValue = mean(values);
  for (int i = 0; i < 4; ++i) {
    // The index wraps from 3 to 0, so the last triangle closes the ring along side D, A.
    const int j = (i + 1) % 4;
    const Point3d triangle[3] = {corners[i], corners[j], centre};
    const Value triangleValues[3] = {values[i], values[j], centreValue};
    // A point on an edge shared by two triangles can pass for both; the first is taken, and on
    // that edge both interpolate between the same two end values.
    if (triangleInterp(triangle, triangleValues, point, tol, value)) return true;
  }
  return false;
}

}  // namespace

bool fniTriangleInterp(const Point3d corners[3], const double values[3], const Point3d& point, double tol,
                       double& value) {
  return triangleInterp(corners, values, point, tol, value);
}

bool fniTriangleInterp(const Point3d corners[3], const Point3d values[3], const Point3d& point, double tol,
                       Point3d& value) {
  return triangleInterp(corners, values, point, tol, value);
}

bool fniQuadInterp(const Point3d corners[4], const double values[4], const Point3d& point, double tol,
                   double& value) {
  return quadInterp(corners, values, point, tol, value);
}

bool fniQuadInterp(const Point3d corners[4], const Point3d values[4], const Point3d& point, double tol,
                   Point3d& value) {
  return quadInterp(corners, values, point, tol, value);
}
