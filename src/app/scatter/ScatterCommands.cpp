/*
 * Carries out the menu commands that act on whole scatter sets and registers each one's handler
 * and enabling with the command router. One loop registers the 2D and the 3D variant of each
 * command and captures the kind in the lambdas, so both dimensions run the same functions. The
 * dialogs are callbacks kept in one file-level object, which the installer fills before it
 * registers the handlers. Changes reach the view through rebuild flags on the sets and a redraw
 * request.
 */
#include "app/scatter/ScatterCommands.h"

#include <utility>
#include <vector>

#include "core/commands/CommandRouter.h"
#include "core/commands/ModuleMenuState.h"
#include "core/commands/UpdateRules.h"
#include "core/project/ProjectState.h"
#include "data/tree/ExplorerActions.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/scatter/ScatterCopy.h"
#include "geom/scatter/ScatterDisplayOptions.h"
#include "geom/scatter/ScatterSet.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// Each callback may be empty and is tested before its call. The handlers read this object when a
// command runs, so it must live as long as they do.
ScatterCommandDialogs dialogs;

int selectedItemCount(int kind) {
  std::vector<ETreeItem*> items;
  ptGetSelectedItemsOfKind(items, kind == SCATTER_KIND_2D ? TI_SCAT2D : TI_SCAT3D);
  return static_cast<int>(items.size());
}

// Counts the selected flags of the sets themselves, where selectedItemCount counts selected
// explorer nodes. The two can differ, so each merge menu has to use the count that matches its
// source.
int markedSetCount(int kind) {
  int count = 0;
  for (const scatterrec* s = scGetScatterList(kind).head; s; s = s->next) count += s->selected ? 1 : 0;
  return count;
}

// Looks at the active set alone; one scalar or one vector dataset is enough, and no active set
// gives false.
bool activeSetHasData(int kind) {
  const scatterrec* set = scGetActiveScatterSet(scGetScatterList(kind));
  return set && (set->points.scalars.count() > 0 || set->points.vectors.count() > 0);
}

void markSetsForRebuild(int kind) {
  for (scatterrec* s = scGetScatterList(kind).head; s; s = s->next) s->rebuildLists = SCATTER_REBUILD_ALL;
}

}  // namespace

void scLockAllScatterPointsCommand(int kind) {
  // Bound by reference so that the stored switch itself is inverted; the lock command's check rule
  // reads the same switch.
  bool& locked = scGetScatterLocked(kind);
  locked = !locked;
}

// From the explorer's menu the selected nodes' sets are merged; from the main menu the marked sets.
void scMergeCommand(int kind) { scMergeSelectedScatterPointSets(kind, ptRunningContextCommand()); }

void scDataCalculatorCommand(int kind) {
  scatterrec* set = scGetActiveScatterSet(scGetScatterList(kind));
  if (!set || !dialogs.runDataCalculator) return;
  dialogs.runDataCalculator(*set);
  markSetsForRebuild(kind);
  drRequestRedraw(0);
}

void scDataColorOptionsCommand(int kind) {
  // The callback is tested first, because calling an empty std::function throws
  // std::bad_function_call.
  if (dialogs.editDataColorOptions && dialogs.editDataColorOptions(scGetDisplayOptions(kind), kind == SCATTER_KIND_2D))
    markSetsForRebuild(kind);
  setProjectModifiedFlags(0x1, 1);
  drRequestRedraw(0);
}

void scFillMenuFacts(ModuleMenuFacts& facts) {
  facts.scatter2dExists = scGet2DScatterList().head != nullptr;
  facts.scatter2dHasData = activeSetHasData(SCATTER_KIND_2D);
  facts.scatter3dExists = scGet3DScatterList().head != nullptr;
  facts.scatter3dHasData = activeSetHasData(SCATTER_KIND_3D);
}

void scInstallScatterCommands(ScatterCommandDialogs installed) {
  dialogs = std::move(installed);
  for (const int kind : {SCATTER_KIND_2D, SCATTER_KIND_3D}) {
    const bool is2D = kind == SCATTER_KIND_2D;
    const int lock = is2D ? CMD_SCAT2D_LOCK : CMD_SCAT3D_LOCK;
    const int merge = is2D ? CMD_SCAT2D_MERGE : CMD_SCAT3D_MERGE;
    const int calculator = is2D ? CMD_SCAT2D_DATA_CALCULATOR : CMD_SCAT3D_DATA_CALCULATOR;
    const int colors = is2D ? CMD_SCAT2D_DATA_COLOR_OPTIONS : CMD_SCAT3D_DATA_COLOR_OPTIONS;
    const int settings = is2D ? CMD_SCAT2D_SETTINGS : CMD_SCAT3D_SETTINGS;
    // Captures the kind by value, since the loop variable is gone by the time the rule is asked,
    // and looks at the list afresh on each call.
    auto exists = [kind] { return scGetScatterList(kind).head != nullptr; };
    cmSetCommandHandler(lock, [kind] { scLockAllScatterPointsCommand(kind); });
    cmSetEnableRule(lock, exists);
    cmSetCheckRule(lock, [kind] { return scGetScatterLocked(kind); });
    cmSetCommandHandler(merge, [kind] { scMergeCommand(kind); });
    cmSetEnableRule(merge, [kind] { return markedSetCount(kind) >= 2; });
    // The context menu needs its own rule, as scMergeCommand merges selected nodes there. With one
    // set marked and two nodes selected, the main menu's merge is disabled while the explorer's is
    // enabled.
    ptSetContextCommandState(merge, {[kind] { return selectedItemCount(kind) >= 2; }, {}});
    // The explorer's menu of several selected sets merges the sets of the selected nodes.
    ptSetExplorerAction(is2D ? "Merge 2D Scatter Sets" : "Merge 3D Scatter Sets",
                        [kind](const std::vector<ETreeItem*>&) { scMergeSelectedScatterPointSets(kind, true); });
    cmSetCommandHandler(calculator, [kind] { scDataCalculatorCommand(kind); });
    cmSetEnableRule(calculator, [kind] { return activeSetHasData(kind); });
    cmSetCommandHandler(colors, [kind] { scDataColorOptionsCommand(kind); });
    cmSetEnableRule(colors, exists);
    // Captures no kind: the 2D and the 3D command open the same settings.
    cmSetCommandHandler(settings, [] {
      if (dialogs.openScatterSettings) dialogs.openScatterSettings();
    });
    cmSetEnableRule(settings, [] { return true; });
  }
}
