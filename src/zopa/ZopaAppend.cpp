/*
 * Extends existing datasets and writes into the new room, by appending a block or by writing
 * floats at an offset. The public functions only fix rank, growing dimension, class and memory
 * type; two workers do the rest. Both go in the same order: open, check, extend, fetch the
 * dataspace again, select the target region, write. Errors come back as negative values, either
 * HDF5's own or XF_BAD_DATASET, and nothing is thrown.
 */
#include "zopa/ZopaAppend.h"

#include "zopa/H5Handle.h"
#include "zopa/ZopaQueries.h"
#include "zopa/ZopaResult.h"

#include <vector>

namespace {

// Here grow must be a valid index into block, and values must hold the product of the block's
// sizes. Appending {2, 5} along dimension 0 to a [10, 5] dataset gives grown = {12, 5} and start =
// {10, 0}.
int appendBlock(hid_t loc, const char* name, int grow, std::vector<hsize_t> block, H5T_class_t wanted, hid_t memType,
                const void* values) {
  H5Handle dataset = h5OpenDataset(loc, name);
  if (!dataset.valid()) return static_cast<int>(dataset.get());
  H5Handle space = h5DatasetSpace(dataset.get());
  if (!space.valid()) return static_cast<int>(space.get());
  std::vector<hsize_t> dims;
  std::vector<hsize_t> maxDims;
  // The ranks must match before the loop below, which indexes dims and block with the same d.
  if (!xfiSimpleExtent(space.get(), &dims, &maxDims) || dims.size() != block.size()) return XF_BAD_DATASET;
  std::vector<hsize_t> grown = dims;
  for (size_t d = 0; d < dims.size(); ++d) {
    if (static_cast<int>(d) == grow) continue;
    if (dims[d] != block[d]) return XF_BAD_DATASET;
  }
  grown[grow] = dims[grow] + block[grow];
  if (maxDims[grow] != H5S_UNLIMITED && grown[grow] > maxDims[grow]) return XF_BAD_DATASET;
  if (xfiDatasetClass(dataset.get()) != wanted) return XF_BAD_DATASET;
  // Whatever can refuse the block is tested above, because the extension is not rolled back if a
  // later step fails.
  if (H5Dset_extent(dataset.get(), grown.data()) < 0) return XF_BAD_DATASET;

  // The dataspace opened earlier still describes the old extent, and the new block lies outside
  // it. The selection needs one fetched after the extension.
  H5Handle fileSpace = h5DatasetSpace(dataset.get());
  if (!fileSpace.valid()) return static_cast<int>(fileSpace.get());
  std::vector<hsize_t> start(dims.size(), 0);
  // The old size is the first free index along the growing dimension; the others start at 0
  // because the block spans them fully.
  start[grow] = dims[grow];
  H5Handle memSpace = h5Space(static_cast<int>(block.size()), block.data(), nullptr);
  if (!memSpace.valid()) return static_cast<int>(memSpace.get());
  // With null stride and block arguments HDF5 takes 1 for both, so the count alone gives the size
  // of the region.
  const herr_t selected =
      H5Sselect_hyperslab(fileSpace.get(), H5S_SELECT_SET, start.data(), nullptr, block.data(), nullptr);
  if (selected < 0) return selected;
  return H5Dwrite(dataset.get(), memType, memSpace.get(), fileSpace.get(), H5P_DEFAULT, values);
}

// Makes the conversion explicit, since a braced list of hsize_t does not accept a non-constant
// int.
hsize_t size(int n) { return static_cast<hsize_t>(n); }

// Unlike an append, this may overwrite existing elements and grows only as far as needed. On a
// [10] dataset, start 8 with count 5 ends at 13 and extends it to 13; start 2 with count 3 ends at
// 5 and leaves the size alone.
int writeFloatsAt(hid_t loc, const char* name, int rank, const hsize_t* start, const hsize_t* count,
                  const float* values) {
  H5Handle dataset = h5OpenDataset(loc, name);
  if (!dataset.valid()) return static_cast<int>(dataset.get());
  H5Handle space = h5DatasetSpace(dataset.get());
  std::vector<hsize_t> dims;
  std::vector<hsize_t> maxDims;
  if (!space.valid() || !xfiSimpleExtent(space.get(), &dims, &maxDims)) return XF_BAD_DATASET;
  // The rank test protects the loop below, since start and count hold just rank entries.
  if (xfiDatasetClass(dataset.get()) != H5T_FLOAT || static_cast<int>(dims.size()) != rank) return XF_BAD_DATASET;
  bool grows = false;
  for (int d = 0; d < rank; ++d) {
    const hsize_t end = start[d] + count[d];
    if (end <= dims[d]) continue;
    // Returning from inside the loop changes nothing in the file, because only the local dims has
    // been altered so far.
    if (maxDims[d] != H5S_UNLIMITED && end > maxDims[d]) return XF_BAD_DATASET;
    // Only dimensions that are too short are raised; the rest keep their current size, so the
    // extent call never shrinks the dataset.
    dims[d] = end;
    grows = true;
  }
  if (grows && H5Dset_extent(dataset.get(), dims.data()) < 0) return XF_BAD_DATASET;
  H5Handle fileSpace = h5DatasetSpace(dataset.get());
  H5Handle memSpace = h5Space(rank, count, nullptr);
  if (!fileSpace.valid() || !memSpace.valid()) return XF_BAD_DATASET;
  const herr_t selected = H5Sselect_hyperslab(fileSpace.get(), H5S_SELECT_SET, start, nullptr, count, nullptr);
  if (selected < 0) return selected;
  return H5Dwrite(dataset.get(), H5T_NATIVE_FLOAT, memSpace.get(), fileSpace.get(), H5P_DEFAULT, values);
}

}  // namespace

