#include "map/meshgen/Paving.h"

#include <algorithm>
#include <cmath>

#include "base/geom/Angles.h"
#include "base/geom/Polygons.h"
#include "base/progress/Progress.h"
#include "geom/mesh/record/MeshRecord.h"
#include "map/meshgen/MapToMesh.h"
#include "map/meshgen/MeshingPolygons.h"
#include "map/meshgen/PavingSupport.h"
#include "map/meshgen/SizeRedistribution.h"
#include "platform/BusyState.h"

namespace {

using Loop = PointLoop;

constexpr double kPi = 3.14159265358979323846;
constexpr double kSin60 = 0.866025403784;
constexpr double kThirtyDegrees = 0.523598775598299;
constexpr double kSixtyDegrees = 1.0471975511966;
constexpr double kHundredTwentyDegrees = 2.0943951023932;
constexpr double kTwoHundredFortyDegrees = 4.18879020478639;
// Angles of exact corners come out of acos a few ulps off: a right angle beside a straight point
// must sum to 270 degrees (no apex) and a right angle must fall into its own class, not below it.
constexpr double kAngleTolerance = 1e-9;

double regionAngle(const Point3d& e, const Point3d& p, const Point3d& f) {
  return gmAngle2D(e.x - p.x, e.y - p.y, f.x - p.x, f.y - p.y);
}

// The number of 60 degree sectors in the angle, rounded half up, minus 3.
int angleClass(double theta) {
  return -3 - static_cast<int>(7.0 * (theta + kAngleTolerance + kThirtyDegrees) / -7.33038285837618);
}

// P plus (E - P) scaled to the distance and turned counter-clockwise by the angle.
Point3d turned(const Point3d& p, const Point3d& e, double distance, double angle) {
  const double dx = e.x - p.x, dy = e.y - p.y, length = std::hypot(dx, dy);
  const double ux = dx / length, uy = dy / length, c = std::cos(angle), s = std::sin(angle);
  return {p.x + distance * (ux * c - uy * s), p.y + distance * (ux * s + uy * c), (p.z + e.z) / 2.0};
}

double cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// The rows of one region cut at their crossings: the points, and per row segment the
// chain of point indices from its start to its end.
struct RowArrangement {
  std::vector<Point3d> points;
  std::vector<std::vector<int>> chains;
};

RowArrangement splitRowsAtCrossings(const std::vector<Loop>& rows) {
  RowArrangement arrangement;
  struct Segment {
    int a, b;
    std::vector<std::pair<double, int>> cuts;
  };
  std::vector<Segment> segments;
  for (const Loop& row : rows) {
    if (row.size() < 3) continue;
    const int first = int(arrangement.points.size());
    arrangement.points.insert(arrangement.points.end(), row.begin(), row.end());
    const int n = int(row.size());
    for (int i = 0; i < n; ++i) segments.push_back({first + i, first + (i + 1) % n, {}});
  }
  std::vector<Point3d>& p = arrangement.points;
  for (size_t s = 0; s < segments.size(); ++s)
    for (size_t u = s + 1; u < segments.size(); ++u) {
      const Point3d &a = p[size_t(segments[s].a)], &b = p[size_t(segments[s].b)];
      const Point3d &c = p[size_t(segments[u].a)], &d = p[size_t(segments[u].b)];
      if (std::max(a.x, b.x) < std::min(c.x, d.x) || std::max(c.x, d.x) < std::min(a.x, b.x) ||
          std::max(a.y, b.y) < std::min(c.y, d.y) || std::max(c.y, d.y) < std::min(a.y, b.y))
        continue;
      const double denominator = cross(b.x - a.x, b.y - a.y, d.x - c.x, d.y - c.y);
      if (denominator == 0.0) continue;
      const double t = cross(c.x - a.x, c.y - a.y, d.x - c.x, d.y - c.y) / denominator;
      const double v = cross(c.x - a.x, c.y - a.y, b.x - a.x, b.y - a.y) / denominator;
      constexpr double kEnd = 1e-12;
      if (t <= kEnd || t >= 1.0 - kEnd || v <= kEnd || v >= 1.0 - kEnd) continue;
      const int index = int(p.size());
      p.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)});
      segments[s].cuts.push_back({t, index});
      segments[u].cuts.push_back({v, index});
    }
  for (Segment& segment : segments) {
    std::sort(segment.cuts.begin(), segment.cuts.end());
    std::vector<int> chain{segment.a};
    for (const auto& cut : segment.cuts) chain.push_back(cut.second);
    chain.push_back(segment.b);
    arrangement.chains.push_back(std::move(chain));
  }
  return arrangement;
}

