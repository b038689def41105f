#pragma once
// Enable states of the controls of legacy dialogs: the shaded (read-only) state that the user
// releases with a click, kept by edits, check boxes, combos, lists and radio groups, and the
// disabled mark that the layer keeps on any control while the program says so. The application
// thread asks; the windows change on the UI thread. Routines return 0 done and 1 when the dialog or
// the control (or its window) is missing, unless said otherwise.
struct ControlBinding;

// True when the control may take input: not kept disabled and not a shaded edit.
bool wnControlUsable(const ControlBinding& binding);

// State 2 shades: an edit stops taking input, a check box is checked; any other state gives an edit
// or list its input back unless the layer keeps it disabled; a radio group passes the state on to
// its buttons. 1 also for a control of any other kind.
int wnSetEnableState(int number, int item, int state);
// Shades the control, or puts it back to normal.
int wnSetReadOnly(int number, int item, bool readOnly);
// state receives the enable state of a control that can be shaded, 0 for any other.
int wnGetEnableState(int number, int item, int& state);
// readOnly receives 1 when the control is shaded.
int wnIsReadOnly(int number, int item, int& readOnly);

// Disabling marks the control so that it stays disabled until enabled again: a radio group
// disables its buttons, a spreadsheet is marked read-only. Enabling is the inverse and shows the
// control's value again: a radio group's buttons come back with its value, a pressed icon button
// latches, a radio button's group and a scroll bar take the value they show.
int wnDisableItem(int number, int item);
int wnEnableItem(int number, int item);
// Each item of first..last; 1 when any of them was missing.
int wnEnableItems(int number, int firstItem, int lastItem);
int wnSetItemEnabled(int number, int item, bool disable);
int wnSetItemsEnabled(int number, int firstItem, int lastItem, bool disable);

// UI thread: a left-button release that reached the dialog over a shaded edit, which takes no input
// itself: the edit is released (normal look, input back). 1 when the item was a shaded edit.
int wnReleaseShadedEdit(int number, int item);
