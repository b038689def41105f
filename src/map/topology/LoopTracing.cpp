/*
 * Finds closed loops of arcs by walking from a start node and choosing the next arc at each node
 * by its angle. feiFindLoopStartNode supplies the node, feiTraceLoop repeats feiNextLoopArc until
 * the walk is back there, and the signed area of the ring from feiGetLoopPoints decides whether
 * the loop suits the mode, 'o' or 'i'. The state lives in the workFlags of arcs and nodes: some
 * marks describe the current walk, others rule out first arcs that were already tried. The marks
 * of an accepted loop stay set for the caller to read.
 */
#include "map/topology/LoopTracing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "base/Messages.h"
#include "base/geom/Polygons.h"
#include "map/features/FeatureRecords.h"
#include "map/features/TopologyLinks.h"
#include "map/topology/FeatureDeletion.h"
#include "map/topology/LoopWalk.h"
#include "map/topology/TopologyQueries.h"
#include "map/topology/TracingMarks.h"
#include "map/topology/TracingSession.h"

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

bool isZeroLength(const farcrec* arc) { return arc->startNode == arc->endNode && !arc->vertices; }

// The arc pointer is a copy, so the caller's own pointer is not nulled and must not be used
// afterwards.
void deleteZeroLengthArc(coveragerec* coverage, farcrec* arc, fpointrec* node) {
  utMessage(MSG_ERROR, "Arc " + std::to_string(arc->id) + " is a zero-length arc.  This arc will be deleted.");
  feUnlinkArcFromNode(node, arc);
  feiDeleteArc(coverage, arc, false);
}

// Only the walked state is reset; marks such as kArcNotFirst stay, so that the next try takes
// another first arc.
void resetUnwalked(coveragerec* coverage) {
  feiForEachTouchedArc(coverage, [](farcrec* arc) {
    if (arc->selected == 1) arc->workFlags |= kArcUnwalked;
  });
}

int loopLength(const fpointrec* start, farcrec* first) {
  int count = 0;
  feiWalkMarkedLoop(start, first, [&count](farcrec*, bool, const fpointrec*) { ++count; });
  return count;
}

}  // namespace

// The counterclockwise angle from the first direction to the second, between 0 and a full turn.
// With the node at the origin, from (1, 0) and to (0, -1), the cross product is -1 and the result
// is three quarters of a turn.
double feiTurnAngle(const Point3d& node, const Point3d& from, const Point3d& to) {
  const double ax = from.x - node.x, ay = from.y - node.y;
  const double bx = to.x - node.x, by = to.y - node.y;
  const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
  if (la == 0.0 || lb == 0.0) return 0.0;
  // Rounding can push the quotient slightly past 1, where acos would give NaN.
  const double angle = std::acos(std::clamp((ax * bx + ay * by) / (la * lb), -1.0, 1.0));
  return ax * by - ay * bx < 0.0 ? kTwoPi - angle : angle;
}

// The reversed flag matters only for a closed arc, whose two ends meet at the same node: true
// takes the first vertex, false the last. An open arc without vertices gives its other end node.
Point3d feiPointNextToNode(const farcrec* arc, const fpointrec* node, bool reversed) {
  const fpointrec* point = nullptr;
  if (arc->startNode == arc->endNode && arc->vertices)
    point = reversed ? arc->vertices->vertex : feiLastVertexLink(arc)->vertex;
  else if (arc->startNode == node)
    point = arc->vertices ? arc->vertices->vertex : arc->endNode;
  else
    point = arc->vertices ? feiLastVertexLink(arc)->vertex : arc->startNode;
  return {point->x, point->y, point->z};
}

fpointrec* feiFindLoopStartNode(coveragerec* coverage, int* fresh) {
  if (!feiTracingSessionActive(coverage)) feiBeginTracingSession(coverage);
  feiPruneDanglingArcs();
  return feiNextStartNode(fresh);
}

