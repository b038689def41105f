/*
 * Finds neighbours, boundaries and badly shaped elements in a 2D mesh, swaps edges and adds
 * midside nodes. Adjacency is not stored: a search walks a node's use list and compares corners,
 * and two elements are neighbours when one holds an edge in the reverse direction of the other, so
 * all elements must run the same way round. Whoever changes an element's nodes must therefore keep
 * the use lists in step. Areas and point tests treat an element as one triangle or as a fan about
 * its mean point, ignore z, and count counter-clockwise as positive.
 */
#include "geom/mesh/ElementTopology2D.h"

#include <algorithm>
#include <cmath>

#include "base/geom/Angles.h"
#include "base/geom/Lines.h"
#include "core/view/ViewRecord.h"
#include "geom/mesh/NodeGeometry.h"
#include "platform/BusyState.h"
#include "platform/MessageBoxes.h"

// In elSegmentsIntersect this bounds a cross product, not a distance: raising it makes more short
// or nearly parallel pairs count as not meeting.
double el2DMeshDuplicateTolerance = 0.001;

namespace {

constexpr double kMinSwapAngle = 0.17453292519943295;  // 10 degrees

Point3d plan(const noderec* node) { return {node->x, node->y, 0.0}; }
// Positive when a, b, c run counter-clockwise: (0,0), (1,0), (0,1) gives 0.5, and the reverse
// order -0.5.
double signedArea(const Point3d& a, const Point3d& b, const Point3d& c) {
  return ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0;
}
// Midside nodes count as much as corners. The sum runs over the slots but the division uses
// numNodes, so the two must agree and not be 0.
Point3d meanOfNodes(const elementrec* element) {
  Point3d sum;
  for (const noderec* n : element->nodes) sum = {sum.x + n->x, sum.y + n->y, sum.z + n->z};
  const double count = element->numNodes;
  return {sum.x / count, sum.y / count, sum.z / count};
}

// Calls visit(a, b, c) for each sub-triangle: the element itself for 3 nodes, else the fan of edges
// about the centroid. Stops early when visit returns true, and tells whether it did.
template <typename Visit>
bool anySubTriangle(const elementrec* element, Visit visit) {
  const auto& n = element->nodes;
  if (element->numNodes == 3) return visit(elNodePoint(n[0]), elNodePoint(n[1]), elNodePoint(n[2]));
  const Point3d centre = meanOfNodes(element);
  for (int k = 0; k < element->numNodes; ++k)
    if (visit(elNodePoint(n[k]), elNodePoint(n[(k + 1) % element->numNodes]), centre)) return true;
  return false;
}

// Walks around the node from the first element of its use list, each time across the edge that
// starts (forward) or ends (backward) at the node. Returns the element where the boundary was met,
// or null when the walk came back to the start (an interior node). The step limit guards against a
// mesh whose links do not close.
const elementrec* walkToBoundary(const noderec* node, bool forward) {
  if (!node || !node->elementUses) return nullptr;
  int steps = 1;
  // One step more than the node has elements is enough for a full turn.
  for (const elementlinkrec* use = node->elementUses; use; use = use->next) ++steps;
  const elementrec* start = node->elementUses->element;
  const elementrec* current = start;
  while (steps-- > 0) {
    const int position = elGetNodeIndex(current, node);
    // Forward crosses the edge from the node to its next corner, backward the edge that arrives
    // from the previous corner.
    const int edge = forward ? position : elPrevCorner(current, position);
    const elementrec* next = elGetEdgeNeighbor(current, edge);
    if (!next) return current;
    if (next == start) return nullptr;
    current = next;
  }
  // Running out of steps gives the same null as an interior node, and so does a node without
  // elements.
  return nullptr;
}

// Takes the element off every node's use list, lets change edit its slots, and threads it back.
template <typename Change>
void relinkAfter(elementrec* element, Change change) {
  // Unlinking comes before the change, while the slots still name the nodes whose lists hold the
  // element. Empty slots are skipped.
  for (noderec* node : element->nodes)
    if (node) noRemoveElementFromNode(node, element);
  change();
  noAddElementToNodes(element);
}

double planAngle(const noderec* vertex, const noderec* from, const noderec* to) {
  return gmAngleBetweenVectors(elMinus(plan(from), plan(vertex)), elMinus(plan(to), plan(vertex)));
}

}  // namespace

