/*
 * Appends time steps to a dataset group, creating each array with the first step and extending it
 * with later ones. The float functions take or work out a range and end in xfiAppendTimestep,
 * which writes "Values", "Times", "Mins" and "Maxs" in that order and calls on XfStepRollback when
 * a write fails. Activity flags touch a single array, "Active", and take a path of their own. Both
 * paths read the compression level from the group's "DatasetCompression" attribute and stop if
 * that fails.
 */
#include "zopa/ZopaTimesteps.h"

#include "zopa/CreateProps.h"
#include "zopa/H5Handle.h"
#include "zopa/ZopaAppend.h"
#include "zopa/ZopaArrays.h"
#include "zopa/ZopaAttributes.h"
#include "zopa/ZopaQueries.h"
#include "zopa/ZopaResult.h"
#include "zopa/ZopaRollback.h"
#include "zopa/ZopaState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr float kLargestFloat = std::numeric_limits<float>::max();

// Creates a dataset that already contains the first step: dims is the extent at creation, maxDims
// the limit for later growth. HDF5 lets only chunked datasets grow, hence the chunk shape. The
// three vectors must have equal length, as the rank is taken from dims alone.
int createGrowing(hid_t group, const char* name, hid_t fileType, hid_t memType, std::vector<hsize_t> dims,
                  std::vector<hsize_t> maxDims, std::vector<hsize_t> chunks, int compression, const void* values,
                  const float* fill = nullptr) {
  XfCreateProps props;
  const int rank = static_cast<int>(dims.size());
  xfiInitCreateProps(&props, rank, true, compression);
  for (int d = 0; d < rank; ++d) xfiSetCreateDim(&props, d, dims[d], maxDims[d], chunks[d]);
  if (fill) xfiSetFillValue(&props, H5T_NATIVE_FLOAT, fill);
  return xfiCreateDataset(group, name, fileType, memType, props, values);
}

// Ten entries share a chunk, so the eleventh step is the first to need a second one. value points
// to a single element of memType.
int writeOneEntry(hid_t group, const char* name, bool exists, hid_t fileType, hid_t memType, H5T_class_t cls,
                  int compression, const void* value) {
  if (!exists)
    return createGrowing(group, name, fileType, memType, {1}, {H5S_UNLIMITED}, {10}, compression, value);
  const hsize_t one = 1;
  return xfiAppendBlock(group, name, 0, &one, 1, cls, memType, value);
}

int writeValues(hid_t group, bool exists, int n, const void* values, int compression, const XfStepLayout& layout) {
  const hsize_t width = static_cast<hsize_t>(n);
  const hsize_t c = static_cast<hsize_t>(layout.components);
  if (exists) {
    // For a scalar row c is 0 and the rank passed on is 2, so the third entry is not used.
    const hsize_t block[3] = {1, width, c};
    return xfiAppendBlock(group, "Values", 0, block, c ? 3 : 2, layout.valuesClass, layout.valuesMemType, values);
  }
  // Only the first dimension is unlimited, so the first step fixes width and component count. A
  // chunk holds exactly one step: 1 x 1000 x 2 for 1000 values of two components.
  if (c)
    return createGrowing(group, "Values", layout.valuesFileType, layout.valuesMemType, {1, width, c},
                         {H5S_UNLIMITED, width, c}, {1, width, c}, compression, values);
  float fill = 0.0f;
  bool hasFill = false;
  if (layout.allowFill) {
    bool present = false;
    xfiAttributeExists(group, "DatasetExtendFillValue", &present);
    // An attribute that is present but cannot be read counts as no fill value, and the row width
    // then stays fixed.
    hasFill = present && xfiReadFloatAttribute(group, "DatasetExtendFillValue", 1, &fill) >= 0;
  }
  // The second dimension is unlimited too, and elements that were never written read as the fill
  // value. The chunk width is capped: a first step of 120 values gives chunks of 1 x 50, one of 20
  // values gives 1 x 20.
  if (hasFill)
    return createGrowing(group, "Values", layout.valuesFileType, layout.valuesMemType, {1, width},
                         {H5S_UNLIMITED, H5S_UNLIMITED}, {1, std::min<hsize_t>(width, 50)}, compression, values,
                         &fill);
  return createGrowing(group, "Values", layout.valuesFileType, layout.valuesMemType, {1, width},
                       {H5S_UNLIMITED, width}, {1, width}, compression, values);
}

// The null value of the dataset's "PROPERTIES", when there is one.
bool readNullValue(hid_t group, float* nullValue) {
  // The null value is optional, so HDF5 is kept quiet while it is tried; the handler comes back on
  // return. Any failed read counts as having none.
  XfErrorsOff probe;
  return xfiReadFloat1D(group, "PROPERTIES/nullvalue", 1, nullValue) >= 0;
}

// The float file type follows the byte-order switch, so the layout is made on every call.
XfStepLayout floatLayout(int components) {
  // components == 0 sets allowFill, so only scalar rows may widen.
  return {xfGetFloatType(), H5T_NATIVE_FLOAT, H5T_FLOAT, components, components == 0,
          xfGetFloatType(), H5T_NATIVE_FLOAT, H5T_FLOAT};
}

}  // namespace

