/*
 * Measures how much of each plan cell of the grid a polygon covers. Compute first walks the loop
 * edges through the grid in world coordinates and marks the cells they meet with the loop's
 * number. If a cell was marked, the loops are converted to grid-local coordinates, where a cell is
 * an axis-aligned box, and the marks decide between clipping a cell and testing its centre. If
 * none was marked, one test answers for the whole grid. The marks must be complete before the
 * cells are listed.
 */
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

using Loop = EPolygonGridOverlap::Loop;

Point3d toGrid(const Point3d& p) {
  Point3d g;
  WorldToGridCoordinates(p.x, p.y, p.z, &g.x, &g.y, &g.z, kGrid3d);
  return g;
}

// A negative test result counts as outside, so a point on the outside loop is in, while one on a
// hole's edge is out. Loops and point must share one coordinate system, grid-local or world.
bool inPolygon(const Loop& outside, const std::vector<Loop>& holes, double x, double y) {
  if (gmPointInPolygon(outside.data(), static_cast<int>(outside.size()), x, y) < 0) return false;
  return std::all_of(holes.begin(), holes.end(), [x, y](const Loop& hole) {
    return gmPointInPolygon(hole.data(), static_cast<int>(hole.size()), x, y) < 0;
  });
}

// The clipper takes each maximum before its minimum, the reverse of the order here. The absolute
// value drops any sign the area carries from the direction of the loop.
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

}  // namespace

std::vector<fegridposition> feGridWalkEdge(double x1, double y1, double x2, double y2) {
  std::vector<fegridposition> cells;
  for (const fegridpiece& piece : feWalkSegmentThroughGrid(x1, y1, x2, y2)) cells.push_back(piece.cell);
  return cells;
}

EPolygonGridOverlap::EPolygonGridOverlap(const fpolyrec* polygon) {
  if (polygon) world_ = feGetPolygonMpointArrays(polygon);
  if (world_ && world_->outside.empty()) world_.reset();
}

// The table runs through the second axis fastest: with countY 5, cell (2, 3) is at 1 * 5 + 2 = 7.
// The range check comes first because the index alone could land on another cell's entry.
std::set<int>* EPolygonGridOverlap::Mark(int first, int second) {
  const gridrec& g = ge3DGrid();
  if (first < 1 || first > g.countX || second < 1 || second > g.countY) return nullptr;
  return &marks_[static_cast<std::size_t>((first - 1) * g.countY + (second - 1))];
}

bool EPolygonGridOverlap::MarkBoundaryCells(bool& touched) {
  const gridrec& g = ge3DGrid();
  marks_.assign(static_cast<std::size_t>(g.countX * g.countY), {});
  touched = false;
  // The outside loop takes number 0 and hole k number k + 1, which ClippedArea relies on to pick
  // the loops to clip.
  std::vector<const Loop*> loops{&world_->outside};
  for (const Loop& hole : world_->inside) loops.push_back(&hole);
  for (std::size_t number = 0; number < loops.size(); ++number) {
    const Loop& loop = *loops[number];
    for (std::size_t i = 0; i < loop.size(); ++i) {
      const Point3d& a = loop[i];
      const Point3d& b = loop[(i + 1) % loop.size()];
      for (const fegridposition& cell : feGridWalkEdge(a.x, a.y, b.x, b.y)) {
        std::set<int>* mark = Mark(cell.first, cell.second);
        if (!mark) return false;
        // A set keeps one number per loop however many of its edges cross the cell, so no loop is
        // subtracted twice.
        mark->insert(static_cast<int>(number));
        touched = true;
      }
    }
  }
  return true;
}

double EPolygonGridOverlap::ClippedArea(double xmin, double xmax, double ymin, double ymax, double cellArea,
                                        const std::set<int>& mark) const {
  // Without mark 0 the outside loop does not cut the cell, so the count starts from the full cell.
  // In a cell of 100 where the outside loop clips to 80 and one marked hole to 30, the result is
  // 50.
  double area = mark.count(0) ? clippedArea(outside_, xmin, xmax, ymin, ymax) : cellArea;
  for (std::size_t h = 0; h < holes_.size(); ++h)
    if (mark.count(static_cast<int>(h) + 1)) area -= clippedArea(holes_[h], xmin, xmax, ymin, ymax);
  return area;
}

bool EPolygonGridOverlap::CellCentreInside(double x, double y) const { return inPolygon(outside_, holes_, x, y); }

bool EPolygonGridOverlap::FillFromBoundaryCells() {
  const gridrec& g = ge3DGrid();
  outside_.clear(), holes_.clear();
  for (const Point3d& p : world_->outside) outside_.push_back(toGrid(p));
  for (const Loop& hole : world_->inside) {
    holes_.emplace_back();
    for (const Point3d& p : hole) holes_.back().push_back(toGrid(p));
  }
  for (int first = 1; first <= g.countX; ++first)
    for (int second = 1; second <= g.countY; ++second) {
      const double xmin = g.edgesX[first - 1], xmax = g.edgesX[first];
      const double ymin = g.edgesY[second - 1], ymax = g.edgesY[second];
      const double cellArea = (xmax - xmin) * (ymax - ymin);
      const std::set<int>* mark = Mark(first, second);
      if (!mark) return false;
      // No edge passes through an unmarked cell, so it lies wholly in or wholly out and its centre
      // speaks for all of it.
      if (mark->empty()) {
        if (CellCentreInside((xmin + xmax) / 2.0, (ymin + ymax) / 2.0)) listCell(result, first, second, cellArea, 1.0);
        continue;
      }
      const double area = ClippedArea(xmin, xmax, ymin, ymax, cellArea, *mark);
      // The cap keeps a clipped area that rounds to just above the cell's own from giving a
      // fraction over 1.
      listCell(result, first, second, area, std::min(area / cellArea, 1.0));
    }
  return true;
}

void EPolygonGridOverlap::FillWithoutBoundaryCells() {
  const gridrec& g = ge3DGrid();
  // The loops are still in world coordinates on this path, so the centre of the first cell is
  // converted to world instead.
  double cx = (g.edgesX[0] + g.edgesX[1]) / 2.0, cy = (g.edgesY[0] + g.edgesY[1]) / 2.0, cz = 0.0;
  GridToWorldCoordinates(cx, cy, 0.0, &cx, &cy, &cz, kGrid3d);
  if (!inPolygon(world_->outside, world_->inside, cx, cy)) return;
  for (int first = 1; first <= g.countX; ++first)
    for (int second = 1; second <= g.countY; ++second) {
      const double cellArea = (g.edgesX[first] - g.edgesX[first - 1]) * (g.edgesY[second] - g.edgesY[second - 1]);
      listCell(result, first, second, cellArea, 1.0);
    }
}

bool EPolygonGridOverlap::Compute() {
  result = fegridcells{};
  if (!world_ || !ge3DGrid().exists()) return true;
  bool touched = false;
  // The short circuit skips the fill when marking failed or no cell was touched. An untouched grid
  // still counts as success and is handled below.
  const bool inTable = MarkBoundaryCells(touched) && (!touched || FillFromBoundaryCells());
  if (!inTable) {
    // Cells listed before the failure are dropped, so a caller cannot take a part for the whole.
    result = fegridcells{};
    return false;
  }
  if (!touched) FillWithoutBoundaryCells();
  return true;
}

bool feIntersectFpolyWithGrid(const fpolyrec* polygon, fegridcells& result) {
  EPolygonGridOverlap overlap(polygon);
  const bool computed = overlap.Compute();
  result = std::move(overlap.result);
  return computed;
}
