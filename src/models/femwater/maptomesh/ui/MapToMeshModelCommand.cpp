#include "models/femwater/maptomesh/ui/MapToMeshModelCommand.h"

#include <vector>

#include "core/commands/CommandRouter.h"
#include "core/commands/DynamicMenuTexts.h"
#include "core/commands/UpdateRules.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "map/commands/ui/CDlgMapToModel.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/features/CoverageList.h"
#include "map/features/CoverageTreeItem.h"
#include "map/features/FeatureRecords.h"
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

bool hasPointsOrArcs(const coveragerec* coverage) {
  return coverage && (coverage->points.count > 0 || coverage->arcs.count > 0);
}

bool coverageOf(const ETreeItem* item) {
  const auto* entry = dynamic_cast<const ETreeItemCover*>(item);
  return entry && hasPointsOrArcs(entry->Coverage());
}

// A conceptual model of a mesh model with a coverage that has points or arcs.
bool meshModelWithFeatures(const ETreeItem* item) {
  const auto* model = dynamic_cast<const ETreeItemConMod*>(item);
  if (!model || !model->GetModel()) return false;
  const std::string kind = model->GetModel()->GetModel();
  if (kind != "FEMWATER" && kind != "SEEP2D" && kind != "WASH123D") return false;
  std::vector<ETreeItem*> coverages;
  ptFindItemsOfKind(item, TI_COVER, coverages);
  for (const ETreeItem* c : coverages)
    if (coverageOf(c)) return true;
  return false;
}

bool simulationExists() { return fwSimulationExists() || wsSimulationExists() || spSimulationExists(); }

// From the explorer: a selected coverage with points or arcs, or a selected mesh-model conceptual
// model that has such a coverage.
bool selectionMaps() {
  std::vector<ETreeItem*> selected;
  ptGetSelectedItems(selected);
  for (const ETreeItem* item : selected)
    if (coverageOf(item) || meshModelWithFeatures(item)) return true;
  return false;
}

}  // namespace

void fmInstallMapToMeshModelCommand() {
  fmSetFemwaterScopeDialog([](int& scope) { return feDoMapToModelDialog(scope); });
  wsSetConceptualModelChooser([](const std::vector<std::string>& names) {
    SelectFromListRecord record;
    record.caption = "Select WASH123D Conceptual Model";
    record.names = names;
    record.selected = 0;
    gnSelectFromList(record);
    return record.selected;
  });
  cmSetCommandHandler(kMapToMeshModel, [] {
    std::vector<ETreeItem*> items;
    if (ptRunningContextCommand()) ptGetSelectedItems(items);
    fmMapToMeshModel(items);
    drRequestRedraw(0);
  });
  cmSetEnableRule(kMapToMeshModel, [] { return simulationExists() && hasPointsOrArcs(feGetActiveCoverage()); });
  ptSetContextCommandState(kMapToMeshModel, {[] { return simulationExists() && selectionMaps(); },
                                             [] { return GetMapToMeshModelText(true); }});
}
