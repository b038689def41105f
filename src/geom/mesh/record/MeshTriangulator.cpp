/*
 * Builds a Delaunay triangulation of a node list in the xy plane by inserting nodes one at a time.
 * Each node is located in the current triangles, splits the triangle or side it falls on, and
 * edges are then swapped until the circumcircle test holds around it. The starting triangles come
 * either from a fan over the convex hull or from a temporary triangle enclosing all nodes, which
 * is taken away at the end. The enclosing corners and the duplicate count are file-wide state, so
 * only one triangulation can run at a time. When a run is cancelled or cannot create an element,
 * its elements are all deleted.
 */
#include "geom/mesh/record/MeshTriangulator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "base/geom/PointTests.h"
#include "base/geom/Tolerance.h"
#include "base/progress/Progress.h"
#include "data/materials/MaterialList.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/record/MeshPointLocation.h"
#include "geom/mesh/record/MeshRecord.h"
#include "platform/BusyState.h"
#include "platform/MessageBoxes.h"

namespace {

constexpr int kProgressNodes = 250;

// Adds up over successive runs until meResetDuplicateNodeCount is called.
int duplicateNodes = 0;
// The corners live in the caller's node list during a run, so they are remembered here to keep
// them out of the insertion order and to find the triangles to remove afterwards.
noderec* enclosing[3] = {nullptr, nullptr, nullptr};

Point3d meshTriangulatorAt(const noderec* n) { return {n->x, n->y, n->z}; }

bool isLinearTriangle(const elementrec* e) { return e && e->numNodes == 3; }

bool isEnclosingNode(const noderec* n) { return n == enclosing[0] || n == enclosing[1] || n == enclosing[2]; }

// A new linked triangle with the default material; null (reported) when it cannot be made.
elementrec* newTriangle(elementlisttype& list, int material, noderec* a, noderec* b, noderec* c) {
  elementrec* e = nullptr;
  elNewElement(&list, &e, material, 3, -1);
  if (!e) return nullptr;
  e->nodes = {a, b, c};
  noAddElementToNodes(e);
  elComputeCentroid(e);
  return e;
}

// Keeps the use lists of both nodes in step with the corner change. The centroid is not updated
// here; callers recompute it once the element has its final corners.
void setCorner(elementrec* e, int position, noderec* node) {
  noRemoveElementFromNode(e->nodes[position], e);
  e->nodes[position] = node;
  noAddElementToNode(node, e, position);
}

// Takes the element off its nodes' use lists before freeing it.
void deleteLinkedElement(elementlisttype& list, elementrec* element) {
  elDeleteElementAndFreeNodes(nullptr, &list, &element);
}

void deleteAllElements(elementlisttype& list) {
  elDeleteAllElements(&list);
  elInitElementList(&list);
  // The point search may remember one of the elements just freed.
  meForgetRememberedHandle();
}

// The side opposite the node's corner, tested against the neighbour across it.
void swapOppositeSide(elementrec* e, const noderec* node) {
  // Side i runs from corner i to corner i + 1, so the side opposite corner q is q + 1: for q = 0
  // it joins corners 1 and 2. On the outer border there is no neighbour and the swap test returns
  // false.
  const int q = elGetNodeIndex(e, node);
  meiSwapEdgeIfNotDelaunay(e, elGetEdgeNeighbor(e, (q + 1) % 3));
}

// Position along a Hilbert curve over a 2^16 grid of the nodes' box: nodes inserted in this order
// are near their predecessor, so each walk is a few steps.
std::uint64_t hilbertIndex(std::uint32_t x, std::uint32_t y) {
  std::uint64_t d = 0;
  for (std::uint32_t s = 1u << 15; s > 0; s >>= 1) {
    const std::uint32_t rx = (x & s) ? 1 : 0, ry = (y & s) ? 1 : 0;
    // Each pass picks a quadrant of the current square and adds its rank times the cells in one
    // quadrant. The ranks for (rx, ry) are (0,0) 0, (0,1) 1, (1,1) 2 and (1,0) 3.
    d += static_cast<std::uint64_t>(s) * s * ((3 * rx) ^ ry);
    if (ry == 0) {
      // Mirrors only the bits below s, the ones later passes still read. Together with the swap
      // this turns the curve inside the quadrant so that its ends meet those of the neighbouring
      // quadrants.
      if (rx == 1) x = s - 1 - (x & (s - 1)) + (x & ~(s - 1)), y = s - 1 - (y & (s - 1)) + (y & ~(s - 1));
      std::swap(x, y);
    }
  }
  return d;
}

std::vector<noderec*> insertionOrder(nodelistrec& nodes) {
  std::vector<noderec*> order;
  double xmin = INFINITY, ymin = INFINITY, xmax = -INFINITY, ymax = -INFINITY;
  for (noderec* n = nodes.first.get(); n; n = n->next.get()) {
    // Midside nodes never become triangle corners, and the enclosing corners are already in the
    // mesh.
    if ((n->flags & NODE_MIDSIDE) || isEnclosingNode(n)) continue;
    order.push_back(n);
    xmin = std::min(xmin, n->x), xmax = std::max(xmax, n->x);
    ymin = std::min(ymin, n->y), ymax = std::max(ymax, n->y);
  }
  // Scales the box to 0..65535: with x from 100 to 300, x = 200 maps to 32767. If all nodes share
  // one x or y, the scale is 0, which avoids a division by zero.
  const double sx = xmax > xmin ? 65535.0 / (xmax - xmin) : 0.0, sy = ymax > ymin ? 65535.0 / (ymax - ymin) : 0.0;
  std::vector<std::pair<std::uint64_t, noderec*>> keyed;
  keyed.reserve(order.size());
  for (noderec* n : order)
    keyed.emplace_back(hilbertIndex(static_cast<std::uint32_t>((n->x - xmin) * sx),
                                    static_cast<std::uint32_t>((n->y - ymin) * sy)),
                       n);
  // Nodes in the same grid cell keep their list order, so the same list gives the same insertion
  // order.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < keyed.size(); ++i) order[i] = keyed[i].second;
  return order;
}

// The walk from the previous find, then a scan of every triangle when the walk gives up.
bool locate(const elementlisttype& elements, mehandle* handle, const noderec* n) {
  bool notFound = true;
  meWalkToPoint(elements, handle, n->x, n->y, &notFound);
  if (!notFound) return true;
  for (mehandle h = meFirstHandle(elements); h.element; h = meNextHandle(h)) {
    if (!mePointInHandle(h, n->x, n->y)) continue;
    *handle = h;
    return true;
  }
  *handle = meFirstHandle(elements);
  // The handle goes back to the first element so that the next walk starts from a valid place.
  return false;
}

}  // namespace

