#pragma once
// The cells of the ortho slice drawn as lines: the grid lines of the slice cut into maximal straight
// runs, each coloured by one cell (its material, or as inactive). The list lives in the 3D grid's
// edgeList; boundaryListsCurrent says it matches the grid, the direction and the slice.

// Rebuilds the list for the current direction and slice (empty for an empty grid; an allocation
// failure is reported and leaves no list).
void orBuildEdgeList();
void orFreeEdgeList();
// Mode bits: low byte set draws in colour; 0 passes both ends of every run to the data extents.
// Rebuilds a stale list first. False when Escape stopped the drawing.
bool orDrawEdgeList(int mode);
