/*
 * Writes and reads the node coordinates, element types and element node numbers of a mesh group.
 * Counts are stored as attributes first, and checkNodeCount and checkElementCount compare a
 * writer's count with them before an array is created. Readers check the group type instead, then
 * hold the shape of the dataset against the caller's sizes, so that the buffer fits what is read.
 * The coordinates share one three-column dataset, and nodeColumn moves a single column of it in
 * either direction.
 */
#include "zopa/ZopaMesh.h"

#include "zopa/CheckedDeflate.h"
#include "zopa/CreateProps.h"
#include "zopa/H5Handle.h"
#include "zopa/ZopaArrays.h"
#include "zopa/ZopaAttributes.h"
#include "zopa/ZopaGroups.h"
#include "zopa/ZopaQueries.h"
#include "zopa/ZopaResult.h"
#include "zopa/ZopaState.h"

#include <vector>

namespace {

constexpr char kNodeLocs[] = "Nodes/NodeLocs";
constexpr char kTypes[] = "Elements/Types";
constexpr char kNodeIds[] = "Elements/Nodeids";

// Mesh arrays: contiguous below 50 rows with a positive level or at level -1; otherwise chunked
// along the rows by the array chunk rule, the whole width per chunk, deflated at the level.
XfCreateProps meshArrayProps(hsize_t rows, hsize_t width, int rank, int compression) {
  // Ten rows at level 0 are chunked, 49 rows at level 6 are contiguous and 50 rows at level 6 are
  // chunked. HDF5 filters work only on chunked storage, so the contiguous case passes -1 in place
  // of the level.
  const bool chunked = !(compression > 0 && rows < 50) && compression >= 0;
  XfCreateProps props;
  xfiInitCreateProps(&props, rank, chunked, chunked ? compression : -1);
  xfiSetCreateDim(&props, 0, rows, rows, xfiArrayChunkSize(rows));
  if (rank == 2) xfiSetCreateDim(&props, 1, width, width, width);
  return props;
}

// The count is an attribute of the subgroup, not of the mesh group itself. A subgroup that doesn't
// open gives its negative identifier as the status.
int countAttribute(hid_t mesh, const char* group, const char* name, int* value) {
  H5Handle sub = h5OpenGroup(mesh, group);
  if (!sub.valid()) return static_cast<int>(sub.get());
  return xfiReadIntAttribute(sub.get(), name, 1, value);
}

int writeCount(hid_t mesh, const char* group, const char* name, int value) {
  H5Handle sub = h5OpenGroup(mesh, group);
  if (!sub.valid()) return static_cast<int>(sub.get());
  return xfiWriteIntAttribute(sub.get(), name, 1, &value);
}

// -4502 unless n is the stored node count; a failed read is returned.
int checkNodeCount(hid_t mesh, int n) {
  int stored = 0;
  const int status = countAttribute(mesh, "Nodes", "NumNodes", &stored);
  if (status < 0) return status;
  return stored == n ? 0 : XF_NODE_COUNT;
}

// XF_ELEMENT_COUNT unless n is the stored element count; a failed read is returned as it is.
int checkElementCount(hid_t mesh, int n) {
  int stored = 0;
  const int status = countAttribute(mesh, "Elements", "NumElems", &stored);
  if (status < 0) return status;
  return stored == n ? 0 : XF_ELEMENT_COUNT;
}

// The extent of a mesh dataset, or empty when it is missing or not simple.
std::vector<hsize_t> meshExtent(hid_t mesh, const char* name) {
  XfErrorsOff probe;
  H5Handle dataset = h5OpenDataset(mesh, name);
  if (!dataset.valid()) return {};
  H5Handle space = h5DatasetSpace(dataset.get());
  std::vector<hsize_t> dims;
  if (!space.valid() || !xfiSimpleExtent(space.get(), &dims, nullptr)) return {};
  return dims;
}

// Moves one column between the dataset and a packed array of n doubles. The shape is tested before
// the selection, because the elements selected in the file must be as many as the n values in
// memory. A dataset that doesn't open gives HDF5's own value when writing and XF_BAD_MESH_DATASET
// when reading.
int nodeColumn(hid_t mesh, int column, int n, double* values, bool write) {
  H5Handle dataset = h5OpenDataset(mesh, kNodeLocs);
  if (!dataset.valid()) return write ? static_cast<int>(dataset.get()) : XF_BAD_MESH_DATASET;
  H5Handle space = h5DatasetSpace(dataset.get());
  std::vector<hsize_t> dims;
  if (!space.valid() || !xfiSimpleExtent(space.get(), &dims, nullptr) || dims.size() != 2 ||
      dims[0] != static_cast<hsize_t>(n) || dims[1] != 3)
    return XF_BAD_MESH_DATASET;
  // With n = 4 and column 1 this selects (0,1), (1,1), (2,1) and (3,1), which pair with values[0]
  // to values[3] through the one-dimensional memory space.
  const hsize_t start[2] = {0, static_cast<hsize_t>(column)};
  const hsize_t count[2] = {static_cast<hsize_t>(n), 1};
  const herr_t selected = H5Sselect_hyperslab(space.get(), H5S_SELECT_SET, start, nullptr, count, nullptr);
  if (selected < 0) return selected;
  const hsize_t length = static_cast<hsize_t>(n);
  H5Handle memSpace = h5Space(1, &length, nullptr);
  if (write) return H5Dwrite(dataset.get(), H5T_NATIVE_DOUBLE, memSpace.get(), space.get(), H5P_DEFAULT, values);
  return xfiReadDataset(dataset.get(), H5T_NATIVE_DOUBLE, memSpace.get(), space.get(), values);
}

int writeColumn(hid_t mesh, int column, int n, const double* values) {
  const int check = checkNodeCount(mesh, n);
  if (check < 0) return check;
  // The cast only fits the pointer shared by both directions; with write set, nodeColumn passes it
  // to H5Dwrite, which doesn't modify it.
  return nodeColumn(mesh, column, n, const_cast<double*>(values), true);
}

int readColumn(hid_t mesh, int column, int n, double* values) {
  // n isn't compared with "NumNodes" here; nodeColumn compares it with the first dimension of the
  // stored array.
  if (!xfiGroupIsOfType(mesh, XF_MESH)) return XF_NOT_MESH;
  return nodeColumn(mesh, column, n, values, false);
}

}  // namespace

