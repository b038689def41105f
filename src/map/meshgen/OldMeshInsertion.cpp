/*
 * Fits a polygon's boundary into an existing mesh and swaps the elements under it for new ones.
 * Crossings with the old mesh boundary first become arc vertices, then the arc points become mesh
 * nodes joined by forced edges, and only then can the covered elements be found from those edges
 * and deleted. The steps share no state except the mesh, the arcs and the mark fields of elements
 * and nodes, so each one relies on what the one before left there. Points are matched to nodes in
 * plan within the merge tolerance.
 */
#include "map/meshgen/OldMeshInsertion.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <deque>
#include <set>

#include "data/materials/MaterialList.h"
#include "edit/tools/DuplicateNodes.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/edit/BreaklineInsertion.h"
#include "geom/mesh/edit/MeshEditSupport.h"
#include "geom/mesh/record/MeshRecord.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointLists.h"
#include "map/meshgen/MapToMesh.h"
#include "map/topology/NodeVertexConversion.h"
#include "platform/UserInterface.h"

namespace {

// One scale serves both elements and nodes. In the spread, KEPT works as a wall: only UNMARKED
// elements are ever turned into REMOVED.
enum : unsigned char { UNMARKED = 0, KEPT = 1, REMOVED = 2 };

// Outside loop first, then the holes in list order. Sides without an arc are skipped, and an arc
// used by two sides is listed twice.
std::vector<farcrec*> arcsOf(const fpolyrec* polygon) {
  std::vector<farcrec*> arcs;
  for (const farcsiderec* s = polygon->outside; s; s = s->next)
    if (s->arc) arcs.push_back(s->arc);
  for (const finsidelooprec* hole = polygon->insideLoops; hole; hole = hole->next)
    for (const farcsiderec* s = hole->sides; s; s = s->next)
      if (s->arc) arcs.push_back(s->arc);
  return arcs;
}

// The plan crossing of segments a-b and c-d, ends included; z from a-b.
bool crossing(const Point3d& a, const Point3d& b, const noderec* c, const noderec* d, Point3d& at) {
  // The boundary walk may end without a next node, so there is no segment to cross.
  if (!d) return false;
  const double d1x = b.x - a.x, d1y = b.y - a.y, d2x = d->x - c->x, d2y = d->y - c->y;
  const double denominator = d1x * d2y - d1y * d2x;
  if (std::fabs(denominator) < 1e-300) return false;
  const double ex = c->x - a.x, ey = c->y - a.y;
  // t runs along a-b and u along c-d. For a (0,0), b (10,0), c (4,-1), d (4,3) the denominator is
  // 40, t = 16/40 = 0.4 and u = 10/40 = 0.25, giving the point (4,0).
  const double t = (ex * d2y - ey * d2x) / denominator, u = (ex * d1y - ey * d1x) / denominator;
  // Expresses the merge tolerance as a fraction of the length of a-b, because t and u are
  // fractions and not distances.
  const double slack = noGetMergeTolerance() / std::max(std::hypot(d1x, d1y), 1e-300);
  if (t < -slack || t > 1 + slack || u < -slack || u > 1 + slack) return false;
  at = {a.x + t * d1x, a.y + t * d1y, a.z + t * (b.z - a.z)};
  return true;
}

// The projection is clamped to the segment, so beyond an end the distance is to that end; a
// segment of no length counts as the point a.
double distanceToSegment(double x, double y, const Point3d& a, const Point3d& b) {
  const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
  const double t = length2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
  return std::hypot(x - a.x - t * dx, y - a.y - t * dy);
}

// Must run while the element still holds its old corners, since it goes through them to find the
// use lists it has to leave.
void unlink(elementrec* e) {
  for (int i = 0; i < e->numNodes; ++i)
    if (e->nodes[i]) noRemoveElementFromNode(e->nodes[i], e);
}

// The corners are set before the element is entered in their use lists and its centroid computed.
// Null when no element could be made.
elementrec* triangle(meshrec& mesh, int material, noderec* a, noderec* b, noderec* c) {
  elementrec* e = nullptr;
  elNewElement(&mesh.elements, &e, material, 3, -1);
  if (!e) return nullptr;
  e->nodes[0] = a, e->nodes[1] = b, e->nodes[2] = c;
  noAddElementToNodes(e);
  elComputeCentroid(e);
  return e;
}

// The triangle's corner i becomes the node.
void setCorner(elementrec* e, int i, noderec* node) {
  unlink(e);
  e->nodes[i] = node;
  noAddElementToNodes(e);
  elComputeCentroid(e);
}

// The side of the triangle that the point lies on within the merge tolerance; -1 when none does.
int sideHolding(const elementrec* t, double x, double y) {
  for (int s = 0; s < 3; ++s) {
    const noderec *a = t->nodes[s], *b = t->nodes[(s + 1) % 3];
    if (distanceToSegment(x, y, {a->x, a->y, a->z}, {b->x, b->y, b->z}) <= noGetMergeTolerance()) return s;
  }
  return -1;
}

// The triangle split in two at a node on its side s: the part beyond the node gets a triangle of its own.
void splitAtSide(meshrec& mesh, elementrec* t, int s, noderec* made) {
  // Both corners are read before setCorner overwrites one. With s = 0, triangle (a, b, c) becomes
  // (a, made, c) and the new one is (made, b, c), so both keep the turning direction of the
  // original.
  noderec *to = t->nodes[(s + 1) % 3], *opposite = t->nodes[(s + 2) % 3];
  setCorner(t, (s + 1) % 3, made);
  triangle(mesh, t->material, made, to, opposite);
}

// The node at the point, else with add a new one: the triangle holding the point is split into three
// about it (z interpolated there), or, for a point on a side, it and its neighbour across that side in
// two each, so that no element keeps the node hanging on its side. A point in no triangle becomes a
// free node with its own z.
noderec* nodeAtOrInserted(meshrec& mesh, double x, double y, double z, bool add) {
  // Met in plan: the old mesh may lie at other elevations than the polygon's points.
  noderec* nearest = nullptr;
  const double tolerance = noGetMergeTolerance();
  // The search result is compared with the squared tolerance, as it is a squared distance.
  if (noFindClosestNodeInPlan(&mesh.nodes, x, y, &nearest) <= tolerance * tolerance && nearest) return nearest;
  if (!add) return nullptr;
  elementrec* holder = nullptr;
  for (elementrec* e = mesh.elements.head; e && !holder; e = e->next)
    if (e->numNodes == 3 && mePointInElement(e, x, y)) holder = e;
  noderec* made = noNewListNode(&mesh.nodes, true, false);
  made->x = x, made->y = y, made->z = z;
  if (!holder) return made;
  noderec *a = holder->nodes[0], *b = holder->nodes[1], *c = holder->nodes[2];
  const double area = (b->x - a->x) * (c->y - a->y) - (c->x - a->x) * (b->y - a->y);
  // wb and wc are the weights of corners b and c, and a gets the rest. With a (0,0,0), b (4,0,8),
  // c (0,4,4) and the point (1,1), area is 16, both weights are 0.25 and z = 2 + 1 = 3.
  const double wb = ((x - a->x) * (c->y - a->y) - (c->x - a->x) * (y - a->y)) / area;
  const double wc = ((b->x - a->x) * (y - a->y) - (x - a->x) * (b->y - a->y)) / area;
  made->z = (1 - wb - wc) * a->z + wb * b->z + wc * c->z;
  // Tested before the three-way split, which would leave a triangle without area for a point on a
  // side.
  if (const int side = sideHolding(holder, x, y); side >= 0) {
    elementrec* across = elGetEdgeNeighbor(holder, side);
    // The neighbour and its side index are looked up before the holder is split, because the split
    // changes the edge the two share. Without a triangle across the side, back is -1 and only the
    // holder is split.
    const int back = across && across->numNodes == 3 ? elGetEdgeToNeighbor(across, holder) : -1;
    splitAtSide(mesh, holder, side, made);
    if (back >= 0) splitAtSide(mesh, across, back, made);
    return made;
  }
  // The holder shrinks to (a, b, made); the two new triangles take the other sides in the same
  // turning direction.
  setCorner(holder, 2, made);
  triangle(mesh, holder->material, b, c, made);
  triangle(mesh, holder->material, c, a, made);
  return made;
}

void oldMeshInsertionDeleteElement(meshrec& mesh, elementrec* e) {
  unlink(e);
  elDeleteElement(&mesh.elements, &e);
}

// Marks the old elements on either side of the loop's segments: those on the polygon's side to be
// removed, the others kept. The polygon lies inside its outer loop and outside each of its holes.
// True when any element is to be removed.
bool markAcrossLoop(meshrec& mesh, std::vector<Point3d> loop, bool polygonInside) {
  // The repeated closing point would otherwise add a segment of no length; the loop below closes
  // the ring itself by wrapping its index.
  if (loop.size() > 1 && loop.front().x == loop.back().x && loop.front().y == loop.back().y) loop.pop_back();
  if (loop.size() < 2) return false;
  // A counter-clockwise loop has its inside on the left of each segment, holding its direction.
  double twiceArea = 0.0;
  for (size_t i = 0; i < loop.size(); ++i) {
    const Point3d &a = loop[i], &b = loop[(i + 1) % loop.size()];
    twiceArea += a.x * b.y - b.x * a.y;
  }
  // Counter-clockwise outer loops and clockwise holes have the polygon on their left; the other
  // two combinations have it on their right.
  const bool polygonOnLeft = (twiceArea > 0.0) == polygonInside;
  bool removing = false;
  // Nodes are only looked up here, never added. A loop point without a node leaves the segments on
  // both sides of it unmarked.
  noderec* previous = nodeAtOrInserted(mesh, loop[0].x, loop[0].y, loop[0].z, false);
  for (size_t i = 1; i <= loop.size(); ++i) {
    const Point3d& p = loop[i % loop.size()];
    noderec* node = nodeAtOrInserted(mesh, p.x, p.y, p.z, false);
    if (node && previous) {
      // The element on either side of the boundary segment: one is the polygon's and goes, one stays.
      int first = 0, second = 0;
      // The order of the edge's ends selects the side: the lookup from-to gives the element to
      // keep, and to-from the one to remove.
      noderec* from = polygonOnLeft ? node : previous;
      noderec* to = polygonOnLeft ? previous : node;
      if (elementrec* e = elFindElementWithEdge(from, to, &first, &second)) e->mark = KEPT;
      if (elementrec* e = elFindElementWithEdge(to, from, &first, &second)) {
        e->mark = REMOVED;
        removing = true;
      }
    }
    previous = node;
  }
  return removing;
}

// The old elements the polygon covers go, with the nodes that only they used; those in its holes stay.
void removeCoveredElements(meshrec& mesh, const fpolyrec* polygon) {
  // Marks left from an earlier polygon would stop or seed the spread, so every element starts
  // unmarked.
  for (elementrec* e = mesh.elements.head; e; e = e->next) e->mark = UNMARKED;
  const std::unique_ptr<fpolyloopsrec> loops = feGetPolygonMpointArrays(polygon);
  if (!loops) return;
  // Without an element to remove along the outer loop the old mesh stays as it is, and the holes
  // are not looked at.
  if (!markAcrossLoop(mesh, loops->outside, true)) return;
  // The elements just inside each hole become KEPT, which stops the spread from entering the hole.
  // This has to come before the spread.
  for (const std::vector<Point3d>& hole : loops->inside) markAcrossLoop(mesh, hole, false);
  meiSpreadElementMarks(mesh.elements);
  // Two passes in this order: corners of removed elements are marked first, then corners of
  // surviving ones are set back to KEPT, so a node shared by both survives.
  for (elementrec* e = mesh.elements.head; e; e = e->next)
    if (e->mark == REMOVED)
      for (int i = 0; i < e->numNodes; ++i) e->nodes[i]->mark = REMOVED;
  for (elementrec* e = mesh.elements.head; e; e = e->next)
    if (e->mark != REMOVED)
      for (int i = 0; i < e->numNodes; ++i) e->nodes[i]->mark = KEPT;
  for (elementrec* e = mesh.elements.head; e;) {
    // The successor is read first, as the element may be gone after the next step.
    elementrec* next = e->next;
    if (e->mark == REMOVED) oldMeshInsertionDeleteElement(mesh, e);
    e = next;
  }
  for (noderec* n = mesh.nodes.first.get(); n;) {
    noderec* next = n->next.get();
    if (n->mark == REMOVED) {
      while (n->elementUses) oldMeshInsertionDeleteElement(mesh, n->elementUses->element);
      meDeleteMeshNodes(mesh, {n});
    }
    n = next;
  }
}

}  // namespace

