/*
 * Ties a menu command to the horizon coverage wizard: the handler goes through the selected tree
 * items and runs the wizard once for each "Horizons" model among them. Each run works on an
 * EAutoBuildState made from the program's settings, and the settings are assigned from that state
 * only after Finish and the build.
 */
#include "map/autobuild/ui/AutoBuildCommand.h"

#include <algorithm>
#include <vector>

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/project/ProjectState.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/borehole/items/BoreholeTreeItems.h"
#include "map/autobuild/AutoBuildState.h"
#include "map/autobuild/ui/CDlgAutoBuildWiz.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum { CMD_BUILD_HORIZON_COVERAGES = 38421 };

bool isHorizonsModel(const ETreeItem* item) {
  const auto* model = dynamic_cast<const ETreeItemConMod*>(item);
  return model && model->GetModel() && model->GetModel()->GetModel() == "Horizons";
}

std::vector<ETreeItem*> selectedItems() {
  std::vector<ETreeItem*> items;
  ptGetSelectedItems(items);
  return items;
}

bool selectionIsHorizonsModels() {
  const std::vector<ETreeItem*> items = selectedItems();
  return !items.empty() && std::all_of(items.begin(), items.end(), isHorizonsModel);
}

}  // namespace

// Resolves the stored folder path from the borehole root's parent, the same base the wizard's last
// page measures it from when it saves the path.
void fcAutoBuildHorizonCoverages(ETreeItem* item) {
  EAutoBuildSettings& settings = fcGetAutoBuildSettings();
  EAutoBuildState state(settings);
  ETreeItem* boreholes = bhGetBoreholeFolder();
  ETreeItem* folder = boreholes ? ptFindItemByPath(ptGetParentItem(boreholes), settings.boreholeFolderPath) : nullptr;
  // An empty path, or one that no longer leads to a folder, falls back to the borehole root.
  state.boreholeFolder = folder && folder->GetKind() == TI_FOLDER && !settings.boreholeFolderPath.empty() ? folder
                                                                                                         : boreholes;
  // A false result ends the run before a dialog opens.
  if (!state.FindBoundaryCoverage()) return;
  CDlgAutoBuildWiz wizard(state);
  if (wizard.DoModal() != ID_WIZFINISH) return;
  state.Build(item);
  settings = state.settings;
  drRequestRedraw(0);
  setProjectModifiedFlags(PM_ALL, 1);
}

void fcBuildHorizonCoverages() {
  // The loop runs over its own copy of the selection, so a build that changes the selection does
  // not disturb it.
  for (ETreeItem* item : selectedItems())
    if (isHorizonsModel(item)) fcAutoBuildHorizonCoverages(item);
}

void fcInstallAutoBuildCommand() {
  cmSetCommandHandler(CMD_BUILD_HORIZON_COVERAGES, fcBuildHorizonCoverages);
  // The command lives in the conceptual models' explorer menu, which takes the same rule.
  cmSetEnableRule(CMD_BUILD_HORIZON_COVERAGES, selectionIsHorizonsModels);
  ptSetContextCommandState(CMD_BUILD_HORIZON_COVERAGES, {selectionIsHorizonsModels, {}});
}
