#include "wingui/legacy/ControlVisibility.h"

#include "wingui/legacy/ControlBindings.h"
#include "wingui/legacy/EnableStates.h"
#include "wingui/legacy/LegacyControl.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

ControlBinding* bindingOf(windowrec* window, int item) {
  return wnControlBinding(wnGetSubWindowRecord(window, item, false));
}

void setShown(LegacyControl& control, bool shown, bool canUse) {
  control.setShown(shown);
  control.setUsable(canUse);
}

// Every button of the group, or the control itself.
int apply(int number, int item, bool shown) {
  windowrec* window = wnGetWindowRecord(number, true, false);
  const ControlBinding* b = bindingOf(window, item);
  if (!b || !b->control) return 1;
  const bool canUse = shown && wnControlUsable(*b);
  if (b->control->controlClass() != LegacyClass::RadioGroup) {
    setShown(*b->control, shown, canUse);
    return 0;
  }
  for (int button = b->groupFirst; button <= b->groupLast; ++button)
    if (const ControlBinding* member = bindingOf(window, button); member && member->control)
      setShown(*member->control, shown, canUse);
  return 0;
}

int applyRange(int number, int firstItem, int lastItem, bool shown) {
  int missing = 0;
  for (int item = firstItem; item <= lastItem; ++item)
    missing |= shown ? wnShowControl(number, item) : wnHideControl(number, item);
  return missing;
}

}  // namespace

// The application thread asks; the windows change on the UI thread.
int wnShowControl(int number, int item) {
  return ouCallInGuiThread([=] { return apply(number, item, true); });
}
int wnHideControl(int number, int item) {
  return ouCallInGuiThread([=] { return apply(number, item, false); });
}
int wnShowControls(int number, int firstItem, int lastItem) { return applyRange(number, firstItem, lastItem, true); }
int wnHideControls(int number, int firstItem, int lastItem) { return applyRange(number, firstItem, lastItem, false); }
