/*
 * Maps between the world box and the pixels of a polygon preview, and uses that mapping to pick
 * arcs and points and to zoom. Both directions share one scale, so they undo each other. Picks
 * only ever set the selected byte; earlier selections are not cleared here.
 */
#include "map/meshgen/PreviewPicking.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/geom/Lines.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointLists.h"
#include "map/meshgen/ArcPointSets.h"
#include "platform/MessageBoxes.h"

namespace {

constexpr double kArcPixels = 10.0;
constexpr double kPointPixels = 8.0;

double scaleOf(const PreviewView& v) {
  // The smaller scale wins so that the whole box fits: a 10 by 10 box on 400 by 200 pixels gives
  // 40 and 20, hence 20. The lower bound avoids dividing by zero, and a box flat in one axis takes
  // the other axis's scale.
  const double sx = v.width / std::max(v.xmax - v.xmin, 1e-300), sy = v.height / std::max(v.ymax - v.ymin, 1e-300);
  return std::min(sx, sy);
}

Point3d screenOf(const PreviewView& view, const fpointrec* p) {
  Point3d s;
  view.ToScreen(p->x, p->y, s.x, s.y);
  return s;
}

bool inside(const ScreenRect& rect, const Point3d& s) { return rect.Contains(std::lround(s.x), std::lround(s.y)); }

std::vector<fpointrec*> candidates(const farcrec* arc, bool nodes) {
  if (nodes) return {arc->startNode, arc->endNode};
  std::vector<fpointrec*> vertices;
  for (const fvertexlink* v = arc->vertices; v; v = v->next) vertices.push_back(v->vertex);
  return vertices;
}

}  // namespace

void PreviewView::ToScreen(double x, double y, double& sx, double& sy) const {
  const double s = scaleOf(*this);
  sx = width / 2.0 + (x - (xmin + xmax) / 2.0) * s;
  // Pixel y grows downward, hence the minus. In the box above, running from 0 to 10, the point
  // (10, 10) lands on pixel (300, 0).
  sy = height / 2.0 - (y - (ymin + ymax) / 2.0) * s;
}

void PreviewView::ToWorld(double sx, double sy, double& x, double& y) const {
  const double s = scaleOf(*this);
  x = (xmin + xmax) / 2.0 + (sx - width / 2.0) / s;
  y = (ymin + ymax) / 2.0 - (sy - height / 2.0) / s;
}

farcrec* meiPickArcAt(const fpolyrec* polygon, const PreviewView& view, int x, int y) {
  for (farcrec* arc : meiPolygonArcs(polygon)) {
    const std::vector<fpointrec*> points = feGetArcFpoints(arc);
    // Measured in pixels, so the reach is the same at any zoom. The first arc near enough wins,
    // even if a later one is nearer.
    for (size_t i = 1; i < points.size(); ++i)
      if (gmDistanceToSegment2DG(screenOf(view, points[i - 1]), screenOf(view, points[i]), x, y) < kArcPixels) {
        arc->selected = 1;
        return arc;
      }
  }
  ouBeep();
  return nullptr;
}

int meiPickArcsInRectangle(const fpolyrec* polygon, const PreviewView& view, const ScreenRect& rect) {
  if (inIsClickRectangle(rect)) {
    ouBeep();
    return 0;
  }
  int picked = 0;
  for (farcrec* arc : meiPolygonArcs(polygon)) {
    const std::vector<fpointrec*> points = feGetArcFpoints(arc);
    if (!std::all_of(points.begin(), points.end(), [&](const fpointrec* p) { return inside(rect, screenOf(view, p)); }))
      continue;
    // An arc selected before is counted again, unlike a point in meiPickPointsInRectangle.
    arc->selected = 1;
    ++picked;
  }
  return picked;
}

fpointrec* meiPickPointAt(const fpolyrec* polygon, const PreviewView& view, int x, int y, bool nodes) {
  double wx = 0.0, wy = 0.0, ox = 0.0, oy = 0.0;
  view.ToWorld(x, y, wx, wy);
  view.ToWorld(x + kPointPixels, y + kPointPixels, ox, oy);
  // The pixel reach in world units: at scale 20, 8 pixels are 0.4. It bounds a square, so a point
  // 7 pixels off in both x and y is still hit.
  const double tx = std::fabs(ox - wx), ty = std::fabs(oy - wy);
  for (const farcrec* arc : meiPolygonArcs(polygon))
    for (fpointrec* p : candidates(arc, nodes))
      if (p && std::fabs(p->x - wx) <= tx && std::fabs(p->y - wy) <= ty) {
        p->selected = 1;
        return p;
      }
  ouBeep();
  return nullptr;
}

int meiPickPointsInRectangle(const fpolyrec* polygon, const PreviewView& view, const ScreenRect& rect, bool nodes) {
  if (inIsClickRectangle(rect)) {
    ouBeep();
    return 0;
  }
  int picked = 0;
  for (const farcrec* arc : meiPolygonArcs(polygon))
    for (fpointrec* p : candidates(arc, nodes))
      if (p && !p->selected && inside(rect, screenOf(view, p))) {
        p->selected = 1;
        ++picked;
      }
  return picked;
}

void meiZoomPreview(PreviewView& view, const ScreenRect& rect, bool zoomOut) {
  double left = rect.left, top = rect.top, right = rect.right, bottom = rect.bottom;
  if (inIsClickRectangle(rect)) {
    const double cx = (rect.left + rect.right) / 2.0, cy = (rect.top + rect.bottom) / 2.0;
    // On a canvas 400 wide, a click at 200 gives 100 to 300, doubling the scale, or -200 to 600
    // with zoomOut, halving it.
    const double dx = zoomOut ? view.width : view.width / 4.0, dy = zoomOut ? view.height : view.height / 4.0;
    left = cx - dx, right = cx + dx, top = cy - dy, bottom = cy + dy;
  }
  double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
  // Left and bottom give the lower world corner because pixel y runs downward. Both corners are
  // converted before the box is overwritten, since ToWorld still reads the old one.
  view.ToWorld(left, bottom, x0, y0);
  view.ToWorld(right, top, x1, y1);
  view.xmin = x0, view.xmax = x1, view.ymin = y0, view.ymax = y1;
}
