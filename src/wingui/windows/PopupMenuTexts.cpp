/*
 * Shows a pop-up menu of given texts and returns the chosen position. The variant for a numbered
 * window finds the window and settles the point, then hands over to the one that takes a window,
 * which shows the menu on the UI thread.
 */
#include "wingui/windows/PopupMenuTexts.h"

#include "wingui/os/GuiThreadCall.h"
#include "wingui/windows/WindowRecords.h"

namespace {

constexpr std::size_t kTextLength = 255;
constexpr int kDefaultX = 10, kDefaultY = 5;

}  // namespace

int wnTrackPopupMenuItems(int number, int item, int x, int y, const std::vector<std::string>& texts) {
  if (item != -1) return -1;
  const windowrec* record = wnGetWindowRecord(number, false, false);
  if (!record || !record->window) return -1;
  LegacyWindow* window = record->window;
  // Both must be -1 to ask for the default place; (-1, 40) is used as a real point. A client area
  // at (200, 100) gives (210, 105).
  if (x == -1 && y == -1)
    ouRunInGuiThread([&] {
      const WindowRect client = window->clientRect();
      x = client.x + kDefaultX;
      y = client.y + kDefaultY;
    });
  return wnTrackPopupMenuStrings(window, x, y, texts);
}

int wnTrackPopupMenuStrings(LegacyWindow* window, int x, int y, const std::vector<std::string>& texts) {
  if (!window) return -1;
  std::vector<std::string> items;
  items.reserve(texts.size());
  // Empty texts are kept too, so positions in the menu match positions in the caller's list.
  for (const std::string& text : texts) items.push_back(text.substr(0, kTextLength));
  // A call that cannot reach the UI thread (the frame is gone) answers 0; it must read as none.
  int chosen = -1;
  ouRunInGuiThread([&] { chosen = window->trackPopupMenu(items, x, y); });
  return chosen;
}
