/*
 * Finds the 3D element that holds a point, either through a prebuilt grid of buckets or by looking
 * around the closest node. Both ways only gather candidates; the exact test and the interpolation
 * happen in one shared helper, and the first element that passes is returned. The grid keeps plain
 * element pointers and boxes taken from the node positions, so it must be rebuilt after elements
 * are deleted or nodes move.
 */
#include "geom/mesh/ElementSearch3D.h"

#include <algorithm>
#include <cmath>

#include "geom/mesh/ElementInterpolation.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/ElementShapes3D.h"

namespace {

// Starts inside out, so the first node added sets both ends.
struct box {
  double lo[3] = {INFINITY, INFINITY, INFINITY}, hi[3] = {-INFINITY, -INFINITY, -INFINITY};
  void Add(const noderec* n) {
    const double p[3] = {n->x, n->y, n->z};
    for (int a = 0; a < 3; ++a) lo[a] = std::min(lo[a], p[a]), hi[a] = std::max(hi[a], p[a]);
  }
};

box elementBox(const elementrec* e) {
  box b;
  for (int i = 0; i < e->numNodes; ++i)
    if (e->nodes[i]) b.Add(e->nodes[i]);
  return b;
}

// The clamp puts the upper border into the last bucket: with origin 0, size 2.5 and 4 buckets, 10
// gives 4, which becomes 3.
int bucketIndex(double v, double origin, double size, int count) {
  return std::clamp(static_cast<int>(std::floor((v - origin) / size)), 0, count - 1);
}

bool holds(elementrec* e, double x, double y, double z, const float* values, double* value,
           std::map<int, double>* weights) {
  // Clearing before each candidate keeps weights of an earlier point out of the result.
  if (weights) weights->clear();
  return meInterpolateIn3DElement(x, y, z, e, values, value, weights);
}

}  // namespace

elElementSearchGrid elBuildElementSearchGrid(const elementlisttype& elements) {
  elElementSearchGrid grid;
  box all;
  std::vector<box> boxes;
  for (const elementrec* e = elements.head; e; e = e->next) {
    boxes.push_back(elementBox(e));
    for (int a = 0; a < 3; ++a)
      all.lo[a] = std::min(all.lo[a], boxes.back().lo[a]), all.hi[a] = std::max(all.hi[a], boxes.back().hi[a]);
  }
  if (boxes.empty() || !std::isfinite(all.lo[0])) return grid;
  // For 2100 elements the cube root of 1050 is about 10.2, so 10 per axis; fewer than 16 elements
  // share one bucket.
  const int perAxis = std::max(1, static_cast<int>(std::cbrt(double(boxes.size()) / 2.0)));
  grid.ni = grid.nj = grid.nk = perAxis;
  grid.x0 = all.lo[0], grid.y0 = all.lo[1], grid.z0 = all.lo[2];
  // A flat extent gets size 1, which avoids a division by zero in bucketIndex.
  const auto size = [perAxis](double lo, double hi) { return hi > lo ? (hi - lo) / perAxis : 1.0; };
  grid.dx = size(all.lo[0], all.hi[0]), grid.dy = size(all.lo[1], all.hi[1]), grid.dz = size(all.lo[2], all.hi[2]);
  grid.buckets.resize(static_cast<std::size_t>(perAxis) * perAxis * perAxis);
  std::size_t n = 0;
  for (elementrec* e = elements.head; e; e = e->next, ++n) {
    const box& b = boxes[n];
    const int i0 = bucketIndex(b.lo[0], grid.x0, grid.dx, grid.ni), i1 = bucketIndex(b.hi[0], grid.x0, grid.dx, grid.ni);
    const int j0 = bucketIndex(b.lo[1], grid.y0, grid.dy, grid.nj), j1 = bucketIndex(b.hi[1], grid.y0, grid.dy, grid.nj);
    const int k0 = bucketIndex(b.lo[2], grid.z0, grid.dz, grid.nk), k1 = bucketIndex(b.hi[2], grid.z0, grid.dz, grid.nk);
    // The element enters every bucket its box touches, so a lookup needs to read just one.
    for (int i = i0; i <= i1; ++i)
      for (int j = j0; j <= j1; ++j)
        for (int k = k0; k <= k1; ++k)
          grid.buckets[(static_cast<std::size_t>(i) * grid.nj + j) * grid.nk + k].push_back(e);
  }
  return grid;
}

elementrec* elFindElementAndInterpolate(const elElementSearchGrid& grid, double x, double y, double z,
                                        const float* values, double* value, std::map<int, double>* weights) {
  if (grid.buckets.empty()) return nullptr;
  // Without this check the clamp would send far points to border buckets. The small margin lets
  // rounding at the border pass.
  const auto outside = [](double v, double origin, double size, int count) {
    return v < origin - 1e-9 * size || v > origin + size * count + 1e-9 * size;
  };
  if (outside(x, grid.x0, grid.dx, grid.ni) || outside(y, grid.y0, grid.dy, grid.nj) ||
      outside(z, grid.z0, grid.dz, grid.nk))
    return nullptr;
  const int i = bucketIndex(x, grid.x0, grid.dx, grid.ni), j = bucketIndex(y, grid.y0, grid.dy, grid.nj);
  const int k = bucketIndex(z, grid.z0, grid.dz, grid.nk);
  for (elementrec* e : grid.buckets[(static_cast<std::size_t>(i) * grid.nj + j) * grid.nk + k])
    if (holds(e, x, y, z, values, value, weights)) return e;
  return nullptr;
}

elementrec* elFindElementNearClosestNode(const nodelistrec& nodes, double x, double y, double z, const float* values,
                                         double* value, std::map<int, double>* weights) {
  noderec* closest = nullptr;
  noFindClosestNode(&nodes, x, y, z, &closest);
  if (!closest) return nullptr;
  std::vector<elementrec*> around;
  // Relies on the elements being threaded into their nodes; otherwise nothing is found.
  for (const elementlinkrec* use = closest->elementUses; use; use = use->next) {
    if (holds(use->element, x, y, z, values, value, weights)) return use->element;
    around.push_back(use->element);
  }
  // Only one ring of neighbours is tried, so null does not prove that the point lies outside the
  // mesh.
  for (elementrec* e : around)
    for (int face = 0; face < elNumFaces(e); ++face)
      if (elementrec* next = elGetAdjacentElement(e, face); next && holds(next, x, y, z, values, value, weights))
        return next;
  return nullptr;
}