int elNextNode(const elementrec* e, int i) { return (i + 1) % e->numNodes; }
// Adding numNodes first keeps the remainder from going negative: for i = 0 of 4 nodes it gives 3.
int elPrevNode(const elementrec* e, int i) { return (e->numNodes + i - 1) % e->numNodes; }

elementrec* elFindElementWithEdge(const noderec* a, const noderec* b, int* positionOfA, int* positionAfterA) {
  elementrec* element = nullptr;
  elFindElementWithEdgeChecked(a, b, &element, positionOfA, positionAfterA);
  return element;
}

// Steps by node, not by corner, so on a quadratic element b has to be the midside node that
// follows a. The positions are written only when an element is found.
bool elFindElementWithEdgeChecked(const noderec* a, const noderec* b, elementrec** element, int* positionOfA,
                                  int* positionAfterA) {
  *element = nullptr;
  if (!a) return false;
  for (const elementlinkrec* use = a->elementUses; use; use = use->next) {
    elementrec* e = use->element;
    const int position = elLinkSlot(e, use);
    const int after = elNextNode(e, position);
    if (e->nodes[after] != b) continue;
    *element = e;
    *positionOfA = position;
    *positionAfterA = after;
    return true;
  }
  return false;
}

// Steps by corner, so it finds the element that holds b directly before a whether or not a midside
// node lies between them.
elementrec* elFindElementWithPrevCorner(const noderec* a, const noderec* b) {
  if (!a) return nullptr;
  for (const elementlinkrec* use = a->elementUses; use; use = use->next) {
    elementrec* e = use->element;
    if (e->nodes[elPrevCorner(e, elLinkSlot(e, use))] == b) return e;
  }
  return nullptr;
}

bool elNodesShareEdge(const noderec* a, const noderec* b) {
  if (!a) return false;
  for (const elementlinkrec* use = a->elementUses; use; use = use->next) {
    const elementrec* e = use->element;
    const int position = elLinkSlot(e, use);
    if (e->nodes[elNextCorner(e, position)] == b || e->nodes[elPrevCorner(e, position)] == b) return true;
  }
  return false;
}

// The first element that holds the corners in the order a, b decides. When none does, midside is
// null and linear false, which tells the caller that no neighbour restricts the edge.
void elFindMidsideNode(const noderec* a, const noderec* b, noderec** midside, bool* linear) {
  *midside = nullptr;
  *linear = false;
  if (!a) return;
  for (const elementlinkrec* use = a->elementUses; use; use = use->next) {
    const elementrec* e = use->element;
    const int position = elGetNodeIndex(e, a);
    if (e->nodes[elNextCorner(e, position)] != b) continue;
    if (elIsLinear2D(e))
      *linear = true;
    else
      *midside = e->nodes[elNextNode(e, position)];
    return;
  }
}

elementrec* elGetEdgeNeighbor(const elementrec* element, int position) {
  // The neighbour holds the edge the other way round: this edge's end is its corner before the start.
  const noderec* start = element->nodes[position];
  const noderec* end = element->nodes[elNextCorner(element, position)];
  return elFindElementWithPrevCorner(start, end);
}

// A null neighbour matches the first edge on the mesh boundary, because the search returns null
// there.
int elGetEdgeToNeighbor(const elementrec* element, const elementrec* neighbor) {
  int k = 0;
  for (int step = 0; step < element->numNodes; ++step, k = elNextCorner(element, k))
    if (elGetEdgeNeighbor(element, k) == neighbor) return k;
  return -1;
}

bool elIsBoundaryNode(const noderec* node) { return walkToBoundary(node, true) != nullptr; }

noderec* elGetNextBoundaryNode(const noderec* node) {
  const elementrec* last = walkToBoundary(node, true);
  // On a quadratic element this is the midside node of the boundary edge, not its far corner.
  return last ? last->nodes[elNextNode(last, elGetNodeIndex(last, node))] : nullptr;
}

noderec* elGetPrevBoundaryNode(const noderec* node) {
  const elementrec* last = walkToBoundary(node, false);
  return last ? last->nodes[elPrevNode(last, elGetNodeIndex(last, node))] : nullptr;
}

