/*
 * Creates chunked datasets that can grow, and writes blocks into them at any offset. The create
 * routines differ in initial size, limits and filter, and all end in createChunked. The writes
 * pass through write1D or write2D, or straight from the 3D routine, into writeBlock, which opens
 * the dataset by name, checks it, extends it if needed and writes. A dataset must therefore exist
 * before its first block is written. The block reads only forward to the library's slab routines
 * and extend nothing.
 */
#include "zopa/ZQExtendable.h"

#include "zopa/CreateProps.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQErrorReports.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaAttributes.h"
#include "zopa/ZopaQueries.h"
#include "zopa/ZopaResult.h"
#include "zopa/ZopaSlabs.h"

#include <algorithm>

namespace {

// Pairs what the stored type must be with the type of the caller's memory. HDF5 converts between
// widths of a class, so only the class is checked unless singleByte is set.
struct BlockKind {
  H5T_class_t wanted;
  bool singleByte;  // the stored elements must be one byte wide
  hid_t memType;
};

// Writes a block of `rank` dimensions at `start`, extending the dataset to hold it. A negative
// status on failure: the failing HDF5 call's, else -1.
int writeBlock(hid_t loc, const char* name, int rank, const hsize_t* start, const hsize_t* count, const BlockKind& kind,
               const void* values) {
  // The rank, the maximum sizes and the stored type are all checked before the extent changes, so
  // a block refused by one of these checks leaves the dataset at its old size.
  H5Handle dataset = h5OpenDataset(loc, name);
  if (!dataset.valid()) return static_cast<int>(dataset.get());
  H5Handle space = h5DatasetSpace(dataset.get());
  if (!space.valid()) return static_cast<int>(space.get());
  std::vector<hsize_t> dims;
  std::vector<hsize_t> maxDims;
  if (!xfiSimpleExtent(space.get(), &dims, &maxDims) || static_cast<int>(dims.size()) != rank) return XF_FAILURE;
  std::vector<hsize_t> grown = dims;
  // Takes the larger of the current size and the block's end, so a write never shrinks. Sizes {10,
  // 4} with start {8, 0} and count {5, 3} grow to {13, 4}. A count of 0 still extends the
  // dimension up to start.
  for (int d = 0; d < rank; ++d) grown[d] = std::max(dims[d], start[d] + count[d]);
  for (int d = 0; d < rank; ++d)
    if (maxDims[d] != H5S_UNLIMITED && grown[d] > maxDims[d]) return XF_FAILURE;
  H5Handle type = h5DatasetType(dataset.get());
  if (!type.valid()) return static_cast<int>(type.get());
  if (H5Tget_class(type.get()) != kind.wanted || (kind.singleByte && H5Tget_size(type.get()) != 1)) return XF_FAILURE;
  // Skipped when the block lies inside the current extent. H5Dset_extent refuses a contiguous
  // dataset, so this also lets blocks be written into one of fixed size.
  if (grown != dims) {
    const herr_t extended = H5Dset_extent(dataset.get(), grown.data());
    if (extended < 0) return extended;
  }
  // The dataspace is fetched again because the earlier one is a copy that still describes the old
  // extent; a block in the newly added part would lie outside it.
  H5Handle fileSpace = h5DatasetSpace(dataset.get());
  if (!fileSpace.valid()) return static_cast<int>(fileSpace.get());
  // The memory space is exactly the block, so values is read from its first element without gaps,
  // whatever the offset in the file.
  H5Handle memSpace = h5Space(rank, count, nullptr);
  if (!memSpace.valid()) return static_cast<int>(memSpace.get());
  // The null stride and block stand for 1 in each dimension, which selects one solid box.
  const herr_t selected = H5Sselect_hyperslab(fileSpace.get(), H5S_SELECT_SET, start, nullptr, count, nullptr);
  if (selected < 0) return selected;
  return H5Dwrite(dataset.get(), kind.memType, memSpace.get(), fileSpace.get(), H5P_DEFAULT, values);
}

int write1D(hid_t loc, const char* name, int offset, int count, const BlockKind& kind, const void* values) {
  // Checked before the casts: hsize_t is unsigned, so an offset of -1 would turn into a huge
  // position.
  if (offset < 0 || count < 0) return XF_BAD_DATASET;
  const hsize_t start = static_cast<hsize_t>(offset);
  const hsize_t length = static_cast<hsize_t>(count);
  const int status = writeBlock(loc, name, 1, &start, &length, kind, values);
  // Folds the various HDF5 statuses into one code, unlike the 2D and 3D writes, which pass them
  // on.
  return status < 0 ? XF_BAD_DATASET : status;
}

int write2D(hid_t loc, const char* name, int offset1, int count1, int offset2, int count2, const BlockKind& kind,
            const void* values) {
  // One test covers all four numbers, since the smallest is negative if any of them is.
  if (std::min({offset1, count1, offset2, count2}) < 0) return XF_FAILURE;
  const hsize_t start[2] = {static_cast<hsize_t>(offset1), static_cast<hsize_t>(offset2)};
  const hsize_t count[2] = {static_cast<hsize_t>(count1), static_cast<hsize_t>(count2)};
  return writeBlock(loc, name, 2, start, count, kind, values);
}

// The block kinds used by the public writes; kBytes alone insists on the stored width.
const BlockKind kInts{H5T_INTEGER, false, H5T_NATIVE_INT};
const BlockKind kChars{H5T_INTEGER, false, H5T_NATIVE_SCHAR};
const BlockKind kBytes{H5T_INTEGER, true, H5T_NATIVE_UCHAR};
const BlockKind kDoubles{H5T_FLOAT, false, H5T_NATIVE_DOUBLE};

}  // namespace

