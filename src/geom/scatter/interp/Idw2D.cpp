/*
 * Computes a 2D value in two ways. The weighted mean picks vertices for the target, turns their
 * squared distances into weights, normalises them and sums the nodal values. The triangle blend
 * combines the nodal functions of three corners, with weights from barycentric coordinates and
 * edge lengths; its geometry sits in a file-scope record, so iniLoadTriangle has to run before the
 * blend functions. The gradient and quadratic kinds also need the vertices' coefficients in place.
 * Both ways keep static storage, so calls must not overlap between threads.
 */
#include "geom/scatter/interp/Idw2D.h"

#include <cmath>
#include <vector>

#include "geom/scatter/interp/ClosestPoints.h"
#include "geom/scatter/interp/CurrentInterpOptions.h"
#include "geom/scatter/interp/WeightRecording.h"
#include "geom/tin/TriangleRecords.h"
#include "geom/tin/VertexList.h"

namespace {

// Compared with squared distances, so 1e-20 means closer than 1e-10 in coordinate units.
constexpr double kCoincident = 1e-20;
constexpr double kCoincidentWeight = 1e10;

enum class NodalKind { Constant, Gradient, Quadratic };

double nodalValue(NodalKind kind, const vertexrec& v, double x, double y) {
  switch (kind) {
    case NodalKind::Gradient:
      return iniGradientNodalValue(v, x, y);
    case NodalKind::Quadratic:
      return iniQuadraticNodalValue(v, x, y);
    default:
      return v.scalarValue;
  }
}

double interpolate(NodalKind kind, trianglelistrec& triangles, vertexlistrec& vertices, double x, double y,
                   bool& failed) {
  const inIdwVariables& idw = inGet2DVariables().idw;
  closestrec* selection = nullptr;
  const int k = iniSelectWeightPoints(idw.weightsCount, vertices, x, y, triangles, selection, failed,
                                      idw.interpolationWeights == 0, idw.weightsNearestOption, idw.weightsSearchScheme);
  // An empty selection yields 0 without setting failed; the code below needs at least one entry
  // for selection[k - 1].
  if (failed || k <= 0) return 0.0;
  // The selected vertices lie scattered in memory: their values are fetched while the weights are
  // computed.
  for (int i = 0; i < k; ++i) __builtin_prefetch(&selection[i].vertex->scalarValue);
  // The last entry supplies the radius R, so it has to be the farthest: beyond R the squared
  // difference would make the weights grow again.
  const double R2 = selection[k - 1].distance2;
  const bool classic = kind == NodalKind::Constant && idw.useConstantExponent;
  // Each weight once: the square roots and powers are much of a target's cost.
  static std::vector<double> weights;
  // Grows but never shrinks, so later targets reuse the storage; entries past k are leftovers and
  // are not read.
  if (weights.size() < static_cast<size_t>(k)) weights.resize(static_cast<size_t>(k));
  double sum = 0.0;
  for (int i = 0; i < k; ++i) {
    const double d2 = selection[i].distance2;
    weights[static_cast<size_t>(i)] = classic ? iniClassicWeight(d2, idw.exponent) : iniFrankeNielsonWeight(R2, d2);
    sum += weights[static_cast<size_t>(i)];
  }
  // Without a recording the selected vertices' ids are not read.
  const bool recording = kind == NodalKind::Constant && inRecordingWeights();
  double result = 0.0;
  for (int i = 0; i < k; ++i) {
    const double w = weights[static_cast<size_t>(i)];
    // Franke-Nielson weights sum to 0 when every selected point lies at distance R, as a single
    // point does. Equal shares then let one point give its own nodal value.
    const double normalised = sum != 0.0 ? w / sum : 1.0 / k;
    const vertexrec& v = *selection[i].vertex;
    if (recording) inRecordWeight(v.id, normalised);
    result += normalised * nodalValue(kind, v, x, y);
  }
  return result;
}

// The loaded triangle of the blend.
struct LoadedTriangle {
  double x[3] = {0, 0, 0}, y[3] = {0, 0, 0};
  double area2 = 0.0;
  double e[3] = {0, 0, 0};  // squared lengths of the edges opposite each corner
} loaded;

// The geometry comes from the loaded record but the nodal values from the argument, so both must
// be the same triangle.
double blend(NodalKind kind, const tintrianglerec* triangle, double x, double y) {
  const double* X = loaded.x;
  const double* Y = loaded.y;
  // Barycentric coordinates: for the corners (0, 0), (1, 0), (0, 1), area2 is 1 and b1 = 1 - x -
  // y. The sign of area2 cancels out, so either winding works.
  const double b1 = (X[1] * Y[2] - X[2] * Y[1] + x * (Y[1] - Y[2]) + y * (X[2] - X[1])) / loaded.area2;
  const double b2 = (X[2] * Y[0] - X[0] * Y[2] + x * (Y[2] - Y[0]) + y * (X[0] - X[2])) / loaded.area2;
  const double b3 = (X[0] * Y[1] - X[1] * Y[0] + x * (Y[0] - Y[1]) + y * (X[1] - X[0])) / loaded.area2;
  const double W = b1 * b2 + b1 * b3 + b2 * b3;
  const double Q[3] = {nodalValue(kind, *triangle->corner[0], x, y), nodalValue(kind, *triangle->corner[1], x, y),
                       nodalValue(kind, *triangle->corner[2], x, y)};
  // At a corner the blend has no value; its limit there is that corner's nodal function.
  if (W == 0.0) {
    const double b[3] = {b1, b2, b3};
    int largest = 0;
    for (int i = 1; i < 3; ++i)
      if (b[i] > b[largest]) largest = i;
    return Q[largest];
  }
  const double e1 = loaded.e[0], e2 = loaded.e[1], e3 = loaded.e[2];
  // On an edge, say b3 = 0, the terms over W vanish and c1 + c2 = 1; the midpoint gives 0.25 * 2 =
  // 0.5 each. At the centre of an equilateral triangle each weight is 7/27 + 2/27 = 1/3.
  const double c1 =
      b1 * b1 * (3 - 2 * b1) + 3 * (b1 * b1 * b2 * b3 / W) * (b2 * (e1 + e3 - e2) / e3 + b3 * (e1 + e2 - e3) / e2);
  const double c2 =
      b2 * b2 * (3 - 2 * b2) + 3 * (b1 * b2 * b2 * b3 / W) * (b1 * (e2 + e3 - e1) / e3 + b3 * (e1 + e2 - e3) / e1);
  const double c3 =
      b3 * b3 * (3 - 2 * b3) + 3 * (b1 * b2 * b3 * b3 / W) * (b1 * (e2 + e3 - e1) / e2 + b2 * (e1 + e3 - e2) / e1);
  return c1 * Q[0] + c2 * Q[1] + c3 * Q[2];
}

}  // namespace

