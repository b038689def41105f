#pragma once
// The contour labels of the grids, drawn in the overlay pass while labels and the grid's contours
// are shown: the 2D grid's, placed by hand with its "Contour Labels" tool, and those the 3D grid's
// layer contours make as they are drawn.

// Adds both grids' labels to the overlay pass; start-up calls it.
void gdInstallGridContourLabels();
