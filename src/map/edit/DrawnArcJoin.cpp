/*
 * Makes an arc from drawn points and ties its ends to existing features. An end without a given
 * feature is looked up on the arcs, the ends are checked, repeated points are dropped, the arc is
 * created, and its own end nodes are then merged into the features. The check comes before the arc
 * exists, so a refusal has just the inserted vertices to undo.
 */
#include "map/edit/DrawnArcJoin.h"

#include <algorithm>

#include "map/edit/ArcCreation.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointLists.h"
#include "map/topology/FeatureDeletion.h"
#include "map/topology/NodeVertexConversion.h"

namespace {

struct NewVertex {
  fpointrec* vertex;
  farcrec* arc;
};

// The point on an arc under the drawing's end: a new vertex there (listed), or the arc's point it hits.
fpointrec* endOnArc(coveragerec* coverage, const Point3d& at, const ArcAtPoint& arcAt,
                    std::vector<NewVertex>& inserted) {
  int segment = 0;
  farcrec* arc = arcAt ? arcAt(at, segment) : nullptr;
  if (!arc) return nullptr;
  // feInsertVertex can return a point the arc already had. Comparing with the earlier points keeps
  // such a point off the list, so a refusal does not delete it.
  const std::vector<fpointrec*> before = feGetArcFpoints(arc);
  fpointrec* vertex = feInsertVertex(coverage, arc, segment, at.x, at.y, at.z, true);
  if (vertex && std::find(before.begin(), before.end(), vertex) == before.end()) inserted.push_back({vertex, arc});
  return vertex;
}

// The feature made a node, and the arc's own end node merged into it: the existing point stays, with
// what it carries.
void joinEnd(coveragerec* coverage, fpointrec* feature, fpointrec* node) {
  if (feature->type == 'v')
    feToggleNodeVertex(feature, nullptr);
  else if (feature->type == 'p')
    feTogglePointNode(coverage, feature, true);
  feMergeNodes(node, feature);
}

}  // namespace

farcrec* feJoinDrawnArc(coveragerec* coverage, std::vector<Point3d> points, fpointrec* start, fpointrec* end,
                        bool closed, const ArcAtPoint& arcAt) {
  if (points.size() < 2) return nullptr;
  std::vector<NewVertex> inserted;
  if (!start) start = endOnArc(coverage, points.front(), arcAt, inserted);
  // Looked up after the start's vertex is in place, so the segment number fits an arc that the
  // start has just changed.
  if (!end) end = endOnArc(coverage, points.back(), arcAt, inserted);
  if (!feCheckNewArcEnds(coverage, static_cast<int>(points.size()), start, end)) {
    for (NewVertex& made : inserted) feDeleteFeaturePoint(&coverage->nodes, made.vertex, 'v', made.arc);
    return nullptr;
  }
  std::vector<Point3d> kept{points.front()};
  // The first and last points stay outside the comparison, so a closed figure keeps both ends: A,
  // B, C, B, A becomes A, B, C, A.
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    const Point3d& p = points[i];
    bool repeated = false;
    for (size_t k = 1; k < kept.size() && !repeated; ++k)
      repeated = kept[k].x == p.x && kept[k].y == p.y && kept[k].z == p.z;
    if (!repeated) kept.push_back(p);
  }
  kept.push_back(points.back());
  farcrec* arc = feCreateArcFromPoints(coverage, kept.data(), static_cast<int>(kept.size()));
  if (!arc) return nullptr;
  if (start) {
    // One feature at both ends is joined at the start alone; for a closed figure the merge below
    // brings in the other end node.
    if (start == end) end = nullptr;
    joinEnd(coverage, start, arc->startNode);
  }
  if (end) joinEnd(coverage, end, arc->endNode);
  if (closed && arc->startNode != arc->endNode) feMergeNodes(arc->startNode, arc->endNode);
  return arc;
}
