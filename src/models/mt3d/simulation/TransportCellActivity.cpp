/*
 * Gives the grid display one activity byte per cell, derived from ICBUND, and registers that
 * routine as its source.
 */
#include "models/mt3d/simulation/TransportCellActivity.h"

#include "geom/grid/GridModels.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/mesh/ElementRecords.h"
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/TransportSimulation.h"

std::vector<unsigned char> mtGetCellActivity() {
  std::vector<unsigned char> activity;
  // Without a MODFLOW simulation ICBUND is used whatever the display option says.
  if (!mtSimulation().exists || (gdMt3dDisp.displayIcbund == 0 && mfSimulationExists())) return activity;
  for (const gridcellrec* cell : ge3DGrid().cells) {
    const mtcellrec* t = mtCellRecord(cell);
    // A cell without a transport record counts as active and still gets its entry, keeping
    // positions in step with the grid's cells.
    activity.push_back(!t || t->icbund != 0 ? 1 : 0);
  }
  return activity;
}

void mtInstallCellActivity() { fdiSetGridActivitySource(mtGetCellActivity); }
