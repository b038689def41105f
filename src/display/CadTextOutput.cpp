#include "display/CadTextOutput.h"

#include <cmath>
#include <numbers>

#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "display/DxfRecorder.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/TextExtent.h"

void dpDxfText(const char* text, const Point3d* point, const drColor*, const double* angle, FontHandle font, int,
               int) {
  if (!text || !point) return;
  int width = 0, height = 0, depth = 0;
  drGetTextExtent(text, font, &width, &height, &depth, true);
  const double degrees = angle ? *angle : 0.0;
  const double radians = degrees * std::numbers::pi / 180.0;
  const double tall = height + depth;

  // On the screen y grows downwards: the text runs along (cos, -sin) and its up is (-sin, -cos).
  Point3d view = maWorldToViewCopy(*point, true);
  const double sx = maViewToScreenX(view.x), sy = maViewToScreenY(view.y);
  const double ax = sx - width / 2.0 * std::cos(radians) + tall / 2.0 * std::sin(radians);
  const double ay = sy + width / 2.0 * std::sin(radians) + tall / 2.0 * std::cos(radians);
  view.x = maScreenToViewX(ax);
  view.y = maScreenToViewY(ay);
  maViewToWorld(view);

  const double scaleY = maGetScaleY();
  const double worldHeight = scaleY != 0.0 ? std::fabs(tall / scaleY) : tall;
  // The fill is the box behind a label on the screen, not the text's colour.
  drColor color;
  dxRecGetColor(&color);
  dxRecText(view.x, view.y, view.z, text, font, color, worldHeight, radians);
}

void dpDxfPoint(double x, double y, double z, int marker) {
  if (dxRecordsPoints())
    dxRecPoint(x, y, z);
  else
    // The screen draws marker 1 round and every other marker square; the drawing keeps those shapes.
    dxiRecordSymbol(x, y, z, marker == 1 ? 0 : 1, static_cast<int>(std::lround(drGetPointSize())));
}
