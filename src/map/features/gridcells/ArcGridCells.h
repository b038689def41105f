#pragma once
// The cells of the 3D grid's top layer that a map arc crosses, in order along the arc, with the plan
// length of the arc in each and the place of that piece along the arc, for the transfer of
// conceptual models to the grid.
#include <vector>

struct farcrec;
struct gridcellrec;

struct fearcgridcells {
  std::vector<gridcellrec*> cells;
  std::vector<double> lengths;
  std::vector<double> positions;  // the middle of each piece, 0 at the arc's start and 1 at its end
};

// The number of entries; 0 with empty vectors for an arc of fewer than two points or off the grid.
// A cell the arc stays in across a vertex is one entry; a cell entered twice gives two.
int feIntersectFarcWithGrid(const farcrec* arc, fearcgridcells& result);
