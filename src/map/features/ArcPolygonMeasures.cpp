/*
 * Answers plan-view questions about arcs and polygons from their point lists. Polygon answers are
 * derived anew from the loops on each call, while arc boxes can be kept in a cache indexed by arc
 * id. A cached box does not follow later edits: after an arc moves it stays valid and outdated
 * until feComputeArcBounds or a rebuild replaces it.
 */
#include "map/features/ArcPolygonMeasures.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "base/geom/Polygons.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointLists.h"

namespace {

double squaredPlanLength(const Point3d& a, const Point3d& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  return dx * dx + dy * dy;
}

Point3d along(const Point3d& p, const Point3d& q, double share) {
  return {p.x + (q.x - p.x) * share, p.y + (q.y - p.y) * share, 0.0};
}

double absoluteArea(const std::vector<Point3d>& loop) {
  return std::fabs(gmPolygonArea(loop.data(), static_cast<int>(loop.size())));
}

void widen(farcbounds& entry, const fpointrec* p) {
  double* b = entry.bounds;
  b[0] = std::min(b[0], p->x), b[1] = std::max(b[1], p->x);
  b[2] = std::min(b[2], p->y), b[3] = std::max(b[3], p->y);
}

}  // namespace

// The box starts inside out, so the first point widened into it sets all four limits.
farcbounds::farcbounds() : bounds{DBL_MAX, -DBL_MAX, DBL_MAX, -DBL_MAX} {}

void feComputeArcLabelPoint(const coveragerec* coverage, farcrec* arc) {
  // Set before the early return, so an arc with fewer than two points still gets its z and keeps
  // its old x and y.
  arc->labelPoint.z = coverage->defaultElevation;
  const std::vector<Point3d> points = feGetArcMpoints(arc);
  if (points.size() < 2) return;
  Point3d label = along(points.front(), points.back(), 0.5);
  if (arc->vertices) {
    double total = 0.0;
    for (std::size_t i = 1; i < points.size(); ++i) total += squaredPlanLength(points[i - 1], points[i]);
    // Points at x = 0, 1 and 4 give squares 1 and 9, so half is 5; the second segment takes the
    // share (5 - 1) / 9 and the label lands at x = 2.33, not at 2.
    const double half = total / 2.0;
    double sum = 0.0;
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 1; i <= last; ++i) {
      const double length = squaredPlanLength(points[i - 1], points[i]);
      // The test for the last segment catches arcs whose points all coincide, where no sum exceeds
      // half; the zero length then selects a point instead of dividing.
      if (sum + length > half || i == last) {
        label = length > 0.0 ? along(points[i - 1], points[i], (half - sum) / length) : points[i - 1];
        break;
      }
      sum += length;
    }
  }
  arc->labelPoint.x = label.x;
  arc->labelPoint.y = label.y;
}

fpolyrec* feGetArcSidePolygon(const farcrec* arc, int which) {
  // Id 0 marks the universal polygon, so the other side is used when side 1 has it or has none.
  const bool firstSide = arc->side1.polygon && arc->side1.polygon->id != 0;
  const farcsiderec& chosen = firstSide ? arc->side1 : arc->side2;
  fpolyrec* p = chosen.polygon;
  fpolyrec* q = firstSide ? arc->side2.polygon : arc->side1.polygon;
  if (!p) return nullptr;
  const std::unique_ptr<fpolyloopsrec> loops = feGetPolygonMpointArrays(p);
  const double area = loops ? gmPolygonArea(loops->outside.data(), static_cast<int>(loops->outside.size())) : 0.0;
  // A negative area counts as a clockwise loop, with its inside on the right. An area of -50 with
  // the arc running along the loop puts p on the right; if the arc runs against it, p is on the
  // left.
  const bool pOnRight = (area < 0.0) != (chosen.direction != kSideAlong);
  const bool wantRight = which == 0;
  return pOnRight == wantRight ? p : q;
}

double feGetPolygonNetArea(const fpolyrec* polygon) {
  if (!polygon || !polygon->outside) return 0.0;
  const std::unique_ptr<fpolyloopsrec> loops = feGetPolygonMpointArrays(polygon);
  if (!loops) return 0.0;
  double area = absoluteArea(loops->outside);
  for (const std::vector<Point3d>& hole : loops->inside) area -= absoluteArea(hole);
  return area;
}

void feGetPolygonOutsideBounds(const fpolyrec* polygon, Point3d& min, Point3d& max) {
  min = {DBL_MAX, DBL_MAX, DBL_MAX};
  max = {-DBL_MAX, -DBL_MAX, -DBL_MAX};
  const std::unique_ptr<fpolyloopsrec> loops = feGetPolygonMpointArrays(polygon);
  if (!loops) return;
  for (const Point3d& p : loops->outside) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
  }
}

void feGetArcPointVector(const farcrec* arc, std::vector<Point3d>& points, int* count) {
  points = feGetArcMpoints(arc);
  if (count) *count = static_cast<int>(points.size());
}

const double* feGetCachedArcBounds(farcboundscache& cache, const farcrec* arc, bool computeIfMissing) {
  const auto id = static_cast<std::size_t>(arc->id);
  if (id < cache.size() && cache[id].valid) return cache[id].bounds;
  if (!computeIfMissing) return nullptr;
  feComputeArcBounds(cache, arc);
  // Indexed afresh because the computation may have resized the cache. The returned pointer
  // likewise lasts only until the next growth.
  return cache[id].bounds;
}

void feComputeArcBounds(farcboundscache& cache, const farcrec* arc) {
  const auto id = static_cast<std::size_t>(arc->id);
  // Doubling leaves room for later ids: arc 40 grows the cache to 80 entries, enough up to id 79.
  // The reference below must be taken after this, as a resize can move the entries.
  if (id >= cache.size()) cache.resize(2 * id);
  farcbounds& entry = cache[id];
  // Starting from the empty box drops old limits, which widening alone could never shrink.
  entry = farcbounds{};
  entry.valid = 1;
  widen(entry, arc->startNode);
  widen(entry, arc->endNode);
  for (const fvertexlink* link = arc->vertices; link; link = link->next) widen(entry, link->vertex);
}

void feRebuildArcBoundsCache(farcboundscache& cache, const farclist& arcs) {
  if (!arcs.tail) return;
  // Also wipes entries of arcs no longer in the list. An arc with an id beyond this size still
  // fits, since feComputeArcBounds grows the cache.
  cache.assign(2 * static_cast<std::size_t>(arcs.tail->id), farcbounds{});
  for (const farcrec* arc = arcs.head; arc; arc = arc->next) feComputeArcBounds(cache, arc);
}