int meGetDuplicateNodeCount() { return duplicateNodes; }
void meResetDuplicateNodeCount() { duplicateNodes = 0; }

// Solves the two perpendicular bisector equations by Cramer's rule; h is the determinant and is 0
// when the corners are collinear, in which case the other outputs stay untouched. For (0,0),
// (2,0), (0,2): h = -4, l = -2, m = 0, so the centre is (1,1) and r2 is 2.
void meiCircumcircle(const elementrec* t, double* cx, double* cy, double* r2, bool* degenerate) {
  const noderec *a = t->nodes[0], *b = t->nodes[1], *c = t->nodes[2];
  const double x0 = a->x, y0 = a->y, x1 = b->x, y1 = b->y, x2 = c->x, y2 = c->y;
  const double h = (x0 - x1) * (y2 - y1) - (y0 - y1) * (x2 - x1);
  *degenerate = h == 0.0;
  if (*degenerate) return;
  const double l = (x0 - x1) * (x0 + x1) / 2.0 + (y0 - y1) * (y1 + y0) / 2.0;
  const double m = (x2 - x1) * (x1 + x2) / 2.0 + (y2 - y1) * (y2 + y1) / 2.0;
  *cx = ((y2 - y1) * l - (y0 - y1) * m) / h;
  *cy = ((x0 - x1) * m - (x2 - x1) * l) / h;
  *r2 = (x0 - *cx) * (x0 - *cx) + (y0 - *cy) * (y0 - *cy);
}

