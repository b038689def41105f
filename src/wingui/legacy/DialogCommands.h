#pragma once
// What a command from a control of a legacy dialog does: the control's value is read into its
// bound variable and an event for the item is queued for the application thread (dropped while it
// does not wait). Edits commit when they lose the focus, and OK commits the edit that has it.

// Control notification codes.
enum LegacyNotifyCode { NOTIFY_SELECTION_CHANGED = 1, NOTIFY_FOCUS_GAINED = 0x100, NOTIFY_FOCUS_LOST = 0x200 };

// The item a radio button's click reads: the first radio-group control of the button's dialog
// group, or the button itself when the group has none.
int wnRadioGroupItem(int number, int buttonItem);
// 1 handled, 0 when the dialog has no record or is not shown.
int wnDialogCommand(int number, int item, int code);
