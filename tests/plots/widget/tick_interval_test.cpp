#include <gtest/gtest.h>

#include "plots/widget/TickInterval.h"

TEST(TickInterval, DecimalShiftBringsTheRangeIntoTenToHundred) {
  const struct {
    double x;
    int shift;
  } cases[] = {{5, 1}, {50, 0}, {500, -1}, {10, 0}, {99.9, 0}, {100, -1}, {-0.05, 3}, {0, 0}, {1e-40, 0}};
  for (const auto& c : cases) EXPECT_EQ(plDecimalDigits(c.x), c.shift) << c.x;
}

TEST(TickInterval, TakesTheFirstStepOfTheListThatGivesAnAllowedCount) {
  // 0..95 with at most 20 ticks: step 1 gives 96 ticks, 2 gives 48, 5 gives 20.
  double interval = 0, low = 0, high = 95;
  int count = 0;
  plNiceTicksAndRange(plDecimalDigits(95), 95, 1, 20, &interval, &count, &low, &high);
  EXPECT_DOUBLE_EQ(interval, 5);
  EXPECT_EQ(count, 20);
  EXPECT_DOUBLE_EQ(low, 0);
  EXPECT_DOUBLE_EQ(high, 95);

  // The ends are rounded outward to the step and the ticks counted over the rounded range: 3..98
  // with at most 4 ticks takes 50 (step 10 gives 11 ticks over 0..100, 25 gives 5).
  low = 3;
  high = 98;
  plNiceTicksAndRange(plDecimalDigits(95), 95, 1, 4, &interval, &count, &low, &high);
  EXPECT_DOUBLE_EQ(interval, 50);
  EXPECT_EQ(count, 3);
  EXPECT_DOUBLE_EQ(low, 0);
  EXPECT_DOUBLE_EQ(high, 100);
}

TEST(TickInterval, AnImpossibleCountStopsOnceTheTicksExceedAHundred) {
  // The first pass gives at most 51 ticks for a range of 50; the next one's step 0.1 gives 501.
  double interval = 0, low = 0, high = 50;
  int count = 0;
  plNiceTicksAndRange(0, 50, 200, 300, &interval, &count, &low, &high);
  EXPECT_EQ(count, 501);
  EXPECT_DOUBLE_EQ(interval, 0.1);
}