namespace {

// Shared by both create routines, which differ in initialSize: 1 gives a dataset that already
// holds one element, 0 an empty one.
int createChunked(hid_t loc, const char* name, hid_t fileType, int* chunks, int rank, const hsize_t* maxDims,
                  int deflate, hsize_t initialSize) {
  XfCreateProps props;
  xfiInitCreateProps(&props, rank, true, deflate);
  for (int i = 0; i < rank; ++i) {
    // HDF5 rejects a chunk larger than a fixed maximum size, so a chunk of 1000 with a maximum of
    // 300 becomes 300. The change is made in the chunks array itself, which is why that parameter
    // is not const.
    if (maxDims && static_cast<hsize_t>(chunks[i]) > maxDims[i]) chunks[i] = static_cast<int>(maxDims[i]);
    xfiSetCreateDim(&props, i, initialSize, maxDims ? maxDims[i] : H5S_UNLIMITED, static_cast<hsize_t>(chunks[i]));
  }
  H5Handle space(xfiMakeCreateSpace(props), H5Sclose);
  if (!space.valid()) {
    zqShowErrorMessages(-1);
    return static_cast<int>(space.get());
  }
  H5Handle plist(xfiMakeCreatePlist(props), H5Pclose);
  if (!plist.valid()) return static_cast<int>(plist.get());
  const hid_t dataset = H5Dcreate2(loc, name, fileType, space.get(), H5P_DEFAULT, plist.get(), H5P_DEFAULT);
  // The dataset is closed here, so the returned number tells success by its sign and can't be used
  // as an open id.
  if (dataset >= 0) H5Dclose(dataset);
  return static_cast<int>(dataset);
}

}  // namespace

int zqCreateExtendableDataset(hid_t loc, const char* name, hid_t fileType, int* chunks, int rank,
                              const hsize_t* maxDims, int deflate) {
  return createChunked(loc, name, fileType, chunks, rank, maxDims, deflate, 1);
}

int zqCreateExtendibleDataSet(hid_t loc, const char* name, hid_t fileType, const int* chunks, int rank) {
  // Tested before chunks + rank is formed, which needs a rank that is not negative.
  if (rank < 1) return XF_FAILURE;
  std::vector<int> sizes(chunks, chunks + rank);
  // HDF5 does not accept a chunk size of 0, so smaller values are raised to 1. This is done in the
  // copy, and the caller's array stays as it was.
  for (int& size : sizes) size = std::max(size, 1);
  return createChunked(loc, name, fileType, sizes.data(), rank, nullptr, -1, 0);
}

int zqCreateUnlimitedDataset(hid_t loc, const char* name, hid_t fileType, int* chunks, int rank) {
  return zqCreateExtendableDataset(loc, name, fileType, chunks, rank, nullptr, 0);
}

void zqCreateChunkedDataset(hid_t loc, const char* name, hid_t fileType, int* chunks, int rank) {
  zqCheckStatus(zqCreateUnlimitedDataset(loc, name, fileType, chunks, rank));
}

int zqWriteExtendableByteArray(hid_t loc, const char* name, int n, const unsigned char* values, int deflate) {
  // The size serves as the maximum as well, so the dataset can't grow beyond n later. A negative n
  // counts as 0 here.
  const hsize_t size = static_cast<hsize_t>(std::max(n, 0));
  int chunk = static_cast<int>(xfiArrayChunkSize(size));
  zqCreateExtendableDataset(loc, name, H5T_NATIVE_UCHAR, &chunk, 1, &size, deflate);
  // The dataset starts with one element and this write extends it: for n = 5000 it goes from 1 to
  // 5000, which is exactly its maximum.
  return zqCheckStatus(zqWriteByteHyperslab1D(loc, name, 0, n, values));
}

