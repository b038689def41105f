#pragma once
// Which old 3D cell each cell of a grid with inserted or merged slices takes its values from, built
// once the grid has its new dimensions: one entry per cell of the changed grid, in id order, holding
// the 0-based old id. The models carry their per-cell values through the edits by it.
#include <vector>

struct gridcellrec;

// What a model that holds cell records follows them by while the grid tells it the cells were
// renumbered (GridEditObserver::cellsRenumbered): each record of the old layout, still readable
// during the call with its old id, against the record now at its new id.
class RenumberedCells {
 public:
  // oldIds as the observer gets them: the old id - 1 by new id - 1, -1 for a new cell.
  explicit RenumberedCells(const std::vector<int>& oldIds);
  // The record now in the 3D grid for the old one; null for null or for a cell that went.
  gridcellrec* now(const gridcellrec* old) const;

 private:
  std::vector<int> newIds_;  // by old id - 1; 0 for a cell that went
};

// Kinds: 1 rows (i), 2 columns (j), 3 layers (k).
// count new slices followed slice index; they take the values of slice index.
void geiBuildInsertCellMap(int kind, int index, std::vector<int>& map, int count);
// Slices first..first + u merged into one: the merged slice takes the values of slice first, the
// slices beyond it those u places further on.
void geiBuildMergeCellMap(int kind, int first, std::vector<int>& map, int u);