// The check covers the nodes and points of the whole coverage, not just this arc, so a crossing
// found twice, as at a vertex shared by two segments, adds one vertex at most.
void meiInsertArcVertexAt(double x, double y, double z, farcrec* arc) {
  const double tolerance = noGetMergeTolerance();
  coveragerec* coverage = arc->owner;
  for (const fpointlist* list : {&coverage->nodes, &coverage->points})
    for (const fpointrec* p = list->head; p; p = p->next)
      if (std::hypot(p->x - x, p->y - y) <= tolerance) return;
  const std::vector<Point3d> points = feGetArcMpoints(arc);
  for (size_t i = 0; i + 1 < points.size(); ++i)
    if (distanceToSegment(x, y, points[i], points[i + 1]) < tolerance) {
      // The index is that of the segment's start point; returning at once keeps a point near two
      // segments from being inserted in both.
      feInsertVertex(coverage, arc, static_cast<int>(i), x, y, z, false);
      return;
    }
}

void meiPolygonMeshExtents(const fpolyrec* polygon, const meshrec& mesh, double& xmin, double& xmax, double& ymin,
                           double& ymax) {
  // Without any point the limits stay inverted, xmin above xmax, which meiCheckBoundaries tests
  // for.
  xmin = ymin = DBL_MAX;
  xmax = ymax = -DBL_MAX;
  const auto take = [&](double x, double y) {
    xmin = std::min(xmin, x), xmax = std::max(xmax, x), ymin = std::min(ymin, y), ymax = std::max(ymax, y);
  };
  for (const farcrec* arc : arcsOf(polygon))
    for (const Point3d& p : feGetArcMpoints(arc)) take(p.x, p.y);
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) take(n->x, n->y);
  const double dx = xmax - xmin, dy = ymax - ymin;
  if (dx <= 1e-6 && dy <= 1e-6) return;
  xmin -= 0.05 * dx, xmax += 0.05 * dx, ymin -= 0.05 * dy, ymax += 0.05 * dy;
}

