/*
 * Carries values between the controls of legacy dialogs and the program variables bound to them. A
 * binding holds a typed pointer to the variable: showBinding writes the variable to the control,
 * readBinding writes the control's content to the variable, and either can then refresh a linked
 * control. Calls that get or set a plain value run the same two routines over a temporary binding.
 * Spreadsheet controls are passed on to their LegacySheet, which binds by cell. Since pointers are
 * kept, a variable must outlive its binding or be unbound first.
 */
#include "wingui/legacy/BoundValues.h"

#include <algorithm>
#include <cstdio>

#include "base/Messages.h"
#include "base/text/FormatReal.h"
#include "base/text/ScanNumber.h"
#include "wingui/events/EventQueue.h"
#include "wingui/legacy/LegacyControl.h"
#include "wingui/legacy/LegacySheet.h"
#include "wingui/legacy/ScrollValues.h"

namespace {

constexpr double kRealLimit = 1e15;

// Control changes made here are not the user's: their notifications must make no events. The
// queue is held rather than told nothing waits, as a read on the UI thread may overlap the start or
// end of the application thread's wait, which a saved and restored flag would undo.
class QuietQueue {
 public:
  QuietQueue() { wnHoldUnforcedEvents(); }
  ~QuietQueue() { wnReleaseUnforcedEvents(); }
  QuietQueue(const QuietQueue&) = delete;
  QuietQueue& operator=(const QuietQueue&) = delete;
};

bool hasRange(const ControlBinding& b) { return b.binding & BIND_RANGE; }
bool isBound(const ControlBinding& b) { return !std::holds_alternative<std::monostate>(b.variable); }

// Text that does not convert counts as 0, so an emptied or mistyped field yields a defined value
// instead of keeping the earlier one.
long long readInteger(const std::string& text) {
  long long value = 0;
  return scanInteger(text, value) == ScanResult::Converted ? value : 0;
}

double readReal(const std::string& text) {
  double value = 0.0;
  return scanDouble(text, value) == ScanResult::Converted ? value : 0.0;
}

// Changes the program's variable, not just what is displayed: with a range of 1 to 10, a bound 25
// becomes 10. Byte and text variables are left alone. std::clamp needs minimum <= maximum, which
// setRange ensures.
void clampInPlace(ControlBinding& b) {
  if (!hasRange(b)) return;
  if (auto* i = std::get_if<int*>(&b.variable))
    **i = int(std::clamp<double>(**i, b.minimum, b.maximum));
  else if (auto* d = std::get_if<double*>(&b.variable))
    **d = std::clamp(**d, b.minimum, b.maximum);
}

int showBinding(ControlBinding& b, bool showLinked = true);

// The linked control is shown without its own link: two controls linked both ways (an edit and the
// bar that follows it) would otherwise show each other without end.
int showLinkedOf(ControlBinding& b) {
  ControlBinding* linked = (b.binding & BIND_LINKED) ? wnControlBinding(b.linked) : nullptr;
  return linked ? showBinding(*linked, false) : 0;
}

// Clamping comes before formatting, so the text and the variable agree. For a real, the digits
// affect the text alone; the variable keeps its full precision.
int showInText(ControlBinding& b) {
  clampInPlace(b);
  std::string text;
  if (auto* i = std::get_if<int*>(&b.variable))
    text = std::to_string(**i);
  else if (auto* d = std::get_if<double*>(&b.variable))
    text = ouFormatReal(**d, b.digits, 15, 0);
  else if (auto* s = std::get_if<std::string*>(&b.variable))
    text = **s;
  else if (auto* c = std::get_if<unsigned char*>(&b.variable))
    text = std::to_string(**c);
  b.control->setText(text);
  return 1;
}

// Spreadsheets bind their cells, not the control.
bool hasValue(const ControlBinding& b) { return b.control && (isBound(b) || b.control->sheet()); }

int showBinding(ControlBinding& b, bool showLinked) {
  if (!hasValue(b)) return 0;
  const QuietQueue quiet;
  LegacyControl& control = *b.control;
  int shown = 0;
  switch (control.controlClass()) {
    case LegacyClass::Static:
    case LegacyClass::Edit:
      shown = showInText(b);
      break;
    case LegacyClass::CheckBox:
      if (auto* c = std::get_if<unsigned char*>(&b.variable)) {
        // A disabled check box keeps the mark it has, yet the call still reports the value as
        // shown.
        if (!b.disabled) control.setCheck(**c);
        shown = 1;
        break;
      }
      // A check box without a byte variable takes the buttons' path: a bound text is set on it and
      // its check mark is not touched.
      [[fallthrough]];
    case LegacyClass::PushButton:
    case LegacyClass::RadioButton:
      if (auto* s = std::get_if<std::string*>(&b.variable)) {
        control.setText(**s);
        shown = 1;
      }
      break;
    case LegacyClass::ComboBox:
    case LegacyClass::ListBox:
      if (auto* i = std::get_if<int*>(&b.variable)) {
        // A negative value chooses nothing, so a read gives no stale choice back.
        if (**i >= 0)
          control.chooseData(**i);
        else
          control.selectPosition(-1);
        shown = 1;
      }
      break;
    case LegacyClass::RadioGroup:
      if (auto* i = std::get_if<int*>(&b.variable)) shown = control.checkButton(**i) ? 1 : 0;
      break;
    case LegacyClass::SpreadSheet:
      if (LegacySheet* sheet = control.sheet()) shown = sheet->ShowCurrentCell();
      break;
    case LegacyClass::ScrollBar:
      shown = wnShowScrollBar(b);
      break;
    case LegacyClass::Canvas:
    case LegacyClass::IconButton:
    case LegacyClass::Frame:
    case LegacyClass::Other:
      break;
  }
  control.redraw();
  // Comes last, after the control itself is up to date. The linked control is shown with
  // showLinked false, so a chain of links is followed for one step only.
  if (showLinked) showLinkedOf(b);
  return shown;
}

// The control's content as an integer (check boxes, lists, radio groups) or a text.
struct Content {
  bool isInteger = false;
  long long integer = 0;
  std::string text;
};

// A bar's thumb only shows its value, so the value read is the bound one, reals to their digits.
Content scrollBarContent(const ControlBinding& b) {
  if (auto* i = std::get_if<int*>(&b.variable)) return {true, **i, {}};
  if (auto* d = std::get_if<double*>(&b.variable)) return {false, 0, ouFormatReal(**d, b.digits, 15, 0)};
  if (auto* s = std::get_if<std::string*>(&b.variable)) return {false, 0, **s};
  return {true, 0, {}};
}

Content contentOf(const ControlBinding& b) {
  const LegacyControl& control = *b.control;
  switch (control.controlClass()) {
    case LegacyClass::ScrollBar:
      return scrollBarContent(b);
    case LegacyClass::CheckBox:
      return {true, control.check(), {}};
    case LegacyClass::ComboBox:
    case LegacyClass::ListBox:
      // Only the low 16 bits are kept: a data value of 65537 reads as 1, and -1 as 65535.
      return {true, control.chosenData() & 0xFFFF, {}};
    case LegacyClass::RadioGroup:
      return {true, control.checkedButton(), {}};
    case LegacyClass::Edit:
    case LegacyClass::PushButton:
    case LegacyClass::Static:
    case LegacyClass::RadioButton:
      // At most the first 255 characters are read; whatever follows them never reaches the
      // variable.
      return {false, 0, control.text().substr(0, 255)};
    default:
      return {true, 0, {}};
  }
}

int readBinding(ControlBinding& b, bool refreshLinked) {
  if (!hasValue(b)) return 0;
  const QuietQueue quiet;
  if (b.control->controlClass() == LegacyClass::SpreadSheet) {
    // While the in-place editor is open, what has been typed so far is the cell's value; a text
    // the editor would refuse leaves the cell as it stands.
    if (LegacySheet* sheet = b.control->sheet())
      if (!(sheet->flags() & SHEET_EDITING) || !sheet->CommitEdit(b.control->text())) sheet->StoreCurrentCell();
    return 1;
  }
  const Content content = contentOf(b);
  // Both forms of content are reduced to an integer here, so a byte or int variable can be bound
  // to an edit as well as to a list or check box. Real and text variables go back to the content
  // itself below.
  const long long integer = content.isInteger ? content.integer : readInteger(content.text);
  // A byte keeps the low eight bits and is not clamped: 300 is stored as 44.
  if (auto* c = std::get_if<unsigned char*>(&b.variable)) {
    **c = static_cast<unsigned char>(integer & 0xFF);
  } else if (auto* i = std::get_if<int*>(&b.variable)) {
    **i = clampInteger<int>(integer);
    // An edit with a range of 1 to 10 in which 25 was typed first stores 25; showing it then
    // clamps the variable to 10 and rewrites the text. A value inside the range leaves the text as
    // the user typed it.
    if (hasRange(b) && (**i < b.minimum || **i > b.maximum)) showBinding(b);
  } else if (auto* d = std::get_if<double*>(&b.variable)) {
    **d = content.isInteger ? double(integer) : readReal(content.text);
    // Reals are shown again after every read, so the control displays the value in its set number
    // of digits, and an edit's value is clamped to its range on the way.
    showBinding(b);
  } else if (auto* s = std::get_if<std::string*>(&b.variable)) {
    **s = content.isInteger ? std::to_string(integer) : content.text;
  }
  if (refreshLinked) showLinkedOf(b);
  return 1;
}

// For a spreadsheet the variable goes to the sheet's current cell, so the caller must choose that
// cell first, and nothing is shown yet. For other controls the variable's value is shown at once,
// replacing what the control displayed. Digits of 0 keep the earlier setting, and only the bits of
// BIND_KIND_MASK are replaced. Returns 1 on success and 0 on failure.
template <typename T>
int bind(int number, int item, T* variable, unsigned kind, int digits) {
  ControlBinding* b = variable ? wnControlBinding(wnDialogControl(number, item)) : nullptr;
  if (!b) return 0;
  if (b->control && b->control->controlClass() == LegacyClass::SpreadSheet) {
    LegacySheet* sheet = b->control->sheet();
    if (!sheet) return 0;
    sheet->BindCell(sheet->CurrentRow(), sheet->CurrentColumn(), variable, digits);
    b->binding = (b->binding & ~BIND_KIND_MASK) | BIND_SHEET;
    return 1;
  }
  if (digits) b->digits = digits;
  b->variable = variable;
  b->binding = (b->binding & ~BIND_KIND_MASK) | kind;
  showBinding(*b);
  return 1;
}

// Returns 0 on success and 1 on failure, the reverse of bind. The range may be set before or after
// the variable is bound, as both routines end by showing the value.
int setRange(int number, int item, double lower, double upper, unsigned kind) {
  ControlBinding* b = wnControlBinding(wnDialogControl(number, item));
  if (!b) return 1;
  // Bounds given as 10 and 1 are stored as 1 and 10.
  if (lower > upper) std::swap(lower, upper);
  if (kind == BIND_REAL) {
    // Only real ranges are limited: -1e20 to 5 is stored as -1e15 to 5.
    lower = std::max(lower, -kRealLimit);
    upper = std::min(upper, kRealLimit);
  }
  if (b->control && b->control->controlClass() == LegacyClass::SpreadSheet) {
    LegacySheet* sheet = b->control->sheet();
    if (!sheet) return 1;
    sheet->SetCellRange(sheet->CurrentRow(), sheet->CurrentColumn(), lower, upper);
    return 0;
  }
  b->binding = (b->binding & ~BIND_KIND_MASK) | kind | BIND_RANGE;
  b->minimum = lower;
  b->maximum = upper;
  // For an edit or static this also pulls a value already bound into the new range.
  if (isBound(*b)) showBinding(*b);
  return 0;
}

SavedValue valueOf(const BoundVariable& variable) {
  return std::visit(
      [](auto v) -> SavedValue {
        if constexpr (std::is_same_v<decltype(v), std::monostate>)
          return std::monostate{};
        else
          return *v;
      },
      variable);
}

// Copies back only when the saved value has the variable's present type. If a control was rebound
// from an int to a double after saving, or nothing was saved, the variable keeps its value.
void restore(BoundVariable& variable, const SavedValue& saved) {
  std::visit(
      [&](auto v) {
        if constexpr (!std::is_same_v<decltype(v), std::monostate>) {
          using T = std::remove_pointer_t<decltype(v)>;
          if (const T* value = std::get_if<T>(&saved)) *v = *value;
        }
      },
      variable);
}

template <typename Visit>
void forEachBinding(int number, Visit visit) {
  windowrec* window = wnGetWindowRecord(number, true, false);
  // A dialog without a record has nothing to visit, so wnValuesChanged reports 0 for it.
  if (!window) return;
  for (controlrec* c = window->firstControl; c; c = c->next) visit(*wnControlBinding(c));
}

LegacySheet* sheetOf(const ControlBinding& b) { return b.control ? b.control->sheet() : nullptr; }

// Compares the variable, not the control's content: what the user has typed counts only after it
// has been read, for instance by wnStoreDialogValues. A binding that was never saved counts as
// unchanged.
bool changed(const ControlBinding& b) {
  if (const LegacySheet* sheet = sheetOf(b)) return sheet->ValuesChanged();
  return isBound(b) && !std::holds_alternative<std::monostate>(b.saved) && valueOf(b.variable) != b.saved;
}

// A binding of the kind for one read or show, over the caller's variable.
template <typename T>
int withTemporary(int number, int item, T* variable, unsigned kind, int digits, bool read) {
  ControlBinding* b = wnFindDialogBinding(number, item);
  if (!b || !b->control) return read ? 0 : 1;
  // Working on a copy leaves the control's own variable, kind and digits as they were. The copy
  // keeps the range but loses the link, so no linked control is refreshed.
  ControlBinding temporary = *b;
  temporary.variable = variable;
  temporary.binding = (b->binding & ~(BIND_KIND_MASK | BIND_LINKED)) | kind;
  if (digits) temporary.digits = digits;
  return read ? readBinding(temporary, false) : showBinding(temporary);
}

template <typename T>
int setValue(int number, int item, T value, unsigned kind, int digits) {
  ControlBinding* b = wnFindDialogBinding(number, item);
  if (!b || !b->control) return 1;
  if (LegacySheet* sheet = sheetOf(*b)) return sheet->SetCurrentValue(value, digits);
  // Writes through the bound pointer only when its type matches. wnSetInt on an edit bound to a
  // double falls through to the temporary binding, so the edit shows the new number while the
  // double stays as it was.
  if (T** bound = std::get_if<T*>(&b->variable)) {
    **bound = value;
    if (digits) b->digits = digits;
    return showBinding(*b);
  }
  return withTemporary(number, item, &value, kind, digits, false);
}

}  // namespace

