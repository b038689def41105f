// The plot model: its numbered properties become fixed axis ranges, series styles and point
// counts, and a copy never repaints the window of the plot it came from.
#include "plots/widget/ChartModel.h"

#include <gtest/gtest.h>

#include "plots/widget/PlotChart.h"

namespace {

// Stands in for a plot window and counts how often it is asked to repaint.
struct CountingView : EPlotView {
  int repaints = 0;
  void RepaintPlot() override { ++repaints; }
};

// Series 1 has the wider x range, 0 to 2, so a fit to the data has to look beyond the first
// series.
EPlotChart twoSeries() {
  EPlotChart plot;
  plot.series.resize(2);
  plot.series[0].x = {0.5, 1.0}, plot.series[0].y = {0.9, 0.8};
  plot.series[1].x = {0.0, 2.0}, plot.series[1].y = {1.0, 0.2};
  return plot;
}

}  // namespace

TEST(EPlotChart, ManualScalesFixTheAxesToTheGivenRanges) {
  EPlotChart plot = twoSeries();
  // The scale mode is set before the limits, and the limits must still take effect.
  plot.SetIntProperty(PLOT_X_SCALE, PLOT_MANUAL_SCALE);
  plot.SetIntProperty(PLOT_Y_SCALE, PLOT_MANUAL_SCALE);
  plot.SetRealProperty(PLOT_X_MIN, 0.0);
  plot.SetRealProperty(PLOT_X_MAX, 10.0);
  plot.SetRealProperty(PLOT_Y_MIN, 0.0);
  plot.SetRealProperty(PLOT_Y_MAX, 1.0);
  const plChartLayout layout = plLayoutChart(plot, 400, 300, plTextMetrics{});
  EXPECT_EQ(layout.x.min, 0.0);
  EXPECT_EQ(layout.x.max, 10.0) << "the range, not the data's 2.0";
  EXPECT_EQ(layout.y.max, 1.0);

  plot.SetIntProperty(PLOT_X_SCALE, 0);
  EXPECT_FALSE(plot.fixedX) << "any other scale fits the data again";
}

TEST(EPlotChart, AMinimumScaleStartsTheXAxisThereAndFitsItsEndToTheData) {
  EPlotChart plot = twoSeries();  // x from 0 to 2
  // The last start lies beyond the data, which ends at 2. The axis must still get a positive
  // width, so its end is put past the start.
  for (const auto& [start, end] : {std::pair{-3.0, 2.0}, {0.25, 2.0}, {5.0, 5.0}}) {
    plot.SetIntProperty(PLOT_X_SCALE, PLOT_MINIMUM_SCALE);
    plot.SetRealProperty(PLOT_X_MIN, start);
    EPlotChart shown;
    // The start has to travel with the contents, because the layout is made from the taken-over
    // chart and not from the one whose properties were set.
    shown.SetContents(plot);  // as a plot window takes it
    const plChartLayout layout = plLayoutChart(shown, 400, 300, plTextMetrics{});
    EXPECT_EQ(layout.x.min, start);
    EXPECT_GE(layout.x.max, end) << start;
    EXPECT_GT(layout.x.max, layout.x.min) << start;
  }
  plot.SetIntProperty(PLOT_X_SCALE, 0);
  EXPECT_FALSE(plot.fromXMin) << "any other scale fits both ends again";
}

TEST(EPlotChart, SeriesPointTypesPointCountsAndKeptProperties) {
  EPlotChart plot = twoSeries();
  // The property is given per series: 1 draws the points without the line, 0 the line without the
  // points.
  plot.SetSeriesProperty(0, 1);
  plot.SetSeriesProperty(1, 0);
  plot.SetSeriesProperty(5, 1);  // no such series: nothing happens
  EXPECT_TRUE(plot.series[0].points && !plot.series[0].lines) << "measured points alone";
  EXPECT_TRUE(plot.series[1].lines && !plot.series[1].points) << "the model as a line";

  EXPECT_EQ(plot.GetIntProperty(PLOT_NUM_POINTS), 2);
  // Raising the count from 2 to 3 lengthens x and y of the existing series and fills the new point
  // with 0.
  plot.SetIntProperty(PLOT_NUM_POINTS, 3);
  EXPECT_EQ(plot.series[1].x.size(), 3u);
  EXPECT_EQ(plot.series[1].y[2], 0.0);

  // A number that is not mapped to a member is simply kept and given back, and one that was never
  // set reads as 0.
  plot.SetIntProperty(2435, 7);
  EXPECT_EQ(plot.GetIntProperty(2435), 7);
  EXPECT_EQ(plot.GetIntProperty(3090), 0) << "never set";
}

TEST(EPlotChart, RedrawRepaintsOnlyItsOwnWindow) {
  CountingView window, other;
  EPlotChart shown = twoSeries();
  shown.AttachView(&window);
  shown.Redraw();
  EXPECT_EQ(window.repaints, 1);

  // Copying takes the contents but not the attached view, so redrawing the copy leaves the count
  // at 1.
  EPlotChart copy(shown);
  copy.Redraw();
  EXPECT_EQ(window.repaints, 1) << "a copy draws nowhere";

  EPlotChart elsewhere;
  elsewhere.AttachView(&other);
  // Assignment replaces the series but keeps the target's own view, so the redraw reaches that
  // view and not the one of the source.
  elsewhere = shown;
  elsewhere.Redraw();
  EXPECT_EQ(other.repaints, 1) << "assignment keeps the window";
  EXPECT_EQ(window.repaints, 1);
  EXPECT_EQ(elsewhere.series.size(), 2u);
}
