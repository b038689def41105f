/*
 * Draws a small marker centred on a point, choosing the shape by kind from corners computed up
 * front. Kinds 1 to 3 and 6 to 8 share the same three shapes, first as polygons, then as closed
 * outlines; an unknown kind draws nothing.
 */
#include "display/Markers2D.h"

#include <cmath>

#include "core/drawing/DispAtt.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/Markers.h"
#include "wingui/draw/Primitives2D.h"

namespace {

void outline(int n, const Point2d* corners) { drClosedPolyline(n, corners); }

void segment(double x1, double y1, double x2, double y2) {
  drMoveTo(x1, y1);
  drLineTo(x2, y2);
}

}  // namespace

void dpDrawMarker2D(double x, double y, int kind, int size) {
  // Halves round away from zero: size 5 gives r = 3, a square 6 across, while size 4 gives r = 2.
  const double r = std::round(size / 2.0);
  const Point2d square[4] = {{x - r, y - r}, {x + r, y - r}, {x + r, y + r}, {x - r, y + r}};
  const Point2d diamond[4] = {{x, y - r}, {x + r, y}, {x, y + r}, {x - r, y}};
  const Point2d triangle[3] = {{x, y - r}, {x + r, y + r}, {x - r, y + r}};
  const int ir = static_cast<int>(r);
  switch (kind) {
    case 0:
      drSetPointSize(r);
      drPoint(x, y, 0);
      break;
    case 1: drPolygon(4, square); break;
    case 2: drPolygon(4, diamond); break;
    case 3: drPolygon(3, triangle); break;
    case 4:
      segment(x, y - r, x, y + r);
      segment(x - r, y, x + r, y);
      break;
    // The arc takes a whole-number box, so the centre loses its fraction: x = 10.7 with r = 3
    // starts the box at 7.
    case 5: drArc(static_cast<int>(x) - ir, static_cast<int>(y) - ir, 2 * ir, 2 * ir, 0, 360); break;
    case 6: outline(4, square); break;
    case 7: outline(4, diamond); break;
    case 8: outline(3, triangle); break;
    case 9:
      segment(x - r, y - r, x + r, y + r);
      segment(x - r, y + r, x + r, y - r);
      break;
    default: break;
  }
}

void dpDrawAttMarker2D(double x, double y, const EDispAttSymbol& att) { dpDrawMarker2D(x, y, att.id, att.size); }
