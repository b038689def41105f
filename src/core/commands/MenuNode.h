#pragma once
// One entry of a menu: a command item (text and command id), a pop-up with its own entries, or a
// separator line between groups of items.
#include <string>
#include <vector>

struct MenuNode {
  std::string text;  // "\t" separates the accelerator label
  int id = 0;        // 0 for a pop-up, kSeparatorId for a separator
  std::vector<MenuNode> items;

  static constexpr int kSeparatorId = -1;
  bool isPopup() const { return id == 0; }
  bool isSeparator() const { return id == kSeparatorId; }
};

MenuNode cmItem(std::string text, int id);
MenuNode cmPopup(std::string text, std::vector<MenuNode> items);
MenuNode cmSeparator();
// Every command id below the node, depth first, in menu order (an id that occurs twice is listed twice).
void cmCollectCommandIds(const MenuNode& node, std::vector<int>& ids);
// The first item with the id below the node, or null.
const MenuNode* cmFindMenuItem(const MenuNode& node, int id);
