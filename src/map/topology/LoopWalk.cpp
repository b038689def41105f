/*
 * Replays a traced loop from the flags on its arcs, calling back once for each arc. The collected
 * flag is what moves the walk on: a walk sets it on the arcs it has passed and skips arcs that
 * bear it, so feiClearCollectedMarks has to run between two walks over the same arcs.
 */
#include "map/topology/LoopWalk.h"

#include "map/features/FeatureRecords.h"
#include "map/topology/LoopTracing.h"
#include "map/topology/TopologyQueries.h"
#include "map/topology/TracingMarks.h"
#include "map/topology/TracingSession.h"

namespace {

bool isReversed(const farcrec* arc) { return arc->workFlags & kArcReversed; }

Point3d lastPointOfWalk(const farcrec* arc, bool reversed, const fpointrec* from) {
  const std::vector<fpointrec*> vertices = feiVerticesInWalkOrder(arc, reversed);
  const fpointrec* p = vertices.empty() ? from : vertices.back();
  return {p->x, p->y, p->z};
}

farcrec* nextWalkedArc(const fpointrec* node, const farcrec* current, const Point3d& last) {
  farcrec* best = nullptr;
  double bestAngle = 0.0;
  const Point3d at{node->x, node->y, node->z};
  for (const farcnodelink* link = node->info ? node->info->arcLinks : nullptr; link; link = link->next) {
    farcrec* arc = link->arc;
    if (arc == current || (arc->workFlags & (kArcUnwalked | kArcDead | kArcCollected))) continue;
    // The angle runs counter-clockwise from the way back, so the smallest is the sharpest right
    // turn: coming from the south, an arc to the east gives a quarter turn and beats one to the
    // north at a half turn. The flag is negated because the point wanted is the one where the arc
    // is entered, not left.
    const double angle = feiTurnAngle(at, last, feiPointNextToNode(arc, node, !isReversed(arc)));
    if (!best || angle < bestAngle) best = arc, bestAngle = angle;
  }
  return best;
}

}  // namespace

void feiWalkMarkedLoop(const fpointrec* start, farcrec* first,
                       const std::function<void(farcrec*, bool, const fpointrec*)>& visit) {
  const fpointrec* node = start;
  for (farcrec* arc = first; arc;) {
    const bool reversed = isReversed(arc);
    visit(arc, reversed, node);
    arc->workFlags |= kArcCollected;
    const Point3d last = lastPointOfWalk(arc, reversed, node);
    node = reversed ? arc->startNode : arc->endNode;
    if (node == start) return;
    farcrec* next = nextWalkedArc(node, arc, last);
    arc = next == first ? nullptr : next;
  }
}

farcrec* feiFindFirstArcAt(const fpointrec* node) {
  for (const farcnodelink* link = node->info ? node->info->arcLinks : nullptr; link; link = link->next)
    if (link->arc->workFlags & kArcFirst) return link->arc;
  return nullptr;
}

void feiClearCollectedMarks(coveragerec* coverage) {
  feiForEachTouchedArc(coverage, [](farcrec* arc) { arc->workFlags &= ~kArcCollected; });
}
