#include "geom/meshrefine/HexColumnsToWedges.h"

#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/meshrefine/CoarseRefinement.h"
#include "geom/meshrefine/SubElements.h"

bool mriAllWedgesMesh = false;

namespace {

// One way to cut a hexahedron: the two parallel diagonals (top and bottom face) that span the
// cutting plane, the new wedge and what the hexahedron's own record becomes.
struct WedgeCut {
  int diagonals[2][2];
  int made[6];
  int kept[6];
};

// By the hexahedron's top face: 0 or 1 (and any other value), 2 or 4, 3 or 5.
constexpr WedgeCut kCuts[3][2] = {
    {{{{0, 2}, {4, 6}}, {2, 3, 0, 6, 7, 4}, {0, 1, 2, 4, 5, 6}},
     {{{1, 3}, {5, 7}}, {1, 2, 3, 5, 6, 7}, {0, 1, 3, 4, 5, 7}}},
    {{{{0, 5}, {3, 6}}, {3, 6, 7, 0, 5, 4}, {3, 2, 6, 0, 1, 5}},
     {{{1, 4}, {2, 7}}, {3, 2, 7, 0, 1, 4}, {2, 6, 7, 1, 5, 4}}},
    {{{{1, 6}, {0, 7}}, {0, 3, 7, 1, 2, 6}, {0, 7, 4, 1, 6, 5}},
     {{{2, 5}, {3, 4}}, {0, 3, 4, 1, 2, 5}, {3, 7, 4, 2, 6, 5}}},
};

int cutRow(int top) {
  if (top == 2 || top == 4) return 1;
  if (top == 3 || top == 5) return 2;
  return 0;
}

bool isPair(const elementrec* hexahedron, const int* corners, const noderec* p, const noderec* q) {
  const noderec* a = hexahedron->nodes[corners[0]];
  const noderec* b = hexahedron->nodes[corners[1]];
  return (a == p && b == q) || (a == q && b == p);
}

const WedgeCut* cutThrough(const elementrec* hexahedron, int top, const noderec* p, const noderec* q) {
  for (const WedgeCut& cut : kCuts[cutRow(top)])
    for (const int* diagonal : cut.diagonals)
      if (isPair(hexahedron, diagonal, p, q)) return &cut;
  return nullptr;
}

// Whether an element around a has an edge from a to b.
bool nodesShareEdge(const noderec* a, const noderec* b) {
  for (const elementlinkrec* use = a->elementUses; use; use = use->next) {
    noderec* neighbors[4];
    int count = 0;
    if (!elGetAdjacentNodes(use->element, a, neighbors, &count)) continue;
    for (int i = 0; i < count; ++i)
      if (neighbors[i] == b) return true;
  }
  return false;
}

elementrec* hexahedronAcross(const elementrec* e, int face) {
  elementrec* other = face < 0 ? nullptr : elGetAdjacentElement(e, face);
  return other && other->numNodes == 8 ? other : nullptr;
}

// The corner of e's bottom face below the top corner: the first joined to it by an element edge.
const noderec* cornerBelow(const elementrec* e, const noderec* top) {
  noderec* corners[4] = {};
  int count = 0;
  elGetFaceNodes(e, elGetBottomFace(e), &corners[0], &corners[1], &corners[2], &corners[3], &count);
  for (int i = 0; i < count; ++i)
    if (nodesShareEdge(top, corners[i])) return corners[i];
  return nullptr;
}

// Splits the column of hexahedra that holds e from its top element down; false on failure.
bool splitColumn(elementrec* e) {
  elementrec* top = e;
  while (elementrec* above = hexahedronAcross(top, elGetTopFace(top))) top = above;
  const int t = elGetTopFace(top);
  if (t < 0) return false;
  noderec* f[4] = {};
  int count = 0;
  elGetFaceNodes(top, t, &f[0], &f[1], &f[2], &f[3], &count);
  int choice = 0;
  if (mriChooseBetweenQuadDiagonals(f[3], f[0], f[2], f[1], &choice) != 0) return false;
  const noderec* p = choice == 1 ? f[0] : f[1];
  const noderec* q = choice == 1 ? f[2] : f[3];
  for (elementrec* current = top; current;) {
    elementrec* below = hexahedronAcross(current, elGetBottomFace(current));
    const noderec* nextP = below ? cornerBelow(current, p) : nullptr;
    const noderec* nextQ = below ? cornerBelow(current, q) : nullptr;
    if (mriSplitHexToWedges(current, t, p, q)) return false;
    if (below && (!nextP || !nextQ)) return false;
    current = below;
    p = nextP;
    q = nextQ;
  }
  // A column that did not reach e down from its top is no column: the walk would meet e again.
  return e->numNodes == 6;
}

}  // namespace

bool mriSplitHexToWedges(elementrec* hexahedron, int top, const noderec* p, const noderec* q) {
  if (hexahedron->numNodes != 8) return true;
  const WedgeCut* cut = cutThrough(hexahedron, top, p, q);
  if (!cut) return true;
  noderec* corners[8];
  for (int i = 0; i < 8; ++i) corners[i] = hexahedron->nodes[i];
  noderec* made[6];
  for (int i = 0; i < 6; ++i) made[i] = corners[cut->made[i]];
  elementrec* other = mriNewSubElement(hexahedron, 6, made);
  if (!other) return true;
  mriUnlinkFromNodes(hexahedron);
  if (elResizeElement(hexahedron, 6) != 0) {
    elDeleteElement(&me3DMesh().elements, &other);
    noAddElementToNodes(hexahedron);
    return true;
  }
  for (int i = 0; i < 6; ++i) hexahedron->nodes[i] = corners[cut->kept[i]];
  noAddElementToNodes(hexahedron);
  noAddElementToNodes(other);
  elComputeCentroid(hexahedron);
  elComputeCentroid(other);
  return false;
}

void mriSplitHexColumnsToWedges() {
  meshrec& mesh = me3DMesh();
  // The new wedges go to the list head, so resuming after the last element that was no hexahedron
  // (or at the head) passes over them and finds the next column.
  elementrec* lastOther = nullptr;
  for (elementrec* e = mesh.elements.head; e;) {
    if (e->numNodes != 8) {
      lastOther = e;
      e = e->next;
      continue;
    }
    if (!splitColumn(e)) return;
    e = lastOther ? lastOther->next : mesh.elements.head;
  }
}
