#pragma once
// Cross sections cut from the 3D grid no longer match it once its nodes have moved.

// Deletes every cross section of the grid kind; the others keep their order.
void fdiDeleteGridCrossSections();
