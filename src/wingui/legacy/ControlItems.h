#pragma once
// The items of list and combo boxes, the text and selection of edits, and the chosen item of
// lists, combos and radio groups, by dialog number and item id. Each returns 0 when done and 1 when
// the dialog, the control or the kind of control it needs is missing.
#include <string>
#include <vector>

// Empties the combo box and adds the texts in order, each with its position as item data. With
// fitWidth the drop-down list is as wide as the longest text and one character more. A combo
// bound to an index then shows the item of that index, the last one when the index is beyond.
int wnSetComboBoxItems(int number, int item, const std::vector<std::string>& texts, bool fitWidth);
// The same for a list box; one bound to an index gets caret and selection on it, any other the
// caret on its last item.
int wnSetListBoxItems(int number, int item, const std::vector<std::string>& texts);
// The list box's item texts in order (none for an empty list).
int wnGetListBoxTexts(int number, int item, std::vector<std::string>& texts);
// get: text becomes the edit's text (empty first, and when the edit is missing); else the edit's
// text becomes text. Only edits qualify.
int wnEditControlText(int number, int item, std::string& text, bool get);
// The edit's selection: its first character and the count selected.
int wnGetEditSelection(int number, int item, int* start, int* count);
// Selects count characters of the edit from start.
int wnSelectEditText(int number, int item, int start, int count);
// Chooses the list's or combo's item at the position (-1 none), or the radio group's button; 1
// also for a position that names none. A control bound to an index gets it in its variable.
int wnSetSelection(int number, int item, int index);
