/*
 * Resolves, classifies and reverses full name paths, and collects or deletes nodes of given kinds.
 * Path work splits the text into names and compares the outer ones with the roots that exist at
 * that moment, so the roots must be in place before a path is read.
 */
#include "data/tree/TreePaths.h"

#include <algorithm>

#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"

namespace {
bool namesRoot(const std::string& name) { return ptFindRootByName(name) != nullptr; }

void addChildrenOfKind(const ETreeItem* folder, int kind, std::vector<ETreeItem*>& items) {
  if (!folder) return;
  for (ETreeItem* c = ptGetFirstChildItem(folder); c; c = ptGetNextSiblingItem(c))
    if (c->GetKind() == kind) items.push_back(c);
}

ETreeItem* activeItemOfKind(const ETreeItem* folder, int kind) {
  if (!folder) return nullptr;
  std::vector<ETreeItem*> items;
  // Gathers matches from all levels in tree order, so sets inside simulations are found too.
  ptFindItemsOfKind(folder, kind, items);
  for (ETreeItem* item : items)
    if (ptIsActiveItem(item)) return item;
  return nullptr;
}
}  // namespace

ETreeItem* ptFindItemByFullPath(const std::string& path) {
  const std::vector<std::string> names = ptSplitItemPath(path);
  if (names.empty()) return nullptr;
  ETreeItem* root = ptFindRootByName(names.front());
  if (names.size() == 1 || !root) return root;
  // Cuts off the root's name because the search starts with the root's children: "Map\Roads\Main"
  // searches for "Roads\Main" below Map.
  return ptFindItemByPath(root, path.substr(path.find('\\') + 1));
}

int ptGetPathOrder(const std::string& path) {
  const std::vector<std::string> names = ptSplitItemPath(path);
  if (names.size() < 2) return 0;
  const bool firstIsRoot = namesRoot(names.front());
  const bool lastIsRoot = namesRoot(names.back());
  // With Map as the only root, "Map\Roads" gives 0 and "Roads\Map" gives 1; "Roads\Main" has no
  // root at either end and gives -1.
  if (firstIsRoot == lastIsRoot) return -1;
  return firstIsRoot ? 0 : 1;
}

// Splitting drops empty names, so leading or doubled separators do not come back in the result.
void ptReversePath(std::string& path) {
  std::vector<std::string> names = ptSplitItemPath(path);
  std::reverse(names.begin(), names.end());
  path = ptJoinItemPath(names);
}

ETreeItem* ptGetActiveMaterialSetItem() { return activeItemOfKind(ptGet3DGridMatFolder(), TI_3DGRIDMATSET); }

ETreeItem* ptGetActiveHufSetItem() { return activeItemOfKind(ptGetHufDataFolder(), TI_HUFDATA); }

void ptGetMaterialSetSimItems(std::vector<ETreeItem*>& items) {
  items.clear();
  addChildrenOfKind(ptGet3DGridMatFolder(), TI_3DGRIDMATSIM, items);
}

void ptGetHufSimItems(std::vector<ETreeItem*>& items) { addChildrenOfKind(ptGetHufDataFolder(), TI_HUFDATASIM, items); }

void ptDeleteTextFileItems(ETreeItem* node) {
  if (!node) return;
  // The nodes are collected before any is deleted, because a walk cannot step on from a node that
  // is gone.
  std::vector<ETreeItem*> textFiles;
  ptFindItemsOfKind(node, TI_TXTFILE, textFiles);
  for (ETreeItem* item : textFiles) ptDeleteItem(item, true);
}
