/*
 * Answers where windows and their items are and how large, and moves them. Each routine finds the
 * record by number, reads or places the window on the UI thread, then stores the results through
 * the caller's pointers. Item -1 means the window itself and selects the graphics windows; other
 * items are looked up in a dialog. Positions come from the window in screen coordinates, and some
 * routines subtract an origin from them.
 */
#include "wingui/windows/WindowGeometry.h"

#include "wingui/legacy/LegacyDialog.h"
#include "wingui/os/GuiThreadCall.h"
#include "wingui/windows/WindowRecords.h"

namespace {

constexpr int kWholeWindow = -1;
constexpr int kFallbackSize = 300;

// Graphics windows are looked up as such, the items of dialogs in their dialog.
windowrec* windowOf(int number, int item, bool create) {
  windowrec* record = wnGetWindowRecord(number, item != kWholeWindow, create);
  // A record without a window counts as missing, even one just created, so callers need only test
  // for null.
  return record && record->window ? record : nullptr;
}

// UI thread: the screen rectangle of the window's client area (item -1) or of its item.
bool clientArea(const windowrec* record, int item, WindowRect& rect) {
  if (item != kWholeWindow) return record->window->itemRect(item, rect);
  rect = record->window->clientRect();
  return true;
}

void store(int* out, int value) {
  // Callers may pass null for a value they do not want.
  if (out) *out = value;
}

// Shows a window not shown yet, as moving it would.
void showOnce(windowrec* record) {
  if (!(record->flags & WN_SHOWN)) wnShowWindowRecord(record);
}

}  // namespace

int wnGetClientSize(int number, int item, int* width, int* height) {
  // Zeroed first, so failures leave a size of 0 x 0. That includes an item that is not found, for
  // which the function still returns 0.
  store(width, 0);
  store(height, 0);
  windowrec* record = windowOf(number, item, true);
  // With no graphics window of this number, a dialog is tried: the 1 merely selects the dialog
  // lookup. The item stays -1, so the dialog's whole client area is measured.
  if (!record && item == kWholeWindow) record = windowOf(number, 1, true);
  if (!record) return 1;
  WindowRect rect;
  if (!ouCallInGuiThread([&] { return clientArea(record, item, rect) ? 1 : 0; })) return 0;
  store(width, rect.width);
  store(height, rect.height);
  return 0;
}

int wnGetWindowTopRight(int number, int* x, int* y) {
  windowrec* record = wnGetWindowRecord(number, false, false);
  if (!record || !record->window) return 1;
  WindowRect rect;
  ouRunInGuiThread([&] { rect = record->window->frameRect(); });
  // The right edge is one past the last column: left 100 and width 400 give 500.
  store(x, rect.x + rect.width);
  store(y, rect.y);
  return 0;
}

// The number is looked up as a dialog here, not as a graphics window.
int wnMoveWindow(int number, int x, int y) { return wnMoveResizeWindow(number, true, x, y, -1, -1); }

int wnMoveResizeWindow(int number, bool isDialog, int x, int y, int width, int height) {
  windowrec* record = wnGetWindowRecord(number, isDialog, true);
  if (!record || !record->window) return 1;
  return ouCallInGuiThread([&] {
    // Shown before it is placed, so the position given here is applied last.
    showOnce(record);
    return record->window->place(x, y, width, height) ? 0 : 1;
  });
}

int ouGetMousePosition(int number, int item, int* frameX, int* frameY, int* x, int* y) {
  windowrec* record = windowOf(number, item, false);
  LegacyDesktop* desktop = wnDesktop();
  if (!record || !desktop) return 1;
  int cursorX = 0, cursorY = 0, frameLeft = 0, frameTop = 0;
  WindowRect area;
  if (!ouCallInGuiThread([&] {
        desktop->cursorPosition(cursorX, cursorY);
        desktop->frameClientOrigin(frameLeft, frameTop);
        return clientArea(record, item, area) ? 1 : 0;
      }))
    return 1;
  // One cursor reading serves both pairs. With the cursor at 500, the frame's client area at 120
  // and the window's at 300, frameX is 380 and x is 200.
  store(frameX, cursorX - frameLeft);
  store(frameY, cursorY - frameTop);
  store(x, cursorX - area.x);
  store(y, cursorY - area.y);
  return 0;
}

int wnGetClientOrigin(int number, int item, int* x, int* y) {
  windowrec* record = windowOf(number, item, false);
  LegacyDesktop* desktop = wnDesktop();
  if (!record || !desktop) return 1;
  int left = 0, top = 0;
  WindowRect area;
  if (!ouCallInGuiThread([&] {
        // A graphics window is measured from the frame's client area, an item from its dialog's.
        // An item at screen x 340 in a dialog whose client area starts at 300 gives 40.
        if (item == kWholeWindow) {
          desktop->frameClientOrigin(left, top);
        } else {
          const WindowRect dialog = record->window->clientRect();
          left = dialog.x;
          top = dialog.y;
        }
        return clientArea(record, item, area) ? 1 : 0;
      }))
    return 1;
  store(x, area.x - left);
  store(y, area.y - top);
  return 0;
}

int wnGetWindowScreenOrigin(int* x, int* y, int number, int item) {
  windowrec* record = windowOf(number, item, false);
  if (!record) return 1;
  WindowRect rect;
  if (!ouCallInGuiThread([&] {
        if (item != kWholeWindow) return record->window->itemRect(item, rect) ? 1 : 0;
        // The whole window is reported with its frame, unlike the client area used by the other
        // origin routine.
        rect = record->window->frameRect();
        // Success is 1, so a call that cannot reach the UI thread, which answers 0, reads as a
        // failure.
        return 1;
      }))
    return 1;
  store(x, rect.x);
  store(y, rect.y);
  return 0;
}

int wnGetWindowClientSizeOr300(int* width, int* height, int number, int item) {
  // A graphics window may be created for the question; a dialog must already exist.
  windowrec* record = windowOf(number, item, item == kWholeWindow);
  WindowRect rect;
  // The null test comes first, so the UI thread is not asked about a missing record. The fallback
  // size is stored along with the failure result, leaving the caller a usable size.
  if (!record || !ouCallInGuiThread([&] { return clientArea(record, item, rect) ? 1 : 0; })) {
    store(width, kFallbackSize);
    store(height, kFallbackSize);
    return 1;
  }
  store(width, rect.width);
  store(height, rect.height);
  return 0;
}
