// The menus of the explorer's nodes are the program's numbered pop-ups; their commands are the main
// frame's.
#include <algorithm>

#include "core/commands/PopupMenus.h"
#include "data/tree/ExplorerMenus.h"

namespace {

// Converts the menu tree recursively, keeping its order; separators and submenus get id 0, as only
// commands carry one.
std::vector<MenuEntry> entriesOf(const std::vector<MenuNode>& items) {
  std::vector<MenuEntry> entries;
  for (const MenuNode& item : items) {
    if (item.isSeparator())
      entries.push_back({MenuEntry::Separator, "", 0, {}});
    else if (item.isPopup())
      entries.push_back({MenuEntry::Submenu, item.text, 0, entriesOf(item.items)});
    else
      entries.push_back({MenuEntry::Command, item.text, item.id, {}});
  }
  return entries;
}

// Filters by command id at every depth. With Delete removed, "Open, separator, Delete, separator,
// Rename" becomes "Open, separator, Rename", because a separator is compared with the last entry
// kept, not the last one read.
std::vector<MenuEntry> withoutCommands(const std::vector<MenuEntry>& entries, const std::vector<int>& removed) {
  std::vector<MenuEntry> kept;
  for (const MenuEntry& e : entries) {
    if (e.kind == MenuEntry::Command && std::count(removed.begin(), removed.end(), e.id)) continue;
    MenuEntry copy = e;
    if (e.kind == MenuEntry::Submenu) copy.children = withoutCommands(e.children, removed);
    // Tested after the children are filtered, so a submenu that lost all its commands goes too.
    if (e.kind == MenuEntry::Submenu && copy.children.empty()) continue;
    // No separator at the start, at the end or next to another.
    if (e.kind == MenuEntry::Separator && (kept.empty() || kept.back().kind == MenuEntry::Separator)) continue;
    kept.push_back(std::move(copy));
  }
  // At most one separator can be left at the end, so one removal is enough.
  if (!kept.empty() && kept.back().kind == MenuEntry::Separator) kept.pop_back();
  return kept;
}

}  // namespace

std::vector<MenuEntry> ptMenuResource(int resourceId, const std::vector<int>& removed) {
  const MenuNode* popup = cmPopupMenu(resourceId);
  // An unknown resource id gives an empty menu.
  return popup ? withoutCommands(entriesOf(popup->items), removed) : std::vector<MenuEntry>{};
}