int wnBindByte(int number, int item, unsigned char* variable) { return bind(number, item, variable, BIND_BYTE, 0); }
int wnBindIndex(int number, int item, int* variable) { return bind(number, item, variable, BIND_INDEX, 0); }
int wnBindInt(int number, int item, int* variable) { return bind(number, item, variable, BIND_INT, 0); }
int wnBindReal(int number, int item, double* variable, int digits) {
  return bind(number, item, variable, BIND_REAL, digits);
}
int wnBindText(int number, int item, std::string* variable) { return bind(number, item, variable, BIND_TEXT, 0); }

int wnLinkItems(int number, int item, int otherItem) {
  ControlBinding* b = wnControlBinding(wnDialogControl(number, item));
  controlrec* other = wnDialogControl(number, otherItem);
  if (!b || !other) return 0;
  // A control has room for one link. Making the same link again succeeds; a different one is
  // refused and the first stays. The link runs one way, so the other item needs its own call to
  // point back.
  if (b->linked && b->linked != other) {
    utMessage(MSG_ERROR, "Multiple Binding");
    return 0;
  }
  b->linked = other;
  b->binding |= BIND_LINKED;
  return 1;
}

int wnSetIntRange(int number, int item, int lower, int upper) { return setRange(number, item, lower, upper, BIND_INT); }
int wnSetRealRange(int number, int item, double lower, double upper) {
  return setRange(number, item, lower, upper, BIND_REAL);
}

