/*
 * Draws the outlines that follow the mouse in a drag and runs the tracking loop they are used in.
 * The figures are built from the current world coordinates of the selected objects, so
 * mwFollowMouseWithXor can erase one by drawing it again before those coordinates change. A caller
 * passes the figure to draw and a routine that moves the objects; the loop owns the order of the
 * two.
 */
#include "edit/drawing/DrawingFeedback.h"

#include <vector>

#include "core/view/ViewTransform.h"
#include "core/drawing/ArrowHeads.h"
#include "edit/drawing/DrawingFinders.h"
#include "edit/drawing/DrawingObjects.h"
#include "edit/drawing/DrawingPainters.h"
#include "edit/selection/MouseGestures.h"
#include "edit/tools/EditSupport.h"
#include "wingui/draw/TrackWindow.h"

namespace {

constexpr int kTextBoxMargin = 5;

void polyline(drTrackWindow& window, const std::vector<IntPoint2d>& points) {
  for (std::size_t k = 1; k < points.size(); ++k)
    window.xorLine(points[k - 1].x, points[k - 1].y, points[k].x, points[k].y);
}

std::vector<IntPoint2d> onScreen(const Point3d* points, int count) {
  std::vector<IntPoint2d> screen;
  for (int k = 0; k < count; ++k) screen.push_back(maWorldToScreenRounded(points[k]));
  return screen;
}

}  // namespace

// The caller must have begun the pen, and head must hold kArrowHeadPoints points with the tip
// first.
void mwXorArrowhead(drTrackWindow& window, const Point3d* head) {
  const std::vector<IntPoint2d> s = onScreen(head, kArrowHeadPoints);
  for (int k = 1; k < kArrowHeadPoints; ++k) {
    // Steps round the base and skips the tip: were there 5 points, k = 1, 2, 3, 4 would give 2, 3,
    // 4, 1.
    const IntPoint2d& next = s[k % (kArrowHeadPoints - 1) + 1];
    window.xorLine(s[0].x, s[0].y, s[k].x, s[k].y);
    window.xorLine(s[k].x, s[k].y, next.x, next.y);
  }
}

void mwXorSelectedLines(drTrackWindow& window) {
  for (const auto& line : mwDrawingList(DrawingListKind::Lines)) {
    if (!mwIsDrawingObjectSelected(*line)) continue;
    std::vector<Point3d> points;
    for (const DrawingVertex& v : line->vertices) points.push_back(v.at);
    window.beginXor(line->line.width, line->line.GetColor());
    polyline(window, onScreen(points.data(), static_cast<int>(points.size())));
    Point3d start[kArrowHeadPoints], end[kArrowHeadPoints];
    // No head can be built without a direction, so under two points built stays 0 and the unfilled
    // arrays are not read.
    const int built = line->arrowType == kArrowNone || points.size() < 2
                          ? 0
                          : mwComputeArrowheads(points.data(), static_cast<int>(points.size()), start, end,
                                                line->arrowType, line->arrowWidth, line->arrowLength);
    if (built & kBuiltStartHead) mwXorArrowhead(window, start);
    if (built & kBuiltEndHead) mwXorArrowhead(window, end);
    window.endXor();
  }
}

void mwXorSelectedRectOvals(drTrackWindow& window) {
  for (const auto& shape : mwDrawingList(DrawingListKind::Shapes)) {
    if (!mwIsDrawingObjectSelected(*shape)) continue;
    Point3d outline[kShapeOutlinePoints];
    int count = 0;
    mwShapeOutline(*shape, outline, count);
    window.beginXor(shape->line.width, shape->line.GetColor());
    polyline(window, onScreen(outline, count));
    window.endXor();
  }
}

void mwXorSelectedTexts(drTrackWindow& window) {
  for (const auto& text : mwDrawingList(DrawingListKind::Texts)) {
    if (!mwIsDrawingObjectSelected(*text)) continue;
    const ScreenRect b = mwTextBox(*text, kTextBoxMargin);
    window.beginXor(1, text->line.GetColor());
    // The first corner is repeated at the end because polyline does not close the frame itself.
    polyline(window, {{b.left, b.top}, {b.right, b.top}, {b.right, b.bottom}, {b.left, b.bottom}, {b.left, b.top}});
    window.endXor();
  }
}

bool mwFollowMouseWithXor(const std::function<void(drTrackWindow&)>& figure,
                          const std::function<void(int x, int y)>& moved) {
  std::unique_ptr<drTrackWindow> window = edTakeTrackWindow();
  // Without a window moved is not called, so the objects stay as they were.
  if (!window) return false;
  window->capture();
  figure(*window);
  drTrackInput input;
  // The drag began with the left button down; it ends with its release.
  // A repaint on the way draws the objects where they are now, in the figure's own lines: the next
  // move's exclusive-or takes them off as it would the figure, so the figure is not drawn over them.
  while (window->next(input) && input.kind != kTrackLeftUp && input.kind != kTrackFocusLost) {
    if (input.kind != kTrackMove) continue;
    // This order matters: the first call erases at the old place, moved changes the coordinates,
    // the second draws at the new place. Moving first would leave the old outline on the screen.
    figure(*window);
    moved(input.x, input.y);
    figure(*window);
  }
  // Takes the last outline off. Losing the focus ends the drag like a release: the objects stay
  // where the last move put them.
  figure(*window);
  window->release();
  return true;
}
