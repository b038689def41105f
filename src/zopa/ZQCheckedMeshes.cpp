/*
 * Stores and reads the elements and nodes of mesh groups, throwing ZQFileError on a negative
 * status. A writer creates the group, gives the counts, and then writes types, node ids and
 * coordinates with the same counts; a reader gets the counts first and sizes its arrays by them.
 * Nothing is remembered between calls, so the counts are handed over each time.
 */
#include "zopa/ZQCheckedMeshes.h"

#include "zopa/ZQexception.h"
#include "zopa/ZopaMesh.h"

hid_t zqCreateMeshGroup(hid_t loc, const char* path, hid_t* group) {
  return zqCheckStatus(xfCreateMeshGroup(loc, path, group));
}
int zqSetElementCount(hid_t mesh, int numElements) { return zqCheckStatus(xfSetElementCount(mesh, numElements)); }
int zqSetNodeCount(hid_t mesh, int numNodes) { return zqCheckStatus(xfSetNodeCount(mesh, numNodes)); }
// For a mesh whose elements share one type; zqWriteElementTypes takes an array of types instead.
int zqWriteElementTypeSingle(hid_t mesh, int type) { return zqCheckStatus(xfWriteElementTypeSingle(mesh, type)); }
int zqWriteElementTypes(hid_t mesh, int numElements, const int* types, int compression) {
  return zqCheckStatus(xfWriteElementTypes(mesh, numElements, types, compression));
}
int zqWriteElementNodeIds(hid_t mesh, int numElements, int maxNodes, const int* ids, int compression) {
  return zqCheckStatus(xfWriteElementNodeIds(mesh, numElements, maxNodes, ids, compression));
}
int zqWriteNodeX(hid_t mesh, int numNodes, const double* x, int compression) {
  return zqCheckStatus(xfWriteNodeX(mesh, numNodes, x, compression));
}
// Unlike zqWriteNodeX, the y and z writers take no compression argument, so the caller can't
// choose one for them here.
int zqWriteNodeY(hid_t mesh, int numNodes, const double* y) { return zqCheckStatus(xfWriteNodeY(mesh, numNodes, y)); }
int zqWriteNodeZ(hid_t mesh, int numNodes, const double* z) { return zqCheckStatus(xfWriteNodeZ(mesh, numNodes, z)); }

int zqGetElementCount(hid_t mesh, int* numElements) { return zqCheckStatus(xfGetElementCount(mesh, numElements)); }
int zqGetNodeCount(hid_t mesh, int* numNodes) { return zqCheckStatus(xfGetNodeCount(mesh, numNodes)); }
// uniform tells which reader fits: zqReadElementTypeSingle when true, zqReadElementTypes when
// false.
int zqElementTypesAreUniform(hid_t mesh, bool* uniform) {
  return zqCheckStatus(xfElementTypesAreUniform(mesh, uniform));
}
int zqReadElementTypeSingle(hid_t mesh, int* type) { return zqCheckStatus(xfReadElementTypeSingle(mesh, type)); }
int zqReadElementTypes(hid_t mesh, int numElements, int* types) {
  return zqCheckStatus(xfReadElementTypes(mesh, numElements, types));
}
int zqGetMaxNodesPerElement(hid_t mesh, int* maxNodes) {
  return zqCheckStatus(xfGetMaxNodesPerElement(mesh, maxNodes));
}
// ids is one flat array; take maxNodes from zqGetMaxNodesPerElement before allocating it.
int zqReadElementNodeIds(hid_t mesh, int numElements, int maxNodes, int* ids) {
  return zqCheckStatus(xfReadElementNodeIds(mesh, numElements, maxNodes, ids));
}
// Each coordinate has its own call and its own array of numNodes doubles, so x may already be
// filled when the read of y throws.
int zqReadNodeX(hid_t mesh, int numNodes, double* x) { return zqCheckStatus(xfReadNodeX(mesh, numNodes, x)); }
int zqReadNodeY(hid_t mesh, int numNodes, double* y) { return zqCheckStatus(xfReadNodeY(mesh, numNodes, y)); }
int zqReadNodeZ(hid_t mesh, int numNodes, double* z) { return zqCheckStatus(xfReadNodeZ(mesh, numNodes, z)); }
