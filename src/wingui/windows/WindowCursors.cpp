/*
 * Changes a window's cursor, either by recording it and showing it, or by passing it to the
 * window's tool cursor with the record untouched.
 */
#include "wingui/windows/WindowCursors.h"

#include "wingui/os/GuiThreadCall.h"
#include "wingui/windows/WindowRecords.h"

int ouSetWindowCursor(int number, int item, int cursorNumber) {
  windowrec* record = wnGetWindowRecord(number, item != -1, true);
  if (!record) return -1;
  const int previous = record->cursor;
  // Stored even when the record has no window yet; only the showing below needs one.
  record->cursor = cursorNumber;
  ouRunInGuiThread([record, cursorNumber] {
    if (record->window) record->window->showCursor(cursorNumber);
  });
  return previous;
}

void ouSetGraphicsWindowCursor(int number, int cursorNumber) {
  windowrec* record = wnGetWindowRecord(number, false, false);
  if (!record) return;
  ouRunInGuiThread([record, cursorNumber] {
    if (record->window) record->window->keepToolCursor(cursorNumber);
  });
}