bool meiInCircumcircle(const elementrec* u, int j, const elementrec* t) {
  double cx = 0.0, cy = 0.0, r2 = 0.0;
  bool degenerate = false;
  meiCircumcircle(t, &cx, &cy, &r2, &degenerate);
  // A triangle without area has no circle; answering true makes the caller swap it away.
  if (degenerate) return true;
  const noderec* v = u->nodes[j];
  // The node must be inside by more than the tolerance. The fourth corner of a square lies on the
  // circle, gives a difference of about 0 and causes no swap; otherwise the two diagonals could
  // replace each other endlessly.
  return std::sqrt(r2) - std::hypot(v->x - cx, v->y - cy) > gmTolerance;
}

bool meiSwapEdgeIfNotDelaunay(elementrec* t, elementrec* n) {
  if (!isLinearTriangle(t) || !isLinearTriangle(n)) return false;
  // Each triangle numbers the shared side in its own way, so both indices are needed. A negative
  // one means that the two are not neighbours.
  const int k = elGetEdgeToNeighbor(n, t);
  const int kt = elGetEdgeToNeighbor(t, n);
  if (k < 0 || kt < 0) return false;
  const int vAt = (k + 2) % 3;
  if (!meiInCircumcircle(n, vAt, t)) return false;
  // t = (t0, t1, p), n = (t1, t0, v): the diagonal t0-t1 becomes p-v, t = (t0, v, p), n = (t1, p, v).
  noderec* p = t->nodes[(kt + 2) % 3];
  noderec* v = n->nodes[vAt];
  setCorner(t, (kt + 1) % 3, v);
  setCorner(n, (k + 1) % 3, p);
  elComputeCentroid(t);
  elComputeCentroid(n);
  // The two sides taken over from n, t0-v and v-t1, now face p and may fail the test in turn.
  // Passing t and n in this role lets the swaps spread outward from p.
  meiSwapEdgeIfNotDelaunay(t, elGetEdgeNeighbor(t, kt));
  meiSwapEdgeIfNotDelaunay(n, elGetEdgeNeighbor(n, (k + 2) % 3));
  return true;
}

// Only x and y are compared, so a node above or below a corner counts as a duplicate whatever its
// z. The node is deleted from the list, and the caller must not use it afterwards.
bool meiRemoveDuplicateNode(const elementrec* triangle, nodelistrec& holder, noderec** node) {
  for (const noderec* corner : triangle->nodes) {
    if (!gmPointsEqual2D(corner->x, corner->y, (*node)->x, (*node)->y, gmTolerance)) continue;
    ++duplicateNodes;
    noDeleteNode(&holder, node);
    return true;
  }
  return false;
}

