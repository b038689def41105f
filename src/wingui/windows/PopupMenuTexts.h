#pragma once
// Pop-up menus built from texts over legacy windows: each text is one item (at most 255
// characters), an empty text a separator; the answer is the chosen text's position.
#include <string>
#include <vector>

class LegacyWindow;

// Over the graphics window (item must be -1) at the screen point; x and y -1 put the menu at
// (10, 5) of the window's client area. The chosen position (0-based), or -1 when none was chosen,
// the item is not -1 or the window is missing.
int wnTrackPopupMenuItems(int number, int item, int x, int y, const std::vector<std::string>& texts);
// The same over a window at the screen point; -1 for a null window.
int wnTrackPopupMenuStrings(LegacyWindow* window, int x, int y, const std::vector<std::string>& texts);
