#pragma once
// The pyramid's classifier and templates. Canonical corners kj = c[permutation[j]] for one of the four
// rotations about the apex k4. Every edge with a marked end is split at its midpoint; a base with a
// split edge is fanned around its centre (quartered when types are retained and the whole base is
// marked). Each template returns 0, or 1 with the mesh as it was.
struct elementrec;

// Cases 1 to 7 (2 without a permutation), 0 or -2 for full refinement; -1 stays for no marked corner.
// 1 after the untreated-case message (marks other than 0 and 1).
int mriClassifyPyramid(const elementrec* element, int* permutation, int* caseCode);
int mriRefinePyramidToTets(elementrec* element, bool deleteParent);
int mriRefinePyramidRetainTypes(elementrec* element, bool deleteParent);
int mriRefinePyramidCase1(elementrec* element, const int* permutation, bool deleteParent);
int mriRefinePyramidCase2(elementrec* element, bool deleteParent);
int mriRefinePyramidCase3(elementrec* element, const int* permutation, bool deleteParent);
int mriRefinePyramidCase4(elementrec* element, const int* permutation, bool deleteParent);
int mriRefinePyramidCase5(elementrec* element, const int* permutation, bool deleteParent);
int mriRefinePyramidCase6(elementrec* element, const int* permutation, bool deleteParent);
int mriRefinePyramidCase7(elementrec* element, const int* permutation, bool deleteParent);