// False means only that a new triangle could not be made. True also covers a node deleted as a
// duplicate and a node left unconnected because the triangle, or the neighbour across the side it
// lies on, is not a linear triangle.
bool meiInsertNodeIntoTriangulation(nodelistrec& holder, elementlisttype& elements, noderec** node,
                                    elementrec* t) {
  if (meiRemoveDuplicateNode(t, holder, node)) return true;
  if (!isLinearTriangle(t)) return true;
  noderec* p = *node;
  noderec* c[3] = {t->nodes[0], t->nodes[1], t->nodes[2]};
  // Stays -1 when the node lies on none of the three sides, which selects the split into three
  // triangles.
  int side = -1;
  for (int s = 0; s < 3 && side < 0; ++s)
    if (mePointOnLine(meshTriangulatorAt(c[s]), meshTriangulatorAt(c[(s + 1) % 3]), meshTriangulatorAt(p))) side = s;

  if (side < 0) {
    // Inside: t becomes (c0, p, c2); the copies (c0, c1, p) and (p, c1, c2).
    elementrec* first = newTriangle(elements, t->material, c[0], c[1], p);
    elementrec* second = first ? newTriangle(elements, t->material, p, c[1], c[2]) : nullptr;
    // Both copies are made before t is touched, so on failure removing the first one restores the
    // mesh.
    if (!second) {
      deleteLinkedElement(elements, first);
      return false;
    }
    setCorner(t, 1, p);
    elComputeCentroid(t);
    // The swaps run after all three triangles are linked, since they rely on finding neighbours.
    // Each call looks up p's corner again, so an earlier swap does not disturb a later one.
    swapOppositeSide(first, p);
    swapOppositeSide(second, p);
    swapOppositeSide(t, p);
    return true;
  }

  // On the side s to e (opposite o): both triangles on it split meshTriangulatorAt p, the kept records on c_s's side.
  const int s = side, e = (side + 1) % 3;
  // Null on the outer border, where only t is split and two triangles result instead of four.
  elementrec* f = elGetEdgeNeighbor(t, s);
  if (f && !isLinearTriangle(f)) return true;
  ElementSlots<noderec*> tCopy = t->nodes;
  // With s = 0 the copy becomes (p, c1, c2), and t later becomes (c0, p, c2). The copy of f takes
  // f's own material, so a material boundary along the side is kept.
  tCopy[s] = p;
  elementrec* copyT = newTriangle(elements, t->material, tCopy[0], tCopy[1], tCopy[2]);
  if (!copyT) return false;
  elementrec* copyF = nullptr;
  int kf = -1;
  if (f) {
    kf = elGetEdgeToNeighbor(f, t);  // f's side runs from c_e (meshTriangulatorAt kf) to c_s
    ElementSlots<noderec*> fCopy = f->nodes;
    fCopy[(kf + 1) % 3] = p;
    copyF = newTriangle(elements, f->material, fCopy[0], fCopy[1], fCopy[2]);
    if (!copyF) {
      deleteLinkedElement(elements, copyT);
      return false;
    }
  }
  // The kept records change only once all copies exist, so the failure exits above leave them as
  // they were.
  setCorner(t, e, p);
  elComputeCentroid(t);
  if (f) {
    setCorner(f, kf, p);
    elComputeCentroid(f);
  }
  for (elementrec* changed : {t, copyT, f, copyF})
    if (changed) swapOppositeSide(changed, p);
  return true;
}

// Gift wrapping from start to end: from the current node p, the outermost remaining candidate
// becomes the next hull node. The end node must be among the candidates, because reaching it is
// what stops the wrap.
void meiWrapHullChain(noderec* start, noderec* end, nodelistrec& candidates, nodelistrec& hull,
                      nodelistrec& interior) {
  if (candidates.numNodes == 1) {
    noMoveNodeToList(candidates.first.get(), &candidates, &hull);
    return;
  }
  noderec* p = start;
  while (p != end && candidates.first) {
    noderec* f = candidates.first.get();
    for (noderec* r = f->next.get(); r;) {
      // Moving r to another list changes its link, so the successor is read first.
      noderec* next = r->next.get();
      // A node not on the outer side of the line from p to end cannot be on the rest of this
      // chain, so it is set aside as interior.
      if (!mePointLeftOfLine(meshTriangulatorAt(p), meshTriangulatorAt(r), meshTriangulatorAt(end)))
        noMoveNodeToList(r, &candidates, &interior);
      else if (!mePointLeftOfLine(meshTriangulatorAt(p), meshTriangulatorAt(f), meshTriangulatorAt(r)))
        f = r;
      r = next;
    }
    noMoveNodeToList(f, &candidates, &hull);
    p = f;
  }
  // Whatever the wrap did not reach lies inside the hull; no node is dropped.
  while (candidates.first) noMoveNodeToList(candidates.first.get(), &candidates, &interior);
}

