/*
 * Numbers the menus of a bar by a depth-first walk and translates between a place (pop-up number
 * and position) and a command id. ouFindMenuItem and findPopup each raise a shared counter once on
 * entering a menu, and must go on counting alike for their numbers to agree.
 */
#include "wingui/output/MenuNumbering.h"

#include <atomic>

namespace {

std::atomic<bool> g_childSystemMenu{false};

// The bar itself takes the first count: from -2 it becomes -1 and its first pop-up 0. With a
// system menu in front, the bar is -2, that menu -1 and the next pop-up 0.
int barCounterStart() { return g_childSystemMenu ? -3 : -2; }

wnMenuAccess* findPopup(wnMenuAccess& menu, int number, int* counter, wnMenuAccess** parent, int* position) {
  ++*counter;
  if (*counter == number) return &menu;
  const int n = menu.itemCount();
  for (int i = 0; i < n; ++i) {
    wnMenuAccess* sub = menu.subMenu(i);
    if (!sub) continue;
    if (wnMenuAccess* found = findPopup(*sub, number, counter, parent, position)) {
      // Only the level directly above the match fills in the parent; higher levels just pass the
      // result up.
      if (found == sub) {
        *parent = &menu;
        *position = i;
      }
      return found;
    }
    if (*counter > number) return nullptr;
  }
  return nullptr;
}

}  // namespace

void ouSetChildSystemMenuShown(bool shown) { g_childSystemMenu = shown; }

bool ouChildSystemMenuShown() { return g_childSystemMenu; }

int ouFindMenuItem(wnMenuAccess& menu, int* command, int* popup, int* position, bool byId, int* counter) {
  ++*counter;
  // Kept apart from the counter, which sub-menus push on: an item after a nested pop-up must still
  // report this menu's number.
  const int here = *counter;
  const int n = menu.itemCount();
  if (byId) {
    for (int i = 0; i < n; ++i) {
      if (menu.isSeparator(i)) continue;
      if (wnMenuAccess* sub = menu.subMenu(i)) {
        if (ouFindMenuItem(*sub, command, popup, position, true, counter)) return 1;
      } else if (menu.command(i) == *command) {
        *popup = here;
        *position = i;
        return 1;
      }
    }
    return 0;
  }
  if (here > *popup) return 0;
  if (here == *popup) {
    if (*position < 0 || *position >= n) return 0;
    *command = menu.command(*position);
    return *command > 0 ? 1 : 0;
  }
  for (int i = 0; i < n; ++i) {
    wnMenuAccess* sub = menu.subMenu(i);
    if (!sub) continue;
    if (ouFindMenuItem(*sub, command, popup, position, false, counter)) return 1;
    // The wanted pop-up has been walked by now without a usable item, so later sub-menus cannot
    // match.
    if (*counter >= *popup) return 0;
  }
  return 0;
}

int wnFindMenuPositionIn(wnMenuAccess& menuBar, int* command, int* popup, int* position, bool byId) {
  int counter = barCounterStart();
  if (byId) {
    *popup = -1;
    *position = -1;
  } else {
    *command = -1;
  }
  return ouFindMenuItem(menuBar, command, popup, position, byId, &counter);
}

wnMenuAccess* ouGetPopup(wnMenuAccess& menuBar, int number, wnMenuAccess** parent, int* position) {
  *parent = nullptr;
  *position = -1;
  int counter = barCounterStart();
  return findPopup(menuBar, number, &counter, parent, position);
}
