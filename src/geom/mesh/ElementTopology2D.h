#pragma once
// Walking the 2D mesh: corner arithmetic that steps over midside nodes, the element holding a directed
// edge, the neighbour across an edge, boundary walks, areas and normals, overlap tests, the diagonal
// swap and the bucket search. Nodes of a 2D element run counter-clockwise seen from above; in 6- and
// 8-node elements the corners stand at the even positions and the midside nodes between them.
#include <vector>

#include "geom/mesh/ElementRecords.h"

int elNextNode(const elementrec* element, int position);
int elPrevNode(const elementrec* element, int position);
// Corners are every node of a linear element and every other node of a quadratic one. Inline and
// without division: the neighbour searches, the renumbering front and the refinement ask for corners
// millions of times.
inline bool elIsTriangle2D(const elementrec* element) { return element->numNodes == 3 || element->numNodes == 6; }
inline bool elIsQuad2D(const elementrec* element) {
  return element->numNodes == 4 || element->numNodes == 8 || element->numNodes == 12 || element->numNodes == 16;
}
inline int elNumCorners(const elementrec* element) {
  if (elIsTriangle2D(element)) return 3;
  return (element->numNodes == 4 || element->numNodes == 8) ? 4 : 0;
}
inline bool elIsLinear2D(const elementrec* element) { return element->numNodes == 3 || element->numNodes == 4; }
inline int elNextCorner(const elementrec* element, int position) {
  const int n = element->numNodes, next = position + (elIsLinear2D(element) ? 1 : 2);
  return next >= n ? next - n : next;
}
inline int elPrevCorner(const elementrec* element, int position) {
  const int n = element->numNodes, previous = position - (elIsLinear2D(element) ? 1 : 2);
  return previous < 0 ? previous + n : previous;
}

// The first element of a's use list whose node after a is b, with the two positions; null when none.
elementrec* elFindElementWithEdge(const noderec* a, const noderec* b, int* positionOfA, int* positionAfterA);
bool elFindElementWithEdgeChecked(const noderec* a, const noderec* b, elementrec** element, int* positionOfA,
                                  int* positionAfterA);
// The element holding the directed edge b to a (b is the corner before a); null when none.
elementrec* elFindElementWithPrevCorner(const noderec* a, const noderec* b);
bool elNodesShareEdge(const noderec* a, const noderec* b);
// The midside node of the edge a to b as the first element holding it has it; linear is set when that
// element is linear. Both outputs are cleared first.
void elFindMidsideNode(const noderec* a, const noderec* b, noderec** midside, bool* linear);
// The element across the edge starting at the position; null on the mesh boundary.
elementrec* elGetEdgeNeighbor(const elementrec* element, int position);
// The corner position whose edge neighbour is the given (adjacent) element.
int elGetEdgeToNeighbor(const elementrec* element, const elementrec* neighbor);

bool elIsBoundaryNode(const noderec* node);
// The boundary node after (before) the node, walking around it; null for an interior node.
noderec* elGetNextBoundaryNode(const noderec* node);
noderec* elGetPrevBoundaryNode(const noderec* node);

// Sum of the signed areas of the sub-triangles (one for 3 nodes, else a fan about the centroid).
double elComputeArea2D(const elementrec* element);
// Some sub-triangle has a signed area below 1e-6 (inverted ones included).
bool elHasTinyTriangle(const elementrec* element);
// At some corner the triangle of the corner and its two neighbouring corners has a signed plan area
// below 1e-6: the element is folded or degenerate there.
bool elIsIllFormed(const elementrec* element);
void elComputeNormal2D(Point3d* normal, const elementrec* element);
bool elFacesUp2D(const elementrec* element);
// Whether the plan point lies in one of the element's sub-triangles.
bool mePointInElement(const elementrec* element, double x, double y);

// The 2D mesh's duplicate tolerance ("2D Meshes", "Duplicate Tolerance"): below it two directions
// count as parallel.
extern double el2DMeshDuplicateTolerance;
// Plan segments a-b and c-d cross (ends included); never when they share an end node or are parallel.
bool elSegmentsIntersect(const noderec* a, const noderec* b, const noderec* c, const noderec* d);
bool elElementsOverlap(const elementrec* a, const elementrec* b);
// A 4- or 8-node element whose diagonals do not each separate the other two corners (in plan);
// false for triangles.
bool elQuadNotConvex(const elementrec* element);
bool elOverlapsNeighbors(const elementrec* element);

// Swaps the diagonal of two adjacent triangles when the quadrilateral is strictly convex and no new
// angle at the diagonal's ends is 10 degrees or less; false, with nothing changed, otherwise.
bool elSwapEdge(elementrec* a, elementrec* b);

// The mesh module's decision for one pair of adjacent triangles: swap their diagonal when that
// improves them, and tell whether it did.
using elSwapIfBetter = bool (*)(elementrec* a, elementrec* b, int option);
// Iterated swapping over the marked triangles (all of the list when the selection is empty), pass
// after pass while a pass changed something; Escape between elements sets the abort flag. The
// selection is emptied.
void elSwapEdgesIterate(elementlisttype* list, std::vector<elementrec*>& selection, int option, bool* abort,
                        elSwapIfBetter swapIfBetter);

// Fills the odd positions of an element that already has its quadratic node count, sharing the
// midside nodes its neighbours have and adding the others (flagged as made by this operation) to
// the node list. A linear neighbour undoes the conversion; either failure sets failed.
void elCreateMidsideNodes(nodelistrec* nodes, elementrec* element, bool* failed);

// Sorts the nodes by angle about their mean, then rotates so that the node first at start leads.
void elSortNodesByAngle(std::vector<noderec*>& nodes, int start);

// The uniform grid of buckets over the 2D mesh that point location searches.
struct elBucketGrid {
  double x0 = 0.0, y0 = 0.0, dx = 1.0, dy = 1.0;
  int ni = 0, nj = 0;
  std::vector<std::vector<elementrec*>> buckets;  // column-major: bucket (i, j) at i * nj + j
};
elementrec* elFindElementInBuckets(const elBucketGrid& grid, double x, double y);

// The record with the 1-based id in an id table (position 0 holds id 1); null outside the table.
elementrec* elLookupById(int id, const std::vector<elementrec*>& table);
noderec* elLookupById(int id, const std::vector<noderec*>& table);
