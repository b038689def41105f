/*
 * Reads scalar timesteps in the type the caller wants, whatever of the supported types they were
 * stored in, and appends integer timesteps. Each reader tries its own type first, then reads
 * another type and converts. The integer writer works out the value range and passes it to
 * zqWriteIntScalarTimestepMinMax, which does the append.
 */
#include "zopa/ZQTypedTimesteps.h"

#include "zopa/ZQexception.h"
#include "zopa/ZopaArrays.h"
#include "zopa/ZopaDatasetReaders.h"
#include "zopa/ZopaResult.h"
#include "zopa/ZopaState.h"
#include "zopa/ZopaTimesteps.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// Reads with the first reader, or else with the second into a temporary converted element by element.
template <typename Out, typename Other, typename First, typename Second>
int readWithFallback(hid_t group, int step, int n, Out* values, First first, Second second) {
  // A failure of the first reader is expected and kept quiet; a failure of the second goes through
  // zqCheckStatus and throws.
  int status;
  {
    XfErrorsOff quiet;  // the first type may simply be the other one
    status = first(group, step, n, values);
  }
  if (status >= 0) return status;
  std::vector<Other> other(static_cast<size_t>(std::max(n, 0)));
  status = zqCheckStatus(second(group, step, n, other.data()));
  // Conversion happens after the second read has succeeded. Going to int it drops the fraction, so
  // 2.9 becomes 2 and -2.9 becomes -2.
  std::transform(other.begin(), other.end(), values, [](Other v) { return static_cast<Out>(v); });
  return status;
}

}  // namespace

int zqReadScalarValuesAsFloat(hid_t group, int step, int n, float* values) {
  return readWithFallback<float, double>(group, step, n, values, xfReadScalarValuesTimestep,
                                         xfReadScalarValuesTimestepDouble);
}

int zqReadScalarValuesAsDouble(hid_t group, int step, int n, double* values) {
  return readWithFallback<double, float>(group, step, n, values, xfReadScalarValuesTimestepDouble,
                                         xfReadScalarValuesTimestep);
}

int zqReadScalarValuesAsInt(hid_t group, int step, int n, int* values) {
  // The second reader has a fallback of its own, so the order tried is int, float, double. Stored
  // doubles therefore pass through float before they become ints.
  return readWithFallback<int, float>(group, step, n, values, xfReadScalarValuesTimestepInt,
                                      zqReadScalarValuesAsFloat);
}

int zqWriteIntScalarTimestepMinMax(hid_t group, double time, int k, const int* values, int min, int max) {
  const XfStepLayout layout{H5T_NATIVE_INT, H5T_NATIVE_INT, H5T_INTEGER, 0, false,
                            H5T_NATIVE_INT, H5T_NATIVE_INT, H5T_INTEGER};
  // The range is stored as given, without being compared with the values.
  return xfiAppendTimestep(group, time, k, values, &min, &max, layout);
}

int zqWriteIntScalarTimestep(hid_t group, double time, int k, const int* values) {
  if (k < 1) return XF_EMPTY_TIMESTEP;
  int nullValue = 0;
  bool hasNull;
  {
    XfErrorsOff probe;
    // The group may have no "nullvalue" dataset. That is no error: every value then counts towards
    // the range.
    hasNull = xfReadIntArray(group, "nullvalue", 1, &nullValue) >= 0;
  }
  // Starting from the opposite limits lets the first counted value set both. With null value -1,
  // the values 5, -1, 9 give 5 and 9. If all values are null, the limits stay as set here.
  int min = std::numeric_limits<int>::max();
  int max = std::numeric_limits<int>::min();
  for (int i = 0; i < k; ++i) {
    if (hasNull && values[i] == nullValue) continue;
    min = std::min(min, values[i]);
    max = std::max(max, values[i]);
  }
  return zqWriteIntScalarTimestepMinMax(group, time, k, values, min, max);
}
