#pragma once
// How a Qt control of a legacy dialog joins its item and leaves it again.
#include "wingui/legacy/ControlBindings.h"

class LegacyDialogWindow;

// Registers the control in the dialog's tab order and makes it the window side of its item.
void wnAttachDialogControl(LegacyDialogWindow* dialog, int item, LegacyControl* control, bool groupStart);
// Never makes a record: the dialog may be going away with its record already gone.
void wnDetachDialogControl(int number, int item);
