#pragma once
// The super-block grid over the data that the kriging search works through, the extents it is made
// from, and the working kriging data (search ellipsoid and model) that the option check fills.
#include <vector>

class EKrigingData;
struct vertexlistrec;

struct krKrigingGrid {
  int nx = 10, ny = 10, nz = 1;            // cell counts
  double x0 = 0.0, y0 = 0.0, z0 = 0.0;     // centre of the first cell
  double dx = 0.0, dy = 0.0, dz = 1.0;     // cell sizes
  float extents[6] = {0, 0, 0, 0, 0, 0};   // x min, x max, y min, y max, z min, z max of the active points
  std::vector<int> pointIds;               // ids of the active points within the cutoffs, list order
};

krKrigingGrid& krGetKrigingGrid();
// 10 x 10 x 1 cells with sizes 0, 0 and 1 (the settings reset).
void krResetKrigingGrid();
// One layer: nz 1, z cell size 1 (before the option cards are read).
void krSetSingleLayerGrid();

// The working kriging data of the engine: the option check copies the active step's record into it.
EKrigingData& krWorkingKrigingData();

// Cell sizes of the grid from the extents and the grid's cell counts: each axis is widened by half a
// cell at both ends; a z size below 0.1 becomes 1.
void iniComputeKrigingGridSpacing(double xMin, double xMax, double yMin, double yMax, double zMin, double zMax);

// The point ids, the extents of the active points (cutoffs not applied), the grid, and the working
// record's search radius when it was never set (the extents' diagonal).
void krComputeExtents(bool is2D, vertexlistrec& vertices);
