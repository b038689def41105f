/*
 * Connects menu commands to the conversions between coverages, TINs and meshes. A handler first
 * works out its input, which is the explorer's items when the command was started from a context
 * menu and otherwise the active or selected object. Where a conversion reads selected features,
 * the graphics selection is moved into the records beforehand. Afterwards the project is flagged
 * as modified and, for the conversions out of a map, a redraw is requested.
 */
#include "map/commands/ui/MapConversionCommands.h"

#include <vector>

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/project/DeleteAllData.h"
#include "core/project/ProjectState.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/TreeServices.h"
#include "edit/selection/TreeAwareCounts.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/tin/Tin.h"
#include "map/commands/MapTo1DMesh.h"
#include "map/commands/MapTo2DMesh.h"
#include "map/commands/MapToTin.h"
#include "map/commands/TinToCoverage.h"
#include "map/commands/ui/CDlgPolylineToCrossSection.h"
#include "map/conmod/MappableSelection.h"
#include "map/features/CoverageList.h"
#include "map/features/CoverageTreeItem.h"
#include "map/features/FeatureRecords.h"
#include "map/features/ui/FeatureSelectionBridge.h"
#include "map/meshgen/MeshingPolygons.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum {
  CMD_MAP_TO_TIN = 37773,
  CMD_MAP_TO_2D_MESH = 37398,
  CMD_MAP_TO_1D_MESH = 38638,
  CMD_TIN_BOUNDARY_TO_POLYGON = 37936,
  CMD_TIN_THIESSEN_TO_POLYGONS = 38436
};

// An empty result stands for "not started from the explorer", and the callers then fall back to
// the active coverage. Items selected in the explorer while the main menu is used are ignored on
// purpose, which keeps the two menus apart.
std::vector<ETreeItem*> contextItems() {
  std::vector<ETreeItem*> items;
  if (ptRunningContextCommand()) ptGetSelectedItems(items);
  return items;
}

// Gives null for a null item and for tree items that are not coverages.
coveragerec* coverageOf(ETreeItem* item) {
  const auto* cover = dynamic_cast<const ETreeItemCover*>(item);
  return cover ? cover->Coverage() : nullptr;
}

// The graphics selection of the active coverage is what the conversions read from the records.
void takeActiveSelection() {
  if (coveragerec* active = feGetActiveCoverage()) feTakeSelectionIntoRecords(active);
}

}  // namespace

void feMapToTIN(const std::vector<ETreeItem*>& items) {
  takeActiveSelection();
  feMapToTin(items);
  setProjectModifiedFlags(PM_DATA, 1);
  drRequestRedraw(0);
}

namespace {

void mapTo2DMesh() {
  const std::vector<ETreeItem*> items = contextItems();
  // From the main menu this stays null, and the choice of coverage is left to feMapTo2DMesh.
  coveragerec* coverage = items.empty() ? nullptr : coverageOf(items.front());
  takeActiveSelection();
  // A false result ends the command before the project is flagged or redrawn.
  if (!feMapTo2DMesh(coverage, true)) return;
  setProjectModifiedFlags(PM_DATA, 1);
  drRequestRedraw(0);
}

// The explorer's first selected item, else the active coverage.
void mapTo1DMesh() {
  const std::vector<ETreeItem*> items = contextItems();
  // The active coverage is used only when there are no items at all. If the first item is not a
  // coverage, null is passed on, not the active coverage.
  if (!feMapTo1DMesh(items.empty() ? feGetActiveCoverage() : coverageOf(items.front()))) return;
  mdSet1DMeshDispAttsChanged(true);
  setProjectModifiedFlags(PM_DATA, 1);
  drRequestRedraw(0);
}

// The explorer's TINs when it asks, else the selected TINs, else the active TIN.
std::vector<tinrec*> tinsToConvert() {
  const bool fromTree = ptRunningContextCommand();
  std::vector<tinrec*> tins;
  seGetSelectedTinList(tins, fromTree);
  // A request from the explorer never falls back to the active TIN, so it cannot convert a TIN the
  // user did not pick there.
  if (tins.empty() && !fromTree)
    if (tinrec* active = tnGetActiveTin()) tins.push_back(active);
  return tins;
}

}  // namespace

void feTINBoundaryToPolygon() {
  // The null coverage asks for a new coverage per TIN, so several TINs do not share one.
  for (tinrec* tin : tinsToConvert()) feTinBoundaryToCoverage(tin, nullptr);
  setProjectModifiedFlags(PM_DATA, 1);
}

void feTINThiessenToPolygons() {
  for (tinrec* tin : tinsToConvert()) feTinThiessenToCoverage(tin);
  setProjectModifiedFlags(PM_DATA, 1);
}

void feInstallMapConversionCommands() {
  // The static makes the deletion step register once per run, however often this function is
  // called. The handlers and rules below are set again on each call.
  static const bool registered = [] {
    // The meshing state points at polygons of the coverages that go with the project.
    daRegisterDeletion(DeletionStep::MapMeshingData, [](int) { myiResetMeshingState(); });
    return true;
  }();
  (void)registered;
  cmSetCommandHandler(CMD_MAP_TO_TIN, [] { feMapToTIN(contextItems()); });
  // From the main menu both convert the active coverage, whatever the explorer has selected.
  const auto activeHasFeatures = [] { return feCoverageHasPointsOrArcs(feGetActiveCoverage()); };
  cmSetEnableRule(CMD_MAP_TO_TIN, activeHasFeatures);
  // The explorer menu needs its own state rule because it converts the clicked coverage, which
  // need not be the active one that activeHasFeatures looks at.
  ptSetContextCommandState(CMD_MAP_TO_TIN, {feCoverageToConvertHasFeatures, {}});
  cmSetCommandHandler(CMD_MAP_TO_2D_MESH, mapTo2DMesh);
  feInstallMapMeshOptions();
  cmSetEnableRule(CMD_MAP_TO_2D_MESH, activeHasFeatures);
  ptSetContextCommandState(CMD_MAP_TO_2D_MESH, {feCoverageToConvertHasFeatures, {}});
  cmSetCommandHandler(CMD_MAP_TO_1D_MESH, mapTo1DMesh);
  feInstallArcsToCrossSections();
  // Their enable rules are the TIN menu's.
  cmSetCommandHandler(CMD_TIN_BOUNDARY_TO_POLYGON, feTINBoundaryToPolygon);
  cmSetCommandHandler(CMD_TIN_THIESSEN_TO_POLYGONS, feTINThiessenToPolygons);
}
