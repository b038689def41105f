/*
 * Samples an ellipse into a ring of points and strokes such a ring as one polyline, which closes
 * only because the last sample repeats the first.
 */
#include "edit/drawing/EllipseTriList.h"

#include <cmath>
#include <new>
#include <numbers>

#include "base/Messages.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/geometry/TriList.h"

namespace {
constexpr int kEllipseSteps = 72;
}

std::unique_ptr<trilistrec> mwCreateEllipseTrilist(double centreX, double centreY, double radiusX, double radiusY,
                                                   double z) {
  try {
    auto list = std::make_unique<trilistrec>();
    list->points.reserve(kEllipseSteps + 1);
    // The loop includes k = 72: k = 18 gives the quarter turn (centreX, centreY + radiusY), and k
    // = 72 is back at the start within rounding.
    for (int k = 0; k <= kEllipseSteps; ++k) {
      const double t = 2.0 * std::numbers::pi * k / kEllipseSteps;
      list->points.push_back({std::cos(t) * radiusX + centreX, std::sin(t) * radiusY + centreY, z});
    }
    list->normals.assign(list->points.size(), Point3d{0, 0, 1});
    list->numPoints = static_cast<int>(list->points.size());
    list->numNormals = list->numPoints;
    return list;
  } catch (const std::bad_alloc&) {
    utOutOfMemory("mwCreateEllipseTrilist");
    return nullptr;
  }
}

void mwDrawEllipseOutline(const trilistrec& list) {
  // front() needs a point to exist; a single point only moves the pen.
  if (list.points.empty()) return;
  const Point3d& first = list.points.front();
  dpMoveTo(first.x, first.y, first.z);
  for (std::size_t k = 1; k < list.points.size(); ++k) dpDrawTo(list.points[k].x, list.points[k].y, list.points[k].z);
}
