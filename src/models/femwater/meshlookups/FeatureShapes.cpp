/*
 * Turns arcs and polygons into point lists once, so that many plan-view point tests can run on
 * them. Each shape also keeps its extents, which can reject distant points before the costlier
 * walk over segments or loops.
 */
#include "models/femwater/meshlookups/FeatureShapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/geom/Lines.h"
#include "base/geom/PointTests.h"
#include "base/geom/Polygons.h"
#include "base/geom/Tolerance.h"
#include "map/features/PointLists.h"

namespace {

double planDistance(const Point3d& a, double x, double y) { return std::hypot(x - a.x, y - a.y); }

// With no points, min stays above max on each axis, so an extents test rejects ordinary
// coordinates.
void extentsOf(const std::vector<Point3d>& points, Point3d& min, Point3d& max) {
  const double big = std::numeric_limits<double>::max();
  min = {big, big, big};
  max = {-big, -big, -big};
  for (const Point3d& p : points) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
  }
}

}  // namespace

// Points (0,0), (3,4), (3,10) give cumulative 0, 5, 11 and length 11; z does not count.
FmArcPolyline::FmArcPolyline(const farcrec* arc) : points(feGetArcMpoints(arc)) {
  cumulative.reserve(points.size());
  double run = 0.0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i > 0) run += planDistance(points[i - 1], points[i].x, points[i].y);
    cumulative.push_back(run);
  }
  length = run;
  extentsOf(points, min, max);
}

bool FmArcPolyline::OutsideExtents(double x, double y, double tolerance) const {
  return x < min.x - tolerance || y < min.y - tolerance || x > max.x + tolerance || y > max.y + tolerance;
}

// On an arc through (0,0), (3,4), (3,10), the point (3,7) with a small tolerance misses the first
// segment and lies 3 along the second, giving (5 + 3) / 11, about 0.727. At the shared vertex
// (3,4) the first segment wins. The distance runs to the point itself, so one just past the arc's
// end can give a fraction slightly above 1.
bool fmiPointOnArcPolyline(const FmArcPolyline& arc, double x, double y, double tolerance, double& fraction,
                           double* z) {
  const Point3d p{x, y, 0.0};
  for (std::size_t i = 0; i + 1 < arc.points.size(); ++i) {
    const Point3d& a = arc.points[i];
    const Point3d& b = arc.points[i + 1];
    const double dx = b.x - a.x, dy = b.y - a.y;
    Point3d nearest;
    gmClosestPointOnSegment2D(a, b, p, dx, dy, dx * dx + dy * dy, nearest);
    if (!gmPointsEqual2D(nearest.x, nearest.y, x, y, tolerance)) continue;
    const double along = planDistance(a, x, y);
    // An arc of no length has every point at its start.
    fraction = arc.length > 0.0 ? (arc.cumulative[i] + along) / arc.length : 0.0;
    if (z) {
      // A segment of no length takes its start's z, which avoids dividing by zero.
      const double segment = std::hypot(dx, dy);
      *z = segment > 0.0 ? a.z + (b.z - a.z) * (along / segment) : a.z;
    }
    return true;
  }
  return false;
}

// When no arrays come back the outer loop stays empty, and both point tests then answer outside.
FmPolygonLoops::FmPolygonLoops(const fpolyrec* polygon) {
  if (std::unique_ptr<fpolyloopsrec> loops = feGetPolygonMpointArrays(polygon)) {
    outer_ = std::move(loops->outside);
    holes_ = std::move(loops->inside);
  }
  gmMakePolygonCCW(outer_.data(), static_cast<int>(outer_.size()));
  extentsOf(outer_, min_, max_);
}

bool FmPolygonLoops::Contains(double x, double y, bool onEdgeInside) const {
  if (outer_.empty() || x < min_.x || x > max_.x || y < min_.y || y > max_.y) return false;
  const int outer = bxPointInPolygon(outer_.data(), static_cast<int>(outer_.size()), x, y, gmTolerance);
  if (outer != GM_INSIDE && !(onEdgeInside && outer == GM_ON_BORDER)) return false;
  for (const std::vector<Point3d>& hole : holes_)
    if (bxPointInPolygon(hole.data(), static_cast<int>(hole.size()), x, y, gmTolerance) != GM_OUTSIDE) return false;
  return true;
}

// For a square from 0 to 10 with a hole from 4 to 6, (2,2) is inside, (0,5) and (4,5) are on a
// border, and (5,5) is outside. Contains refuses (4,5) whatever onEdgeInside says.
int FmPolygonLoops::Test(double x, double y) const {
  if (outer_.empty() || x < min_.x || x > max_.x || y < min_.y || y > max_.y) return GM_OUTSIDE;
  const int outer = bxPointInPolygon(outer_.data(), static_cast<int>(outer_.size()), x, y, gmTolerance);
  if (outer != GM_INSIDE) return outer;
  for (const std::vector<Point3d>& hole : holes_) {
    const int inHole = bxPointInPolygon(hole.data(), static_cast<int>(hole.size()), x, y, gmTolerance);
    if (inHole != GM_OUTSIDE) return inHole == GM_ON_BORDER ? GM_ON_BORDER : GM_OUTSIDE;
  }
  return GM_INSIDE;
}
