#pragma once
// Which old 3D cell each cell of a grid with inserted or merged slices takes its values from, built
// once the grid has its new dimensions: one entry per cell of the changed grid, in id order, holding
// the 0-based old id. The models carry their per-cell values through the edits by it.
#include <cstddef>
#include <vector>

struct gridcellrec;

// The old id - 1 of each record now in the grid (by new id - 1; -1 for a record that is new), from
// the array that held the records in their old id order, now carrying their new ids.
std::vector<int> geiOldCellIds(const std::vector<gridcellrec*>& oldOrder, size_t numCells);

// Kinds: 1 rows (i), 2 columns (j), 3 layers (k).
// count new slices followed slice index; they take the values of slice index.
void geiBuildInsertCellMap(int kind, int index, std::vector<int>& map, int count);
// Slices first..first + u merged into one: the merged slice takes the values of slice first, the
// slices beyond it those u places further on.
void geiBuildMergeCellMap(int kind, int first, std::vector<int>& map, int u);
