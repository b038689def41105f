#include "wingui/legacy/ui/ControlAttachment.h"

#include "wingui/legacy/LegacyControl.h"
#include "wingui/legacy/ui/LegacyDialogWindow.h"

void wnAttachDialogControl(LegacyDialogWindow* dialog, int item, LegacyControl* control, bool groupStart) {
  dialog->addItem(item, groupStart);
  wnAttachControl(dialog->number(), item, control);
  // A dialog opens on its first edit, so its text is ready to be typed over.
  windowrec* record = wnGetWindowRecord(dialog->number(), true, false);
  if (record && !record->focusItem && control->controlClass() == LegacyClass::Edit) record->focusItem = item;
}

void wnDetachDialogControl(int number, int item) {
  if (ControlBinding* b = wnFindDialogBinding(number, item)) b->control = nullptr;
}
