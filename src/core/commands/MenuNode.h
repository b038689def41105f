#pragma once
// One entry of a menu: a command item (text and command id) or a pop-up with its own entries.
// Separators carry no command and are left out.
#include <string>
#include <vector>

struct MenuNode {
  std::string text;  // "\t" separates the accelerator label
  int id = 0;        // 0 for a pop-up
  std::vector<MenuNode> items;

  bool isPopup() const { return id == 0; }
};

MenuNode cmItem(std::string text, int id);
MenuNode cmPopup(std::string text, std::vector<MenuNode> items);
// Every command id below the node, depth first, in menu order (an id that occurs twice is listed twice).
void cmCollectCommandIds(const MenuNode& node, std::vector<int>& ids);
// The first item with the id below the node, or null.
const MenuNode* cmFindMenuItem(const MenuNode& node, int id);
