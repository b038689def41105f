/*
 * Draws a line or box in XOR mode and redraws it at each new cursor position until the held button
 * is released. The public functions without a window argument set the end to the start, then make
 * a tracking window in the GUI thread and pass it to the variants that take one; both shapes share
 * one loop. Drawing the same figure twice erases it, so the loop keeps one copy on the screen
 * between events.
 */
#include "wingui/draw/RubberBands.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "wingui/draw/Attributes.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/TrackWindow.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

constexpr double kArrowFrom = 15.0;  // lines longer than this get a head
constexpr double kHeadLength = 8.0;
constexpr double kHeadAngle = 0.45;  // radians either side of the shaft

enum class RubberShape { kLine, kBox };

void arrowLine(drTrackWindow& w, const IntPoint2d& a, const IntPoint2d& b) {
  w.xorLine(a.x, a.y, b.x, b.y);
  const double dx = a.x - b.x, dy = a.y - b.y;
  const double length = std::hypot(dx, dy);
  if (length <= kArrowFrom) return;
  // The direction from the tip b back to a. From (0, 0) to (20, 0) the length is 20, back is pi,
  // and the two head strokes end at (13, 3) and (13, -3).
  const double back = std::atan2(dy, dx);
  for (double side : {-kHeadAngle, kHeadAngle}) {
    const int hx = b.x + static_cast<int>(std::lround(kHeadLength * std::cos(back + side)));
    const int hy = b.y + static_cast<int>(std::lround(kHeadLength * std::sin(back + side)));
    w.xorLine(b.x, b.y, hx, hy);
  }
}

void boxOutline(drTrackWindow& w, const IntPoint2d& a, const IntPoint2d& b) {
  w.xorLine(a.x, a.y, b.x, a.y);
  w.xorLine(b.x, a.y, b.x, b.y);
  w.xorLine(b.x, b.y, a.x, b.y);
  w.xorLine(a.x, b.y, a.x, a.y);
}

// The button held now, left before right before middle; 0 for none.
int heldButton(drTrackWindow& w) {
  const int held = w.buttonsDown();
  for (int bit : {kTrackLeftButton, kTrackRightButton, kTrackMiddleButton})
    if (held & bit) return bit;
  return 0;
}

int track(drTrackWindow& w, RubberShape shape, const IntPoint2d& start, IntPoint2d* end, int escapeAllowed,
          const drRubberMoved& moved) {
  // Picked once at the start: pressing another button later does not prolong the tracking. With 0
  // the loop is skipped, the figure is drawn and erased again, and the result is 1.
  const int button = heldButton(w);
  drColor pen;
  drGetBackgroundColor(&pen);
  IntPoint2d last = start;
  // Reads last at the time of the call, so a second call before last changes erases the first.
  auto draw = [&] {
    w.beginXor(1, pen);
    if (shape == RubberShape::kLine)
      arrowLine(w, start, last);
    else
      boxOutline(w, start, last);
    w.endXor();
  };
  draw();
  w.capture();
  bool cancelled = false, gone = false;
  drTrackInput input;
  while (button && (w.buttonsDown() & button)) {
    if (!w.next(input)) {
      gone = true;
      break;
    }
    if (input.kind == kTrackRepainted) draw();  // the repaint wiped the XOR figure
    int x, y;
    w.cursor(&x, &y);
    if (x != last.x || y != last.y) {
      // Erased at the old position before last changes; the other order would leave the old figure
      // behind.
      draw();
      last = {x, y};
      draw();
      if (moved) moved(x, y);
    }
    // Checked after the move, so the end holds the latest cursor position after a cancel too.
    if (escapeAllowed && input.kind == kTrackKeyDown && input.key == kTrackEscape) {
      cancelled = true;
      break;
    }
  }
  if (!gone) draw();
  *end = last;
  w.release();
  if (cancelled) w.swallowKey(kTrackEscape);
  return cancelled || gone ? 0 : 1;
}

int onCurrentWindow(RubberShape shape, IntPoint2d* first, IntPoint2d* second, int escapeAllowed,
                    const drRubberMoved& moved) {
  return ouCallInGuiThread([&] {
    std::unique_ptr<drTrackWindow> window = drMakeTrackWindow(drState().current);
    if (!window) return 0;
    return shape == RubberShape::kLine ? drTrackRubberLineOn(*window, first, second, escapeAllowed, moved)
                                 : drTrackRubberBoxOn(*window, first, second, escapeAllowed, moved);
  });
}

}  // namespace

int drTrackRubberLineOn(drTrackWindow& window, IntPoint2d* start, IntPoint2d* end, int escapeAllowed,
                        const drRubberMoved& moved) {
  return track(window, RubberShape::kLine, *start, end, escapeAllowed, moved);
}

int drTrackRubberBoxOn(drTrackWindow& window, IntPoint2d* corner, IntPoint2d* opposite, int escapeAllowed,
                       const drRubberMoved& moved) {
  const int result = track(window, RubberShape::kBox, *corner, opposite, escapeAllowed, moved);
  // Sorted only now, since the loop needs the fixed corner as its start. From (50, 40) to (20, 60)
  // the results are (20, 40) and (50, 60).
  const IntPoint2d a = *corner, b = *opposite;
  *corner = {std::min(a.x, b.x), std::min(a.y, b.y)};
  *opposite = {std::max(a.x, b.x), std::max(a.y, b.y)};
  return result;
}

int drTrackRubberLine(IntPoint2d* start, IntPoint2d* end, int escapeAllowed, const drRubberMoved& moved) {
  *end = *start;
  return onCurrentWindow(RubberShape::kLine, start, end, escapeAllowed, moved);
}

int drTrackRubberBox(IntPoint2d* corner, IntPoint2d* opposite, int escapeAllowed, const drRubberMoved& moved) {
  *opposite = *corner;
  return onCurrentWindow(RubberShape::kBox, corner, opposite, escapeAllowed, moved);
}
