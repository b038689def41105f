#include "edit/selection/MouseGestures.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "edit/selection/CursorMoves.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/RubberBands.h"
#include "wingui/draw/RubberTracking.h"
#include "wingui/draw/TrackWindow.h"

namespace {

// The window that watched the last press, with the inputs that came after it: still holding the
// mouse after a drag, let go after a click. The gesture that follows reads on from it, so inputs
// that arrived while the press was being told are not lost.
std::unique_ptr<drTrackWindow> dragWindow;
bool pressOver = false;

}  // namespace

std::unique_ptr<drTrackWindow> inTakeDragWindow() { return std::move(dragWindow); }

void inReleaseDragWindow() {
  if (dragWindow) dragWindow->release();
  dragWindow.reset();
}

void inSetPressOver(bool over) { pressOver = over; }

bool inWaitForMouseDrag(int window, int control, int x, int y, int button) {
  inReleaseDragWindow();
  if (pressOver) return false;
  std::unique_ptr<drTrackWindow> track = drMakeTrackWindow(drGetDrawingRecord(window, control));
  if (!track) return false;
  const drTrackInputKind release = button == 3 ? kTrackRightUp : kTrackLeftUp;
  track->capture();
  drTrackInput input;
  bool dragged = false;
  // The tools call this from the button's press, so the button is down when the watch starts.
  while (track->next(input) && input.kind != release && input.kind != kTrackFocusLost) {
    if (input.kind == kTrackMove && drIsDragDistance(input.x - x, input.y - y)) {
      dragged = true;
      break;
    }
  }
  if (!dragged) track->release();
  dragWindow = std::move(track);
  return dragged;
}

ScreenRect& inDragRectangle(int x, int y, ScreenRect& rect) {
  drSetCurrentGraphicsWindow(0, -1);
  IntPoint2d corner{x, y}, opposite{x, y};
  if (std::unique_ptr<drTrackWindow> window = inTakeDragWindow())
    drTrackRubberBoxOn(*window, &corner, &opposite, 0, edNotifyCursorMoved);
  else
    drTrackRubberBox(&corner, &opposite, 0, edNotifyCursorMoved);
  rect.left = std::min(corner.x, opposite.x);
  rect.top = std::min(corner.y, opposite.y);
  rect.right = std::max(corner.x, opposite.x);
  rect.bottom = std::max(corner.y, opposite.y);
  return rect;
}

void inDragLine(int x, int y, IntPoint2d& end) {
  drSetCurrentGraphicsWindow(0, -1);
  IntPoint2d start{x, y};
  end = start;
  if (std::unique_ptr<drTrackWindow> window = inTakeDragWindow())
    drTrackRubberLineOn(*window, &start, &end, 0, edNotifyCursorMoved);
  else
    drTrackRubberLine(&start, &end, 0, edNotifyCursorMoved);
}

bool inIsClickRectangle(const ScreenRect& rect) {
  return std::abs(rect.right - rect.left) <= 2 && std::abs(rect.bottom - rect.top) <= 2;
}