int wnReadItemValue(controlrec* control, bool refreshLinked) {
  ControlBinding* b = wnControlBinding(control);
  return b ? readBinding(*b, refreshLinked) : 0;
}

int wnShowBoundValue(controlrec* control, bool showLinked) {
  ControlBinding* b = wnControlBinding(control);
  return b ? showBinding(*b, showLinked) : 0;
}

int wnShowBoundValues(windowrec* window, int* focusItem) {
  if (!window) return 0;
  if (focusItem) *focusItem = 0;
  for (controlrec* c = window->firstControl; c; c = c->next) {
    ControlBinding& b = *wnControlBinding(c);
    // Noted for unbound controls too. If several controls ask for the focus, the last in the list
    // wins, and 0 means none did.
    if ((c->state & STATE_FOCUS_REQUEST) && focusItem) *focusItem = c->key;
    // Links are not followed, as the loop reaches the window's other bound controls by itself.
    if (isBound(b) && !sheetOf(b)) wnShowBoundValue(c, false);
  }
  return 1;
}

int wnGetInt(int number, int item, int& value) {
  value = 0;
  // wnGetInt and wnGetReal give 0 for success, whereas the text, byte and index versions below
  // pass on readBinding's 1. The value is zeroed first, so a missing control yields 0.
  return withTemporary(number, item, &value, BIND_INT, 0, true) == 1 ? 0 : 1;
}

