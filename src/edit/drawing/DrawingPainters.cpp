/*
 * Paints the drawing objects as one scene step: rectangles and ovals first, then lines, then
 * texts, so that texts come to lie over the rest. A painter does nothing when its list's defaults
 * are switched off, and otherwise asks for Escape after each object; a press sets aborted, and the
 * step then skips what remains. mwShapeOutline supplies the points both for painting here and for
 * the hit test in the finders, so a shape is picked where it is drawn. mwRedrawSelectedTexts
 * paints outside this step and therefore sees to the drawing context itself.
 */
#include "edit/drawing/DrawingPainters.h"

#include <cmath>
#include <numbers>

#include "core/drawing/DrawCallbacks.h"
#include "display/SceneSteps.h"
#include "core/drawing/ArrowHeads.h"
#include "edit/drawing/DrawingFinders.h"
#include "edit/drawing/DrawingObjects.h"
#include "edit/selection/MouseGestures.h"
#include "platform/BusyState.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Primitive.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/Primitives3D.h"
#include "wingui/draw/Text.h"

namespace {

// Steps of 5 degrees. An oval's outline has one point more, 73, so a larger number here also needs
// larger buffers in the callers of mwShapeOutline.
constexpr int kOvalSteps = 72;
constexpr int kDrawingPaintersTextBoxMargin = 5;
constexpr int kTextFillBackground = 2, kTextFillColour = 3;

Point3d middle(const Point3d& a, const Point3d& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2}; }

void polyline(const Point3d* points, int count) {
  // Guards the read of points[0]. A single point merely moves the pen and draws nothing.
  if (count == 0) return;
  drMoveTo3DPoint(points[0]);
  for (int k = 1; k < count; ++k) drLineTo3DXYZ(points[k].x, points[k].y, points[k].z);
}

void fillTextBox(const DrawingObject& text, const drColor& colour) {
  const ScreenRect box = mwTextBox(text, kDrawingPaintersTextBoxMargin);
  dpSetColor(colour);
  // The call takes a width and a height after the corner, hence the differences.
  drFillRectangle(box.left, box.top, box.right - box.left, box.bottom - box.top);
}

drColor backgroundColour() {
  drColor background;
  drGetBackgroundColor(&background);
  return background;
}

// Fill style 2 clears the box to the background, style 3 fills it in the text's fill colour; erasing,
// every fill style clears it.
void drawFillBox(const DrawingObject& text, bool erase) {
  // Any other style, such as 0, matches neither branch and leaves the ground behind the string as
  // it is.
  if (text.fillStyle == kTextFillBackground || (erase && text.fillStyle == kTextFillColour))
    fillTextBox(text, backgroundColour());
  else if (text.fillStyle == kTextFillColour)
    mwDrawTextBox(text);
}

// The fill box and the string; erasing, both in the background colour.
void drawText(const DrawingObject& text, bool erase) {
  drSetFont(text.font);
  // The box has to come before the string, which it would otherwise cover.
  drawFillBox(text, erase);
  dpSetColor(erase ? backgroundColour() : text.line.GetColor());
  drText3D(text.text, text.anchor, 0, 0);
}

void drawArrowheads(const DrawingObject& line, const std::vector<Point3d>& points) {
  // One point gives no direction for a head to follow.
  if (line.arrowType == kArrowNone || points.size() < 2) return;
  Point3d start[kArrowHeadPoints], end[kArrowHeadPoints];
  const int built = mwComputeArrowheads(points.data(), static_cast<int>(points.size()), start, end, line.arrowType,
                                        line.arrowWidth, line.arrowLength);
  // The returned bits tell which of the two arrays were filled; the other one must not be drawn.
  if (built & kBuiltStartHead) mwDrawArrowhead(start);
  if (built & kBuiltEndHead) mwDrawArrowhead(end);
}

// A rectangle's fill pattern is the window's screen-space hatch (0 is solid), switched on for this
// fill alone.
void fillShape(const DrawingObject& shape, const Point3d* outline, int count) {
  dpSetColor(shape.fillColor);
  const bool patternSwitchedOn = drSetFillMode(1) != 0;
  drSetFillPattern(shape.fillPattern);
  drPolygon3D(count, outline, nullptr, 0, nullptr, 0, 1);
  drClosePrimitive();
  // Set back so that later fills come out solid, and the mode after it only if the call above
  // reported a switch.
  drSetFillPattern(0);
  if (patternSwitchedOn) drSetFillMode(0);
}

}  // namespace

void mwSetObjectDrawAttributes(const DrawingObject& object) {
  dpSetColor(object.line.GetColor());
  drSetLineAttributes(object.line.style, object.line.width);
}

