#pragma once
// The main menu of each module, "MAINMENU0" to "MAINMENU11": the menu bar as a node whose items are
// the top-level pop-ups. Module 10 (GIS) shows menu 11 and module 11 (1D mesh) menu 10
// (tnModuleMenuNumber).
#include "core/commands/MenuNode.h"

constexpr int kMainMenuCount = 12;

// The menu bar of that number, or null for a number without a menu.
const MenuNode* cmMainMenu(int number);

// The tool-bar toggles, shared by the Display menu's "Toolbars" and the docking-bar menu 632.
std::vector<MenuNode> cmToolbarItems();
