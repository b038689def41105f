#pragma once
// The 2D grid's node scalars follow its active scalar dataset: the contours and the node labels read
// them.

// A mesh-centred grid takes the node values as they are; a cell-centred grid's nodes take the
// inverse-distance mean of the active cells around them. Nothing changes without an active dataset.
void geSet2DNodeScalarsFromActiveDataSet();
