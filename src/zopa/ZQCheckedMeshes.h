/*
 * Gives access to mesh groups through matching writers and readers for counts, element types, node
 * ids and coordinates. The results come back through the pointers, since the return value carries
 * the status. Array routines take bare pointers, so the caller owns each buffer and must size it
 * first, when reading from zqGetElementCount, zqGetNodeCount and zqGetMaxNodesPerElement.
 */
#pragma once
// The checked layer over mesh groups: the procedural routine's result when it is 0 or more, else
// ZQFileError.
#include <hdf5.h>

hid_t zqCreateMeshGroup(hid_t loc, const char* path, hid_t* group);
int zqSetElementCount(hid_t mesh, int numElements);
int zqSetNodeCount(hid_t mesh, int numNodes);
int zqWriteElementTypeSingle(hid_t mesh, int type);
int zqWriteElementTypes(hid_t mesh, int numElements, const int* types, int compression);
int zqWriteElementNodeIds(hid_t mesh, int numElements, int maxNodes, const int* ids, int compression);
int zqWriteNodeX(hid_t mesh, int numNodes, const double* x, int compression);
int zqWriteNodeY(hid_t mesh, int numNodes, const double* y);
int zqWriteNodeZ(hid_t mesh, int numNodes, const double* z);

int zqGetElementCount(hid_t mesh, int* numElements);
int zqGetNodeCount(hid_t mesh, int* numNodes);
int zqElementTypesAreUniform(hid_t mesh, bool* uniform);
int zqReadElementTypeSingle(hid_t mesh, int* type);
int zqReadElementTypes(hid_t mesh, int numElements, int* types);
int zqGetMaxNodesPerElement(hid_t mesh, int* maxNodes);
int zqReadElementNodeIds(hid_t mesh, int numElements, int maxNodes, int* ids);
int zqReadNodeX(hid_t mesh, int numNodes, double* x);
int zqReadNodeY(hid_t mesh, int numNodes, double* y);
int zqReadNodeZ(hid_t mesh, int numNodes, double* z);
