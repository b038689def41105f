#include "wingui/legacy/EnableStates.h"

#include <functional>

#include "wingui/legacy/BoundValues.h"
#include "wingui/legacy/ControlBindings.h"
#include "wingui/legacy/ControlLooks.h"
#include "wingui/legacy/DialogCommands.h"
#include "wingui/legacy/LegacyControl.h"
#include "wingui/legacy/LegacyDialog.h"
#include "wingui/legacy/LegacySheet.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

controlrec* controlOf(int number, int item) {
  return wnGetSubWindowRecord(wnGetWindowRecord(number, true, false), item, false);
}

// The binding of a control that has a window, or null.
ControlBinding* bindingOf(int number, int item) {
  ControlBinding* b = wnControlBinding(controlOf(number, item));
  return b && b->control ? b : nullptr;
}

bool canBeShaded(LegacyClass kind) {
  switch (kind) {
    case LegacyClass::Edit:
    case LegacyClass::CheckBox:
    case LegacyClass::ComboBox:
    case LegacyClass::ListBox:
    case LegacyClass::RadioGroup: return true;
    default: return false;
  }
}

void setUsable(ControlBinding& b, bool usable) {
  b.control->setUsable(usable);
  b.control->redraw();
}

// UI thread.
void setEnableState(int number, int item, ControlBinding& b, int state) {
  b.enableState = state;
  LegacyControl& control = *b.control;
  switch (control.controlClass()) {
    case LegacyClass::Edit:
    case LegacyClass::ListBox: setUsable(b, wnControlUsable(b)); break;
    case LegacyClass::CheckBox:
      if (state == ENABLE_READ_ONLY) control.setCheck(1);
      control.redraw();
      break;
    case LegacyClass::RadioGroup: {
      const int checked = control.checkedButton();
      wnSetRadioGroupChecks(number, checked < 0 ? -1 : b.groupFirst + checked, item);
      control.redraw();
      break;
    }
    default: control.redraw(); break;
  }
}

// UI thread: the buttons of a radio group, kept disabled or given back.
void markGroupButtons(int number, const ControlBinding& group, bool disabled) {
  for (int button = group.groupFirst; button <= group.groupLast; ++button) {
    ControlBinding* b = bindingOf(number, button);
    if (!b) continue;
    b->disabled = disabled;
    setUsable(*b, wnControlUsable(*b));
  }
}

// UI thread.
void disable(int number, ControlBinding& b) {
  b.disabled = true;
  if (b.control->controlClass() == LegacyClass::RadioGroup) {
    markGroupButtons(number, b, true);
    return;
  }
  if (LegacySheet* sheet = b.control->sheet()) sheet->SetFlag(SHEET_READ_ONLY, true);
  setUsable(b, false);
}

// UI thread.
void enable(int number, int item, controlrec* record, ControlBinding& b) {
  b.disabled = false;
  LegacyControl& control = *b.control;
  switch (control.controlClass()) {
    case LegacyClass::RadioGroup: markGroupButtons(number, b, false); break;
    case LegacyClass::IconButton:
      if (control.look() == ICON_PRESSED) control.setLook(ICON_LATCHED);
      break;
    case LegacyClass::RadioButton: {
      const int group = wnRadioGroupItem(number, item);
      if (group != item) wnReadItemValue(controlOf(number, group), false);
      break;
    }
    case LegacyClass::ScrollBar: wnReadItemValue(record, false); break;
    default: break;
  }
  if (LegacySheet* sheet = control.sheet()) sheet->SetFlag(SHEET_READ_ONLY, false);
  setUsable(b, wnControlUsable(b));
  wnShowBoundValue(record, false);
}

int applyToRange(int firstItem, int lastItem, const std::function<int(int)>& apply) {
  int missing = 0;
  for (int item = firstItem; item <= lastItem; ++item) missing |= apply(item);
  return missing;
}

}  // namespace

bool wnControlUsable(const ControlBinding& b) {
  if (b.disabled) return false;
  return !(b.control && b.control->controlClass() == LegacyClass::Edit && b.enableState == ENABLE_READ_ONLY);
}

int wnSetEnableState(int number, int item, int state) {
  return ouCallInGuiThread([=] {
    ControlBinding* b = bindingOf(number, item);
    if (!b || !canBeShaded(b->control->controlClass())) return 1;
    setEnableState(number, item, *b, state);
    return 0;
  });
}

int wnSetReadOnly(int number, int item, bool readOnly) {
  return wnSetEnableState(number, item, readOnly ? ENABLE_READ_ONLY : ENABLE_NORMAL);
}

int wnGetEnableState(int number, int item, int& state) {
  state = 0;
  const ControlBinding* b = bindingOf(number, item);
  if (!b) return 1;
  if (canBeShaded(b->control->controlClass())) state = b->enableState;
  return 0;
}

int wnIsReadOnly(int number, int item, int& readOnly) {
  int state = 0;
  const int missing = wnGetEnableState(number, item, state);
  readOnly = state == ENABLE_READ_ONLY ? 1 : 0;
  return missing;
}

int wnDisableItem(int number, int item) {
  return ouCallInGuiThread([=] {
    ControlBinding* b = bindingOf(number, item);
    if (!b) return 1;
    disable(number, *b);
    return 0;
  });
}

int wnEnableItem(int number, int item) {
  return ouCallInGuiThread([=] {
    controlrec* record = controlOf(number, item);
    ControlBinding* b = bindingOf(number, item);
    if (!b) return 1;
    enable(number, item, record, *b);
    return 0;
  });
}

int wnEnableItems(int number, int firstItem, int lastItem) {
  return applyToRange(firstItem, lastItem, [number](int item) { return wnEnableItem(number, item); });
}

int wnSetItemEnabled(int number, int item, bool disable) {
  return disable ? wnDisableItem(number, item) : wnEnableItem(number, item);
}

int wnSetItemsEnabled(int number, int firstItem, int lastItem, bool disable) {
  return applyToRange(firstItem, lastItem,
                      [number, disable](int item) { return wnSetItemEnabled(number, item, disable); });
}

int wnReleaseShadedEdit(int number, int item) {
  ControlBinding* b = bindingOf(number, item);
  if (!b || b->disabled || b->control->controlClass() != LegacyClass::Edit || b->enableState != ENABLE_READ_ONLY)
    return 0;
  b->enableState = ENABLE_RELEASED;
  setUsable(*b, true);
  return 1;
}
