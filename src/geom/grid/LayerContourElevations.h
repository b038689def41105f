#pragma once
// Layer contours of elevations: when the grid's active dataset is also its second active dataset
// the values shown are heights, so the corners and midsides take the heights of the plane's own
// points instead of anything made from the cell values.

// Every corner of a plane node takes its height (in a layer plane the mean of the nodes above and
// below it); every still unset midside of an active cell the height of its edge midpoint.
void gdiElevationLayerContourInfo();