int wnGetReal(int number, int item, double& value) {
  value = 0.0;
  return withTemporary(number, item, &value, BIND_REAL, 0, true) == 1 ? 0 : 1;
}

int wnGetText(int number, int item, std::string& value) {
  return withTemporary(number, item, &value, BIND_TEXT, 0, true);
}

int wnGetByte(int number, int item, unsigned char& value) {
  return withTemporary(number, item, &value, BIND_BYTE, 0, true);
}

int wnGetIndex(int number, int item, int& value) {
  return withTemporary(number, item, &value, BIND_INDEX, 0, true);
}

int wnSetInt(int number, int item, int value) { return setValue(number, item, value, BIND_INT, 0); }
int wnSetReal(int number, int item, double value, int digits) {
  return setValue(number, item, value, BIND_REAL, digits);
}
int wnSetText(int number, int item, const std::string& text) {
  return setValue(number, item, text, BIND_TEXT, 0);
}
int wnSetByte(int number, int item, unsigned char value) { return setValue(number, item, value, BIND_BYTE, 0); }

void wnSaveBoundValues(int number) {
  forEachBinding(number, [](ControlBinding& b) {
    // An unbound scroll bar keeps its number in the saved value, so only bound values are saved.
    if (LegacySheet* sheet = sheetOf(b))
      sheet->SaveValues();
    else if (isBound(b))
      b.saved = valueOf(b.variable);
  });
}

