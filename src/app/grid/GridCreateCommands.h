#pragma once
// Grid > "Create Grid..." in the 2D and 3D Grid modules (and New > 2D Grid..., 3D Grid... of the
// project explorer): ask before anything is replaced, run the "Create Finite Difference Grid"
// dialog on a copy of the remembered parameters, and build the grid. Nothing is deleted until the
// dialog's OK, so a cancelled or failed command keeps the old grid and its model data.
#include <functional>

#include "geom/grid/GridCreate.h"

// Source kinds of a create request.
enum : int { kCreateFrom2DGrid = 4, kCreateFrom3DGrid = 7 };

// The dialog; true on OK with the accepted values in the parameters. The window layer installs it.
using CreateGridDialog = std::function<bool(gridcreaterec& params)>;
void fdiSetCreateGridDialog(CreateGridDialog dialog);

bool fdiCmdCreate2DGrid();
bool fdiCmdCreate3DGrid();
// The questions before a new 3D grid: replacing the grid, then deleting the model data on it.
bool fdiOkToReplace3DGrid();
// The models the second question names ("MODFLOW, MODPATH, and MT3D", ...).
const char* fdiModelDataText();
bool fdiCreateGrid(bool is2D, int source, bool enterOrtho, int scatterChoice);
bool fdiRunCreateGridDialog(gridcreaterec& params, int source);
// Counts of about 20 cells along the longest length, at least 1; 2D parameters get no z cells.
void fdiCellCountsFromExtents(gridcreaterec& params);
