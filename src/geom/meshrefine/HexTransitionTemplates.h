#pragma once
// The transition splits of a hexahedron whose corners are only partly marked, one per case of
// mriClassifyHexahedron, on the canonical corners kj = c[permutation[j]]. Each returns 0, or 1 with
// the mesh as it was; the delete flag removes the hexahedron afterwards.
struct elementrec;

// The octant at own corner `corner` (0 to 7) as six tetrahedra, stored in out; their centroids are
// left to the caller. 1 for a corner outside 0 to 7 or when out of memory.
int mriRefineHexCornerToTets(elementrec* out[6], elementrec* element, int corner);

int mriRefineHexCase1(elementrec* element, bool deleteParent, const int* permutation);
int mriRefineHexCase2(elementrec* element, bool deleteParent, const int* permutation);
int mriRefineHexCase3(elementrec* element, bool deleteParent, const int* permutation);
int mriRefineHexCase4(elementrec* element, bool deleteParent, const int* permutation);
int mriRefineHexCase5(elementrec* element, bool deleteParent, const int* permutation);
int mriRefineHexCase6(elementrec* element, bool deleteParent, const int* permutation);
// Cases 7 and 9.
int mriRefineHexCase7(elementrec* element, bool deleteParent, const int* permutation);
int mriRefineHexCase8(elementrec* element, bool deleteParent, const int* permutation);
int mriRefineHexCase10(elementrec* element, bool deleteParent, const int* permutation);
int mriRefineHexCase11(elementrec* element, bool deleteParent, const int* permutation);
// Case 12, and case 17 when refining to tetrahedra.
int mriRefineHexCase12(elementrec* element, bool deleteParent, const int* permutation);
int mriRefineHexCase14(elementrec* element, bool deleteParent, const int* permutation);
// Case 16, and case 20 when refining to tetrahedra.
int mriRefineHexCase16(elementrec* element, bool deleteParent, const int* permutation);
// Retaining element types: a face whose four corners are marked is quartered into pyramid bases.
int mriRefineHexCase8Retain(elementrec* element, bool deleteParent, const int* permutation);
int mriRefineHexCase17Retain(elementrec* element, bool deleteParent, const int* permutation);
int mriRefineHexCase19Retain(elementrec* element, bool deleteParent, const int* permutation);
int mriRefineHexCase20Retain(elementrec* element, bool deleteParent, const int* permutation);
int mriRefineHexCase21Retain(elementrec* element, bool deleteParent, const int* permutation);
