/*
 * Draws the marks on selected drawing objects and hands these drawings over as callbacks.
 * mwInstallDrawingHighlights registers one callback that walks the three lists and draws with
 * xorFlag false, and four that draw a single object or vertex by id with xorFlag true. Both routes
 * end in the same dpHighlight functions, so a mark is drawn with the same geometry either way. The
 * lists and the selection are read when a callback runs, not when it is installed.
 */
#include "edit/drawing/DrawingHighlights.h"

#include <cstddef>

#include "core/drawing/DrawCallbacks.h"
#include "display/HighlightDrawing.h"
#include "display/SelectionHighlights.h"
#include "edit/drawing/DrawingFinders.h"
#include "edit/drawing/DrawingObjects.h"
#include "edit/selection/DrawingObjectSelections.h"
#include "edit/selection/MouseGestures.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/Projection.h"

namespace {

constexpr int kDrawingHandleSize = 4;
constexpr int kDrawingHandleMarker = 1;
constexpr int kDrawingVertexMarkSize = 9;
// The margin of the box a text is filled in and picked by.
constexpr int kDrawingHighlightTextMargin = 5;

// The marker's size is not passed here, so callers set the point size beforehand.
void drawingHandleAt(const Point3d& p) { dpDrawPoint(p.x, p.y, p.z, kDrawingHandleMarker); }

// Corners must follow each other round the figure. With (0,0), (10,0), (10,6), (0,6) the pass k =
// 0 marks (0,0) and (5,0), and k = 3 marks (0,6) and (0,3).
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
  // Going round the box from the bottom left keeps neighbours on a common side; in another order
  // some midpoints would fall inside the box.
  const Point3d corners[4] = {{left, bottom, 0}, {right, bottom, 0}, {right, top, 0}, {left, top, 0}};
  const int previous = drGetProjectionMode();
  drSetProjectionMode(kProjectScreen);
  drawCornerHandles(corners);
  // Put back so that what is drawn next is not taken as screen pixels.
  drSetProjectionMode(previous);
}

bool drawingVertexSelected(const DrawingVertex& vertex) {
  return seSelectedDrawingObjects(seDrawingKind::Vertex).Contains(vertex.id);
}

// The object of the list with the id, null when it went.
const DrawingObject* drawingObjectWithId(DrawingListKind which, int id) {
  for (const auto& object : mwDrawingList(which))
    if (object->id == id) return object.get();
  return nullptr;
}

// The result points into a line's vector and is meant for use at once, before the vertices change.
const DrawingVertex* drawingVertexWithId(int id) {
  for (const auto& line : mwDrawingList(DrawingListKind::Lines))
    for (const DrawingVertex& vertex : line->vertices)
      if (vertex.id == id) return &vertex;
  return nullptr;
}

// The selection's own highlight of one object by id, as its clearing takes it off.
void installDrawingIdHighlight(seDrawingKind kind, DrawingListKind which) {
  // The list kind is captured by value because the callback outlives this call. The object is
  // looked up anew by id, since a stored pointer could outlast it.
  seSetDrawingObjectHighlight(kind, [which](int id) {
    const DrawingObject* object = drawingObjectWithId(which, id);
    if (!object) return;
    if (which == DrawingListKind::Lines)
      dpHighlightDrawingLine(*object, true);
    else
      dpHighlightDrawingObjectCorners(*object, true);
  });
}

}  // namespace

void dpHighlightDrawingVertex(const DrawingVertex& vertex, bool xorFlag) {
  // This has to be a named local: a temporary would be destroyed at the end of its own statement,
  // before the marker is drawn.
  dpHighlightScope highlight(xorFlag);
  drSetPointSize(kDrawingVertexMarkSize);
  drawingHandleAt(vertex.at);
}

// A text is placed by its anchor and does not use its corners field, so its handles go round the
// box measured from its string.
void dpHighlightDrawingObjectCorners(const DrawingObject& object, bool xorFlag) {
  dpHighlightScope highlight(xorFlag);
  drSetPointSize(kDrawingHandleSize);
  if (object.kind == kDrawingText)
    drawTextBoxHandles(object);
  else
    drawCornerHandles(object.corners);
}

void dpHighlightDrawingLine(const DrawingObject& object, bool xorFlag) {
  // Leaves before front() is called, which is undefined on an empty vector.
  if (object.vertices.empty()) return;
  dpHighlightScope highlight(xorFlag);
  dpSetLineStyle(object.line.style, object.line.width);
  const Point3d& first = object.vertices.front().at;
  dpMoveTo(first.x, first.y, first.z);
  for (std::size_t k = 1; k < object.vertices.size(); ++k) {
    const Point3d& v = object.vertices[k].at;
    dpDrawTo(v.x, v.y, v.z);
  }
  // Back to style 0 and width 1, so that later drawing does not inherit this line's pattern.
  dpSetLineStyle(0, 1);
}

void mwInstallDrawingHighlights() {
  dpSetSelectionDrawing(dpSelectionKind::DrawingObjects, [] {
    for (const auto& shape : mwDrawingList(DrawingListKind::Shapes))
      if (mwIsDrawingObjectSelected(*shape)) dpHighlightDrawingObjectCorners(*shape, false);
    // Vertex marks follow their line, so they lie over its polyline; they are drawn even when the
    // line itself is not selected.
    for (const auto& line : mwDrawingList(DrawingListKind::Lines)) {
      if (mwIsDrawingObjectSelected(*line)) dpHighlightDrawingLine(*line, false);
      for (const DrawingVertex& vertex : line->vertices)
        if (drawingVertexSelected(vertex)) dpHighlightDrawingVertex(vertex, false);
    }
    for (const auto& text : mwDrawingList(DrawingListKind::Texts))
      if (mwIsDrawingObjectSelected(*text)) dpHighlightDrawingObjectCorners(*text, false);
  });
  installDrawingIdHighlight(seDrawingKind::Shape, DrawingListKind::Shapes);
  installDrawingIdHighlight(seDrawingKind::Line, DrawingListKind::Lines);
  installDrawingIdHighlight(seDrawingKind::Text, DrawingListKind::Texts);
  // Vertices live inside their lines and have no list of their own, hence a separate lookup.
  seSetDrawingObjectHighlight(seDrawingKind::Vertex, [](int id) {
    if (const DrawingVertex* vertex = drawingVertexWithId(id)) dpHighlightDrawingVertex(*vertex, true);
  });
}