// The visitor returns false every time, so no sub-triangle is skipped. Signed parts keep the sum
// right for a concave outline, where some are negative; a unit square gives 4 * 0.25 = 1.
double elComputeArea2D(const elementrec* element) {
  double area = 0.0;
  anySubTriangle(element, [&area](const Point3d& a, const Point3d& b, const Point3d& c) {
    area += signedArea(a, b, c);
    return false;
  });
  return area;
}

// Clockwise sub-triangles have negative area and so count as tiny too.
bool elHasTinyTriangle(const elementrec* element) {
  return anySubTriangle(
      element, [](const Point3d& a, const Point3d& b, const Point3d& c) { return signedArea(a, b, c) < 1e-6; });
}

// Tests the triangle each corner forms with its two neighbouring corners, so a reflex or straight
// corner is caught, as is a clockwise element. Corners (0,0), (1,0), (2,0) in a row give area 0
// and fail.
bool elIsIllFormed(const elementrec* element) {
  const int corners = elNumCorners(element);
  for (int k = 0, step = 0; step < corners; ++step, k = elNextCorner(element, k)) {
    const Point3d at = plan(element->nodes[k]);
    if (signedArea(plan(element->nodes[elPrevCorner(element, k)]), at, plan(element->nodes[elNextCorner(element, k)])) <
        1e-6)
      return true;
  }
  return false;
}

// The result is not scaled to unit length. Beyond three nodes it is the mean of the normals of
// triangles 0-1-2 and 0-2-3, which gives a warped quadrilateral one direction.
void elComputeNormal2D(Point3d* normal, const elementrec* element) {
  const auto& n = element->nodes;
  *normal = elCross(elMinus(elNodePoint(n[2]), elNodePoint(n[1])), elMinus(elNodePoint(n[0]), elNodePoint(n[1])));
  if (element->numNodes == 3) return;
  const Point3d second =
      elCross(elMinus(elNodePoint(n[3]), elNodePoint(n[2])), elMinus(elNodePoint(n[0]), elNodePoint(n[2])));
  *normal = {(normal->x + second.x) / 2.0, (normal->y + second.y) / 2.0, (normal->z + second.z) / 2.0};
}

bool elFacesUp2D(const elementrec* element) {
  Point3d normal;
  elComputeNormal2D(&normal, element);
  const double length = std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
  // An element without area has no direction; it counts as facing up, and the division by zero
  // below is avoided.
  if (length == 0.0) return true;
  return normal.z / length * maGetZMagnification() >= -1e-6;
}

// Points on an edge are inside, so a point on a common edge belongs to both elements. The sign
// tests expect counter-clockwise elements.
bool mePointInElement(const elementrec* element, double x, double y) {
  const Point3d p{x, y, 0.0};
  return anySubTriangle(element, [&p](const Point3d& a, const Point3d& b, const Point3d& c) {
    return signedArea(a, b, p) >= 0.0 && signedArea(b, c, p) >= 0.0 && signedArea(c, a, p) >= 0.0;
  });
}

bool elSegmentsIntersect(const noderec* a, const noderec* b, const noderec* c, const noderec* d) {
  // Edges that meet in a common node are normal in a mesh and do not count as crossing.
  if (a == c || a == d || b == c || b == d) return false;
  // Segments whose boxes are apart cannot meet; most pairs of neighbouring elements end here.
  if (std::max(a->x, b->x) < std::min(c->x, d->x) || std::max(c->x, d->x) < std::min(a->x, b->x) ||
      std::max(a->y, b->y) < std::min(c->y, d->y) || std::max(c->y, d->y) < std::min(a->y, b->y))
    return false;
  const double d1x = b->x - a->x, d1y = b->y - a->y, d2x = d->x - c->x, d2y = d->y - c->y;
  const double denominator = d1x * d2y - d1y * d2x;
  // Parallel segments end here, including ones that lie on top of each other.
  if (std::fabs(denominator) < el2DMeshDuplicateTolerance) return false;
  const double ex = c->x - a->x, ey = c->y - a->y;
  // Solves a + t * d1 = c + u * d2 with cross products. For (0,0)-(2,2) and (0,2)-(2,0) the
  // denominator is -8 and both t and u are -4 / -8 = 0.5. Touching at an end, t or u of 0 or 1,
  // counts as meeting.
  const double t = (ex * d2y - ey * d2x) / denominator;
  const double u = (ex * d1y - ey * d1x) / denominator;
  return t >= 0.0 && t <= 1.0 && u >= 0.0 && u <= 1.0;
}

