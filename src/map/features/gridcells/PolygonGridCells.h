#pragma once
// The cells of the 3D grid's top layer that a polygon covers, with the overlapped plan area and the
// overlapped fraction of each, for the transfer of conceptual models to the grid. Cells that loop
// edges pass through are clipped against the loops; the others are classified by their centre, and a
// polygon whose edges meet no cell costs one test. Plan axes: the grid's local x (first) and y.
#include <vector>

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

// False, with no cells, when a cell position fell outside the grid (nothing is listed then rather
// than a part); a polygon outside the grid gives true and no cells.
bool feIntersectFpolyWithGrid(const fpolyrec* polygon, fegridcells& result);