int xfiAppendDoubles1D(hid_t loc, const char* name, int n, const double* values) {
  return appendBlock(loc, name, 0, {size(n)}, H5T_FLOAT, H5T_NATIVE_DOUBLE, values);
}
int xfiAppendFloats1D(hid_t loc, const char* name, int n, const float* values) {
  return appendBlock(loc, name, 0, {size(n)}, H5T_FLOAT, H5T_NATIVE_FLOAT, values);
}
int xfiAppendInts1D(hid_t loc, const char* name, int n, const int* values) {
  // The class must match exactly: a floating-point dataset is refused although HDF5 could convert
  // the values. Integer width and sign are not compared.
  return appendBlock(loc, name, 0, {size(n)}, H5T_INTEGER, H5T_NATIVE_INT, values);
}
int xfiAppendFloatRows(hid_t loc, const char* name, int r, int w, const float* values) {
  return appendBlock(loc, name, 0, {size(r), size(w)}, H5T_FLOAT, H5T_NATIVE_FLOAT, values);
}
int xfiAppendDoubleRows(hid_t loc, const char* name, int r, int w, const double* values) {
  return appendBlock(loc, name, 0, {size(r), size(w)}, H5T_FLOAT, H5T_NATIVE_DOUBLE, values);
}
int xfiAppendIntRows(hid_t loc, const char* name, int r, int w, const int* values) {
  return appendBlock(loc, name, 0, {size(r), size(w)}, H5T_INTEGER, H5T_NATIVE_INT, values);
}
int xfiAppendByteRows(hid_t loc, const char* name, int r, int w, const unsigned char* values) {
  return appendBlock(loc, name, 0, {size(r), size(w)}, H5T_INTEGER, H5T_NATIVE_UCHAR, values);
}
// The growing dimension is the second one: three rows by two columns onto [3, 4] gives [3, 6],
// written from {0, 4}. The values are row-major, so each run of n belongs to one row of the file.
int xfiAppendDoubleColumns(hid_t loc, const char* name, int h, int n, const double* values) {
  return appendBlock(loc, name, 1, {size(h), size(n)}, H5T_FLOAT, H5T_NATIVE_DOUBLE, values);
}
int xfiAppendDoubleBlock3D(hid_t loc, const char* name, int n, int a, int b, const double* values) {
  return appendBlock(loc, name, 0, {size(n), size(a), size(b)}, H5T_FLOAT, H5T_NATIVE_DOUBLE, values);
}
int xfiAppendFloatBlock3D(hid_t loc, const char* name, int n, int a, int b, const float* values) {
  return appendBlock(loc, name, 0, {size(n), size(a), size(b)}, H5T_FLOAT, H5T_NATIVE_FLOAT, values);
}

// With rank 1 the addresses of the two scalars serve as one-element arrays.
int xfiWriteFloatsAt1D(hid_t loc, const char* name, hsize_t start, hsize_t n, const float* values) {
  return writeFloatsAt(loc, name, 1, &start, &n, values);
}

int xfiWriteFloatsAt2D(hid_t loc, const char* name, hsize_t start1, hsize_t count1, hsize_t start2, hsize_t count2,
                       const float* values) {
  const hsize_t start[2] = {start1, start2};
  const hsize_t count[2] = {count1, count2};
  return writeFloatsAt(loc, name, 2, start, count, values);
}

// The sizes are copied into a vector whose length is rank, and that length is what is compared
// with the dataset's rank.
int xfiAppendBlock(hid_t loc, const char* name, int grow, const hsize_t* block, int rank, H5T_class_t wanted,
                   hid_t memType, const void* values) {
  return appendBlock(loc, name, grow, std::vector<hsize_t>(block, block + rank), wanted, memType, values);
}
