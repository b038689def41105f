// The two geometric helpers of the script: the outer-edge shift that keeps MODAEM's elements off
// the model's outer edge, and the linear spread of end values along a polyline.
#include <algorithm>
#include <cmath>
#include <map>

#include "base/geom/Distances.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointLists.h"
#include "models/modaem/AemScript.h"

namespace {

// The unit right-hand normal (dy, -dx) / length of the segment a -> b; 0 for a point segment.
Point3d rightNormal(const fpointrec* a, const fpointrec* b) {
  const double dx = b->x - a->x, dy = b->y - a->y, length = std::hypot(dx, dy);
  if (length == 0.0) return {};
  return {dy / length, -dx / length, 0.0};
}

Point3d meanNormalMove(const fpointrec* previous, const fpointrec* next, const fpointrec* at, double d) {
  const Point3d a = rightNormal(previous, at), b = rightNormal(at, next);
  return {d * (a.x + b.x) / 2.0, d * (a.y + b.y) / 2.0, 0.0};
}

}  // namespace

void aemShiftOuterVertices(const std::vector<coveragerec*>& coverages, AemSavedPositions& saved, double d) {
  if (!saved.empty()) {
    for (auto& [point, position] : saved) {
      point->x = position.x;
      point->y = position.y;
      point->z = position.z;
    }
    saved.clear();
    return;
  }
  std::vector<std::pair<fpointrec*, Point3d>> moves;
  for (const coveragerec* c : coverages) {
    const fpolyrec* outer = c->polygons.head;
    if (!outer) continue;
    // Per node on the outer edge: the point before it and the point after it, going round O.
    std::map<fpointrec*, std::pair<fpointrec*, fpointrec*>> nodeNeighbours;
    for (const farcrec* arc = c->arcs.head; arc; arc = arc->next) {
      const bool first = arc->side1.polygon == outer, second = arc->side2.polygon == outer;
      if (!first && !second) continue;
      std::vector<fpointrec*> points = feGetArcFpoints(arc);
      if (points.size() < 2) continue;
      if (!first) std::reverse(points.begin(), points.end());
      for (std::size_t i = 1; i + 1 < points.size(); ++i)
        moves.emplace_back(points[i], meanNormalMove(points[i - 1], points[i + 1], points[i], d));
      nodeNeighbours[points.front()].second = points[1];
      nodeNeighbours[points.back()].first = points[points.size() - 2];
    }
    for (const auto& [node, around] : nodeNeighbours)
      if (around.first && around.second) moves.emplace_back(node, meanNormalMove(around.first, around.second, node, d));
  }
  for (const auto& [point, move] : moves) {
    saved.emplace_back(point, Point3d{point->x, point->y, point->z});
    point->x += move.x;
    point->y += move.y;
  }
}

void aemInterpolateAlongPolyline(const std::vector<Point3d>& points, std::vector<double>& values) {
  if (values.size() < 2 || values.size() != points.size()) return;
  const double first = values.front(), last = values.back();
  if (first == last) {
    values.assign(values.size(), first);
    return;
  }
  std::vector<double> along(points.size(), 0.0);
  for (std::size_t j = 1; j < points.size(); ++j) along[j] = along[j - 1] + gmDistance2D(points[j - 1], points[j]);
  const double total = along.back();
  if (total == 0.0) return;
  for (std::size_t j = 1; j + 1 < values.size(); ++j) values[j] = first - along[j] / total * (first - last);
}
