#pragma once
// The gestures every tool shares: telling a drag from a click, and the rubber-band box of an area
// selection. They run on the UI thread while the button is held and follow the mouse themselves.
#include <memory>

#include "base/geom/Point3d.h"

class drTrackWindow;

// Screen rectangle in window pixels, normalised: left <= right, top <= bottom.
struct ScreenRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// True when the pointer leaves (x, y) by more than 4 pixels in x or y while the button (1 left,
// 3 right) is held; false when the button is released first. Called from the button's press.
bool inWaitForMouseDrag(int window, int control, int x, int y, int button);
// While set, the event the tool runs for has no press under way (a context-menu request from the menu
// key, or one the window system sends after the release): inWaitForMouseDrag answers false at once.
void inSetPressOver(bool over);
// The window that told the last press, with the inputs that followed (after a drag it still holds the
// mouse), for the routine that follows the gesture (null when there is none). The tool event lets go
// of it at its end.
std::unique_ptr<drTrackWindow> inTakeDragWindow();
void inReleaseDragWindow();
// Tracks a rubber box from (x, y) in the main graphics window until the button is released, reading
// on from the window of the drag when there is one; the box comes back normalised in rect. Each
// cursor move goes on to the cursor readout (edNotifyCursorMoved).
ScreenRect& inDragRectangle(int x, int y, ScreenRect& rect);
// Tracks a rubber line from (x, y) the same way; end is where the button was released.
void inDragLine(int x, int y, IntPoint2d& end);
// A box of at most 2 pixels each way is a click.
bool inIsClickRectangle(const ScreenRect& rect);
