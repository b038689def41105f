/*
 * Looks up the receiver anew for each notice by a dynamic_cast on the parent widgets, so dialogs
 * need no registration and outer ones hear nothing.
 */
#include "uikit/ui/ColourPickerNotices.h"

#include <QWidget>

#include "uikit/ui/KitControl.h"

void sendColourPickerNotice(QWidget* button, ColourPickerNotice notice, uint32_t colour) {
  for (QWidget* w = button->parentWidget(); w; w = w->parentWidget())
    if (auto* parent = dynamic_cast<ColourPickerParent*>(w)) {
      parent->OnColourPickerNotice(notice, colour, kitControlId(button));
      return;
    }
}
