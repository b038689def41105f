#pragma once
// Remembered places of dialogs: per dialog key, in profile section "DlgPos" under "xPos<key>",
// "yPos<key>" and, for resizable dialogs, "xSize<key>" and "ySize<key>". Keys of 0 or less are
// never read or written; a stored position of (0, 0) counts as none.
#include <optional>
#include <vector>

struct KitRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool operator==(const KitRect&) const = default;
};

enum DialogPositionMemory { POS_MEMORY_NONE = 0, POS_MEMORY_POSITION = 1, POS_MEMORY_POSITION_AND_SIZE = 2 };

// The stored window rectangle for the dialog now at window (screen coordinates), or nothing.
// In position mode the size stays that of window.
std::optional<KitRect> dlgReadPlacement(int key, int mode, const KitRect& window);
void dlgWritePlacement(int key, int mode, const KitRect& window);
// The window shifted into the union of the monitor rectangles: right and bottom edges first, then
// left and top, so the top-left corner wins when the window is larger.
KitRect dlgKeepOnDesktop(KitRect window, const std::vector<KitRect>& monitors);
