/*
 * Computes a 3D weighted mean for one target per call: select fills a local store with vertices
 * and squared distances, and interpolate turns those into weights with the 2D weight functions,
 * normalises them and sums the nodal values. The options are read from the 3D variables at each
 * call, so they must be set before the run. The three public functions differ in the nodal
 * function and in the routine name given to the out-of-memory message.
 */
#include "geom/scatter/interp/Idw3D.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "base/Messages.h"
#include "geom/scatter/interp/ClosestPoints.h"
#include "geom/scatter/interp/CurrentInterpOptions.h"
#include "geom/scatter/interp/Idw2D.h"
#include "geom/tin/VertexList.h"

namespace {

enum class Idw3DNodalKind { Constant, Gradient, Quadratic };

double nodalValue(Idw3DNodalKind kind, const vertexrec& v, double x, double y, double z) {
  const double* u = iniCoefficients(v);
  const double dx = x - v.x, dy = y - v.y, dz = z - v.z;
  switch (kind) {
    case Idw3DNodalKind::Gradient:
      return v.scalarValue + u[0] * dx + u[1] * dy + u[2] * dz;
    case Idw3DNodalKind::Quadratic:
      return v.scalarValue + u[0] * dx + u[1] * dy + u[2] * dz + u[3] * dx * dy + u[4] * dx * dz + u[5] * dy * dz +
             u[6] * dx * dx + u[7] * dy * dy + u[8] * dz * dz;
    default:
      return v.scalarValue;
  }
}

// The target's selection by the 3D weight options; returns its size.
int select(std::vector<closestrec>& store, vertexlistrec& vertices, double x, double y, double z) {
  const inIdwVariables& idw = inGet3DVariables().idw;
  // Non-zero takes all vertices in list order, whatever the nearest option and the count say.
  if (idw.interpolationWeights != 0) {
    store.resize(static_cast<size_t>(vertices.count) + 1);
    int i = 0;
    for (vertexrec* v = vertices.head; v; v = v->next, ++i) {
      const double dx = v->x - x, dy = v->y - y, dz = v->z - z;
      store[i] = {v, dx * dx + dy * dy + dz * dz};
    }
    return i;
  }
  if (idw.weightsNearestOption == 0) {
    // A list shorter than the wanted count shrinks the subset: 32 wanted of 10 vertices gives k =
    // 10.
    const int k = std::min(idw.weightsCount, vertices.count);
    store.resize(static_cast<size_t>(std::max(k, 0)) + 1);
    iniFindClosest3D(vertices, x, y, z, k, store.data());
    return k;
  }
  // Sized for weightsCount vertices in each of the eight octants: 32 needs 256 entries, plus a
  // spare one.
  store.resize(static_cast<size_t>(8) * std::max(idw.weightsCount, 0) + 1);
  return iniFindClosestPerOctant(vertices, x, y, z, idw.weightsCount, store.data());
}

double interpolate(Idw3DNodalKind kind, const char* routine, double x, double y, double z, vertexlistrec& vertices,
                   bool& failed) {
  failed = false;
  std::vector<closestrec> store;
  std::vector<double> weights;
  int k = 0;
  try {
    k = select(store, vertices, x, y, z);
    weights.resize(static_cast<size_t>(std::max(k, 0)));
  } catch (const std::bad_alloc&) {
    utOutOfMemory(routine);
    failed = true;
    return 0.0;
  }
  if (k <= 0) return 0.0;
  const inIdwVariables& idw = inGet3DVariables().idw;
  double R2 = 0.0;
  // The maximum is searched for, as not every selection is sorted: the branch for all vertices
  // keeps list order.
  for (int i = 0; i < k; ++i) R2 = std::max(R2, store[i].distance2);
  // The exponent applies to constant nodal values; the gradient and quadratic kinds get
  // Franke-Nielson weights in any case.
  const bool classic = kind == Idw3DNodalKind::Constant && idw.useConstantExponent;
  double sum = 0.0;
  for (int i = 0; i < k; ++i) {
    const double d2 = store[i].distance2;
    weights[i] = classic ? iniClassicWeight(d2, idw.exponent) : iniFrankeNielsonWeight(R2, d2);
    sum += weights[i];
  }
  double result = 0.0;
  for (int i = 0; i < k; ++i) {
    // A single point that is not coincident has distance R and weight 0; equal shares avoid 0 / 0.
    const double normalised = sum != 0.0 ? weights[i] / sum : 1.0 / k;
    result += normalised * nodalValue(kind, *store[i].vertex, x, y, z);
  }
  return result;
}

}  // namespace

double iniIdw3D(double x, double y, double z, vertexlistrec& vertices, bool& failed) {
  return interpolate(Idw3DNodalKind::Constant, "iniIdw3D", x, y, z, vertices, failed);
}

double iniIdwGradient3D(double x, double y, double z, vertexlistrec& vertices, bool& failed) {
  return interpolate(Idw3DNodalKind::Gradient, "iniIdwGradient3D", x, y, z, vertices, failed);
}

double iniIdwQuadratic3D(double x, double y, double z, vertexlistrec& vertices, bool& failed) {
  return interpolate(Idw3DNodalKind::Quadratic, "iniIdwQuadratic3D", x, y, z, vertices, failed);
}
