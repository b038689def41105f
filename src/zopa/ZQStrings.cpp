/*
 * Stores strings in two forms. Fixed-length lists are packed into one block of equal slots, while
 * variable-length lists are passed as arrays of character pointers. zqReadStringList looks at the
 * stored type and picks the matching reader. To build a list in steps, zqCreateVarStringDataset
 * comes first, then zqAppendVarStrings or zqWriteVarStringsAt; a list from zqWriteVarStringList
 * has its maximum size fixed at its length and cannot grow.
 */
#include "zopa/ZQStrings.h"

#include "zopa/CheckedDeflate.h"
#include "zopa/CreateProps.h"
#include "zopa/ZopaArrays.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQErrorReports.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaQueries.h"
#include "zopa/ZopaResult.h"
#include "zopa/ZopaStringArrays.h"

#include <algorithm>
#include <cstring>

namespace {

H5Handle variableStringType() {
  H5Handle type(H5Tcopy(H5T_C_S1), H5Tclose);
  if (type.valid() && H5Tset_size(type.get(), H5T_VARIABLE) < 0) return {};
  return type;
}

// The pointers borrow from the strings, so the list must outlive the write and not change before
// it. HDF5 reads each up to its terminator, so text after an embedded null character is not
// stored.
std::vector<const char*> textPointers(const std::vector<std::string>& list) {
  std::vector<const char*> pointers;
  pointers.reserve(list.size());
  for (const std::string& text : list) pointers.push_back(text.c_str());
  return pointers;
}

}  // namespace

int zqWriteString(hid_t loc, const char* name, const std::string& text) {
  return zqCheckStatus(xfWriteStringArray(loc, name, 1, static_cast<int>(text.size()), text.c_str()));
}

int zqReadString(hid_t loc, const char* name, std::string* text) {
  int count = 0;
  int size = 0;
  if (xfGetStringArrayInfo(loc, name, &count, &size) < 0 || count != 1) throw ZQFileError();
  if (size <= 0) return -1;
  // The extra zero byte guarantees a terminator even when the stored text fills its whole length.
  std::vector<char> buffer(static_cast<size_t>(size) + 1, '\0');
  const int status = zqCheckStatus(xfReadStringArray(loc, name, 1, size, buffer.data()));
  *text = buffer.data();
  return status;
}

int zqWriteStringList(hid_t loc, const char* name, const std::vector<std::string>& list) {
  if (list.empty()) return 0;
  size_t longest = 0;
  for (const std::string& text : list) longest = std::max(longest, text.size());
  const size_t width = longest + 1;
  std::vector<char> slots(list.size() * width, ' ');
  // Copying size + 1 bytes brings the terminator along. For "a" and "abc" the width is 4: the
  // first slot holds a, the terminator and two spaces, the second holds abc and its terminator.
  for (size_t i = 0; i < list.size(); ++i) std::memcpy(&slots[i * width], list[i].c_str(), list[i].size() + 1);
  const int status =
      xfWriteStringArray(loc, name, static_cast<int>(list.size()), static_cast<int>(longest), slots.data());
  return status < 0 ? 0 : 1;
}

int zqWriteStringListChecked(hid_t loc, const char* name, const std::vector<std::string>& list) {
  if (list.empty()) return 0;
  // The empty list was handled above, so any result other than 1 here is a failed write.
  if (zqWriteStringList(loc, name, list) != 1) throw ZQFileError();
  return 1;
}

int zqReadStringList(hid_t loc, const char* name, std::vector<std::string>* list) {
  list->clear();
  htri_t variable;
  {
    // This inner scope closes the type and dataset handles before either reader opens the dataset
    // again by name.
    H5Handle dataset = h5OpenDataset(loc, name);
    if (!dataset.valid()) return static_cast<int>(dataset.get());
    H5Handle type = h5DatasetType(dataset.get());
    if (!type.valid()) return static_cast<int>(type.get());
    variable = H5Tis_variable_str(type.get());
    if (variable < 0) return variable;
  }
  if (variable > 0) return zqReadVarStringList(loc, name, list);
  int count = 0;
  int width = 0;
  zqCheckStatus(xfGetStringArrayInfo(loc, name, &count, &width));
  if (count <= 0 || width <= 0) return -1;
  std::vector<char> slots(static_cast<size_t>(count) * width, '\0');
  const int status = zqCheckStatus(xfReadStringArray(loc, name, count, width, slots.data()));
  for (int i = 0; i < count; ++i) {
    const char* slot = &slots[static_cast<size_t>(i) * width];
    // Slots are cut at the first null character, which drops the space padding. A slot without one
    // gives its full width, and strnlen keeps the scan from running into the next slot.
    list->emplace_back(slot, strnlen(slot, static_cast<size_t>(width)));
  }
  return status;
}

