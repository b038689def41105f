#include "wingui/windows/WindowOperations.h"

#include "platform/UserInterface.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/events/Event.h"
#include "wingui/events/EventQueue.h"
#include "wingui/events/EventWait.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

windowrec* existingWindow(int number) {
  windowrec* record = wnGetWindowRecord(number, false, false);
  return record && record->window ? record : nullptr;
}

}  // namespace

int wnSetPaintCallback(int number, wnPaintCallback callback) {
  windowrec* record = wnGetWindowRecord(number, true, false);
  if (!record || record->paintCallback) return 1;
  record->paintCallback = callback;
  return 0;
}

int wnGetFocusItem(int number) {
  const windowrec* record = wnGetWindowRecord(number, true, false);
  return record ? record->focusItem : 1;
}

int wnSetWindowTitle(int number, const std::string& text) {
  windowrec* record = existingWindow(number);
  if (!record) return 1;
  ouRunInGuiThread([record, &text] { record->window->setTitle(text); });
  return 0;
}

int wnSetDrawingSize(int width, int height, int number, int item) {
  drDrawingRecord* drawing = drGetDrawingRecord(number % 1000, item);
  if (!drawing) return 1;
  drawing->width = width;
  drawing->height = height;
  return 0;
}

int wnAcceptDroppedFiles(int number, int item) {
  windowrec* record = item == -1 ? existingWindow(number) : nullptr;
  if (!record) return 1;
  ouRunInGuiThread([record] { record->window->acceptDroppedFiles(); });
  return 0;
}

int wnDestroyWindow(int number) {
  windowrec* record = wnGetWindowRecord(number, false, false);
  if (!record) return 1;
  return wnDestroyWindowRecord(record) ? 0 : 1;
}

int wnCloseDialog(int number) {
  windowrec* record = wnGetWindowRecord(number, true, false);
  if (!record) return 1;
  return ouCallInGuiThread([record] {
    if (wnGetModalWaitWindow()) userInterface().clearStatusBarMessage();
    wnClearModalWaitWindow();
    if (LegacyDesktop* desktop = wnDesktop()) desktop->focusFrame();
    return wnDestroyWindowRecord(record) ? 0 : 1;
  });
}

int wnDiscardPendingPaint(int number) {
  windowrec* record = existingWindow(number);
  if (!record) return 1;
  ouRunInGuiThread([record] { record->window->validate(); });
  const int window = wnWindowNumber(record->id);
  const int paintCode = (record->flags & WN_DIALOG) ? WN_REPAINT_DIALOG : WN_REPAINT;
  wnDiscardQueuedEvents([&](const wnEvent& event) {
    return wnWindowNumber(wnRecordId(event.window)) == window && (event.code == paintCode || event.code == WN_SIZE);
  });
  return 0;
}