bool elElementsOverlap(const elementrec* a, const elementrec* b) {
  struct Box {
    double x0, x1, y0, y1;
  };
  const auto boxOf = [](const elementrec* e) {
    Box box{e->nodes[0]->x, e->nodes[0]->x, e->nodes[0]->y, e->nodes[0]->y};
    for (int k = 1; k < e->numNodes; ++k) {
      box.x0 = std::min(box.x0, e->nodes[k]->x), box.x1 = std::max(box.x1, e->nodes[k]->x);
      box.y0 = std::min(box.y0, e->nodes[k]->y), box.y1 = std::max(box.y1, e->nodes[k]->y);
    }
    return box;
  };
  const Box boxA = boxOf(a), boxB = boxOf(b);
  for (int i = 0; i < a->numNodes; ++i) {
    const noderec *p = a->nodes[i], *q = a->nodes[i + 1 == a->numNodes ? 0 : i + 1];
    // An edge outside the other element's box crosses none of its edges.
    if (std::max(p->x, q->x) < boxB.x0 || std::min(p->x, q->x) > boxB.x1 || std::max(p->y, q->y) < boxB.y0 ||
        std::min(p->y, q->y) > boxB.y1)
      continue;
    for (int j = 0; j < b->numNodes; ++j)
      if (elSegmentsIntersect(p, q, b->nodes[j], b->nodes[j + 1 == b->numNodes ? 0 : j + 1])) return true;
  }
  // A centre outside the other element's box cannot lie in it.
  const auto inBox = [](const Box& box, const Point3d& c) {
    return c.x >= box.x0 && c.x <= box.x1 && c.y >= box.y0 && c.y <= box.y1;
  };
  // When no edges cross, one element may still lie wholly within the other, which the centres
  // reveal.
  const Point3d ca = meanOfNodes(a), cb = meanOfNodes(b);
  return (inBox(boxA, cb) && mePointInElement(a, cb.x, cb.y)) || (inBox(boxB, ca) && mePointInElement(b, ca.x, ca.y));
}

// Looks only at elements that share a node with this one. A neighbour sharing two nodes may be
// tested twice, which does not alter the answer.
bool elOverlapsNeighbors(const elementrec* element) {
  for (const noderec* node : element->nodes)
    for (const elementlinkrec* use = node->elementUses; use; use = use->next)
      if (use->element != element && elElementsOverlap(element, use->element)) return true;
  return false;
}

bool elSwapEdge(elementrec* a, elementrec* b) {
  if (!elIsTriangle2D(a) || !elIsTriangle2D(b)) return false;
  // The shared edge s-q as b holds it, r the rest of b, t the rest of a.
  const int sInB = elGetEdgeToNeighbor(b, a);
  if (sInB < 0) return false;
  // Running counter-clockwise, b is s, q, r and a is q, s, t, so the outline of the pair is s, t,
  // q, r.
  const int qInB = elNextCorner(b, sInB), rInB = elNextCorner(b, qInB);
  noderec *s = b->nodes[sInB], *q = b->nodes[qInB], *r = b->nodes[rInB];
  const int qInA = elGetNodeIndex(a, q), sInA = elGetNodeIndex(a, s), tInA = elNextCorner(a, sInA);
  noderec* t = a->nodes[tInA];
  // The new diagonal r-t stays inside the outline only if it turns left at both s and q, the ends
  // of the old one.
  if (!gmIsLeftTurn(plan(r), plan(s), plan(t)) || !gmIsLeftTurn(plan(t), plan(q), plan(r))) return false;
  // These are the four angles the new diagonal makes at t and r; one of exactly the limit is
  // refused too.
  if (planAngle(t, r, q) <= kMinSwapAngle || planAngle(r, q, t) <= kMinSwapAngle ||
      planAngle(t, s, r) <= kMinSwapAngle || planAngle(r, t, s) <= kMinSwapAngle)
    return false;
  const bool quadratic = a->numNodes == 6 && b->numNodes == 6;
  // All midside nodes are fetched before either element is edited, because the first relink
  // overwrites slots of a that are needed for b.
  noderec* diagonal = quadratic ? b->nodes[elNextNode(b, sInB)] : nullptr;
  noderec* rs = quadratic ? b->nodes[elNextNode(b, rInB)] : nullptr;
  noderec* tq = quadratic ? a->nodes[elNextNode(a, tInA)] : nullptr;
  relinkAfter(a, [&] {
    // Element a goes from q, s, t to r, s, t and b below from s, q, r to t, q, r, so both stay
    // counter-clockwise. The midsides of s-t and q-r keep their slots, those of r-s and t-q change
    // element, and the old diagonal's node is reused for r-t.
    a->nodes[qInA] = r;
    if (!quadratic) return;
    a->nodes[elNextNode(a, qInA)] = rs;
    a->nodes[elNextNode(a, tInA)] = diagonal;
  });
  relinkAfter(b, [&] {
    b->nodes[sInB] = t;
    if (!quadratic) return;
    b->nodes[elNextNode(b, sInB)] = tq;
    b->nodes[elNextNode(b, rInB)] = diagonal;
  });
  if (diagonal) {
    // The midside node of the new diagonal sits half-way between its ends.
    diagonal->x = (r->x + t->x) / 2.0;
    diagonal->y = (r->y + t->y) / 2.0;
    diagonal->z = (r->z + t->z) / 2.0;
  }
  // The corners have changed, so the centroids have to be computed anew.
  elComputeCentroid(a);
  elComputeCentroid(b);
  return true;
}