int feiNextLoopArc(coveragerec* coverage, fpointrec** previous, fpointrec** current, farcrec** arc, char mode,
                   bool firstStep, int* reversed, int* closed) {
  fpointrec* node = *current;
  const Point3d at{node->x, node->y, node->z};
  // Angles are measured from the direction the walk came from. The first step has no such arc and
  // uses a point one unit to the left of the node.
  const Point3d reference = *arc ? feiPointNextToNode(*arc, node, (*arc)->workFlags & kArcReversed)
                                 : Point3d{node->x - 1.0, node->y, node->z};
  farcrec* best = nullptr;
  bool bestReversed = false;
  double bestAngle = -1.0;
  const farcrec* lastSeen = nullptr;
  for (farcnodelink* link = node->info ? node->info->arcLinks : nullptr; link;) {
    farcrec* candidate = link->arc;
    farcnodelink* next = link->next;
    const bool secondEntry = candidate == lastSeen;
    lastSeen = candidate;
    if (isZeroLength(candidate)) {
      // Both entries of a closed arc are passed over before it is freed, so the walk does not land
      // on a link to it.
      if (next && next->arc == candidate) next = next->next;
      deleteZeroLengthArc(coverage, candidate, node);
      link = next;
      continue;
    }
    link = next;
    if (candidate->selected != 1 || candidate == *arc || (candidate->workFlags & kArcDead)) continue;
    if (firstStep && (candidate->workFlags & kArcNotFirst)) continue;
    const int assigned = feiAssignedSides(candidate);
    // With a polygon on both sides, the arc has no side left for another loop.
    if (assigned == 2) continue;
    const fpolyrec* sidePolygon = candidate->side1.polygon ? candidate->side1.polygon : candidate->side2.polygon;
    bool leaveReversed = candidate->startNode != node;
    if (candidate->startNode == candidate->endNode) {
      if (assigned == 1 && (mode == 'i' ? feiArcInInsideLoop(sidePolygon, candidate)
                                        : feiArcInLoop(sidePolygon->outside, candidate)))
        continue;
      // A closed arc leads back to the same node, so in mode 'o' it can only form a loop alone, as
      // the first step.
      if (mode == 'o' && !firstStep) continue;
      // A retried closed arc leaves through the end it did not take the time before.
      if (candidate->workFlags & kArcClosedRetried)
        leaveReversed = !(candidate->workFlags & kArcClosedLastLeft);
      else
        leaveReversed = secondEntry;
    } else if (mode == 'i' && assigned == 1 && feiArcInInsideLoop(sidePolygon, candidate)) {
      continue;
    }
    // A closed arc left forwards starts at its first vertex, backwards at its last.
    const Point3d q = feiPointNextToNode(candidate, node, !leaveReversed);
    double angle = feiTurnAngle(at, reference, q);
    // An arc pointing straight at the reference counts as a full turn. In mode 'o', where the
    // first step takes the largest angle, it is therefore preferred; otherwise it comes last. Of
    // arcs going left, up and down, 'o' starts with the left one and 'i' with the one going down.
    if (firstStep && std::fabs(angle) <= 1e-11) angle = kTwoPi;
    const bool better = bestAngle < 0.0 || (firstStep && mode == 'o' ? angle > bestAngle : angle < bestAngle);
    if (!better) continue;
    best = candidate, bestAngle = angle, bestReversed = leaveReversed;
  }
  if (!best) return -1;
  feiTouchArc(best);
  *previous = node;
  *reversed = bestReversed ? 1 : 0;
  const bool closedArc = best->startNode == best->endNode;
  // Remembers which end was taken, so that a retry leaves through the other.
  if (closedArc) best->workFlags = bestReversed ? best->workFlags | kArcClosedLastLeft : best->workFlags & ~kArcClosedLastLeft;
  *current = bestReversed ? best->startNode : best->endNode;
  *arc = best;
  *closed = closedArc && best->vertices;
  return 1;
}

