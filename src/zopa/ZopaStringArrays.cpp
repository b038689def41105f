/*
 * Stores and reads strings of fixed length, using HDF5 string types whose size includes the
 * terminator. For arrays the caller first gets count and stored size from xfGetStringArrayInfo,
 * allocates their product in bytes and then calls xfReadStringArray. The single-string reader
 * sizes its own buffer. Both readers refuse variable-length strings, for which HDF5 would deliver
 * pointers instead of characters.
 */
#include "zopa/ZopaStringArrays.h"

#include "zopa/CheckedDeflate.h"
#include "zopa/CreateProps.h"
#include "zopa/H5Handle.h"
#include "zopa/ZopaArrays.h"
#include "zopa/ZopaQueries.h"
#include "zopa/ZopaResult.h"

#include <limits>
#include <vector>

namespace {

// H5T_C_S1 is a predefined type of one character that cannot be altered, so a copy is widened.
// With null termination a size of 5 holds at most 4 characters. An invalid copy is returned as it
// is, for the caller to test.
H5Handle fixedStringType(size_t size) {
  H5Handle type(H5Tcopy(H5T_C_S1), H5Tclose);
  if (type.valid()) {
    H5Tset_size(type.get(), size);
    H5Tset_strpad(type.get(), H5T_STR_NULLTERM);
  }
  return type;
}

}  // namespace

// data holds the slots end to end: with length 4 each takes 5 bytes and string i starts at data +
// 5 * i.
int xfWriteStringArray(hid_t loc, const char* name, int count, int length, const char* data) {
  H5Handle type = fixedStringType(static_cast<size_t>(length) + 1);
  if (!type.valid()) return static_cast<int>(type.get());
  const hsize_t n = static_cast<hsize_t>(count);
  XfCreateProps props;
  xfiInitCreateProps(&props, 1, true, 9);
  // Size, maximum and chunk are all n, so the array cannot grow later.
  xfiSetCreateDim(&props, 0, n, n, n);
  return xfiCreateDataset(loc, name, type.get(), type.get(), props, data);
}

int xfGetStringArrayInfo(hid_t loc, const char* name, int* count, int* size) {
  H5Handle dataset = h5OpenDataset(loc, name);
  if (!dataset.valid()) return static_cast<int>(dataset.get());
  H5Handle type = h5DatasetType(dataset.get());
  if (!type.valid() || H5Tget_class(type.get()) != H5T_STRING) return XF_BAD_CLASS;
  std::vector<hsize_t> dims;
  if (!xfiStoredExtent(dataset.get(), &dims) || dims.size() != 1) return XF_BAD_DATASPACE;
  const size_t width = H5Tget_size(type.get());
  // The width leaves as an int, so one that does not fit is refused before the cast.
  if (width >= static_cast<size_t>(std::numeric_limits<int>::max())) return XF_BAD_DATASPACE;
  *size = static_cast<int>(width);
  *count = static_cast<int>(dims[0]);
  return 1;
}

int xfReadStringArray(hid_t loc, const char* name, int count, int size, char* buffer) {
  H5Handle dataset = h5OpenDataset(loc, name);
  if (!dataset.valid()) return static_cast<int>(dataset.get());
  H5Handle type = h5DatasetType(dataset.get());
  if (!type.valid() || H5Tget_class(type.get()) != H5T_STRING) return XF_BAD_CLASS;
  const size_t stored = H5Tget_size(type.get());
  if (H5Tis_variable_str(type.get()) > 0 || stored > static_cast<size_t>(size)) return XF_BAD_DATASET;
  H5Handle space = h5DatasetSpace(dataset.get());
  std::vector<hsize_t> dims;
  if (!space.valid() || !xfiSimpleExtent(space.get(), &dims, nullptr) || dims.size() != 1 ||
      dims[0] != static_cast<hsize_t>(count))
    return XF_BAD_DATASET;
  // The memory type takes the stored width, not `size`, so slots are packed by the stored width:
  // with 5 stored and size 8, string 2 starts at byte 10, not 16.
  H5Handle memType = fixedStringType(stored);
  return xfiReadDataset(dataset.get(), memType.get(), H5S_ALL, H5S_ALL, buffer);
}

// Only creates: H5Dcreate2 fails when the name is already taken. The type is as wide as c_str()
// with its terminator, so an empty text still stores one byte.
int xfiWriteStringDataset(hid_t loc, const char* name, const std::string& text) {
  H5Handle type = fixedStringType(text.size() + 1);
  if (!type.valid()) return static_cast<int>(type.get());
  const hsize_t one = 1;
  H5Handle space = h5Space(1, &one, &one);
  if (!space.valid()) return static_cast<int>(space.get());
  H5Handle dataset(H5Dcreate2(loc, name, type.get(), space.get(), H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT), H5Dclose);
  if (!dataset.valid()) return static_cast<int>(dataset.get());
  return H5Dwrite(dataset.get(), type.get(), H5S_ALL, H5S_ALL, H5P_DEFAULT, text.c_str());
}

int xfiReadStringDataset(hid_t loc, const char* name, std::string* text) {
  H5Handle dataset = h5OpenDataset(loc, name);
  if (!dataset.valid()) return static_cast<int>(dataset.get());
  H5Handle stored = h5DatasetType(dataset.get());
  if (!stored.valid()) return static_cast<int>(stored.get());
  if (H5Tget_class(stored.get()) != H5T_STRING || H5Tis_variable_str(stored.get()) > 0) return XF_BAD_CLASS;
  const size_t size = H5Tget_size(stored.get());
  H5Handle space = h5DatasetSpace(dataset.get());
  std::vector<hsize_t> dims;
  if (!space.valid() || !xfiSimpleExtent(space.get(), &dims, nullptr) || dims.size() != 1) return XF_BAD_DATASPACE;
  if (dims[0] != 1) return XF_BAD_COUNT;
  // The string's size is one field of the file: a damaged one must not size the buffer.
  if (!xfiFileCanHold(dataset.get(), size)) return XF_BAD_DATASET;
  H5Handle memType = fixedStringType(size);
  // The extra byte stays zero, so the text has an end even when the stored string fills its whole
  // width without a terminator.
  std::vector<char> buffer(size + 1, '\0');
  const herr_t status = xfiReadDataset(dataset.get(), memType.get(), H5S_ALL, H5S_ALL, buffer.data());
  // The text is cut at the first null, which drops any padding; on failure *text keeps its old
  // value.
  if (status >= 0) *text = buffer.data();
  return status;
}
