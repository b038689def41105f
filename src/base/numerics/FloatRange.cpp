#include "base/numerics/FloatRange.h"

#include <algorithm>
#include <cfloat>
#include <cstring>

namespace {

// Four values at a time in the compiler's vector types, which need no instruction set of their own.
using Lanes = float __attribute__((vector_size(16)));
using LaneMask = int __attribute__((vector_size(16)));
constexpr std::size_t kLanes = 4;
constexpr int kGroups = 4;

// The first zero (of either sign) among the values that count.
template <typename Counts>
float firstZero(const float* values, std::size_t count, Counts counts) {
  for (std::size_t n = 0; n < count; ++n)
    if (values[n] == 0.0f && counts(n)) return values[n];
  return 0.0f;
}

// A value that does not count stands in as the largest float for the least and the smallest for the
// greatest, which never displaces a lane's value, so each lane is a plain vector minimum and
// maximum. The lanes could keep another zero than the running search, so a zero result is the
// first zero of the values. countsLanes gives the lanes' mask of values that count, counts one value's.
template <typename CountsLanes, typename Counts>
GnFloatRange rangeOf(const float* values, std::size_t count, CountsLanes countsLanes, Counts counts) {
  const Lanes largest = Lanes{} + FLT_MAX;
  Lanes low[kGroups], high[kGroups];
  std::fill_n(low, kGroups, largest);
  std::fill_n(high, kGroups, -largest);
  std::size_t n = 0;
  for (; n + kGroups * kLanes <= count; n += kGroups * kLanes)
    for (int group = 0; group < kGroups; ++group) {
      const std::size_t at = n + group * kLanes;
      Lanes v;
      std::memcpy(&v, values + at, sizeof v);
      const LaneMask in = countsLanes(at);
      const Lanes forLow = in ? v : largest, forHigh = in ? v : -largest;
      low[group] = forLow < low[group] ? forLow : low[group];
      high[group] = high[group] < forHigh ? forHigh : high[group];
    }
  GnFloatRange range{FLT_MAX, -FLT_MAX};
  for (int group = 0; group < kGroups; ++group)
    for (std::size_t lane = 0; lane < kLanes; ++lane) {
      range.low = std::min(range.low, low[group][lane]);
      range.high = std::max(range.high, high[group][lane]);
    }
  for (; n < count; ++n) {
    if (!counts(n)) continue;
    range.low = std::min(range.low, values[n]);
    range.high = std::max(range.high, values[n]);
  }
  if (range.low == 0.0f) range.low = firstZero(values, count, counts);
  if (range.high == 0.0f) range.high = firstZero(values, count, counts);
  return range;
}

}  // namespace

GnFloatRange gnFloatRange(const float* values, std::size_t count) {
  return rangeOf(
      values, count, [](std::size_t) { return LaneMask{} - 1; }, [](std::size_t) { return true; });
}

GnFloatRange gnFloatRange(const float* values, const unsigned char* flags, std::size_t count) {
  return rangeOf(
      values, count,
      [flags](std::size_t at) {
        return LaneMask{flags[at], flags[at + 1], flags[at + 2], flags[at + 3]} != 0;
      },
      [flags](std::size_t n) { return flags[n] != 0; });
}
