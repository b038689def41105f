#pragma once
// Taking commands out of menus without leaving stray separators: a removed command takes a
// neighbouring separator with it when that separator would otherwise double up, lead or trail.
// The menus are reached through wnMenuAccess so that the same rules serve the program's Qt menus
// and plain menu models.
#include <vector>

class wnMenuAccess {
 public:
  virtual ~wnMenuAccess() = default;
  virtual int itemCount() const = 0;
  virtual bool isSeparator(int position) const = 0;
  // The item's command id; 0 for separators and sub-menus.
  virtual int command(int position) const = 0;
  // The item's sub-menu, null when it has none.
  virtual wnMenuAccess* subMenu(int position) = 0;
  virtual void removeItem(int position) = 0;
};

// Where a command sits: the (sub-)menu holding it and its position there.
struct wnMenuPlace {
  wnMenuAccess* menu = nullptr;
  wnMenuAccess* parent = nullptr;  // the menu holding `menu` as a sub-menu; null at the top
  int parentPosition = -1;
  int position = -1;
};

// Depth first: the menu's own items before those of its sub-menus.
wnMenuPlace wnFindMenuCommand(wnMenuAccess& menu, int command);
// Removes the item at the position with the separator rules.
void wnRemoveMenuItem(wnMenuAccess& menu, int position);
// Removes every listed command found in the menu or its sub-menus (others are skipped).
void ouRemovePopupCommands(wnMenuAccess& menu, const std::vector<int>& commands);
// The same for a menu bar, where a sub-menu left empty is removed from its parent as well.
void wnRemoveMenuCommandsFrom(wnMenuAccess& menuBar, const std::vector<int>& commands);
