#include "map/features/gridcells/PolygonGridCells.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include "base/geom/PolygonClip.h"
#include "base/geom/Polygons.h"
#include "core/view/GridCoordinates.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "map/features/PointLists.h"

namespace {

using Loop = std::vector<Point3d>;

Point3d toGrid(const Point3d& p) {
  Point3d g;
  WorldToGridCoordinates(p.x, p.y, p.z, &g.x, &g.y, &g.z, kGrid3d);
  return g;
}

// The 1-based position along an axis of the cell holding the local coordinate (the last cell for
// the far edge itself).
int positionAlong(const std::vector<double>& edges, double value) {
  const auto above = std::upper_bound(edges.begin(), edges.end(), value);
  const int index = static_cast<int>(above - edges.begin()) - 1;
  return std::clamp(index, 0, static_cast<int>(edges.size()) - 2) + 1;
}

// The part [t0, t1] of p + t (q - p) inside the box; false when the segment misses it.
bool clipToBox(const Point3d& p, const Point3d& q, double xmax, double ymax, double& t0, double& t1) {
  t0 = 0.0, t1 = 1.0;
  const double d[2] = {q.x - p.x, q.y - p.y};
  const double start[2] = {p.x, p.y};
  const double high[2] = {xmax, ymax};
  for (int a = 0; a < 2; ++a) {
    if (d[a] == 0.0) {
      if (start[a] < 0.0 || start[a] > high[a]) return false;
      continue;
    }
    double ta = (0.0 - start[a]) / d[a], tb = (high[a] - start[a]) / d[a];
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta), t1 = std::min(t1, tb);
  }
  return t0 <= t1;
}

// The parameters in (t0, t1) at which the segment crosses a grid line of one axis.
void addLineCrossings(const std::vector<double>& edges, double start, double delta, double t0, double t1,
                      std::vector<double>& ts) {
  if (delta == 0.0) return;
  for (double e : edges) {
    const double t = (e - start) / delta;
    if (t > t0 && t < t1) ts.push_back(t);
  }
}

// The sets of loop numbers (0 outside, k + 1 the k-th hole) whose edges pass through each cell.
class CellSets {
 public:
  CellSets(int first, int second) : first_(first), second_(second), sets_(static_cast<std::size_t>(first * second)) {}
  // Null outside the table.
  std::set<int>* at(int first, int second) {
    if (first < 1 || first > first_ || second < 1 || second > second_) return nullptr;
    return &sets_[static_cast<std::size_t>((first - 1) * second_ + (second - 1))];
  }

 private:
  int first_, second_;
  std::vector<std::set<int>> sets_;
};

bool inPolygon(const Loop& outside, const std::vector<Loop>& holes, double x, double y) {
  if (gmPointInPolygon(outside.data(), static_cast<int>(outside.size()), x, y) < 0) return false;
  return std::all_of(holes.begin(), holes.end(), [x, y](const Loop& hole) {
    return gmPointInPolygon(hole.data(), static_cast<int>(hole.size()), x, y) < 0;
  });
}

double clippedArea(const Loop& loop, double xmin, double xmax, double ymin, double ymax) {
  std::vector<Point3d> clipped;
  if (!gmClipMpoint3PolyToRect(loop.data(), static_cast<int>(loop.size()), clipped, xmax, xmin, ymax, ymin)) return 0.0;
  return std::fabs(gmPolygonArea(clipped.data(), static_cast<int>(clipped.size())));
}

gridcellrec* topLayerCell(int first, int second) {
  int i = 0, j = 0, k = 1;
  geCellPositionsTo3DIJK(first - 1, second - 1, -1, &i, &j, &k);
  return geGet3DCell(i, j, 1);
}

void listCell(fegridcells& result, int first, int second, double area, double fraction) {
  result.cells.push_back(topLayerCell(first, second));
  result.areas.push_back(area);
  result.fractions.push_back(fraction);
}

// Adds the loop's number to every cell its edges pass through; false on a position off the table.
bool edgePass(const Loop& worldLoop, int number, CellSets& sets, bool& met) {
  const std::size_t n = worldLoop.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Point3d& a = worldLoop[i];
    const Point3d& b = worldLoop[(i + 1) % n];
    for (const fegridposition& cell : feGridWalkEdge(a.x, a.y, b.x, b.y)) {
      std::set<int>* set = sets.at(cell.first, cell.second);
      if (!set) return false;
      set->insert(number);
      met = true;
    }
  }
  return true;
}

