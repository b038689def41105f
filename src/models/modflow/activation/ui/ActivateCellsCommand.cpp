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
  // The activation reads the boundary coverages of every conceptual model, whichever coverage is active.
  cmSetEnableRule(kActivateCells, [] { return ge3DGrid().exists() && feAnyCoverageHasPointsOrArcs(); });
}
