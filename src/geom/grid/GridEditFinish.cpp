/*
 * Brings what depends on a grid's geometry back in line after an edit. Stale marks come first,
 * then the work particular to the 2D or 3D grid, then the refresh of the active function and the
 * redraw. The 3D nodes are positioned before the elevation function is built, since it takes its
 * values from them.
 */
#include "geom/grid/GridEditFinish.h"

#include "data/tools/items/DataSetItems.h"
#include "display/ContourLabels.h"
#include "geom/grid/CurrentParticleSets.h"
#include "geom/grid/GridAdapters.h"
#include "geom/grid/GridContourBuffers.h"
#include "geom/grid/GridElevationDataSet.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/LayerContourArrays.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/grid/TrueLayers.h"
#include "wingui/redraw/RedrawRequests.h"

void geFinishGridGeometryEdit(bool is2D) {
  gridrec& g = geGrid(is2D);
  g.activeCells.clear();  // by id, and the ids moved
  // Sets every bit, so no kind of display counts as current.
  g.displayDirty = ~0u;
  g.boundaryListsCurrent = 0;
  if (is2D) {
    cnFreeContourListRecord(g.contourList);
    cnFreeLinkedList(g.contourLabels);
    if (g.gridType == kCellCentred) {
      int cellCount = 0, nodeCount = 0;
      geGet2DGridCounts(&cellCount, &nodeCount);
      // Sized by the cell count after the edit; only a cell-centred grid gets these buffers here.
      gdInit2DGridContourBuffers(cellCount);
    }
    geBuild2DGridElevationDataset();
    g.geometryChanged = 1;
  } else {
    tlPositionGridNodes();
    gdMarkModelDisplaysDirty();
    gdMarkParticleDisplaysDirty();
    ptInvalidateModflowArrays(-1);
    gdClearGridDisplayData(kClearGridContourLists | kClearLayerContoursBuilt | kResetLayerContourArrays);
    Grid3DElevationAdapter adapter;
    noBuildGridNodeElevationFunction(&adapter);
    g.geometryChanged = 0;
  }
  fnRefreshActiveFunction(false, g.moduleKind);
  drRequestRedraw(0);
}
