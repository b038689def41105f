/*
 * Forwards highlight requests for map features to the routines installed for them, and finds the
 * arc segment nearest a screen point. Each installed function sits behind an accessor and is
 * tested before it is called, so a request made before installation does nothing. The arc pick
 * fetches the shapes anew on each call and measures them on the screen, so its reach is the same
 * at any zoom.
 */
#include "edit/selection/MapFeaturePicking.h"

#include <utility>

#include "base/geom/Lines.h"
#include "core/view/ViewTransform.h"
#include "edit/selection/MapSelections.h"

namespace {

constexpr double kPickPixels = 5.0;

// A function-local static is constructed on first use, so a setter may run even during another
// file's static initialisation.
seFeatureArcShapes& arcShapes() {
  static seFeatureArcShapes shapes;
  return shapes;
}

seFeatureHighlight& featureHighlight() {
  static seFeatureHighlight highlight;
  return highlight;
}

seFeaturePointsHighlight& pointsHighlight() {
  static seFeaturePointsHighlight highlight;
  return highlight;
}

void highlight(seFeatureKind kind, int id, bool xorFlag) {
  if (featureHighlight()) featureHighlight()(kind, id, xorFlag);
}

Point3d onScreen(const Point3d& world) {
  Point3d screen;
  maWorldToScreen(world, &screen.x, &screen.y);
  return screen;
}

}  // namespace

void dpHighlightFeaturePoint(seFeatureKind kind, int id, bool xorFlag) { highlight(kind, id, xorFlag); }
void dpHighlightFeatureArc(int id, bool xorFlag) { highlight(seFeatureKind::Arc, id, xorFlag); }
void dpHighlightArcGroup(int id, bool xorFlag) { highlight(seFeatureKind::ArcGroup, id, xorFlag); }
void dpHighlightFeaturePoly(int id, bool xorFlag) { highlight(seFeatureKind::Polygon, id, xorFlag); }

void seSetFeatureHighlight(seFeatureHighlight source) { featureHighlight() = std::move(source); }

void dpHighlightFeaturePoints(const std::vector<seFeatureRef>& refs) {
  if (pointsHighlight()) pointsHighlight()(refs);
}
void seSetFeaturePointsHighlight(seFeaturePointsHighlight source) { pointsHighlight() = std::move(source); }

void seSetFeatureArcShapes(seFeatureArcShapes shapes) { arcShapes() = std::move(shapes); }

int sePickFeatureArcAt(int x, int y, farcrec** arc, int* found) {
  std::vector<seFeatureArcShape> shapes;
  if (!arcShapes() || !arcShapes()(shapes)) return 0;
  *arc = nullptr;
  *found = 0;
  int segment = 0;
  double best = kPickPixels;
  for (const seFeatureArcShape& shape : shapes) {
    if (shape.points.empty()) continue;
    Point3d from = onScreen(shape.points.front());
    for (std::size_t k = 1; k < shape.points.size(); ++k) {
      const Point3d to = onScreen(shape.points[k]);
      const double distance = gmDistanceToSegment2DG(from, to, x, y);
      // The second test lets the first hit lie at exactly 5.0 pixels; after that only a strictly
      // smaller distance replaces it.
      if (distance < best || (!*found && distance <= best)) {
        best = distance;
        *arc = shape.arc;
        *found = 1;
        // k is the segment's end point: a hit between points[2] and points[3] has k = 3 and gives
        // 2.
        segment = static_cast<int>(k) - 1;
      }
      from = to;
    }
  }
  return segment;
}
