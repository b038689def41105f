#pragma once
// Releasing a grid's cells with what is derived from them: the contour list built over them and the
// bits that remember which cells are active.
struct gridrec;

// Frees the cells and empties the contour list and the active bits.
void elFreeGridCells(gridrec& grid);
// Forgets which cells are active; they are asked again on next use.
void elClearGridCellBits(gridrec& grid);
