#include "core/commands/MenuNode.h"

MenuNode cmItem(std::string text, int id) { return MenuNode{std::move(text), id, {}}; }

MenuNode cmPopup(std::string text, std::vector<MenuNode> items) { return MenuNode{std::move(text), 0, std::move(items)}; }

MenuNode cmSeparator() { return MenuNode{{}, MenuNode::kSeparatorId, {}}; }

void cmCollectCommandIds(const MenuNode& node, std::vector<int>& ids) {
  if (node.isSeparator()) return;
  if (!node.isPopup()) {
    ids.push_back(node.id);
    return;
  }
  for (const MenuNode& item : node.items) cmCollectCommandIds(item, ids);
}

const MenuNode* cmFindMenuItem(const MenuNode& node, int id) {
  if (!node.isPopup()) return node.id == id ? &node : nullptr;
  for (const MenuNode& item : node.items)
    if (const MenuNode* found = cmFindMenuItem(item, id)) return found;
  return nullptr;
}
