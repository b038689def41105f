#pragma once
// The templates of 2D refinement: triangles and quadrilaterals split completely, and the
// transitions of an element with one marked corner (k0) or, for a quadrilateral, two neighbouring
// ones (k0, k1). Canonical corners kj are the element's corners c[permutation[j]] (none: kj = cj);
// a quadratic element's corners stand at its even positions, and its pieces are quadratic again:
// the old midside nodes of split edges become corners, and each new edge gets its midside node.
// Every template is all or nothing: 0, or 1 with the mesh as it was. With the delete flag the element
// leaves its nodes' use lists and the mesh afterwards; no node is deleted.
struct elementrec;

int mriRefineTriangleFine(elementrec* element, bool deleteParent);
int mriRefineQuadFine(elementrec* element, bool deleteParent);
int mriRefineTriangleCase1(elementrec* element, const int* permutation, bool deleteParent);
int mriRefineQuadCase1(elementrec* element, const int* permutation, bool deleteParent);
int mriRefineQuadCase2(elementrec* element, const int* permutation, bool deleteParent);
