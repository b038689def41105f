#pragma once
// The grids' node scalars follow their active scalar datasets: the contours, the iso-surfaces and
// the node labels read them.

// A mesh-centred grid takes the node values as they are; a cell-centred grid's nodes take the
// inverse-distance mean of the active cells around them. Nothing changes without an active dataset.
void geSet2DNodeScalarsFromActiveDataSet();
void geSet3DNodeScalarsFromActiveDataSet();
