/*
 * Carries legacy dialogs through showing, clicking and closing. Preparing a show fills the
 * controls from their bound values and then settles the focus; a click changes the enable state
 * and check marks first and runs the dialog command last. Radio buttons take their state from the
 * group's record, which is copied to the buttons of the group. Open dialogs are kept on one stack
 * shared by the push, pop and reset routines, with numbers reduced modulo 1000.
 */
#include "wingui/legacy/LegacyDialog.h"

#include <algorithm>
#include <string>

#include "base/units/Units.h"

#include "wingui/events/EventQueue.h"
#include "wingui/legacy/BoundValues.h"
#include "wingui/legacy/ControlBindings.h"
#include "wingui/legacy/DialogCommands.h"
#include "wingui/legacy/LegacyControl.h"
#include "wingui/redraw/RedrawRequests.h"
#include "wingui/windows/WindowRecords.h"

namespace {

std::vector<int> dialogStack;

constexpr int kFirstUnitsLabelItem = 20000, kNoItem = 0xFFFF;

// A control with an item id of the units-label blocks shows the current units, so no dialog needs
// code of its own to name them.
void showUnitsLabels(windowrec* record) {
  for (controlrec* c = record->firstControl; c; c = c->next) {
    // Item ids from 20000 up name a units label, except 0xFFFF, which marks a control without an
    // id.
    if (c->key < kFirstUnitsLabelItem || c->key == kNoItem) continue;
    const ControlBinding* b = wnControlBinding(c);
    std::string text;
    if (b && b->control && gnGetUnitsLabel(c->key, text)) b->control->setText(text);
  }
}

}  // namespace

int wnNextGroupItem(const std::vector<DialogItem>& items, int item) {
  const auto at = std::find_if(items.begin(), items.end(), [item](const DialogItem& d) { return d.item == item; });
  if (at == items.end()) return item;
  const auto next = at + 1;
  // With items 10 (group start), 11, 12 and 13 (group start), item 11 gives 12. Item 12 is
  // followed by a new group, so the walk back below ends at 10.
  if (next != items.end() && !next->groupStart) return next->item;
  auto first = at;
  while (first != items.begin() && !first->groupStart) --first;
  return first->item;
}

void wnPrepareDialogShow(windowrec* record) {
  if (!record) return;
  int requested = 0;
  wnShowBoundValues(record, &requested);
  showUnitsLabels(record);
  if (!(record->flags & WN_VALUES_SAVED)) {
    wnSaveBoundValues(wnWindowNumber(record->id));
    record->flags |= WN_VALUES_SAVED;
  }
  // A request reported while the values were shown replaces the focus item set before.
  if (requested) record->focusItem = requested;
  if (!record->focusItem) return;
  const ControlBinding* b = wnControlBinding(wnGetSubWindowRecord(record, record->focusItem, false));
  if (b && b->control) b->control->takeFocus(b->control->controlClass() == LegacyClass::Edit);
}

int wnShowWindowRecord(windowrec* record) {
  if (!record || !record->window) return 0;
  // wnSetFocusItem tests this flag to choose between keeping a request and moving the focus at
  // once.
  record->flags |= WN_SHOWN;
  record->window->show();
  wnQueueRepaint(wnWindowNumber(record->id));
  return 1;
}

// The number is reduced as in wnPopDialog, so 3012 and 12 are the same entry.
void wnPushDialog(int number) { dialogStack.push_back(number % 1000); }

void wnPopDialog(int number) {
  const auto at = std::find(dialogStack.rbegin(), dialogStack.rend(), number % 1000);
  // The search runs from the top, so the latest entry goes if a number is listed twice. A reverse
  // iterator's base lies one element further on, hence the step with next before erasing.
  if (at != dialogStack.rend()) dialogStack.erase(std::next(at).base());
  while (!dialogStack.empty()) {
    if (wnGetWindowRecord(dialogStack.back(), true, false)) {
      wnQueueRepaint(dialogStack.back());
      return;
    }
    dialogStack.pop_back();
  }
}

std::vector<int> wnDialogStack() { return dialogStack; }
void wnResetDialogStack() { dialogStack.clear(); }

void wnQueueControlEvent(int number, int code, int control, bool forced) {
  wnEvent* event = wnNewEvent();
  event->code = code;
  event->window = number % 1000;
  event->control = control;
  wnPostEvent(event, forced);
}

void wnQueueDialogClose(int number) { wnQueueControlEvent(number, 2, 2, true); }

int wnEnableStateAfterRelease(int state, bool shift) {
  if (state == ENABLE_READ_ONLY) return ENABLE_RELEASED;
  if (state == ENABLE_RELEASED && shift) return ENABLE_READ_ONLY;
  return state;
}

int wnCheckBoxRelease(int number, int item, bool shift) {
  ControlBinding* b = wnFindDialogBinding(number, item);
  if (!b || !b->control) return 0;
  const int before = b->enableState;
  // A disabled box keeps its enable state, so the line below treats the release as a plain toggle.
  const int after = b->disabled ? before : wnEnableStateAfterRelease(before, shift);
  b->enableState = after;
  // Releasing or shading a box checks it; only a plain click on a usable box toggles it.
  b->control->setCheck(after != before ? 1 : (b->control->check() ? 0 : 1));
  b->control->redraw();
  // Comes after the mark is set, since the command reads the value from the control.
  wnDialogCommand(number, item, 0);
  return 1;
}

int wnRadioButtonRelease(int number, int item, bool shift) {
  ControlBinding* b = wnFindDialogBinding(number, item);
  if (!b || !b->control) return 0;
  // Getting the item's own id back means that the button has no group; it is then just checked.
  const int groupItem = wnRadioGroupItem(number, item);
  ControlBinding* group = groupItem != item ? wnFindDialogBinding(number, groupItem) : nullptr;
  bool check = true;
  if (group) {
    if (group->enableState == ENABLE_READ_ONLY)
      group->enableState = ENABLE_RELEASED;
    else if (group->enableState == ENABLE_RELEASED && shift) {
      group->enableState = ENABLE_READ_ONLY;
      // Shading the group must leave its marks as they were, so the clicked button is not checked.
      check = false;
    }
  }
  if (check) b->control->setCheck(1);
  // Clears the other buttons and passes the group's new enable state to them.
  if (group) wnSetRadioGroupChecks(number, item, groupItem);
  b->control->redraw();
  wnDialogCommand(number, item, 0);
  return 1;
}

void wnSetRadioGroupChecks(int number, int clickedItem, int groupItem) {
  const ControlBinding* group = wnFindDialogBinding(number, groupItem);
  if (!group) return;
  // Both ends of the range belong to the group; ids in between without a control are skipped.
  for (int item = group->groupFirst; item <= group->groupLast; ++item) {
    ControlBinding* b = wnFindDialogBinding(number, item);
    if (!b || !b->control) continue;
    // Every button shows its group's state; a shaded group keeps its marks, drawn clear until released.
    b->enableState = group->enableState;
    if (group->enableState != ENABLE_READ_ONLY) b->control->setCheck(item == clickedItem ? 1 : 0);
    b->control->redraw();
  }
}
