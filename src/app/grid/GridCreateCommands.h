#pragma once
// Grid > "Create Grid..." in the 2D and 3D Grid modules (and New > 2D Grid..., 3D Grid... of the
// project explorer): ask before anything is replaced, run the "Create Finite Difference Grid"
// dialog on a copy of the remembered parameters, and build the grid. Nothing is deleted until the
// dialog's OK, so a cancelled or failed command keeps the old grid and its model data.
#include <functional>

#include "base/geom/Point3d.h"
#include "geom/grid/GridCreate.h"

// Source kinds of a create request.
enum : int {
  kCreateFrom2DGrid = 4,
  kCreateFrom2DScatter = 5,
  kCreateFrom3DGrid = 7,
  kCreateFrom3DScatter = 8,
  kCreateFromMap = 9
};

// The bounding box of the scatter set a grid is fitted to (Bounding Grid), looked up with the
// request's choice; false when there is no set. The scatter commands' side installs it.
using ScatterBoxLookup = std::function<bool(bool from2DSet, int scatterChoice, Point3d& min, Point3d& max)>;
void fdiSetScatterBoxLookup(ScatterBoxLookup lookup);

// The dialog; true on OK with the accepted values in the parameters. The window layer installs it.
using CreateGridDialog = std::function<bool(gridcreaterec& params)>;
void fdiSetCreateGridDialog(CreateGridDialog dialog);

bool fdiCmdCreate2DGrid();
bool fdiCmdCreate3DGrid();
// The questions before a new 3D grid: replacing the grid, then deleting the model data on it.
bool fdiOkToReplace3DGrid();
// The same questions asked before Map -> 3D Grid builds from the map.
inline constexpr auto& geMapTo3DGrid = fdiOkToReplace3DGrid;
// The models the second question names ("MODFLOW, MODPATH, and MT3D", ...).
const char* fdiModelDataText();
bool fdiCreateGrid(bool is2D, int source, bool enterOrtho, int scatterChoice);
// A scatter box (both corners, or neither) fits the proposed grid around it.
bool fdiRunCreateGridDialog(gridcreaterec& params, int source, const Point3d* scatterMin = nullptr,
                            const Point3d* scatterMax = nullptr);
// Widens a scatter set's box by a tenth of its largest extent (over x and y in plan), by 1 where it
// has none, and rounds it outward to the power of ten above the view's second snap spacing.
void fdiPadScatterExtents(Point3d& min, Point3d& max, bool plan);
// Counts of about 20 cells along the longest length, at least 1; 2D parameters get no z cells.
void fdiCellCountsFromExtents(gridcreaterec& params);
