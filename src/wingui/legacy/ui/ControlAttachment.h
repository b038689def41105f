#pragma once
// How a Qt control of a legacy dialog joins its item and leaves it again.
class LegacyControl;
class LegacyDialogWindow;
struct ControlBinding;
struct controlrec;

// Registers the control in the dialog's tab order and makes it the window side of its item.
void wnAttachDialogControl(LegacyDialogWindow* dialog, int item, LegacyControl* control, bool groupStart);
// Never makes a record: the dialog may be going away with its record already gone.
void wnDetachDialogControl(int number, int item);
// The item's control record and binding when they exist; never made here.
controlrec* wnFindDialogControl(int number, int item);
ControlBinding* wnFindDialogBinding(int number, int item);
