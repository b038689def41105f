#include "app/frame/ui/ExplorerItemCommands.h"

#include <vector>

#include "core/commands/CommandRouter.h"
#include "core/project/ProjectState.h"
#include "data/tree/TextFileItem.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kViewFile = 38607, kDuplicate2DScatter = 38688, kDuplicate3DScatter = 38689;

void viewFile() {
  std::vector<ETreeItem*> files;
  ptGetSelectedItemsOfKind(files, TI_TXTFILE);
  const auto* item = files.empty() ? nullptr : dynamic_cast<const ETreeItemTxtFile*>(files.front());
  if (item) item->ViewFile();
}

void duplicateScatterSets(int kind) {
  std::vector<ETreeItem*> sets;
  ptGetSelectedItemsOfKind(sets, kind);
  bool made = false;
  for (ETreeItem* set : sets) {
    ETreeItem* parent = ptGetParentItem(set);
    ETreeItem* copy = set->Duplicate(parent);
    if (!copy) continue;
    if (parent && ptGetParentItem(copy) != parent) ptMoveItem(copy, parent, set);
    made = true;
  }
  if (!made) return;
  setProjectModifiedFlags(PM_DATA, 1);
  drRequestRedraw(0);
}

}  // namespace

void registerExplorerItemCommands() {
  cmSetCommandHandler(kViewFile, viewFile);
  cmSetCommandHandler(kDuplicate2DScatter, [] { duplicateScatterSets(TI_SCAT2D); });
  cmSetCommandHandler(kDuplicate3DScatter, [] { duplicateScatterSets(TI_SCAT3D); });
}

void removeExplorerItemCommands() {
  for (int id : {kViewFile, kDuplicate2DScatter, kDuplicate3DScatter}) cmRemoveCommandHandler(id);
}
