/*
 * Reads dataset groups by first checking the group's stored type and then selecting a block of one
 * of its member datasets. The size queries derive their answers from the stored extents of
 * "Times", "Values" and "Active", so callers can size buffers before calling a reader. In "Values"
 * and "Active" the first dimension is the time step and the second the value index, with vector
 * components as a third. The readers differ mainly in which dimension they hold fixed and whether
 * their arguments count from 0 or 1.
 */
#include "zopa/ZopaDatasetReaders.h"

#include "zopa/H5Handle.h"
#include "zopa/ZopaAttributes.h"
#include "zopa/ZopaGroups.h"
#include "zopa/ZopaQueries.h"
#include "zopa/ZopaResult.h"
#include "zopa/ZopaSlabs.h"
#include "zopa/ZopaState.h"

#include <vector>

namespace {

// Any accepts a scalar or a vector group; the other two accept just their own type.
enum class Kind { Any, Scalar, Vector };

// A group whose type cannot be read counts as not a dataset, so callers report XF_BAD_DATASET
// rather than the status of the failed read.
bool isDataset(hid_t group, Kind kind) {
  std::string type;
  if (xfiReadStringAttribute(group, XF_GROUPTYPE, &type) < 0) return false;
  const bool scalar = type == XF_DATASET_SCALAR;
  const bool vector = type == XF_DATASET_VECTOR;
  return kind == Kind::Scalar ? scalar : kind == Kind::Vector ? vector : scalar || vector;
}

// The current sizes of a dataset of the group, or an empty list (also for sizes that the file
// does not really hold).
std::vector<hsize_t> extentOf(hid_t group, const char* name) {
  std::vector<hsize_t> dims;
  H5Handle dataset = h5OpenDataset(group, name);
  if (!dataset.valid() || !xfiStoredExtent(dataset.get(), &dims)) return {};
  return dims;
}

// Copies to *units only after the length check, so a rejected text leaves the caller's string as
// it was. With a limit of 25, a text of 25 characters passes and one of 26 gives XF_BAD_DATASET.
int readUnits(hid_t group, const char* name, size_t longest, std::string* units) {
  if (!isDataset(group, Kind::Any)) return XF_BAD_DATASET;
  std::string text;
  const int status = xfiReadStringAttribute(group, name, &text);
  if (status < 0) return status;
  if (text.size() > longest) return XF_BAD_DATASET;
  *units = text;
  return status;
}

// Converts the int arguments of the public functions to HDF5's unsigned size type. It checks no
// range, so a negative number would become a huge offset or count.
hsize_t zopaDatasetReadersSize(int n) { return static_cast<hsize_t>(n); }

}  // namespace

int xfGetDatasetNumTimes(hid_t group, int* numTimes) {
  if (!isDataset(group, Kind::Any)) return XF_BAD_DATASET;
  const std::vector<hsize_t> dims = extentOf(group, "Times");
  // "Times" must be one-dimensional. An empty list from extentOf has size 0 and fails here too, so
  // a missing dataset needs no test of its own.
  if (dims.size() != 1) return XF_BAD_DATASET;
  *numTimes = static_cast<int>(dims[0]);
  return 1;
}

int xfGetDatasetNumValues(hid_t group, int* numValues) {
  std::string type;
  xfiReadStringAttribute(group, XF_GROUPTYPE, &type);
  // The group type fixes the rank that "Values" must have, and a type that is neither gives 0 and
  // is refused below. Extents {10, 500} in a scalar group and {10, 500, 3} in a vector group both
  // yield 500 values.
  const size_t rank = type == XF_DATASET_SCALAR ? 2 : type == XF_DATASET_VECTOR ? 3 : 0;
  const std::vector<hsize_t> dims = extentOf(group, "Values");
  if (rank == 0 || dims.size() != rank) return XF_BAD_DATASET;
  *numValues = static_cast<int>(dims[1]);
  return 1;
}

