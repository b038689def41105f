/*
 * Creates arcs, checks their ends and moves arcs from one node to another, working directly on the
 * coverage's linked records. A new arc gets both end nodes before it is linked to them, and its
 * label point is computed last, when its shape is complete. Merging finds the arcs of a node
 * through those same links. The end check changes nothing in the coverage, so it can be asked
 * before an arc is made.
 */
#include "map/edit/ArcCreation.h"

#include "base/Messages.h"
#include "map/features/ArcPolygonMeasures.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/features/TopologyLinks.h"
#include "map/topology/FeatureDeletion.h"
#include "map/topology/TopologyQueries.h"

namespace {

// The info part carries the arc links; a record without it is treated as a vertex in the end
// checks.
bool nodeLike(const fpointrec* p) { return p->info != nullptr; }

bool refuse(const char* text) {
  utMessage(MSG_ERROR, text);
  return false;
}

// Both helpers need an arc that has vertices; overlapsFromNode skips straight arcs before calling
// them.
const fpointrec* firstVertex(const farcrec* arc) { return arc->vertices->vertex; }
const fpointrec* lastVertex(const farcrec* arc) { return feiLastVertexLink(arc)->vertex; }

// An arc with vertices that leaves the node through the vertex.
bool overlapsFromNode(const coveragerec* coverage, const fpointrec* node, const fpointrec* vertex) {
  for (const farcrec* arc = coverage->arcs.head; arc; arc = arc->next) {
    if (!arc->vertices) continue;
    // An arc can be met from either end. For n1, v1, v2, n2 the pairs n1/v1 and n2/v2 overlap,
    // while n1/v2 does not.
    if ((arc->startNode == node && firstVertex(arc) == vertex) || (arc->endNode == node && lastVertex(arc) == vertex))
      return true;
  }
  return false;
}

// Only direct neighbours count, in either order: in a chain v1, v2, v3 the pair v1/v3 gives false.
bool neighbourVertices(const coveragerec* coverage, const fpointrec* a, const fpointrec* b) {
  for (const farcrec* arc = coverage->arcs.head; arc; arc = arc->next)
    for (const fvertexlink* link = arc->vertices; link && link->next; link = link->next)
      if ((link->vertex == a && link->next->vertex == b) || (link->vertex == b && link->next->vertex == a))
        return true;
  return false;
}

}  // namespace

farcrec* feCreateArcFromPoints(coveragerec* coverage, const Point3d* points, int count) {
  if (count < 2) return nullptr;
  farcrec* arc = nullptr;
  feNewFeatureArc(coverage, &arc);
  if (!arc) return nullptr;
  feNewFeaturePoint(coverage, &arc->startNode, 'n', &points[0]);
  feNewFeaturePoint(coverage, &arc->endNode, 'n', &points[count - 1]);
  feLinkArcToNodes(arc);
  fvertexlink* last = nullptr;
  // Only inner points become vertices: five points give indexes 1 to 3, two points give none and
  // the arc stays straight.
  for (int i = 1; i + 1 < count; ++i) {
    fpointrec* vertex = nullptr;
    feNewFeaturePoint(coverage, &vertex, 'v', &points[i]);
    // The new link also points back to the previous one, so the chain is joined in both
    // directions.
    auto* link = new fvertexlink{vertex, nullptr, last};
    (last ? last->next : arc->vertices) = link;
    last = link;
  }
  feComputeArcLabelPoint(coverage, arc);
  return arc;
}

farcrec* feCreateArcBetweenNodes(coveragerec* coverage, fpointrec* node1, fpointrec* node2) {
  if (node1 == node2 || feFindArcBetweenNodes(node1, node2)) return nullptr;
  farcrec* arc = nullptr;
  feNewFeatureArc(coverage, &arc);
  if (!arc) return nullptr;
  arc->startNode = node1;
  arc->endNode = node2;
  feLinkArcToNodes(arc);
  feComputeArcLabelPoint(coverage, arc);
  return arc;
}

bool feCheckNewArcEnds(coveragerec* coverage, int count, const fpointrec* start, const fpointrec* end) {
  // With a free start there is no pair of records to compare, so the end is not looked at.
  if (!start) return true;
  // Only a two-point arc is a single straight segment that could lie exactly on an existing one.
  if (end && count == 2) {
    if (nodeLike(start) && nodeLike(end)) {
      const farcrec* joining = feFindArcBetweenNodes(start, end);
      // A joining arc that has vertices takes another path, so a straight arc beside it is
      // allowed.
      if (joining && !joining->vertices) return refuse("Error:  Cannot create arc from adjacent feature points.");
    } else if (nodeLike(start) != nodeLike(end)) {
      const fpointrec* node = nodeLike(start) ? start : end;
      const fpointrec* vertex = nodeLike(start) ? end : start;
      if (overlapsFromNode(coverage, node, vertex)) return refuse("Error:  Cannot create overlapping arcs.");
    } else if (neighbourVertices(coverage, start, end)) {
      return refuse("Error:  Cannot create overlapping arcs.");
    }
  }
  if (start == end && count == 2) return refuse("Cannot create a zero length arc.");
  // Three points with the same ends would run out and back over one line. Two inner vertices, that
  // is a count of 4, are the least for a loop.
  if (start == end && count == 3) return refuse("Cannot create a closed arc with one vertex.");
  return true;
}

fpointrec* feMergeNodes(fpointrec* first, fpointrec* second) {
  if (first == second) return second;
  coveragerec* coverage = first->owner;
  for (farcnodelink* link = first->info ? first->info->arcLinks : nullptr; link;) {
    farcrec* arc = link->arc;
    const bool atStart = arc->startNode == first;
    const fpointrec* other = atStart ? arc->endNode : arc->startNode;
    // An arc with vertices survives even when it joins the two nodes; it becomes a loop at second.
    if (arc->vertices || other != second) {
      // The links hang on the old end nodes, so they are removed before the ends change and made
      // again after.
      feUnlinkArcFromNodes(arc);
      // Both ends are tested separately, because a loop at first must move with its two ends.
      if (arc->startNode == first) arc->startNode = second;
      if (arc->endNode == first) arc->endNode = second;
      feLinkArcToNodes(arc);
    } else {
      // A straight arc between the two would shrink to nothing, so it is taken off both nodes and
      // deleted.
      feUnlinkArcFromNode(arc->startNode, arc);
      feUnlinkArcFromNode(arc->endNode, arc);
      feiDeleteArc(coverage, arc, false);
    }
    // The arc has left first's list whatever happened to it.
    link = first->info->arcLinks;
  }
  // The record goes last, when no arc refers to it any more, and from the list that its type
  // names.
  feDeleteFeaturePoint(first->type == 'p' ? &coverage->points : &coverage->nodes, first, first->type, nullptr);
  return second;
}