// The winding number of the rows about the point: -1 inside a clockwise loop, +1 inside a
// counter-clockwise one.
int windingNumber(const std::vector<Loop>& rows, double x, double y) {
  int winding = 0;
  for (const Loop& row : rows) {
    if (row.size() < 3) continue;
    for (size_t i = 0; i < row.size(); ++i) {
      const Point3d& a = row[i];
      const Point3d& b = row[(i + 1) % row.size()];
      const double side = cross(b.x - a.x, b.y - a.y, x - a.x, y - a.y);
      if (a.y <= y) {
        if (b.y > y && side > 0.0) ++winding;
      } else if (b.y <= y && side < 0.0) {
        --winding;
      }
    }
  }
  return winding;
}

// Inside the outside rows and outside the hole rows: a point where the clockwise loops outnumber the
// counter-clockwise ones.
bool inRowRegion(const std::vector<Loop>& rows, double x, double y) { return windingNumber(rows, x, y) <= -1; }

// A direction's counter-clockwise angle from the reference direction, in (0, 2 pi].
double turnFrom(double rx, double ry, double dx, double dy) {
  const double angle = gmAngle2D(rx, ry, dx, dy);
  return angle > 0.0 ? angle : 2.0 * kPi;
}

bool containsLoop(const Loop& outside, const Loop& loop) {
  for (const Point3d& q : loop) {
    const int side = gmPointInPolygon(outside.data(), int(outside.size()), q.x, q.y);
    if (side != 0) return side == 1;
  }
  return false;
}

double regionArea(const std::vector<DensityPolygon>& front) {
  double area = 0.0;
  for (const DensityPolygon& region : front) {
    area -= myiLoopArea(region.outside);
    for (const Loop& hole : region.holes) area -= myiLoopArea(hole);
  }
  return area;
}

}  // namespace

Loop meiPaveRow(const Loop& loop) {
  const size_t n = loop.size();
  Loop row;
  if (n < 3) return row;
  bool sharpTurn = false;
  std::vector<double> theta(n);
  std::vector<int> kind(n);
  for (size_t i = 0; i < n; ++i) {
    theta[i] = regionAngle(loop[(i + n - 1) % n], loop[i], loop[(i + 1) % n]);
    kind[i] = angleClass(theta[i]);
  }
  for (size_t i = 0; i < n; ++i) {
    const size_t before = (i + n - 1) % n;
    const Point3d& p = loop[i];
    const Point3d& e = loop[before];
    const Point3d& f = loop[(i + 1) % n];
    if (kind[before] >= -1 && kind[i] >= -1 && theta[i] + theta[before] - kTwoHundredFortyDegrees > kThirtyDegrees + kAngleTolerance)
      myiAddPointToArc(row,
                       {(p.x + e.x) / 2.0 + (p.y - e.y) * kSin60, (p.y + e.y) / 2.0 + (e.x - p.x) * kSin60,
                        (p.z + e.z) / 2.0},
                       sharpTurn);
    const double z = std::hypot(e.x - p.x, e.y - p.y), q = std::hypot(f.x - p.x, f.y - p.y);
    const int d = kind[i];
    if (d == 1) {
      myiAddPointToArc(row, turned(p, e, (z + q) * 0.4330127019, theta[i] / 2.0), sharpTurn);
    } else if (d >= 2) {
      const double s = (theta[i] - kHundredTwentyDegrees) / (d + 1);
      const double v = (d + 1) * s - kSixtyDegrees;
      for (int j = 1; j <= d; ++j) {
        const double distance = (z + (j * s - kThirtyDegrees) / v * (q - z)) * kSin60;
        myiAddPointToArc(row, turned(p, e, distance, j * s + kSixtyDegrees), sharpTurn);
      }
    }
  }
  return row;
}

std::vector<Loop> meiClassifyRowLoops(const std::vector<Loop>& rows) {
  const RowArrangement arrangement = splitRowsAtCrossings(rows);
  const std::vector<Point3d>& p = arrangement.points;
  // The stretches between crossings that have the region on their right and the rest on their left.
  std::vector<std::vector<int>> outgoing(p.size());
  std::vector<std::pair<int, int>> edges;
  for (const std::vector<int>& chain : arrangement.chains)
    for (size_t k = 0; k + 1 < chain.size(); ++k) {
      const Point3d &a = p[size_t(chain[k])], &b = p[size_t(chain[k + 1])];
      const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
      if (length == 0.0) continue;
      // Far enough off the stretch to leave it, near enough to meet nothing else first.
      const double off = std::min(1e-3 * length, 1e-6 * (std::fabs(a.x) + std::fabs(a.y) + length)) / length;
      const double mx = (a.x + b.x) / 2.0, my = (a.y + b.y) / 2.0;
      const bool right = inRowRegion(rows, mx + dy * off, my - dx * off);
      const bool left = inRowRegion(rows, mx - dy * off, my + dx * off);
      if (right == left) continue;
      const std::pair<int, int> edge = right ? std::pair{chain[k], chain[k + 1]} : std::pair{chain[k + 1], chain[k]};
      outgoing[size_t(edge.first)].push_back(int(edges.size()));
      edges.push_back(edge);
    }
  // Each loop follows, at a point where stretches meet, the first one counter-clockwise from the way
  // it came, so that loops touching at a point stay apart.
  std::vector<bool> used(edges.size(), false);
  std::vector<Loop> loops;
  for (size_t start = 0; start < edges.size(); ++start) {
    if (used[start]) continue;
    used[start] = true;
    Loop loop{p[size_t(edges[start].first)]};
    int at = edges[start].second, from = edges[start].first;
    bool closed = false;
    while (true) {
      if (at == edges[start].first) {
        closed = true;
        break;
      }
      loop.push_back(p[size_t(at)]);
      const double rx = p[size_t(from)].x - p[size_t(at)].x, ry = p[size_t(from)].y - p[size_t(at)].y;
      int next = -1;
      double best = 0.0;
      for (int e : outgoing[size_t(at)]) {
        if (used[size_t(e)]) continue;
        const Point3d& q = p[size_t(edges[size_t(e)].second)];
        const double turn = turnFrom(rx, ry, q.x - p[size_t(at)].x, q.y - p[size_t(at)].y);
        if (next < 0 || turn < best) next = e, best = turn;
      }
      if (next < 0) break;
      used[size_t(next)] = true;
      from = at;
      at = edges[size_t(next)].second;
    }
    if (closed && loop.size() >= 3 && myiLoopArea(loop) != 0.0) loops.push_back(std::move(loop));
  }
  return loops;
}

