#include "edit/drawing/DrawingHighlights.h"

#include <cstddef>

#include "core/drawing/DrawCallbacks.h"
#include "display/HighlightDrawing.h"
#include "display/SelectionHighlights.h"
#include "edit/drawing/DrawingFinders.h"
#include "edit/drawing/DrawingObjects.h"
#include "edit/selection/MouseGestures.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/Projection.h"

namespace {

constexpr int kDrawingHandleSize = 4;
constexpr int kDrawingHandleMarker = 1;
// The margin of the box a text is filled in and picked by.
constexpr int kDrawingHighlightTextMargin = 5;

void drawingHandleAt(const Point3d& p) { dpDrawPoint(p.x, p.y, p.z, kDrawingHandleMarker); }

void drawCornerHandles(const Point3d (&corners)[4]) {
  for (int k = 0; k < 4; ++k) {
    const Point3d& a = corners[k];
    const Point3d& b = corners[(k + 1) % 4];
    drawingHandleAt(a);
    drawingHandleAt({(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2});
  }
}

// A text's box lies in screen pixels around its anchor, so its handles are drawn in screen pixels.
void drawTextBoxHandles(const DrawingObject& text) {
  const ScreenRect box = mwTextBox(text, kDrawingHighlightTextMargin);
  const double left = box.left, right = box.right, top = box.top, bottom = box.bottom;
  const Point3d corners[4] = {{left, bottom, 0}, {right, bottom, 0}, {right, top, 0}, {left, top, 0}};
  const int previous = drGetProjectionMode();
  drSetProjectionMode(kProjectScreen);
  drawCornerHandles(corners);
  drSetProjectionMode(previous);
}

}  // namespace

void dpHighlightDrawingObjectCorners(const DrawingObject& object, bool xorFlag) {
  dpHighlightScope highlight(xorFlag);
  drSetPointSize(kDrawingHandleSize);
  if (object.kind == kDrawingText)
    drawTextBoxHandles(object);
  else
    drawCornerHandles(object.corners);
}

void dpHighlightDrawingLine(const DrawingObject& object, bool xorFlag) {
  if (object.vertices.empty()) return;
  dpHighlightScope highlight(xorFlag);
  dpSetLineStyle(object.line.style, object.line.width);
  const Point3d& first = object.vertices.front().at;
  dpMoveTo(first.x, first.y, first.z);
  for (std::size_t k = 1; k < object.vertices.size(); ++k) {
    const Point3d& v = object.vertices[k].at;
    dpDrawTo(v.x, v.y, v.z);
  }
  dpSetLineStyle(0, 1);
}

void mwInstallDrawingHighlights() {
  dpSetSelectionDrawing(dpSelectionKind::DrawingObjects, [] {
    for (const auto& shape : mwDrawingList(DrawingListKind::Shapes))
      if (mwIsDrawingObjectSelected(*shape)) dpHighlightDrawingObjectCorners(*shape, false);
    for (const auto& line : mwDrawingList(DrawingListKind::Lines))
      if (mwIsDrawingObjectSelected(*line)) dpHighlightDrawingLine(*line, false);
    for (const auto& text : mwDrawingList(DrawingListKind::Texts))
      if (mwIsDrawingObjectSelected(*text)) dpHighlightDrawingObjectCorners(*text, false);
  });
}
