#pragma once
// The grids' node scalars follow their active scalar datasets: the contours, the iso-surfaces and
// the node labels read them. The 2D grid also stands at the values of its active dataset.

class functionrec;

// A mesh-centred grid takes the node values as they are; a cell-centred grid's nodes take the
// inverse-distance mean of the active cells around them, the 2D grid's each cell's value extrapolated
// to the node with the cell's gradient, within the step's range (the 3D grid's elevation dataset:
// each node its own z). The cells take the step's activity and a node is active while an active cell touches
// it. Nothing changes without an active dataset.
void geSet2DNodeScalarsFromActiveDataSet();
void geSet3DNodeScalarsFromActiveDataSet();
// The 2D grid's node z values become the dataset's values at the nodes, found as its node scalars are
// (a cell-centred grid's, like them, in the grid's plane, so that the old z does not weigh in); its
// display lists and contours are then made again. Nothing without values.
void noApply2DGridElevations(functionrec* dataset);
