#pragma once
// While a tool holds the mouse the graphics window sees no moves of its own: the tool's loop tells
// it the cursor moved to the window point, so that the status bar's cursor readout follows. The main
// frame installs the handler.
#include <functional>

void edNotifyCursorMoved(int x, int y);
void edSetCursorMovedHandler(std::function<void(int, int)> handler);
