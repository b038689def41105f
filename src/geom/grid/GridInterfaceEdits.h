#pragma once
// What the insertion and merging of grid interfaces need beyond the queries: copying a cell's
// attributes to a new cell and releasing the 3D grid's datasets from their geometry. (A record's
// indices follow from its id: the slice edits file the records at new ids.)
struct gridcellrec;

// Material and visible bit; the models' cell records follow through their grid edit observers.
void geiCopyGridCellInfo(gridcellrec* target, const gridcellrec* source);

// Unlinks the datasets shown by MODFLOW dataset and array nodes from their nodes; while the grid is
// bound to its datasets, deletes them all and marks the geometry changed.
void geRelease3DGridDatasets();
