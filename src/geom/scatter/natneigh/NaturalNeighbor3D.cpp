#include "geom/scatter/natneigh/NaturalNeighbor3D.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/Messages.h"
#include "base/geom/PointTests.h"
#include "base/geom/Tetrahedra.h"
#include "base/geom/Tolerance.h"
#include "base/numerics/BandNormalEquations.h"
#include "base/numerics/LinearSolvers.h"
#include "base/numerics/SmallMatrices.h"
#include "base/progress/Progress.h"
#include "geom/scatter/natneigh/BoundingWindow.h"
#include "geom/scatter/natneigh/NaturalNeighborOptions.h"
#include "geom/scatter/natneigh/VoronoiVolumes.h"
#include "geom/scatter/natneigh/VisitFlags.h"
#include "geom/tin/VertexList.h"
#include "geom/tin/tetra/FaceLists.h"
#include "geom/tin/tetra/TetraWalk.h"
#include "geom/tin/tetra/TetraRecords.h"
#include "geom/tin/tetra/Tetrahedralize.h"

// ---------------------------------------------------------------------------------------------------
// Run state
// ---------------------------------------------------------------------------------------------------
namespace {

struct NNState3D {
  Point3d windowMin, windowMax;
  nbVoronoiWindow box;           // stealing: the window as manifolds, for the Voronoi volumes
  std::vector<double> volume;    // by vertex id - 1
  std::vector<double> coefficients;  // kNaturalNeighbor3DCoefficients by vertex id - 1 (gradient or quadratic)
  std::vector<double> weight;        // by vertex id - 1
  std::vector<int> visited;          // by vertex id - 1, against nbiNextVertexVisitedFlag
  std::vector<vertexrec*> corners;   // circumsphere coordinates: the window corners added to the list
  Point3d jitter;                    // circumsphere coordinates: amplitude per axis
  int tempId = 0;                // id of the point being evaluated, one past the largest
  nbRunTolerance tolerance;
};

NNState3D naturalNeighbor3DGRun;
tetralistrec gScratch;

constexpr int kNaturalNeighbor3DCoefficients = 9;
constexpr double kCoincident = 1e-20;
constexpr const char* kGradientFailure =
    "Failed computing gradients!  Try increasing number of closest neighbors in Natural Neighbor options.";

double* coefficientsOf(const vertexrec* v) { return &naturalNeighbor3DGRun.coefficients[kNaturalNeighbor3DCoefficients * std::size_t(v->id - 1)]; }

double nbiNodalFunctionValue3D(const vertexrec* v, const Point3d& p) {
  double f = v->scalarValue;
  if (naturalNeighbor3DGRun.coefficients.empty()) return f;
  const double* c = coefficientsOf(v);
  const double dx = p.x - v->x, dy = p.y - v->y, dz = p.z - v->z;
  f += c[0] * dx + c[1] * dy + c[2] * dz;
  if (nbGetNodalFunction() == NB_QUADRATIC)
    f += c[3] * dx * dy + c[4] * dx * dz + c[5] * dy * dz + c[6] * dx * dx + c[7] * dy * dy + c[8] * dz * dz;
  return f;
}

// Calls visit once for each distinct other vertex of the tetrahedra around p, in the order met and,
// within a tetrahedron, from the vertex after p on; flag marks the vertices met.
template <typename Visit>
void forEachNeighbour(const vertexrec* p, int flag, Visit visit) {
  std::vector<tetrarec*> around;
  taTetrasAroundVertex(p, around);
  for (const tetrarec* t : around) {
    const int at = std::find(t->vertex, t->vertex + 4, p) - t->vertex;
    for (int k = 1; k <= 3; ++k) {
      const vertexrec* w = t->vertex[(at + k) % 4];
      int& seen = naturalNeighbor3DGRun.visited[w->id - 1];
      if (seen == flag) continue;
      seen = flag;
      visit(w);
    }
  }
}

// ---------------------------------------------------------------------------------------------------
// Nodal functions
// ---------------------------------------------------------------------------------------------------
using Candidates = std::vector<std::pair<vertexrec*, double>>;

// The (vertex, squared distance) pairs a nodal function of v is fitted from, by the source option:
// v's natural neighbours (the vertices of the tetrahedra whose circumspheres hold v), its closest
// vertices (v itself the first of them, as in 2D), or every vertex. v weighs nothing in the fit.
Candidates nodalCandidates(vertexrec* v, vertexlistrec& list, int closest) {
  auto d2 = [&](const vertexrec* w) {
    return (w->x - v->x) * (w->x - v->x) + (w->y - v->y) * (w->y - v->y) + (w->z - v->z) * (w->z - v->z);
  };
  Candidates candidates;
  const int source = nbGetNodalFunctionSource();
  if (source == NB_FROM_NATURAL_NEIGHBORS) {
    if (!v->tetraLinks) return candidates;
    tetrarec* first = v->tetraLinks;
    std::vector<tetrarec*> cavity{first};
    first->visit = ttIncrementFlag();
    ttTetraWithPointInsideCircumsphere(taVertexLocation(v), first, first->visit, cavity);
    const int flag = nbNextVertexFlag();
    v->mark = flag;
    for (tetrarec* t : cavity)
      for (vertexrec* w : t->vertex)
        if (w->mark != flag) w->mark = flag, candidates.push_back({w, d2(w)});
  } else {
    for (vertexrec* w = list.head; w; w = w->next) candidates.push_back({w, d2(w)});
    if (source == NB_FROM_CLOSEST) {
      std::size_t n = std::min(candidates.size(), std::size_t(std::max(closest, 0)));
      std::partial_sort(candidates.begin(), candidates.begin() + n, candidates.end(),
                        [](const auto& a, const auto& b) { return a.second < b.second; });
      candidates.resize(n);
    }
  }
  return candidates;
}

double largestDistance(const Candidates& candidates) {
  double largest = 0.0;
  for (const auto& c : candidates) largest = std::max(largest, c.second);
  return std::sqrt(largest);
}

// The gradient's 3 x 3 system is solved whole, the quadratic's 9 x 9 one as a band.
bool solveNormalEquations(DoubleMatrix& matrix, std::vector<double>& rhs, int size, double* out) {
  if (size == 3) {
    double a[9], b[3] = {rhs[0], rhs[1], rhs[2]};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) a[3 * i + j] = i <= j ? matrix[i][j - i] : matrix[j][i - j];
    return mxSolve3x3(a, out, b);
  }
  std::vector<double> solution;
  if (!mxSolveBandSymmetric(matrix, solution, rhs, size, size)) return false;
  std::copy(solution.begin(), solution.end(), out);
  return true;
}