// values points to n elements of valuesMemType, or n * components for a slab; min and max each
// point to one element of rangeMemType.
int xfiAppendTimestep(hid_t group, double time, int n, const void* values, const void* min, const void* max,
                      const XfStepLayout& layout) {
  if (n < 1) return XF_EMPTY_TIMESTEP;
  int compression = -1;
  const int read = xfiReadIntAttribute(group, "DatasetCompression", 1, &compression);
  if (read < 0) return read;
  // Has to be made before the first write: what it finds existing decides below whether each array
  // is created or extended.
  const XfStepRollback before(group, {"Values", "Times", "Mins", "Maxs"});
  const bool hasMins = before.existed("Mins");
  // The range arrays grow as a pair. One without the other is refused while nothing has been
  // written, and hasMins can then stand for both.
  if (hasMins != before.existed("Maxs")) return XF_SLOT_OR_PAIR;

  // Values go first: they carry the width check, the one check that a well-formed caller can fail.
  int status = writeValues(group, before.existed("Values"), n, values, compression, layout);
  if (status < 0) return before.undo(status);
  status = writeOneEntry(group, "Times", before.existed("Times"), xfGetDoubleType(), H5T_NATIVE_DOUBLE, H5T_FLOAT,
                         compression, &time);
  if (status < 0) return before.undo(status);
  status = writeOneEntry(group, "Mins", hasMins, layout.rangeFileType, layout.rangeMemType, layout.rangeClass,
                         compression, min);
  if (status < 0) return before.undo(status);
  status = writeOneEntry(group, "Maxs", hasMins, layout.rangeFileType, layout.rangeMemType, layout.rangeClass,
                         compression, max);
  if (status < 0) return before.undo(status);
  return status;
}

// The range is stored as given and not compared with the values.
int xfWriteScalarTimestepMinMax(hid_t group, double time, int n, const float* values, float min, float max) {
  return xfiAppendTimestep(group, time, n, values, &min, &max, floatLayout(0));
}

int xfWriteScalarTimestep(hid_t group, double time, int n, const float* values) {
  if (n < 1) return XF_EMPTY_TIMESTEP;
  float nullValue = 0.0f;
  const bool hasNull = readNullValue(group, &nullValue);
  // The range starts inverted, so the first value kept sets both ends.
  float min = kLargestFloat;
  float max = -kLargestFloat;
  for (int i = 0; i < n; ++i) {
    // With null value -999, {3, -999, 7} gives the range 3 to 7. A NaN leaves the range alone as
    // well, because std::min and std::max keep their first argument when the comparison is false.
    if (hasNull && values[i] == nullValue) continue;
    min = std::min(min, values[i]);
    max = std::max(max, values[i]);
  }
  if (min > max) min = max = nullValue;  // every value was the null value
  return xfWriteScalarTimestepMinMax(group, time, n, values, min, max);
}

int xfWriteVectorTimestepMinMax(hid_t group, double time, int n, int c, const float* values, float min, float max) {
  // c = 0 would select the scalar layout in floatLayout, so it must not get through.
  if (c < 1) return XF_BAD_DATASET;
  return xfiAppendTimestep(group, time, n, values, &min, &max, floatLayout(c));
}

int xfWriteVectorTimestep(hid_t group, double time, int n, int c, const float* values) {
  if (n < 1) return XF_EMPTY_TIMESTEP;
  float nullValue = 0.0f;
  const bool hasNull = readNullValue(group, &nullValue);
  float smallest = kLargestFloat;
  float largest = -kLargestFloat;
  for (int i = 0; i < n; ++i) {
    float sum = 0.0f;
    for (int k = 0; k < c; ++k) {
      // The cast makes the index a size_t product; n * c may exceed the range of int.
      const float component = values[static_cast<size_t>(i) * c + k];
      if (hasNull && component == nullValue) continue;
      sum += component * component;
    }
    // Squared magnitudes are compared and only the two ends are rooted, which keeps the order and
    // saves n roots: (3, 4) and (6, null) give 25 and 36, so the range is 5 to 6. A vector made of
    // null values alone still counts, with magnitude 0.
    smallest = std::min(smallest, sum);
    largest = std::max(largest, sum);
  }
  return xfWriteVectorTimestepMinMax(group, time, n, c, values, std::sqrt(smallest), std::sqrt(largest));
}

int xfWriteActivityTimestep(hid_t group, int n, const unsigned char* flags) {
  if (n < 1) return XF_EMPTY_TIMESTEP;
  bool exists = false;
  xfDatasetExists(group, "Active", &exists);
  int compression = -1;
  const int read = xfiReadIntAttribute(group, "DatasetCompression", 1, &compression);
  if (read < 0) return read;
  const hsize_t width = static_cast<hsize_t>(n);
  // The first row fixes the width, as only the number of rows is unlimited; each chunk holds one
  // row.
  if (!exists)
    return createGrowing(group, "Active", H5T_NATIVE_UCHAR, H5T_NATIVE_UCHAR, {1, width}, {H5S_UNLIMITED, width},
                         {1, width}, compression, flags);
  return xfiAppendByteRows(group, "Active", 1, n, flags);
}
