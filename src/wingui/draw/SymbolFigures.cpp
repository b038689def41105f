/*
 * Draws small marker figures around a centre point, in window pixels or in world coordinates. Both
 * drawing functions switch on the type and share the corner helpers; the 3D one lifts the flat
 * corners to a constant z. The window variant makes another window current, draws in its middle
 * and switches back.
 */
#include "wingui/draw/SymbolFigures.h"

#include <array>

#include "wingui/draw/Attributes.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/Markers.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/Primitives3D.h"

namespace {

// The corners of the square, diamond and triangle around (x, y), half side h, y growing downwards.
std::array<Point2d, 4> squareAround(double x, double y, double h) {
  // The corners run round the outline, so joining them in order gives no crossing edges.
  return {{{x - h, y - h}, {x + h, y - h}, {x + h, y + h}, {x - h, y + h}}};
}
std::array<Point2d, 4> diamondAround(double x, double y, double h) {
  return {{{x, y - h}, {x + h, y}, {x, y + h}, {x - h, y}}};
}
std::array<Point2d, 3> triangleAround(double x, double y, double h) {
  return {{{x, y - h}, {x + h, y + h}, {x - h, y + h}}};
}

// The dot's point size would also fatten the end pixels of every later line: it holds for the dot only.
template <typename DrawDot>
void dot(double size, DrawDot draw) {
  const double previous = drGetPointSize();
  drSetPointSize(size);
  draw();
  drSetPointSize(previous);
}

void line(double x0, double y0, double x1, double y1) {
  drMoveTo(x0, y0);
  drLineTo(x1, y1);
}

template <std::size_t N>
int polygon3D(const std::array<Point2d, N>& corners, double z, bool fill) {
  std::array<Point3d, N> points;
  // One z for the whole figure: it lies parallel to the xy plane and does not turn towards the
  // viewer.
  for (std::size_t i = 0; i < N; ++i) points[i] = {corners[i].x, corners[i].y, z};
  return drPolygon3D(static_cast<int>(N), points.data(), nullptr, 0, nullptr, 0, fill ? 1 : 0);
}

void line3D(double x0, double y0, double x1, double y1, double z) {
  drMoveTo3D(x0, y0, z);
  drLine3D({x1, y1, z});
}

}  // namespace

void utDrawSymbol(double x, double y, int type, int size) {
  // A whole-number half: size 7 gives h 3, so the open square spans 6 pixels from corner to
  // corner, while the filled one is passed 7 as its width.
  const int h = size / 2;
  drSetLineAttributes(0, 2);
  switch (type) {
    case 0: dot(h, [&] { drPoint(x, y, 0); }); break;
    // The centre is cut to a whole pixel before h is taken off: x 10.9 with size 6 starts at 7.
    case 1: drFillRectangle(static_cast<int>(x) - h, static_cast<int>(y) - h, size, size); break;
    // The corner array is a temporary that lives until the end of this statement, so its pointer
    // is valid during the call only.
    case 2: drPolygon(4, diamondAround(x, y, h).data()); break;
    case 3: drPolygon(3, triangleAround(x, y, h).data()); break;
    case 4:
      line(x, y - h, x, y + h);
      line(x - h, y, x + h, y);
      break;
    case 5: drFillEllipse(static_cast<int>(x) - h, static_cast<int>(y) - h, size, size); break;
    case 6: drClosedPolyline(4, squareAround(x, y, h).data()); break;
    case 7: drClosedPolyline(4, diamondAround(x, y, h).data()); break;
    case 8: drClosedPolyline(3, triangleAround(x, y, h).data()); break;
    case 9:
      line(x - h, y - h, x + h, y + h);
      line(x + h, y - h, x - h, y + h);
      break;
    default: break;
  }
}

void utDrawSymbol3D(double x, double y, double z, int type, double size) {
  // The half keeps its fraction, since size is in world units: 0.5 gives 0.25, where a
  // whole-number half would be 0.
  const double h = size / 2.0;
  drSetLineAttributes(0, 2);
  switch (type) {
    case 0: dot(h, [&] { drPoint3D(x, y, z, 0); }); break;
    case 1: polygon3D(squareAround(x, y, h), z, true); break;
    case 2: polygon3D(diamondAround(x, y, h), z, true); break;
    case 3: polygon3D(triangleAround(x, y, h), z, true); break;
    case 4:
      line3D(x, y - h, x, y + h, z);
      line3D(x - h, y, x + h, y, z);
      break;
    case 5:
      drFillEllipse(static_cast<int>(x - h), static_cast<int>(y - h), static_cast<int>(size), static_cast<int>(size));
      break;
    case 6: polygon3D(squareAround(x, y, h), z, false); break;
    case 7: polygon3D(diamondAround(x, y, h), z, false); break;
    case 8: polygon3D(triangleAround(x, y, h), z, false); break;
    case 9:
      line3D(x - h, y - h, x + h, y + h, z);
      line3D(x + h, y - h, x - h, y + h, z);
      break;
    default: break;
  }
}

void utDrawSymbolInWindow(int number, int item, int size, int type, const drColor& color) {
  int oldNumber = -1, oldItem = -1;
  // Read before the switch below, which replaces the current window.
  drGetCurrentGraphicsWindow(&oldNumber, &oldItem);
  if (drSetCurrentGraphicsWindow(number, item) == 0) {
    drClearCurrentWindow();
    drSetColor(color);
    const drDrawingRecord* record = drGetDrawingRecord(number, item);
    utDrawSymbol(record->width / 2.0, record->height / 2.0, type, size);
    // Flushed while the window just drawn is still the current one.
    drFlush();
  }
  // Runs after a failed switch too, so both paths ask for the earlier window again.
  drSetCurrentGraphicsWindow(oldNumber, oldItem);
}