// Weighted least squares of the candidates' differences in value over the basis of `size` terms. A
// system that cannot be solved reports the failure and fails, or, without a failure text, leaves the
// vertex its zero coefficients: its nodal function is then the constant one. Without a failure text,
// fewer weighted candidates than terms count as unsolvable too: such a system has no single solution,
// and the solver, which sees only rounding where its pivots should vanish, would return an arbitrary one.
template <typename Basis>
bool fitNodalFunction(vertexrec* v, const Candidates& candidates, int size, Basis basis, const char* failure) {
  const double r = largestDistance(candidates);
  DoubleMatrix matrix;
  std::vector<double> rhs;
  mxClearBandSystem(matrix, rhs, size);
  int weighted = 0;
  for (const auto& [w, dist2] : candidates) {
    if (dist2 <= kCoincident) continue;
    const double d = std::sqrt(dist2);
    const double weight = ((r - d) / (r * d)) * ((r - d) / (r * d));
    if (weight > 0.0) ++weighted;
    double phi[kNaturalNeighbor3DCoefficients];
    basis(w->x - v->x, w->y - v->y, w->z - v->z, phi);
    mxAddWeightedRow(matrix, rhs, phi, size, weight, double(w->scalarValue) - double(v->scalarValue));
  }
  if (!failure && weighted < size) return true;
  if (solveNormalEquations(matrix, rhs, size, coefficientsOf(v))) return true;
  if (!failure) return true;
  utMessage(MSG_ERROR, failure);
  return false;
}

