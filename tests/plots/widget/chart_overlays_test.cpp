// The chart's graph annotations and zoom: a segment runs from a point of kind 38 to the next of kind 45
// and is cut to the graph's ranges; a drag zooms the axes of the zoom mode onto the dragged part, which
// the chart then shows over its own scale until it is unzoomed.
#include <gtest/gtest.h>

#include <vector>

#include "plots/widget/ChartOverlays.h"
#include "plots/widget/PlotChart.h"

namespace {

// A chart of fixed ranges 0..10 on both axes.
EPlotChart tenByTen() {
  EPlotChart chart;
  chart.fixedX = chart.fixedY = true;
  chart.xMin = chart.yMin = 0.0;
  chart.xMax = chart.yMax = 10.0;
  return chart;
}

plChartLayout layoutOf(const EPlotChart& chart) { return plLayoutChart(plDisplayedChart(chart), 400, 300, {}); }

TEST(ChartOverlays, SegmentsRunFromAStartToAnEndPointCutToTheGraph) {
  const struct {
    const char* name;
    int on;
    std::vector<double> x, y;
    std::vector<int> kinds;
    std::vector<plAnnotationLine> lines;
  } cases[] = {
      {"one-to-one", 1, {2, 8}, {2, 8}, {38, 45}, {{2, 2, 8, 8, 0}}},
      {"zero line far beyond", 1, {-1e10, 1e10}, {0, 0}, {38, 45}, {{0, 0, 10, 0, 0}}},
      {"annotations off", 0, {2, 8}, {2, 8}, {38, 45}, {}},
      {"no start kind", 1, {2, 8}, {2, 8}, {45, 45}, {}},
      {"wholly outside", 1, {20, 30}, {20, 30}, {38, 45}, {}},
  };
  for (const auto& c : cases) {
    EPlotChart chart = tenByTen();
    chart.SetIntProperty(PLOT_ANNOTATIONS_ON, c.on);
    chart.SetRealArray(PLOT_ANNOTATION_X, c.x);
    chart.SetRealArray(PLOT_ANNOTATION_Y, c.y);
    chart.SetIntArray(PLOT_ANNOTATION_KINDS, c.kinds);
    chart.SetIntArray(PLOT_ANNOTATION_COLOURS, {0x00FFFF, 0x00FFFF});
    const plChartLayout layout = layoutOf(chart);
    const std::vector<plAnnotationLine> lines = plAnnotationLines(chart, layout);
    ASSERT_EQ(lines.size(), c.lines.size()) << c.name;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_NEAR(lines[i].x0, c.lines[i].x0, 1e-9) << c.name;
      EXPECT_NEAR(lines[i].y0, c.lines[i].y0, 1e-9) << c.name;
      EXPECT_NEAR(lines[i].x1, c.lines[i].x1, 1e-9) << c.name;
      EXPECT_NEAR(lines[i].y1, c.lines[i].y1, 1e-9) << c.name;
      EXPECT_EQ(lines[i].colour, 0x00FFFFu) << c.name;
    }
  }
}

TEST(ChartOverlays, ADragZoomsTheAxesOfTheModeUntilUnzoomed) {
  const struct {
    int mode;
    int dx, dy;  // the drag from the graph point (2, 8)
    bool zoomed;
    bool xZoomed, yZoomed;
  } cases[] = {
      {3, 60, 60, true, true, true},
      {1, 60, 1, true, true, false},
      {2, 1, 60, true, false, true},
      {0, 60, 60, false, false, false},
      {3, 2, 60, false, false, false},  // too short along x
  };
  for (const auto& c : cases) {
    EPlotChart chart = tenByTen();
    chart.SetIntProperty(PLOT_ZOOM_MODE, c.mode);
    const plChartLayout before = layoutOf(chart);
    const int x0 = static_cast<int>(before.xMap.toPixel(2.0)), y0 = static_cast<int>(before.yMap.toPixel(8.0));
    const int x1 = x0 + c.dx, y1 = y0 + c.dy;
    EXPECT_EQ(plZoomChart(chart, before, x0, y0, x1, y1), c.zoomed) << c.mode;
    EXPECT_EQ(chart.GetIntProperty(PLOT_ZOOMED), c.zoomed ? 1 : 0) << c.mode;
    const plChartLayout after = layoutOf(chart);
    if (c.xZoomed) {
      EXPECT_NEAR(after.x.min, before.xMap.toValue(x0), 1e-9) << c.mode;
      EXPECT_NEAR(after.x.max, before.xMap.toValue(x1), 1e-9) << c.mode;
    } else {
      EXPECT_EQ(after.x.min, 0.0) << c.mode;
      EXPECT_EQ(after.x.max, 10.0) << c.mode;
    }
    if (c.yZoomed) {
      EXPECT_NEAR(after.y.max, before.yMap.toValue(y0), 1e-9) << c.mode;
      EXPECT_NEAR(after.y.min, before.yMap.toValue(y1), 1e-9) << c.mode;
    } else {
      EXPECT_EQ(after.y.min, 0.0) << c.mode;
      EXPECT_EQ(after.y.max, 10.0) << c.mode;
    }
    plUnzoomChart(chart);
    const plChartLayout framed = layoutOf(chart);
    EXPECT_EQ(chart.GetIntProperty(PLOT_ZOOMED), 0);
    EXPECT_EQ(framed.x.min, 0.0);
    EXPECT_EQ(framed.x.max, 10.0);
    EXPECT_EQ(chart.xMax, 10.0) << "the chart's own scale is untouched";
  }
}

}  // namespace