hid_t xfCreateMeshGroup(hid_t loc, const char* path, hid_t* group) {
  // The children are attempted only when the mesh group is open, and the handles close whatever
  // did open if a part fails. Existing groups of the right types are accepted, so a call on a
  // complete mesh simply opens it.
  H5Handle mesh(xfiCreateGroupOfType(loc, path, XF_MESH), H5Gclose);
  H5Handle nodes(mesh.valid() ? xfiCreateGroupOfType(mesh.get(), "Nodes", "NodeGroup") : -1, H5Gclose);
  H5Handle elements(mesh.valid() ? xfiCreateGroupOfType(mesh.get(), "Elements", "ElemGroup") : -1, H5Gclose);
  if (!mesh.valid() || !nodes.valid() || !elements.valid()) {
    *group = XF_FAILURE;
    return XF_FAILURE;
  }
  *group = mesh.release();
  return *group;
}

int xfSetElementCount(hid_t mesh, int numElements) { return writeCount(mesh, "Elements", "NumElems", numElements); }
int xfSetNodeCount(hid_t mesh, int numNodes) { return writeCount(mesh, "Nodes", "NumNodes", numNodes); }

// Stores one type for the whole mesh as an array of extent [1], the form xfElementTypesAreUniform
// looks for. No element count is needed or checked.
int xfWriteElementTypeSingle(hid_t mesh, int type) {
  XfCreateProps props;
  xfiInitCreateProps(&props, 1, false, -1);
  xfiSetCreateDim(&props, 0, 1, 1, 1);
  return xfiCreateIntDataset(mesh, kTypes, H5T_NATIVE_INT, props, &type);
}

int xfWriteElementTypes(hid_t mesh, int numElements, const int* types, int compression) {
  const int check = checkElementCount(mesh, numElements);
  if (check < 0) return check;
  const XfCreateProps props = meshArrayProps(static_cast<hsize_t>(numElements), 1, 1, compression);
  return xfiCreateIntDataset(mesh, kTypes, H5T_NATIVE_INT, props, types);
}

int xfWriteElementNodeIds(hid_t mesh, int numElements, int maxNodes, const int* ids, int compression) {
  // An empty mesh gets no node number dataset. "NumElems" must still be readable, but its value
  // isn't compared with zero.
  if (numElements == 0) {
    int stored = 0;
    return countAttribute(mesh, "Elements", "NumElems", &stored);
  }
  const int check = checkElementCount(mesh, numElements);
  if (check < 0) return check;
  const XfCreateProps props =
      meshArrayProps(static_cast<hsize_t>(numElements), static_cast<hsize_t>(maxNodes), 2, compression);
  return xfiCreateIntDataset(mesh, kNodeIds, H5T_NATIVE_INT, props, ids);
}

int xfWriteNodeX(hid_t mesh, int numNodes, const double* x, int compression) {
  // Checked before the dataset is created, so that a wrong count leaves no empty dataset behind;
  // writeColumn repeats the check.
  const int check = checkNodeCount(mesh, numNodes);
  if (check < 0) return check;
  const XfCreateProps props = meshArrayProps(static_cast<hsize_t>(numNodes), 3, 2, compression);
  H5Handle space(xfiMakeCreateSpace(props), H5Sclose);
  H5Handle plist(xfiMakeCreatePlist(props), H5Pclose);
  if (!space.valid() || !plist.valid()) return XF_FAILURE;
  // Room for all three columns is made here. H5Dcreate2 fails on a name already in use, so this
  // succeeds once per mesh, and the y and z writers depend on it having run.
  H5Handle dataset(H5Dcreate2(mesh, kNodeLocs, xfGetDoubleType(), space.get(), H5P_DEFAULT, plist.get(), H5P_DEFAULT),
                   H5Dclose);
  if (!dataset.valid()) return static_cast<int>(dataset.get());
  // writeColumn opens the dataset again by name, so this handle has done its work.
  dataset.close();
  return writeColumn(mesh, 0, numNodes, x);
}

