#pragma once
// The main menu as legacy code addresses it: by pop-up number and position (MenuNumbering.h), on
// the main window's menu bar or, when it has none, the saved window menu. Every routine may be
// called from either thread; the work is done on the UI thread.
#include <string>
#include <vector>

#include "wingui/output/MenuCallbacks.h"

class QWidget;

// The menu most recently set as the frame's menu; used while the main window shows none.
void ouSetSavedMenu(QWidget* menu);
QWidget* ouGetSavedMenu();

// By id: the pop-up number and position of the command; by position: the command id of the item.
// On the given menu, else the main window's, else the saved one; 0 when there is no menu or no item.
int ouFindMenuPosition(int* command, int* popup, int* position, bool byId, QWidget* menu);

// Stores the text for the item's command id in the id text table; with position -1 the pop-up
// number is a command id, looked up by id. 0 on success, 1 when the item is not found.
int ouSetMenuItemIdText(int popup, int position, const std::string& text);

// Inserts into the menu when given, else into the numbered pop-up, at the position (appending at or
// beyond the end); a text beginning with "-" inserts a separator. The command id, 0 on failure.
int ouInsertMenuItem(int popup, int position, const std::string& text, int command, QWidget* menu);
// Check, grey or enable the item by its command id. Pop-up -1 (-2 while a child's system menu is
// shown) is the menu bar. 0 when the item is missing or has no command id above 0, else 1.
int ouCheckMenuItemAt(int popup, int position, bool check);
int ouGrayMenuItemAt(int popup, int position);
// 0 when there is no such pop-up or item; an item without command id is enabled by position.
int ouEnableMenuItemAt(int popup, int position);
// Makes the item at `check` the checked radio item of the command range of the items at `first`
// and `last`. 0 and nothing done unless first <= check <= last; 0 when done, 1 when an item is
// missing.
int ouCheckMenuRadioAt(int popup, int first, int last, int check);
// Sets the text of the item at the position, or with position -1 of the pop-up's own item in its
// parent. With a letter the "&" goes before its first lower-case, else upper-case, occurrence.
// 0 on success, 1 when there is no such item.
int ouSetMenuItemText(int popup, int position, const std::string& text, char letter);
// Item count of the pop-up, -1 when there is none.
int ouMenuItemCount(int popup);
int ouIsSeparatorAt(int popup, int position);
// Removes the item (position -1: the pop-up itself from its parent); 1 on success, 0 on failure.
int ouRemoveMenuItemAt(int popup, int position);
// Appends the other menu's items to the menu and returns its new item count (see the .cpp for the
// pop-up rules).
int ouMergeMenu(QWidget* menu, QWidget* other, bool byName);

// Adds a command at the position code (pop-up * 100 + position) of the main menu with the first free
// command id from 39424 up; the mnemonic text, when it occurs in the text, gets the "&". The callback
// runs when the item is chosen. Returns the id, 0 on failure.
constexpr int kFirstRunTimeCommand = 39424;
int ouAddMenuItemWithCallback(int positionCode, const std::string& text, const std::string& mnemonic,
                              ouMenuCallback callback);

// Shows the texts as a pop-up menu (an empty text is a separator) at the screen point, or at (10, 5)
// of the window when both are negative. The chosen text's position, -1 when nothing was chosen, the
// list is empty or there is no window.
int ouPopupFromList(QWidget* window, int x, int y, const std::vector<std::string>& texts);
