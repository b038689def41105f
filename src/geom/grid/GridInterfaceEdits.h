#pragma once
// What the insertion and merging of grid interfaces need beyond the queries: moving the indices of
// the records beyond a point, copying a cell's attributes to a new cell, and releasing the 3D grid's
// datasets from their geometry.
struct gridcellrec;

// Walks from the cell along the grid direction and adds the amount to i (direction 0), j (2) or
// k (4, 3D only) of every cell beyond it, the farthest first; the other directions change nothing.
// (A node's indices follow from its id: the slice edits renumber nodes instead.)
void geShift2DCellIndices(gridcellrec* cell, int direction, int amount);
void geShift3DCellIndices(gridcellrec* cell, int direction, int amount);

// Material and visible bit; the models' cell records follow through their grid edit observers.
void geiCopyGridCellInfo(gridcellrec* target, const gridcellrec* source);

// Unlinks the datasets shown by MODFLOW dataset and array nodes from their nodes; while the grid is
// bound to its datasets, deletes them all and marks the geometry changed.
void geRelease3DGridDatasets();