int xfWriteNodeY(hid_t mesh, int numNodes, const double* y) { return writeColumn(mesh, 1, numNodes, y); }
int xfWriteNodeZ(hid_t mesh, int numNodes, const double* z) { return writeColumn(mesh, 2, numNodes, z); }

int xfGetElementCount(hid_t mesh, int* numElements) {
  if (!xfiGroupIsOfType(mesh, XF_MESH)) return XF_NOT_MESH;
  return countAttribute(mesh, "Elements", "NumElems", numElements);
}

int xfGetNodeCount(hid_t mesh, int* numNodes) {
  if (!xfiGroupIsOfType(mesh, XF_MESH)) return XF_NOT_MESH;
  return countAttribute(mesh, "Nodes", "NumNodes", numNodes);
}

// The answer is in the flag; the return value is 1 for either answer. A mesh of one element also
// counts as uniform, since its type array has extent [1] too.
int xfElementTypesAreUniform(hid_t mesh, bool* uniform) {
  if (!xfiGroupIsOfType(mesh, XF_MESH)) return XF_NOT_MESH;
  const std::vector<hsize_t> dims = meshExtent(mesh, kTypes);
  // A scalar dataset has no dimensions, so it is reported like a missing one.
  if (dims.empty()) return XF_BAD_MESH_DATASET;
  *uniform = dims.size() == 1 && dims[0] == 1;
  return 1;
}

int xfReadElementTypeSingle(hid_t mesh, int* type) {
  if (!xfiGroupIsOfType(mesh, XF_MESH)) return XF_NOT_MESH;
  const std::vector<hsize_t> dims = meshExtent(mesh, kTypes);
  if (dims.size() != 1 || dims[0] != 1) return XF_BAD_MESH_DATASET;
  return xfiReadIntND(mesh, kTypes, 1, dims.data(), type);
}

int xfReadElementTypes(hid_t mesh, int numElements, int* types) {
  if (!xfiGroupIsOfType(mesh, XF_MESH)) return XF_NOT_MESH;
  const std::vector<hsize_t> dims = meshExtent(mesh, kTypes);
  if (dims.size() != 1) return XF_BAD_MESH_DATASET;
  // A single stored type stands for every element: with 4 stored and numElements 3 the caller gets
  // 4, 4, 4. It is read into a local, so with numElements 0 nothing is written to types.
  if (dims[0] == 1) {
    int type = 0;
    const int status = xfiReadIntND(mesh, kTypes, 1, dims.data(), &type);
    if (status < 0) return status;
    for (int i = 0; i < numElements; ++i) types[i] = type;
    return status;
  }
  // The caller's buffer holds "NumElems" values; a stored array of another size is misshapen.
  if (dims[0] != static_cast<hsize_t>(numElements)) return XF_BAD_MESH_DATASET;
  return xfiReadIntND(mesh, kTypes, 1, dims.data(), types);
}

// Gives M of the stored [E, M] array, the only value xfReadElementNodeIds accepts as maxNodes.
int xfGetMaxNodesPerElement(hid_t mesh, int* maxNodes) {
  if (!xfiGroupIsOfType(mesh, XF_MESH)) return XF_NOT_MESH;
  const std::vector<hsize_t> dims = meshExtent(mesh, kNodeIds);
  if (dims.size() != 2) return XF_BAD_MESH_DATASET;
  *maxNodes = static_cast<int>(dims[1]);
  return 1;
}

int xfReadElementNodeIds(hid_t mesh, int numElements, int maxNodes, int* ids) {
  if (!xfiGroupIsOfType(mesh, XF_MESH)) return XF_NOT_MESH;
  // The writer stores no array for zero elements, so this returns before a missing dataset could
  // count as an error.
  if (numElements < 1) return 0;
  const std::vector<hsize_t> dims = meshExtent(mesh, kNodeIds);
  // The array arrives row by row, so both sizes must match for the caller's indexing to hold: with
  // maxNodes 4, the second element starts at ids[4].
  if (dims.size() != 2 || dims[0] != static_cast<hsize_t>(numElements) || dims[1] != static_cast<hsize_t>(maxNodes))
    return XF_BAD_MESH_DATASET;
  return xfiReadIntND(mesh, kNodeIds, 2, dims.data(), ids);
}

// The coordinates can be read in any order or singly, because nodeColumn selects just the one
// column.
int xfReadNodeX(hid_t mesh, int numNodes, double* x) { return readColumn(mesh, 0, numNodes, x); }
int xfReadNodeY(hid_t mesh, int numNodes, double* y) { return readColumn(mesh, 1, numNodes, y); }
int xfReadNodeZ(hid_t mesh, int numNodes, double* z) { return readColumn(mesh, 2, numNodes, z); }
