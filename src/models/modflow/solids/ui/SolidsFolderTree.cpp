#include "models/modflow/solids/ui/SolidsFolderTree.h"

#include <vector>

#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "data/tree/ui/ETreeItemCtrl.h"

void goFillSolidsFolderTree(CETreeItemCtrl& tree, ETreeItem* root, const ETreeItem* chosen) {
  tree.clear();
  if (!root) return;
  tree.AddSubtreeMatching(
      root,
      [](const ETreeItem* item) {
        if (item->GetKind() == TI_SOLID) return true;
        if (item->GetKind() != TI_FOLDER) return false;
        std::vector<ETreeItem*> solids;
        ptFindItemsOfKind(item, TI_SOLID, solids);
        return !solids.empty();
      },
      true, nullptr);
  if (chosen) tree.SelectItem(chosen);
}

ETreeItem* goPickSolidsFolder(CETreeItemCtrl& tree, ETreeItem* picked) {
  if (picked && picked->GetKind() == TI_SOLID) {
    picked = ptGetParentItem(picked);
    if (picked) tree.SelectItem(picked);
  }
  return picked;
}
