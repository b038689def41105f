/*
 * Settles the grid in a fixed order: coordinates first, then the flags that mark derived cell and
 * display state as stale, then the active dataset, the view last.
 */
#include "models/modflow/import/mf2k/ImportedGrid.h"

#include "core/view/DataExtents.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "geom/grid/GridCellRelease.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/TrueLayers.h"
#include "models/modflow/import/GridAxes.h"

void mfiSettleImportedGrid() {
  mfiSetGridExtentsFromEdges();
  tlPositionGridNodes();
  gridrec& grid = ge3DGrid();
  elClearGridCellBits(grid);
  grid.displayDirty = ~0u;
  grid.boundaryListsCurrent = 0;
  fnRefreshActiveFunction(false, MK_GRID3D);
  FrameAllData(0, 0);
}
