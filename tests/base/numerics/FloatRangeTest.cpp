// The vector range of floats against the running std::min and std::max it stands for, over lengths
// that end inside and outside the blocks it takes at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "base/numerics/FloatRange.h"

namespace {

GnFloatRange runningRange(const std::vector<float>& values, const std::vector<unsigned char>& flags) {
  GnFloatRange range{FLT_MAX, -FLT_MAX};
  for (std::size_t n = 0; n < values.size(); ++n) {
    if (!flags.empty() && !flags[n]) continue;
    range.low = std::min(range.low, values[n]);
    range.high = std::max(range.high, values[n]);
  }
  return range;
}

std::vector<float> withAt(std::vector<float> values, std::initializer_list<std::pair<std::size_t, float>> at) {
  for (const auto& [n, value] : at) values[n] = value;
  return values;
}

// Equal bit for bit, so that the sign of a zero counts.
void expectSame(GnFloatRange got, GnFloatRange wanted, const char* name) {
  EXPECT_EQ(std::bit_cast<std::uint32_t>(got.low), std::bit_cast<std::uint32_t>(wanted.low)) << name;
  EXPECT_EQ(std::bit_cast<std::uint32_t>(got.high), std::bit_cast<std::uint32_t>(wanted.high)) << name;
}

TEST(FloatRange, MatchesTheRunningMinimumAndMaximum) {
  const float nan = std::nanf("");
  const float inf = HUGE_VALF;
  const struct Case {
    const char* name;
    std::vector<float> values;
  } cases[] = {
      {"none", {}},
      {"shorter than a block", {3, -1, 2}},
      {"a block and a tail", {5, 4, 3, 2, 1, 0.5f, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, -7, 11}},
      {"NaNs displace nothing", {nan, 2, nan, 1, 3, nan, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, nan}},
      {"only NaNs", std::vector<float>(20, nan)},
      // The lane of a later zero is looked at before the lane of the first one.
      {"the first zero stands as the least", withAt(std::vector<float>(33, 1.0f), {{4, -0.0f}, {16, 0.0f}})},
      {"the first zero stands as the greatest", withAt(std::vector<float>(33, -1.0f), {{5, 0.0f}, {17, -0.0f}})},
      {"infinities", {1, -inf, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, inf, 0}},
  };
  for (const Case& c : cases) {
    expectSame(gnFloatRange(c.values.data(), c.values.size()), runningRange(c.values, {}), c.name);
    // Every other value, then none, left out by its flag.
    std::vector<unsigned char> alternate(c.values.size()), off(c.values.size(), 0);
    for (std::size_t n = 0; n < alternate.size(); ++n) alternate[n] = n % 3 != 1;
    expectSame(gnFloatRange(c.values.data(), alternate.data(), c.values.size()), runningRange(c.values, alternate),
               c.name);
    expectSame(gnFloatRange(c.values.data(), off.data(), c.values.size()), GnFloatRange{FLT_MAX, -FLT_MAX}, c.name);
  }
}

}  // namespace