// For R2 = 4 and d2 = 1 the result is ((2 - 1) / (2 * 1))^2 = 0.25. The coincidence test comes
// first because h = 0 would divide by zero.
double iniFrankeNielsonWeight(double R2, double d2) {
  if (d2 < kCoincident) return kCoincidentWeight;
  const double R = std::sqrt(R2), h = std::sqrt(d2);
  const double w = (R - h) / (R * h);
  return w * w;
}

double iniClassicWeight(double d2, double p) {
  if (d2 < kCoincident) return kCoincidentWeight;
  if (std::fabs(p - 2.0) <= 1.0 / 8388608.0) return 1.0 / d2;
  // The distance is squared already, hence the halved exponent: d2 = 9 and p = 3 give 1 / 9^1.5 =
  // 1 / 27.
  return 1.0 / std::pow(d2, p / 2.0);
}

double iniGradientNodalValue(const vertexrec& vertex, double x, double y) {
  const double* u = iniCoefficients(vertex);
  return vertex.scalarValue + u[0] * (x - vertex.x) + u[1] * (y - vertex.y);
}

// The coefficients are ordered dx, dy, dx * dx, dx * dy, dy * dy. The 3D quadratic puts its cross
// products before the squares, so the two layouts cannot be swapped.
double iniQuadraticNodalValue(const vertexrec& vertex, double x, double y) {
  const double* a = iniCoefficients(vertex);
  const double dx = x - vertex.x, dy = y - vertex.y;
  return vertex.scalarValue + a[0] * dx + a[1] * dy + a[2] * dx * dx + a[3] * dx * dy + a[4] * dy * dy;
}

double iniIdw2DConstant(trianglelistrec& triangles, vertexlistrec& vertices, double x, double y, bool& failed) {
  return interpolate(NodalKind::Constant, triangles, vertices, x, y, failed);
}

double iniIdw2DGradient(trianglelistrec& triangles, vertexlistrec& vertices, double x, double y, bool& failed) {
  return interpolate(NodalKind::Gradient, triangles, vertices, x, y, failed);
}

double iniIdw2DQuadratic(trianglelistrec& triangles, vertexlistrec& vertices, double x, double y, bool& failed) {
  return interpolate(NodalKind::Quadratic, triangles, vertices, x, y, failed);
}

void iniLoadTriangle(const tintrianglerec* triangle) {
  for (int i = 0; i < 3; ++i) {
    loaded.x[i] = triangle->corner[i]->x;
    loaded.y[i] = triangle->corner[i]->y;
  }
  const double* X = loaded.x;
  const double* Y = loaded.y;
  loaded.area2 = X[1] * Y[2] + Y[0] * X[2] + X[0] * Y[1] - Y[0] * X[1] - Y[1] * X[2] - X[0] * Y[2];
  auto length2 = [&](int a, int b) { return (X[a] - X[b]) * (X[a] - X[b]) + (Y[a] - Y[b]) * (Y[a] - Y[b]); };
  loaded.e[0] = length2(1, 2);
  loaded.e[1] = length2(0, 2);
  loaded.e[2] = length2(0, 1);
}

double iniTriangleBlendGradient(const tintrianglerec* triangle, double x, double y) {
  return blend(NodalKind::Gradient, triangle, x, y);
}

double iniTriangleBlendQuadratic(const tintrianglerec* triangle, double x, double y) {
  return blend(NodalKind::Quadratic, triangle, x, y);
}
