/*
 * Works out what each arc of a section's panel stands for and derives outlines, horizon lines and
 * elevations from that. Classification comes first: it marks the borehole arcs by their x, then
 * walks from node to node along the top and the bottom, choosing each next arc by its turning
 * angle. The outline and the arc sets read those roles, while the horizon search matches panel
 * nodes with borehole contacts in world coordinates. Panel y is elevation times vScale, so values
 * are divided or converted before they are compared with a borehole.
 */
#include "map/bhxsect/BhXSectArcs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Messages.h"
#include "geom/borehole/Borehole.h"
#include "geom/scatter/interp/TrianglePatches.h"
#include "geom/tin/Tin.h"
#include "map/bhxsect/BhXSect.h"
#include "map/bhxsect/BhXSectPanel.h"
#include "map/features/FeatureRecords.h"

namespace {

constexpr double kFloatMax = 3.4028234663852886e38;

bool hasVertices(const farcrec* arc) { return arc->vertices != nullptr; }

const fpointrec* lastVertex(const farcrec* arc) {
  const fvertexlink* v = arc->vertices;
  while (v && v->next) v = v->next;
  return v ? v->vertex : nullptr;
}

// The arc's point next to one of its end nodes.
const fpointrec* pointNextTo(const farcrec* arc, const fpointrec* node) {
  // An arc without inner vertices is a straight line, so the point next to one end is the other
  // end. For a closed arc, whose two ends are the same node, the start side is used.
  if (node == arc->startNode) return hasVertices(arc) ? arc->vertices->vertex : arc->endNode;
  return hasVertices(arc) ? lastVertex(arc) : arc->startNode;
}

bool isEnd(const farcrec* arc, const fpointrec* node) { return arc->startNode == node || arc->endNode == node; }

fpointrec* otherNode(const farcrec* arc, const fpointrec* node) {
  // Expects one of the arc's two ends; a node that is not the start is taken to be the end.
  return arc->startNode == node ? arc->endNode : arc->startNode;
}

bool bordersOuter(const bhxsectrec& record, const farcrec* arc) {
  // The first polygon in the panel's list is treated as the outer one.
  const fpolyrec* outer = record.panel->polygons.head;
  return outer && (arc->side1.polygon == outer || arc->side2.polygon == outer);
}

bool contains(const bxarcset& arcs, const farcrec* arc) { return std::find(arcs.begin(), arcs.end(), arc) != arcs.end(); }

void collect(const bhxsectrec& record, bxarcset& arcs, bool (*take)(int role)) {
  arcs.clear();
  if (!record.panel) return;
  for (farcrec* a = record.panel->arcs.head; a; a = a->next)
    if (take(arcRole(a))) arcs.push_back(a);
}

// The first contact from the top carrying the elevation y / vScale (e23).
const contactrec* contactAtElevation(const boreholerec* hole, double z) {
  for (const contactrec* c = hole ? hole->contacts : nullptr; c; c = c->below)
    if (bxRelEqual(c->z, z, kBxE23)) return c;
  return nullptr;
}

void addWorldPoints(const bhxsectrec& record, const farcrec* arc, bxpointset& points) {
  for (const fpointrec* p : bxArcPoints(arc)) points.insert(bxPanelToWorld(record, p->x, p->y));
}

void surfacePoints(const bhxsectrec& record, const Point3d& start, bxpointset& points) {
  fpointrec* node = bxFindPanelNode(record, start);
  // No panel node exactly at the start point means no points are added.
  if (!node) return;
  bxarcset chain;
  bxBoundaryChainFrom(record, node, chain);
  for (const farcrec* arc : chain) addWorldPoints(record, arc, points);
}

// The first contact carrying the horizon that has a contact below it.
const contactrec* horizonContact(const boreholerec* hole, int horizon) {
  for (const contactrec* c = hole ? hole->contacts : nullptr; c; c = c->below)
    if (c->horizonId == horizon && c->below) return c;
  return nullptr;
}

// Exact comparison without tolerance, so both points must come out to identical coordinates.
bool sameWorld(const Point3d& a, const Point3d& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

}  // namespace

// Orders by x, then y, then z with exact comparisons; two points count as equal only when all
// three coordinates are the same.
bool bxPointLess::operator()(const Point3d& a, const Point3d& b) const {
  if (a.x != b.x) return a.x < b.x;
  if (a.y != b.y) return a.y < b.y;
  return a.z < b.z;
}

std::vector<fpointrec*> bxArcPoints(const farcrec* arc) {
  // The result holds the panel's own points, not copies, so writing through them moves the arc.
  // There are at least two entries, and a closed arc lists its node at both ends.
  std::vector<fpointrec*> points{arc->startNode};
  for (const fvertexlink* v = arc->vertices; v; v = v->next) points.push_back(v->vertex);
  points.push_back(arc->endNode);
  return points;
}

// ============================================================================ Arc sets

void bxInteriorArcs(const bhxsectrec& record, bxarcset& arcs) {
  // Relies on the four boundary roles being numbered without a gap from BX_ARC_LEFT to
  // BX_ARC_BOTTOM; a new role placed between them would be taken for boundary.
  collect(record, arcs, [](int role) { return role < BX_ARC_LEFT || role > BX_ARC_BOTTOM; });
}

void bxTopArcs(const bhxsectrec& record, bxarcset& arcs) {
  collect(record, arcs, [](int role) { return role == BX_ARC_TOP; });
}

void bxBottomArcs(const bhxsectrec& record, bxarcset& arcs) {
  collect(record, arcs, [](int role) { return role == BX_ARC_BOTTOM; });
}

// ============================================================================ Classifying

double bxTurnAngle(const Point2d& reference, const Point2d& candidate) {
  const double la = std::hypot(reference.x, reference.y), lb = std::hypot(candidate.x, candidate.y);
  // A direction of zero length cannot be normalised and counts as no turn.
  if (la == 0.0 || lb == 0.0) return 0.0;
  const Point2d a{reference.x / la, reference.y / la}, b{candidate.x / lb, candidate.y / lb};
  double c = a.x * b.x + a.y * b.y;
  if (bxRelEqual(c, 1.0, kBxE23)) c = 1.0;
  if (bxRelEqual(c, -1.0, kBxE23)) c = -1.0;
  // Rounding can push the cosine just past 1 or -1, where acos would return NaN.
  c = std::clamp(c, -1.0, 1.0);
  const double cross = a.x * b.y - a.y * b.x;
  // Parallel directions are settled by comparing components: same way gives 0, opposite gives pi.
  // Otherwise a tiny negative cross product would turn a coincident direction into almost 2 pi.
  if (bxRelEqual(cross, 0.0, kBxE52))
    return bxRelEqual(a.x, b.x, kBxE52) && bxRelEqual(a.y, b.y, kBxE52) ? 0.0 : std::numbers::pi;
  // The angle runs counterclockwise from the reference, from 0 up to 2 pi. From (0, -1), the
  // candidate (1, 0) has cross product 1 and gives pi/2, while (-1, 0) has cross product -1 and
  // gives 3 pi/2.
  return cross >= 0.0 ? std::acos(c) : 2.0 * std::numbers::pi - std::acos(c);
}

// Of the arcs at the node that do not lie along a borehole, takes the one with the smallest
// counterclockwise turn from the incoming arc, seen from the node. On a tie the earlier arc in the
// panel's list wins. Both outputs are null when no arc qualifies.
void bxNextArc(const bhxsectrec& record, const fpointrec* node, const farcrec* incoming, fpointrec*& nextNode,
               farcrec*& nextArc) {
  nextNode = nullptr;
  nextArc = nullptr;
  if (!record.panel || !node) return;
  // Without an incoming arc, turns are measured from straight down.
  Point2d reference{0.0, -1.0};
  if (incoming) {
    // An incoming arc that does not touch the node gives no answer, since its direction there is
    // undefined.
    if (!isEnd(incoming, node)) return;
    const fpointrec* p = pointNextTo(incoming, node);
    reference = {p->x - node->x, p->y - node->y};
  }
  double best = 0.0;
  for (farcrec* a = record.panel->arcs.head; a; a = a->next) {
    if (a == incoming || bxIsBoreholeArc(a) || !isEnd(a, node)) continue;
    const fpointrec* p = pointNextTo(a, node);
    const double angle = bxTurnAngle(reference, {p->x - node->x, p->y - node->y});
    if (!nextArc || angle < best) {
      best = angle;
      nextArc = a;
    }
  }
  if (nextArc) nextNode = otherNode(nextArc, node);
}

// Works in three passes that depend on each other: borehole arcs are found by their x, the top and
// bottom are walked from those arcs, and the borehole arcs then get the hguId of their contacts.
// All roles are reset on the way, so it can be run again after the panel changes.
void bxClassifyArcs(bhxsectrec& record) {
  if (!record.panel) return;
  farcrec* leftArc = nullptr;
  fpointrec* leftStart = nullptr;
  farcrec* rightArc = nullptr;
  fpointrec* rightStart = nullptr;
  const double leftBottom = record.leftHole ? record.leftHole->bottom.z : 0.0;
  const double rightTop = record.rightHole ? record.rightHole->top.z : 0.0;
  // Node y carries the vertical scale: with vScale 2, elevation 50 is stored as y 100 and divided
  // back here.
  const auto at = [&record](const fpointrec* n, double z) { return bxRelEqual(n->y / record.vScale, z, kBxE23); };
  for (farcrec* a = record.panel->arcs.head; a; a = a->next) {
    arcRole(a) = BX_ARC_INTERIOR;
    // Borehole arcs are straight lines between two nodes, so an arc with inner vertices stays
    // interior in this pass.
    if (hasVertices(a)) continue;
    if (bxRelEqual(a->startNode->x, 0.0, kBxE52) && bxRelEqual(a->endNode->x, 0.0, kBxE52)) {
      arcRole(a) = BX_ARC_LEFT;
      bxSetSideMark(a->startNode, 1), bxSetSideMark(a->endNode, 1);
      // Remembers the arc that touches the left hole's bottom, where the bottom walk begins; the
      // right side does the same with the hole's top.
      fpointrec* start = at(a->endNode, leftBottom) ? a->endNode : at(a->startNode, leftBottom) ? a->startNode : nullptr;
      if (start) leftArc = a, leftStart = start;
    } else if (bxRelEqual(a->startNode->x, record.hScale, kBxE52) && bxRelEqual(a->endNode->x, record.hScale, kBxE52)) {
      arcRole(a) = BX_ARC_RIGHT;
      bxSetSideMark(a->startNode, 2), bxSetSideMark(a->endNode, 2);
      fpointrec* start = at(a->endNode, rightTop) ? a->endNode : at(a->startNode, rightTop) ? a->startNode : nullptr;
      if (start) rightArc = a, rightStart = start;
    }
  }
  // Both anchors are needed. If one is missing, the borehole arcs keep their roles but there is no
  // top or bottom, and the last pass is not reached.
  if (!leftStart || !rightStart) return;
  // Each chain follows the boundary: its steps are bounded by the number of arcs.
  const int steps = record.panel->arcs.count;
  const auto chain = [&](fpointrec* node, farcrec* incoming, double stopX, int role) {
    for (int i = 0; i < steps && !bxRelEqual(node->x, stopX, kBxE52); ++i) {
      fpointrec* next = nullptr;
      farcrec* arc = nullptr;
      bxNextArc(record, node, incoming, next, arc);
      if (!arc) return;
      arcRole(arc) = role;
      node = next, incoming = arc;
    }
  };
  // At the right hole's top the incoming arc points down. An arc going straight left turns 3 pi/2
  // (4.71) and one falling to the lower left 7 pi/4 (5.50), so the smaller turn picks the
  // uppermost arc. From the left hole's bottom, with the incoming arc pointing up, the same rule
  // picks the lowest. An arc reached by both walks ends as bottom, because that walk runs second.
  chain(rightStart, rightArc, 0.0, BX_ARC_TOP);
  chain(leftStart, leftArc, record.hScale, BX_ARC_BOTTOM);
  for (farcrec* a = record.panel->arcs.head; a; a = a->next) {
    if (!bxIsBoreholeArc(a)) continue;
    // The contact at the arc's upper end supplies the value. Without a matching contact the arc
    // keeps the one it had.
    const fpointrec* upper = a->startNode->y > a->endNode->y ? a->startNode : a->endNode;
    const boreholerec* hole = arcRole(a) == BX_ARC_LEFT ? record.leftHole : record.rightHole;
    if (const contactrec* c = contactAtElevation(hole, upper->y / record.vScale)) arcHgu(a) = c->hguId;
  }
}

// ============================================================================ Chains and outlines

fpointrec* bxFindPanelNode(const bhxsectrec& record, const Point3d& world) {
  if (!record.panel) return nullptr;
  // Nodes without info are passed over, and the position must match exactly.
  for (fpointrec* p = record.panel->nodes.head; p; p = p->next)
    if (p->info && sameWorld(bxPanelToWorld(record, p->x, p->y), world)) return p;
  return nullptr;
}

// Follows the outer polygon's arcs from the node and appends them to the set. A straight vertical
// arc is not taken, so a walk that starts at one borehole ends at the other. Each step adds an arc
// not yet in the set, which bounds the walk even on a closed boundary. A non-null node requires a
// panel; a null node leaves the set unchanged.
void bxBoundaryChainFrom(const bhxsectrec& record, fpointrec* node, bxarcset& arcs) {
  while (node) {
    farcrec* found = nullptr;
    for (farcrec* a = record.panel->arcs.head; a && !found; a = a->next) {
      if (!isEnd(a, node) || contains(arcs, a) || !bordersOuter(record, a)) continue;
      if (a->startNode->x != a->endNode->x || hasVertices(a)) found = a;
    }
    if (!found) return;
    arcs.push_back(found);
    node = otherNode(found, node);
  }
}

// Moves arcs out of the set into a connected sequence, starting with startArc and leaving it at
// the end opposite startNode. The set is used up on the way, so callers pass one they can spare.
// On a false return caused by a borehole arc, the sequence still holds the arcs gathered before
// it.
bool bxChainArcs(bxarcset& arcs, farcrec* startArc, const fpointrec* startNode, bool allowBorehole,
                 std::vector<farcrec*>& ordered) {
  ordered.clear();
  if (arcs.empty() || !startArc || !startNode) return false;
  const auto it = std::find(arcs.begin(), arcs.end(), startArc);
  if (it == arcs.end()) {
    utMessage(MSG_WARNING, "BUG. Arc not in set.");
    return false;
  }
  const fpointrec* end = otherNode(startArc, startNode);
  arcs.erase(it);
  ordered.push_back(startArc);
  for (bool found = true; found;) {
    found = false;
    for (auto a = arcs.begin(); a != arcs.end(); ++a) {
      if (!isEnd(*a, end)) continue;
      const double x0 = (*a)->startNode->x, x1 = (*a)->endNode->x;
      if (!allowBorehole && ((x0 == 0.0 && x1 == 0.0) || (x0 == 1.0 && x1 == 1.0))) return false;
      farcrec* arc = *a;
      // The pointer is taken before the erase, which invalidates the iterator; the break then
      // restarts the search from the new end node.
      arcs.erase(a);
      ordered.push_back(arc);
      end = otherNode(arc, end);
      found = true;
      break;
    }
  }
  return true;
}

void bxGetOutline(const bhxsectrec& record, std::vector<Point3d>& outline) {
  outline.clear();
  if (!record.panel) return;
  bxarcset boundary;
  collect(record, boundary, [](int role) { return role >= BX_ARC_LEFT && role <= BX_ARC_BOTTOM; });
  if (boundary.empty()) return;
  std::vector<farcrec*> ordered;
  farcrec* first = boundary.front();
  // Empties the boundary set as it goes, so only the ordered list is used from here on.
  bxChainArcs(boundary, first, first->startNode, true, ordered);
  std::vector<const fpointrec*> points;
  for (const farcrec* arc : ordered) {
    std::vector<fpointrec*> ring = bxArcPoints(arc);
    // An arc drawn against the walking direction ends at the last point collected and is turned
    // round so that its points continue the line.
    if (!points.empty() && ring.back() == points.back()) std::reverse(ring.begin(), ring.end());
    // The first point of each arc is left out because the previous arc supplied it. With straight
    // arcs A-B, B-C, C-D and D-A the outline is B, C, D, A: each corner once, with A coming from
    // the last arc.
    points.insert(points.end(), ring.begin() + 1, ring.end());
  }
  for (const fpointrec* p : points) outline.push_back(bxPanelToWorld(record, p->x, p->y));
}

void bxGetHorizonPoints(const bhxsectrec& record, int horizon, bxpointset& points) {
  if (!record.panel || !record.leftHole || !record.rightHole) return;
  if (horizon == BX_BOTTOM_SURFACE) return surfacePoints(record, record.leftHole->bottom, points);
  if (horizon == BX_TOP_SURFACE) return surfacePoints(record, record.leftHole->top, points);
  // The straight arc along a borehole from a contact down to the next one, with the node that lies
  // on the horizon.
  struct UnitArc {
    farcrec* arc;
    const fpointrec* horizonNode;
  };
  std::vector<UnitArc> unitArcs;
  for (const boreholerec* hole : {record.leftHole, record.rightHole}) {
    const contactrec* c = horizonContact(hole, horizon);
    if (!c) continue;
    const Point3d top{c->x, c->y, c->z}, low{c->below->x, c->below->y, c->below->z};
    for (farcrec* a = record.panel->arcs.head; a; a = a->next) {
      if (hasVertices(a)) continue;
      const Point3d s = bxPanelToWorld(record, a->startNode->x, a->startNode->y);
      const Point3d e = bxPanelToWorld(record, a->endNode->x, a->endNode->y);
      // Both directions are tested, since an arc may have been drawn upwards or downwards.
      if (sameWorld(s, top) && sameWorld(e, low)) unitArcs.push_back({a, a->startNode});
      if (sameWorld(e, top) && sameWorld(s, low)) unitArcs.push_back({a, a->endNode});
    }
  }
  const fpolyrec* outer = record.panel->polygons.head;
  std::vector<std::pair<const fpolyrec*, const fpointrec*>> sides;
  // The polygons beside these arcs, apart from the outer one, are the panel areas below the
  // horizon. One that reaches from hole to hole appears twice, once from each side.
  for (const UnitArc& u : unitArcs)
    for (const fpolyrec* p : {u.arc->side1.polygon, u.arc->side2.polygon})
      if (p && p != outer) sides.push_back({p, u.horizonNode});
  if (sides.size() > 2) utMessage(MSG_WARNING, "BUG. Too many polys.");
  const auto isUnitArc = [&unitArcs](const farcrec* a) {
    return std::any_of(unitArcs.begin(), unitArcs.end(), [a](const UnitArc& u) { return u.arc == a; });
  };
  for (const auto& [polygon, node] : sides) {
    bxarcset polygonArcs;
    for (farcrec* a = record.panel->arcs.head; a; a = a->next)
      if (a->side1.polygon == polygon || a->side2.polygon == polygon) polygonArcs.push_back(a);
    farcrec* start = nullptr;
    for (farcrec* a : polygonArcs)
      if (!start && !isUnitArc(a) && isEnd(a, node)) start = a;
    if (!start) continue;
    std::vector<farcrec*> ordered;
    // The walk is meant to stop at a borehole arc, and the arcs gathered until then are what is
    // needed, so the result is not tested.
    bxChainArcs(polygonArcs, start, node, false, ordered);
    for (const farcrec* a : ordered) addWorldPoints(record, a, points);
  }
}

void bxAddHorizonPoints(const bhxsectrec& record, int horizon, std::vector<Point3d>& points) {
  bxpointset line;
  bxGetHorizonPoints(record, horizon, line);
  points.insert(points.end(), line.begin(), line.end());
}

// ============================================================================ Elevations and TINs

void bxArcElevationRange(const bxarcset& arcs, double& minimum, double& maximum) {
  // An empty set leaves minimum above maximum, which tells a caller that there was nothing to
  // measure. The values are panel y and still include the vertical scale.
  minimum = kFloatMax;
  maximum = -kFloatMax;
  for (const farcrec* a : arcs)
    for (const fpointrec* p : bxArcPoints(a)) minimum = std::min(minimum, p->y), maximum = std::max(maximum, p->y);
}

bool bxNodeOffBoreholes(const fpointrec* point) {
  // A point without node info has no arc links to look at and counts as off the boreholes.
  if (!point || !point->info) return true;
  for (const farcnodelink* l = point->info->arcLinks; l; l = l->next)
    if (l->arc && bxIsBoreholeArc(l->arc)) return false;
  return true;
}

double bxPlaneZ(double x, double y, const tintrianglerec* triangle) { return inTrianglePlaneZ(triangle, x, y); }

// Moves the arc's points onto the TIN by changing their y in place, so other arcs that share a
// node follow. Points on a borehole arc are left alone, which keeps the contacts at their measured
// elevation.
void bxSnapArcToTin(const tinrec* tin, farcrec* arc, const bhxsectrec* record, double factor, bool* warnOnce) {
  if (!tin || !arc || !record) return;
  bool outside = false;
  for (fpointrec* p : bxArcPoints(arc)) {
    if (!bxNodeOffBoreholes(p)) continue;
    const Point3d world = bxPanelToWorld(*record, p->x, p->y);
    const tintrianglerec* triangle = tnFindTriangleContaining(*tin, world.x, world.y);
    // A point outside the TIN keeps its elevation, and the remaining points are still processed.
    if (!triangle) {
      outside = true;
      continue;
    }
    // The factor turns an elevation into panel y: z 50 with factor 2 gives 100.
    p->y = bxPlaneZ(world.x, world.y, triangle) * factor;
  }
  // With a null warnOnce each call that misses a point warns. With a flag, the first such call
  // warns and sets it to false, so a loop over many arcs shows a single message.
  if (!outside || (warnOnce && !*warnOnce)) return;
  utMessage(MSG_WARNING, std::string("Some vertices are outside the range of the selected ") +
                             "tin so their elevation is not interpolated.");
  if (warnOnce) *warnOnce = false;
}
