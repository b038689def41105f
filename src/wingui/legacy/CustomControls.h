#pragma once
// The controls of custom dialogs, built from a chain of small resources, one per control: where
// the control goes (layout values against the parent's client area), its item id, state bits,
// caption, and the type and id of the next one (0xFFFF ends the chain).
#include <cstdint>
#include <string>

struct windowrec;

// Record kinds of custom-dialog controls (controlrec::kind).
enum CustomControlKind : std::uint32_t {
  KIND_STATIC = 2,
  KIND_EDIT = 4,
  KIND_PUSH_BUTTON = 16,
  KIND_CHECK_BOX = 32,
  KIND_COMBO_BOX = 128,
  KIND_LIST_BOX = 256,
  KIND_SCROLL_BAR = 512,
  KIND_FRAME = 1024,
  KIND_CUSTOM_DIALOG = 0x1000,
  KIND_CANVAS = 0x2000,
  KIND_ICON_BUTTON = 0x20000,
};

constexpr unsigned kCustomChainEnd = 0xFFFF;

// One control as its window is to be made.
struct CustomControl {
  std::uint32_t kind = 0;
  bool vertical = false;  // scroll bars
  int left = 0, top = 0, width = 0, height = 0;
  int item = 0;
  std::string caption;  // empty for scroll bars
};

// The window of a custom dialog, which makes the controls' windows as its children.
class CustomControlHost {
 public:
  virtual ~CustomControlHost() = default;
  virtual int clientWidth() const = 0;
  virtual int clientHeight() const = 0;
  // False when the window cannot be made.
  virtual bool createCustomControl(const CustomControl& control) = 0;
};

// A layout value against an extent: above 20000 counts back from the far edge, 10000..20000 is a
// fraction (truncated), a negative value counts back from the far edge, anything else is itself.
int wnLayoutCoordinate(int value, int extent);

// Builds the chain that starts with the given type code and resource id in the record's window,
// one control record per control (keyed by its item id, enable state cleared). 1 when the whole
// chain was built; a chain whose first id is 0xFFFF builds nothing. A missing or malformed resource,
// an unknown type, a chain that comes back on itself, a window that already has controls, or a
// control that cannot be made stops the build with an error message and 0.
int wnBuildCustomControls(int firstType, unsigned firstId, windowrec* record);
