/*
 * Fits a gradient or a quadratic around each scatter vertex and stores the coefficients in the
 * vertex through iniCoefficients. The least-squares fits work on differences from the vertex's own
 * value, so they pass through it and need no constant term. Each one selects neighbours, adds one
 * weighted row per neighbour to the normal equations and solves them. A 2D vertex that cannot be
 * solved gets zeros and the run goes on, while a 3D one ends the run with a message, after earlier
 * vertices have already received their new coefficients.
 */
#include "geom/scatter/interp/NodalFunctions.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "base/Messages.h"
#include "base/geom/Planes.h"
#include "base/numerics/BandNormalEquations.h"
#include "base/numerics/LinearSolvers.h"
#include "base/numerics/SmallMatrices.h"
#include "base/progress/Progress.h"
#include "geom/scatter/interp/ClosestPoints.h"
#include "geom/scatter/interp/CurrentInterpOptions.h"
#include "geom/scatter/interp/Idw2D.h"
#include "geom/tin/TriangleRecords.h"
#include "geom/tin/VertexList.h"

namespace {

// The gradient fit compares this with a distance, the 3D quadratic fit with a squared distance,
// where it corresponds to 1e-10. Skipping such points also keeps the weights from dividing by
// zero.
constexpr double kNodalFunctionsCoincident = 1e-20;
constexpr const char* kNodalFailure =
    "Error computing nodal functions. (Try using more scatter points in your subset definition).";

// The 2D fits share everything but how many coefficients they keep.
bool computeQuadratics2D(vertexlistrec& vertices, int searchScheme, int kept, const char* routine) {
  EWaitCursor busy;
  busy.Begin();
  iniResetSearchMarks(vertices);
  iniClearSearchStart();
  const int n = std::min(inGet2DVariables().idw.nodalCount, vertices.count - 1);
  // A lone vertex has no neighbours to fit: this counts as success and leaves its coefficients
  // untouched.
  if (n <= 0) return true;
  std::vector<closestrec> neighbours;
  try {
    neighbours.resize(static_cast<size_t>(n) + 1);
  } catch (const std::bad_alloc&) {
    utOutOfMemory(routine);
    return false;
  }
  DoubleMatrix matrix;
  std::vector<double> rhs, solution;
  // Each vertex's fit is its own, so the order only decides what stays in the caches.
  for (vertexrec* v : iniVerticesInSearchOrder(vertices)) {
    if (searchScheme == 1) {
      iniFindClosestToVertexLocal(n, vertices, v, neighbours.data());
    } else {
      iniFindClosestToVertex(neighbours.data(), vertices, v, n);
    }
    // A search may find fewer than n points; the first empty entry ends the usable part.
    int k = 0;
    while (k < n && neighbours[k].vertex) ++k;
    iniBuildQuadraticSystem(v->x, v->y, v->scalarValue, neighbours.data(), k, matrix, rhs);
    double* u = iniCoefficients(*v);
    // A pivot below 1e-20 leaves the vertex with all coefficients 0; the others go on.
    const bool solved = mxSolveBandSymmetric(matrix, solution, rhs, 5, 5);
    // With kept at 2 only the x and y slopes of the full quadratic are stored, which are its
    // partials at the vertex; the later coefficients keep their old contents.
    for (int c = 0; c < kept; ++c) u[c] = solved ? solution[c] : 0.0;
  }
  return true;
}

// The 3D selection of one vertex by the 3D nodal options; returns its size.
int select3D(const vertexlistrec& vertices, const vertexrec* v, std::vector<closestrec>& store, bool swapFarthest) {
  const inIdwVariables& idw = inGet3DVariables().idw;
  if (idw.nodalCoefficients != 0) {
    // Lists every vertex, v itself included at distance 0; the fits skip it.
    int i = 0, farthest = 0;
    for (vertexrec* w = vertices.head; w; w = w->next, ++i) {
      const double dx = w->x - v->x, dy = w->y - v->y, dz = w->z - v->z;
      store[i] = {w, dx * dx + dy * dy + dz * dz};
      if (store[i].distance2 > store[farthest].distance2) farthest = i;
    }
    // The gradient fit takes its radius from the last entry. Squared distances 0, 9, 4 become 0,
    // 4, 9, so the radius is 3. The quadratic fit looks for the maximum itself and does not ask
    // for the swap.
    if (swapFarthest && i > 0) std::swap(store[farthest], store[i - 1]);
    return i;
  }
  if (idw.nodalNearestOption == 0) {
    const int m = std::min(idw.nodalCount, vertices.count);
    iniFindClosest3D(vertices, v->x, v->y, v->z, m, store.data());
    return m;
  }
  return iniFindClosestPerOctant(vertices, v->x, v->y, v->z, idw.nodalCount, store.data());
}

// Has to follow the same branches as select3D, which writes into the store without checking its
// size. Per octant, a count of 32 needs room for 256 entries.
size_t selectionStoreSize(const vertexlistrec& vertices) {
  const inIdwVariables& idw = inGet3DVariables().idw;
  if (idw.nodalCoefficients != 0) return vertices.count;
  if (idw.nodalNearestOption == 0) return std::min(idw.nodalCount, vertices.count);
  return static_cast<size_t>(8) * idw.nodalCount;
}

}  // namespace

