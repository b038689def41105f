#pragma once
// Legacy code names a menu item by place, not by command id: the pop-ups of the menu bar are
// numbered depth first (a pop-up before the pop-ups inside it) from 0, and an item's code is
// pop-up number * 100 + its position there (separators count as positions). A maximised child
// window's system menu, when it stands first in the bar, is not counted.
#include "wingui/output/MenuEdits.h"

// Whether the menu bar's first item is a maximised child's system menu. Qt shows a maximised MDI
// child's controls beside the bar, not in it, so only a bar built that way sets this.
void ouSetChildSystemMenuShown(bool shown);
bool ouChildSystemMenuShown();

// The recursive search behind the numbering. Each call adds 1 to the counter first, so the counter
// holds the number of the menu being walked. By id: the pop-up number and position of the first
// item with the command id, result 1. By position: the command id of the item at the position of
// pop-up number `popup`, result 1 when that id is above 0; 0 once the walk has passed the pop-up.
int ouFindMenuItem(wnMenuAccess& menu, int* command, int* popup, int* position, bool byId, int* counter);

// ouFindMenuItem over a whole menu bar, the counter starting so that the first real pop-up is 0.
// Sets the outputs to -1 first (the pop-up and position by id, the command by position).
int wnFindMenuPositionIn(wnMenuAccess& menuBar, int* command, int* popup, int* position, bool byId);

// The pop-up of that number with its parent menu and its position there; null with the parent null
// and position -1 when there is none. Number -1 (-2 while the child's system menu is shown) is the
// menu bar itself, which has no parent.
wnMenuAccess* ouGetPopup(wnMenuAccess& menuBar, int number, wnMenuAccess** parent, int* position);
