#pragma once
// The main window's menu bar as a whole: whether there is one, its height, taking it away, and
// bringing its items' enabled and checked states up to date. The main window's bar counts, or,
// while it shows none, the saved window menu. Every routine runs on the UI thread, called from
// either thread.
class QWidget;

// 1 when the main window has no menu bar and no menu is saved, else 0.
int ouHasNoMenu();
// The menu bar's height in pixels; 0 when there is no menu.
int ouMenuBarHeight();
// Takes the menu bar off the main window, destroys it and forgets the saved menu. Returns 0.
int ouRemoveMenuBar();
// Runs the program's update of every item of the menu and its sub-menus (null: the menu bar).
void ouUpdateMenuItems(QWidget* menu);
