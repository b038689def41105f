/*
 * Decides where points and arcs lie relative to polygons, working on coordinate copies of the
 * loops rather than on the feature records. The build step fills a cache with loops from
 * feGetPolygonMpointArrays, the test step runs the ring tests on them, and the release step
 * empties it, so an edit to the features shows only after the next build. Arc classification
 * drives a local one-polygon cache through the same steps. The label point code fetches its loops
 * directly and falls back to a scan line when the computed centroid is not strictly inside.
 */
#include "map/features/PointInPolygon.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <new>

#include "base/Messages.h"
#include "base/geom/Lines.h"
#include "base/geom/Polygons.h"
#include "base/geom/Tolerance.h"
#include "map/features/ArcPolygonMeasures.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointLists.h"

namespace {

// At or below this net area the division is skipped, so the label point keeps its former value,
// which is then tested like a new one.
constexpr double kMinimumCentroidArea = 1e-6;
// Applied to x and y separately. A scan line through a ring vertex meets both edges that share it;
// counted twice, that vertex would upset the even and odd pairing of the crossings.
constexpr double kSameCrossing = 1e-6;

int ringTest(const std::vector<Point3d>& ring, Point2d p) {
  return gmPointInPolygon(ring.data(), static_cast<int>(ring.size()), p.x, p.y);
}

bool inLoop(const std::vector<Point3d>& ring, Point2d p, bool boundaryCounts) {
  const int side = ringTest(ring, p);
  return side == GM_INSIDE || (side == GM_ON_BORDER && boundaryCounts);
}

// The flag applies to holes too: with boundaryCounts a point on a hole's loop counts as in the
// hole and so not in the polygon, while without it the same point is in the polygon.
bool inPolygon(const fpolyloopsrec& loops, Point2d p, bool boundaryCounts) {
  if (!inLoop(loops.outside, p, boundaryCounts)) return false;
  return std::none_of(loops.inside.begin(), loops.inside.end(),
                      [&](const std::vector<Point3d>& hole) { return inLoop(hole, p, boundaryCounts); });
}

// Unlike inPolygon this keeps the border as an answer of its own, for holes as well as for the
// outside loop. The first hole that does not answer outside settles the result.
int testSinglePolygon(const fpolyloopsrec& loops, Point2d p) {
  const int outside = ringTest(loops.outside, p);
  if (outside != GM_INSIDE) return outside;
  for (const std::vector<Point3d>& hole : loops.inside) {
    const int side = ringTest(hole, p);
    if (side == GM_INSIDE) return GM_OUTSIDE;
    if (side == GM_ON_BORDER) return GM_ON_BORDER;
  }
  return GM_INSIDE;
}

// A point on any loop fails here, so a centroid that falls exactly on an edge is replaced too.
bool strictlyInside(const fpolyloopsrec& loops, Point2d p) {
  if (ringTest(loops.outside, p) != GM_INSIDE) return false;
  return std::all_of(loops.inside.begin(), loops.inside.end(),
                     [&](const std::vector<Point3d>& hole) { return ringTest(hole, p) == GM_OUTSIDE; });
}

// Crossings of the scan line with every edge of the ring, merged when within kSameCrossing.
void addCrossings(const std::vector<Point3d>& ring, const Point3d& from, const Point3d& to,
                  std::vector<Point2d>& crossings) {
  const std::size_t n = ring.size();
  // The ring is open, so the modulo supplies the closing edge: with 4 points the last edge runs
  // from point 3 to point 0.
  for (std::size_t i = 0; i < n; ++i) {
    double x, y, zA, zB;
    if (!gmSegmentsIntersect(from, to, ring[i], ring[(i + 1) % n], x, y, zA, zB, gmTolerance, nullptr)) continue;
    const bool seen = std::any_of(crossings.begin(), crossings.end(), [x, y](const Point2d& c) {
      return std::fabs(c.x - x) <= kSameCrossing && std::fabs(c.y - y) <= kSameCrossing;
    });
    if (!seen) crossings.push_back({x, y});
  }
}

// A point inside the polygon on the horizontal line through the middle of its box, between an
// even-numbered crossing and the next; false when the line crosses nothing.
bool feiFindPointInsideCurvedPolygon(const fpolyloopsrec& loops, double& x, double& y) {
  double xmin = DBL_MAX, xmax = -DBL_MAX, ymin = DBL_MAX, ymax = -DBL_MAX;
  for (const Point3d& p : loops.outside)
    xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x), ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
  const double ym = (ymin + ymax) / 2.0, w = xmax - xmin;
  // The line overshoots the box by 5% of its width on both sides, so crossings at the leftmost and
  // rightmost edges do not fall on its ends. A box from 0 to 100 is scanned from -5 to 105.
  const Point3d from{xmin - 0.05 * w, ym, 0.0}, to{xmax + 0.05 * w, ym, 0.0};
  std::vector<Point2d> crossings;
  try {
    addCrossings(loops.outside, from, to, crossings);
    for (const std::vector<Point3d>& hole : loops.inside) addCrossings(hole, from, to, crossings);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("feiFindPointInsideCurvedPolygon");
    return false;
  }
  if (crossings.empty()) return false;
  // Crossings arrive edge by edge and ring by ring, so they must be ordered by x before neighbours
  // can be paired.
  std::sort(crossings.begin(), crossings.end(), [](const Point2d& a, const Point2d& b) { return a.x < b.x; });
  if (crossings.size() == 1) {
    x = crossings.front().x;
  } else {
    // Counted from zero, a span that starts at an even crossing is inside when each crossing
    // passes through a loop. Crossings at 0, 3, 7 and 10 give k = 2 and x = 8.5; with 2 or 3
    // crossings k drops from 1 to 0, so k + 1 stays in range.
    std::size_t k = crossings.size() / 2;
    if (k % 2 == 1) --k;
    x = (crossings[k].x + crossings[k + 1].x) / 2.0;
  }
  y = ym;
  return true;
}

}  // namespace