void iniBuildQuadraticSystem(double x, double y, double f, const closestrec* neighbours, int k, DoubleMatrix& matrix,
                             std::vector<double>& rhs) {
  mxClearBandSystem(matrix, rhs, 5);
  if (k <= 0) return;
  // Relies on the last entry being the farthest. Five unknowns need at least five rows, so k has
  // to be 6 or more; k = 1 adds no row, and the vertex ends with zeros.
  const double R2 = neighbours[k - 1].distance2;
  // The farthest entry would get weight 0: it is left out.
  for (int j = 0; j < k - 1; ++j) {
    const vertexrec* w = neighbours[j].vertex;
    const double dx = w->x - x, dy = w->y - y;
    const double phi[5] = {dx, dy, dx * dx, dx * dy, dy * dy};
    mxAddWeightedRow(matrix, rhs, phi, 5, iniFrankeNielsonWeight(R2, neighbours[j].distance2), w->scalarValue - f);
  }
}

bool iniComputePartialsUsingQuadratics(vertexlistrec& vertices, int searchScheme) {
  return computeQuadratics2D(vertices, searchScheme, 2, "iniComputePartialsUsingQuadratics");
}

bool iniComputeQuadraticsUsingLeastSquares(vertexlistrec& vertices, int searchScheme) {
  return computeQuadratics2D(vertices, searchScheme, 5, "iniComputeQuadraticsUsingLeastSquares");
}

void iniComputeGradientsFromTriangles(vertexlistrec& vertices, trianglelistrec& triangles) {
  // Sums of the plane coefficients (u, v, w) of each vertex's triangles; their size follows the area.
  std::vector<double> sums(static_cast<size_t>(vertices.count) * 3, 0.0);
  auto sumsOf = [&](const vertexrec* v) -> double* {
    // Ids run from 1 to the vertex count; a vertex with another id is left out of the sums and
    // keeps a zero gradient.
    return v->id >= 1 && v->id <= vertices.count ? &sums[static_cast<size_t>(v->id - 1) * 3] : nullptr;
  };
  for (vertexrec* v = vertices.head; v; v = v->next) {
    double* u = iniCoefficients(*v);
    u[0] = u[1] = u[2] = 0.0;
    v->mark = 0;
  }
  for (tintrianglerec* t = triangles.head; t; t = t->next) {
    Point3d p[3];
    for (int i = 0; i < 3; ++i) p[i] = {t->corner[i]->x, t->corner[i]->y, t->corner[i]->scalarValue};
    double a, b, c, d;
    gmPlaneCoefficients(p[0], p[1], p[2], a, b, c, d);
    for (vertexrec* corner : t->corner) {
      double* s = sumsOf(corner);
      if (!s) continue;
      s[0] += a;
      s[1] += b;
      s[2] += c;
    }
  }
  for (vertexrec* v = vertices.head; v; v = v->next) {
    const double* s = sumsOf(v);
    double* u = iniCoefficients(*v);
    if (s && v->triangleLinks && s[2] != 0.0) {
      // On the plane a*x + b*y + c*f + d = 0 the slopes are -a/c and -b/c. Corners (0,0), (1,0),
      // (0,1) with values 0, 2, 3 give the normal (-2, -3, 1), hence slopes 2 and 3. Reversing all
      // signs changes nothing. A vertex without triangles, or with a zero c sum, keeps the zeros
      // set above.
      u[0] = -s[0] / s[2];
      u[1] = -s[1] / s[2];
    }
  }
}

