#include "geom/scatter/kriging/KrigingEstimator.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <numeric>
#include <stdexcept>
#include <string>

#include "base/Messages.h"
#include "data/DataSet.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/interp/WeightRecording.h"
#include "geom/scatter/kriging/KrigingData.h"
#include "geom/scatter/kriging/KrigingExtents.h"
#include "geom/scatter/kriging/KrigingOptions.h"
#include "geom/scatter/kriging/StepKrigingData.h"
#include "geom/scatter/kriging/VariogramModels.h"
#include "geom/tin/VertexList.h"

namespace {

// --- State of one set-up

struct Neighbour {
  Point3d relative;  // offset from the target plus the discretisation point
  double value = 0.0;
  int id = 0;
};

// A super block relative to the target's, and a lower bound of the squared search distance from any
// point of the target's block to any point of that block.
struct BlockOffset {
  int i, j, k;
  double nearest2;
};

// The work arrays of one kriging set-up, released together.
struct inKrigWorkArrays {
  // data, sorted by super block
  std::vector<Point3d> points;
  std::vector<double> values;
  std::vector<int> ids;
  // super blocks
  double sx = 0, sy = 0, sz = 0;
  std::vector<int> blockEnd;  // cumulative point count up to and including each block
  std::vector<BlockOffset> offsets;  // retained, nearest first
  bool pointsInsideBlocks = true;    // no point was clamped into an edge block
  // model and system
  krCovarianceModel model;
  krRotationTable rotations;
  int searchIndex = 0;
  double radius2 = 0.0, resc = 1.0, cbb = 0.0;
  int mdt = 1;
  Point3d discretisation;
  double bv[KR_DRIFT_COUNT] = {};
  std::vector<double> a, r, rr, s;
  std::vector<Neighbour> neighbours;
  std::vector<std::pair<double, int>> candidates;
  bool ready = false;
};

inKrigWorkArrays& state() {
  static inKrigWorkArrays st;
  return st;
}

int lastPointCount = 0;  // from the previous set-up: feeds the octant check

bool isZero(double v) { return std::fabs(v) <= std::fabs(v) * std::ldexp(1.0, -23); }

// The drift terms of a point: x, y, z, x², y², z², xy, xz, yz.
void driftTerms(const Point3d& p, double out[KR_DRIFT_COUNT]) {
  const double t[KR_DRIFT_COUNT] = {p.x, p.y, p.z, p.x * p.x, p.y * p.y, p.z * p.z, p.x * p.y, p.x * p.z, p.y * p.z};
  std::copy(t, t + KR_DRIFT_COUNT, out);
}

constexpr auto byKey = [](const auto& a, const auto& b) { return a.first < b.first; };

// Sorts the keys ascending and applies the same order to the items (not stable).
template <class Item>
void krSortByKey(std::vector<std::pair<double, Item>>& keyed) {
  std::sort(keyed.begin(), keyed.end(), byKey);
}

int clampBlock(int index, int count) { return std::clamp(index, 1, count); }

// 1-based block of a coordinate: the cell whose centre is nearest.
int blockOf(double value, double origin, double size) {
  return static_cast<int>(std::floor((value - origin) / size + 0.5)) + 1;
}

void krSetupSuperBlocks(inKrigWorkArrays& st) {
  const krKrigingGrid& g = krGetKrigingGrid();
  const int(&count)[3] = g.inKrigCellCounts;
  const double(&size)[3] = g.inKrigCellSpacings;
  st.sx = count[0] * size[0] / count[0], st.sy = count[1] * size[1] / count[1], st.sz = count[2] * size[2] / count[2];
  const int n = static_cast<int>(st.points.size());
  std::vector<int> block(n);
  std::vector<int> counts(count[0] * count[1] * count[2], 0);
  for (int i = 0; i < n; ++i) {
    const int bx = blockOf(st.points[i].x, g.x0, st.sx), by = blockOf(st.points[i].y, g.y0, st.sy),
              bz = blockOf(st.points[i].z, g.z0, st.sz);
    const int ix = clampBlock(bx, count[0]), iy = clampBlock(by, count[1]), iz = clampBlock(bz, count[2]);
    if (ix != bx || iy != by || iz != bz) st.pointsInsideBlocks = false;
    block[i] = ix + (iy - 1) * count[0] + (iz - 1) * count[0] * count[1];
    ++counts[block[i] - 1];
  }
  std::vector<std::pair<double, int>> keyed(n);
  for (int i = 0; i < n; ++i) keyed[i] = {static_cast<double>(block[i]), i};
  krSortByKey(keyed);
  std::vector<int> order(n);
  for (int i = 0; i < n; ++i) order[i] = keyed[i].second;
  std::vector<Point3d> points(n);
  std::vector<double> values(n);
  std::vector<int> ids(n);
  for (int i = 0; i < n; ++i) {
    points[i] = st.points[order[i]];
    values[i] = st.values[order[i]];
    ids[i] = st.ids[order[i]];
  }
  st.points.swap(points), st.values.swap(values), st.ids.swap(ids);
  st.blockEnd.assign(counts.size(), 0);
  std::partial_sum(counts.begin(), counts.end(), st.blockEnd.begin());
}

void krPickSuperBlocks(inKrigWorkArrays& st) {
  const int(&count)[3] = krGetKrigingGrid().inKrigCellCounts;
  st.offsets.clear();
  const Point3d origin{0, 0, 0};
  // The search metric stretches no direction by less than its smallest row (the rows are orthogonal).
  double stretch2 = HUGE_VAL;
  for (const auto& row : st.rotations[st.searchIndex])
    stretch2 = std::min(stretch2, row[0] * row[0] + row[1] * row[1] + row[2] * row[2]);
  auto gap = [](int cells, double size) { return std::max(std::abs(cells) - 1, 0) * size; };
  for (int i = -(count[0] - 1); i < count[0]; ++i)
    for (int j = -(count[1] - 1); j < count[1]; ++j)
      for (int k = -(count[2] - 1); k < count[2]; ++k) {
        double shortest = HUGE_VAL;
        for (int a = -1; a <= 1; ++a)
          for (int b = -1; b <= 1; ++b)
            for (int c = -1; c <= 1; ++c) {
              const Point3d p{(i + a) * st.sx, (j + b) * st.sy, (k + c) * st.sz};
              shortest = std::min(shortest, krSquaredDistance(origin, p, st.rotations, st.searchIndex));
            }
        const double gx = gap(i, st.sx), gy = gap(j, st.sy), gz = gap(k, st.sz);
        // A hair under the exact bound, so that rounding in the distances never skips a nearer point.
        const double nearest2 = (1.0 - 1e-12) * stretch2 * (gx * gx + gy * gy + gz * gz);
        if (shortest <= 1.2 * st.radius2) st.offsets.push_back({i, j, k, nearest2});
      }
  std::stable_sort(st.offsets.begin(), st.offsets.end(),
                   [](const BlockOffset& a, const BlockOffset& b) { return a.nearest2 < b.nearest2; });
}

// Octant of an offset from the target (0..3 above, 4..7 below).
int octantOf(double dx, double dy, double dz) {
  int octant;
  if (dx <= 0 && dy > 0) octant = 0;
  else if (dx > 0 && dy >= 0) octant = 1;
  else if (dx < 0 && dy <= 0) octant = 2;
  else octant = 3;
  return dz >= 0 ? octant : octant + 4;
}

void krSearchNeighbours(inKrigWorkArrays& st, const Point3d& target) {
  const krKrigingGrid& g = krGetKrigingGrid();
  const int(&count)[3] = g.inKrigCellCounts;
  const double(&size)[3] = g.inKrigCellSpacings;
  const krigingrec& k = krGetKrigingOptions();
  st.neighbours.clear();
  st.candidates.clear();
  // A target beyond the data searches from the edge block nearest to it: the offsets reach every block
  // from there, and every block lies at least as far from the target as from that edge block.
  const int ix = clampBlock(blockOf(target.x, g.x0, st.sx), count[0]),
            iy = clampBlock(blockOf(target.y, g.y0, st.sy), count[1]),
            iz = clampBlock(blockOf(target.z, g.z0, st.sz), count[2]);
  // Unless an octant limit can bind, only the nearest maxPoints are kept: the blocks go nearest first,
  // and once enough candidates are nearer than every point of the blocks left, those are skipped.
  const bool octantsBind = k.maxPerOctant > 0 && k.maxPerOctant < k.maxPoints;
  const bool canStop = !octantsBind && st.pointsInsideBlocks;
  const std::size_t enough = static_cast<std::size_t>(std::max(k.maxPoints, k.minPoints));
  double checkedBound = -1.0;
  for (const BlockOffset& o : st.offsets) {
    if (canStop && o.nearest2 > checkedBound && st.candidates.size() >= enough) {
      const auto kth = st.candidates.begin() + (k.maxPoints - 1);
      std::nth_element(st.candidates.begin(), kth, st.candidates.end(), byKey);
      if (kth->first < o.nearest2) break;
      checkedBound = o.nearest2;
    }
    const int bx = ix + o.i, by = iy + o.j, bz = iz + o.k;
    if (bx < 1 || bx > count[0] || by < 1 || by > count[1] || bz < 1 || bz > count[2]) continue;
    const int b = bx + (by - 1) * count[0] + (bz - 1) * count[0] * count[1];
    for (int p = b > 1 ? st.blockEnd[b - 2] : 0; p < st.blockEnd[b - 1]; ++p) {
      const double d2 = krSquaredDistance(target, st.points[p], st.rotations, st.searchIndex);
      if (d2 <= st.radius2) st.candidates.push_back({d2, p});
    }
  }
  if (static_cast<int>(st.candidates.size()) < k.minPoints) return;
  if (!octantsBind && static_cast<int>(st.candidates.size()) > k.maxPoints) {
    const auto nth = st.candidates.begin() + k.maxPoints;
    std::nth_element(st.candidates.begin(), nth, st.candidates.end(), byKey);
    st.candidates.erase(nth, st.candidates.end());
  }
  krSortByKey(st.candidates);
  int perOctant[8] = {};
  for (const auto& [d2, p] : st.candidates) {
    const Point3d& q = st.points[p];
    if (k.maxPerOctant > 0 && ++perOctant[octantOf(q.x - target.x, q.y - target.y, q.z - target.z)] > k.maxPerOctant)
      continue;
    const Point3d relative{q.x - target.x + 0.5 * size[0], q.y - target.y + 0.5 * size[1], q.z - target.z + 0.5 * size[2]};
    st.neighbours.push_back({relative, st.values[p], st.ids[p]});
    if (static_cast<int>(st.neighbours.size()) >= k.maxPoints) break;
  }
}

// The kriging matrix and right-hand side of the loaded neighbours: covariances, the unbiasedness
// row and column, then one row and column per drift term.
void krBuildKrigingMatrix(inKrigWorkArrays& st, int na, int neq) {
  const krigingrec& k = krGetKrigingOptions();
  st.a.assign(static_cast<std::size_t>(neq) * neq, 0.0);
  st.r.assign(neq, 0.0);
  auto at = [&](int i, int j) -> double& { return st.a[static_cast<std::size_t>(i) * neq + j]; };
  for (int i = 0; i < na; ++i) {
    for (int j = i; j < na; ++j)
      at(i, j) = at(j, i) = krCovariance(st.neighbours[i].relative, st.neighbours[j].relative, st.model, st.rotations,
                                         false);
    at(i, na) = at(na, i) = st.cbb;
    st.r[i] = krCovariance(st.neighbours[i].relative, st.discretisation, st.model, st.rotations, false);
  }
  st.r[na] = st.cbb;
  int m = na;
  for (int term = 0; term < KR_DRIFT_COUNT; ++term) {
    if (k.drift[term] != 1) continue;
    ++m;
    for (int i = 0; i < na; ++i) {
      double f[KR_DRIFT_COUNT];
      driftTerms(st.neighbours[i].relative, f);
      at(m, i) = at(i, m) = st.resc * f[term];
    }
    st.r[m] = st.bv[term];
  }
}

// Points closer than a billionth of the data's diagonal count as one: well below any real separation,
// well above the rounding of coordinates, and the same whatever the units.
double coincidentSquared(const std::vector<Point3d>& points) {
  if (points.empty()) return 0.0;
  Point3d lo = points.front(), hi = points.front();
  for (const Point3d& p : points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  const double dx = hi.x - lo.x, dy = hi.y - lo.y, dz = hi.z - lo.z;
  return 1e-18 * (dx * dx + dy * dy + dz * dz);
}

void failSetup(const std::string& text) { throw std::runtime_error(text); }

void loadModel(inKrigWorkArrays& st, const EKrigingData& data) {
  const EKrigingData& working = krWorkingKrigingData();
  krCovarianceModel& m = st.model;
  m = krCovarianceModel{};
  m.count = static_cast<int>(data.structures.size());
  m.nugget = m.count ? data.structures.front()->nugget : 0.0;
  st.rotations.clear();
  for (int i = 0; i < m.count; ++i) {
    const EVariogramStructure& s = *data.structures[i];
    m.partialSills.push_back(s.contribution - m.nugget);
    m.ranges.push_back(s.range);
    m.modelTypes.push_back(s.modelType + 1);
    krSetRotation(s.azimuth, s.dip, s.plunge, s.anis1, s.anis2, i, st.rotations);
  }
  st.searchIndex = m.count;
  krSetRotation(working.searchAzimuth, working.searchDip, working.searchPlunge, working.searchAnis1,
                working.searchAnis2, st.searchIndex, st.rotations);
  st.radius2 = working.searchRadius * working.searchRadius;
}

}  // namespace

// --- Option check

bool krCheckKrigingOptionsFor(const EKrigingData* stepData, bool is2D) {
  const krigingrec& k = krGetKrigingOptions();
  if (!stepData) {
    utMessage(MSG_WARNING, "Problem accessing kriging data for the scatter set");
    return false;
  }
  EKrigingData& working = krWorkingKrigingData();
  if (&working != stepData) working = *stepData;
  if (k.searchType == 1 && k.maxPerOctant < 1 && lastPointCount < 1) {
    utMessage(MSG_WARNING, "The maximum number of search points is zero.");
    return false;
  }
  // The neighbour arrays hold maxPoints entries; fewer than one would overrun them.
  if (k.maxPoints < 1) {
    utMessage(MSG_WARNING, "The maximum number of points to use for kriging is less than one.");
    return false;
  }
  for (const auto& s : working.structures) {
    if (isZero(s->anis1) || (!is2D && isZero(s->anis2))) {
      utMessage(MSG_WARNING, "One of the anisotropies equals zero.");
      return false;
    }
  }
  if (working.searchRadius <= 0.0) {
    utMessage(MSG_WARNING, "The search radius is less than or equal to zero.");
    return false;
  }
  double total = 0.0;
  for (const auto& s : working.structures) total += s->contribution;
  if (total <= 0.0) {
    utMessage(MSG_WARNING, "The total contribution is less than or equal tozero.");
    return false;
  }
  if (!(k.maxCutoff - k.minCutoff > std::fabs(k.minCutoff + k.maxCutoff) * std::ldexp(1.0, -23))) {
    utMessage(MSG_WARNING, "The minimum cutoff value is greater than the maximum cutoff.");
    return false;
  }
  return true;
}

void krCheckKrigingOptions(bool& ok, bool is2D) {
  ok = false;
  scatterrec* set = scGetActiveScatterSet(is2D ? scGet2DScatterList() : scGet3DScatterList());
  functionrec* dataSet = set ? set->points.scalars.GetActive(true) : nullptr;
  const EKrigingData* data = dataSet ? krGetKrigingData(dataSet, dataSet->GetCurrentTimestep()) : nullptr;
  ok = krCheckKrigingOptionsFor(data, is2D);
}

// --- Set-up

bool krSetupKriging(bool is2D, vertexlistrec& vertices, const EKrigingData* stepData) {
  inKrigWorkArrays& st = state();
  krFreeKriging();
  try {
    krComputeExtents(is2D, vertices);
    if (!stepData) failSetup("Scatter points do have kriging data defined. Aborting.");
    const double(&size)[3] = krGetKrigingGrid().inKrigCellSpacings;
    // A zero cell size would make every block index a division by zero.
    if (!(size[0] > 0.0) || !(size[1] > 0.0))
      failSetup("The scatter points share one x or one y coordinate; kriging needs points spread in both. Aborting.");
    const krigingrec& k = krGetKrigingOptions();
    for (vertexrec* v = vertices.head; v; v = v->next) {
      if (!(v->flags & VERTEX_ACTIVE) || v->scalarValue < k.minCutoff || v->scalarValue > k.maxCutoff) continue;
      st.points.push_back({v->x, v->y, is2D ? 0.0 : v->z});
      st.values.push_back(v->scalarValue);
      st.ids.push_back(v->id);
    }
    lastPointCount = static_cast<int>(st.points.size());
    const int maxEquations = k.maxPoints + 1 + KR_DRIFT_COUNT;
    st.a.reserve(maxEquations * maxEquations);
    st.neighbours.reserve(k.maxPoints);
    loadModel(st, *stepData);
    st.model.coincident2 = coincidentSquared(st.points);
    const double covmax = std::max(krCovariance({0, 0, 0}, {0, 0, 0}, st.model, st.rotations, true), 0.0001);
    st.resc = st.radius2 >= 1.0 ? 1.0 / (4.0 * st.radius2 / covmax) : 1.0 / (2.0 * std::sqrt(st.radius2) / covmax);
    krSetupSuperBlocks(st);
    krPickSuperBlocks(st);
    st.mdt = 1 + static_cast<int>(std::count(k.drift, k.drift + KR_DRIFT_COUNT, 1));
    st.discretisation = {0.5 * size[0], 0.5 * size[1], 0.5 * size[2]};
    st.cbb = krCovariance(st.discretisation, st.discretisation, st.model, st.rotations, true);
    driftTerms(st.discretisation, st.bv);
    for (double& term : st.bv) term *= st.resc;
  } catch (const std::bad_alloc&) {
    utMessage(MSG_WARNING, "Memory allocation failed in kriging setup. Aborting.");
    krFreeKriging();
    return false;
  } catch (const std::runtime_error& failure) {
    utMessage(MSG_WARNING, failure.what());
    krFreeKriging();
    return false;
  }
  st.ready = true;
  return true;
}

// --- Estimate

double krEstimatePoint(int, double& variance, double x, double y, double z) {
  inKrigWorkArrays& st = state();
  if (!st.ready) return 0.0;
  const krigingrec& k = krGetKrigingOptions();
  krSearchNeighbours(st, {x, y, z});
  const int na = static_cast<int>(st.neighbours.size());
  if (na < k.minPoints || na <= st.mdt) return 0.0;
  const int neq = na + st.mdt;
  krBuildKrigingMatrix(st, na, neq);
  st.rr = st.r;
  if (krSolveSystem(st.a, st.r, st.s, neq) != 0) return 0.0;
  double estimate = 0.0, reduction = 0.0;
  for (int i = 0; i < na; ++i) {
    estimate += st.s[i] * st.neighbours[i].value;
    inRecordWeight(st.neighbours[i].id, st.s[i]);
  }
  for (int i = 0; i < neq; ++i) reduction += st.s[i] * st.rr[i];
  variance = st.cbb - reduction;
  return estimate;
}

void inFreeKrigingArrays() { state() = inKrigWorkArrays{}; }

void krFreeKriging() { inFreeKrigingArrays(); }

int krLastNeighbourCount() { return static_cast<int>(state().neighbours.size()); }

// --- Solver

int krSolveSystem(std::vector<double>& a, std::vector<double>& r, std::vector<double>& s, int n) {
  if (n < 2) return -1;
  constexpr double kTiny = 1e-11;
  auto at = [&](int i, int j) -> double& { return a[static_cast<std::size_t>(i) * n + j]; };
  for (int k = 0; k < n - 1; ++k) {
    int pivot = k;
    for (int i = k + 1; i < n; ++i)
      if (std::fabs(at(i, k)) > std::fabs(at(pivot, k))) pivot = i;
    if (pivot != k) {
      for (int j = 0; j < n; ++j) std::swap(at(k, j), at(pivot, j));
      std::swap(r[k], r[pivot]);
    }
    if (std::fabs(at(k, k)) < kTiny) return k + 1;
    for (int i = k + 1; i < n; ++i) {
      const double factor = at(i, k) / at(k, k);
      if (factor == 0.0) continue;
      for (int j = k; j < n; ++j) at(i, j) -= factor * at(k, j);
      r[i] -= factor * r[k];
    }
  }
  if (std::fabs(at(n - 1, n - 1)) < kTiny) return n;
  s.assign(n, 0.0);
  for (int i = n - 1; i >= 0; --i) {
    double sum = r[i];
    for (int j = i + 1; j < n; ++j) sum -= at(i, j) * s[j];
    s[i] = sum / at(i, i);
  }
  return 0;
}
