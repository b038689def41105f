#include "wingui/legacy/DialogCommands.h"

#include "wingui/events/EventQueue.h"
#include "wingui/legacy/BoundValues.h"
#include "wingui/legacy/LegacyControl.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

constexpr int kOk = 1;

LegacyControl* controlOf(windowrec* window, int item) {
  const ControlBinding* b = wnControlBinding(wnGetSubWindowRecord(window, item, false));
  return b ? b->control : nullptr;
}

int controlCount(const windowrec* window) {
  int count = 0;
  for (const controlrec* c = window->firstControl; c; c = c->next) ++count;
  return count;
}

void queueItemEvent(int number, int item) {
  wnEvent* event = wnNewEvent();
  event->code = item;
  event->window = number % 1000;
  event->control = item;
  wnPostEvent(event, false);
}

void commitFocusItem(windowrec* window) {
  wnReadItemValue(wnGetSubWindowRecord(window, window->focusItem, false), true);
  window->focusItem = 0;
}

}  // namespace

int wnRadioGroupItem(int number, int buttonItem) {
  windowrec* window = wnGetWindowRecord(number, true, false);
  const LegacyControl* button = controlOf(window, buttonItem);
  if (!button) return buttonItem;
  // The walk ends where it began, and never takes more steps than the dialog has controls, so a
  // group without a radio-group control cannot keep it going.
  int item = button->nextInGroup();
  for (int steps = controlCount(window); item != buttonItem && steps > 0; --steps) {
    const LegacyControl* control = controlOf(window, item);
    if (!control) break;
    if (control->controlClass() == LegacyClass::RadioGroup) return item;
    item = control->nextInGroup();
  }
  return buttonItem;
}

int wnDialogCommand(int number, int item, int code) {
  windowrec* window = wnGetWindowRecord(number, true, false);
  if (!window || !(window->flags & WN_SHOWN)) return 0;
  LegacyControl* control = controlOf(window, item);
  if (item == kOk && window->focusItem) commitFocusItem(window);
  int readItem = item;
  switch (control ? control->controlClass() : LegacyClass::Other) {
    case LegacyClass::RadioButton:
      readItem = wnRadioGroupItem(number, item);
      break;
    case LegacyClass::ListBox:
    case LegacyClass::ComboBox:
      if (code != NOTIFY_SELECTION_CHANGED) return 1;
      break;
    case LegacyClass::Edit:
      if (code == NOTIFY_FOCUS_GAINED) {
        window->focusItem = item;
        break;
      }
      if (code == NOTIFY_FOCUS_LOST && window->focusItem) {
        controlrec* record = wnGetSubWindowRecord(window, item, false);
        wnReadItemValue(record, true);
        const ControlBinding* b = wnControlBinding(record);
        if (b && (b->binding & BIND_KIND_MASK) != BIND_TEXT) wnShowBoundValue(record, false);
        window->focusItem = 0;
        // Queued last: the application thread may take the event at once and read the variable.
        queueItemEvent(number, item);
      }
      return 1;
    default:
      break;
  }
  wnReadItemValue(wnGetSubWindowRecord(window, readItem, false), true);
  // An edit entered by the keyboard or the mouse shows its whole text selected, ready to be typed over.
  if (code == NOTIFY_FOCUS_GAINED && control && control->controlClass() == LegacyClass::Edit)
    ouRunInGuiThread([control] { control->takeFocus(true); });
  queueItemEvent(number, item);
  return 1;
}
