#pragma once
// Program variables bound to the controls of legacy dialogs: the binding kind, the range, the
// digits, the value saved when the dialog was first shown (for Cancel), and the control's window.
// The application thread binds and reads; the dialog's command handling reads too, so that a bound
// variable always holds what the user last committed.
#include <string>
#include <variant>

#include "wingui/windows/WindowRecords.h"

class LegacyControl;

enum BindingKind : unsigned {
  BIND_BYTE = 1,
  BIND_INDEX = 2,  // list, combo or radio-group index
  BIND_INT = 8,
  BIND_REAL = 16,
  BIND_TEXT = 32,
  BIND_SHEET = 64,
  BIND_KIND_MASK = 0x7F,
  BIND_RANGE = 0x1000,
  BIND_LINKED = 0x4000,
};

enum EnableState { ENABLE_NORMAL = 0, ENABLE_RELEASED = 1, ENABLE_READ_ONLY = 2 };

using BoundVariable = std::variant<std::monostate, unsigned char*, int*, double*, std::string*>;
using SavedValue = std::variant<std::monostate, unsigned char, int, double, std::string>;

struct ControlBinding {
  LegacyControl* control = nullptr;  // not owned; null while the control has no window
  unsigned binding = 0;
  BoundVariable variable;
  SavedValue saved;
  int digits = 0;
  double minimum = 0.0;  // the range, integral for integer bindings
  double maximum = 0.0;
  controlrec* linked = nullptr;  // the control whose display follows this one
  int enableState = ENABLE_NORMAL;
  bool disabled = false;
  double step = 0.0;  // scroll step; 0 = computed
  int groupFirst = 0;  // radio groups: the item ids of their first and last buttons
  int groupLast = -1;
};

// The binding record of a control (made on first use); null for a null record.
ControlBinding* wnControlBinding(controlrec* control);
// The control record of a dialog item, created with the dialog's record when absent.
controlrec* wnDialogControl(int number, int item);
// Makes the control the window side of that dialog item.
void wnAttachControl(int number, int item, LegacyControl* control);
// Forgets every binding; for a new project and between tests.
void wnResetBindings();
