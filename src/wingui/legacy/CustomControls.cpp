#include "wingui/legacy/CustomControls.h"

#include <set>
#include <vector>

#include "base/Messages.h"
#include "wingui/legacy/ControlBindings.h"
#include "wingui/legacy/LegacyResources.h"
#include "wingui/legacy/ResourceFields.h"
#include "wingui/windows/WindowRecords.h"

namespace {

struct ControlType {
  int code;
  const char* resourceType;
  std::uint32_t kind;
  bool vertical;
};

constexpr ControlType kTypes[] = {
    {1, "CUSTOMDIALOG", KIND_CUSTOM_DIALOG, false}, {2, "CANVASWINDOW", KIND_CANVAS, false},
    {3, "TEXTBUTTON", KIND_PUSH_BUTTON, false},     {5, "STATICTEXT", KIND_STATIC, false},
    {6, "EDITTEXT", KIND_EDIT, false},              {7, "SCROLLBAR", KIND_SCROLL_BAR, false},
    {9, "CHECKBOX", KIND_CHECK_BOX, false},         {10, "SCROLLBAR", KIND_SCROLL_BAR, true},
    {11, "LISTBOX", KIND_LIST_BOX, false},          {13, "COMBOBOX", KIND_COMBO_BOX, false},
    {14, "ICONBUTTON", KIND_ICON_BUTTON, false},    {15, "RECTANGLE", KIND_FRAME, false},
};

// Field offsets of a control resource; the caption follows the fixed part.
enum : std::size_t {
  kTop = 0,
  kBottom = 2,
  kLeft = 4,
  kRight = 6,
  kMarked = 10,
  kItem = 12,
  kStateBits = 16,
  kNextId = 20,
  kNextType = 22,
  kCaption = 26,
};

const ControlType* typeOf(int code) {
  for (const ControlType& type : kTypes)
    if (type.code == code) return &type;
  return nullptr;
}

int fail(const char* what, int value) {
  utMessage(MSG_ERROR, std::string("Fatal Tarquell Error\n") + what + " " + std::to_string(value));
  return 0;
}

}  // namespace

int wnLayoutCoordinate(int value, int extent) {
  if (value > 20000) return extent - (value - 20000);
  // In whole numbers: a fraction such as 0.0725 has no exact double, and truncating its product lost a pixel.
  if (value >= 10000) return static_cast<int>(static_cast<long long>(extent) * (value - 10000) / 10000);
  if (value < 0) return extent + value;
  return value;
}

// A bad resource ends the build with a message rather than the program: the dialog is refused and
// the user keeps the project.
int wnBuildCustomControls(int firstType, unsigned firstId, windowrec* record) {
  auto* host = record ? dynamic_cast<CustomControlHost*>(record->window) : nullptr;
  if (!host) return 0;
  int typeCode = firstType;
  unsigned id = firstId;
  std::set<std::pair<int, unsigned>> visited;
  for (bool first = true; id != kCustomChainEnd; first = false) {
    if (first && record->firstControl) return fail("Allocating Control", int(id));
    const ControlType* type = typeOf(typeCode);
    if (!type) {
      utMessage(MSG_ERROR, "Fatal Tarquell Error\nFinding Resource " + std::to_string(typeCode) + ", " +
                               std::to_string(id));
      return 0;
    }
    const std::vector<std::uint8_t>* bytes = wnFindResource(type->resourceType, int(id));
    if (!bytes) return fail("Finding Control", int(id));
    if (bytes->size() < kCaption || !visited.insert({typeCode, id}).second) return fail("Loading Control", int(id));

    CustomControl control;
    control.kind = type->kind;
    control.vertical = type->vertical;
    control.item = wnResourceSignedWord(*bytes, kItem);
    const int width = host->clientWidth(), height = host->clientHeight();
    control.left = wnLayoutCoordinate(wnResourceSignedWord(*bytes, kLeft), width);
    control.top = wnLayoutCoordinate(wnResourceSignedWord(*bytes, kTop), height);
    control.width = wnLayoutCoordinate(wnResourceSignedWord(*bytes, kRight), width) - control.left;
    control.height = wnLayoutCoordinate(wnResourceSignedWord(*bytes, kBottom), height) - control.top;
    if (type->kind != KIND_SCROLL_BAR) control.caption = wnResourceText(*bytes, kCaption);

    controlrec* made = wnGetSubWindowRecord(record, control.item, true);
    made->kind = type->kind;
    if (type->kind == KIND_CANVAS || type->kind == KIND_ICON_BUTTON) made->state |= wnResourceWord(*bytes, kStateBits);
    if (wnResourceWord(*bytes, kMarked)) made->state |= STATE_MARKED;
    if (!host->createCustomControl(control)) return fail("Creating Control", int(id));
    wnControlBinding(made)->enableState = ENABLE_NORMAL;
    id = wnResourceWord(*bytes, kNextId);
    typeCode = wnResourceSignedWord(*bytes, kNextType);
  }
  return 1;
}
