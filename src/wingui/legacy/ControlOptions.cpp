#include "wingui/legacy/ControlOptions.h"

#include "wingui/legacy/ControlBindings.h"
#include "wingui/legacy/LegacyControl.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

constexpr int kMarkRequest = 0x80;

// Runs the change on the control on the UI thread; 1 when the control is missing.
template <typename Change>
int onControl(int number, int item, Change change) {
  LegacyControl* control = wnFindControl(number, item);
  if (!control) return 1;
  ouRunInGuiThread([&] { change(*control); });
  return 0;
}

void setFlag(ControlBinding& b, unsigned bit, bool on) { b.flags = on ? (b.flags | bit) : (b.flags & ~bit); }

int controlKind(const LegacyControl& control) {
  switch (control.controlClass()) {
    case LegacyClass::Static: return 6;
    case LegacyClass::Edit: return 4;
    case LegacyClass::PushButton:
    case LegacyClass::IconButton: return 1;
    case LegacyClass::CheckBox: return 5;
    case LegacyClass::RadioButton: return 12;
    case LegacyClass::ComboBox:
    case LegacyClass::ListBox: return 9;
    case LegacyClass::ScrollBar: return control.vertical() ? 17 : 2;
    case LegacyClass::Frame: return 11;
    case LegacyClass::Canvas: return 3;
    case LegacyClass::RadioGroup: return 13;
    case LegacyClass::SpreadSheet:
    case LegacyClass::Other: return -1;
  }
  return -1;
}

}  // namespace

int wnSetControlGrey(int number, int item, int level) {
  return onControl(number, item, [level](LegacyControl& c) { c.setGrey(level); });
}

int wnSetControlGreyLevel(int number, int item, int level) {
  wnSetControlGrey(number, item, level);
  return 0;
}

int wnMarkControl(int number, int item, int flags) {
  ControlBinding* b = wnFindDialogBinding(number, item);
  if (!b) return 1;
  if (flags & kMarkRequest) b->flags |= CONTROL_MARK;
  return 0;
}

int wnSetControlFlag(int number, int item, bool flag) {
  ControlBinding* b = wnFindDialogBinding(number, item);
  if (!b) return 1;
  setFlag(*b, CONTROL_OPTION, flag);
  return 0;
}

int wnClearControlImage(int number, int item) {
  if (item == -1) return 0;
  controlrec* record = wnFindDialogControl(number, item);
  ControlBinding* b = wnControlBinding(record);
  if (!b) return 1;
  b->picture.reset();
  record->state &= ~STATE_OWNS_PICTURE;
  b->binding &= ~BIND_KIND_MASK;
  if (b->control) ouRunInGuiThread([b] { b->control->redraw(); });
  return 0;
}

int wnSetControlFixedFont(int number, int item) {
  return onControl(number, item, [](LegacyControl& c) { c.setFixedFont(); });
}

int wnDeleteControlFont(int number, int item) {
  return onControl(number, item, [](LegacyControl& c) { c.resetFont(); });
}

int wnSetStep(int number, int item, double step) {
  ControlBinding* b = wnControlBinding(wnDialogControl(number, item));
  if (!b) return 1;
  b->step = step;
  return 0;
}

int wnSetItemText(int number, int item, const std::string& text) {
  return onControl(number, item, [&text](LegacyControl& c) { c.setText(text); });
}

int wnDrawControlFrame(controlrec* control, bool erase) {
  ControlBinding* b = wnControlBinding(control);
  if (!b || !b->control) return 1;
  b->frameErased = erase;
  ouRunInGuiThread([b] { b->control->redraw(); });
  return 0;
}

int wnGetItemKind(int number, int item) {
  if (item == -1) {
    const windowrec* record = wnGetWindowRecord(number, true, false);
    if (!record) return -1;
    return (record->flags & WN_DIALOG) ? 7 : 8;
  }
  const LegacyControl* control = wnFindControl(number, item);
  return control ? controlKind(*control) : -1;
}

int wnGetItemKindTo(int number, int item, int* kind) {
  const int found = wnGetItemKind(number, item);
  if (kind) *kind = found;
  return found == -1 ? 1 : 0;
}