// An empty selection means the whole list; otherwise both elements of a pair must be selected. The
// caller must set abort beforehand, because it is read before the first sweep. The selection is
// empty afterwards, even after an abort.
void elSwapEdgesIterate(elementlisttype* list, std::vector<elementrec*>& selection, int option, bool* abort,
                        elSwapIfBetter swapIfBetter) {
  for (elementrec* e = list->head; e; e = e->next) e->mark = selection.empty() ? 1 : 0;
  for (elementrec* e : selection) e->mark = 1;
  bool changed = true;
  // Sweeps repeat until one makes no swap, since a swap can make others worthwhile. The callback
  // must return true only for a real gain, or two states could alternate until Escape is pressed.
  while (changed && !*abort) {
    changed = false;
    for (elementrec* e = list->head; e && !*abort; e = e->next) {
      if (!e->mark) continue;
      for (int k = 0, step = 0; step < elNumCorners(e); ++step, k = elNextCorner(e, k)) {
        elementrec* neighbor = elGetEdgeNeighbor(e, k);
        if (neighbor && neighbor->mark && swapIfBetter(e, neighbor, option)) changed = true;
      }
      if (ouEscapePressed()) {
        *abort = true;
        ouBeep();
      }
    }
  }
  selection.clear();
}

void elCreateMidsideNodes(nodelistrec* nodes, elementrec* element, bool* failed) {
  *failed = false;
  const int n = element->numNodes;
  std::vector<noderec*> placed;
  // Corners sit in even slots and must be set already; each midside goes in the odd slot between
  // its two. With n = 6, k = 3 joins slots 4 and 0 and fills slot 5.
  for (int k = 1; k <= n / 2; ++k) {
    noderec* from = element->nodes[(2 * k - 2) % n];
    noderec* to = element->nodes[(2 * k) % n];
    noderec* midside = nullptr;
    bool linear = false;
    // The neighbour across the edge holds it the other way round.
    elFindMidsideNode(to, from, &midside, &linear);
    if (linear) {
      *failed = true;
      // Takes back only the nodes made in this call; midsides reused from a neighbour are not in
      // placed and are not deleted.
      for (noderec* node : placed) {
        element->nodes[elGetNodeIndex(element, node)] = nullptr;
        if (!node->elementUses) noDeleteNode(nodes, &node);
      }
      return;
    }
    // Using the neighbour's node where there is one keeps a single midside node on the common
    // edge.
    if (!midside) {
      midside = noNewNode(nodes, true, false);
      if (!midside) {
        *failed = true;
        return;
      }
      midside->flags |= NODE_MARKED_FOR_REMOVAL;  // made by this operation
      midside->x = (from->x + to->x) / 2.0;
      midside->y = (from->y + to->y) / 2.0;
      midside->z = (from->z + to->z) / 2.0;
      // The mean of the corners' values is also the node's own z when the values are the elevations.
      midside->value = (from->value + to->value) / 2.0f;
      placed.push_back(midside);
    }
    element->nodes[2 * k - 1] = midside;
  }
}

