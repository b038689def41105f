#include "geom/meshrefine/VerticalColumns.h"

#include <new>

#include "base/Messages.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/meshrefine/TransitionArray.h"

namespace {

// Scratch bit of the node check: the element has been found to stand upright.
constexpr unsigned char kColumnChecked = 0x10;

std::vector<elementrec*> columnElementList;

bool isSelected(const elementrec* e) { return (e->flags & ELEMENT_SELECTED) != 0; }

bool isColumnShape(const elementrec* e) { return e->numNodes == 8 || e->numNodes == 6; }

// A wedge stands in a column only on one of its triangles.
bool liesOnItsSide(const elementrec* e, int bottomOrTop) {
  return e->numNodes == 6 && bottomOrTop != 0 && bottomOrTop != 1;
}

bool standsUpright(const elementrec* e) {
  if (!isColumnShape(e)) return false;
  const int top = elGetTopFace(e);
  return top >= 0 && elGetOppositeFace(e, top) == elGetBottomFace(e);
}

int faceCorners(const elementrec* e, int face, noderec* corners[4]) {
  int count = 0;
  elGetFaceNodes(e, face, &corners[0], &corners[1], &corners[2], &corners[3], &count);
  return count;
}

bool cornersPassNodeCheck(const elementrec* e) {
  for (noderec* corner : e->nodes)
    if (!mriCheckColumnsAtNode(corner)) return false;
  return true;
}

void takeIntoColumn(elementrec* e, std::vector<elementrec*>& column) {
  e->flags &= static_cast<unsigned char>(~ELEMENT_SELECTED);
  e->mark = kVisitInColumn;
  column.push_back(e);
}

// The faces around a column element's vertical sides, by the face that is its top.
std::vector<int> lateralFaces(const elementrec* e, int top) {
  if (e->numNodes == 6) return {2, 3, 4};
  switch (top) {
    case 0:
    case 1:
      return {2, 3, 4, 5};
    case 2:
    case 4:
      return {0, 1, 3, 5};
    case 3:
    case 5:
      return {0, 1, 2, 4};
    default:
      return {};
  }
}

// Takes the selected elements stacked on s across `face` (its top going up, its bottom going down)
// into the column; false when the stack leaves the selection or is not a column.
bool takeStack(elementrec* s, int face, bool upward, std::vector<elementrec*>& column) {
  elementrec* e = s;
  for (elementrec* q = elGetAdjacentElement(e, face); q; q = elGetAdjacentElement(e, face)) {
    if (!isSelected(q) || q->mark != 0 || !isColumnShape(q)) return false;
    const int entry = upward ? elGetBottomFace(q) : elGetTopFace(q);
    const int exit = entry < 0 ? -1 : elGetOppositeFace(q, entry);
    if (exit < 0 || liesOnItsSide(q, entry) || elGetAdjacentElement(q, entry) != e) return false;
    if (!cornersPassNodeCheck(q)) return false;
    takeIntoColumn(q, column);
    e = q;
    face = exit;
  }
  return true;
}

bool takeColumn(elementrec* s, std::vector<elementrec*>& column) {
  const int top = elGetTopFace(s);
  if (!isColumnShape(s) || liesOnItsSide(s, top) || !cornersPassNodeCheck(s)) return false;
  takeIntoColumn(s, column);
  const int bottom = top < 0 ? -1 : elGetOppositeFace(s, top);
  if (bottom < 0 || !takeStack(s, top, true, column) || !takeStack(s, bottom, false, column)) return false;
  const std::vector<int> sides = lateralFaces(s, top);
  if (sides.empty()) return false;
  for (int face : sides)
    if (mriSetUpAdjacentColumn(face, s) != 0) return false;
  return true;
}

elementrec* firstSelectedFrom(elementrec* e) {
  while (e && !isSelected(e)) e = e->next;
  return e;
}

// Puts the elements around the face into the transition array and marks its corners; 1 when out of memory.
int prepareTransitionFace(elementrec* e, int face) {
  if (mriPutElemsAdjToFaceInTransArray(e, face) != 0) return 1;
  mriMarkFaceNodes(e, face);
  return 0;
}

// Walks the neighbouring column from n (whose face c lies against the set) up or down, checking that
// each element continues face c against the refined column and preparing that face.
int setUpStack(elementrec* n, int c, bool upward) {
  elementrec* r = n;
  for (;;) {
    const int exit = upward ? elGetTopFace(r) : elGetBottomFace(r);
    elementrec* q = exit < 0 ? nullptr : elGetAdjacentElement(r, exit);
    if (!q) return 0;
    if (!isColumnShape(q)) return 1;
    const int entry = upward ? elGetBottomFace(q) : elGetTopFace(q);
    if (entry < 0 || liesOnItsSide(q, entry) || elGetAdjacentElement(q, entry) != r) return 1;
    c = elGetCorrespondingFace(q, r, c);
    if (c < 0 || !mriCheckColumnsAtFace(q, c)) return 1;
    const elementrec* beside = elGetAdjacentElement(q, c);
    if (beside && !isSelected(beside) && beside->mark != kVisitInColumn) return 1;
    if (prepareTransitionFace(q, c) != 0) return 1;
    r = q;
  }
}

}  // namespace

