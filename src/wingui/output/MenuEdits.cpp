/*
 * Finds commands by walking a menu tree and removes them by position, tidying the separators
 * around the gap. The list functions search again for each command, because every removal may
 * shift the positions found before.
 */
#include "wingui/output/MenuEdits.h"

namespace {

bool findIn(wnMenuAccess& menu, int command, wnMenuAccess* parent, int parentPosition, wnMenuPlace* place) {
  const int n = menu.itemCount();
  for (int i = 0; i < n; ++i) {
    // Separators and sub-menus report command 0, so they are ruled out first and a search for 0
    // cannot match them.
    if (!menu.isSeparator(i) && !menu.subMenu(i) && menu.command(i) == command) {
      *place = {&menu, parent, parentPosition, i};
      return true;
    }
  }
  for (int i = 0; i < n; ++i)
    if (wnMenuAccess* sub = menu.subMenu(i))
      if (findIn(*sub, command, &menu, i, place)) return true;
  return false;
}

}  // namespace

wnMenuPlace wnFindMenuCommand(wnMenuAccess& menu, int command) {
  wnMenuPlace place;
  findIn(menu, command, nullptr, -1, &place);
  return place;
}

void wnRemoveMenuItem(wnMenuAccess& menu, int position) {
  const int n = menu.itemCount();
  if (position < 0 || position >= n) return;
  // Both neighbours are looked at before the removal, which moves every later item down by one; n
  // also stays the old count.
  const bool before = position > 0 && menu.isSeparator(position - 1);
  const bool after = position + 1 < n && menu.isSeparator(position + 1);
  menu.removeItem(position);
  if (before && after) {
    menu.removeItem(position);  // two separators met: keep one
  } else if (position == 0 && after) {
    menu.removeItem(0);  // no leading separator
  } else if (before && position == n - 1) {
    // With three items and position 2 removed, the separator at 1 is now last.
    menu.removeItem(position - 1);  // no trailing separator
  }
}

void ouRemovePopupCommands(wnMenuAccess& menu, const std::vector<int>& commands) {
  for (int command : commands) {
    const wnMenuPlace place = wnFindMenuCommand(menu, command);
    if (place.menu) wnRemoveMenuItem(*place.menu, place.position);
  }
  // The loop above removes one occurrence of each command; running the list again on each sub-menu
  // also reaches a copy there.
  for (int i = 0; i < menu.itemCount(); ++i)
    if (wnMenuAccess* sub = menu.subMenu(i)) ouRemovePopupCommands(*sub, commands);
}

void wnRemoveMenuCommandsFrom(wnMenuAccess& menuBar, const std::vector<int>& commands) {
  for (int command : commands) {
    const wnMenuPlace place = wnFindMenuCommand(menuBar, command);
    if (!place.menu) continue;
    wnRemoveMenuItem(*place.menu, place.position);
    // A sub-menu left empty goes too (only the one that held the command).
    if (place.parent && place.menu->itemCount() == 0) place.parent->removeItem(place.parentPosition);
  }
}
