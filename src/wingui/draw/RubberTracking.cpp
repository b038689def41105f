/*
 * Waits on mouse input while a button is held to tell a drag from a click, and runs a polyline
 * tracking that reports cursor moves. Drag detection polls the window's button state and cursor
 * between inputs; the polyline leaves the figure to its base class and adds only the callback.
 */
#include "wingui/draw/RubberTracking.h"

#include <cstdlib>

#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/PolyLineXor2D.h"
#include "wingui/draw/TrackWindow.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

// An unknown number gives 0, which skips the wait loop and so means no drag.
int buttonBit(int button) {
  switch (button) {
    case 1: return kTrackLeftButton;
    case 2: return kTrackMiddleButton;
    case 3: return kTrackRightButton;
    default: return 0;
  }
}

// The polyline that tells each cursor move on, with or without a button held.
class MovesToldPolyline final : public EPolyLineXor2D {
 public:
  MovesToldPolyline(const std::vector<IntPoint2d>& vertices, int closed, const drRubberMoved& moved)
      : EPolyLineXor2D(vertices, closed), m_moved(moved) {}
  void OnMouseMove(int x, int y, bool shift, bool ctrl) override {
    EPolyLineXor2D::OnMouseMove(x, y, shift, ctrl);
    if (m_moved) m_moved(x, y);
  }
  void OnMouseDrag(int x, int y, bool shift, bool ctrl, bool left) override {
    EPolyLineXor2D::OnMouseDrag(x, y, shift, ctrl, left);
    if (m_moved) m_moved(x, y);
  }

 private:
  // Held by reference: the callable must outlive the polyline, which here is a local of the
  // function that was given it.
  const drRubberMoved& m_moved;
};

}  // namespace

// Strictly more than 4: (4, -4) is no drag, (5, 0) is one.
bool drIsDragDistance(int dx, int dy) { return std::abs(dx) > 4 || std::abs(dy) > 4; }

int ouDetectDragOn(drTrackWindow& window, int x, int y, int button) {
  const int bit = buttonBit(button);
  drTrackInput input;
  while (bit && (window.buttonsDown() & bit)) {
    int cx, cy;
    window.cursor(&cx, &cy);
    // Tested before waiting, so a move already made counts without a further input.
    if (drIsDragDistance(cx - x, cy - y)) return 1;
    if (!window.next(input)) return 0;
  }
  return 0;
}

int ouDetectDrag(int number, int item, int x, int y, int button) {
  std::unique_ptr<drTrackWindow> window = drMakeTrackWindow(drGetDrawingRecord(number, item));
  return window ? ouDetectDragOn(*window, x, y, button) : 0;
}

int drTrackRubberPolyline(std::vector<IntPoint2d>* points, unsigned char options, const drRubberMoved& moved) {
  // The tracking reads the window's mouse and draws into it, which only the UI thread may do.
  if (!ouIsGuiThread()) return ouCallInGuiThread([&] { return drTrackRubberPolyline(points, options, moved); });
  MovesToldPolyline polyline(*points, options & 1, moved);
  // The caller's points are replaced by the tracked vertices whatever this result is.
  const int result = polyline.Track();
  *points = polyline.vertices();
  return result == kPolyFinished ? 1 : 0;
}
