#pragma once
// The cells of the 3D grid's top layer that a polygon covers, with the overlapped plan area and the
// overlapped fraction of each, for the transfer of conceptual models to the grid. Cells that loop
// edges pass through are clipped against the loops; the others are classified by their centre, and a
// polygon whose edges meet no cell costs one test. Plan axes: the grid's local x (first) and y.
#include <memory>
#include <set>
#include <vector>

#include "base/geom/Point3d.h"
#include "map/features/PointLists.h"
#include "map/features/gridcells/GridWalk.h"

struct fpolyrec;
struct gridcellrec;

struct fegridcells {
  std::vector<gridcellrec*> cells;  // in listing order, the first plan axis outermost
  std::vector<double> areas;
  std::vector<double> fractions;  // area / cell area, at most 1
};

// The cells the edge from (x1, y1) to (x2, y2) (world) passes through, in order along it; nothing
// when it misses the grid.
std::vector<fegridposition> feGridWalkEdge(double x1, double y1, double x2, double y2);

// The overlap of one polygon with the 3D grid's top layer: the loops (outside first, then the holes),
// the loop numbers whose edges cross each cell, and the cells found.
class EPolygonGridOverlap {
 public:
  using Loop = std::vector<Point3d>;
  explicit EPolygonGridOverlap(const fpolyrec* polygon);

  // False when a cell position fell outside the grid: the result is then left empty, not partial.
  bool Compute();
  // Marks every cell an edge of a loop crosses (the closing edge included) with the loop's number;
  // false on a position off the table. touched tells whether any cell was marked.
  bool MarkBoundaryCells(bool& touched);
  // Marked cells clipped against their loops, unmarked ones by their centre; false on a position off
  // the table.
  bool FillFromBoundaryCells();
  // No edge met a cell: every cell when the polygon holds the first cell's centre, else none.
  void FillWithoutBoundaryCells();
  // The area of the cell (grid-local box) inside the polygon, from the loops that cross it.
  double ClippedArea(double xmin, double xmax, double ymin, double ymax, double cellArea, const std::set<int>& mark) const;
  // The cell centre (grid-local) is inside the outside loop (or on it) and outside every hole.
  bool CellCentreInside(double x, double y) const;

  fegridcells result;

 private:
  std::set<int>* Mark(int first, int second);

  std::unique_ptr<fpolyloopsrec> world_;  // null without a polygon or points
  Loop outside_;                          // grid-local
  std::vector<Loop> holes_;
  std::vector<std::set<int>> marks_;      // by (first - 1) * rows + (second - 1); 0 outside, k + 1 hole k
};

// False, with no cells, when a cell position fell outside the grid (nothing is listed then rather
// than a part); a polygon outside the grid gives true and no cells.
bool feIntersectFpolyWithGrid(const fpolyrec* polygon, fegridcells& result);
