// The chart's property store: numbered properties mapped onto its subsets, and its settings kept
// apart from its data in a block that a damaged copy cannot load.
#include "plots/widget/ChartModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The arrays are passed flat, with all points of subset 0 first, then those of subset 1. The two
// counts set the shape: 2 by 2 splits {1, 2, 3, 4} into {1, 2} and {3, 4}.
TEST(ChartModel, SubsetMajorArraysMapOntoTheSubsets) {
  EPlotChart chart;
  chart.SetIntProperty(PLOT_NUM_SUBSETS, 2);
  chart.SetIntProperty(PLOT_NUM_POINTS, 2);
  chart.SetRealArray(PLOT_Y_VALUES, {1, 2, 3, 4});
  EXPECT_EQ(chart.series[1].y, (std::vector<double>{3, 4}));
  // Subset 1, point 0 is flat index 1 * 2 + 0 = 2. The cell write after it is ignored and does not
  // lengthen the subset.
  chart.SetRealCell2D(PLOT_X_VALUES, 1, 0, 9.0);
  chart.SetRealCell2D(PLOT_X_VALUES, 1, 5, 9.0);  // no such point
  EXPECT_EQ(chart.GetRealArray(PLOT_X_VALUES), (std::vector<double>{0, 0, 9, 0}));
  // Four doubles of 8 bytes each.
  EXPECT_EQ(chart.GetArrayBytes(PLOT_Y_VALUES), 32u);
  chart.SetStringArray(PLOT_SUBSET_LABELS, {"a", "b"});
  // A tab follows every label, the last one included.
  EXPECT_EQ(chart.GetStringProperty(PLOT_SUBSET_LABELS), "a\tb\t");
  chart.SetRealArray(PLOT_Y_VALUES, {});
  EXPECT_TRUE(chart.GetRealArray(PLOT_Y_VALUES).empty());
  EXPECT_EQ(chart.GetArrayBytes(PLOT_Y_VALUES), 0u);
}

TEST(ChartModel, SettingsRoundTripWithoutDataAndRefuseDamage) {
  EPlotChart look;
  look.SetIntProperty(3100, 4);
  // Set so that its absence can be checked: the number of points and the title belong to the data
  // and must not reach the chart that loads the block.
  look.SetIntProperty(PLOT_NUM_POINTS, 7);
  look.SetRealProperty(3645, 2.5);
  look.SetStringProperty(2445, "Arial");
  look.SetStringProperty(PLOT_TITLE, "Heads");
  const std::vector<unsigned char> block = look.StoreSettings();

  EPlotChart other;
  ASSERT_TRUE(other.LoadSettings(block.data(), block.size()));
  EXPECT_EQ(other.GetIntProperty(3100), 4);
  EXPECT_EQ(other.GetRealProperty(3645), 2.5);
  EXPECT_EQ(other.GetStringProperty(2445), "Arial");
  EXPECT_EQ(other.GetIntProperty(PLOT_NUM_POINTS), 0) << "counts are data";
  EXPECT_EQ(other.title, "");

  // Nothing at all, a cut close to the start, and a block that lacks just its last byte. The last
  // case shows that the loader has to read to the end before it takes anything over.
  for (std::size_t cut : {std::size_t(0), std::size_t(7), block.size() - 1}) {
    EPlotChart damaged;
    EXPECT_FALSE(damaged.LoadSettings(block.data(), cut)) << cut;
    EXPECT_EQ(damaged.GetIntProperty(3100), 0) << "nothing taken from a block cut at " << cut;
  }
  std::vector<unsigned char> huge = block;
  // Read as a little-endian 32-bit number this is 2147483647, far more integers than the block has
  // bytes for. The loader must refuse the count by itself, since the block has its full length.
  huge[8] = 0xFF, huge[9] = 0xFF, huge[10] = 0xFF, huge[11] = 0x7F;  // the integer count
  EPlotChart damaged;
  EXPECT_FALSE(damaged.LoadSettings(huge.data(), huge.size()));
}