void meiBuildConvexHull(nodelistrec& nodes, nodelistrec& interior) {
  if (nodes.numNodes == 3) {
    noderec* a = nodes.first.get();
    noderec* b = a->next.get();
    // The fan takes list neighbours in reverse, so the signed area of its triangle is the opposite
    // of the list's. A list with positive area is therefore reordered to give a triangle with
    // positive area.
    if (meTriangleSignedArea(meshTriangulatorAt(a), meshTriangulatorAt(b), meshTriangulatorAt(b->next.get())) > 0.0) noMoveNodeToList(b, &nodes, &nodes);
    return;
  }
  // The lowest and highest nodes are on the hull for certain and split it into two chains. The
  // list must not be empty here.
  noderec *lo = nodes.first.get(), *hi = lo;
  for (noderec* n = lo->next.get(); n; n = n->next.get()) {
    if (n->y > hi->y)
      hi = n;
    else if (n->y < lo->y)
      lo = n;
  }
  nodelistrec right, left;
  noMoveNodeToList(lo, &nodes, &right);
  noMoveNodeToList(hi, &nodes, &right);
  while (noderec* n = nodes.first.get())
    noMoveNodeToList(n, &nodes, mePointLeftOfLine(meshTriangulatorAt(lo), meshTriangulatorAt(n), meshTriangulatorAt(hi)) ? &right : &left);
  // With nothing on the other side, lo to hi is itself a border of the hull. Nodes lying on it are
  // handed to the second chain, which closes the hull along that line.
  if (!left.first) {
    for (noderec* n = right.first.get(); n;) {
      noderec* next = n->next.get();
      if (n != lo && n != hi && mePointOnLine(meshTriangulatorAt(lo), meshTriangulatorAt(hi), meshTriangulatorAt(n))) noMoveNodeToList(n, &right, &left);
      n = next;
    }
  }
  noMoveNodeToList(lo, &right, &nodes);
  meiWrapHullChain(lo, hi, right, nodes, interior);
  // A node is in one list at a time, so lo leaves the hull to serve as the end of the second chain
  // and returns to it when that chain is wrapped.
  noMoveNodeToList(lo, &nodes, &left);
  meiWrapHullChain(hi, lo, left, nodes, interior);
}

// Repeats whole passes, because a swap can spoil edges already checked, and stops after a pass
// without swaps. Returns true only when Escape ended it.
bool meiSwapEdgesUntilDelaunay(elementlisttype& elements) {
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (elementrec* e = elements.head; e; e = e->next) {
      for (int side = 0; side < 3; ++side)
        if (meiSwapEdgeIfNotDelaunay(e, elGetEdgeNeighbor(e, side))) swapped = true;
      if (ouEscapePressed()) {
        ouBeep();
        return true;
      }
    }
  }
  return false;
}

meTriangulationEnd meiTriangulateConvexHull(nodelistrec& nodes, elementlisttype& elements) {
  const int material = mlGetDefaultMaterialId();
  noderec* h0 = nodes.first.get();
  // A fan around the first hull node: 5 nodes give 3 triangles, and fewer than 3 nodes give none.
  for (noderec* a = h0 ? h0->next.get() : nullptr; a && a->next; a = a->next.get()) {
    if (newTriangle(elements, material, h0, a->next.get(), a)) continue;
    deleteAllElements(elements);
    return meTriangulationEnd::OutOfMemory;
  }
  return meiSwapEdgesUntilDelaunay(elements) ? meTriangulationEnd::Cancelled : meTriangulationEnd::Done;
}

meTriangulationEnd meiTriangulateSmallNodeSet(nodelistrec& nodes, elementlisttype& elements) {
  nodelistrec interior;
  meiBuildConvexHull(nodes, interior);
  meTriangulationEnd end = meiTriangulateConvexHull(nodes, elements);
  mehandle handle = meFirstHandle(elements);
  while (end == meTriangulationEnd::Done && interior.first) {
    noderec* n = interior.first.get();
    // The node joins the main list before insertion, because a duplicate is deleted from the list
    // passed as its holder.
    noMoveNodeToList(n, &interior, &nodes);
    if (locate(elements, &handle, n) && !meiInsertNodeIntoTriangulation(nodes, elements, &n, handle.element))
      end = meTriangulationEnd::OutOfMemory;
    else if (ouEscapePressed())
      end = meTriangulationEnd::Cancelled;
  }
  if (end != meTriangulationEnd::Done) deleteAllElements(elements);
  // After an early end the nodes not yet inserted go back to the caller's list, so they are not
  // lost with the local one.
  noAppendNodeList(&nodes, &interior);
  return end;
}

