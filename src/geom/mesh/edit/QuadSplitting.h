#pragma once
// Splitting 2D quadrilaterals into two triangles each: one quadrilateral, the selected ones, or the
// whole mesh subdomain by subdomain. The shorter diagonal is preferred; in marked-node mode a
// diagonal ending at a marked node (a junction of the 1D mesh) is avoided. A diagonal that would
// leave a triangle of negative area gives way to the other.
#include "geom/mesh/ElementRecords.h"

class E1DMesh;
struct meshrec;

// Splits a 4- or 8-node element; the second triangle is new, of the same material and subdomain.
// False, with the element left as it was, when the new element or midside node cannot be made.
bool meSplitQuadrilateral(elementlisttype& list, meshrec& mesh, elementrec* quad, bool markedNodeMode);
// The selected quadrilaterals from the first element on (the selection is cleared), or, with none
// selected, every quadrilateral of the mesh; a mesh of subdomains is split one subdomain at a time
// and the hidden ones hidden again. The question whether to split the whole mesh is the caller's.
// A failed split ends it at once. "There are no elements to split." when the mesh has no elements.
void meSplitQuadrilaterals(elementrec* first, elementlisttype& list, meshrec& mesh, const E1DMesh* oneD);
// Node mark 1 for every node at exactly the plan place of a point the 1D mesh repeats.
void meMarkNodesAt1DJunctions(const E1DMesh* oneD, meshrec& mesh);