void meiAddLoopToGroup(DensityPolygon& group, Loop loop) { group.holes.push_back(std::move(loop)); }

void meiAddLoopToGroupList(std::vector<DensityPolygon>& groups, Loop loop) {
  if (myiLoopArea(loop) < 0.0) {
    groups.push_back({std::move(loop), {}});
    return;
  }
  DensityPolygon* smallest = nullptr;
  for (DensityPolygon& group : groups)
    if (containsLoop(group.outside, loop) &&
        (!smallest || std::fabs(myiLoopArea(group.outside)) < std::fabs(myiLoopArea(smallest->outside))))
      smallest = &group;
  if (smallest) meiAddLoopToGroup(*smallest, std::move(loop));
}

bool meiPavePolygon(meshrec& scratch) {
  const MeshingState& state = myiState();
  std::vector<DensityPolygon> front = myiBuildDensityPolys();
  if (front.empty()) return true;
  const double limit = 0.75 * state.minSize;
  const double startArea = regionArea(front);
  FrontNodes nodes(scratch, front);
  EProgress progress;
  const bool shown = meiShowPolygonSteps();
  if (shown) progress.Begin("Paving interior...", 0.02);
  // The polygon's own boundary is no row: the forcing of the boundary makes its nodes.
  for (bool first = true; !front.empty(); first = false) {
    std::vector<DensityPolygon> next;
    for (const DensityPolygon& region : front) {
      std::vector<Loop> rows{myiRedistributeBoundaryArcs(meiPaveRow(region.outside))};
      for (const Loop& hole : region.holes) rows.push_back(myiRedistributeBoundaryArcs(meiPaveRow(hole)));
      std::vector<Point3d> points;
      if (!first) {
        points = region.outside;
        for (const Loop& hole : region.holes) points.insert(points.end(), hole.begin(), hole.end());
      }
      std::vector<Loop> outsides, holes;
      for (const Loop& loop : meiClassifyRowLoops(rows))
        for (Loop& fragment : myiMergeClosePoints(loop, limit, points))
          (myiLoopArea(fragment) < 0.0 ? outsides : holes).push_back(std::move(fragment));
      std::vector<DensityPolygon> groups;
      for (Loop& loop : outsides) meiAddLoopToGroupList(groups, std::move(loop));
      for (Loop& loop : holes) meiAddLoopToGroupList(groups, std::move(loop));
      // No row fits: the region is closed off.
      if (groups.empty()) {
        const std::vector<Point3d> seeds = myiSeedInteriorPoints(region);
        points.insert(points.end(), seeds.begin(), seeds.end());
      }
      nodes.Add(points);
      next.insert(next.end(), groups.begin(), groups.end());
    }
    if (ouEscapePressed()) {
      progress.End();
      return false;
    }
    const double left = regionArea(next);
    if (shown && left > 0.0 && left < startArea) progress.Update((startArea - left) / startArea);
    // A front that no longer shrinks would pave for ever: what it holds is seeded instead.
    if (!next.empty() && left >= regionArea(front)) {
      for (const DensityPolygon& region : next) {
        std::vector<Point3d> points = region.outside;
        for (const Loop& hole : region.holes) points.insert(points.end(), hole.begin(), hole.end());
        const std::vector<Point3d> seeds = myiSeedInteriorPoints(region);
        points.insert(points.end(), seeds.begin(), seeds.end());
        nodes.Add(points);
      }
      next.clear();
    }
    front = std::move(next);
  }
  progress.End();
  return true;
}
