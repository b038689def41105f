/*
 * Decides which boreholes the two horizon commands act on and connects the commands to their
 * handlers. Both commands choose differently when started from the explorer's context menu than
 * when started elsewhere. Boreholes and preferences are looked up when a command runs, not when it
 * is installed, so a handler works with the selection and settings of that moment.
 */
#include "app/borehole/HorizonCommands.h"

#include <algorithm>

#include "app/borehole/BoreholeMenuState.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/prefs/Preferences.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/items/BoreholeTreeItems.h"

namespace {

constexpr int kBoreholeRootSlot = 2;

// The result follows the order of the borehole list, not the order in which boreholes were
// selected.
std::vector<boreholerec*> horizonCommandsSelectedBoreholes() {
  std::vector<boreholerec*> holes;
  for (boreholerec* hole = bhGetBoreholeList(); hole; hole = hole->next)
    if (hole->flags & BH_SELECTED) holes.push_back(hole);
  return holes;
}

// Adds to what the caller has already collected, skipping items without a borehole and boreholes
// already present, so repeated calls build one list without duplicates.
void addItemBoreholes(const std::vector<ETreeItem*>& items, std::vector<boreholerec*>& holes) {
  for (ETreeItem* item : items)
    if (boreholerec* hole = bhGetItemBorehole(item))
      if (std::find(holes.begin(), holes.end(), hole) == holes.end()) holes.push_back(hole);
}

}  // namespace

EAutoHorSettings bhAutoHorPreferences() {
  const BoreholePreferences& p = prefsrec().boreholes;
  EAutoHorSettings s;
  s.rowsPerLift = p.rowsPerLift;
  s.rowsOverlapped = p.liftOverlap;
  s.setsRetained = p.setsRetained;
  s.vertexSpacingOption = p.xsectVertexSpacing;
  s.averageSlope = p.averageSlope;
  s.gapWeight = p.gapWeight;
  s.slopeWeight = p.slopeWeight;
  s.maxLensRatio = p.lensThicknessRatio;
  s.spacingRatio = p.spacingRatio;
  s.slopeFromTips = p.slopeFromBoreholeTops;
  return s;
}

std::vector<boreholerec*> bhAutoAssignBoreholes() {
  std::vector<boreholerec*> holes = horizonCommandsSelectedBoreholes();
  // A context command takes in all boreholes even when some are selected.
  if (!holes.empty() && !ptRunningContextCommand()) return holes;
  holes.clear();
  std::vector<ETreeItem*> items;
  if (ETreeItem* root = ptGetRootItem(kBoreholeRootSlot)) ptFindItemsOfKind(root, TI_BRHOLE, items);
  addItemBoreholes(items, holes);
  return holes;
}

std::vector<boreholerec*> bhEditHorizonsBoreholes() {
  if (!ptRunningContextCommand()) return horizonCommandsSelectedBoreholes();
  std::vector<boreholerec*> holes;
  std::vector<ETreeItem*> items;
  ptGetSelectedItemsOfKind(items, TI_BRHOLE);
  addItemBoreholes(items, holes);
  std::vector<ETreeItem*> folders;
  ptGetSelectedItemsOfKind(folders, TI_BRHOLEFOLDER);
  if (!folders.empty()) {
    // The vector is reused, so the items handled above are dropped before the folder's are
    // collected. A borehole that is selected and also lies in the folder still appears once.
    items.clear();
    ptFindItemsOfKind(folders.front(), TI_BRHOLE, items);
    addItemBoreholes(items, holes);
  }
  return holes;
}

void bhInstallHorizonCommands(EAutoHorDialogs& dialogs, bhHorizonsEditorRunner editor) {
  // The dialogs are captured by reference and must outlive the installed handler; the editor below
  // is a function pointer and is copied.
  cmSetCommandHandler(CMD_AUTO_ASSIGN_HORIZONS, [&dialogs] {
    bhAutoAssignHorizons(bhAutoAssignBoreholes(), bhAutoHorPreferences(), dialogs);
  });
  cmSetEnableRule(CMD_AUTO_ASSIGN_HORIZONS, [] { return bhGetBoreholeMenuState().boreholeEditor; });
  cmSetCommandHandler(CMD_EDIT_HORIZONS, [editor] { bhEditHorizons(bhEditHorizonsBoreholes(), editor); });
}