void elSortNodesByAngle(std::vector<noderec*>& nodes, int start) {
  // Leaves before the division by the node count and the access to the leader, which needs start
  // to be a valid index.
  if (nodes.empty()) return;
  double xc = 0.0, yc = 0.0;
  for (const noderec* n : nodes) xc += n->x, yc += n->y;
  xc /= nodes.size();
  yc /= nodes.size();
  // The leader is remembered as a pointer, because sorting moves it away from index start.
  const noderec* leader = nodes[start];
  std::vector<std::pair<float, noderec*>> byAngle;
  for (noderec* n : nodes) byAngle.emplace_back(static_cast<float>(std::atan2(n->y - yc, n->x - xc)), n);
  // Repeated selection of the smallest remaining angle, the first on ties.
  for (size_t i = 0; i < byAngle.size(); ++i) {
    size_t smallest = i;
    for (size_t j = i + 1; j < byAngle.size(); ++j)
      if (byAngle[j].first < byAngle[smallest].first) smallest = j;
    std::swap(byAngle[i], byAngle[smallest]);
  }
  for (size_t i = 0; i < nodes.size(); ++i) nodes[i] = byAngle[i].second;
  // Ascending angles run counter-clockwise from -pi; the rotation keeps that order and brings the
  // leader to the front. For a square with leader (1,1) the result is (1,1), (-1,1), (-1,-1),
  // (1,-1).
  std::rotate(nodes.begin(), std::find(nodes.begin(), nodes.end(), leader), nodes.end());
}

elementrec* elFindElementInBuckets(const elBucketGrid& grid, double x, double y) {
  if (grid.ni <= 0 || grid.nj <= 0) return nullptr;
  // A point outside the grid goes to the nearest border bucket, and mePointInElement still decides
  // whether an element there holds it.
  const int i = std::clamp(static_cast<int>((x - grid.x0) / grid.dx), 0, grid.ni - 1);
  const int j = std::clamp(static_cast<int>((y - grid.y0) / grid.dy), 0, grid.nj - 1);
  // Buckets are stored with j running fastest: with nj = 5, i = 2 and j = 3 give index 13. The
  // first element that holds the point wins.
  for (elementrec* e : grid.buckets[static_cast<size_t>(i) * grid.nj + j])
    if (mePointInElement(e, x, y)) return e;
  return nullptr;
}

// Ids start at 1, so id 1 is table[0]; 0, negative ids and ids past the end give null.
elementrec* elLookupById(int id, const std::vector<elementrec*>& table) {
  return id >= 1 && id <= static_cast<int>(table.size()) ? table[id - 1] : nullptr;
}

noderec* elLookupById(int id, const std::vector<noderec*>& table) {
  return id >= 1 && id <= static_cast<int>(table.size()) ? table[id - 1] : nullptr;
}

namespace {

// The side of the line a-b on which p lies: positive left, negative right, 0 on it.
double sideOf(const noderec* a, const noderec* b, const noderec* p) {
  return (b->x - a->x) * (p->y - a->y) - (b->y - a->y) * (p->x - a->x);
}

// The product is negative only for strictly opposite sides; a point on the line is not separated.
bool separates(const noderec* a, const noderec* b, const noderec* p, const noderec* q) {
  return sideOf(a, b, p) * sideOf(a, b, q) < 0.0;
}

}  // namespace

// A quadrilateral is convex when each diagonal has the other two corners on opposite sides, in
// either direction of travel. For (0,0), (4,0), (1,1), (0,4) the second diagonal has sides 16 and
// 8, so the answer is true. A straight corner counts as not convex.
bool elQuadNotConvex(const elementrec* element) {
  if (!element || (element->numNodes != 4 && element->numNodes != 8)) return false;
  // Eight nodes alternate corners and midsides, so the corners are slots 0, 2, 4 and 6.
  const int step = element->numNodes / 4;
  const auto corner = [&](int i) { return element->nodes[static_cast<std::size_t>(i * step)]; };
  return !separates(corner(0), corner(2), corner(1), corner(3)) ||
         !separates(corner(1), corner(3), corner(0), corner(2));
}
