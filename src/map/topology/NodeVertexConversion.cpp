/*
 * Moves points between the two roles by cutting and joining arcs, and places new vertices. A
 * point's info decides its role: null is a vertex, which splits its arc, anything else a node,
 * which may join its two arcs. Splits and joins keep vertex lists, node links, label points and,
 * while there is one, the vertex index in step, and they take an arc off its nodes before changing
 * its ends. Single joins ask the arc snapshot which arc survives, so a caller that wants its
 * original arcs back takes the snapshot before splitting and frees it after joining.
 */
#include "map/topology/NodeVertexConversion.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <new>
#include <unordered_set>
#include <vector>

#include "base/Messages.h"
#include "map/features/ArcGroups.h"
#include "map/features/ArcPolygonMeasures.h"
#include "map/features/AttributeHooks.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointLists.h"
#include "map/features/TopologyLinks.h"
#include "map/topology/FeatureDeletion.h"
#include "map/topology/TopologyQueries.h"

namespace {

std::vector<farcrec*>& snapshot() {
  static std::vector<farcrec*> arcs;
  return arcs;
}

double planDistance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

// The plan length along the arc from its start node to the vertex.
double lengthToVertex(const farcrec* arc, const fpointrec* vertex) {
  double length = 0.0;
  const fpointrec* last = arc->startNode;
  for (const fvertexlink* link = arc->vertices; link; link = link->next) {
    length += planDistance(last->x, last->y, link->vertex->x, link->vertex->y);
    if (link->vertex == vertex) break;
    last = link->vertex;
  }
  return length;
}

// Puts the piece's side of the same name into the loop next to the arc's side.
void threadSplitSide(farcsiderec& side, farcsiderec& pieceSide) {
  if (!side.polygon) return;
  pieceSide.polygon = side.polygon;
  pieceSide.direction = side.direction;
  // The arc now runs from its start to the vertex and the piece from there to the old end, so a
  // loop walking along them meets the piece second.
  if (side.direction == kSideAlong) {
    pieceSide.next = side.next;
    side.next = &pieceSide;
    return;
  }
  // Walked against, the piece comes first. The list is singly linked, so the pointer that leads to
  // the arc's side has to be searched for, first in the outside loop and then in the holes.
  fpolyrec* polygon = side.polygon;
  farcsiderec** at = &polygon->outside;
  for (; *at && *at != &side; at = &(*at)->next) {
  }
  if (!*at)
    for (finsidelooprec* loop = polygon->insideLoops; loop && !*at; loop = loop->next)
      for (at = &loop->sides; *at && *at != &side; at = &(*at)->next) {
      }
  if (!*at) return;
  pieceSide.next = &side;
  *at = &pieceSide;
}

void splitAtVertex(fpointrec* vertex, feConversionObserver* observer) {
  coveragerec* coverage = vertex->owner;
  farcrec* arc = feFindArcOfVertex(coverage->arcs.head, vertex, false);
  if (!arc) return;
  // Measured while the arc still has all its vertices: a vertex 30 along an arc of 120 gives 0.25.
  // An arc of no length gives 0 instead of a division by zero.
  const double fraction = feGetArcLength(arc) > 0.0 ? lengthToVertex(arc, vertex) / feGetArcLength(arc) : 0.0;
  farcrec* piece = nullptr;
  feNewFeatureArc(coverage, &piece);
  if (!piece) return;
  // Up to here the arc is untouched, so a failed allocation leaves it whole. The unlinking has to
  // see the old end node, which is overwritten further down.
  feUnlinkArcFromNodes(arc);
  feSetFeaturePointType(&coverage->nodes, vertex, 'n');
  piece->selected = arc->selected;
  piece->state = arc->state;
  piece->startNode = vertex;
  piece->endNode = arc->endNode;
  feCopyArcAttributes(arc, piece, coverage);
  feiSplitArcAttributes(arc, piece, fraction, coverage);
  fvertexlink* at = arc->vertices;
  while (at->vertex != vertex) at = at->next;
  // With vertices a, b, c and a split at b, the arc keeps a and the piece takes c. The link of b
  // itself is deleted, as the point is now an end of both arcs.
  piece->vertices = at->next;
  if (piece->vertices) piece->vertices->prev = nullptr;
  (at->prev ? at->prev->next : arc->vertices) = nullptr;
  delete at;
  if (coverage->vertexArcIndex) {
    // The index would otherwise still lead from the moved vertices to the old arc, and a later
    // split would look for them in the wrong list.
    coverage->vertexArcIndex->erase(vertex);
    feIndexArcVertices(coverage, piece);
  }
  threadSplitSide(arc->side1, piece->side1);
  threadSplitSide(arc->side2, piece->side2);
  arc->endNode = vertex;
  feLinkArcToNodes(arc);
  feLinkArcToNodes(piece);
  feComputeArcLabelPoint(coverage, arc);
  feComputeArcLabelPoint(coverage, piece);
  // The piece joins every group of the arc; a group without the arc takes nothing.
  for (farcgrouprec* group = coverage->arcGroups.head; group; group = group->next) feAddArcToGroup(arc, piece, group);
  if (observer) observer->PointConverted(vertex, 1);
}

std::vector<fpointrec*> takeVertices(farcrec* arc, bool reversed) {
  std::vector<fpointrec*> vertices = feiVerticesInWalkOrder(arc, reversed);
  for (fvertexlink* link = arc->vertices; link;) {
    fvertexlink* next = link->next;
    delete link;
    link = next;
  }
  arc->vertices = nullptr;
  return vertices;
}

// Expects an arc whose list is empty, as takeVertices leaves it; older links would be overwritten
// without being freed.
void setVertices(coveragerec* coverage, farcrec* arc, const std::vector<fpointrec*>& vertices) {
  fvertexlink* last = nullptr;
  for (fpointrec* v : vertices) {
    auto* link = new fvertexlink{v, nullptr, last};
    (last ? last->next : arc->vertices) = link;
    last = link;
    if (coverage->vertexArcIndex) feIndexVertex(coverage, v, arc);
  }
}

void joinAtNode(fpointrec* node, farcrec* first, farcrec* second, feConversionObserver* observer) {
  coveragerec* coverage = node->owner;
  const std::vector<farcrec*>& before = snapshot();
  // A listed second arc wins, even when the first is listed too; with neither listed the first
  // stays. A piece cut off after the snapshot is thus folded back into the listed arc it meets.
  const bool keepSecond = !before.empty() && std::find(before.begin(), before.end(), second) != before.end();
  farcrec* survivor = keepSecond ? second : first;
  farcrec* removed = keepSecond ? first : second;
  for (farcsiderec* side : {&removed->side1, &removed->side2})
    if (side->polygon) feRemoveArcFromPolygon(side->polygon, removed);
  for (farcgrouprec* group = nullptr; feFindArcGroupOfArc(removed, &group, coverage);) feRemoveArcFromGroup(removed, group);
  const bool survivorEnds = feNodeIsNotArcStart(survivor, node);
  const bool removedEnds = feNodeIsNotArcStart(removed, node);
  const std::vector<fpointrec*> own = takeVertices(survivor, false);
  // The removed arc's vertices in the survivor's direction of walk.
  const std::vector<fpointrec*> other = takeVertices(removed, survivorEnds == removedEnds);
  feUnlinkArcFromNodes(survivor);
  fpointrec* far = removedEnds ? removed->startNode : removed->endNode;
  (survivorEnds ? survivor->endNode : survivor->startNode) = far;
  feiJoinArcAttributes(survivor, survivorEnds ? 1 : 0, removed, removedEnds ? 0 : 1, coverage);
  feDeleteFeatureArc(coverage, removed, false);
  feSetFeaturePointType(&coverage->nodes, node, 'v');
  std::vector<fpointrec*> joined;
  if (survivorEnds) {
    joined = own;
    joined.push_back(node);
    joined.insert(joined.end(), other.begin(), other.end());
  } else {
    joined = other;
    joined.push_back(node);
    joined.insert(joined.end(), own.begin(), own.end());
  }
  setVertices(coverage, survivor, joined);
  feLinkArcToNodes(survivor);
  feComputeArcLabelPoint(coverage, survivor);
  if (observer) observer->PointConverted(node, 0);
}

void convertSelected(coveragerec* coverage, bool vertices, feConversionObserver* observer) {
  if (!coverage) coverage = feGetActiveCoverage();
  if (!coverage) return;
  feBuildVertexArcIndex(coverage);
  // Gathered before the first toggle, since a toggle changes the role that this test reads and
  // hands the list itself to feSetFeaturePointType.
  std::vector<fpointrec*> chosen;
  for (fpointrec* p = coverage->nodes.head; p; p = p->next)
    if (p->selected && (p->info == nullptr) == vertices) chosen.push_back(p);
  for (fpointrec* p : chosen) {
    feToggleNodeVertex(p, observer);
    p->selected = 0;
  }
  feDropVertexArcIndex(coverage);
}

// The other distinct arc of a node where exactly two distinct arcs meet; null for any other point.
farcrec* otherArcAt(const fpointrec* node, const farcrec* arc) {
  const farcnodelink* a = node->info ? node->info->arcLinks : nullptr;
  // A closed arc hangs on its node with two links to the same arc, so the links alone do not show
  // that there are two arcs to join.
  if (!a || !a->next || a->next->next || a->arc == a->next->arc) return nullptr;
  return a->arc == arc ? a->next->arc : a->next->arc == arc ? a->arc : nullptr;
}

// One arc of a run and whether the run walks it from its end to its start.
struct RunArc {
  farcrec* arc;
  bool reversed;
};

fpointrec* runStart(const RunArc& r) { return r.reversed ? r.arc->endNode : r.arc->startNode; }
fpointrec* runEnd(const RunArc& r) { return r.reversed ? r.arc->startNode : r.arc->endNode; }

// The arcs joined through dissolvable nodes on both sides of the first one, in walk order.
std::deque<RunArc> runThrough(farcrec* first, const std::unordered_set<const fpointrec*>& dissolvable) {
  std::deque<RunArc> run{{first, false}};
  std::unordered_set<const farcrec*> inRun{first};
  // Forward from the first arc's end. With a from P to Q and b from R to Q, the walk reaches Q,
  // takes b reversed and goes on at R.
  for (fpointrec* at = first->endNode; dissolvable.count(at);) {
    farcrec* next = otherArcAt(at, run.back().arc);
    if (!next || inRun.count(next)) break;
    run.push_back({next, next->endNode == at && next->startNode != at});
    inRun.insert(next);
    at = runEnd(run.back());
  }
  // Backward from the first arc's start, unless the run has already closed: the arcs P to Q and Q
  // to P end where they began, and P stays the node of the ring.
  for (fpointrec* at = first->startNode; dissolvable.count(at) && runEnd(run.back()) != runStart(run.front());) {
    farcrec* previous = otherArcAt(at, run.front().arc);
    if (!previous || inRun.count(previous)) break;
    run.push_front({previous, previous->startNode == at && previous->endNode != at});
    inRun.insert(previous);
    at = runStart(run.front());
  }
  return run;
}

// The arcs of the run become its first; the others are deleted and noted as gone.
void joinRun(coveragerec* coverage, const std::deque<RunArc>& run, std::unordered_set<const farcrec*>& gone) {
  farcrec* survivor = run.front().arc;
  fpointrec* start = runStart(run.front());
  fpointrec* end = runEnd(run.back());
  std::vector<fpointrec*> vertices, joints;
  for (std::size_t k = 0; k < run.size(); ++k) {
    // Three arcs with the vertices a, none and c, joined at n and m, give the list a, n, m, c.
    if (k > 0) joints.push_back(runStart(run[k]));
    if (k > 0) vertices.push_back(joints.back());
    const std::vector<fpointrec*> own = takeVertices(run[k].arc, run[k].reversed);
    vertices.insert(vertices.end(), own.begin(), own.end());
  }
  // By now the vertex lists are empty as well, so the points handed to the survivor hang on none
  // of the arcs that are deleted next.
  for (const RunArc& r : run) feUnlinkArcFromNodes(r.arc);
  for (std::size_t k = 1; k < run.size(); ++k) {
    farcrec* removed = run[k].arc;
    gone.insert(removed);
    feiDeleteArc(coverage, removed, false);
  }
  for (fpointrec* joint : joints) feSetFeaturePointType(&coverage->nodes, joint, 'v');
  survivor->startNode = start;
  survivor->endNode = end;
  setVertices(coverage, survivor, vertices);
  feLinkArcToNodes(survivor);
  feComputeArcLabelPoint(coverage, survivor);
}

}  // namespace