int wnValuesChanged(int number) {
  int result = 0;
  forEachBinding(number, [&](ControlBinding& b) { result |= changed(b) ? 1 : 0; });
  return result;
}

void wnRestoreValues(int number) {
  forEachBinding(number, [](ControlBinding& b) {
    if (LegacySheet* sheet = sheetOf(b)) {
      sheet->RestoreValues();
      return;
    }
    // The saved copy is only read, so the same values can be restored again later. Showing
    // follows, to bring the control in line with the restored variable.
    restore(b.variable, b.saved);
    showBinding(b);
  });
}

int wnControlChanged(int number, int item) {
  ControlBinding* b = wnFindDialogBinding(number, item);
  return b && changed(*b) ? 1 : 0;
}

// Returns 1 for any window record, even if some of its controls have nothing bound and were
// skipped.
int wnStoreDialogValues(windowrec* window) {
  if (!window) return 0;
  for (controlrec* c = window->firstControl; c; c = c->next) wnReadItemValue(c, false);
  return 1;
}

int wnUnbindControl(int number, int item) {
  ControlBinding* b = wnFindDialogBinding(number, item);
  if (!b) return 1;
  // From here on the variable is no longer read or written through this control, which goes on
  // displaying its last content. The link and the digits stay for a later binding.
  b->variable = std::monostate{};
  b->binding &= ~BIND_KIND_MASK;
  return 0;
}

int wnUnbindControls(int number, int firstItem, int lastItem) {
  int missing = 0;
  // Both ends are included. A missing item makes the result 1 but does not stop the rest from
  // being unbound.
  for (int item = firstItem; item <= lastItem; ++item) missing |= wnUnbindControl(number, item);
  return missing;
}