bool nbiGradient3D(vertexrec* v, vertexlistrec& list, int closest) {
  return fitNodalFunction(
      v, nodalCandidates(v, list, closest), 3,
      [](double dx, double dy, double dz, double* phi) { phi[0] = dx, phi[1] = dy, phi[2] = dz; }, kGradientFailure);
}

// A vertex whose neighbours cannot determine the nine terms (on a flat side of a lattice they lie in
// two planes only) is not fitted; the run goes on with that vertex constant.
bool nbiQuadratic3D(vertexrec* v, vertexlistrec& list, int closest) {
  return fitNodalFunction(
      v, nodalCandidates(v, list, closest), kNaturalNeighbor3DCoefficients,
      [](double dx, double dy, double dz, double* phi) {
        const double terms[kNaturalNeighbor3DCoefficients] = {dx, dy, dz, dx * dy, dx * dz, dy * dz, dx * dx, dy * dy, dz * dz};
        std::copy(terms, terms + kNaturalNeighbor3DCoefficients, phi);
      },
      nullptr);
}

// ---------------------------------------------------------------------------------------------------
// Evaluation
// ---------------------------------------------------------------------------------------------------

// Sibson's blend at the vertex just inserted: each neighbour's lost volume over the vertex's own.
double nbiSibsonValue3D(const vertexrec* p) {
  const double v0 = nbiVoronoiVolume(p, naturalNeighbor3DGRun.box);
  double sum = 0.0;
  forEachNeighbour(p, nbiNextVertexVisitedFlag(), [&sum, v0](const vertexrec* v) {
    const double t = (naturalNeighbor3DGRun.volume[v->id - 1] - nbiVoronoiVolume(v, naturalNeighbor3DGRun.box)) / v0;
    naturalNeighbor3DGRun.weight[v->id - 1] = t * t * (3 - 2 * t);
    sum += naturalNeighbor3DGRun.weight[v->id - 1];
  });
  double result = 0.0;
  const Point3d at = taVertexLocation(p);
  forEachNeighbour(p, nbiNextVertexVisitedFlag(), [&](const vertexrec* v) {
    result += naturalNeighbor3DGRun.weight[v->id - 1] / sum * nbiNodalFunctionValue3D(v, at);
  });
  return result;
}

// Calls visit once for each distinct vertex of the buffered tetrahedra, in buffer and corner order;
// flag marks the vertices met.
template <typename Visit>
void forEachBufferedVertex(const std::vector<tetrarec*>& buffer, int flag, Visit visit) {
  for (const tetrarec* t : buffer)
    for (const vertexrec* v : t->vertex) {
      int& seen = naturalNeighbor3DGRun.visited[v->id - 1];
      if (seen == flag) continue;
      seen = flag;
      visit(v);
    }
}

Point3d circumcentre(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& d) {
  Point3d centre;
  double r2 = 0.0;
  gmComputeCircumsphere(a, b, c, d, centre.x, centre.y, centre.z, r2, ttPlaneTolerance());
  return centre;
}

// Circumsphere coordinates: each corner Qj of a buffered tetrahedron gains the volume between the
// tetrahedron's circumcentre and the circumcentres of the three tetrahedra in which p takes the place
// of another corner; the shares are smoothed and blend the nodal functions.
double nbiWatsonInterpolate3D(const std::vector<tetrarec*>& buffer, const Point3d& p) {
  for (const tetrarec* t : buffer)
    for (const vertexrec* v : t->vertex) naturalNeighbor3DGRun.weight[v->id - 1] = 0.0;
  double total = 0.0;
  for (const tetrarec* t : buffer) {
    Point3d q[4];
    for (int k = 0; k < 4; ++k) q[k] = taVertexLocation(t->vertex[k]);
    const Point3d g{t->cx, t->cy, t->cz};
    const Point3d c[4] = {circumcentre(p, q[1], q[2], q[3]), circumcentre(q[0], q[3], q[2], p),
                          circumcentre(q[0], q[1], q[3], p), circumcentre(q[0], q[2], q[1], p)};
    for (int j = 0; j < 4; ++j) {
      const int i0 = j == 0 ? 1 : 0, i1 = taNextCcwIndex(j, i0), i2 = taNextCcwIndex(j, i1);
      const double volume = gmTetrahedronVolume(c[i0], c[i1], c[i2], g);
      naturalNeighbor3DGRun.weight[t->vertex[j]->id - 1] += volume;
      total += volume;
    }
  }
  double sum = 0.0;
  forEachBufferedVertex(buffer, nbiNextVertexVisitedFlag(), [total, &sum](const vertexrec* v) {
    const double share = naturalNeighbor3DGRun.weight[v->id - 1] / total;
    naturalNeighbor3DGRun.weight[v->id - 1] = share * share * (3 - 2 * share);
    sum += naturalNeighbor3DGRun.weight[v->id - 1];
  });
  double result = 0.0;
  forEachBufferedVertex(buffer, nbiNextVertexVisitedFlag(), [&](const vertexrec* v) {
    result += naturalNeighbor3DGRun.weight[v->id - 1] / sum * nbiNodalFunctionValue3D(v, p);
  });
  return result;
}