void meiCheckBoundaries(fpolyrec* polygon, meshrec& mesh) {
  if (meiShowPolygonSteps()) userInterface().setStatusBarMessage("Meshing...", 1);
  double xmin, xmax, ymin, ymax;
  meiPolygonMeshExtents(polygon, mesh, xmin, xmax, ymin, ymax);
  if (xmin > xmax) return;
  // The old boundary segments, each by its start node, in a 100 x 100 grid of the cells they touch.
  constexpr int kCells = 100;
  // The floor on the cell size avoids dividing by zero when the extent is flat in one direction.
  // For x from -5 to 105 the width is 1.1, and x = 10 falls in column 13.
  const double width = std::max((xmax - xmin) / kCells, 1e-300), height = std::max((ymax - ymin) / kCells, 1e-300);
  const auto column = [&](double x) { return static_cast<int>(std::floor((x - xmin) / width)); };
  const auto row = [&](double y) { return static_cast<int>(std::floor((y - ymin) / height)); };
  std::vector<std::vector<const noderec*>> cells(kCells * kCells);
  // Visits every cell of the segment's bounding box, which may be more than it touches; the exact
  // test is left to crossing().
  const auto spanned = [&](double x0, double y0, double x1, double y1, auto&& visit) {
    for (int i = std::max(0, column(std::min(x0, x1))); i <= std::min(kCells - 1, column(std::max(x0, x1))); ++i)
      for (int j = std::max(0, row(std::min(y0, y1))); j <= std::min(kCells - 1, row(std::max(y0, y1))); ++j)
        visit(cells[i * kCells + j]);
  };
  // Each boundary ring is walked once. The walk ends at a node already visited or where there is
  // no next one.
  std::set<const noderec*> visited;
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) {
    if (visited.count(n) || !elIsBoundaryNode(n)) continue;
    for (const noderec* at = n; at && visited.insert(at).second;) {
      const noderec* next = elGetNextBoundaryNode(at);
      if (next) spanned(at->x, at->y, next->x, next->y, [at](std::vector<const noderec*>& cell) { cell.push_back(at); });
      at = next;
    }
  }
  for (farcrec* arc : arcsOf(polygon)) {
    std::vector<Point3d> crossings;
    const std::vector<Point3d> points = feGetArcMpoints(arc);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      // Ordering by id makes the sequence of crossings independent of memory addresses, which only
      // break ties between equal ids.
      const auto byId = [](const noderec* a, const noderec* b) { return a->id != b->id ? a->id < b->id : a < b; };
      std::set<const noderec*, decltype(byId)> near(byId);
      spanned(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y,
              [&near](std::vector<const noderec*>& cell) { near.insert(cell.begin(), cell.end()); });
      for (const noderec* c : near) {
        Point3d at;
        if (crossing(points[i], points[i + 1], c, elGetNextBoundaryNode(c), at)) crossings.push_back(at);
      }
    }
    // Inserted only after all segments of the arc are tested, so the crossings are computed
    // against the arc's shape before any insertion.
    for (const Point3d& at : crossings) meiInsertArcVertexAt(at.x, at.y, at.z, arc);
  }
  cmFindDuplicateNodes(mesh, mesh.elements, 6, true);
}

