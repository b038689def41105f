// The CONSTANT tests of the package writers: reals within one unit in the last place, integers exact.
#include <gtest/gtest.h>

#include <cmath>

#include "models/modflow/mf2kfiles/UniformArrays.h"

namespace {

TEST(Mf2kUniformArrays, RealsWithinOneUnitInTheLastPlace) {
  const struct {
    mfRealLayer rows;
    bool uniform;
  } cases[] = {
      {{{4.0}}, true},
      {{{1.0, std::ldexp(1.0, -52) + 1.0}}, true},
      {{{1.0}, {std::ldexp(1.0, -50) + 1.0}}, false},
      {{{0.0, -0.0}}, true},
      {{{0.0, 1e-300}}, false},
      {{}, true},
      {{{}}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(mfIsUniformRealArray(c.rows), c.uniform) << c.rows.size();
}

TEST(Mf2kUniformArrays, IntegersExactly) {
  EXPECT_TRUE(mfIsUniformIntArray({{3, 3}, {3, 3}}));
  EXPECT_FALSE(mfIsUniformIntArray({{3, 3}, {3, 4}}));  // the last value differs
  EXPECT_TRUE(mfIsUniformIntArray({}));
}

}  // namespace
