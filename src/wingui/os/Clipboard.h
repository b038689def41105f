#pragma once
// Plain text on the clipboard. Both routines run on the UI thread, called from either thread.
#include <optional>
#include <string>
#include <vector>

// Puts the lines on the clipboard, each followed by a line feed and a carriage return in that order.
void ouCopyTextToClipboard(const std::vector<std::string>& lines);
// The clipboard's plain text, or none when it holds no text.
std::optional<std::string> ouReadClipboardText();
// Empties the clipboard for the window (number, item); the window plays no part on this desktop.
// Returns 0.
int drClearClipboard(int number, int item);
