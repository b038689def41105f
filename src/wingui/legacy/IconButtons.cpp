/*
 * Changes an icon button's binding record on the calling thread and hands the look change and the
 * redraw to the GUI thread. Setting the whole button stores the id, values and flag first, because
 * the bitmap routine then reads the picture id from the record.
 */
#include "wingui/legacy/IconButtons.h"

#include "wingui/legacy/ControlBindings.h"
#include "wingui/legacy/ControlLooks.h"
#include "wingui/legacy/LegacyControl.h"
#include "wingui/legacy/LegacyResources.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

constexpr unsigned kIconFlags = BIND_ICON_FLAG_SET | BIND_ICON_FLAG_CLEAR;

controlrec* iconButton(int number, int item) {
  controlrec* record = wnGetSubWindowRecord(wnGetWindowRecord(number, true, false), item, false);
  const ControlBinding* b = wnControlBinding(record);
  return b && b->control ? record : nullptr;
}

}  // namespace

int wnSetIconButtonBitmap(int number, int item, bool up) {
  controlrec* record = iconButton(number, item);
  if (!record) return 1;
  ControlBinding& b = *wnControlBinding(record);
  // An id with no registered picture also gives null here.
  b.picture = b.pictureId == -1 ? nullptr : wnFindPicture(b.pictureId);
  record->state |= STATE_OWNS_PICTURE;
  // The picture replaces any value binding; the flag given with it stays.
  b.binding = (b.binding & kIconFlags) | BIND_PICTURE;
  ouRunInGuiThread([&b, up] {
    b.control->setLook(up ? ICON_UP : ICON_LATCHED);
    b.control->redraw();
  });
  return 0;
}

int wnSetIconButton(int number, int item, int pictureId, int value, int value2, bool flag) {
  controlrec* record = iconButton(number, item);
  if (!record) return 1;
  ControlBinding& b = *wnControlBinding(record);
  b.pictureId = pictureId;
  b.minimum = value;
  b.maximum = value2;
  // Clearing both flag bits first leaves exactly one of them set, whatever an earlier call chose.
  b.binding = (b.binding & ~kIconFlags) | (flag ? BIND_ICON_FLAG_SET : BIND_ICON_FLAG_CLEAR);
  return wnSetIconButtonBitmap(number, item, true);
}