// Without add, points that have no node are left out, so neighbours in the chain need not be
// neighbours on the arc.
MeshNodeString meiArcNodesInMesh(farcrec* arc, meshrec& mesh, bool add) {
  MeshNodeString chain;
  const auto take = [&](const fpointrec* p) {
    if (noderec* n = nodeAtOrInserted(mesh, p->x, p->y, p->z, add)) chain.push_back(n);
  };
  take(arc->startNode);
  for (const fvertexlink* v = arc->vertices; v; v = v->next) take(v->vertex);
  // A closed arc ends on the very node it began with, without a second lookup.
  if (arc->endNode == arc->startNode && !chain.empty())
    chain.push_back(chain.front());
  else
    take(arc->endNode);
  return chain;
}

// Nodes for all arcs are made before any edge is forced, so the triangle splitting is finished by
// then. Chains are put in front, which leaves them in reverse arc order.
void meiForcePolygonIntoMesh(fpolyrec* polygon, meshrec& mesh) {
  std::vector<MeshNodeString> edges;
  for (farcrec* arc : arcsOf(polygon)) {
    MeshNodeString chain = meiArcNodesInMesh(arc, mesh, true);
    if (!chain.empty()) edges.insert(edges.begin(), std::move(chain));
  }
  if (!edges.empty()) fpForceNodeStrings(edges, mesh);
}