int xfGetDatasetNumActive(hid_t group, int* numActive) {
  if (!isDataset(group, Kind::Any)) return XF_BAD_DATASET;
  bool exists = false;
  // Existence is asked first because a dataset without activity flags is valid. An "Active" that
  // exists but is not two-dimensional is still an error.
  xfDatasetExists(group, "Active", &exists);
  *numActive = 0;
  if (!exists) return 1;
  const std::vector<hsize_t> dims = extentOf(group, "Active");
  if (dims.size() != 2) return XF_BAD_DATASET;
  *numActive = static_cast<int>(dims[1]);
  return 1;
}

// The component count is the third extent, so {10, 500, 3} gives 3. Scalar groups are refused
// before "Values" is looked at.
int xfGetDatasetVecComponents(hid_t group, int* components) {
  if (!isDataset(group, Kind::Vector)) return XF_BAD_DATASET;
  const std::vector<hsize_t> dims = extentOf(group, "Values");
  if (dims.size() != 3) return XF_BAD_DATASET;
  *components = static_cast<int>(dims[2]);
  return 1;
}

int xfGetDatasetTimeUnits(hid_t group, std::string* units) { return readUnits(group, "TimeUnits", 25, units); }
int xfGetDatasetUnits(hid_t group, std::string* units) { return readUnits(group, "DatasetUnits", 100, units); }

// The caller passes the number of steps, normally from xfGetDatasetNumTimes, and the buffer must
// hold that many entries. The minimum and maximum readers follow the same pattern.
int xfGetDatasetTimes(hid_t group, int numTimes, double* times) {
  if (!isDataset(group, Kind::Any)) return XF_BAD_DATASET;
  return xfiReadDouble1D(group, "Times", numTimes, times);
}
int xfGetDatasetMins(hid_t group, int numTimes, float* mins) {
  if (!isDataset(group, Kind::Any)) return XF_BAD_DATASET;
  return xfiReadFloat1D(group, "Mins", numTimes, mins);
}
int xfGetDatasetMaxs(hid_t group, int numTimes, float* maxs) {
  if (!isDataset(group, Kind::Any)) return XF_BAD_DATASET;
  return xfiReadFloat1D(group, "Maxs", numTimes, maxs);
}

