/*
 * Compares the numerical helpers with closed forms, the standard library or constants quoted to
 * six decimals. Rounding and searching are pinned through ties, range ends and empty input. The
 * random draws are judged by their bounds and average, since single values depend on the C
 * library.
 */
#include "base/numerics/SpecialFunctions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "base/numerics/Random.h"
#include "base/numerics/Rounding.h"
#include "base/numerics/Searching.h"

namespace {

TEST(SpecialFunctions, ConfidenceZ) {
  struct Case {
    int level;
    double z;
  } cases[] = {{95, 1.959964}, {90, 1.644854}, {99, 2.575829}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // The constants carry six decimals, so half a unit of the last one is the closest they can be
    // checked.
    EXPECT_NEAR(ZForConfidence(c.level), c.z, 5e-7);
  }
}

TEST(SpecialFunctions, ErfGammaAndRoot) {
  EXPECT_EQ(gnErf(0), 0);
  EXPECT_NEAR(gnErf(-1), -0.842701, 5e-7);
  EXPECT_NEAR(gnErf(2.5), std::erf(2.5), 1e-12);  // continued-fraction branch
  // Closed forms: P(1, x) is 1 - exp(-x), and gamma(5) is 4! = 24.
  EXPECT_NEAR(gnGammaP(1, 1), 1 - std::exp(-1.0), 1e-12);
  EXPECT_NEAR(gniGammaLn(5), std::log(24.0), 1e-10);
  EXPECT_NEAR(gnNormalProbability(1, -1, 0, 1), 0.682689, 1e-6);
  // The interval brackets the root: the function is -2 at 0 and 2 at 2.
  EXPECT_NEAR(gnZBrent([](double x) { return x * x - 2; }, 0, 2, 1e-12), std::sqrt(2.0), 1e-12);
}

TEST(Rounding, Examples) {
  struct Case {
    double value;
    int n;
    double toDecimals;
  } cases[] = {{2.375, 2, 2.38}, {-2.5, 0, -3}, {1.25, 1, 1.3}};
  for (const Case& c : cases) {
    double v = c.value;
    gnRoundToDecimals(v, c.n);
    EXPECT_DOUBLE_EQ(v, c.toDecimals);
  }
  double up = 123.4, down = 123.4;
  // The power counts tens: 1 rounds to multiples of 10, -1 to multiples of 0.1.
  gnRoundUpToPower(up, 1);
  gnRoundDownToPower(down, 1);
  EXPECT_DOUBLE_EQ(up, 130);
  EXPECT_DOUBLE_EQ(down, 120);
  up = down = 1.234;
  gnRoundUpToPower(up, -1);
  gnRoundDownToPower(down, -1);
  EXPECT_DOUBLE_EQ(up, 1.3);
  EXPECT_DOUBLE_EQ(down, 1.2);
  EXPECT_EQ(gnRoundToOneDigit(3456), 3000);
  EXPECT_DOUBLE_EQ(gnRoundToOneDigit(0.0456), 0.05);
  // The leading digit can carry: 9.6 tens round to 10 tens, hence -100.
  EXPECT_EQ(gnRoundToOneDigit(-96), -100);
  EXPECT_EQ(gnRoundToOneDigit(0), 0);
}

TEST(Searching, AscendingAndDescending) {
  const double asc[] = {1, 2, 3, 4};
  // The result is the first index whose element is not below the value, held at the last index
  // when there is none: 2.5 gives 2, 9.0 gives 3.
  EXPECT_EQ(gnSearchAscending(2.5, asc, 4), 2);
  EXPECT_EQ(gnSearchAscending(9.0, asc, 4), 3);
  EXPECT_EQ(gnSearchAscending(0.0, asc, 4), 0);
  EXPECT_EQ(gnSearchAscending(2.0, asc, 4), 1);
  EXPECT_EQ(gnSearchAscending(1.0, asc, 0), 0);
  const int desc[] = {9, 7, 5};
  EXPECT_EQ(gnSearchDescending(6, desc, 3), 2);
  EXPECT_EQ(gnSearchDescending(1, desc, 3), 2);
  EXPECT_EQ(gnSearchDescending(10, desc, 3), 0);
}

TEST(Random, DeviatesAreFiniteAndBoundsHold) {
  // A fixed seed makes the draws repeatable on a given C library.
  std::srand(12345);
  double sum = 0;
  for (int i = 0; i < 2000; ++i) {
    double v = gnGaussianDeviate();
    ASSERT_TRUE(std::isfinite(v));
    sum += v;
  }
  // The mean of 2000 unit normal draws has a standard error of about 0.022, so 0.1 leaves more
  // than four of them.
  EXPECT_NEAR(sum / 2000, 0, 0.1);
  for (int i = 0; i < 100; ++i) {
    double v = gnBoundedGaussian(10, 3, 9, 11);
    EXPECT_GE(v, 9);
    EXPECT_LE(v, 11);
  }
  // Bounds no draw can meet end with a bounded value instead of a hang.
  EXPECT_EQ(gnBoundedGaussian(0, 0, 5, 6), 5);
  EXPECT_NE(gnRandomNonZero(), 0);
}

}  // namespace
