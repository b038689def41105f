#pragma once
// Program variables bound to the controls of legacy dialogs: the binding kind, the range, the
// digits, the value saved when the dialog was first shown (for Cancel), and the control's window.
// The application thread binds and reads; the dialog's command handling reads too, so that a bound
// variable always holds what the user last committed.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "wingui/windows/WindowRecords.h"

class LegacyControl;

enum BindingKind : unsigned {
  BIND_BYTE = 1,
  BIND_INDEX = 2,    // list, combo or radio-group index
  BIND_PICTURE = 4,  // canvases and icon buttons: the control has a picture
  BIND_INT = 8,
  BIND_REAL = 16,
  BIND_TEXT = 32,
  BIND_SHEET = 64,
  BIND_KIND_MASK = 0x7F,
  BIND_RANGE = 0x1000,
  BIND_LINKED = 0x4000,
  BIND_ICON_FLAG_SET = 0x40000000,    // icon buttons: the flag given with the picture
  BIND_ICON_FLAG_CLEAR = 0x80000000,
};

// Bits of controlrec::state.
enum ControlStateBit : std::uint16_t {
  STATE_SCROLL_TWICE = 0x01,  // a scroll bar queues its thumb-release event twice
  STATE_MARKED = 0x02,
  STATE_OWNS_PICTURE = 0x04,
  STATE_FOCUS_REQUEST = 0x10,
  STATE_LATCHING = 0x40,  // an icon button that stays pressed
  // Canvases: the frame drawn round the control, one at a time; none of them gives an etched frame.
  STATE_FRAME_NONE = 0x1000,
  STATE_FRAME_SUNKEN_TWICE = 0x2000,
  STATE_FRAME_SUNKEN = 0x4000,
  STATE_FRAME_RAISED = 0x8000,
  STATE_FRAME_MASK = 0xF000,
};

// Bits of ControlBinding::flags that the program sets for the controls' own use.
enum ControlFlagBit : unsigned {
  CONTROL_OPTION = 0x02,   // wnSetControlFlag
  CONTROL_MARK = 0x10000,  // wnMarkControl
};

enum EnableState { ENABLE_NORMAL = 0, ENABLE_RELEASED = 1, ENABLE_READ_ONLY = 2 };

// The picture of a canvas or icon button: 0xAARRGGBB pixels, row after row.
struct ControlPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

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
  std::shared_ptr<const ControlPicture> picture;
  int pictureId = -1;  // icon buttons: the picture shown; -1 none
  unsigned flags = 0;  // ControlFlagBit
  bool frameErased = false;  // canvases: the frame of the look is painted over in the face colour
};

// The binding record of a control (made on first use); null for a null record.
ControlBinding* wnControlBinding(controlrec* control);
// The control record of a dialog item, created with the dialog's record when absent.
controlrec* wnDialogControl(int number, int item);
// The item's control record, binding and control (its window side) when they exist; never made
// here, so the dialog may be going away with its record already gone.
controlrec* wnFindDialogControl(int number, int item);
ControlBinding* wnFindDialogBinding(int number, int item);
LegacyControl* wnFindControl(int number, int item);
// Makes the control the window side of that dialog item.
void wnAttachControl(int number, int item, LegacyControl* control);
// Forgets every binding; for a new project and between tests.
void wnResetBindings();