int zqWriteVarStringList(hid_t loc, const char* name, const std::vector<std::string>& list) {
  if (list.empty() || name == nullptr || *name == '\0') return -1;
  H5Handle type = variableStringType();
  if (!type.valid()) return -1;
  const hsize_t n = list.size();
  XfCreateProps props;
  xfiInitCreateProps(&props, 1, true, 9);
  // Size, maximum and chunk are all n, so the whole list is one chunk.
  xfiSetCreateDim(&props, 0, n, n, n);
  const std::vector<const char*> pointers = textPointers(list);
  return xfiCreateDataset(loc, name, type.get(), type.get(), props, pointers.data()) < 0 ? -1 : 0;
}

int zqReadVarStringList(hid_t loc, const char* name, std::vector<std::string>* list) {
  H5Handle dataset = h5OpenDataset(loc, name);
  if (!dataset.valid()) return -1;
  H5Handle type = h5DatasetType(dataset.get());
  H5Handle space = h5DatasetSpace(dataset.get());
  std::vector<hsize_t> dims;
  if (!type.valid() || !space.valid() || !xfiStoredExtent(dataset.get(), &dims) || dims.empty() || dims[0] < 1)
    return -1;
  if (H5Tis_variable_str(type.get()) <= 0) return -1;
  // The buffer counts the elements of the whole extent, not just the first dimension, because
  // H5S_ALL reads them all: an extent of [2, 3] needs six pointers.
  std::vector<char*> texts(static_cast<size_t>(H5Sget_simple_extent_npoints(space.get())), nullptr);
  if (xfiReadDataset(dataset.get(), type.get(), H5S_ALL, H5S_ALL, texts.data()) < 0) return -1;
  // An element that was never written can come back as a null pointer and is listed as an empty
  // string, so positions are kept.
  for (const char* text : texts) list->emplace_back(text ? text : "");
  // HDF5 allocated each text during the read; they are released once copied into the list.
  H5Dvlen_reclaim(type.get(), space.get(), H5P_DEFAULT, texts.data());
  return 0;
}

int zqCreateVarStringDataset(hid_t loc, const char* name, int chunkSize) {
  H5Handle type = variableStringType();
  if (!type.valid()) return -1;
  XfCreateProps props;
  xfiInitCreateProps(&props, 1, true, -1);
  // The dataset starts with no elements, and the chunk size is the caller's because there is no
  // data to derive it from. HDF5 needs a chunk of at least 1.
  xfiSetCreateDim(&props, 0, 0, H5S_UNLIMITED, static_cast<hsize_t>(chunkSize));
  H5Handle space(xfiMakeCreateSpace(props), H5Sclose);
  H5Handle plist(xfiMakeCreatePlist(props), H5Pclose);
  if (!space.valid() || !plist.valid()) return -1;
  H5Handle dataset(H5Dcreate2(loc, name, type.get(), space.get(), H5P_DEFAULT, plist.get(), H5P_DEFAULT), H5Dclose);
  return dataset.valid() ? 0 : -1;
}

