#pragma once
// The window side of legacy dialogs that the Qt windows share: showing a dialog with its bound
// values, the stack of open dialogs, the events of closing, and what a click does to the enable
// state and check marks of buttons and radio groups.
#include <vector>

struct windowrec;

// One control of a dialog in tab order; a group runs from a group start to the next one.
struct DialogItem {
  int item = 0;
  bool groupStart = false;
};
// The item after this one in its group, wrapping round to the group's first; the item itself when
// it is alone or not listed.
int wnNextGroupItem(const std::vector<DialogItem>& items, int item);

// Sets the shown flag, shows the window and queues a forced repaint; 1, or 0 for a null record or a
// record without a window.
int wnShowWindowRecord(windowrec* record);
// What a dialog does as it shows: every bound value goes into its control, the values are saved for
// Cancel the first time only, and the focus item (set or requested) gets the focus.
void wnPrepareDialogShow(windowrec* record);

// Dialogs in the order they were created; closing one repaints the nearest one below that still has
// a record, dropping those that have none.
void wnPushDialog(int number);
void wnPopDialog(int number);
std::vector<int> wnDialogStack();
void wnResetDialogStack();

// An event of a dialog's control; unforced events are dropped unless the application thread waits.
void wnQueueControlEvent(int number, int code, int control, bool forced);
// Closing the window asks for Cancel, forced; the application thread decides what to restore.
void wnQueueDialogClose(int number);

// A left-button release on a control: shaded (2) becomes released (1); released with Shift becomes
// shaded; normal never changes by the mouse.
int wnEnableStateAfterRelease(int state, bool shift);
// The check box's click: enable state and check mark as the release leaves them, the value read
// and the click event queued. 0 when the item has no control.
int wnCheckBoxRelease(int number, int item, bool shift);
// The radio button's click, through its group when it has one; 0 when the item has no control.
int wnRadioButtonRelease(int number, int item, bool shift);
// Check marks of the group's buttons after a click on one; nothing without a group record.
void wnSetRadioGroupChecks(int number, int clickedItem, int groupItem);
