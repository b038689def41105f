/*
 * Answers questions about stored datasets and reads whole datasets of a known shape. The readers
 * all end in readExactShape, which compares class, stored size, rank and each dimension before a
 * value is transferred, so the caller's buffer must hold exactly the elements it asked for.
 * xfiSimpleExtent supplies the dimensions, and xfiStoredExtent adds the test that the file can
 * really contain them. The readers differ mainly in whether they check the class and in which code
 * they return.
 */
#include "zopa/ZopaQueries.h"

#include <limits>

#include "zopa/CheckedDeflate.h"
#include "zopa/H5Handle.h"
#include "zopa/ZopaResult.h"
#include "zopa/ZopaState.h"

H5T_class_t xfiDatasetClass(hid_t dataset) {
  H5Handle type = h5DatasetType(dataset);
  return type.valid() ? H5Tget_class(type.get()) : H5T_NO_CLASS;
}

// A scalar dataspace succeeds with empty dims, so callers that need a dimension must test for
// that. dims is resized before the last call that can fail, so its content means nothing when the
// result is false.
bool xfiSimpleExtent(hid_t space, std::vector<hsize_t>* dims, std::vector<hsize_t>* maxDims) {
  if (H5Sis_simple(space) <= 0) return false;
  const int rank = H5Sget_simple_extent_ndims(space);
  if (rank < 0) return false;
  dims->assign(rank, 0);
  std::vector<hsize_t> max(rank, 0);
  if (H5Sget_simple_extent_dims(space, dims->data(), max.data()) < 0) return false;
  if (maxDims) *maxDims = std::move(max);
  return true;
}

namespace {

// Deflate never shrinks data by more than about 1032:1.
constexpr hsize_t kDeflateRatio = 1032;

bool isCompressed(hid_t dataset) {
  H5Handle plist(H5Dget_create_plist(dataset), H5Pclose);
  // Any filter counts as compression, and so does a property list that can't be read; both get the
  // wider ratio in xfiStoredExtent.
  return !plist.valid() || H5Pget_nfilters(plist.get()) != 0;
}

}  // namespace

bool xfiStoredExtent(hid_t dataset, std::vector<hsize_t>* dims) {
  H5Handle space = h5DatasetSpace(dataset);
  H5Handle type = h5DatasetType(dataset);
  if (!space.valid() || !type.valid() || !xfiSimpleExtent(space.get(), dims, nullptr)) return false;
  hsize_t bytes = H5Tget_size(type.get());
  if (bytes == 0) return false;
  for (hsize_t size : *dims) {
    // Keeps each size within an int, so the casts to int made by callers can't change it.
    if (size > static_cast<hsize_t>(std::numeric_limits<int>::max())) return false;
    // The product is built up with an overflow check, as a wrapped value could look small enough
    // to pass the test below.
    if (__builtin_mul_overflow(bytes, size, &bytes)) return false;
  }
  // Dimensions 1000 by 3 of 8-byte values need 24000 bytes. Without filters that many must be
  // stored; with filters 24000 / 1032 = 23 are enough. A dimension of 0 makes the product 0, which
  // passes without any storage.
  const hsize_t stored = H5Dget_storage_size(dataset);
  const hsize_t ratio = isCompressed(dataset) ? kDeflateRatio : 1;
  // The storage a damaged header claims is bounded by the file that holds it.
  return bytes == 0 || (bytes / ratio <= stored && xfiFileCanHold(dataset, stored));
}

bool xfiFileCanHold(hid_t loc, hsize_t bytes) {
  // H5Iget_file_id returns an identifier of its own, which has to be closed even though the file
  // stays open through loc.
  H5Handle file(H5Iget_file_id(loc), H5Fclose);
  hsize_t fileSize = 0;
  return file.valid() && H5Fget_filesize(file.get(), &fileSize) >= 0 && bytes <= fileSize;
}

int xfDatasetExists(hid_t loc, const char* name, bool* exists) {
  XfErrorsOff probe;
  H5Handle dataset = h5OpenDataset(loc, name);
  *exists = dataset.valid();
  return 1;
}

int xfGetDatasetSize(hid_t loc, const char* name, int* n) {
  H5Handle dataset = h5OpenDataset(loc, name);
  if (!dataset.valid()) return static_cast<int>(dataset.get());
  H5Handle space = h5DatasetSpace(dataset.get());
  std::vector<hsize_t> dims;
  // A scalar dataset has no first dimension and is refused along with non-simple ones. An array of
  // 100 by 3 gives 100, not 300.
  if (!space.valid() || !xfiSimpleExtent(space.get(), &dims, nullptr) || dims.empty()) return XF_BAD_DATASPACE;
  *n = static_cast<int>(dims[0]);
  return 1;
}