int zqAppendVarStrings(hid_t loc, const char* name, const std::vector<std::string>& list) {
  H5Handle type = variableStringType();
  if (!type.valid()) throw ZQFileError();
  H5Handle dataset = h5OpenDataset(loc, name);
  if (!dataset.valid()) return static_cast<int>(dataset.get());
  H5Handle space = h5DatasetSpace(dataset.get());
  if (!space.valid()) return static_cast<int>(space.get());
  std::vector<hsize_t> dims;
  std::vector<hsize_t> maxDims;
  if (!xfiSimpleExtent(space.get(), &dims, &maxDims) || dims.size() != 1) return XF_BAD_DATASET;
  const hsize_t k = list.size();
  // With 4 strings stored and 3 to append, the dataset grows to 7 and the new strings go to
  // positions 4 to 6.
  const hsize_t grown = dims[0] + k;
  // The limit and the type are both checked before the extent changes, so a refused dataset keeps
  // its size.
  if (maxDims[0] != H5S_UNLIMITED && grown > maxDims[0]) return XF_BAD_DATASET;
  if (xfiDatasetClass(dataset.get()) != H5T_STRING) return XF_BAD_DATASET;
  if (H5Dset_extent(dataset.get(), &grown) < 0) return XF_BAD_DATASET;
  // The space opened earlier still describes the old extent, so a new one is needed to select the
  // added elements.
  H5Handle fileSpace = h5DatasetSpace(dataset.get());
  H5Handle memSpace = h5Space(1, &k, &k);
  if (!fileSpace.valid() || !memSpace.valid()) return XF_BAD_DATASET;
  const hsize_t start = dims[0];
  if (H5Sselect_hyperslab(fileSpace.get(), H5S_SELECT_SET, &start, nullptr, &k, nullptr) < 0) return XF_BAD_DATASET;
  const std::vector<const char*> pointers = textPointers(list);
  const herr_t status = H5Dwrite(dataset.get(), type.get(), memSpace.get(), fileSpace.get(), H5P_DEFAULT,
                                 pointers.data());
  if (status < 0) zqShowErrorMessages(-1);
  return status;
}

int zqWriteVarStringsAt(hid_t loc, const char* name, int offset, const std::vector<std::string>& list) {
  // Each failing step throws ZQOtherError to leave by one path; the handler drops the text and
  // returns -1.
  try {
    H5Handle type(H5Tcopy(H5T_C_S1), H5Tclose);
    if (!type.valid()) throw ZQOtherError("Unable to get H5 type.");
    if (H5Tset_size(type.get(), H5T_VARIABLE) < 0) throw ZQOtherError("Unable to set H5 variable length.");
    H5Handle dataset = h5OpenDataset(loc, name);
    if (!dataset.valid()) throw ZQOtherError("Unable to open data set.");
    H5Handle space = h5DatasetSpace(dataset.get());
    if (!space.valid()) throw ZQOtherError("Unable to open data space.");
    if (H5Sis_simple(space.get()) <= 0) throw ZQOtherError("Data space is not simple.");
    std::vector<hsize_t> dims;
    std::vector<hsize_t> maxDims;
    if (!xfiSimpleExtent(space.get(), &dims, &maxDims)) throw ZQOtherError("Unable to get data space info.");
    const H5T_class_t cls = xfiDatasetClass(dataset.get());
    if (cls == H5T_NO_CLASS) throw ZQOtherError("Unable to get data type.");
    if (cls != H5T_STRING) throw ZQOtherError("Data type is not a STRING.");
    const hsize_t k = list.size();
    const hsize_t start = static_cast<hsize_t>(offset);
    // The dataset grows but never shrinks here. With 10 strings, writing 3 at offset 4 replaces
    // positions 4 to 6 and keeps the size; at offset 9 the size becomes 12. An offset past the end
    // leaves a gap of unwritten elements, which zqReadVarStringList lists as empty strings.
    if (dims.empty() || start + k > dims[0]) {
      const hsize_t end = start + k;
      if (dims.size() != 1 || (maxDims[0] != H5S_UNLIMITED && maxDims[0] < end))
        throw ZQOtherError("Data set max size is too small.");
      if (H5Dset_extent(dataset.get(), &end) < 0) throw ZQOtherError("Unable to extend data set.");
    }
    H5Handle memSpace = h5Space(1, &k, &k);
    if (!memSpace.valid()) throw ZQOtherError("Unable to create mem space.");
    // Fetched after any growth, so that the selection is made against the current extent.
    H5Handle fileSpace = h5DatasetSpace(dataset.get());
    if (!fileSpace.valid()) throw ZQOtherError("Unable to get file space.");
    if (H5Sselect_hyperslab(fileSpace.get(), H5S_SELECT_SET, &start, nullptr, &k, nullptr) < 0)
      throw ZQOtherError("Unable to select hyperslab.");
    const std::vector<const char*> pointers = textPointers(list);
    const herr_t status =
        H5Dwrite(dataset.get(), type.get(), memSpace.get(), fileSpace.get(), H5P_DEFAULT, pointers.data());
    if (status < 0) throw ZQOtherError("Unable to select hyperslab.");
    return status;
  } catch (const ZQOtherError&) {
    return -1;
  }
}
