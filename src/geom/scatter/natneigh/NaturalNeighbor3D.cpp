#include "geom/scatter/natneigh/NaturalNeighbor3D.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "base/Messages.h"
#include "base/geom/PointTests.h"
#include "base/geom/Tolerance.h"
#include "base/numerics/SmallMatrices.h"
#include "base/progress/Progress.h"
#include "geom/scatter/natneigh/BoundingWindow.h"
#include "geom/scatter/natneigh/NaturalNeighborOptions.h"
#include "geom/scatter/natneigh/ThiessenAreas.h"
#include "geom/tin/VertexList.h"
#include "geom/tin/tetra/FaceLists.h"
#include "geom/tin/tetra/TetraRecordAccess.h"
#include "geom/tin/tetra/TetraRecords.h"
#include "geom/tin/tetra/Tetrahedralize.h"

// ---------------------------------------------------------------------------------------------------
// Run state
// ---------------------------------------------------------------------------------------------------
namespace {

struct NNState3D {
  Point3d windowMin, windowMax;
  std::vector<double> volume;    // by vertex id - 1
  std::vector<double> gradient;  // c0, c1, c2 by vertex id - 1
  std::vector<double> weight;    // by vertex id - 1
  int tempId = 0;                // id of the point being evaluated, one past the largest
  nbRunTolerance tolerance;
};

NNState3D gRun;
tetralistrec gScratch;
int gVertexFlag = INT_MIN;

int nbNextVertexFlag() {
  if (gVertexFlag == INT_MAX) {
    utMessage(MSG_ERROR, "Error in nbNextVertexFlag");
    return gVertexFlag;
  }
  return ++gVertexFlag;
}

double nbiNodalFunctionValue3D(const vertexrec* v, const Point3d& p) {
  double f = v->scalarValue;
  if (gRun.gradient.empty()) return f;
  const double* c = &gRun.gradient[3 * std::size_t(v->id - 1)];
  return f + c[0] * (p.x - v->x) + c[1] * (p.y - v->y) + c[2] * (p.z - v->z);
}

// The distinct other vertices of the tetrahedra linked to v, in link order.
std::vector<vertexrec*> delaunayNeighbours(const vertexrec* v) {
  const int flag = nbNextVertexFlag();
  std::vector<vertexrec*> out;
  for (const tetralinkrec* l = v->tetraLinks; l; l = l->next) {
    const int at = std::find(l->tetra->vertex, l->tetra->vertex + 4, v) - l->tetra->vertex;
    for (int k = 1; k <= 3; ++k) {
      vertexrec* w = l->tetra->vertex[(at + k) % 4];
      if (w->mark == flag) continue;
      w->mark = flag;
      out.push_back(w);
    }
  }
  return out;
}

// ---------------------------------------------------------------------------------------------------
// Nodal functions
// ---------------------------------------------------------------------------------------------------
bool nbiGradient3D(vertexrec* v, vertexlistrec& list, int closest) {
  auto d2 = [&](const vertexrec* w) {
    return (w->x - v->x) * (w->x - v->x) + (w->y - v->y) * (w->y - v->y) + (w->z - v->z) * (w->z - v->z);
  };
  std::vector<std::pair<vertexrec*, double>> candidates;
  const int source = nbGetNodalFunctionSource();
  if (source == NB_FROM_NATURAL_NEIGHBORS) {
    // The vertices of the tetrahedra whose circumspheres hold v, from its first tetrahedron.
    if (!v->tetraLinks) return true;
    tetrarec* first = v->tetraLinks->tetra;
    std::vector<tetrarec*> cavity{first};
    first->visit = ttIncrementFlag();
    ttTetraWithPointInsideCircumsphere(taVertexLocation(v), first, first->visit, cavity);
    const int flag = nbNextVertexFlag();
    v->mark = flag;
    for (tetrarec* t : cavity)
      for (vertexrec* w : t->vertex)
        if (w->mark != flag) w->mark = flag, candidates.push_back({w, d2(w)});
  } else {
    for (vertexrec* w = list.head; w; w = w->next)
      if (w != v) candidates.push_back({w, d2(w)});
    if (source == NB_FROM_CLOSEST) {
      std::size_t n = std::min(candidates.size(), std::size_t(std::max(closest, 0)));
      std::partial_sort(candidates.begin(), candidates.begin() + n, candidates.end(),
                        [](const auto& a, const auto& b) { return a.second < b.second; });
      candidates.resize(n);
    }
  }
  double largest = 0.0;
  for (const auto& c : candidates) largest = std::max(largest, c.second);
  const double r = std::sqrt(largest);
  double a[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0}, b[3] = {0, 0, 0};
  for (const auto& [w, dist2] : candidates) {
    if (dist2 <= 1e-20) continue;
    const double d = std::sqrt(dist2);
    const double weight = ((r - d) / (r * d)) * ((r - d) / (r * d));
    const double dx[3] = {w->x - v->x, w->y - v->y, w->z - v->z};
    const double df = double(w->scalarValue) - double(v->scalarValue);
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) a[3 * i + j] += weight * dx[i] * dx[j];
      b[i] += weight * dx[i] * df;
    }
  }
  double* c = &gRun.gradient[3 * std::size_t(v->id - 1)];
  if (!mxSolve3x3(a, c, b)) {
    utMessage(MSG_ERROR,
              "Failed computing gradients!  Try increasing number of closest neighbors in Natural Neighbor options.");
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------------
// Evaluation
// ---------------------------------------------------------------------------------------------------

// Sibson's blend at the vertex just inserted: each neighbour's lost volume over the vertex's own.
double nbiSibsonValue3D(const vertexrec* p) {
  const double v0 = nbiVoronoiVolume(p, gRun.windowMin, gRun.windowMax);
  std::vector<vertexrec*> neighbours = delaunayNeighbours(p);
  double sum = 0.0;
  std::vector<double> weights;
  for (const vertexrec* v : neighbours) {
    double t = (gRun.volume[v->id - 1] - nbiVoronoiVolume(v, gRun.windowMin, gRun.windowMax)) / v0;
    weights.push_back(t * t * (3 - 2 * t));
    sum += weights.back();
  }
  double result = 0.0;
  const Point3d at = taVertexLocation(p);
  for (std::size_t k = 0; k < neighbours.size(); ++k) result += weights[k] / sum * nbiNodalFunctionValue3D(neighbours[k], at);
  return result;
}

double nbiInterpolateInsideHull3D(tetrarec* t, vertexrec& point, tetralistrec& tetras) {
  for (const vertexrec* v : t->vertex)
    if (gmPointsEqual3D(v->x, v->y, v->z, point.x, point.y, point.z, gmTolerance)) return v->scalarValue;
  const Point3d p = taVertexLocation(&point);
  std::vector<tetrarec*> cavity{t};
  t->visit = ttIncrementFlag();
  ttTetraWithPointInsideCircumsphere(p, t, t->visit, cavity);
  const int inCavity = ttIncrementFlag();
  for (tetrarec* c : cavity) c->visit = inCavity;
  facerec* faces = nullptr;
  faBuildCavityFacelist(faces, cavity.data(), int(cavity.size()), p, inCavity, ttPlaneTolerance());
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
    taComputeCircumsphere(n, ttPlaneTolerance());
    taLinkTetraToVertices(n);
    taLinkAllNeighbors(n);
    made.push_back(n);
  }
  faFreeFacelist(faces);
  const double value = nbiSibsonValue3D(&point);
  for (auto it = made.rbegin(); it != made.rend(); ++it) taDeleteTetra(tetras, *it);
  for (tetrarec* c : cavity) {
    taLinkTetraToVertices(c);
    taLinkAllNeighbors(c);
  }
  return value;
}

