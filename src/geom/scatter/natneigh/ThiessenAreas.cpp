#include "geom/scatter/natneigh/ThiessenAreas.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "base/Messages.h"
#include "base/geom/Tolerance.h"
#include "geom/scatter/natneigh/PlanarTriangulation.h"

namespace {

constexpr int kInitialCapacity = 100;

// A directed line with the cell on its right, the points where the other lines cross it and, per
// point, 1 when it lies inside every half-plane.
struct ThiessLine {
  Manifold line;
  std::vector<Point3d> crossings;
  std::vector<unsigned char> inside;
};

struct ThiessBoundData {
  std::vector<ThiessLine> lines;  // the records; only the first count are in use
  int count = 0;
};

ThiessBoundData gBound;

// Room for step more lines; every record's crossing arrays get the new capacity (a line meets at most
// every other line once).
void growLines(int step) {
  const std::size_t capacity = gBound.lines.size() + std::size_t(step);
  gBound.lines.resize(capacity);
  for (ThiessLine& record : gBound.lines) {
    record.crossings.reserve(capacity);
    record.inside.reserve(capacity);
  }
}

Point3d pointOf(const Manifold& line) { return {line.coef[0], line.coef[1], 0.0}; }
Point3d directionOf(const Manifold& line) { return {line.coef[3], line.coef[4], 0.0}; }

double turn(const Manifold& line, const Point3d& p) {
  const Point3d q = pointOf(line), d = directionOf(line);
  return d.x * (p.y - q.y) - d.y * (p.x - q.x);
}

bool sameXY(const Point3d& a, const Point3d& b) {
  return std::fabs(a.x - b.x) <= gmTolerance && std::fabs(a.y - b.y) <= gmTolerance;
}

// Adds the directed line from a to b.
void addLine(const Point3d& a, const Point3d& b) {
  if (gBound.count == int(gBound.lines.size())) growLines(10);
  const Manifold line = mnMakeLine({a.x, a.y, 0.0}, {b.x, b.y, 0.0});
  ThiessLine& record = gBound.lines[std::size_t(gBound.count++)];
  record.line = line;
  record.crossings.clear();
  record.inside.clear();
}

// Adds a line of the cell's own (a Voronoi edge or a hull bisector), directed so that the cell's point
// lies on its right whichever way the fan was walked.
void addCellLine(const Point3d& a, const Point3d& b, const Point3d& cellPoint) {
  const Manifold line = mnMakeLine({a.x, a.y, 0.0}, {b.x, b.y, 0.0});
  if (turn(line, cellPoint) > 0) addLine(b, a);
  else addLine(a, b);
}

int cornerIndex(const PlanarTriangulation& tri, int t, int v) {
  const auto& c = tri.corners[t];
  return c[0] == v ? 0 : c[1] == v ? 1 : 2;
}
// The neighbour across the edge that leaves v (clockwise about v) or arrives at it (counter-clockwise).
int clockwiseFrom(const PlanarTriangulation& tri, int t, int v) { return tri.across[t][cornerIndex(tri, t, v)]; }
int counterClockwiseFrom(const PlanarTriangulation& tri, int t, int v) {
  return tri.across[t][(cornerIndex(tri, t, v) + 2) % 3];
}

Point3d centreOf(const PlanarTriangulation& tri, int t) { return {tri.circles[t].x, tri.circles[t].y, 0.0}; }

// The bisector of the hull edge a-b of triangle t: through its midpoint and the circumcentre, or
// across the edge when the circumcentre sits on the midpoint (a right angle opposite the edge).
void addHullBisector(const PlanarTriangulation& tri, int t, int a, int b, const Point3d& cellPoint) {
  const Point3d& pa = tri.points[a];
  const Point3d& pb = tri.points[b];
  const Point3d m{(pa.x + pb.x) / 2, (pa.y + pb.y) / 2, 0.0};
  Point3d c = centreOf(tri, t);
  if (sameXY(c, m)) c = {m.x + (pb.y - pa.y), m.y + (pa.x - pb.x), 0.0};
  addCellLine(m, c, cellPoint);
}

// Shoelace area of the polygon of the fan's circumcentres.
double nbiClosedThiessenArea(const PlanarTriangulation& tri, const std::vector<int>& fan) {
  double sum = 0.0;
  for (std::size_t i = 0; i < fan.size(); ++i) {
    const Point3d& a = tri.circles[fan[i]];
    const Point3d& b = tri.circles[fan[(i + 1) % fan.size()]];
    sum += a.x * b.y - a.y * b.x;
  }
  return std::fabs(sum) / 2;
}

// The cell of v as the intersection of half-planes, from its fan in clockwise order (an open fan,
// v on the hull, from its counter-clockwise end to its clockwise end).
double nbiNormsThiessonArea(const PlanarTriangulation& tri, int v, const std::vector<int>& fan, bool open,
                            const Point3d& lo, const Point3d& hi) {
  const Point3d cell = tri.points[v];
  try {
    gBound.count = 0;
    // Closed: clockwise round and back to the first triangle; open: counter-clockwise from the
    // clockwise end, between the bisectors of the two hull edges.
    std::vector<int> order(fan.rbegin(), fan.rend());
    if (!open) order.assign(fan.begin(), fan.end()), order.push_back(fan.front());
    const int first = order.front(), last = order.back();
    if (open) addHullBisector(tri, first, v, tri.corners[first][(cornerIndex(tri, first, v) + 1) % 3], cell);
    // Voronoi edges between circumcentres that differ, around the fan.
    Point3d previous = centreOf(tri, first);
    for (std::size_t i = 1; i < order.size(); ++i) {
      const Point3d c = centreOf(tri, order[i]);
      if (!sameXY(c, previous)) addCellLine(previous, c, cell), previous = c;
    }
    if (open) addHullBisector(tri, last, tri.corners[last][(cornerIndex(tri, last, v) + 2) % 3], v, cell);
    // The window's sides, clockwise.
    if (gBound.count + 4 > int(gBound.lines.size())) growLines(4);
    const Point3d corners[4] = {{lo.x, hi.y, 0}, {hi.x, hi.y, 0}, {hi.x, lo.y, 0}, {lo.x, lo.y, 0}};
    for (int i = 0; i < 4; ++i) addLine(corners[i], corners[(i + 1) % 4]);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("nbiNormsThiessonArea");
    gBound = ThiessBoundData{};
    return 0.0;
  }

  // Every crossing of two lines, flagged when it lies inside every other half-plane.
  const int n = gBound.count;
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      ThiessLine& a = gBound.lines[std::size_t(i)];
      ThiessLine& b = gBound.lines[std::size_t(j)];
      if (mnParallelManifolds(a.line, b.line)) continue;
      const std::optional<Manifold> crossing = mnIntersect(a.line, b.line);
      if (!crossing) continue;
      const Point3d p{crossing->coef[0], crossing->coef[1], 0.0};
      unsigned char inside = 1;
      for (int k = 0; k < n && inside; ++k)
        if (k != i && k != j && !nbiHalfPlaneTest(gBound.lines[std::size_t(k)].line, p)) inside = 0;
      a.crossings.push_back(p), a.inside.push_back(inside);
      b.crossings.push_back(p), b.inside.push_back(inside);
    }
  }

  // The cell's edge on each line runs between its first two distinct inside crossings; the edges go
  // clockwise, so those heading towards +x lie on top.
  double sum = 0.0;
  for (int i = 0; i < n; ++i) {
    const ThiessLine& record = gBound.lines[std::size_t(i)];
    const Point3d* first = nullptr;
    const Point3d* second = nullptr;
    for (std::size_t k = 0; k < record.crossings.size() && !second; ++k) {
      if (!record.inside[k]) continue;
      if (!first) first = &record.crossings[k];
      else if (!sameXY(*first, record.crossings[k])) second = &record.crossings[k];
    }
    if (!second) continue;
    const double strip = std::fabs(second->x - first->x) * (first->y + second->y) / 2;
    sum += directionOf(record.line).x > 0 ? strip : -strip;
  }
  return std::fabs(sum);
}

}  // namespace