// Selects one row: the given step and the first n flags, so flags needs room for n bytes.
int xfReadActivityTimestep(hid_t group, int step, int n, unsigned char* flags) {
  if (!isDataset(group, Kind::Any)) return XF_BAD_DATASET;
  return xfiReadByteSlab2D(group, "Active", zopaDatasetReadersSize(step), 1, 0, zopaDatasetReadersSize(n), flags);
}
// Selects one column: numSteps rows from firstStep at a single index, giving one flag for each
// step.
int xfReadActiveValsAtIndex(hid_t group, int index, int firstStep, int numSteps, unsigned char* flags) {
  if (!isDataset(group, Kind::Any)) return XF_BAD_DATASET;
  return xfiReadByteSlab2D(group, "Active", zopaDatasetReadersSize(firstStep), zopaDatasetReadersSize(numSteps), zopaDatasetReadersSize(index), 1, flags);
}
// Reads row step, columns 0 to n - 1. The double and int forms below make the same selection and
// differ in the element type of the buffer.
int xfReadScalarValuesTimestep(hid_t group, int step, int n, float* values) {
  if (!isDataset(group, Kind::Scalar)) return XF_BAD_DATASET;
  return xfiReadFloatSlab2D(group, "Values", zopaDatasetReadersSize(step), 1, 0, zopaDatasetReadersSize(n), values);
}
int xfReadScalarValuesTimestepDouble(hid_t group, int step, int n, double* values) {
  if (!isDataset(group, Kind::Scalar)) return XF_BAD_DATASET;
  return xfiReadDoubleSlab2D(group, "Values", zopaDatasetReadersSize(step), 1, 0, zopaDatasetReadersSize(n), values);
}
int xfReadScalarValuesTimestepInt(hid_t group, int step, int n, int* values) {
  if (!isDataset(group, Kind::Scalar)) return XF_BAD_DATASET;
  return xfiReadIntSlab2D(group, "Values", zopaDatasetReadersSize(step), 1, 0, zopaDatasetReadersSize(n), values);
}
// Both positions count from 1 here and are shifted to HDF5's 0-based offsets. Index 3, first step
// 2 and 4 steps select rows 1 to 4 of column 2.
int xfReadScalarValuesAtIndex(hid_t group, int index, int firstStep, int numSteps, float* values) {
  if (!isDataset(group, Kind::Scalar)) return XF_BAD_DATASET;
  return xfiReadFloatSlab2D(group, "Values", zopaDatasetReadersSize(firstStep - 1), zopaDatasetReadersSize(numSteps), zopaDatasetReadersSize(index - 1), 1, values);
}
int xfReadScalarValuesAtIndexDouble(hid_t group, int index, int firstStep, int numSteps, double* values) {
  if (!isDataset(group, Kind::Scalar)) return XF_BAD_DATASET;
  return xfiReadDoubleSlab2D(group, "Values", zopaDatasetReadersSize(firstStep - 1), zopaDatasetReadersSize(numSteps), zopaDatasetReadersSize(index - 1), 1, values);
}
// Describes one box for each listed index, all spanning the same steps and one column wide.
// Indices {2, 5} with first step 1 and 3 steps give rows 0 to 2 of columns 1 and 4; for distinct
// indices the buffer needs k * numSteps floats, here 6.
int xfReadScalarValuesAtIndices(hid_t group, int k, const int* indices, int firstStep, int numSteps, float* values) {
  if (!isDataset(group, Kind::Scalar)) return XF_BAD_DATASET;
  // This must come before the cast to size_t, where a negative k would turn into an enormous
  // vector size.
  if (k < 1) return XF_BAD_COUNT;
  const size_t count = static_cast<size_t>(k);
  std::vector<hsize_t> stepStarts(count, zopaDatasetReadersSize(firstStep - 1));
  std::vector<hsize_t> stepCounts(count, zopaDatasetReadersSize(numSteps));
  std::vector<hsize_t> indexStarts(count);
  std::vector<hsize_t> ones(count, 1);
  for (size_t i = 0; i < count; ++i) indexStarts[i] = zopaDatasetReadersSize(indices[i] - 1);
  return xfiReadFloatPoints2D(group, "Values", k, stepStarts.data(), stepCounts.data(), indexStarts.data(), ones.data(),
                              values);
}
// The block is one step, n values and c components. Components vary fastest in the buffer, so
// component j of value i is at values[i * c + j].
int xfReadVectorValuesTimestep(hid_t group, int step, int n, int c, float* values) {
  if (!isDataset(group, Kind::Vector)) return XF_BAD_DATASET;
  const hsize_t start[3] = {zopaDatasetReadersSize(step), 0, 0};
  const hsize_t count[3] = {1, zopaDatasetReadersSize(n), zopaDatasetReadersSize(c)};
  return xfiReadFloatSlab3D(group, "Values", start, count, values);
}
// Steps and index count from 0 here, so nothing is subtracted as in the scalar series. The buffer
// receives c components for each step in turn, numSteps * c floats in all.
int xfReadVectorValuesAtIndex(hid_t group, int index, int firstStep, int numSteps, int c, float* values) {
  if (!isDataset(group, Kind::Vector)) return XF_BAD_DATASET;
  const hsize_t start[3] = {zopaDatasetReadersSize(firstStep), zopaDatasetReadersSize(index), 0};
  const hsize_t count[3] = {zopaDatasetReadersSize(numSteps), 1, zopaDatasetReadersSize(c)};
  return xfiReadFloatSlab3D(group, "Values", start, count, values);
}