// Breadth-first from each REMOVED element. A neighbour is marked as it is queued, so it cannot be
// queued twice from different sides.
void meiSpreadElementMarks(elementlisttype& elements) {
  std::deque<elementrec*> queue;
  for (elementrec* seed = elements.head; seed; seed = seed->next) {
    if (seed->mark != REMOVED) continue;
    queue.push_back(seed);
    while (!queue.empty()) {
      elementrec* e = queue.front();
      queue.pop_front();
      // Elements of 6 or 8 nodes have midside nodes, so they have half as many sides: 3 and 4.
      const int corners = e->numNodes == 6 || e->numNodes == 8 ? e->numNodes / 2 : e->numNodes;
      for (int k = 0; k < corners; ++k) {
        elementrec* neighbour = elGetEdgeNeighbor(e, k);
        if (!neighbour || neighbour->mark != UNMARKED) continue;
        neighbour->mark = REMOVED;
        queue.push_back(neighbour);
      }
    }
  }
}

// The polygon boundaries must already be edges of the mesh, as covered elements are found from
// them. All removals come before the first copy, so new elements are never taken for old ones. On
// false, the removals and the elements copied so far remain.
bool meiInsertIntoOldMesh(meshrec& mesh, const elementlisttype& newElements, const std::vector<fpolyrec*>& polygons) {
  userInterface().setStatusBarMessage("Inserting into old mesh...", 1);
  for (const fpolyrec* polygon : polygons) removeCoveredElements(mesh, polygon);
  for (const elementrec* from = newElements.head; from; from = from->next) {
    elementrec* e = nullptr;
    elNewElement(&mesh.elements, &e, mlGetDefaultMaterialId(), from->numNodes, -1);
    if (!e) return false;
    e->material = from->material;
    e->order = from->order;
    for (int i = 0; i < from->numNodes; ++i) {
      // Nodes shared in the new mesh are not shared in the copy: two triangles on four nodes
      // arrive with six.
      noderec* n = noNewListNode(&mesh.nodes, true, false);
      n->x = from->nodes[i]->x, n->y = from->nodes[i]->y, n->z = from->nodes[i]->z;
      e->nodes[i] = n;
    }
    noAddElementToNodes(e);
  }
  return true;
}
