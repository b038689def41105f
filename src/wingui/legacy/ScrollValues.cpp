/*
 * Converts between a scroll bar's number and its thumb position. wnDialogScroll takes a
 * notification, has wnScrollBoundValue change the number and work out the new position, and then
 * sets the thumb itself; wnShowScrollBar goes from the number to the thumb. The number lives in
 * the bound variable or, when nothing is bound, in the binding's saved value, and valueOf and
 * store hide that difference. Upright bars are mirrored, so that the top of the bar stands for the
 * maximum.
 */
#include "wingui/legacy/ScrollValues.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <string>

#include "base/text/FormatReal.h"
#include "wingui/legacy/BoundValues.h"
#include "wingui/legacy/ControlBindings.h"
#include "wingui/legacy/LegacyControl.h"
#include "wingui/legacy/LegacyDialog.h"

namespace {

constexpr int kOkItem = 1;

bool hasRange(const ControlBinding& b) { return b.binding & BIND_RANGE; }

bool isNumber(const ControlBinding& b) {
  return std::holds_alternative<int*>(b.variable) || std::holds_alternative<double*>(b.variable);
}

// Unbound bars keep their number in the saved value, typed by the binding kind a range gave them.
bool isReal(const ControlBinding& b) {
  if (std::holds_alternative<double*>(b.variable)) return true;
  return std::holds_alternative<std::monostate>(b.variable) && (b.binding & BIND_KIND_MASK) == BIND_REAL;
}

double valueOf(const ControlBinding& b) {
  if (auto* i = std::get_if<int*>(&b.variable)) return **i;
  if (auto* d = std::get_if<double*>(&b.variable)) return **d;
  if (auto* i = std::get_if<int>(&b.saved)) return *i;
  if (auto* d = std::get_if<double>(&b.saved)) return *d;
  return 0.0;
}

// The value must already lie within the type's limits.
void store(ControlBinding& b, double value) {
  // With no variable bound, the saved value is written in the type isReal reports; a binding to
  // text matches no branch and stays as it is.
  if (auto* i = std::get_if<int*>(&b.variable))
    **i = int(value);
  else if (auto* d = std::get_if<double*>(&b.variable))
    **d = value;
  else if (std::holds_alternative<std::monostate>(b.variable))
    b.saved = isReal(b) ? SavedValue(value) : SavedValue(int(value));
}

// A thumb position from a computed one, which may lie anywhere when the value is outside the scale.
int toPosition(double position) { return int(std::clamp(position, 0.0, double(kScrollPositions))); }

void showScrollValue(const ControlBinding& b) {
  if (!b.control || b.control->vertical() || !(b.binding & BIND_LINKED)) return;
  const ControlBinding* linked = wnControlBinding(b.linked);
  if (!linked || !linked->control) return;
  if (auto* i = std::get_if<int*>(&b.variable))
    linked->control->setText(std::to_string(**i));
  else if (auto* d = std::get_if<double*>(&b.variable))
    linked->control->setText(ouFormatReal(**d, b.digits, 15, 0));
}

// A hundredth of the range, which a whole-number bar cuts to an integer of at least 1: 0 to 250
// gives 2 and 0 to 50 gives 1, where a real bar gets 2.5 and 0.5.
double computedStep(const ControlBinding& b) {
  if (!hasRange(b)) return 1.0;
  const double step = (b.maximum - b.minimum) / 100.0;
  return isReal(b) ? step : std::max(1.0, std::trunc(step));
}

}  // namespace

int wnShowScrollBar(ControlBinding& b) {
  LegacyControl* bar = b.control;
  if (!bar) return 0;
  if (auto* s = std::get_if<std::string*>(&b.variable)) {
    bar->setLabelText(**s);
    return 1;
  }
  if (!isNumber(b)) return 0;
  double value = valueOf(b);
  if (hasRange(b)) {
    value = std::clamp(value, b.minimum, b.maximum);
    // The clamped number is written back, so merely showing a bar can change the program's
    // variable.
    store(b, value);
  }
  const double lo = hasRange(b) ? b.minimum : 0.0;
  const double hi = hasRange(b) ? b.maximum : double(kScrollPositions);
  // Range 0 to 200 with value 50 gives 16383.75, cut to 16383; an upright bar then shows 49152. An
  // empty range would divide by zero, so it takes position 0.
  int position = hi > lo ? toPosition(kScrollPositions / (hi - lo) * (value - lo)) : 0;
  if (bar->vertical()) position = kScrollPositions - position;
  if (b.disabled) bar->setUsable(false);
  bar->setThumb(position);
  showScrollValue(b);
  return 1;
}