void feToggleNodeVertex(fpointrec* point, feConversionObserver* observer) {
  if (!point->info) {
    splitAtVertex(point, observer);
    return;
  }
  const farcnodelink* a = point->info->arcLinks;
  if (!a || !a->next || a->next->next || a->arc == a->next->arc) return;
  joinAtNode(point, a->arc, a->next->arc, observer);
}

void feDissolveNewNodes(coveragerec* coverage, const std::vector<fpointrec*>& nodes) {
  std::unordered_set<const fpointrec*> dissolvable;
  for (const fpointrec* node : nodes)
    if (node && node->info && node->info->arcLinks && otherArcAt(node, node->info->arcLinks->arc))
      dissolvable.insert(node);
  // The arcs are collected before any join, since a dissolved point is no longer a node whose
  // links could be read.
  std::vector<farcrec*> firsts;
  for (const fpointrec* node : nodes)
    if (dissolvable.count(node)) firsts.push_back(node->info->arcLinks->arc);
  std::unordered_set<const farcrec*> gone;
  for (farcrec* first : firsts) {
    // An arc already joined into another run has gone; only its address is compared.
    if (gone.count(first)) continue;
    // A survivor can come up again for another of its former nodes; it is then a run of one and is
    // left as it is.
    const std::deque<RunArc> run = runThrough(first, dissolvable);
    if (run.size() > 1) joinRun(coverage, run, gone);
  }
}