void mwDrawTextBox(const DrawingObject& text) { fillTextBox(text, text.textFillColor); }

// The caller provides the room, 5 points for a rectangle and 73 for an oval. Either outline ends
// where it began, so it can be drawn as an open polyline.
void mwShapeOutline(const DrawingObject& shape, Point3d* points, int& count) {
  if (shape.kind == kDrawingRectangle) {
    for (int k = 0; k < 4; ++k) points[k] = shape.corners[k];
    points[4] = shape.corners[0];
    count = 5;
    return;
  }
  // The half axes run from the centre to the middles of two adjoining sides, so the oval follows a
  // tilted or slanted frame. Corners (0,0), (10,0), (10,6), (0,6) give centre (5,3), a = (0,-3)
  // and b = (5,0); k = 0 yields (5,0) and k = 18 yields (10,3).
  const Point3d centre = middle(shape.corners[0], shape.corners[2]);
  const Point3d toSide = middle(shape.corners[0], shape.corners[1]);
  const Point3d toBottom = middle(shape.corners[1], shape.corners[2]);
  const Point3d a{toSide.x - centre.x, toSide.y - centre.y, toSide.z - centre.z};
  const Point3d b{toBottom.x - centre.x, toBottom.y - centre.y, toBottom.z - centre.z};
  for (int k = 0; k <= kOvalSteps; ++k) {
    const double t = 2 * std::numbers::pi * k / kOvalSteps;
    points[k] = {centre.x + std::cos(t) * a.x + std::sin(t) * b.x, centre.y + std::cos(t) * a.y + std::sin(t) * b.y,
                 centre.z + std::cos(t) * a.z + std::sin(t) * b.z};
  }
  count = kOvalSteps + 1;
}

void mwDrawRectOvals(bool& aborted) {
  if (!mwDrawingDefaults(DrawingListKind::Shapes).line.IsOn()) return;
  for (const auto& shape : mwDrawingList(DrawingListKind::Shapes)) {
    Point3d outline[kShapeOutlinePoints];
    int count = 0;
    mwShapeOutline(*shape, outline, count);
    // An oval is filled only with pattern 0, a rectangle with any pattern but "none".
    const bool filled = shape->kind == kDrawingRectangle ? shape->fillPattern != kNoFillPattern : shape->fillPattern == 0;
    // Leaves out the repeated closing point: 4 points for a rectangle, 72 for an oval.
    if (filled) fillShape(*shape, outline, count - 1);
    // Set after the fill, which changes the colour; the outline then lies over the edge of the
    // filled area.
    mwSetObjectDrawAttributes(*shape);
    polyline(outline, count);
    if ((aborted = ouEscapePressed() != 0)) return;
  }
}

void mwDrawLines(bool& aborted) {
  if (!mwDrawingDefaults(DrawingListKind::Lines).line.IsOn()) return;
  for (const auto& line : mwDrawingList(DrawingListKind::Lines)) {
    mwSetObjectDrawAttributes(*line);
    // Vertices carry an id and a mark besides their position, so the bare points are gathered into
    // the contiguous array that the polyline and the arrowheads take.
    std::vector<Point3d> points;
    for (const DrawingVertex& v : line->vertices) points.push_back(v.at);
    polyline(points.data(), static_cast<int>(points.size()));
    drawArrowheads(*line, points);
    if ((aborted = ouEscapePressed() != 0)) return;
  }
}

void mwDrawTexts(bool& aborted) {
  if (!mwDrawingDefaults(DrawingListKind::Texts).line.IsOn()) return;
  for (const auto& text : mwDrawingList(DrawingListKind::Texts)) {
    drawText(*text, false);
    if ((aborted = ouEscapePressed() != 0)) return;
  }
}

void mwRedrawSelectedTexts(bool erase) {
  // Without a current window there is nothing to paint on.
  if (!drState().current) return;
  drRetakeCurrentContext();
  for (const auto& text : mwDrawingList(DrawingListKind::Texts))
    if (mwIsDrawingObjectSelected(*text)) drawText(*text, erase);
  // No scene step follows to push the drawing out, so it is flushed here.
  drFlush();
}

void mwInstallDrawingPainters() {
  dpAddSceneStep(dpSceneStep::DrawingObjects, [](unsigned char) {
    // Starts false in each pass, because a painter that is switched off or has an empty list never
    // writes it.
    bool aborted = false;
    mwDrawRectOvals(aborted);
    if (!aborted) mwDrawLines(aborted);
    if (!aborted) mwDrawTexts(aborted);
  });
}
