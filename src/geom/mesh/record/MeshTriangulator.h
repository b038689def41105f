#pragma once
// The 2D mesh's own incremental Delaunay triangulator. It works on mesh node and element records:
// each node is located by walking from the previous one, inserted by splitting the triangle or side
// that holds it, and the Delaunay property is restored by recursive diagonal swaps (Lawson). Fewer
// than 20 nodes start from their convex hull (gift wrapping, then a fan swapped to Delaunay); more
// start inside an enclosing triangle whose corners and every triangle touching them go at the end,
// so a few hull triangles may be missing there. Cost: the walks make it about O(n sqrt n) at worst,
// near O(n log n) for the space-filling-curve order the nodes are inserted in. Triangles are linear
// (3-node) and counter-clockwise seen from above; the in-circle test leaves nodes within the global
// tolerance of a circle alone, so cocircular nodes cause no swaps.
#include "data/NodeList.h"
#include "geom/mesh/ElementRecords.h"

// How a triangulation run ended.
enum class meTriangulationEnd { Done, Cancelled, OutOfMemory };

// Nodes removed as duplicates since the last reset (one run of the command).
int meGetDuplicateNodeCount();
void meResetDuplicateNodeCount();

// Fewer than 20 nodes: hull, fan, swaps, then the interior nodes. At least 3 nodes, not all on a
// line. Cancelled or out of memory: no elements are left and every node is back in the list.
meTriangulationEnd meiTriangulateSmallNodeSet(nodelistrec& nodes, elementlisttype& elements);
// 20 nodes or more. The enclosing corners are gone afterwards in every case.
meTriangulationEnd meiTriangulateInEnclosingTriangle(elementlisttype& elements, nodelistrec& nodes);
// Three nodes at the head of the list and the triangle on them; false on an allocation failure
// (nothing made is left behind).
bool meiMakeEnclosingTriangle(nodelistrec& nodes, elementlisttype& elements);
meTriangulationEnd meiInsertAllNodes(elementlisttype& elements, nodelistrec& nodes);
void meiRemoveEnclosingElements(elementlisttype& elements, nodelistrec& nodes);

// Leaves the hull nodes in the list, clockwise from the lowest node, and moves the others into the
// interior list.
void meiBuildConvexHull(nodelistrec& nodes, nodelistrec& interior);
void meiWrapHullChain(noderec* start, noderec* end, nodelistrec& candidates, nodelistrec& hull, nodelistrec& interior);
meTriangulationEnd meiTriangulateConvexHull(nodelistrec& nodes, elementlisttype& elements);
// Passes of swaps until one changes nothing; Escape cancels.
bool meiSwapEdgesUntilDelaunay(elementlisttype& elements);
// Swaps the diagonal shared by t and its neighbour n when n's far corner lies in t's circumcircle,
// then tests the two sides away from t's far corner; true when it swapped.
bool meiSwapEdgeIfNotDelaunay(elementrec* t, elementrec* n);
// Node j of u against the circumcircle of t: inside by more than the tolerance (or t degenerate).
bool meiInCircumcircle(const elementrec* u, int j, const elementrec* t);
void meiCircumcircle(const elementrec* triangle, double* cx, double* cy, double* r2, bool* degenerate);
// True when the node equals a corner of the triangle within the tolerance; it is then deleted from
// the holder and counted, and the pointer cleared.
bool meiRemoveDuplicateNode(const elementrec* triangle, nodelistrec& holder, noderec** node);
// Puts a node of the holder, located in the triangle, into the triangulation. False only when an
// element could not be made; the triangulation is then as it was.
bool meiInsertNodeIntoTriangulation(nodelistrec& holder, elementlisttype& elements, noderec** node,
                                    elementrec* triangle);
