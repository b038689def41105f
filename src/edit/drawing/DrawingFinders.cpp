/*
 * Answers which drawing object lies under or near a window point, and changes the selection for a
 * dragged box or polygon. Hit tests work in screen pixels, so the reach round an object does not
 * change with the zoom. The point finders stop at the first object hit, while the vertex and
 * handle searches go through the whole list and keep the nearest candidate. Results come back
 * through reference parameters: on a miss the object pointer is left as the caller had it, so the
 * found flag must be read first. The box and polygon selections skip kinds that are switched off.
 */
#include "edit/drawing/DrawingFinders.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "base/geom/Polygons.h"
#include "core/view/ViewTransform.h"
#include "edit/drawing/DrawingObjects.h"
#include "edit/drawing/DrawingPainters.h"
#include "edit/selection/AreaTests.h"
#include "edit/selection/DrawingObjectSelections.h"
#include "edit/selection/MouseGestures.h"
#include "edit/selection/NearestInView.h"
#include "edit/selection/SelectedIds.h"
#include "wingui/draw/TextExtent.h"

namespace {

constexpr double kLineBand = 10.0, kOutlineGrowth = 3.0, kHandleReach = 8.0;
constexpr int kTextMargin = 5;
// Must hold the longest outline mwShapeOutline writes, 73 points for an oval; that function is
// given no capacity to check against.
constexpr int kMaxOutlinePoints = 80;

struct ScreenPoint {
  double x, y;
};

// Keeps the fractions of a pixel for the band test, where inBox rounds to whole pixels.
ScreenPoint screenOf(const Point3d& p) {
  ScreenPoint s{};
  maWorldToScreen(p, &s.x, &s.y);
  return s;
}

// Only a point strictly inside the segment's hit box counts.
bool inSegmentBand(ScreenPoint a, ScreenPoint b, double x, double y) {
  Point3d box[4];
  mwSegmentHitBox(a.x, a.y, b.x, b.y, box);
  return gmPointInPolygon(box, 4, x, y) == 1;
}

bool inBox(const ScreenRect& box, const Point3d& p) {
  const IntPoint2d s = maWorldToScreenRounded(p);
  return box.Contains(s.x, s.y);
}

}  // namespace

// The offset is 10 pixels long and perpendicular to the segment. From (0,0) to (30,40) the angle
// is atan(0.75), so ox = 8 and oy = -6, and the corners are (8,-6), (38,34), (22,46) and (-8,6),
// in order round the box.
void mwSegmentHitBox(double x1, double y1, double x2, double y2, Point3d corners[4]) {
  const double dx = x2 - x1, dy = y2 - y1;
  // A horizontal segment would divide by zero, so its angle is set directly: the cosine is then
  // practically 0 and the whole offset goes into y. A vertical one gives angle 0 and an offset in
  // x alone.
  const double angle = dy == 0 ? std::numbers::pi / 2 : std::atan(std::abs(dx / dy));
  // The offset runs across the segment: its x follows the sign of dy, its y the opposite sign of dx.
  const double ox = kLineBand * std::cos(angle) * (dy < 0 ? -1 : 1);
  const double oy = kLineBand * std::sin(angle) * (dx < 0 ? 1 : -1);
  corners[0] = {x1 + ox, y1 + oy, 0};
  corners[1] = {x2 + ox, y2 + oy, 0};
  corners[2] = {x2 - ox, y2 - oy, 0};
  corners[3] = {x1 - ox, y1 - oy, 0};
}

// The switch belongs to the list, so rectangles and ovals share one and asking for
// kDrawingRectangle answers for both.
bool mwDrawingKindShown(int kind) { return mwDrawingDefaults(mwListOfKind(kind)).line.IsOn() != 0; }

// Screen y grows downwards, so the height is taken off the anchor and the depth added. An anchor
// at (100,200) with width 40, height 12, depth 3 and margin 5 gives left 95, top 183, right 145,
// bottom 208.
ScreenRect mwTextBox(const DrawingObject& text, int margin) {
  int width = 0, height = 0, depth = 0;
  drGetTextSize(text.text, text.font, &width, &height, &depth);
  const IntPoint2d at = maWorldToScreenRounded(text.anchor);
  return {at.x - margin, at.y - height - margin, at.x + width + margin, at.y + depth + margin};
}

// The vertex pointer leads into the line's own vector, so it must not be kept across a change to
// that line's vertices.
void seFindClosestDrawingVertex(int x, int y, DrawingVertex*& vertex, bool& found, DrawingObject*& line) {
  NearestInView nearest(x, y, kHandleReach);
  for (const auto& candidate : mwDrawingList(DrawingListKind::Lines))
    for (DrawingVertex& v : candidate->vertices)
      if (nearest.Offer(v.at)) vertex = &v, line = candidate.get();
  found = nearest.Found();
}

// The three clears run even when no vertex is near. Selected vertices are kept, so repeated picks
// gather several, and picking a selected one again takes it out.
void sePickDrawingVertex(int x, int y, bool& nothingFound) {
  seClearSelectedDrawingLines(false);
  seClearSelectedDrawingShapes(false);
  seClearSelectedDrawingTexts(false);
  DrawingVertex* vertex = nullptr;
  DrawingObject* line = nullptr;
  bool found = false;
  seFindClosestDrawingVertex(x, y, vertex, found, line);
  nothingFound = !found;
  if (found) seSelectedDrawingObjects(seDrawingKind::Vertex).Toggle(vertex->id, true);
}

