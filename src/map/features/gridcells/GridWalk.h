#pragma once
// A straight segment walked through the plan cells of the 3D grid: the cells it crosses in order, each
// with the segment parameters (0 at its start, 1 at its end) where it enters and leaves the cell.
// Only the grid lines between the segment's ends are looked at.
#include <vector>

struct gridcellrec;

// 1-based positions along the grid's first (local x) and second (local y) plan axes.
struct fegridposition {
  int first = 0, second = 0;
};

struct fegridpiece {
  fegridposition cell;
  double enter = 0.0, leave = 0.0;
};

// The segment from (x1, y1) to (x2, y2) in world coordinates; nothing when it misses the grid. A
// segment that only touches the grid gives the one cell of that point with a piece of no length.
std::vector<fegridpiece> feWalkSegmentThroughGrid(double x1, double y1, double x2, double y2);
// The cell of the grid's top layer at those plan positions.
gridcellrec* feTopLayerCell(int first, int second);
