#pragma once
// The numbered pop-up menus: the right-click menus of the project explorer's items and of the
// graphics window, the tool-bar list and the drop-down menus of two tool-bar buttons. Each is one
// top-level pop-up whose items are commands of the command table.
#include <vector>

#include "core/commands/MenuNode.h"

// The pop-up of that menu number, or null when there is none.
const MenuNode* cmPopupMenu(int number);
std::vector<int> cmPopupMenuNumbers();

// Menu numbers with a meaning of their own.
constexpr int kPopupNothingSelected = 536;  // the graphics window with no selection
constexpr int kPopupToolBarList = 632;      // a right click on a docking bar
constexpr int kPopupSelectObjects = 649;    // drop-down of the map's "Select Objects" button
constexpr int kPopupViewMode = 654;         // drop-down of the "Ortho Mode" button