bool nbiInitializeThiessBoundData(std::vector<int>& triangleBuffer, std::vector<std::pair<int, double>>& weightBuffer) {
  try {
    gBound = ThiessBoundData{};
    growLines(kInitialCapacity);
    triangleBuffer.reserve(kInitialCapacity);
    weightBuffer.reserve(kInitialCapacity);
    return true;
  } catch (const std::bad_alloc&) {
    nbiFreeThiessBoundData(triangleBuffer, weightBuffer);
    utOutOfMemory("nbiInitializeThiessBoundData");
    return false;
  }
}

void nbiFreeThiessBoundData(std::vector<int>& triangleBuffer, std::vector<std::pair<int, double>>& weightBuffer) {
  gBound = ThiessBoundData{};
  triangleBuffer = {};
  weightBuffer = {};
}

bool nbiHalfPlaneTest(const Manifold& line, const Point3d& point) {
  const double t = turn(line, point);
  return t < 0 || std::fabs(t) <= gmTolerance;
}

double nbiThiessenArea(const PlanarTriangulation& tri, int v, const Point3d& windowMin, const Point3d& windowMax) {
  const int start = tri.vertexTriangle[v];
  if (start < 0) return 0.0;
  // Clockwise round the fan until it closes or meets the hull, then, when open, counter-clockwise from
  // the start to the fan's other end. A walk stops at a triangle without v or one it has seen, so
  // links a degenerate insertion left damaged cost no more than the fan itself.
  auto carriesOn = [&](const std::vector<int>& seen, int t) {
    const auto& c = tri.corners[t];
    return (c[0] == v || c[1] == v || c[2] == v) && std::find(seen.begin(), seen.end(), t) == seen.end();
  };
  std::vector<int> fan{start};
  bool closed = false;
  for (int t = clockwiseFrom(tri, start, v); t >= 0; t = clockwiseFrom(tri, t, v)) {
    closed = t == start;
    if (closed || !carriesOn(fan, t)) break;
    fan.push_back(t);
  }
  if (closed) {
    bool inside = true;
    for (int t : fan) {
      const Point3d& c = tri.circles[t];
      inside = inside && c.x >= windowMin.x && c.x <= windowMax.x && c.y >= windowMin.y && c.y <= windowMax.y;
    }
    if (inside) return nbiClosedThiessenArea(tri, fan);
  } else {
    std::vector<int> before;  // counter-clockwise of the start, nearest first
    for (int t = counterClockwiseFrom(tri, start, v); t >= 0 && carriesOn(fan, t) && carriesOn(before, t);
         t = counterClockwiseFrom(tri, t, v))
      before.push_back(t);
    fan.insert(fan.begin(), before.rbegin(), before.rend());
  }
  return nbiNormsThiessonArea(tri, v, fan, !closed, windowMin, windowMax);
}
