#include "wingui/legacy/ui/ControlAttachment.h"

#include "wingui/legacy/ui/LegacyDialogWindow.h"

void wnAttachDialogControl(LegacyDialogWindow* dialog, int item, LegacyControl* control, bool groupStart) {
  dialog->addItem(item, groupStart);
  wnAttachControl(dialog->number(), item, control);
}

void wnDetachDialogControl(int number, int item) {
  if (ControlBinding* b = wnFindDialogBinding(number, item)) b->control = nullptr;
}