// Makes a right triangle around the nodes' box with a margin of a fifth of its size. A box from
// (0,0) to (10,10) gives corners (-2,26), (-2,-2) and (26,-2); the long side is x + y = 24, beyond
// the box corner at 20.
bool meiMakeEnclosingTriangle(nodelistrec& nodes, elementlisttype& elements) {
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  bool first = true;
  for (const noderec* n = nodes.first.get(); n; n = n->next.get()) {
    const float x = static_cast<float>(n->x), y = static_cast<float>(n->y);
    if (first) {
      xmin = xmax = x, ymin = ymax = y, first = false;
      continue;
    }
    if (x > xmax) xmax = x; else if (x < xmin) xmin = x;
    if (y > ymax) ymax = y; else if (y < ymin) ymin = y;
  }
  float dx = xmax - xmin, dy = ymax - ymin;
  // A box without width or height would give a triangle without area, so a size of 100 is used
  // instead.
  if (dx == 0.0f) dx = 100.0f;
  if (dy == 0.0f) dy = 100.0f;
  const float d = 0.2f * dx, e = 0.2f * dy;
  const float x0 = xmin - d, x1 = xmin + 2.0f * dx + 3.0f * d, y0 = ymin - e, y1 = ymin + 2.0f * dy + 3.0f * e;
  const double corners[3][2] = {{x0, y1}, {x0, y0}, {x1, y0}};
  for (int i = 0; i < 3; ++i) {
    enclosing[i] = noNewListNode(&nodes, false, true);
    enclosing[i]->flags &= ~NODE_MIDSIDE;
    enclosing[i]->x = corners[i][0], enclosing[i]->y = corners[i][1], enclosing[i]->z = 0.0;
  }
  if (newTriangle(elements, mlGetDefaultMaterialId(), enclosing[0], enclosing[1], enclosing[2])) return true;
  for (noderec*& corner : enclosing) noDeleteNode(&nodes, &corner);
  return false;
}

meTriangulationEnd meiInsertAllNodes(elementlisttype& elements, nodelistrec& nodes) {
  // The order is fixed before the loop, since inserting a duplicate removes it from the list that
  // would otherwise be walked.
  const std::vector<noderec*> order = insertionOrder(nodes);
  EProgress progress;
  const bool withProgress = nodes.numNodes > kProgressNodes;
  if (withProgress) progress.Begin("Triangulating...", 0.01);
  mehandle handle = meFirstHandle(elements);
  for (size_t i = 0; i < order.size(); ++i) {
    noderec* n = order[i];
    if (!locate(elements, &handle, n))
      ouBeep();
    else if (!meiInsertNodeIntoTriangulation(nodes, elements, &n, handle.element))
      return meTriangulationEnd::OutOfMemory;
    if (ouEscapePressed()) return meTriangulationEnd::Cancelled;
    // Progress is rounded down to whole percent: node 7 of 300 gives 0.02.
    if (withProgress) progress.Update(std::floor(100.0 * (i + 1) / order.size()) / 100.0);
  }
  return meTriangulationEnd::Done;
}

void meiRemoveEnclosingElements(elementlisttype& elements, nodelistrec&) {
  // Deleting an element takes it off its corners' use lists, so the inner loop ends when no
  // triangle touches the corner any more.
  for (noderec* corner : enclosing) {
    if (!corner) continue;
    while (corner->elementUses) deleteLinkedElement(elements, corner->elementUses->element);
  }
}

meTriangulationEnd meiTriangulateInEnclosingTriangle(elementlisttype& elements, nodelistrec& nodes) {
  if (!meiMakeEnclosingTriangle(nodes, elements)) return meTriangulationEnd::OutOfMemory;
  const meTriangulationEnd end = meiInsertAllNodes(elements, nodes);
  if (end == meTriangulationEnd::Done)
    meiRemoveEnclosingElements(elements, nodes);
  else
    deleteAllElements(elements);
  meForgetRememberedHandle();
  // The corners go last, after every element that refers to them has been deleted, and they go on
  // each outcome so that the caller's list holds only its own nodes.
  for (noderec*& corner : enclosing) noDeleteNode(&nodes, &corner);
  return end;
}
