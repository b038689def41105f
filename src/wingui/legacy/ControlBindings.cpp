#include "wingui/legacy/ControlBindings.h"

#include <unordered_map>

namespace {

// Control records come from a pool and are reused, so a binding lives until the reset.
std::unordered_map<const controlrec*, ControlBinding> bindings;

}  // namespace

ControlBinding* wnControlBinding(controlrec* control) { return control ? &bindings[control] : nullptr; }

controlrec* wnDialogControl(int number, int item) {
  return wnGetSubWindowRecord(wnGetWindowRecord(number, true, true), item, true);
}

controlrec* wnFindDialogControl(int number, int item) {
  return wnGetSubWindowRecord(wnGetWindowRecord(number, true, false), item, false);
}

ControlBinding* wnFindDialogBinding(int number, int item) { return wnControlBinding(wnFindDialogControl(number, item)); }

LegacyControl* wnFindControl(int number, int item) {
  const ControlBinding* binding = wnFindDialogBinding(number, item);
  return binding ? binding->control : nullptr;
}

void wnAttachControl(int number, int item, LegacyControl* control) {
  if (ControlBinding* binding = wnControlBinding(wnDialogControl(number, item))) binding->control = control;
}

void wnResetBindings() { bindings.clear(); }
