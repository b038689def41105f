/*
 * Builds a parallel copy of an arc by moving its points sideways first and creating records
 * afterwards. The moved points keep the arc's order of start node, vertices and end node, so one
 * index pairs them with the source points. The nodes are made before the arc and the vertices
 * last; a failure at any of these steps undoes the earlier ones and yields null.
 */
#include "map/edit/ArcOffset.h"

#include <new>
#include <vector>

#include "base/geom/Vectors.h"
#include "map/features/AttributeHooks.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointLists.h"
#include "map/features/TopologyLinks.h"
#include "map/topology/FeatureDeletion.h"

namespace {

// Needs at least two points, because the ends take the normals of the first and last segment.
std::vector<Point3d> offsetPoints(const std::vector<Point3d>& p, double distance, bool rightSide) {
  const double up = rightSide ? -1.0 : 1.0;
  std::vector<Point3d> normals;  // normals[i - 1] belongs to segment i
  for (std::size_t i = 1; i < p.size(); ++i) {
    const double dx = p[i - 1].x - p[i].x, dy = p[i - 1].y - p[i].y;
    Point3d m;
    // For a segment from (0, 0) to (10, 0) dx is -10, so the left normal is (0, 1) and the right
    // one (0, -1).
    gmNormalizeVectorLength(Point3d{dy * up, -dx * up, 0.0}, m);  // (p[i-1] - p[i]) x (0, 0, up)
    normals.push_back(m);
  }
  std::vector<Point3d> out = p;
  for (std::size_t i = 0; i < p.size(); ++i) {
    // On a path going east and then north the left normals are (0, 1) and (-1, 0); with distance 2
    // the corner moves by (-1, 1).
    Point3d m = i == 0 ? normals.front() : i == p.size() - 1 ? normals.back() : Point3d{};
    if (i > 0 && i < p.size() - 1)
      m = Point3d{(normals[i - 1].x + normals[i].x) / 2, (normals[i - 1].y + normals[i].y) / 2, 0.0};
    out[i].x += distance * m.x;
    out[i].y += distance * m.y;
  }
  return out;
}

fpointrec* copyNode(coveragerec* coverage, const fpointrec* from, const Point3d& at) {
  fpointrec* node = nullptr;
  feNewFeaturePoint(coverage, &node, 'n', &at);
  if (!node) return nullptr;
  node->state = from->state;
  node->workFlags = from->workFlags;
  node->selected = from->selected;
  feCopyPointAttributes(from, node, coverage);
  return node;
}


void dropNodes(coveragerec* coverage, fpointrec* a, fpointrec* b) {
  for (fpointrec* node : {a, b})
    if (node) feDeleteFeaturePoint(&coverage->nodes, node, 'n', nullptr);
}

}  // namespace

farcrec* feOffsetArc(coveragerec* coverage, const farcrec* arc, double distance, bool rightSide) {
  const std::vector<Point3d> moved = offsetPoints(feGetArcMpoints(arc), distance, rightSide);
  fpointrec* start = copyNode(coverage, arc->startNode, moved.front());
  fpointrec* end = start ? copyNode(coverage, arc->endNode, moved.back()) : nullptr;
  farcrec* copy = nullptr;
  if (end) feNewFeatureArc(coverage, &copy);
  if (!copy) {
    dropNodes(coverage, start, end);
    return nullptr;
  }
  copy->workFlags = arc->workFlags;
  copy->grouped = arc->grouped;
  copy->state = arc->state;
  feCopyArcAttributes(arc, copy, coverage);
  copy->startNode = start;
  copy->endNode = end;
  feLinkArcToNodes(copy);
  fvertexlink* last = nullptr;
  // moved[0] went to the start node, so the vertices begin at 1.
  std::size_t i = 1;
  for (const fvertexlink* v = arc->vertices; v; v = v->next, ++i) {
    auto* link = new (std::nothrow) fvertexlink;
    if (link) feNewFeaturePoint(coverage, &link->vertex, 'v', &moved[i]);
    if (!link || !link->vertex) {
      // The entry has no vertex here, or is itself null, so just the entry is freed.
      delete link;
      // The two new nodes go with the abandoned copy: nothing else uses them.
      feDeleteFeatureArc(coverage, copy, true);
      return nullptr;
    }
    link->vertex->workFlags = v->vertex->workFlags;
    link->vertex->state = v->vertex->state;
    link->vertex->selected = v->vertex->selected;
    link->prev = last;
    (last ? last->next : copy->vertices) = link;
    last = link;
  }
  return copy;
}
