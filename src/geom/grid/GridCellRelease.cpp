#include "geom/grid/GridCellRelease.h"

#include "geom/grid/GridRecord.h"

void elFreeGridCells(gridrec& grid, int count) {
  elFreeGridCellArray(*grid.cellRecords, grid.cells, count);
  grid.contourList.reset();
  elClearGridCellBits(grid);
}

void elClearGridCellBits(gridrec& grid) { grid.activeCells.clear(); }
