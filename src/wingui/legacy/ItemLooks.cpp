#include "wingui/legacy/ItemLooks.h"

#include "wingui/legacy/ControlBindings.h"
#include "wingui/legacy/LegacyControl.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

// The control record of a dialog item whose control has a window, or null.
controlrec* controlRecordOf(int number, int item) {
  controlrec* record = wnGetSubWindowRecord(wnGetWindowRecord(number, true, false), item, false);
  const ControlBinding* b = wnControlBinding(record);
  return b && b->control ? record : nullptr;
}

LegacyClass classOf(controlrec* record) { return wnControlBinding(record)->control->controlClass(); }

// The state bit of a canvas frame look; 0 for the etched frame, -1 for a look that is none.
int frameBit(int look) {
  switch (look) {
    case LOOK_ETCHED: return 0;
    case LOOK_NO_FRAME: return STATE_FRAME_NONE;
    case LOOK_SUNKEN_TWICE: return STATE_FRAME_SUNKEN_TWICE;
    case LOOK_SUNKEN: return STATE_FRAME_SUNKEN;
    case LOOK_RAISED: return STATE_FRAME_RAISED;
    default: return -1;
  }
}

void setStateBits(controlrec* record, unsigned mask, unsigned bits) {
  record->state = static_cast<std::uint16_t>((record->state & ~mask) | bits);
}

// A request made before the dialog shows is kept on the control; only one may stand, or the
// dialog would pick whichever came first in its list rather than the one asked for last.
void clearFocusRequests(windowrec* window) {
  for (controlrec* c = window->firstControl; c; c = c->next) c->state &= ~STATE_FOCUS_REQUEST;
}

}  // namespace

int wnSetFocusItem(int number, int item) {
  windowrec* window = wnGetWindowRecord(number, true, false);
  if (!window) return 1;
  if (item == -1) {
    clearFocusRequests(window);
    window->focusItem = 0;
    return 0;
  }
  controlrec* record = controlRecordOf(number, item);
  if (!record || classOf(record) != LegacyClass::Edit) return 1;
  window->focusItem = item;
  clearFocusRequests(window);
  if (!(window->flags & WN_SHOWN)) {
    record->state |= STATE_FOCUS_REQUEST;
    return 0;
  }
  LegacyControl* control = wnControlBinding(record)->control;
  ouRunInGuiThread([control] { control->takeFocus(true); });
  return 0;
}

int wnSetButtonLook(int number, int item, int look) {
  controlrec* record = controlRecordOf(number, item);
  if (!record) return 1;
  switch (classOf(record)) {
    case LegacyClass::Canvas:
      if (const int bit = frameBit(look); bit >= 0) setStateBits(record, STATE_FRAME_MASK, bit);
      break;
    case LegacyClass::IconButton:
      if (look == LOOK_PRESSED) setStateBits(record, STATE_LATCHING, STATE_LATCHING);
      if (look == LOOK_UP) setStateBits(record, STATE_LATCHING, 0);
      break;
    default: break;
  }
  return wnRefreshItem(number, item);
}

int wnRefreshItem(int number, int item) {
  controlrec* record = controlRecordOf(number, item);
  if (!record) return 1;
  LegacyControl* control = wnControlBinding(record)->control;
  ouRunInGuiThread([control] { control->redraw(); });
  return 0;
}