// Returns 0 with the loop's marks in place, or 1 once the start node has no first arc left to try.
// Each rejected try marks its first arc, which is what brings the outer loop to an end.
int feiTraceLoop(coveragerec* coverage, fpointrec* start, char mode) {
  for (;;) {
    fpointrec* previous = nullptr;
    fpointrec* current = start;
    farcrec* arc = nullptr;
    farcrec* first = nullptr;
    bool failed = false;
    do {
      int reversed = 0, closed = 0;
      const int found = feiNextLoopArc(coverage, &previous, &current, &arc, mode, !first, &reversed, &closed);
      bool stepOk = found == 1;
      if (stepOk && mode == 'i' && current != start && feiHoleTouchesNode(current, arc, start)) stepOk = false;
      // An arc already walked in this try no longer has the mark, so meeting it again fails the
      // walk instead of circling without reaching the start.
      if (stepOk && (arc->workFlags & kArcUnwalked)) {
        arc->workFlags &= ~kArcUnwalked;
        arc->workFlags = reversed ? arc->workFlags | kArcReversed : arc->workFlags & ~kArcReversed;
        arc->workFlags = first ? arc->workFlags & ~kArcFirst : arc->workFlags | kArcFirst;
        if (!first) first = arc;
        // Jumps to the loop's condition, which ends the walk once it is back at the start node.
        continue;
      }
      failed = true;
    } while (!failed && current != start);
    if (failed) {
      // The walk ran into itself or stopped: start again without this first arc.
      if (!first) {
        start->workFlags |= kNodeExhausted;
        return 1;
      }
      first->workFlags = (first->workFlags & ~kArcFirst) | kArcNotFirst;
      resetUnwalked(coverage);
      continue;
    }
    std::vector<Point3d> ring;
    feiGetLoopPoints(coverage, start, ring);
    const double area = gmPolygonArea(ring.data(), static_cast<int>(ring.size()));
    // Mode 'i' accepts an area of zero or more, 'o' zero or less: a ring of area -12 is returned
    // for 'o' and rejected for 'i'.
    if ((mode == 'i' && area >= 0.0) || (mode == 'o' && area <= 0.0)) return 0;
    // Must be found out before the marks are reset, since loopLength follows them.
    const bool singleClosed = first->startNode == first->endNode && loopLength(start, first) == 1;
    resetUnwalked(coverage);
    first->workFlags &= ~kArcFirst;
    // A single closed arc gets a second try in the other direction: the first rejection sets
    // kArcClosedRetried, the second kArcDead, which excludes it from later steps.
    if (!singleClosed)
      first->workFlags |= kArcNotFirst;
    else
      first->workFlags |= (first->workFlags & kArcClosedRetried) ? kArcDead : kArcClosedRetried;
  }
}

// Depends on the marks of the latest walk; without a first arc at start the ring stays empty. Each
// arc adds the node it leaves and its vertices, so the start is not repeated at the end: three
// arcs with one vertex each give six points.
farcrec* feiGetLoopPoints(coveragerec* coverage, fpointrec* start, std::vector<Point3d>& ring) {
  ring.clear();
  farcrec* first = feiFindFirstArcAt(start);
  if (!first) return nullptr;
  feiClearCollectedMarks(coverage);
  feiWalkMarkedLoop(start, first, [&ring](farcrec* arc, bool reversed, const fpointrec* from) {
    ring.push_back({from->x, from->y, from->z});
    for (const fpointrec* v : feiVerticesInWalkOrder(arc, reversed)) ring.push_back({v->x, v->y, v->z});
  });
  return first;
}

bool feiHoleTouchesNode(const fpointrec* node, const farcrec* arc, const fpointrec* start) {
  for (const farcnodelink* link = node->info ? node->info->arcLinks : nullptr; link; link = link->next) {
    const farcrec* other = link->arc;
    if (other == arc) continue;
    for (const farcsiderec* side : {&other->side1, &other->side2}) {
      if (!side->polygon) continue;
      for (const finsidelooprec* loop = side->polygon->insideLoops; loop; loop = loop->next) {
        if (!feiArcInLoop(loop->sides, other)) continue;
        for (const farcsiderec* s = loop->sides; s; s = s->next)
          if (s->arc->startNode == start || s->arc->endNode == start) return true;
        // The first inside loop found to hold an arc at this node settles the answer; the node's
        // remaining arcs are not examined.
        return false;
      }
    }
  }
  return false;
}
