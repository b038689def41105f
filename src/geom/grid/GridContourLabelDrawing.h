#pragma once
// The 2D grid's contour labels, placed by hand with its "Contour Labels" tool, drawn in the overlay
// pass while labels and the grid's contours are shown.

// Adds the grid's labels to the overlay pass; start-up calls it.
void gdInstall2DGridContourLabels();
