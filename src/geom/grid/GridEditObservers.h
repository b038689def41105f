#pragma once
// What a model keeps by the 3D grid's cells, rows, columns and layers (cell records by id, layer
// tables, barriers, per-column arrays, zone-budget ids) follows the grid's edits through the
// observer each model installs at start-up, so that the grid includes no model. Directions: 0 i,
// 1 j, 2 k. The observers are called in the order of GridModel; a callback left empty is skipped.
#include <functional>
#include <utility>
#include <vector>

#include "geom/grid/GridModels.h"

// A new cell's id (from 1) with the id of the cell whose values it copies, both ids of the changed grid.
using GridCellCopy = std::pair<int, int>;

struct GridEditObserver {
  // The cells got new ids (slices inserted or merged, the grid renumbered): oldIds[newId - 1] is the
  // old id - 1 of the cell record now at newId, -1 for a new cell; each new cell is in copies. The
  // records moved to a new array: a model holding record pointers re-points them here, where the old
  // records are still readable with their old ids (RenumberedCells, GridCellMaps.h).
  std::function<void(const std::vector<int>& oldIds, const std::vector<GridCellCopy>& copies)> cellsRenumbered;
  // The grid's cells are freed.
  std::function<void()> gridDeleted;
  // An insertion is about to drop what follows the old cell layout; a layer insertion rebuilds its
  // HUF data instead of dropping them.
  std::function<void(bool layerInsertion)> layoutDropping;
  // The twin of slice `slice` (from 1) is in the grid, right after it.
  std::function<void(int direction, int slice)> sliceInserted;
  // Slices first..last - 1 are about to merge into slice last; their cells (ids from 1) are still in
  // the grid.
  std::function<void(int direction, int first, int last, const std::vector<int>& goingCellIds)> slicesMerging;
  // The merge is done and the kept cells are renumbered; the grid has its new dimensions.
  std::function<void(int direction, int first, int last)> slicesMerged;
};

void fdiSetGridEditObserver(GridModel model, GridEditObserver observer);
void fdiGridCellsRenumbered(const std::vector<int>& oldIds, const std::vector<GridCellCopy>& copies);
void fdiGridDeleted();
void fdiGridLayoutDropping(bool layerInsertion);
void fdiGridSliceInserted(int direction, int slice);
void fdiGridSlicesMerging(int direction, int first, int last, const std::vector<int>& goingCellIds);
void fdiGridSlicesMerged(int direction, int first, int last);
// Forgets every observer; for tests.
void fdiResetGridEditObservers();
