/*
 * Checks that the data range of a bar chart covers whole bars, half a width beyond the outer
 * centres, and the baseline at 0 even when no value reaches it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "plots/widget/PlotChart.h"

namespace {

plSeries barSeries(std::vector<double> x, std::vector<double> y, double width) {
  plSeries s;
  s.x = std::move(x);
  s.y = std::move(y);
  s.bars = true;
  s.barWidth = width;
  return s;
}

TEST(PlotBars, RangeHoldsWholeBarsAndTheirBaseline) {
  struct Case {
    const char* name;
    plSeries series;
    double xMin, xMax, yMin, yMax;
  } cases[] = {
      {"positive counts", barSeries({0.5, 1.5, 2.5}, {2, 5, 3}, 1.0), 0.0, 3.0, 0.0, 5.0},
      {"negative values hang below 0", barSeries({1.0, 2.0}, {-4, -1}, 0.5), 0.75, 2.25, -4.0, 0.0},
      {"a gap is skipped", barSeries({1.0, NAN, 3.0}, {2, 9, 1}, 2.0), 0.0, 4.0, 0.0, 2.0},
  };
  // In the last case centres 1 and 3 with width 2 give x 0..4, and the 9 at the NaN x leaves the y
  // maximum at 2.
  for (const Case& c : cases) {
    EPlotChart chart;
    chart.series = {c.series};
    double x0, x1, y0, y1;
    ASSERT_TRUE(plDataRange(chart, &x0, &x1, &y0, &y1)) << c.name;
    EXPECT_DOUBLE_EQ(x0, c.xMin) << c.name;
    EXPECT_DOUBLE_EQ(x1, c.xMax) << c.name;
    EXPECT_DOUBLE_EQ(y0, c.yMin) << c.name;
    EXPECT_DOUBLE_EQ(y1, c.yMax) << c.name;
  }
}

}  // namespace
