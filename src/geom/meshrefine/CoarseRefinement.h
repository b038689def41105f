#pragma once
// Coarse refinement: hexahedra, wedges and pyramids into tetrahedra without splitting an edge. Each
// quadrilateral face is cut along the diagonal that its four nodes alone choose, so two elements
// sharing a face cut it alike; where the chosen diagonals fit no direct split, the element's centroid
// becomes one new node. Every conversion is all or nothing: on failure (1) the element is as it was.
struct elementrec;
struct noderec;

// Quadrilateral A B C D (cyclic A B D C): diagonal 1 is B-C, diagonal 2 is A-D. The shorter wins;
// nearly equal lengths go to the diagonal holding the lower node id. 1 after an error for a tie.
int mriChooseBetweenQuadDiagonals(const noderec* a, const noderec* b, const noderec* c, const noderec* d, int* choice);
// One pyramid into two tetrahedra; its own record becomes one of them.
int mriConvertPyramidsToTets(elementrec* element);
// One wedge into three tetrahedra, or eight around its stored centroid when the face diagonals wind
// around it; its own record becomes one of them.
int mriConvertWedgeToTets(elementrec* element);
// One hexahedron into five, six or twelve tetrahedra (twelve around its stored centroid); the
// hexahedron is deleted.
int mriRefineHexCoarse(elementrec* element);

// Shape mask: 1 pyramids, 2 wedges, 4 hexahedra. Over all 3D elements, or the selected ones. 0 also
// when there was nothing to convert (after a warning); 1 on failure, conversions done so far kept.
int mriRefineAll3DElementsToTetsCoarse(int shapeMask, bool selectedOnly);