int xfGetDatasetType(hid_t loc, const char* name, int* code) {
  H5Handle dataset = h5OpenDataset(loc, name);
  if (!dataset.valid()) return static_cast<int>(dataset.get());
  H5Handle type = h5DatasetType(dataset.get());
  if (!type.valid()) return static_cast<int>(type.get());
  const size_t size = H5Tget_size(type.get());
  switch (H5Tget_class(type.get())) {
    case H5T_INTEGER: {
      // Only the sign decides for integers, so an 8-byte signed integer is XF_TYPE_INT too.
      // Floating-point types are told apart by size, and any size other than 4 or 8 is
      // XF_TYPE_OTHER.
      const H5T_sign_t sign = H5Tget_sign(type.get());
      *code = sign == H5T_SGN_2 ? XF_TYPE_INT : sign == H5T_SGN_NONE ? XF_TYPE_UINT : XF_TYPE_OTHER;
      break;
    }
    case H5T_FLOAT: *code = size == 4 ? XF_TYPE_FLOAT : size == 8 ? XF_TYPE_DOUBLE : XF_TYPE_OTHER; break;
    case H5T_STRING: *code = XF_TYPE_STRING; break;
    default: *code = XF_TYPE_OTHER;
  }
  return 1;
}

int xfiGetDatasetDims(hid_t loc, const char* name, int* rank, std::vector<hsize_t>* dims,
                      std::vector<hsize_t>* maxDims) {
  H5Handle dataset = h5OpenDataset(loc, name);
  if (!dataset.valid()) return XF_FAILURE;
  H5Handle space = h5DatasetSpace(dataset.get());
  if (!space.valid() || !xfiSimpleExtent(space.get(), dims, maxDims)) return XF_FAILURE;
  *rank = static_cast<int>(dims->size());
  return 1;
}

namespace {

// Reads a whole dataset after checking its shape; the class is checked only when one is wanted.
int readExactShape(hid_t dataset, H5T_class_t wanted, hid_t memType, int rank, const hsize_t* sizes, void* values) {
  if (wanted != H5T_NO_CLASS && xfiDatasetClass(dataset) != wanted) return XF_BAD_DATASET;
  std::vector<hsize_t> dims;
  // The stored element size counts as well as the shape: the library converts through a buffer of it.
  if (!xfiStoredExtent(dataset, &dims)) return XF_BAD_DATASET;
  if (static_cast<int>(dims.size()) != rank) return XF_BAD_DATASET;
  for (int i = 0; i < rank; ++i)
    if (dims[i] != sizes[i]) return XF_BAD_DATASET;
  const herr_t status = xfiReadDataset(dataset, memType, H5S_ALL, H5S_ALL, values);
  return status < 0 ? XF_BAD_DATASET : status;
}

int read1DNoClass(hid_t loc, const char* name, hid_t memType, int n, void* values) {
  H5Handle dataset = h5OpenDataset(loc, name);
  if (!dataset.valid()) return XF_BAD_DATASET;
  // A negative n turns into a huge unsigned value, which can't equal a dimension that passed the
  // int limit of xfiStoredExtent, so the read fails with XF_BAD_DATASET.
  const hsize_t size = static_cast<hsize_t>(n);
  return readExactShape(dataset.get(), H5T_NO_CLASS, memType, 1, &size, values);
}

int readND(hid_t loc, const char* name, H5T_class_t wanted, hid_t memType, int rank, const hsize_t* dims,
           void* values) {
  H5Handle dataset = h5OpenDataset(loc, name);
  if (!dataset.valid()) return XF_BAD_DATASET;
  return readExactShape(dataset.get(), wanted, memType, rank, dims, values);
}

}  // namespace

int xfiReadWhole1D(hid_t loc, const char* name, H5T_class_t wanted, hid_t memType, int n, void* values) {
  H5Handle dataset = h5OpenDataset(loc, name);
  if (!dataset.valid()) return static_cast<int>(dataset.get());
  // The class is tested here to give XF_BAD_CLASS; readExactShape would report XF_BAD_DATASET, so
  // it is told to skip its own test. A dataset that doesn't open gives HDF5's value here, unlike
  // in the other readers.
  if (xfiDatasetClass(dataset.get()) != wanted) return XF_BAD_CLASS;
  const hsize_t size = static_cast<hsize_t>(n);
  return readExactShape(dataset.get(), H5T_NO_CLASS, memType, 1, &size, values);
}

// Without a class check, stored integers are accepted too and HDF5 converts them to double.
int xfiReadDouble1D(hid_t loc, const char* name, int n, double* values) {
  return read1DNoClass(loc, name, H5T_NATIVE_DOUBLE, n, values);
}
int xfiReadFloat1D(hid_t loc, const char* name, int n, float* values) {
  return read1DNoClass(loc, name, H5T_NATIVE_FLOAT, n, values);
}
// The class must match but the width needn't: stored 4-byte floats are converted to double during
// the read.
int xfiReadDoubleND(hid_t loc, const char* name, int rank, const hsize_t* dims, double* values) {
  return readND(loc, name, H5T_FLOAT, H5T_NATIVE_DOUBLE, rank, dims, values);
}
int xfiReadIntND(hid_t loc, const char* name, int rank, const hsize_t* dims, int* values) {
  return readND(loc, name, H5T_INTEGER, H5T_NATIVE_INT, rank, dims, values);
}
