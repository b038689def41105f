#pragma once
// The least and greatest of many floats, taken four at a time, equal to what a running std::min and
// std::max in order keep: a NaN never displaces a value, and of equal zeros the first one stands.
#include <cstddef>

struct GnFloatRange {
  // The largest float and its negative while no value counts.
  float low, high;
};

// Of every value.
GnFloatRange gnFloatRange(const float* values, std::size_t count);
// Of the values whose flag is not 0 (flags: one per value).
GnFloatRange gnFloatRange(const float* values, const unsigned char* flags, std::size_t count);
