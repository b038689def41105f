#include "edit/drawing/DrawingHighlights.h"

#include <cstddef>

#include "core/drawing/DrawCallbacks.h"
#include "display/HighlightDrawing.h"
#include "display/SelectionHighlights.h"
#include "edit/drawing/DrawingObjects.h"
#include "wingui/draw/Attributes.h"

namespace {

constexpr int kDrawingHandleSize = 4;
constexpr int kDrawingHandleMarker = 1;

void drawingHandleAt(const Point3d& p) { dpDrawPoint(p.x, p.y, p.z, kDrawingHandleMarker); }

}  // namespace

void dpHighlightDrawingObjectCorners(const DrawingObject& object, bool xorFlag) {
  dpHighlightScope highlight(xorFlag);
  drSetPointSize(kDrawingHandleSize);
  for (int k = 0; k < 4; ++k) {
    const Point3d& a = object.corners[k];
    const Point3d& b = object.corners[(k + 1) % 4];
    drawingHandleAt(a);
    drawingHandleAt({(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2});
  }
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
  });
}