double nbiInterpolateInsideHull3D(tetrarec* t, vertexrec& point, tetralistrec& tetras) {
  for (const vertexrec* v : t->vertex)
    if (gmPointsEqual3D(v->x, v->y, v->z, point.x, point.y, point.z, gmTolerance)) return v->scalarValue;
  const Point3d p = taVertexLocation(&point);
  std::vector<tetrarec*> cavity{t};
  t->visit = ttIncrementFlag();
  ttTetraWithPointInsideCircumsphere(p, t, t->visit, cavity);
  if (nbGetSibsonMode() == 0) return nbiWatsonInterpolate3D(cavity, p);
  const int inCavity = ttIncrementFlag();
  for (tetrarec* c : cavity) c->visit = inCavity;
  facerec* faces = nullptr;
  faBuildCavityFacelist(faces, cavity.data(), int(cavity.size()), p, inCavity);
  // The tetrahedra outside across the cavity's faces: the star, then the cavity again, link to them.
  std::vector<std::pair<tetrarec*, int>> outside;
  for (const facerec* f = faces; f; f = f->next)
    if (f->tetra) outside.push_back({f->tetra, f->faceIndex});
  for (tetrarec* c : cavity) {
    taUnlinkAllNeighbors(c);
    taUnlinkTetraFromVertices(c);
  }
  std::vector<tetrarec*> made;
  for (const facerec* f = faces; f; f = f->next) {
    tetrarec* n = nullptr;
    taNewTetra(tetras, n);
    if (!n) break;
    n->vertex[0] = &point, n->vertex[1] = f->node[0], n->vertex[2] = f->node[2], n->vertex[3] = f->node[1];
    // The faces the point is coplanar with are left out of the list, so none of these is flat; a
    // target a rounding off a hull face (a grid node on the plane of the data's box) makes a thin one,
    // which lives for this evaluation only and is no fault to report.
    taSolveCircumsphere(n);
    taLinkTetraToVertices(n);
    made.push_back(n);
  }
  faFreeFacelist(faces);
  taLinkFacesAmong(made, outside);
  const double value = nbiSibsonValue3D(&point);
  for (auto it = made.rbegin(); it != made.rend(); ++it) taDeleteTetra(tetras, *it);
  for (tetrarec* c : cavity) taLinkTetraToVertices(c);
  taLinkFacesAmong(cavity, outside);
  return value;
}