TEST(ChartModel, TheWholeChartRoundTripsAndADamagedCopyChangesNothing) {
  EPlotChart chart;
  chart.SetIntProperty(3100, 6);
  chart.SetIntProperty(PLOT_NUM_SUBSETS, 2);
  chart.SetIntProperty(PLOT_NUM_POINTS, 3);
  // Two subsets of three points. The last y equals the missing value set below and must come back
  // as an ordinary number.
  chart.SetRealArray(PLOT_Y_VALUES, {1, 2, 3, 4, 5, -9999});
  chart.SetRealProperty(PLOT_MISSING, -9999.0);
  chart.SetStringArray(PLOT_SUBSET_LABELS, {"obs", "sim"});
  // Writing cell 1 of an empty array fills cell 0 with an empty string, and the restored array
  // must have both.
  chart.SetStringCell(PLOT_POINT_LABELS, 1, "day 2");
  chart.SetIntArray(PLOT_LEGEND_SUBSETS, {1});
  chart.title = "Heads";
  chart.fixedY = true;
  chart.fromXMin = true;
  chart.yMax = 12.5;
  chart.series[1].bars = true;
  const std::vector<unsigned char> block = chart.StoreChart();

  EPlotChart copy;
  ASSERT_TRUE(copy.RestoreChart(block.data(), block.size()));
  // Storing the copy again compares everything the block holds, including the parts that have no
  // check of their own below.
  EXPECT_EQ(copy.StoreChart(), block) << "every part comes back";
  EXPECT_EQ(copy.series[1].y, (std::vector<double>{4, 5, -9999}));
  EXPECT_EQ(copy.GetStringArray(PLOT_POINT_LABELS), (std::vector<std::string>{"", "day 2"}));
  EXPECT_EQ(copy.GetIntProperty(3100), 6);
  EXPECT_EQ(copy.Missing(), -9999.0);

  for (std::size_t cut : {std::size_t(3), std::size_t(40), block.size() - 2}) {
    EPlotChart damaged;
    // A value set beforehand shows that a failed restore leaves the chart as it was, instead of
    // filling it halfway.
    damaged.title = "kept";
    EXPECT_FALSE(damaged.RestoreChart(block.data(), cut)) << cut;
    EXPECT_EQ(damaged.title, "kept");
    EXPECT_TRUE(damaged.series.empty());
  }
  // The two kinds of block are told apart, so settings cannot be restored as a whole chart. Each
  // call returns its own temporary, and both live until the statement ends.
  EXPECT_FALSE(copy.RestoreChart(chart.StoreSettings().data(), chart.StoreSettings().size())) << "a settings block";
}

// The per-subset line and point codes decide whether a subset draws its line and its points and in
// which dashes and symbol, whichever is set first; a restored chart draws them the same.
TEST(ChartModel, SubsetCodesGiveEachSubsetItsLineAndSymbol) {
  const struct {
    const char* what;
    // -1 cannot stand for "not set", because it is a real line code that turns the line off.
    int line, point;  // -2: not set
    bool lines, points;
    int lineStyle, symbol;
  } cases[] = {
      {"no codes: line and squares", -2, -2, true, true, kPlotSolid, kPlotSquare},
      {"point code 0 alone: the line only", -2, 0, true, false, kPlotSolid, kPlotSquare},
      {"point code 1 alone: the points alone", -2, 1, false, true, kPlotSolid, kPlotSquare},
      {"no line, circles", -1, 4, false, true, kPlotSolid, kPlotCircle},
      {"a dashed line with triangles", 1, 6, true, true, kPlotDash, kPlotTriangleUp},
      {"a dotted line without points", 2, 0, true, false, kPlotDot, kPlotSquare},
      {"codes past the last style and symbol go round", 7, 10, true, true, kPlotDot, kPlotPlus},
      {"a line code alone keeps the squares", 3, -2, true, true, kPlotDashDot, kPlotSquare},
  };
  // A point code alone may switch the line off, but a line code brings it back. Running both
  // orders makes sure that this does not depend on which property arrives last.
  for (const bool lineFirst : {true, false})
    for (const auto& c : cases) {
      EPlotChart chart;
      chart.SetIntProperty(PLOT_NUM_SUBSETS, 2);
      chart.SetIntProperty(PLOT_NUM_POINTS, 1);
      const auto line = [&] {
        // Sets the code of subset 1 through a single cell, while the point code below goes in as a
        // whole array, so both ways of writing are covered. The 1 in that array belongs to subset
        // 0, which is not checked.
        if (c.line != -2) chart.SetIntCell(PLOT_SERIES_LINE_TYPE, 1, c.line);
      };
      const auto point = [&] {
        if (c.point != -2) chart.SetIntArray(PLOT_SERIES_POINT_TYPE, {1, c.point});
      };
      if (lineFirst) line(), point();
      else point(), line();
      EPlotChart restored;
      const std::vector<unsigned char> block = chart.StoreChart();
      ASSERT_TRUE(restored.RestoreChart(block.data(), block.size()));
      // The restored chart must have the same styles as the one that was stored, without the codes
      // being set again.
      for (const EPlotChart* each : {&chart, &restored}) {
        const plSeries& s = each->series[1];
        EXPECT_EQ(s.lines, c.lines) << c.what;
        EXPECT_EQ(s.points, c.points) << c.what;
        EXPECT_EQ(s.lineStyle, c.lineStyle) << c.what;
        EXPECT_EQ(s.symbol, c.symbol) << c.what;
      }
    }
}