double nbiExtrapolateOutsideHull3D(tetrarec*& t, vertexrec& point, tetralistrec& tetras) {
  taFreeTetraList(gScratch);
  if (!ttInsertExteriorPoint(t, &point, &gScratch, tetras)) return nbOutsideHullValue();
  const double value = nbiSibsonValue3D(&point);
  while (point.tetraLinks) {
    tetrarec* added = point.tetraLinks->tetra;
    taDeleteTetra(tetras, added);
  }
  for (const tetrarec* saved = gScratch.head; saved; saved = saved->next) {
    tetrarec* back = nullptr;
    taNewTetra(tetras, back);
    if (!back) break;
    std::copy(saved->vertex, saved->vertex + 4, back->vertex);
    back->cx = saved->cx, back->cy = saved->cy, back->cz = saved->cz, back->r2 = saved->r2;
    taLinkTetraToVertices(back);
    taLinkAllNeighbors(back);
    t = back;
  }
  if (gScratch.count == 0) t = tetras.head;  // nothing was removed, so nothing was rebuilt
  taFreeTetraList(gScratch);
  return value;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Set-up, evaluation, clean-up
// ---------------------------------------------------------------------------------------------------
bool nbSetUp3DNaturalNeighborInterpolation(vertexlistrec& list, tetralistrec& tetras, const nbTargetExtents* target) {
  nbFreeNaturalNeighborInterpolation3D(tetras, list);
  if (nbGetNodalFunction() == NB_QUADRATIC) return false;  // comes with the engine's quadratic fits
  EProgress progress;
  ttTetrate(list, tetras, nbGetBoundingWindowPercent());
  taLocationHint() = nullptr;
  if (!tetras.head) return false;

  nbWindow window;
  int maxId = 0;
  for (const vertexrec* v = list.head; v; v = v->next) window.include(taVertexLocation(v)), maxId = std::max(maxId, v->id);
  window.include(target);
  gRun.tolerance.set(1e-9 * window.diagonal(true));
  window.widen(nbGetBoundingWindowPercent());
  gRun.windowMin = window.min;
  gRun.windowMax = window.max;

  const bool fitted = nbGetNodalFunction() != NB_CONSTANT;
  const double share = fitted ? 0.5 : 1.0;
  progress.Begin("Initializing natural neighbor interpolation...", 0.01);
  gRun.volume.assign(std::size_t(maxId) + 1, 0.0);
  const int n = list.count;
  int k = 0;
  for (const vertexrec* v = list.head; v; v = v->next) {
    gRun.volume[v->id - 1] = nbiVoronoiVolume(v, gRun.windowMin, gRun.windowMax);
    progress.Update(double(++k) / n * share);
  }
  if (fitted) {
    // Fewer points than the option asks for: this run takes them all.
    const int closest = std::min(nbGetNumClosestPoints(), n - 1);
    gRun.gradient.assign(3 * (std::size_t(maxId) + 1), 0.0);
    k = 0;
    for (vertexrec* v = list.head; v; v = v->next) {
      if (!nbiGradient3D(v, list, closest)) return false;
      progress.Update(share + double(++k) / n * (1 - share));
    }
  }
  progress.Update(1.0);
  gRun.tempId = maxId + 1;
  gRun.volume.resize(std::size_t(maxId) + 1);
  return true;
}

double nbNaturalNeighbor3D(double x, double y, double z, vertexlistrec& list, tetralistrec& tetras) {
  (void)list;
  tetrarec* t = taLocationHint() ? taLocationHint() : tetras.head;
  if (!t) return nbOutsideHullValue();
  // The point being evaluated lives only for this call; it joins no vertex list.
  vertexrec point;
  point.x = x, point.y = y, point.z = z;
  point.id = gRun.tempId;
  bool outside = false;
  TetraRecordAccess access;
  gmWalkToTetra(access, t, {x, y, z}, gmTolerance, outside);
  double value;
  if (!outside)
    value = nbiInterpolateInsideHull3D(t, point, tetras);
  else if (nbGetExtrapolateBeyondHull())
    value = nbiExtrapolateOutsideHull3D(t, point, tetras);
  else
    value = nbOutsideHullValue();
  taLocationHint() = t;
  return value;
}

void nbFreeNaturalNeighborInterpolation3D(tetralistrec& tetras, vertexlistrec& list) {
  taFreeTetraList(tetras);
  taFreeTetraList(gScratch);
  vrClearTetraLinks(list);
  gRun.tolerance.restore();
  gRun = NNState3D{};
}

tetralistrec& nbGetScratchTetraList() { return gScratch; }
