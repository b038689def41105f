/*
 * Runs menu commands on whatever items are selected when the command is chosen. The two duplicate
 * commands share one routine and differ only in the tree kind and scatter kind they pass. That
 * routine gathers the sets first, then copies them one by one, and marks the project and requests
 * the redraw once at the end.
 */
#include "app/frame/ui/ExplorerItemCommands.h"

#include <vector>

#include "core/commands/CommandRouter.h"
#include "core/project/ProjectState.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/TextFileItem.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/scatter/ScatterSet.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kViewFile = 38607, kDuplicate2DScatter = 38688, kDuplicate3DScatter = 38689;

void viewFile() {
  std::vector<ETreeItem*> files;
  ptGetSelectedItemsOfKind(files, TI_TXTFILE);
  const auto* item = files.empty() ? nullptr : dynamic_cast<const ETreeItemTxtFile*>(files.front());
  if (item) item->ViewFile();
}

// From a set's explorer menu the selected set nodes; from the graphics window's menu the sets
// selected there.
std::vector<ETreeItem*> setsToDuplicate(int treeKind, int scatterKind) {
  std::vector<ETreeItem*> sets;
  if (ptRunningContextCommand()) {
    ptGetSelectedItemsOfKind(sets, treeKind);
    return sets;
  }
  // A selected set without a tree item is left out, because the copying is done through the tree
  // item.
  for (scatterrec* set : scGetScatterSets(scGetScatterList(scatterKind)))
    if (set->selected && set->treeItem) sets.push_back(set->treeItem);
  return sets;
}

void duplicateScatterSets(int treeKind, int scatterKind) {
  const std::vector<ETreeItem*> sets = setsToDuplicate(treeKind, scatterKind);
  bool made = false;
  for (ETreeItem* set : sets) {
    ETreeItem* parent = ptGetParentItem(set);
    ETreeItem* copy = set->Duplicate(parent);
    // A set that gives no copy is skipped and the others still get theirs.
    if (!copy) continue;
    // Only a copy that landed under another parent is moved; a set without a parent leaves its
    // copy where Duplicate put it.
    if (parent && ptGetParentItem(copy) != parent) ptMoveItem(copy, parent, set);
    made = true;
  }
  // With no copy made, the project is not marked as modified.
  if (!made) return;
  setProjectModifiedFlags(PM_DATA, 1);
  drRequestRedraw(0);
}

}  // namespace

void registerExplorerItemCommands() {
  cmSetCommandHandler(kViewFile, viewFile);
  cmSetCommandHandler(kDuplicate2DScatter, [] { duplicateScatterSets(TI_SCAT2D, SCATTER_KIND_2D); });
  cmSetCommandHandler(kDuplicate3DScatter, [] { duplicateScatterSets(TI_SCAT3D, SCATTER_KIND_3D); });
}

void removeExplorerItemCommands() {
  for (int id : {kViewFile, kDuplicate2DScatter, kDuplicate3DScatter}) cmRemoveCommandHandler(id);
}