void feConvertSelectedVerticesToNodes(coveragerec* coverage, feConversionObserver* observer) {
  convertSelected(coverage, true, observer);
}

void feConvertSelectedNodesToVertices(coveragerec* coverage, feConversionObserver* observer) {
  convertSelected(coverage, false, observer);
}

// The first pass clears the selection of each point it takes, so the second finds only points that
// were nodes from the start and does not turn the new ones back.
void feSwapSelectedNodesAndVertices(coveragerec* coverage) {
  feConvertSelectedVerticesToNodes(coverage, nullptr);
  feConvertSelectedNodesToVertices(coverage, nullptr);
}

Point3d feiVertexOnSegment(const farcrec* arc, int segment, double x, double y, double, bool project,
                           fvertexlink** before, fvertexlink** after) {
  fvertexlink* entry = nullptr;
  // A null entry stands for the start node before the segment and the end node after it. A number
  // past the end is cut to the last segment: on an arc with two vertices, 7 gives the same as 2.
  if (segment > 0) {
    entry = arc->vertices;
    for (int k = 1; k < segment && entry && entry->next; ++k) entry = entry->next;
  }
  const fpointrec* p1 = entry ? entry->vertex : arc->startNode;
  fvertexlink* nextEntry = entry ? entry->next : arc->vertices;
  const fpointrec* p2 = nextEntry ? nextEntry->vertex : arc->endNode;
  if (before) *before = entry;
  if (after) *after = nextEntry;
  if (project) {
    const double dx = p2->x - p1->x, dy = p2->y - p1->y, len2 = dx * dx + dy * dy;
    const double t = len2 > 0.0 ? std::clamp(((x - p1->x) * dx + (y - p1->y) * dy) / len2, 0.0, 1.0) : 0.0;
    x = p1->x + t * dx, y = p1->y + t * dy;
  }
  const double d1 = planDistance(x, y, p1->x, p1->y), d2 = planDistance(x, y, p2->x, p2->y);
  // Weighted by the two plan distances: 3 from an end at z 10 and 7 from one at z 20 gives 13.
  // Where both ends fall on the point the quotient could be 0/0, so the first end's z is taken.
  // The z passed in plays no part.
  const double z = (d1 < 1e-7 && d2 < 1e-7) ? p1->z : p1->z + (p2->z - p1->z) * d1 / (d1 + d2);
  return {x, y, z};
}

