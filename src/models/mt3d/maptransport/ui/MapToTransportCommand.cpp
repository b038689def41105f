/*
 * Binds one command id to the Map -> MT3D run, with separate enable rules for the menu and the
 * explorer's context menu.
 */
#include "models/mt3d/maptransport/ui/MapToTransportCommand.h"

#include <vector>

#include "core/commands/CommandRouter.h"
#include "core/commands/DynamicMenuTexts.h"
#include "core/commands/UpdateRules.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridModels.h"
#include "map/conmod/MappableSelection.h"
#include "map/features/CoverageList.h"
#include "models/mt3d/maptransport/MapToTransport.h"

namespace {

constexpr int kMapToMt3d = 37403;

}  // namespace

void mtInstallMapToMt3dCommand() {
  cmSetCommandHandler(kMapToMt3d, [] {
    std::vector<ETreeItem*> items;
    // Outside a context menu the list stays empty, and mtMapToMt3d then falls back to the active
    // coverage.
    if (ptRunningContextCommand()) ptGetSelectedItems(items);
    mtMapToMt3d(items);
  });
  // The menu rule looks at the active coverage, the context rule below at the selection.
  cmSetEnableRule(kMapToMt3d, [] { return mtSimulationExists() && feCoverageHasPointsOrArcs(feGetActiveCoverage()); });
  ptSetContextCommandState(kMapToMt3d, {[] { return mtSimulationExists() && fcSelectionHasMappableCoverage(); },
                                        [] { return GetMapToTransportText(true); }});
}