bool iniComputeGlobal3DGradientsAtVertices(vertexlistrec& vertices) {
  std::vector<closestrec> store;
  try {
    store.resize(selectionStoreSize(vertices) + 1);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("iniComputeGlobal3DGradientsAtVertices");
    return false;
  }
  for (vertexrec* v = vertices.head; v; v = v->next) {
    const int k = select3D(vertices, v, store, true);
    double a[9] = {0}, b[3] = {0}, g[3] = {0};
    if (k > 0) {
      const double R = std::sqrt(store[k - 1].distance2);
      for (int j = 0; j < k; ++j) {
        const vertexrec* w = store[j].vertex;
        const double d = std::sqrt(store[j].distance2);
        if (!w || w == v || d <= kNodalFunctionsCoincident) continue;
        // The weight falls to 0 at the radius: with R = 4, a distance of 1 gives 0.5625, 2 gives
        // 0.0625 and 4 gives 0.
        const double weight = std::pow((R - d) / (d * R), 2);
        const double delta[3] = {w->x - v->x, w->y - v->y, w->z - v->z};
        const double df = w->scalarValue - v->scalarValue;
        for (int r = 0; r < 3; ++r) {
          for (int c = 0; c < 3; ++c) a[r * 3 + c] += weight * delta[r] * delta[c];
          b[r] += weight * delta[r] * df;
        }
      }
    }
    // The matrix is singular unless at least three neighbours of nonzero weight lie in independent
    // directions. An empty selection leaves it all zero.
    if (!mxSolve3x3(a, g, b)) {
      utMessage(MSG_ERROR, kNodalFailure);
      return false;
    }
    double* u = iniCoefficients(*v);
    std::copy(g, g + 3, u);
  }
  return true;
}

void iniBuild3DQuadraticSystem(double x, double y, double z, double f, const closestrec* selection, int k,
                               DoubleMatrix& matrix, std::vector<double>& rhs) {
  mxClearBandSystem(matrix, rhs, 9);
  // The radius is searched for here, so the selection may come in any order.
  double R2 = 0.0;
  for (int j = 0; j < k; ++j)
    if (selection[j].vertex) R2 = std::max(R2, selection[j].distance2);
  const double R = std::sqrt(R2);
  for (int j = 0; j < k; ++j) {
    const vertexrec* w = selection[j].vertex;
    if (!w || selection[j].distance2 <= kNodalFunctionsCoincident) continue;
    const double h = std::sqrt(selection[j].distance2);
    const double weight = std::pow((h - R) / (h * R), 2);
    const double dx = w->x - x, dy = w->y - y, dz = w->z - z;
    // The mixed products come before the squares, unlike in the 2D system. The solution is stored
    // in this order, so code that evaluates the coefficients depends on it.
    const double phi[9] = {dx, dy, dz, dx * dy, dx * dz, dy * dz, dx * dx, dy * dy, dz * dz};
    mxAddWeightedRow(matrix, rhs, phi, 9, weight, w->scalarValue - f);
  }
}

bool iniCompute3DQuadraticsUsingLeastSquares(vertexlistrec& vertices) {
  std::vector<closestrec> store;
  try {
    store.resize(selectionStoreSize(vertices) + 1);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("iniCompute3DQuadraticsUsingLeastSquares");
    return false;
  }
  DoubleMatrix matrix;
  std::vector<double> rhs, solution;
  for (vertexrec* v = vertices.head; v; v = v->next) {
    const int k = select3D(vertices, v, store, false);
    iniBuild3DQuadraticSystem(v->x, v->y, v->z, v->scalarValue, store.data(), k, matrix, rhs);
    // Nine unknowns need nine independent rows. The farthest point has weight 0 and v itself is
    // skipped, so a selection that includes v needs at least 11 entries.
    if (!mxSolveBandSymmetric(matrix, solution, rhs, 9, 9)) {
      utMessage(MSG_ERROR, kNodalFailure);
      return false;
    }
    double* u = iniCoefficients(*v);
    std::copy(solution.begin(), solution.begin() + 9, u);
  }
  return true;
}
