#pragma once
// The super-block grid over the data that the kriging search works through, the extents it is made
// from, and the working kriging data (search ellipsoid and model) that the option check fills.
#include <vector>

class EKrigingData;
struct vertexlistrec;

struct krKrigingGrid {
  int inKrigCellCounts[3] = {10, 10, 1};            // along x, y, z
  double x0 = 0.0, y0 = 0.0, z0 = 0.0;              // centre of the first cell
  double inKrigCellSpacings[3] = {0.0, 0.0, 1.0};   // cell sizes along x, y, z
  float inKrigDataExtents[6] = {0, 0, 0, 0, 0, 0};  // x min, x max, y min, y max, z min, z max of the active points
  std::vector<int> pointIds;                        // ids of the active points within the cutoffs, list order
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

// The ids of the active points within the cutoffs; the extents of the active points (cutoffs not
// applied), the z cell count (1 in 2D, 10 in 3D), the cell sizes and the first cell's centre; and
// the working record's search radius when it was never set (the extents' diagonal).
void inSetKrigingExtents(bool is2D, vertexlistrec& vertices);
// The length of the diagonal of the extents last computed: the search radius that the data of a
// set's points starts with.
double krDataExtentsDiagonal();
// The same routine under the name the scatter module's kriging code knows it by.
inline void krComputeExtents(bool is2D, vertexlistrec& vertices) { inSetKrigingExtents(is2D, vertices); }
