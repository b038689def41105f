/*
 * Stores dialog rectangles in the profile as a corner plus a size, and can shift a rectangle back
 * onto the desktop. Reading and writing share the key and mode checks and the entry names, so the
 * two must change together. Reading does not correct the position; that is the separate job of
 * dlgKeepOnDesktop.
 */
#include "uikit/DialogPlacement.h"

#include <algorithm>
#include <string>

#include "base/text/ScanNumber.h"
#include "platform/Profile.h"

namespace {

const char* const kSection = "DlgPos";

// Text that does not convert to an integer gives the fallback, so a damaged entry acts like an
// absent one.
int readInt(const std::string& name, int key, int fallback) {
  const std::string text = ouGetProfileString(kSection, name + std::to_string(key), "");
  long long value = 0;
  if (scanInteger(text, value) != ScanResult::Converted) return fallback;
  return clampInteger<int>(value);
}

void writeInt(const std::string& name, int key, int value) {
  ouWriteProfileString(kSection, name + std::to_string(key), std::to_string(value));
}

}  // namespace

std::optional<KitRect> dlgReadPlacement(int key, int mode, const KitRect& window) {
  if (mode == POS_MEMORY_NONE || key <= 0) return std::nullopt;
  const int x = readInt("xPos", key, 0), y = readInt("yPos", key, 0);
  if (x == 0 && y == 0) return std::nullopt;
  int width = window.width(), height = window.height();
  if (mode == POS_MEMORY_POSITION_AND_SIZE) {
    // Each dimension falls back to the current one on its own, so a lone stored width is still
    // used.
    width = readInt("xSize", key, width);
    height = readInt("ySize", key, height);
  }
  return KitRect{x, y, x + width, y + height};
}

void dlgWritePlacement(int key, int mode, const KitRect& window) {
  if (mode == POS_MEMORY_NONE || key <= 0) return;
  writeInt("xPos", key, window.left);
  writeInt("yPos", key, window.top);
  if (mode != POS_MEMORY_POSITION_AND_SIZE) return;
  writeInt("xSize", key, window.width());
  writeInt("ySize", key, window.height());
}

KitRect dlgKeepOnDesktop(KitRect window, const std::vector<KitRect>& monitors) {
  if (monitors.empty()) return window;
  KitRect desk = monitors.front();
  for (const KitRect& m : monitors) {
    desk.left = std::min(desk.left, m.left);
    desk.top = std::min(desk.top, m.top);
    desk.right = std::max(desk.right, m.right);
    desk.bottom = std::max(desk.bottom, m.bottom);
  }
  // Captures the window by reference, so each test below sees the shifts made before it.
  const auto shift = [&window](int dx, int dy) {
    window = {window.left + dx, window.top + dy, window.right + dx, window.bottom + dy};
  };
  if (window.right > desk.right) shift(desk.right - window.right, 0);
  if (window.bottom > desk.bottom) shift(0, desk.bottom - window.bottom);
  // Desktop 0 to 1920, window 100 to 2100: the right edge test gives -80 to 1920, then this one 0
  // to 2000.
  if (window.left < desk.left) shift(desk.left - window.left, 0);
  if (window.top < desk.top) shift(0, desk.top - window.top);
  return window;
}