int zqWriteIntHyperslab1D(hid_t loc, const char* name, int offset, int count, const int* values) {
  return write1D(loc, name, offset, count, kInts, values);
}
int zqWriteCharHyperslab1D(hid_t loc, const char* name, int offset, int count, const signed char* values) {
  return write1D(loc, name, offset, count, kChars, values);
}
int zqWriteByteHyperslab1D(hid_t loc, const char* name, int offset, int count, const unsigned char* values) {
  return write1D(loc, name, offset, count, kBytes, values);
}
int zqWriteDoubleHyperslab1D(hid_t loc, const char* name, int offset, int count, const double* values) {
  return write1D(loc, name, offset, count, kDoubles, values);
}

int zqWriteHyperslab(hid_t loc, const char* name, int offset1, int count1, int offset2, int count2,
                     const int* values) {
  return write2D(loc, name, offset1, count1, offset2, count2, kInts, values);
}
int zqWriteDoubleHyperslab(hid_t loc, const char* name, int offset1, int count1, int offset2, int count2,
                           const double* values) {
  return write2D(loc, name, offset1, count1, offset2, count2, kDoubles, values);
}
int zqWriteDoubleHyperslab3D(hid_t loc, const char* name, const int offset[3], const int count[3],
                             const double* values) {
  hsize_t start[3];
  hsize_t length[3];
  for (int d = 0; d < 3; ++d) {
    // Each dimension is checked before its cast to the unsigned type, and nothing has been opened
    // yet when a negative value is refused.
    if (offset[d] < 0 || count[d] < 0) return XF_FAILURE;
    start[d] = static_cast<hsize_t>(offset[d]);
    length[d] = static_cast<hsize_t>(count[d]);
  }
  return writeBlock(loc, name, 3, start, length, kDoubles, values);
}

int zqReadIntHyperslab2D(hid_t loc, const char* name, int offset1, int count1, int offset2, int count2, int* values) {
  return xfReadIntSlab2D(loc, name, offset1, count1, offset2, count2, values);
}
int zqReadDoubleHyperslab2D(hid_t loc, const char* name, int offset1, int count1, int offset2, int count2,
                            double* values) {
  return xfReadDoubleSlab2D(loc, name, offset1, count1, offset2, count2, values);
}
int zqReadDoubleHyperslab3D(hid_t loc, const char* name, const int offset[3], const int count[3], double* values) {
  return xfReadDoubleSlab3D(loc, name, offset, count, values);
}
int zqReadCharHyperslab1D(hid_t loc, const char* name, int offset, int count, signed char* values) {
  return xfReadCharSlab1D(loc, name, offset, count, values);
}

int zqReadIntAttribute(hid_t object, const char* name, int count, int* values) {
  bool exists = false;
  xfiAttributeExists(object, name, &exists);
  // A missing attribute is answered here, without attempting the read.
  return exists ? xfiReadIntAttribute(object, name, count, values) : XF_FAILURE;
}
int zqWriteIntAttribute(hid_t object, const char* name, int count, const int* values) {
  return xfiWriteIntAttribute(object, name, count, values);
}

int zqResizeDimension(hid_t loc, const char* name, int size, int dimension) {
  H5Handle dataset = h5OpenDataset(loc, name);
  if (!dataset.valid()) return XF_FAILURE;
  H5Handle space = h5DatasetSpace(dataset.get());
  std::vector<hsize_t> dims;
  std::vector<hsize_t> maxDims;
  if (!space.valid() || !xfiSimpleExtent(space.get(), &dims, &maxDims)) return XF_FAILURE;
  // The dimension counts from 1, so it is checked against the rank before it becomes an index. For
  // sizes {10, 4}, dimension 2 with size 6 gives {10, 6}, while size 3 leaves {10, 4}.
  if (dimension < 1 || dimension > static_cast<int>(dims.size()) || size < 0) return XF_FAILURE;
  const size_t d = static_cast<size_t>(dimension - 1);
  // HDF5 would shrink the dataset; growing is all that is asked here.
  dims[d] = std::max(dims[d], static_cast<hsize_t>(size));
  if (maxDims[d] != H5S_UNLIMITED && dims[d] > maxDims[d]) return XF_FAILURE;
  return H5Dset_extent(dataset.get(), dims.data()) < 0 ? XF_FAILURE : 1;
}

int zqGetDatasetDims(hid_t loc, const char* name, std::vector<int>* dims) {
  int rank = 0;
  std::vector<hsize_t> sizes;
  // The sizes go into a separate list first, as the library delivers hsize_t and the caller takes
  // int.
  if (xfiGetDatasetDims(loc, name, &rank, &sizes, nullptr) < 0) return XF_FAILURE;
  dims->assign(sizes.begin(), sizes.end());
  return 1;
}
