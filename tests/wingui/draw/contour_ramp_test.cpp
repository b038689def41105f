#include <gtest/gtest.h>

#include <cfloat>

#include "wingui/draw/Textures.h"

namespace {

drIntervalRamp rampOf(const std::vector<double>& values, int minimumCount, int width, int texels) {
  drIntervalRamp ramp;
  ramp.width = width;
  ramp.texelsPerInterval = texels;
  ramp.SetValues(values, minimumCount);
  return ramp;
}

TEST(ContourRamp, ValuesInsideTheRangeLandInTheirIntervalsTexels) {
  drIntervalRamp ramp = rampOf({0.0, 10.0, 100.0}, 0, 64, 10);
  ramp.minimum = -1.0;
  ramp.maximum = 101.0;
  struct Case {
    double value, expected;
  } cases[] = {
      {5.0, 6.0 / 64},    // trunc(1 + 10 x 0.5)
      {50.0, 16.0 / 64},  // trunc(12 + 10 x 40 / 90)
      {0.0, 1.0 / 64},    // the first contour value
      {10.0, 11.0 / 64},  // an interval's upper end
      {100.0, 22.0 / 64},
      {-0.5, 1.0 / 64},   // below the first value, still inside the range
      {100.5, 23.0 / 64},  // above every value: past the last interval
      {-1.0, 0.0},        // the range ends map linearly
      {101.0, 1.0},
      {203.0, 2.0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ramp.Lookup(c.value), c.expected) << c.value;
}

TEST(ContourRamp, RangeEndsMapLinearly) {
  const drIntervalRamp ramp = rampOf({0.0, 50.0, 100.0}, 0, 64, 10);
  EXPECT_DOUBLE_EQ(ramp.Lookup(0.0), 0.0);
  EXPECT_DOUBLE_EQ(ramp.Lookup(100.0), 1.0);
  EXPECT_DOUBLE_EQ(ramp.Lookup(-50.0), -0.5);
}

TEST(ContourRamp, SetValuesPutsALowestValueFirstWhenTooFewAreGiven) {
  const drIntervalRamp padded = rampOf({3.0, 7.0}, 3, 64, 10);
  EXPECT_EQ(padded.breaks, (std::vector<double>{-DBL_MAX, 3.0, 7.0}));
  EXPECT_EQ(padded.minimum, 3.0);
  EXPECT_EQ(padded.maximum, 7.0);
  EXPECT_EQ(rampOf({3.0, 7.0}, 2, 64, 10).breaks, (std::vector<double>{3.0, 7.0}));

  // An empty list only empties the values.
  drIntervalRamp kept = padded;
  kept.SetValues({}, 3);
  EXPECT_TRUE(kept.breaks.empty());
  EXPECT_EQ(kept.minimum, 3.0);
  EXPECT_EQ(kept.maximum, 7.0);
}

TEST(ContourRamp, OneValueRampsUseTheirTexelRunsOnBothSides) {
  // Range 0: every value goes through the runs; the extra lowest value gives the run below.
  const drIntervalRamp ramp = rampOf({5.0}, 2, 32, 4);
  EXPECT_DOUBLE_EQ(ramp.Lookup(5.0), 5.0 / 32);  // interval 0 ends at 1 + 4
  EXPECT_DOUBLE_EQ(ramp.Lookup(6.0), 6.0 / 32);  // above every value
  EXPECT_DOUBLE_EQ(ramp.Lookup(-DBL_MAX), 1.0 / 32);
}

TEST(ContourRamp, WithoutTextureWidthOrValuesTheMappingStaysLinear) {
  drIntervalRamp noWidth = rampOf({0.0, 10.0, 100.0}, 0, 0, 10);
  noWidth.minimum = -1.0;
  noWidth.maximum = 101.0;
  EXPECT_DOUBLE_EQ(noWidth.Lookup(50.0), 51.0 / 102.0);
  drIntervalRamp empty;
  empty.width = 64;
  EXPECT_DOUBLE_EQ(empty.Lookup(3.0), 0.0);
}

TEST(ContourRamp, TheLayerMapsThroughTheRampItWasGiven) {
  drIntervalRamp ramp = rampOf({0.0, 10.0, 100.0}, 0, 64, 10);
  ramp.minimum = -1.0;
  ramp.maximum = 101.0;
  drSetContourRamp(ramp);
  ramp.Clear();  // the layer keeps its own copy
  EXPECT_DOUBLE_EQ(drValueToRampCoordinate(50.0), 16.0 / 64);
  drResetTextures();
}

}  // namespace
