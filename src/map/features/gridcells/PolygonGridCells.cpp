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
#include "map/features/gridcells/GridWalk.h"

namespace {

using Loop = std::vector<Point3d>;

Point3d toGrid(const Point3d& p) {
  Point3d g;
  WorldToGridCoordinates(p.x, p.y, p.z, &g.x, &g.y, &g.z, kGrid3d);
  return g;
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

void listCell(fegridcells& result, int first, int second, double area, double fraction) {
  result.cells.push_back(feTopLayerCell(first, second));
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
  std::vector<fegridposition> cells;
  for (const fegridpiece& piece : feWalkSegmentThroughGrid(x1, y1, x2, y2)) cells.push_back(piece.cell);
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
