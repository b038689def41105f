#pragma once
// Layer contours of the MODFLOW heads in a section: the head of the uppermost active cell of a
// column stands for the water table, not the cell's middle.

// When the grid's head dataset is its active dataset and the grid has at least two layers: in every
// column whose uppermost active cell U has an active cell L below it, U's display value is moved
// along the line through L's value at L's centroid and U's value at U's top, to U's centroid.
void gdiWaterTableLayerContourInfo();
