/*
 * Checks axis arithmetic and chart layout as plain calculations. The axis tests follow the path
 * from a data span to a round step, then to a range, its ticks, their labels and the mapping
 * between values and pixels. The chart tests go on from the range of the series to the placing of
 * the plot box, titles and legend. A small two-series chart serves both the range and the layout
 * tests, so changing it shifts the expected numbers of both.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "plots/widget/PlotAxis.h"
#include "plots/widget/PlotChart.h"

namespace {

TEST(PlotAxis, NiceStepsAreOneTwoOrFiveTimesAPowerOfTen) {
  struct Case {
    double span;
    int ticks;
    double step;
  } cases[] = {
      {10.0, 5, 2.0},     {10.0, 10, 1.0}, {7.0, 5, 2.0}, {1.0, 4, 0.5}, {0.03, 5, 0.01},
      {1500.0, 5, 500.0}, {-10.0, 5, 2.0}, {3.0, 0, 5.0}, {0.0, 5, 1.0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(plNiceStep(c.span, c.ticks), c.step) << c.span << " / " << c.ticks;
}

// The expected ends are the data ends moved outward to multiples of the step: for 0.3..9.2 with 5
// ticks, 8.9 / 5 = 1.78 gives step 2 and the range 0..10.
TEST(PlotAxis, AutomaticRangesEndOnTicks) {
  struct Case {
    double lo, hi;
    int ticks;
    double min, max, step;
  } cases[] = {
      {0.3, 9.2, 5, 0.0, 10.0, 2.0},         {-3.5, 12.0, 5, -5.0, 15.0, 5.0},
      {9.2, 0.3, 5, 0.0, 10.0, 2.0},  // reversed data
      {4.0, 4.0, 4, 3.6, 4.4, 0.2},   // one value: a tenth of it either side
      {0.0, 0.0, 4, -1.0, 1.0, 0.5},  // zero: one unit either side
      {101.0, 199.0, 2, 100.0, 200.0, 50.0},
  };
  for (const Case& c : cases) {
    const plAxisScale a = plAutoAxis(c.lo, c.hi, c.ticks);
    EXPECT_NEAR(a.min, c.min, 1e-12) << c.lo << ".." << c.hi;
    EXPECT_NEAR(a.max, c.max, 1e-12) << c.lo << ".." << c.hi;
    EXPECT_NEAR(a.step, c.step, 1e-12) << c.lo << ".." << c.hi;
    // The limit counts steps, not tick marks: 0..10 by 2 has 5 steps and 6 marks. The small
    // allowance absorbs division error.
    EXPECT_LE((a.max - a.min) / a.step, c.ticks + 1e-9);
  }
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const plAxisScale empty = plAutoAxis(nan, nan, 5);
  EXPECT_EQ(empty.min, 0.0);
  EXPECT_EQ(empty.max, 1.0);
}

TEST(PlotAxis, FixedRangesAreKept) {
  const plAxisScale a = plFixedAxis(10.0, 0.5, 5);
  EXPECT_EQ(a.min, 0.5);
  EXPECT_EQ(a.max, 10.0);
  EXPECT_EQ(a.step, 2.0);
  const std::vector<double> ticks = plTickValues(a);
  ASSERT_EQ(ticks.size(), 5u);
  EXPECT_EQ(ticks.front(), 2.0);
  EXPECT_EQ(ticks.back(), 10.0);
}

TEST(PlotAxis, TicksAndLabels) {
  const std::vector<double> ticks = plTickValues({-0.5, 0.5, 0.25});
  ASSERT_EQ(ticks.size(), 5u);
  const char* labels[] = {"-0.50", "-0.25", "0.00", "0.25", "0.50"};
  for (size_t i = 0; i < ticks.size(); ++i) EXPECT_EQ(plTickLabel(ticks[i], 0.25), labels[i]);
  // Accumulated rounding never gives "-0" or misses the last tick.
  const std::vector<double> tenths = plTickValues({-0.3, 0.3, 0.1});
  ASSERT_EQ(tenths.size(), 7u);
  EXPECT_EQ(plTickLabel(tenths[3], 0.1), "0.0");
  // The step, not the value, sets the number of decimals: 2 with step 0.5 prints as 2.0, and 1500
  // with step 500 has none.
  struct Case {
    double value, step;
    const char* text;
  } cases[] = {{1500.0, 500.0, "1500"}, {2.0, 0.5, "2.0"}, {0.002, 0.001, "0.002"}, {-10.0, 5.0, "-10"}};
  for (const Case& c : cases) EXPECT_EQ(plTickLabel(c.value, c.step), c.text);
  EXPECT_TRUE(plTickValues({1.0, 0.0, 0.5}).empty());
}

TEST(PlotAxis, MappingBothWays) {
  const plAxisMapping x{0.0, 10.0, 50, 250};
  EXPECT_DOUBLE_EQ(x.toPixel(0.0), 50.0);
  EXPECT_DOUBLE_EQ(x.toPixel(5.0), 150.0);
  EXPECT_DOUBLE_EQ(x.toValue(250.0), 10.0);
  const plAxisMapping y{-1.0, 1.0, 300, 100};  // grows upwards
  EXPECT_DOUBLE_EQ(y.toPixel(1.0), 100.0);
  EXPECT_DOUBLE_EQ(y.toPixel(-1.0), 300.0);
  EXPECT_DOUBLE_EQ(y.toValue(200.0), 0.0);
  // Equal ends leave no span to divide by, so the value 7 lands on the first pixel.
  const plAxisMapping flat{2.0, 2.0, 10, 20};
  EXPECT_DOUBLE_EQ(flat.toPixel(7.0), 10.0);
}

EPlotChart plotAxisTwoSeries() {
  EPlotChart chart;
  chart.title = "Heads";
  chart.series.push_back({"Well 1", {0.0, 1.0, 2.0}, {5.0, 7.5, 6.0}});
  // The y of 100 is paired with a NaN x, so it would show up as the maximum if gaps were counted.
  // The empty name keeps this series out of the legend.
  chart.series.push_back({"", {3.0, std::nan("")}, {1.0, 100.0}});
  return chart;
}

TEST(PlotChart, DataRangeSkipsGaps) {
  double x0, x1, y0, y1;
  ASSERT_TRUE(plDataRange(plotAxisTwoSeries(), &x0, &x1, &y0, &y1));
  EXPECT_EQ(x0, 0.0);
  EXPECT_EQ(x1, 3.0);
  EXPECT_EQ(y0, 1.0);
  EXPECT_EQ(y1, 7.5) << "the point with no x is skipped";
  EXPECT_FALSE(plDataRange(EPlotChart{}, &x0, &x1, &y0, &y1));
}

TEST(PlotChart, LayoutHoldsTheDataAndLeavesRoomForTextAndLegend) {
  const plTextMetrics text;  // 7 pixels a character, 14 a line
  EPlotChart chart = plotAxisTwoSeries();
  chart.legendLocation = 3;
  const plChartLayout a = plLayoutChart(chart, 400, 300, text);
  EXPECT_LE(a.x.min, 0.0);
  EXPECT_GE(a.x.max, 3.0);
  EXPECT_LE(a.y.min, 1.0);
  EXPECT_GE(a.y.max, 7.5);
  EXPECT_GT(a.plot.y, kPlotPadding + text.lineHeight) << "below the title";
  EXPECT_GT(a.legend.width, 0) << "one named series";
  EXPECT_GT(a.legend.x, a.plot.right());
  EXPECT_LE(a.legend.right(), 400);
  EXPECT_EQ(a.legend.height, text.lineHeight + kPlotPadding);
  EXPECT_EQ(a.xMap.toPixel(a.x.min), a.plot.x);
  EXPECT_EQ(a.yMap.toPixel(a.y.min), a.plot.bottom());
  EXPECT_EQ(a.yMap.toPixel(a.y.max), a.plot.y);

  chart.showLegend = false;
  chart.yTitle = "Head (m)";
  const plChartLayout b = plLayoutChart(chart, 400, 300, text);
  EXPECT_EQ(b.legend.width, 0);
  EXPECT_GT(b.plot.width, a.plot.width);
  EXPECT_GT(b.plot.x, a.plot.x) << "room for the rotated y title";

  chart.fixedX = true;
  chart.xMin = -10.0;
  chart.xMax = 10.0;
  const plChartLayout c = plLayoutChart(chart, 400, 300, text);
  EXPECT_EQ(c.x.min, -10.0);
  EXPECT_EQ(c.x.max, 10.0);

  // The title line alone is taller than this canvas, so the box has to be held at 1 pixel or more.
  const plChartLayout tiny = plLayoutChart(chart, 10, 10, text);
  EXPECT_GE(tiny.plot.width, 1);
  EXPECT_GE(tiny.plot.height, 1);
}

// Locations 0 to 3 are top, bottom, left and right. The first two lay the entries in one row, one
// line high; the sides stack them, so two named series need two lines. The layout without a legend
// is the yardstick for the space taken from the box.
TEST(PlotChart, TheLegendGoesToItsSideAndTheBoxMakesRoomForIt) {
  const plTextMetrics text;
  EPlotChart chart = plotAxisTwoSeries();
  chart.series[1].name = "second";
  chart.showLegend = false;
  const plChartLayout none = plLayoutChart(chart, 400, 300, text);
  chart.showLegend = true;
  struct Case {
    int location;
    bool row;
  } cases[] = {{0, true}, {1, true}, {2, false}, {3, false}};
  for (const Case& c : cases) {
    chart.legendLocation = c.location;
    const plChartLayout l = plLayoutChart(chart, 400, 300, text);
    const plRect& g = l.legend;
    EXPECT_EQ(l.legendRow, c.row) << c.location;
    EXPECT_EQ(g.height, (c.row ? 1 : 2) * text.lineHeight + kPlotPadding) << c.location;
    switch (c.location) {
      case 0:
        EXPECT_LE(g.bottom(), l.plot.y) << "above the box";
        EXPECT_LT(l.plot.height, none.plot.height);
        break;
      case 1:
        EXPECT_GT(g.y, l.xTitleY) << "below the x numbers";
        EXPECT_LE(g.bottom(), 300);
        EXPECT_LT(l.plot.height, none.plot.height);
        break;
      case 2:
        EXPECT_LT(g.right(), l.yTitleX + 1);
        EXPECT_LT(g.right(), l.plot.x);
        EXPECT_GT(l.plot.x, none.plot.x);
        break;
      case 3:
        EXPECT_GT(g.x, l.plot.right());
        EXPECT_LE(g.right(), 400);
        break;
    }
  }
  // Custom entries take the subsets' place when the legend lists -1 alone.
  chart.SetIntArray(PLOT_LEGEND_SUBSETS, {-1});
  // The blank text yields no line, yet colours stay paired by original position: rivers keeps the
  // third colour, not the second.
  chart.SetStringArray(PLOT_LEGEND_TEXTS, {"wells", " ", "rivers"});
  chart.SetIntArray(PLOT_LEGEND_COLOURS, {0x0000FF, 0, 0x00FF00});
  const std::vector<plLegendLine> lines = plLegendLines(chart);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].text, "rivers");
  EXPECT_EQ(lines[1].colour, 0x00FF00u);
}

// With as many labels as bars, a label stands under its bar's centre; with one more, they mark the
// edges. Bars at 0.5, 1.5 and 2.5 have edges 0, 1, 2 and 3, and the blank text at edge 1 leaves 0,
// 2 and 3.
TEST(PlotChart, BarPointLabelsStandUnderTheBarsOrTheirBoundaries) {
  EPlotChart chart;
  chart.SetIntProperty(PLOT_NUM_SUBSETS, 1);
  chart.SetIntProperty(PLOT_NUM_POINTS, 3);
  chart.SetRealArray(PLOT_X_VALUES, {0.5, 1.5, 2.5});
  chart.SetRealArray(PLOT_Y_VALUES, {1, 2, 3});
  chart.SetStringArray(PLOT_POINT_LABELS, {"a", "b", "c"});
  EXPECT_TRUE(plPointAxisLabels(chart).empty()) << "only a bar chart";
  chart.SetIntProperty(PLOT_METHOD, PLOT_METHOD_BAR);
  std::vector<plAxisLabel> labels = plPointAxisLabels(plDisplayedChart(chart));
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_DOUBLE_EQ(labels[1].x, 1.5);
  chart.SetStringArray(PLOT_POINT_LABELS, {"0", " ", "20", "30"});
  labels = plPointAxisLabels(plDisplayedChart(chart));
  ASSERT_EQ(labels.size(), 3u) << "the blank one is left out";
  EXPECT_DOUBLE_EQ(labels[0].x, 0.0);
  EXPECT_DOUBLE_EQ(labels[1].x, 2.0);
  EXPECT_DOUBLE_EQ(labels[2].x, 3.0);
  EXPECT_EQ(labels[2].text, "30");
}

}  // namespace
