#pragma once
// Mesh groups: "Nodes" (count "NumNodes", locations "NodeLocs" [N, 3]) and "Elements" (count
// "NumElems", "Types" [E] or [1], "Nodeids" [E, M]). Counts are written first; the arrays must match
// them (-4501, -4502). Readers require a "MESH" group (-4503) and well-shaped arrays (-4505).
#include <hdf5.h>

// The mesh group, or -1 (nothing left open).
hid_t xfCreateMeshGroup(hid_t loc, const char* path, hid_t* group);
int xfSetElementCount(hid_t mesh, int numElements);
int xfSetNodeCount(hid_t mesh, int numNodes);
int xfWriteElementTypeSingle(hid_t mesh, int type);
int xfWriteElementTypes(hid_t mesh, int numElements, const int* types, int compression);
int xfWriteElementNodeIds(hid_t mesh, int numElements, int maxNodes, const int* ids, int compression);
// x creates "NodeLocs"; y and z fill their columns of it afterwards.
int xfWriteNodeX(hid_t mesh, int numNodes, const double* x, int compression);
int xfWriteNodeY(hid_t mesh, int numNodes, const double* y);
int xfWriteNodeZ(hid_t mesh, int numNodes, const double* z);

int xfGetElementCount(hid_t mesh, int* numElements);
int xfGetNodeCount(hid_t mesh, int* numNodes);
int xfElementTypesAreUniform(hid_t mesh, bool* uniform);
int xfReadElementTypeSingle(hid_t mesh, int* type);
int xfReadElementTypes(hid_t mesh, int numElements, int* types);
int xfGetMaxNodesPerElement(hid_t mesh, int* maxNodes);
int xfReadElementNodeIds(hid_t mesh, int numElements, int maxNodes, int* ids);
int xfReadNodeX(hid_t mesh, int numNodes, double* x);
int xfReadNodeY(hid_t mesh, int numNodes, double* y);
int xfReadNodeZ(hid_t mesh, int numNodes, double* z);
