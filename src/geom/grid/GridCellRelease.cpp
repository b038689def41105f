/*
 * Drops a grid's cells together with the contour list and active bits derived from them.
 */
#include "geom/grid/GridCellRelease.h"

#include "geom/grid/GridRecord.h"

void elFreeGridCells(gridrec& grid) {
  grid.cells.clear();
  grid.contourList.reset();
  elClearGridCellBits(grid);
}

void elClearGridCellBits(gridrec& grid) { grid.activeCells.clear(); }