void wnShowScrollValue(controlrec* control) {
  if (const ControlBinding* b = wnControlBinding(control)) showScrollValue(*b);
}

int wnScrollBoundValue(controlrec* control, double step, int position) {
  ControlBinding* b = wnControlBinding(control);
  if (!b || !b->control) return 0;
  const bool real = isReal(*b);
  double lo = real ? DBL_MIN : double(INT_MIN);
  double hi = real ? DBL_MAX : double(INT_MAX);
  if (hasRange(*b)) {
    lo = b->minimum;
    hi = b->maximum;
  }
  const bool upright = b->control->vertical();
  double value = valueOf(*b);
  if (upright && b->control->thumb() != value) value = lo + hi - value;
  if (step == 0.0) {
    // Step 0 means a jump to the position: 32768 in a range of 0 to 100 gives about 50.0008, which
    // a whole-number bar cuts to 50.
    value = b->minimum + position / double(kScrollPositions) * (b->maximum - b->minimum);
    if (!real) value = std::trunc(value);
  } else {
    // Cut towards zero, so a step of 2.7 moves an integer by 2 in either direction.
    value += real ? step : std::trunc(step);
  }
  value = std::clamp(value, lo, hi);
  // A jump returns the given position unchanged; after a step it is computed from the clamped
  // value and rounded by the added 0.5.
  int moved = position;
  if (step != 0.0) moved = hi > lo ? toPosition((value - b->minimum) * kScrollPositions / (hi - lo) + 0.5) : 0;
  // Back from the mirrored scale: on an upright bar from 0 to 100, value 30 is handled as 70, a
  // step of 1 makes it 71, the thumb goes to 46530 and 29 is stored.
  if (upright) value = lo + hi - value;
  store(*b, value);
  if (!upright) showScrollValue(*b);
  return moved;
}

int wnDialogScroll(int number, int item, int code, int position) {
  windowrec* window = wnGetWindowRecord(number, true, false);
  if (!window) return 0;
  controlrec* record = wnGetSubWindowRecord(window, item, true);
  ControlBinding& b = *wnControlBinding(record);
  if (const ControlBinding* ok = wnControlBinding(wnGetSubWindowRecord(window, kOkItem, false)); ok && ok->control)
    ok->control->takeFocus(false);
  // The computed step stays in the binding, so it is not worked out again on later notifications.
  // It also matters below, where wnScrollBoundValue would take a step of 0 as a jump.
  if (b.step == 0.0) b.step = computedStep(b);
  // Stays -1 for the codes that compute no position, and the thumb is then not set at the end.
  int thumb = -1;
  switch (code) {
    case SCROLL_BAR_LINE_DOWN:
    case SCROLL_BAR_PAGE_DOWN:
      thumb = wnScrollBoundValue(record, b.step, 0);
      break;
    case SCROLL_BAR_LINE_UP:
    case SCROLL_BAR_PAGE_UP:
      thumb = wnScrollBoundValue(record, -b.step, 0);
      break;
    case SCROLL_BAR_THUMB_POSITION:
      thumb = wnScrollBoundValue(record, 0.0, position);
      wnQueueControlEvent(number, item, item, true);
      if (record->state & STATE_SCROLL_TWICE) wnQueueControlEvent(number, item, item, false);
      break;
    case SCROLL_BAR_THUMB_TRACK:
      break;
    case SCROLL_BAR_TOP:
    case SCROLL_BAR_BOTTOM:
      store(b, code == SCROLL_BAR_TOP ? b.maximum : 0.0);
      wnShowBoundValue(record, false);
      break;
    // Line and page moves queue no event of their own; it comes with this closing notification,
    // and unforced.
    case SCROLL_BAR_END_SCROLL:
      wnQueueControlEvent(number, item, item, false);
      break;
    default:
      return 0;
  }
  if (thumb >= 0 && b.control) b.control->setThumb(thumb);
  if (b.binding & BIND_LINKED) wnShowBoundValue(b.linked, false);
  return 1;
}
