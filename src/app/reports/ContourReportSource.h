#pragma once
// Where the contour report finds each module's contoured object: the active TIN, the 2D and 3D
// meshes and the 2D and 3D grids, with the contour lines their last drawing kept.
#include "display/ContourListing.h"

// The object of the module kind (0 TIN, 3 2D mesh, 4 2D grid, 6 3D mesh, 7 3D grid) and its list;
// nothing exists for the other kinds.
ContourListing gnContourListingOf(int module);
