/*
 * Chains river arcs into reaches, classes the ends of gate structures and collects points and
 * outlines for the 1D mesh. All decisions about the network rest on the "Flow bc" text of the arcs
 * meeting at a node. Building reaches first walks back to the head of a chain and then forward,
 * using the same step function in both directions.
 */
#include "map/commands/RiverNetwork.h"

#include <set>
#include <string>

#include "geom/mesh/record/E1DMesh.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointLists.h"

namespace {

enum { kEndStart = 1, kEndGate = 1, kEndOpen = 2, kEndJunction = 11 };

std::string flowBc(const ECovAtts* atts, const farcrec* arc) {
  // The default matches neither the river nor the gate kinds, so an arc without attributes stays
  // out of the network.
  std::string value = "NONE";
  if (atts) atts->GetStringValue(FK_ARC, arc->id, "Flow bc", value);
  return value;
}

std::vector<farcrec*> arcsAt(const fpointrec* node) {
  std::vector<farcrec*> arcs;
  for (const farcnodelink* link = node && node->info ? node->info->arcLinks : nullptr; link; link = link->next)
    arcs.push_back(link->arc);
  return arcs;
}

const fpointrec* nodeOf(const farcrec* arc, int end) { return end == kEndStart ? arc->startNode : arc->endNode; }

// The other river arc at the node when the reach runs on through it.
farcrec* continuation(const farcrec* arc, const fpointrec* node, const ECovAtts* atts) {
  farcrec* river = nullptr;
  int rivers = 0;
  for (farcrec* other : arcsAt(node)) {
    if (other == arc) continue;
    // One gate structure at the node ends the reach, however many river arcs meet there.
    if (fmIsGateStructureArc(atts, other)) return nullptr;
    if (fmIsRiverArc(atts, other)) ++rivers, river = other;
  }
  // Where three river arcs meet, each of them sees two others, so none continues and all three
  // reaches end at the node.
  return rivers == 1 ? river : nullptr;
}

}  // namespace

bool fmIsRiverArc(const ECovAtts* atts, const farcrec* arc) { return flowBc(atts, arc) == "river"; }

bool fmIsGateStructureArc(const ECovAtts* atts, const farcrec* arc) {
  const std::string bc = flowBc(atts, arc);
  // The second spelling is the one the attribute tables store.
  return bc == "single gate structure" || bc == "mutiple gate structure";
}

bool fmNodeContinuesReach(const farcrec* arc, const ECovAtts* atts, int end) {
  return continuation(arc, nodeOf(arc, end), atts) != nullptr;
}

farcrec* fmNextReachArc(int direction, const farcrec* arc, const ECovAtts* atts) {
  const fpointrec* node = nodeOf(arc, direction);
  // With an arc from node 1 to 2 and direction 0, a neighbour from 2 to 3 is accepted because its
  // end is not node 2. A neighbour from 3 to 2 ends at the shared node, so it runs the other way
  // and is refused.
  farcrec* next = continuation(arc, node, atts);
  // The reach runs one way: the arc before this one ends at its start, the arc after starts at its end.
  return next && nodeOf(next, direction) != node ? next : nullptr;
}

void fmBuildRiverReaches(const coveragerec* coverage, const ECovAtts* atts, std::vector<RiverReach>& reaches) {
  reaches.clear();
  std::set<const farcrec*> taken;
  // Marking the other arcs as taken beforehand lets the main loop pass over them with the same
  // test as for arcs already chained.
  for (farcrec* arc = coverage->arcs.head; arc; arc = arc->next)
    if (!fmIsRiverArc(atts, arc)) taken.insert(arc);
  for (farcrec* arc = coverage->arcs.head; arc; arc = arc->next) {
    if (taken.count(arc)) continue;
    // Back through the start to the chain's first arc; a closed chain stops where it began.
    farcrec* first = arc;
    while (farcrec* previous = fmNextReachArc(kEndStart, first, atts)) {
      if (previous == arc || taken.count(previous)) break;
      first = previous;
    }
    RiverReach reach;
    // If the chain A, B, C is first met at B, the walk back has found A, and this loop gathers A,
    // B, C. The taken test also ends a closed chain after one round.
    for (farcrec* next = first; next && !taken.count(next); next = fmNextReachArc(0, next, atts)) {
      taken.insert(next);
      reach.push_back(next);
    }
    reaches.push_back(std::move(reach));
  }
}

void fmSetGateStructureEnd(const ECovAtts* atts, E1DMeshStruct& structure, const fpointrec* node,
                           const std::vector<Point3d>& points, int start) {
  if (!node || !atts) return;
  // Only the network's own arcs make a junction: other arcs at the node are not counted.
  int rivers = 0, gates = 0;
  for (const farcrec* arc : arcsAt(node)) {
    rivers += fmIsRiverArc(atts, arc) ? 1 : 0;
    gates += fmIsGateStructureArc(atts, arc) ? 1 : 0;
  }
  // These values stand when three or more network arcs meet, for example one river and two gates.
  // Two rivers without a gate, or a single gate, go to the open case below instead.
  int code = kEndJunction, index = 1;
  if (rivers == 1 && gates == 1) {
    code = kEndGate, index = -1;
  } else if (rivers + gates < 3) {
    code = kEndOpen, index = -1;
    // Coordinates are compared exactly, without a tolerance, so an outline point must carry the
    // very same values as the node to count.
    for (const Point3d& p : points)
      if (p.x == node->x && p.y == node->y && p.z == node->z) code = kEndJunction, index = 2;
  }
  if (start)
    structure.SetHeadwater(code, node->x, node->y, node->z, index);
  else
    structure.SetTailwater(code, node->x, node->y, node->z, index);
}

void fmGetCoveragePointsAndLoops(const coveragerec* coverage, std::vector<Point3d>& points,
                                 std::vector<std::vector<Point3d>>& loops) {
  points.clear();
  loops.clear();
  for (const fpointrec* p = coverage->points.head; p; p = p->next) points.push_back({p->x, p->y, p->z});
  const fpolyrec* universal = coverage->polygons.head;
  for (const fpolyrec* polygon = universal ? universal->next : nullptr; polygon; polygon = polygon->next) {
    const std::unique_ptr<fpolyloopsrec> polygonLoops = feGetPolygonMpointArrays(polygon);
    if (!polygonLoops || polygonLoops->outside.empty()) continue;
    std::vector<Point3d> loop = polygonLoops->outside;
    // Closure is judged by x and y alone; a loop whose ends differ just in z gets no extra point.
    if (loop.front().x != loop.back().x || loop.front().y != loop.back().y) loop.push_back(loop.front());
    loops.push_back(std::move(loop));
  }
}
