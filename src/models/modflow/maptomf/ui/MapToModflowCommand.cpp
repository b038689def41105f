/*
 * Connects the Map to MODFLOW command to its handler, its menu and context-menu states and the
 * scope dialog; the install call must run before the command can be used.
 */
#include "models/modflow/maptomf/ui/MapToModflowCommand.h"

#include <vector>

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridModels.h"
#include "map/commands/ui/CDlgMapToModel.h"
#include "map/conmod/MappableSelection.h"
#include "map/features/CoverageList.h"
#include "models/modflow/maptomf/MapToModflow.h"

namespace {

constexpr int kMapToModflow = 37401;

}  // namespace

void mfInstallMapToModflowCommand() {
  mfSetMapToModelScopeDialog([](int& scope) { return feDoMapToModelDialog(scope); });
  cmSetCommandHandler(kMapToModflow, [] {
    std::vector<ETreeItem*> items;
    // Outside a context command the list stays empty, so a leftover tree selection is not passed
    // on.
    if (ptRunningContextCommand()) ptGetSelectedItems(items);
    mfMapToModflow(true, items);
  });
  // The menu tests the active coverage, the context menu the selected ones.
  cmSetEnableRule(kMapToModflow, [] { return mfSimulationExists() && feCoverageHasPointsOrArcs(feGetActiveCoverage()); });
  ptSetContextCommandState(kMapToModflow,
                           {[] { return mfSimulationExists() && fcSelectionHasMappableCoverage(); }, {}});
}