fpointrec* feInsertVertexAfter(coveragerec* coverage, farcrec* arc, fvertexlink*& position, double x, double y,
                               double z, bool) {
  fpointrec* vertex = nullptr;
  const Point3d at{x, y, z};
  feNewFeaturePoint(coverage, &vertex, 'v', &at);
  auto* link = vertex ? new (std::nothrow) fvertexlink : nullptr;
  if (!link) {
    utOutOfMemory("feInsertVertex");
    return vertex;
  }
  link->vertex = vertex;
  link->prev = position;
  link->next = position ? position->next : arc->vertices;
  if (link->next) link->next->prev = link;
  (position ? position->next : arc->vertices) = link;
  // Moving the position on lets a caller insert several vertices one after the other in arc order.
  position = link;
  if (coverage->vertexArcIndex) feIndexVertex(coverage, vertex, arc);
  return vertex;
}

fpointrec* feInsertVertex(coveragerec* coverage, farcrec* arc, int segment, double x, double y, double z,
                          bool project) {
  fvertexlink* before = nullptr;
  fvertexlink* after = nullptr;
  const Point3d at = feiVertexOnSegment(arc, segment, x, y, z, project, &before, &after);
  for (fvertexlink* end : {before, after}) {
    const fpointrec* v = end ? end->vertex : nullptr;
    // Equality is exact in all three coordinates, z being the interpolated one, so no second
    // vertex is laid on an existing one.
    if (v && v->x == at.x && v->y == at.y && v->z == at.z) return end->vertex;
  }
  return feInsertVertexAfter(coverage, arc, before, at.x, at.y, at.z, project);
}

void feiSnapshotArcList(coveragerec* coverage) {
  snapshot().clear();
  for (farcrec* arc = coverage->arcs.head; arc; arc = arc->next) snapshot().push_back(arc);
}

void feiFreeArcSnapshot() { snapshot().clear(); }

// A freed address could be given to a new arc, which a join would then take for one of the listed
// arcs. An arc that is not listed changes nothing.
void feiForgetSnapshotArc(const farcrec* arc) {
  std::vector<farcrec*>& arcs = snapshot();
  arcs.erase(std::remove(arcs.begin(), arcs.end(), arc), arcs.end());
}
