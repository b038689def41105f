#pragma once
// A hexahedron split completely (48 tetrahedra around its centroid, or its 8 octants), and the three
// splits of vertical column refinement, whose canonical vertical edges run k0-k4 ... k3-k7. Each
// returns 0, or 1 with the mesh as it was; the delete flag removes the hexahedron afterwards.
struct elementrec;

int mriRefineHexahedronToTets(elementrec* element, bool deleteParent);
int mriRefineHexahedronToHexahedra(elementrec* element, bool deleteParent);
// Four columns side by side.
int mriRefineHexColumn(elementrec* element, bool deleteParent, const int* permutation);
// The neighbour across the vertical edge k2-k6 is refined.
int mriRefineHexColumnEdge(elementrec* element, bool deleteParent, const int* permutation);
// The neighbour across the vertical face k1 k2 k6 k5 is refined.
int mriRefineHexColumnFace(elementrec* element, bool deleteParent, const int* permutation);
