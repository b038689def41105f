#pragma once
// The wedge's classifier and templates. Canonical corners kj = c[permutation[j]] for one of the six
// rotations of the wedge. Every edge with a marked end is split at its midpoint; a lateral face with
// a split edge is fanned around its centre (quartered when types are retained and all four corners
// are marked). Each template returns 0, or 1 with the mesh as it was.
struct elementrec;

// Types 1 and 2: cases 1 to 11 and 14 with a permutation, 0 or -2 for full refinement; type 0: case
// 1 (one lateral edge, with a permutation) or 0. 1 after the untreated-case message.
int mriClassifyWedge(const elementrec* element, int* permutation, int* caseCode);
int mriRefineWedgeToTets(elementrec* element, bool deleteParent);
int mriRefineWedgeToWedges(elementrec* element, bool deleteParent);
int mriRefineWedgeColumn(elementrec* element, bool deleteParent);
int mriRefineWedgeColumnEdge(elementrec* element, const int* permutation, bool deleteParent);
int mriRefineWedgeCase1(elementrec* element, const int* permutation, bool deleteParent);
int mriRefineWedgeCase2(elementrec* element, const int* permutation, bool deleteParent);
int mriRefineWedgeCase3(elementrec* element, const int* permutation, bool deleteParent);
int mriRefineWedgeCase4(elementrec* element, const int* permutation, bool deleteParent);
int mriRefineWedgeCase5(elementrec* element, const int* permutation, bool deleteParent);
int mriRefineWedgeCase6(elementrec* element, const int* permutation, bool deleteParent);
int mriRefineWedgeCase7(elementrec* element, const int* permutation, bool deleteParent);
int mriRefineWedgeCase8(elementrec* element, const int* permutation, bool deleteParent);
int mriRefineWedgeCase9(elementrec* element, const int* permutation, bool deleteParent);
int mriRefineWedgeCase10(elementrec* element, const int* permutation, bool deleteParent);
int mriRefineWedgeCase11(elementrec* element, const int* permutation, bool deleteParent);
int mriRefineWedgeCase11Retain(elementrec* element, const int* permutation, bool deleteParent);
int mriRefineWedgeCase14(elementrec* element, const int* permutation, bool deleteParent);