void seFindDrawingLineAtPoint(int x, int y, DrawingObject*& line, bool& found) {
  found = false;
  for (const auto& candidate : mwDrawingList(DrawingListKind::Lines)) {
    const std::vector<DrawingVertex>& v = candidate->vertices;
    // Starting at 1 pairs each vertex with the one before it; a line with fewer than two vertices
    // has no segment and cannot be hit.
    for (std::size_t k = 1; k < v.size(); ++k)
      if (inSegmentBand(screenOf(v[k - 1].at), screenOf(v[k].at), x, y)) {
        line = candidate.get();
        found = true;
        return;
      }
  }
}

void seFindDrawingShapeAtPoint(int x, int y, DrawingObject*& shape, bool& found) {
  found = false;
  Point3d outline[kMaxOutlinePoints];
  std::vector<IntPoint2d> screen;
  for (const auto& candidate : mwDrawingList(DrawingListKind::Shapes)) {
    int count = 0;
    mwShapeOutline(*candidate, outline, count);
    screen.clear();
    for (int k = 0; k < count; ++k) screen.push_back(maWorldToScreenRounded(outline[k]));
    // A result of 0 counts as a hit as well. The fill plays no part, so a shape drawn without one
    // is also hit through its inside.
    if (gmIntPointInPolygon(screen.data(), static_cast<int>(screen.size()), x, y, kOutlineGrowth) >= 0) {
      shape = candidate.get();
      found = true;
      return;
    }
  }
}

void seFindDrawingTextAtPoint(int x, int y, DrawingObject*& text, bool& found) {
  found = false;
  for (const auto& candidate : mwDrawingList(DrawingListKind::Texts))
    if (mwTextBox(*candidate, kTextMargin).Contains(x, y)) {
      text = candidate.get();
      found = true;
      return;
    }
}

// Shape, point and isCorner are rewritten together whenever a nearer handle turns up, so at the
// end they describe the same handle.
void seFindDrawingShapeHandle(int x, int y, DrawingObject*& shape, Point3d& point, bool& found, bool& isCorner) {
  NearestInView nearest(x, y, kHandleReach);
  for (const auto& candidate : mwDrawingList(DrawingListKind::Shapes))
    for (int k = 0; k < 4; ++k) {
      const Point3d& a = candidate->corners[k];
      // The remainder closes the ring: for k = 3 the side runs from corner 3 back to corner 0.
      const Point3d& b = candidate->corners[(k + 1) % 4];
      const Point3d middle{(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
      for (const auto& [handle, corner] : {std::pair{a, true}, std::pair{middle, false}})
        if (nearest.Offer(handle)) shape = candidate.get(), point = handle, isCorner = corner;
    }
  found = nearest.Found();
}

// This adds to the selection and never takes an object out. One corner or vertex inside is enough,
// so the inner loops stop at the first.
void seDragSelectDrawingObjects(const ScreenRect& box) {
  if (inIsClickRectangle(box)) return;
  if (mwDrawingKindShown(kDrawingText))
    for (const auto& text : mwDrawingList(DrawingListKind::Texts))
      if (inBox(box, text->anchor)) mwSetDrawingObjectSelected(*text, true);
  if (mwDrawingKindShown(kDrawingRectangle))
    for (const auto& shape : mwDrawingList(DrawingListKind::Shapes))
      for (const Point3d& corner : shape->corners)
        if (inBox(box, corner)) {
          mwSetDrawingObjectSelected(*shape, true);
          break;
        }
  if (mwDrawingKindShown(kDrawingLine))
    for (const auto& line : mwDrawingList(DrawingListKind::Lines))
      for (const DrawingVertex& v : line->vertices)
        if (inBox(box, v.at)) {
          mwSetDrawingObjectSelected(*line, true);
          break;
        }
}

// Unlike the drag box, this flips the state, so a second pass with the same polygon undoes the
// first.
void seSelectDrawingObjectsInPoly(const IntPoint2d* polygon, int count) {
  auto inside = [polygon, count](const Point3d& p) { return seiPolygonTest(p, nullptr, polygon, count) > 0; };
  auto toggle = [](DrawingObject& object) { mwSetDrawingObjectSelected(object, !mwIsDrawingObjectSelected(object)); };
  if (mwDrawingKindShown(kDrawingText))
    for (const auto& text : mwDrawingList(DrawingListKind::Texts))
      if (inside(text->anchor)) toggle(*text);
  if (mwDrawingKindShown(kDrawingRectangle))
    for (const auto& shape : mwDrawingList(DrawingListKind::Shapes))
      if (inside(shape->corners[0]) && inside(shape->corners[2])) toggle(*shape);
  // all_of is true for an empty range, so a line without vertices is ruled out first; otherwise
  // any polygon would toggle it.
  if (mwDrawingKindShown(kDrawingLine))
    for (const auto& line : mwDrawingList(DrawingListKind::Lines))
      if (!line->vertices.empty() &&
          std::all_of(line->vertices.begin(), line->vertices.end(),
                      [&inside](const DrawingVertex& v) { return inside(v.at); }))
        toggle(*line);
}
