#pragma once
// The solids-folder tree of the Solids -> MODFLOW and Solids -> HUF dialogs: the Solids root, every
// folder that holds a solid and the solids, in tree order. Picking a solid picks its folder.
class CETreeItemCtrl;
class ETreeItem;

void goFillSolidsFolderTree(CETreeItemCtrl& tree, ETreeItem* root, const ETreeItem* chosen);
// The folder a pick in the tree stands for (a solid's parent), selected and shown; null for none.
ETreeItem* goPickSolidsFolder(CETreeItemCtrl& tree, ETreeItem* picked);