double nbiExtrapolateOutsideHull3D(tetrarec*& t, vertexrec& point, tetralistrec& tetras) {
  taFreeTetraList(gScratch);
  if (!ttInsertExteriorPoint(t, &point, &gScratch, tetras)) return nbOutsideHullValue();
  const double value = nbiSibsonValue3D(&point);
  // The point's tetrahedra are the newest, at the head of the list; the ones across their faces
  // opposite the point are where the removed ones link back.
  std::vector<std::pair<tetrarec*, int>> outside;
  while (tetras.head && std::find(tetras.head->vertex, tetras.head->vertex + 4, &point) != tetras.head->vertex + 4) {
    tetrarec* added = tetras.head;
    const int at = int(std::find(added->vertex, added->vertex + 4, &point) - added->vertex);
    if (tetrarec* far = added->neighbor[at]) outside.push_back({far, taAdjacentTetraFace(added, far)});
    taDeleteTetra(tetras, added);
  }
  std::vector<tetrarec*> restored;
  for (const tetrarec* saved = gScratch.head; saved; saved = saved->next) {
    tetrarec* back = nullptr;
    taNewTetra(tetras, back);
    if (!back) break;
    std::copy(saved->vertex, saved->vertex + 4, back->vertex);
    back->cx = saved->cx, back->cy = saved->cy, back->cz = saved->cz, back->r2 = saved->r2;
    taLinkTetraToVertices(back);
    restored.push_back(back);
    t = back;
  }
  taLinkFacesAmong(restored, outside);
  if (gScratch.count == 0) t = tetras.head;  // nothing was removed, so nothing was rebuilt
  taFreeTetraList(gScratch);
  return value;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Set-up, evaluation, clean-up
// ---------------------------------------------------------------------------------------------------
namespace {

// Fits the nodal functions of the vertices from `from` on, the progress going on from `start` to 1.
// False at the first failure unless failures are tolerated (the window corners).
bool fitNodalFunctions3D(vertexrec* from, vertexlistrec& list, int maxId, EProgress& progress, double start,
                         bool tolerateFailures) {
  const int n = list.count;
  // Fewer points than the option asks for: this run takes them all.
  const int closest = std::min(nbGetNumClosestPoints(), n - 1);
  const bool quadratic = nbGetNodalFunction() == NB_QUADRATIC;
  naturalNeighbor3DGRun.coefficients.resize(kNaturalNeighbor3DCoefficients * (std::size_t(maxId) + 1), 0.0);
  int k = 0;
  for (vertexrec* v = from; v; v = v->next) {
    const bool fitted = quadratic ? nbiQuadratic3D(v, list, closest) : nbiGradient3D(v, list, closest);
    if (!fitted && !tolerateFailures) return false;
    progress.Update(start + double(++k) / n * (1 - start));
  }
  return true;
}

// Circumsphere coordinates with extrapolation: the eight window corners join the tetrahedralization
// with the estimates there, so every target inside the window is inside the hull.
void addWindowCorners(vertexlistrec& list, tetralistrec& tetras, int& maxId, const nbCornerEstimate3D& estimate) {
  const Point3d& a = naturalNeighbor3DGRun.windowMin;
  const Point3d& b = naturalNeighbor3DGRun.windowMax;
  const Point3d corners[8] = {{a.x, a.y, a.z}, {b.x, a.y, a.z}, {b.x, b.y, a.z}, {a.x, b.y, a.z},
                              {a.x, a.y, b.z}, {b.x, a.y, b.z}, {b.x, b.y, b.z}, {a.x, b.y, b.z}};
  double values[8];
  for (int k = 0; k < 8; ++k) values[k] = estimate(corners[k].x, corners[k].y, corners[k].z);
  for (int k = 0; k < 8; ++k) {
    vertexrec* v = nullptr;
    vrAddVertex(list, v, true);
    v->x = corners[k].x, v->y = corners[k].y, v->z = corners[k].z;
    v->scalarValue = float(values[k]);
    v->id = ++maxId;
    naturalNeighbor3DGRun.corners.push_back(v);
    tetrarec* t = tetras.head;
    bool outside = false;
    gmWalkToTetra(t, corners[k], gmTolerance, outside);
    if (outside) ttInsertExteriorPoint(t, v, nullptr, tetras);
    else ttInsertInteriorPoint(t, v, tetras);
  }
  naturalNeighbor3DGRun.jitter = {nbJitterAmplitude(b.x - a.x), nbJitterAmplitude(b.y - a.y), nbJitterAmplitude(b.z - a.z)};
}

}  // namespace

bool nbSetUp3DNaturalNeighborInterpolation(vertexlistrec& list, tetralistrec& tetras, const nbTargetExtents* target,
                                           const nbCornerEstimate3D& cornerEstimate) {
  nbFreeNaturalNeighborInterpolation3D(tetras, list);
  EProgress progress;
  ttTetrate(list, tetras, nbGetBoundingWindowPercent());
  taLocationHint() = nullptr;
  if (!tetras.head) return false;

  nbWindow window;
  int maxId = 0;
  for (const vertexrec* v = list.head; v; v = v->next) window.include(taVertexLocation(v)), maxId = std::max(maxId, v->id);
  window.include(target);
  naturalNeighbor3DGRun.tolerance.set(1e-9 * window.diagonal(true));
  window.widen(nbGetBoundingWindowPercent());
  naturalNeighbor3DGRun.windowMin = window.min;
  naturalNeighbor3DGRun.windowMax = window.max;

  const bool stealing = nbGetSibsonMode() != 0;
  const bool fitted = nbGetNodalFunction() != NB_CONSTANT;
  const double share = fitted && stealing ? 0.5 : (stealing ? 1.0 : 0.0);
  progress.Begin("Initializing natural neighbor interpolation...", 0.01);
  if (stealing) {
    if (!nbiBuildBoundingBox(naturalNeighbor3DGRun.windowMin, naturalNeighbor3DGRun.windowMax, naturalNeighbor3DGRun.box)) return false;
    naturalNeighbor3DGRun.volume.assign(std::size_t(maxId) + 1, 0.0);
    int k = 0;
    for (const vertexrec* v = list.head; v; v = v->next) {
      naturalNeighbor3DGRun.volume[v->id - 1] = nbiVoronoiVolume(v, naturalNeighbor3DGRun.box);
      progress.Update(double(++k) / list.count * share);
    }
  }
  if (fitted && !fitNodalFunctions3D(list.head, list, maxId, progress, share, false)) return false;
  progress.Update(1.0);
  if (!stealing && nbGetExtrapolateBeyondHull() && cornerEstimate) {
    addWindowCorners(list, tetras, maxId, cornerEstimate);
    // The corners were appended: fitting from the first of them fits just them.
    if (fitted) fitNodalFunctions3D(naturalNeighbor3DGRun.corners.front(), list, maxId, progress, 1.0, true);
  }
  naturalNeighbor3DGRun.tempId = maxId + 1;
  naturalNeighbor3DGRun.volume.resize(std::size_t(maxId) + 1);
  naturalNeighbor3DGRun.weight.assign(std::size_t(maxId) + 1, 0.0);
  naturalNeighbor3DGRun.visited.assign(std::size_t(maxId) + 1, nbiNextVertexVisitedFlag());
  return true;
}

double nbNaturalNeighbor3D(double x, double y, double z, vertexlistrec& list, tetralistrec& tetras) {
  (void)list;
  tetrarec* t = taLocationHint() ? taLocationHint() : tetras.head;
  if (!t) return nbOutsideHullValue();
  // The point being evaluated lives only for this call; it joins no vertex list.
  vertexrec point;
  point.x = nbJittered(x, naturalNeighbor3DGRun.jitter.x), point.y = nbJittered(y, naturalNeighbor3DGRun.jitter.y), point.z = nbJittered(z, naturalNeighbor3DGRun.jitter.z);
  point.id = naturalNeighbor3DGRun.tempId;
  bool outside = false;
  gmWalkToTetra(t, taVertexLocation(&point), gmTolerance, outside);
  double value = nbOutsideHullValue();
  if (!outside) {
    value = nbiInterpolateInsideHull3D(t, point, tetras);
  } else if (nbGetExtrapolateBeyondHull() && nbGetSibsonMode() != 0) {
    value = nbiExtrapolateOutsideHull3D(t, point, tetras);
  } else if (nbGetExtrapolateBeyondHull()) {
    utMessage(MSG_ERROR,
              "Error: Point found outside convex hull of data point using Watson's Natural Neighbor Coordinates.  "
              "It shouldn't do that");
  }
  taLocationHint() = t;
  return value;
}

void nbFreeNaturalNeighborInterpolation3D(tetralistrec& tetras, vertexlistrec& list) {
  taFreeTetraList(tetras);
  taFreeTetraList(gScratch);
  vrClearTetraLinks(list);
  for (vertexrec*& corner : naturalNeighbor3DGRun.corners) vriDeleteVertex(list, corner);
  naturalNeighbor3DGRun.tolerance.restore();
  nbiFreeBoundingBox(naturalNeighbor3DGRun.box);
  naturalNeighbor3DGRun = NNState3D{};
}

tetralistrec& nbGetScratchTetraList() { return gScratch; }
