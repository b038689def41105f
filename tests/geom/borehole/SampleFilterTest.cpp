// The sample-data filter: averaging, skipping and the deviation filters keep the points the
// options ask for, ends included; the dialogs' option records compare exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/filter/SampleFilter.h"

namespace {

// Gives the values 0 to n - 1, so an unaveraged value in a result is also the index of the point
// it came from.
std::vector<double> range(int n) {
  std::vector<double> v;
  for (int i = 0; i < n; ++i) v.push_back(i);
  return v;
}

struct Filtered {
  std::vector<double> x, y;
  // Starts at a value that is no count, so a test notices when the filter has not set it.
  int count = -1;
};

Filtered filter(const std::vector<double>& x, const std::vector<double>& y, const bhfilteroptsrec& options) {
  Filtered out;
  EXPECT_TRUE(bhNewFilter(x, y, out.x, out.y, out.count, options, true));
  return out;
}

bhfilteroptsrec averaging(int n) {
  bhfilteroptsrec o;
  o.method = 0;
  o.pointsToAverage = n;
  return o;
}

bhfilteroptsrec skipping(int s) {
  bhfilteroptsrec o;
  o.method = 1;
  o.pointsToSkip = s;
  return o;
}

// Angle mode 0 turns the angle test off, 1 measures the bend at each point and 2 measures against
// the last kept point. Modes 3 and 4 rank the points instead, and the angle field then holds the
// number of points to keep.
bhfilteroptsrec deviations(unsigned char angleMode, double angle, bool valueFilter, double percent) {
  bhfilteroptsrec o;
  o.method = 2;
  o.angleMode = angleMode;
  o.angle = angle;
  o.valueFilter = valueFilter;
  o.percent = percent;
  return o;
}

TEST(SampleFilterTest, AveragingAndSkippingKeepTheEnds) {
  struct Case {
    const char* name;
    int n;
    bhfilteroptsrec options;
    std::vector<double> expected;
  } cases[] = {
      {"means of 1-3 and 4-6", 8, averaging(3), {0, 2, 5, 7}},
      {"a short last group is divided by its size", 7, averaging(4), {0, 2.5, 5, 6}},
      {"N below 1 counts as 1", 4, averaging(0), {0, 1, 2, 3}},
      {"one point", 1, averaging(3), {0}},
      {"every third", 10, skipping(2), {0, 3, 6, 9}},
      {"skip none", 5, skipping(0), {0, 1, 2, 3, 4}},
      {"one point skipped", 1, skipping(2), {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first and last points stay out of the averaging. With 8 points and groups of 3, 1 to 3
    // give 2 and 4 to 6 give 5, between the ends 0 and 7. With 7 points and groups of 4, 1 to 4
    // give 2.5 and 5 is left alone.
    const Filtered out = filter(range(c.n), range(c.n), c.options);
    EXPECT_EQ(out.x, c.expected);
    EXPECT_EQ(out.y, c.expected);
    EXPECT_EQ(out.count, static_cast<int>(c.expected.size()));
  }
}

TEST(SampleFilterTest, DeviationsDropStraightStretchesAndKeepBends) {
  // Down a straight line to point 3, then sideways: only point 3 bends.
  const std::vector<double> x{0, 0, 0, 0, 1, 2};
  const std::vector<double> y{0, -1, -2, -3, -3, -3};
  struct Case {
    const char* name;
    bhfilteroptsrec options;
    std::vector<double> keptY;
  } cases[] = {
      {"filters off copy all", deviations(0, 0, false, 0), y},
      {"angle at each point", deviations(1, 10, false, 0), {0, -3, -3}},
      {"angle against the last kept point never keeps n - 2", deviations(2, 10, false, 0), {0, -3, -3}},
      {"value filter at 100% keeps only the ends", deviations(0, 0, true, 100), {0, -3}},
      {"value filter at 0% keeps points next to a step", deviations(0, 0, true, 0), y},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(filter(x, y, c.options).y, c.keptY);
  }
  EXPECT_EQ(filter({0, 1}, {0, 1}, deviations(1, 10, false, 0)).count, 2);
  // In mode 2 the point before the last is dropped however sharp its bend, so of three points just
  // the ends remain.
  EXPECT_EQ(filter({0, 1, 2}, {0, 5, 0}, deviations(2, 1, false, 0)).y, (std::vector<double>{0, 0}));
}

TEST(SampleFilterTest, RankingKeepsTheTargetNumberOfPoints) {
  std::vector<double> x, y;
  // The swinging x makes bends of different sizes for the ranking, while y falls by one per point
  // and so identifies the points kept.
  for (int i = 0; i < 50; ++i) x.push_back(std::sin(i * 0.7) * i), y.push_back(-i);
  // A fractional target is cut to a whole number: 10.5 keeps 10 points, both ends among them.
  for (double target : {10.0, 10.5}) {
    for (unsigned char mode : {3, 4}) {
      const Filtered out = filter(x, y, deviations(mode, target, false, 0));
      EXPECT_EQ(out.count, 10);
      EXPECT_EQ(out.y.front(), 0);
      EXPECT_EQ(out.y.back(), -49);
    }
    // Moving the changed nodes into place ranks as sorting everything again does.
    EXPECT_EQ(filter(x, y, deviations(3, target, false, 0)).y, filter(x, y, deviations(4, target, false, 0)).y);
  }
  EXPECT_EQ(filter(x, y, deviations(3, 50, false, 0)).count, 50);
}

TEST(SampleFilterTest, ADisabledFilterCopiesAndAnEmptyOneIsEmpty) {
  bhfilteroptsrec off = skipping(3);
  off.enabled = 0;
  Filtered out;
  // A disabled filter copies the points but does not touch the count, so a caller can't rely on
  // the count in that case.
  out.count = 42;
  ASSERT_TRUE(bhNewFilter(range(5), range(5), out.x, out.y, out.count, off, true));
  EXPECT_EQ(out.x, range(5));
  EXPECT_EQ(out.count, 42);
  EXPECT_EQ(filter({}, {}, skipping(1)).count, 0);
}

TEST(SampleFilterTest, ResamplingTakesKeptPositionsAndInterpolatesBetweenOthers) {
  std::vector<double> values;
  // The arguments are the kept positions, the original positions and the original values. Position
  // 7 lies midway between 8 and 6, whose values are 2 and 4, and gets 3; 10 and 0 are original
  // positions and take their values directly.
  ASSERT_TRUE(bhiFilterDataset({10, 7, 0}, {10, 8, 6, 0}, {1, 2, 4, 10}, values));
  EXPECT_EQ(values, (std::vector<double>{1, 3, 10}));
}

TEST(SampleFilterTest, FilterRecordsCompareEveryFieldExactly) {
  const samplefilterrec base;
  samplefilterrec flag = base;
  flag.useFiltering = 0;
  samplefilterrec lastBit = base;
  // The smallest double above zero: a comparison with any tolerance would call the records equal.
  lastBit.minimumAngleDeviation = std::nextafter(0.0, 1.0);
  samplefilterrec nan = base;
  nan.maximumDeviationPercent = std::nan("");
  EXPECT_EQ(base, samplefilterrec{});
  EXPECT_NE(base, flag);
  EXPECT_NE(base, lastBit);
  // NaN is unequal to itself, so a record that holds one differs even from itself.
  EXPECT_NE(nan, nan);
}

}  // namespace