bool areaPass(const gridrec& g, const fpolyloopsrec& world, CellSets& sets, fegridcells& result) {
  Loop outside;
  std::vector<Loop> holes;
  for (const Point3d& p : world.outside) outside.push_back(toGrid(p));
  for (const Loop& hole : world.inside) {
    holes.emplace_back();
    for (const Point3d& p : hole) holes.back().push_back(toGrid(p));
  }
  for (int first = 1; first <= g.countX; ++first)
    for (int second = 1; second <= g.countY; ++second) {
      const double xmin = g.edgesX[first - 1], xmax = g.edgesX[first];
      const double ymin = g.edgesY[second - 1], ymax = g.edgesY[second];
      const double cellArea = (xmax - xmin) * (ymax - ymin);
      const std::set<int>* set = sets.at(first, second);
      if (!set) return false;
      if (set->empty()) {
        if (inPolygon(outside, holes, (xmin + xmax) / 2.0, (ymin + ymax) / 2.0)) listCell(result, first, second, cellArea, 1.0);
        continue;
      }
      double area = set->count(0) ? clippedArea(outside, xmin, xmax, ymin, ymax) : cellArea;
      for (std::size_t h = 0; h < holes.size(); ++h)
        if (set->count(static_cast<int>(h) + 1)) area -= clippedArea(holes[h], xmin, xmax, ymin, ymax);
      listCell(result, first, second, area, std::min(area / cellArea, 1.0));
    }
  return true;
}

// No edge met a cell: the polygon covers the whole grid or misses it.
void allCellsPass(const gridrec& g, const fpolyloopsrec& world, fegridcells& result) {
  double cx = (g.edgesX[0] + g.edgesX[1]) / 2.0, cy = (g.edgesY[0] + g.edgesY[1]) / 2.0, cz = 0.0;
  GridToWorldCoordinates(cx, cy, 0.0, &cx, &cy, &cz, kGrid3d);
  if (!inPolygon(world.outside, world.inside, cx, cy)) return;
  for (int first = 1; first <= g.countX; ++first)
    for (int second = 1; second <= g.countY; ++second) {
      const double cellArea = (g.edgesX[first] - g.edgesX[first - 1]) * (g.edgesY[second] - g.edgesY[second - 1]);
      listCell(result, first, second, cellArea, 1.0);
    }
}

}  // namespace

std::vector<fegridposition> feGridWalkEdge(double x1, double y1, double x2, double y2) {
  const gridrec& g = ge3DGrid();
  std::vector<fegridposition> cells;
  if (!g.exists() || g.countX < 1 || g.countY < 1) return cells;
  const Point3d p = toGrid({x1, y1, 0.0}), q = toGrid({x2, y2, 0.0});
  double t0 = 0.0, t1 = 1.0;
  if (!clipToBox(p, q, g.edgesX.back(), g.edgesY.back(), t0, t1)) return cells;
  std::vector<double> ts{t0, t1};
  addLineCrossings(g.edgesX, p.x, q.x - p.x, t0, t1, ts);
  addLineCrossings(g.edgesY, p.y, q.y - p.y, t0, t1, ts);
  std::sort(ts.begin(), ts.end());
  // Each piece between consecutive crossings lies in one cell: the one holding its middle. An edge
  // that only touches the grid gives the cell of that point.
  auto add = [&](double t) {
    const fegridposition cell{positionAlong(g.edgesX, p.x + t * (q.x - p.x)),
                              positionAlong(g.edgesY, p.y + t * (q.y - p.y))};
    if (cells.empty() || cells.back().first != cell.first || cells.back().second != cell.second) cells.push_back(cell);
  };
  if (t0 == t1) add(t0);
  for (std::size_t i = 0; i + 1 < ts.size(); ++i)
    if (ts[i + 1] > ts[i]) add((ts[i] + ts[i + 1]) / 2.0);
  return cells;
}

bool feIntersectFpolyWithGrid(const fpolyrec* polygon, fegridcells& result) {
  result = fegridcells{};
  const gridrec& g = ge3DGrid();
  if (!polygon || !g.exists()) return true;
  const std::unique_ptr<fpolyloopsrec> loops = feGetPolygonMpointArrays(polygon);
  if (!loops || loops->outside.empty()) return true;
  CellSets sets(g.countX, g.countY);
  bool met = false;
  bool inTable = edgePass(loops->outside, 0, sets, met);
  for (std::size_t h = 0; inTable && h < loops->inside.size(); ++h)
    inTable = edgePass(loops->inside[h], static_cast<int>(h) + 1, sets, met);
  if (inTable && met) inTable = areaPass(g, *loops, sets, result);
  if (!inTable) {
    result = fegridcells{};
    return false;
  }
  if (!met) allCellsPass(g, *loops, result);
  return true;
}
