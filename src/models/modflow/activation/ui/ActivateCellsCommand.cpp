#include "models/modflow/activation/ui/ActivateCellsCommand.h"

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "geom/grid/GridRecord.h"
#include "map/features/CoverageList.h"
#include "models/modflow/activation/ActivateCells.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kActivateCells = 37387;

}  // namespace

void mfInstallActivateCellsCommand() {
  cmSetCommandHandler(kActivateCells, [] {
    mfActivateMapPolygonCells();
    drRequestRedraw(0);
  });
  // Any coverage with points or arcs enables it; the command itself finds the boundary coverages of the
  // active coverage's conceptual model and ends quietly without an active coverage.
  cmSetEnableRule(kActivateCells, [] { return ge3DGrid().exists() && feAnyCoverageHasPointsOrArcs(); });
}
