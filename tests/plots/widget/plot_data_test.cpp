// Plot data pushed into a chart and read back out of it, and the values table made from it.
#include <string>
#include <vector>

#include "plots/widget/EPlotRealtime.h"
#include "plots/widget/PlotData.h"
#include "plots/widget/PlotValuesTable.h"
#include "wingui/draw/Colors.h"
#include "plots/widget/PlotTestCharts.h"

// Setting the number of points also fills them: x and y alike hold the missing value, -9999, until
// data comes.
TEST_F(PlotTest, SetNumPointsLeavesOneSubsetOfMissingPoints) {
  EPlotRealtime live("");
  live.SetNumPoints(10);
  std::vector<std::vector<double>> x, y;
  live.GetData(x, y);
  ASSERT_EQ(y.size(), 1u);
  ASSERT_EQ(y[0].size(), 10u);
  for (double v : y[0]) EXPECT_EQ(v, live.GetDoubleProperty(PLOT_MISSING)) << "missing, as the chart names it";
  EXPECT_EQ(x[0], std::vector<double>(10, -9999.0));
}

TEST_F(PlotTest, ARecordPushedAndReadBackKeepsValuesLabelsAndColours) {
  EPlot plot(PLOT_KIND_XY, "");
  EPlotData data;
  // Two subsets of three points. Subset 0 gets y = 10j and subset 1 gets y = -j with x half a unit
  // further on, so swapped subsets or mixed axes would show.
  data.SetSize(2, 3, 0);
  for (int j = 0; j < 3; ++j) data.SetXY(0, j, j, 10.0 * j), data.SetXY(1, j, j + 0.5, -j);
  data.SetXY(2, 0, 1.0, 1.0);  // outside the record: ignored
  data.SetSubsetLabel(0, "well A");
  data.SetSubsetLabel(1, "well B");
  data.SetSubsetColor(1, 0xFF0000);
  data.Apply(plot.ChartWindow());

  std::vector<std::vector<double>> x, y;
  plot.GetData(x, y);
  EXPECT_EQ(x, (std::vector<std::vector<double>>{{0, 1, 2}, {0.5, 1.5, 2.5}}));
  EXPECT_EQ(y, (std::vector<std::vector<double>>{{0, 10, 20}, {0, -1, -2}}));
  std::vector<std::string> labels;
  plot.GetSubsetLabels(labels);
  EXPECT_EQ(labels, (std::vector<std::string>{"well A", "well B"}));
  EXPECT_EQ(plot.Chart()->series[1].colour, 0xFF0000u);
  drColor standard;
  drGetStandardColor(15, &standard);
  EXPECT_EQ(plot.Chart()->series[0].colour, drColorToRGB(standard)) << "standard colour 15 by default";
  EXPECT_EQ(plot.GetIntProperty(3018), 0) << "no reference time";
}

TEST_F(PlotTest, AnEmptyRecordEmptiesAChartAndLeavesAnEmptyOneAlone) {
  EPlot plot(PLOT_KIND_XY, "");
  // Four points make the chart non-empty first, since an empty record clears a filled chart but
  // leaves the legend list of an empty one as it is.
  plot.SetNumPoints(4);
  EPlotData none;
  none.referenceTime = 44000.0;
  none.Apply(plot.ChartWindow());
  EXPECT_EQ(plot.GetIntProperty(PLOT_NUM_SUBSETS), 0);
  EXPECT_EQ(plot.GetIntProperty(PLOT_NUM_POINTS), 0);
  EXPECT_EQ(plot.GetIntArray(PLOT_LEGEND_SUBSETS), std::vector<int>{-1});
  EXPECT_EQ(plot.GetIntProperty(3018), 1);
  EXPECT_EQ(plot.GetDoubleProperty(3098), 44000.0);

  // Emptied so that a newly written -1 would be noticed. The reference time flag is still reset to
  // 0, because the next record carries no time.
  plot.Chart()->SetIntArray(PLOT_LEGEND_SUBSETS, {});
  EPlotData{}.Apply(plot.ChartWindow());
  EXPECT_TRUE(plot.GetIntArray(PLOT_LEGEND_SUBSETS).empty()) << "an empty chart changes nothing";
  EXPECT_EQ(plot.GetIntProperty(3018), 0);
  // A null window has to be accepted and ignored.
  EPlotData{}.Apply(nullptr);
}

TEST_F(PlotTest, SharedCategoryLabelsGoToTheFirstSubsetOnly) {
  EPlot plot(PLOT_KIND_BAR, "");
  EPlotData data;
  data.SetSize(2, 2, 1);
  data.SetCategoryLabel(0, "sand");
  data.SetCategoryLabel(1, "clay");
  // Index 2 lies past the two points of the record, so this label is dropped.
  data.SetCategoryLabel(2, "lost");
  data.Apply(plot.ChartWindow());
  EXPECT_EQ(plot.Chart()->GetStringArray(PLOT_POINT_LABELS), (std::vector<std::string>{"sand", "clay"}));
  EXPECT_EQ(plot.GetIntProperty(PLOT_NUM_SUBSETS), 2);
}

TEST(PlotValuesTable, KeepsLabelsAndTitlesAboveOneRowPerPoint) {
  // Two header rows above the points: the titles used to be overwritten by the first point.
  plValuesTable table({{1.0, -9999.0, 3.0}, {4.0, 5.0, 6.0}}, {{0.5, 2.0, 0.25}, {7.0, 8.0, 9.0}}, {}, true);
  table.xTitle = "Time";
  table.yTitle = "Head";
  const auto cells = table.Cells();
  // Two header rows and three points give 5 rows; the point number and an x, y pair for each of
  // the two subsets give 5 columns. Counting subsets from 0, the pair of subset k starts at column
  // 1 + 2k, which puts Plot 2 in column 3.
  ASSERT_EQ(cells.size(), 5u);
  ASSERT_EQ(cells[0].size(), 5u);
  EXPECT_EQ(cells[0][1], "Plot 1") << "labels missing";
  EXPECT_EQ(cells[0][3], "Plot 2");
  EXPECT_EQ(cells[1], (std::vector<std::string>{"", "Time", "Head", "Time", "Head"}));
  EXPECT_EQ(cells[2], (std::vector<std::string>{"1", "1.0", "-0.5", "4.0", "-7.0"})) << "negated y";
  EXPECT_EQ(cells[3][1], "");
  EXPECT_EQ(cells[3][2], "") << "x = -9999.0 leaves both cells empty";
  EXPECT_EQ(cells[3][3], "5.0");
  EXPECT_EQ(cells[4][0], "3");

  // Without titles the x heading falls back to a plain x, and with the last argument false y keeps
  // its sign.
  plValuesTable named({{1.0}}, {{2.0}}, {"obs"}, false);
  EXPECT_EQ(named.Cells()[0][1], "obs");
  EXPECT_EQ(named.Cells()[1][1], "x");
  EXPECT_EQ(named.Cells()[2][2], "2.0");
}
