/*
 * Connects the map-to-mesh-model command to its handler, its enabling rules and the dialogs its
 * mapping code asks for. Run from an explorer menu, it passes on the selected items; otherwise the
 * list goes out empty. The main rule looks at the active coverage and the explorer rule at the
 * selection, and both need a simulation.
 */
#include "models/femwater/maptomesh/ui/MapToMeshModelCommand.h"

#include <vector>

#include "core/commands/CommandRouter.h"
#include "core/commands/DynamicMenuTexts.h"
#include "core/commands/UpdateRules.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/TreeServices.h"
#include "map/commands/ui/CDlgMapToModel.h"
#include "map/conmod/MappableSelection.h"
#include "map/features/CoverageList.h"
#include "models/femwater/FemwaterSimulation.h"
#include "models/femwater/maptomesh/MapToFemwater.h"
#include "models/femwater/maptomesh/MapToMeshModel.h"
#include "models/seep2d/Seep2dSimulation.h"
#include "models/wash123d/WashSimulation.h"
#include "models/wash123d/maptowash/WashMapConceptualModel.h"
#include "wingui/legacy/GetData.h"
#include "wingui/legacy/ui/DlgSelectFromList.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kMapToMeshModel = 37400;

// One of the three model types is enough.
bool simulationExists() { return fwSimulationExists() || wsSimulationExists() || spSimulationExists(); }

// From the explorer: a selected coverage with points or arcs, or a selected mesh-model conceptual
// model that has such a coverage.
bool selectionMaps() { return fcSelectionHasMappableCoverage({"FEMWATER", "SEEP2D", "WASH123D"}); }

}  // namespace

void fmInstallMapToMeshModelCommand() {
  fmSetFemwaterScopeDialog([](int& scope) { return feDoMapToModelDialog(scope); });
  wsSetConceptualModelChooser([](const std::vector<std::string>& names) {
    SelectFromListRecord record;
    record.caption = "Select WASH123D Conceptual Model";
    record.names = names;
    // Row 0 is preselected, and the index left in the record is what the chooser hands back.
    record.selected = 0;
    gnSelectFromList(record);
    return record.selected;
  });
  cmSetCommandHandler(kMapToMeshModel, [] {
    std::vector<ETreeItem*> items;
    // The explorer can hold a selection when the command comes from elsewhere, so it is read only
    // for a context command; otherwise a leftover selection would be passed to the mapping.
    if (ptRunningContextCommand()) ptGetSelectedItems(items);
    fmMapToMeshModel(items);
    drRequestRedraw(0);
  });
  cmSetEnableRule(kMapToMeshModel, [] { return simulationExists() && feCoverageHasPointsOrArcs(feGetActiveCoverage()); });
  ptSetContextCommandState(kMapToMeshModel, {[] { return simulationExists() && selectionMaps(); },
                                             [] { return GetMapToMeshModelText(true); }});
}
