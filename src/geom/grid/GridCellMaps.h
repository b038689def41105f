#pragma once
// Which old 3D cell each cell of a grid with inserted or merged slices takes its MODFLOW values
// from, and the zone-budget ids carried through that change.
#include <vector>

// Kinds: 1 rows (i), 2 columns (j), 3 layers (k). Counts are the grid's before the change.
// After count new slices following slice index: one entry per cell of the grown grid, in new-id
// order, holding the 0-based old id; the new slices take the values of slice index.
void geiBuildInsertCellMap(int kind, int index, std::vector<int>& map, int count);
// After slices first..first + u merge: one entry per cell of the reduced grid; the merged slice
// takes the values of slice first, the slices beyond it those u places further on.
void geiBuildMergeCellMap(int kind, int first, std::vector<int>& map, int u);
// The zone-budget ids of the changed grid's numCells cells, each the old id's at map[cell]; nothing
// without a zone-budget dataset.
void geiCarryZoneBudgetIds(const std::vector<int>& map, int numCells);