std::vector<elementrec*>& mriColumnElementList() { return columnElementList; }

int mriCheckColumnsAtNode(noderec* node) {
  for (elementlinkrec* use = node->elementUses; use; use = use->next) {
    elementrec* e = use->element;
    if (e->flags & (ELEMENT_SELECTED | kColumnChecked)) continue;
    if (!standsUpright(e)) return 0;
    e->flags |= kColumnChecked;
  }
  return 1;
}

int mriCheckColumnsAtFace(elementrec* element, int face) {
  noderec* corners[4];
  const int count = faceCorners(element, face, corners);
  for (int i = 0; i < count; ++i)
    if (mriCheckColumnsAtNode(corners[i])) return 1;
  return 0;
}

int mriPutElemsAdjToFaceInTransArray(elementrec* element, int face) {
  noderec* corners[4];
  const int count = faceCorners(element, face, corners);
  for (int i = 0; i < count; ++i)
    if (mriPutElemsAdjToNodeInTransArray(corners[i]) != 0) return 1;
  return 0;
}

void mriMarkFaceNodes(elementrec* element, int face) {
  noderec* corners[4];
  const int count = faceCorners(element, face, corners);
  for (int i = 0; i < count; ++i) corners[i]->mark = 1;
}

int mriSetUpAdjacentColumn(int face, elementrec* element) {
  elementrec* n = elGetAdjacentElement(element, face);
  if (!n || isSelected(n) || n->mark == kVisitInColumn) return 0;
  const int c = elGetNeighborFace(n, element);
  if (c < 0 || !mriCheckColumnsAtFace(n, c)) return 1;
  if (prepareTransitionFace(n, c) != 0) return 1;
  return setUpStack(n, c, true) != 0 || setUpStack(n, c, false) != 0 ? 1 : 0;
}

bool mriFindVerticalColumns(std::vector<elementrec*>& columnElements) {
  columnElements.clear();
  meshrec& mesh = me3DMesh();
  elementrec* s = firstSelectedFrom(mesh.elements.head);
  if (!s) return false;
  for (elementrec* e = mesh.elements.head; e; e = e->next) e->flags &= static_cast<unsigned char>(~kColumnChecked);
  // Each column is entered from its first element in list order; the elements before it are taken
  // or unselected already, so the search for the next start goes on from there.
  try {
    for (; s; s = firstSelectedFrom(s->next)) {
      if (!takeColumn(s, columnElements)) {
        columnElements.clear();
        return false;
      }
    }
  } catch (const std::bad_alloc&) {
    utOutOfMemory("mriFindVerticalColumns");
    columnElements.clear();
    return false;
  }
  return true;
}
