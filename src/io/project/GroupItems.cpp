/*
 * Guards reads of small project items: existence, rank and size are checked first, so a missing or
 * differently sized item is told apart from a failed read.
 */
#include "io/project/GroupItems.h"

#include <vector>

#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQNumberLists.h"
#include "zopa/ZQexception.h"

bool daiHasItem(hid_t location, const char* name) {
  htri_t exists;
  // The TRY pair silences HDF5's error output. A failed lookup is negative and counts as absent.
  H5E_BEGIN_TRY { exists = H5Lexists(location, name, H5P_DEFAULT); }
  H5E_END_TRY;
  return exists > 0;
}

void daiWriteIntItem(hid_t location, const char* name, int value) { zqWriteIntArray(location, name, 1, &value, -1); }

int daiReadIntItem(hid_t location, const char* name, int fallback) {
  if (!daiHasItem(location, name)) return fallback;
  std::vector<int> values;
  zqReadIntVector(location, name, &values);
  // An item that exists but is empty is an error, not a case for the fallback.
  if (values.empty()) throw ZQFileError();
  return values.front();
}

bool daiExtentIs(hid_t location, const char* path, int rows, int columns) {
  H5Handle dataset;
  H5E_BEGIN_TRY { dataset = h5OpenDataset(location, path); }
  H5E_END_TRY;
  if (!dataset.valid()) return false;
  const H5Handle space = h5DatasetSpace(dataset.get());
  // The rank must be checked before the extents are fetched, because dims has room for only two.
  if (!space.valid() || H5Sget_simple_extent_ndims(space.get()) != 2) return false;
  hsize_t dims[2] = {0, 0};
  H5Sget_simple_extent_dims(space.get(), dims, nullptr);
  return dims[0] == static_cast<hsize_t>(rows) && dims[1] == static_cast<hsize_t>(columns);
}

void daiReadIntColumn(hid_t location, const char* name, int n, std::vector<int>& values) {
  int size = 0;
  // With n = 10, a dataset of 12 values returns here, before any resize, and leaves the caller's
  // list untouched.
  if (!daiHasItem(location, name) || zqGetDatasetSize(location, name, &size) < 0 || size != n) return;
  values.resize(static_cast<std::size_t>(n));
  zqReadIntArray(location, name, n, values.data());
}
