#pragma once
// The case of a hexahedron whose corners are partly marked, and the rotation of its corners into
// the case's canonical orientation, by the refinement type (0 vertical column, 1 to tetrahedra, 2
// retaining types). Codes: -2 and 0 full refinement, 1 to 21 the transition cases (13, 15 and 18
// never occur); -1 (the caller's preset) stays for no marked corner.
struct elementrec;

// 0, or 1 after the untreated-case message; writes the permutation only for the codes that use one.
int mriClassifyHexahedron(const elementrec* element, int* permutation, int* caseCode);
