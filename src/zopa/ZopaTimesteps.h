#pragma once
// Appending time steps to a dataset group. Each step adds one entry to "Times", "Mins" and "Maxs" and
// one row (scalar) or slab (vector) to "Values". A step is written whole or not at all: every check
// runs before anything is written, and a write that fails part-way is rolled back, so a reader never
// sees "Times" longer than "Values".
#include <hdf5.h>

// -4302 for n < 1; -4304 for a step of another width than the first; -9901 when only one of
// "Mins" and "Maxs" exists.
int xfWriteScalarTimestepMinMax(hid_t group, double time, int n, const float* values, float min, float max);
// Minimum and maximum taken without the values equal to "PROPERTIES" / "nullvalue".
int xfWriteScalarTimestep(hid_t group, double time, int n, const float* values);
// n values of c components each, components together.
int xfWriteVectorTimestepMinMax(hid_t group, double time, int n, int c, const float* values, float min, float max);
// Range of the magnitudes, components equal to the null value left out.
int xfWriteVectorTimestep(hid_t group, double time, int n, int c, const float* values);
// One row of activity flags; "Active" grows only when flags are written.
int xfWriteActivityTimestep(hid_t group, int n, const unsigned char* flags);

// The layout of one step's values and range, shared with the integer time steps.
struct XfStepLayout {
  hid_t valuesFileType;
  hid_t valuesMemType;
  H5T_class_t valuesClass;
  int components;          // 0 for a scalar row [n], else a slab [n, c]
  bool allowFill;          // a "DatasetExtendFillValue" attribute widens scalar values
  hid_t rangeFileType;
  hid_t rangeMemType;
  H5T_class_t rangeClass;
};
int xfiAppendTimestep(hid_t group, double time, int n, const void* values, const void* min, const void* max,
                      const XfStepLayout& layout);
