/*
 * Turns a world point into a pentagon marker drawn in screen pixels, and separately scans an
 * element list for the widest spread of node ids within one element.
 */
#include "geom/mesh/display/DrawingHelpers.h"

#include <algorithm>

#include "core/view/ViewTransform.h"
#include "geom/mesh/ElementRecords.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/Projection.h"

namespace {

// 15 sin 72, 15 cos 72, 15 sin 36 and 15 cos 36 degrees.
constexpr double kFarX = 14.2658477445, kFarY = 4.635254916;
// Around (100, 100) the corners are (100, 85), (85.73, 95.36), (91.18, 112.14), (108.82, 112.14)
// and (114.27, 95.36).
constexpr double kNearX = 8.8167787845, kNearY = 12.135254916;
constexpr double kRadius = 15.0;

}  // namespace

std::array<Point2d, 5> dpPentagonCorners(double x, double y) {
  return {{{x, y - kRadius}, {x - kFarX, y - kFarY}, {x - kNearX, y + kNearY}, {x + kNearX, y + kNearY},
           {x + kFarX, y - kFarY}}};
}

void dpDrawPentagonMarker(const Point3d& centre) {
  double x, y;
  maWorldToScreen(centre, &x, &y);
  const std::array<Point2d, 5> corners = dpPentagonCorners(x, y);
  // The corners are already screen pixels, so the scope has to stay alive until the polyline is
  // drawn.
  drPixelModeScope pixels;
  drClosedPolyline(static_cast<int>(corners.size()), corners.data());
}

int dpComputeMaxHalfBandWidth(const elementlisttype& elements) {
  if (!elements.head) return 0;
  int widest = 0;
  for (const elementrec* element = elements.head; element; element = element->next) {
    int low = 0, high = 0;
    // Empty node slots are skipped, so the first node present sets both bounds, and an element
    // without nodes adds a width of 0.
    bool first = true;
    for (const noderec* node : element->nodes) {
      if (!node) continue;
      low = first ? node->id : std::min(low, node->id);
      high = first ? node->id : std::max(high, node->id);
      first = false;
    }
    widest = std::max(widest, high - low);
  }
  // An element with ids 4, 9 and 6 spans 5 and gives 6.
  return widest + 1;
}
