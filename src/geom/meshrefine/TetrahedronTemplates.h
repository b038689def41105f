#pragma once
// The tetrahedron's classifier and templates: the full split into eight, and the transitions at one
// marked corner (k0) and at two (k0 and k2). Each template returns 0, or 1 with the mesh as it was.
struct elementrec;

// Set by the selected pass when the 3D mesh holds only tetrahedra: the transition templates then
// cut their wedge and pyramid into tetrahedra too, so the mesh stays all tetrahedral.
extern bool mriAllTetrahedraMesh;

// Case 1 or 2 with the permutation, 0 for three or four marked corners; -1 stays for none.
int mriClassifyTetrahedron(const elementrec* element, int* permutation, int* caseCode);
int mriRefineTetrahedronToTets(elementrec* element, bool deleteParent);
int mriRefineTetrahedronCase1(elementrec* element, const int* permutation, bool deleteParent);
int mriRefineTetrahedronCase2(elementrec* element, const int* permutation, bool deleteParent);
