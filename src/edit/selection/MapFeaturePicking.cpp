#include "edit/selection/MapFeaturePicking.h"

#include <utility>

#include "base/geom/Lines.h"
#include "core/view/ViewTransform.h"

namespace {

constexpr double kPickPixels = 5.0;

seFeatureArcShapes& arcShapes() {
  static seFeatureArcShapes shapes;
  return shapes;
}

seFeaturePolygonHighlight& polygonHighlight() {
  static seFeaturePolygonHighlight highlight;
  return highlight;
}

Point3d onScreen(const Point3d& world) {
  Point3d screen;
  maWorldToScreen(world, &screen.x, &screen.y);
  return screen;
}

}  // namespace

void dpHighlightFeaturePoint(seFeatureKind, int, bool) {}
void dpHighlightFeatureArc(int, bool) {}
void dpHighlightArcGroup(int, bool) {}
void dpHighlightFeaturePoly(int id, bool xorFlag) {
  if (polygonHighlight()) polygonHighlight()(id, xorFlag);
}

void seSetFeaturePolygonHighlight(seFeaturePolygonHighlight highlight) { polygonHighlight() = std::move(highlight); }

bool seDragSelectFeaturePoints(int, int, int) { return true; }
bool seDragSelectFeatureArcs(int, int) { return true; }
bool seDragSelectFeaturePolys(int, int) { return true; }
void sePickFeatureArcGroup(int, int) {}

void edRedrawFeatureNode(int) {}
bool seFindFeatureObject() { return false; }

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
      if (distance < best || (!*found && distance <= best)) {
        best = distance;
        *arc = shape.arc;
        *found = 1;
        segment = static_cast<int>(k) - 1;
      }
      from = to;
    }
  }
  return segment;
}