// Defined here because the header only declares fpolyloopsrec, and destroying a unique_ptr needs
// the complete type.
fecoveragepolycache::fecoveragepolycache() = default;
fecoveragepolycache::~fecoveragepolycache() = default;
fesinglepolycache::fesinglepolycache() = default;
fesinglepolycache::~fesinglepolycache() = default;

fpolyrec* fePointInFeatPoly(fecoveragepolycache& cache, Point2d point, int flags, coveragerec* coverage,
                            bool boundaryCounts) {
  if (!coverage) coverage = feGetActiveCoverage();
  if ((flags & kPipBuild) && coverage) {
    // The count includes the universal polygon at the head of the list, so a count of 4 caches 3
    // polygons.
    const int n = coverage->polygons.count - 1;
    if (n <= 0) return nullptr;
    cache.loops.clear();
    cache.built = true;
    try {
      cache.loops.reserve(static_cast<std::size_t>(n));
    } catch (const std::bad_alloc&) {
      utOutOfMemory("fePointInFeatPoly");
      cache.built = false;
      return nullptr;
    }
    const fpolyrec* p = coverage->polygons.head->next;
    // A failed polygon still takes its place as a null entry, which keeps cache index and list
    // position in step.
    for (int i = 0; i < n && p; ++i, p = p->next) cache.loops.push_back(feGetPolygonMpointArrays(p));
  }
  fpolyrec* found = nullptr;
  if ((flags & kPipTest) && cache.built && coverage) {
    fpolyrec* p = coverage->polygons.head ? coverage->polygons.head->next : nullptr;
    // Entry i is matched to a polygon purely by position, so the list must have the same order as
    // when the cache was built. The walk ends at the first hit or at a null entry.
    for (std::size_t i = 0; i < cache.loops.size() && p && !found && cache.loops[i]; ++i, p = p->next) {
      if ((flags & kPipSelectedOnly) && !p->selected) continue;
      if (inPolygon(*cache.loops[i], point, boundaryCounts)) found = p;
    }
  }
  if ((flags & kPipRelease) && cache.built) {
    cache.loops.clear();
    cache.built = false;
  }
  return found;
}

int fePointInFeatPolyCached(fesinglepolycache& cache, Point2d point, const fpolyrec* polygon, int flags) {
  // A failed build leaves the cache null, and tests then answer 0.
  if (flags & kPipBuild) cache.loops = feGetPolygonMpointArrays(polygon);
  int result = 0;
  if ((flags & kPipTest) && cache.loops) result = testSinglePolygon(*cache.loops, point);
  if (flags & kPipRelease) feFreePolygonMpointArrays(cache.loops);
  return result;
}

int feClassifyArcInPolygon(const farcrec* arc, const fpolyrec* polygon) {
  if (arc->side1.polygon == polygon || arc->side2.polygon == polygon) return 2;
  fesinglepolycache cache;
  fePointInFeatPolyCached(cache, {}, polygon, kPipBuild);
  int inside = 0, outside = 0;
  // Points on a loop raise neither counter, so an arc that touches the boundary and otherwise runs
  // inside still gives 1. If the loops could not be built, every test answers 0 and the result is
  // 2.
  for (const Point3d& p : feGetArcMpoints(arc)) {
    const int side = fePointInFeatPolyCached(cache, {p.x, p.y}, nullptr, kPipTest);
    inside += side == GM_INSIDE;
    outside += side == GM_OUTSIDE;
  }
  if (!outside) return inside ? 1 : 2;
  return inside ? -1 : 0;
}

void feComputePolygonCentroid(fpolyrec* polygon) {
  if (polygon->id == 0) return;
  const std::unique_ptr<fpolyloopsrec> loops = feGetPolygonMpointArrays(polygon);
  Point3d& centroid = polygon->labelPoint;
  if (!loops || loops->outside.empty()) {
    centroid = {0.0, 0.0, polygon->owner->defaultElevation};
    return;
  }
  const std::vector<Point3d>& ring = loops->outside;
  const std::size_t n = ring.size();
  double sx = 0.0, sy = 0.0, sz = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const Point3d& a = ring[i];
    const Point3d& b = ring[(i + 1) % n];
    // Twice the signed area of the triangle from the origin to this edge, negative for clockwise
    // loops. The clockwise unit square without holes sums sx to -3, and -3 / (-6 * 1) gives x =
    // 0.5.
    const double c = a.x * b.y - b.x * a.y;
    sx += (a.x + b.x) * c;
    sy += (a.y + b.y) * c;
    // The height is the plain mean of the outside points, not weighted by area.
    sz += a.z;
  }
  // Outside loops run clockwise, so the divisor is -6 times the (net) area.
  const double area = feGetPolygonNetArea(polygon);
  if (area > kMinimumCentroidArea)
    centroid = {sx / (-6.0 * area), sy / (-6.0 * area), sz / static_cast<double>(n)};
  if (strictlyInside(*loops, {centroid.x, centroid.y})) return;
  // The search writes x and y only when it succeeds. Neither fallback touches z, so the height set
  // above stays.
  if (!feiFindPointInsideCurvedPolygon(*loops, centroid.x, centroid.y)) centroid.x = ring[0].x, centroid.y = ring[0].y;
}
