// The flow budget, flow time-series and sensitivity plots over test doubles of the flow sources
// and the observation services.
#include <gtest/gtest.h>

#include <fstream>

#include "FakeFlowSources.h"
#include "FakeObservations.h"
#include "platform/RecordingUserInterface.h"
#include "plots/factory/PlotFactory.h"
#include "plots/flow/EPlotFlowBudget.h"
#include "plots/flow/EPlotFlowTimeseries.h"
#include "plots/flow/EPlotSensitivity.h"
#include "plots/flow/FlowPlotClasses.h"
#include "plots/flow/FlowPlotLook.h"
#include "plots/flow/SolutionSensitivities.h"
#include "plots/series/XYSeries.h"
#include "plots/widget/PlotChart.h"
#include "plots/widget/PlotData.h"
#include "plots/widget/PlotTestCharts.h"

namespace {

// Puts a fake solution of twelve steps, at times 10 to 120 with step 4 current, behind the flow
// plots. The sources, the options callback, the observation services and the series are shared by
// the program, so TearDown clears them after each case.
class FlowPlotTest : public PlotTest {
 protected:
  void SetUp() override {
    PlotTest::SetUp();
    auto fake = std::make_unique<FakeFlowSources>();
    // Ownership passes to the plot code below, but the object itself does not move, so this
    // pointer lets a case change the solution until TearDown drops the sources.
    src = fake.get();
    for (int k = 0; k < 12; ++k) src->times.push_back(10.0 * (k + 1));
    src->current = 4;
    plSetFlowPlotSources(std::move(fake));
    plRegisterFlowPlots();
  }
  void TearDown() override {
    plSetFlowPlotSources(nullptr);
    plSetFlowDataOptions({});
    obSetObservationServices(nullptr);
    xyDeleteAllSeries();
    PlotTest::TearDown();
  }
  template <typename Plot>
  Plot& Make(const std::string& type) {
    // The factory returns the base class; the cast shows that the registered class was made.
    auto* plot = dynamic_cast<Plot*>(NewPlotWindowByType(type, ""));
    EXPECT_NE(plot, nullptr) << type;
    return *plot;
  }
  static std::vector<double> Subset(const EPlotChart& chart, int property, int subset) {
    const std::vector<double> all = chart.GetRealArray(property);
    // The chart keeps its subsets end to end in one array, n values each: with 12 points subset 3
    // is elements 36 to 47.
    const int n = chart.GetIntProperty(PLOT_NUM_POINTS);
    return {all.begin() + subset * n, all.begin() + (subset + 1) * n};
  }
  static std::vector<int> Shown(const EPlotChart& chart) {
    // The stored list starts with its own length: {2, 0, 4} means subsets 0 and 4, and {0} means
    // none.
    std::vector<int> list = chart.GetIntArray(PLOT_SHOWN_SUBSETS);
    EXPECT_FALSE(list.empty());
    EXPECT_EQ(list.empty() ? -1 : list.front(), int(list.size()) - 1) << "the count leads the list";
    return list.empty() ? list : std::vector<int>(list.begin() + 1, list.end());
  }

  FakeFlowSources* src = nullptr;
};

// ---- flow budget

TEST_F(FlowPlotTest, BudgetOfSelectedCellsHasTwentySubsetsOfEveryStep) {
  src->cells = {5, 9};
  auto& plot = Make<EPlotFlowBudget>("Flow Budget");
  // Term t fills subset 2t with its In flow and 2t + 1 with its Out flow, so these two flags hide
  // subsets 8 and 19.
  plot.choice.flowIn[4] = false;  // "Rivers" In
  plot.choice.flowOut[9] = false;
  plot.Update();
  const EPlotChart& chart = *plot.Chart();
  ASSERT_EQ(chart.GetIntProperty(PLOT_NUM_SUBSETS), 20);
  ASSERT_EQ(chart.GetIntProperty(PLOT_NUM_POINTS), 12);
  const std::vector<std::string> labels = chart.GetStringArray(PLOT_SUBSET_LABELS);
  EXPECT_EQ(labels.at(0), "Storage In");
  EXPECT_EQ(labels.at(1), "Storage Out");
  EXPECT_EQ(labels.at(19), "Lake Out");
  std::vector<int> expected;
  for (int i = 0; i < 20; ++i)
    if (i != 8 && i != 19) expected.push_back(i);
  EXPECT_EQ(Shown(chart), expected);
  EXPECT_EQ(Subset(chart, PLOT_X_VALUES, 3).at(11), 120.0);
  // The fake gives term t at step k the In flow t + k for each cell, so the sum over two cells is
  // 8.
  EXPECT_EQ(Subset(chart, PLOT_Y_VALUES, 2).at(3), 2.0 * (1 + 3)) << "term 1 In at step 3, two cells";
  for (int i = 0; i < 10; ++i)
    for (double out : Subset(chart, PLOT_Y_VALUES, 2 * i + 1)) EXPECT_LE(out, 0.0);
  EXPECT_EQ(chart.subtitle, "Number of Selected Cells: 2");
  EXPECT_EQ(src->current, 4) << "the solution's step is put back";
  EXPECT_EQ(chart.GetIntArray(3270).at(7), 7);
  EXPECT_EQ(chart.GetIntArray(PLOT_SERIES_POINT_TYPE).at(7), 1);
  EXPECT_EQ(chart.GetIntArray(PLOT_SUBSET_COLOURS).at(9), int(plStandardColour(6)));
  // The hidden curve is not drawn, its legend line stays.
  const EPlotChart shown = plDisplayedChart(chart);
  EXPECT_TRUE(shown.series.at(8).y.empty());
  EXPECT_EQ(shown.series.at(9).y.size(), 12u);
  EXPECT_EQ(plLegendLines(shown).size(), 20u);

  // A single cell is named by its id instead of being counted.
  src->cells = {5};
  plot.Update();
  EXPECT_EQ(plot.Chart()->subtitle, "Cell Id: 5");
}

TEST_F(FlowPlotTest, ZoneBudgetSumsTheChosenZones) {
  struct Case {
    std::map<int, bool> zones;
    const char* subtitle;
    double in;
  } cases[] = {{{{3, true}, {5, false}, {7, true}}, "Zone Budget IDs: 3, 7", 10.0},
               {{{3, true}, {7, false}}, "Zone Budget ID: 3", 3.0},
               {{{3, false}}, "Zone Budget ID:", 0.0},
               {{}, "Zone Budget ID:", 0.0}};
  for (const Case& c : cases) {
    // The fake gives zone z an In of z on every term and an Out of 2z. Zones flagged false are
    // left out, so the first case sums 3 + 7 = 10 In and 20 Out. The subtitle turns plural with
    // two chosen zones and ends at the colon with none.
    auto& plot = Make<EPlotFlowBudget>("Flow Budget");
    plot.choice.useZones = 1;
    plot.choice.zones = c.zones;
    plot.Update();
    const EPlotChart& chart = *plot.Chart();
    EXPECT_EQ(chart.subtitle, c.subtitle);
    // Subset 18 is the In flow of term 9, the last of the ten.
    EXPECT_EQ(Subset(chart, PLOT_Y_VALUES, 18).at(0), c.in) << "Lake In is summed too: " << c.subtitle;
    for (double out : Subset(chart, PLOT_Y_VALUES, 19)) EXPECT_EQ(out, 2.0 * c.in);
  }
}

TEST_F(FlowPlotTest, BudgetWithoutCellsOrSolution) {
  auto& plot = Make<EPlotFlowBudget>("Flow Budget");
  // With no cell selected the plot keeps its twenty subsets, filled with the missing value, and
  // leaves the subtitle alone.
  plot.SetSubTitle("kept");
  plot.Update();  // cell mode, nothing selected
  ASSERT_EQ(plot.Chart()->GetIntProperty(PLOT_NUM_SUBSETS), 20);
  for (double y : plot.Chart()->GetRealArray(PLOT_Y_VALUES)) EXPECT_EQ(y, PLOT_MISSING_VALUE);
  EXPECT_EQ(plot.Chart()->subtitle, "kept");

  src->cells = {1};
  plot.Update();
  // The update above gave the chart real data. With the solution gone the next one does not touch
  // the points, but it still applies the In and Out flags.
  src->solution = false;
  src->times.clear();
  plot.choice.flowIn.assign(10, false);
  plot.choice.flowOut.assign(10, false);
  plot.Update();
  EXPECT_EQ(plot.Chart()->GetIntProperty(PLOT_NUM_POINTS), 12) << "the chart keeps what it showed";
  EXPECT_EQ(Shown(*plot.Chart()), std::vector<int>{}) << "no flag set: nothing shown";
  EXPECT_TRUE(plot.ShownSubsets().empty());
}

TEST_F(FlowPlotTest, BudgetRebuildsAfterDataOptionsAndOnCellSelectionInCellModeOnly) {
  auto& plot = Make<EPlotFlowBudget>("Flow Budget");
  int asked = 0;
  // The comma counts the call and then answers false, as a sheet that was cancelled does.
  plSetFlowDataOptions([&asked](EPlot&) { return ++asked, false; });
  // A rebuild loads the flow data once, so the load count tells how many rebuilds took place.
  const int before = src->loads;
  plot.EditPlotData();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(src->loads, before + 1) << "a cancelled sheet still rebuilds";
  plot.SelectPoint(-1);
  EXPECT_EQ(src->loads, before + 2);
  // A budget of zones does not depend on the selected cells, so selecting leaves it alone, while a
  // change of data still rebuilds it.
  plot.choice.useZones = 1;
  plot.SelectPoint(-1);
  plot.SelectPoint(3);
  EXPECT_EQ(src->loads, before + 2);
  plot.OnDataChanged({}, nullptr);
  EXPECT_EQ(src->loads, before + 3);
}

// ---- flow time series

plFlowFeature feature(int id, const char* type = "well", int series = -1, double interval = 0.0) {
  // The object sits at x = id and y = 2 * id, which also go into its flow key. The series is the
  // number of its observed XY series, -1 for none, and the interval is the half width around it.
  return {id, double(id), 2.0 * id, true, type, series, interval};
}

TEST_F(FlowPlotTest, FlowSeriesPlotsPointsFirstAndAtMostFive) {
  src->selected[plFeatureKind::Point] = {true, "{GUID}", true, {feature(1), feature(2)}};
  src->selected[plFeatureKind::Arc] = {true, "{GUID}", true, {feature(9)}};
  auto& plot = Make<EPlotFlowTimeseries>("Flow Timeseries");
  EXPECT_EQ(plot.Chart()->subtitle, "Number of Selected Points: 2");
  // An object takes four subsets: computed, upper, lower and observed. Two points make 8, and
  // their computed flows are subsets 0 and 4.
  EXPECT_EQ(plot.Chart()->GetIntProperty(PLOT_NUM_SUBSETS), 8);
  EXPECT_EQ(Shown(*plot.Chart()), (std::vector<int>{0, 4})) << "a new plot shows the computed flows only";

  // The subtitle counts the whole selection, but only five objects are plotted: 5 * 4 = 20
  // subsets.
  plFeatureSelection seven{true, "{GUID}", true, {}};
  for (int i = 1; i <= 7; ++i) seven.objects.push_back(feature(i));
  src->selected[plFeatureKind::Point] = seven;
  plot.Update();
  EXPECT_EQ(plot.Chart()->subtitle, "Number of Selected Points: 7");
  EXPECT_EQ(plot.Chart()->GetIntProperty(PLOT_NUM_SUBSETS), 20);

  // Arcs are used only when no point is selected, so the arc set earlier now appears.
  src->selected.erase(plFeatureKind::Point);
  plot.Update();
  EXPECT_EQ(plot.Chart()->subtitle, "Arc Id: 9");
  plot.show = {0, 0, 0};
  plot.Update();
  EXPECT_EQ(Shown(*plot.Chart()), std::vector<int>{});
}

TEST_F(FlowPlotTest, FlowSeriesBuildsComputedObservedAndIntervalSubsets) {
  // Observed flows 5 and 7 with an interval of 0.5 give the upper curve 5.5, 7.5 and the lower one
  // 4.5, 6.5.
  const int series = xyNewSeries("no list", {0.0, 10.0}, {5.0, 7.0}, "observed");
  src->selected[plFeatureKind::Point] = {
      true, "{GUID}", true, {feature(1, "well", series, 0.5), feature(2, "well", -1), feature(3, "NONE")}};
  // The key joins the id, kind, number and position, the last with one decimal. Flows are looked
  // up by this exact text, so a change in its format would lose them.
  const std::string key = plFeatureFlowKey("{GUID}", plFeatureKind::Point, 1, 1.0, 2.0);
  EXPECT_EQ(key, "{GUID} POINT 1 1.0 2.0");
  // Times are texts here and come out of order with one repeated. Sorted as text, "20" would stand
  // before "5"; the plot has to order them as numbers.
  src->computed[key] = {{"20", 3.0}, {"5", 1.0}, {"20", 4.0}};
  // Object 3 does have flows, so its empty subset below can only come from its type NONE.
  src->computed[plFeatureFlowKey("{GUID}", plFeatureKind::Point, 3, 3.0, 6.0)] = {{"1", 1.0}};
  auto& plot = Make<EPlotFlowTimeseries>("Flow Timeseries");
  plot.show = {1, 1, 1};
  plot.Update();
  const EPlotChart& chart = *plot.Chart();
  ASSERT_EQ(chart.GetIntProperty(PLOT_NUM_SUBSETS), 12);
  // Within an object the observed curve is listed before its two interval curves, so the order is
  // 0, 3, 1, 2 and then the same again from 4 and 8.
  EXPECT_EQ(Shown(chart), (std::vector<int>{0, 3, 1, 2, 4, 7, 5, 6, 8, 11, 9, 10}));
  const std::vector<std::string> labels = chart.GetStringArray(PLOT_SUBSET_LABELS);
  EXPECT_EQ(labels.at(1), "Upper Interval");
  EXPECT_EQ(labels.at(3), "Observed Flow");
  const double m = PLOT_MISSING_VALUE;
  EXPECT_EQ(Subset(chart, PLOT_X_VALUES, 0), (std::vector<double>{5.0, 20.0})) << "ordered by time";
  EXPECT_EQ(Subset(chart, PLOT_Y_VALUES, 0), (std::vector<double>{1.0, 4.0})) << "the last flow of a time wins";
  EXPECT_EQ(Subset(chart, PLOT_Y_VALUES, 1), (std::vector<double>{5.5, 7.5}));
  EXPECT_EQ(Subset(chart, PLOT_Y_VALUES, 2), (std::vector<double>{4.5, 6.5}));
  EXPECT_EQ(Subset(chart, PLOT_Y_VALUES, 3), (std::vector<double>{5.0, 7.0}));
  // Object 2 owns subsets 4 to 7 and object 3 owns 8 to 11. Subsets share one length, here 2, and
  // one without data is filled with the missing value.
  EXPECT_EQ(Subset(chart, PLOT_Y_VALUES, 7), (std::vector<double>{m, m})) << "Obs. flow rate -1: no observed flow";
  EXPECT_EQ(Subset(chart, PLOT_Y_VALUES, 4), (std::vector<double>{m, m})) << "a key without flows";
  EXPECT_EQ(Subset(chart, PLOT_Y_VALUES, 8), (std::vector<double>{m, m})) << "a NONE object gets no series";
}

TEST_F(FlowPlotTest, AnObjectWithoutAttributeRowGetsNoSeries) {
  plFlowFeature typed = feature(1), rowless = feature(2);
  rowless.hasRow = false, rowless.type.clear();
  src->selected[plFeatureKind::Point] = {true, "{GUID}", true, {typed, rowless}};
  // Both objects get flows under their keys, so only the missing row can keep the second one
  // empty.
  for (int id : {1, 2})
    src->computed[plFeatureFlowKey("{GUID}", plFeatureKind::Point, id, id, 2.0 * id)] = {{"1", 1.0}};
  auto& plot = Make<EPlotFlowTimeseries>("Flow Timeseries");
  EXPECT_EQ(Subset(*plot.Chart(), PLOT_Y_VALUES, 0).at(0), 1.0);
  EXPECT_EQ(Subset(*plot.Chart(), PLOT_Y_VALUES, 4).at(0), PLOT_MISSING_VALUE) << "not the type before it";

  // Without attributes for the whole selection no subsets are made at all, and the subtitle stays
  // as set.
  src->selected[plFeatureKind::Point].hasAttributes = false;
  plot.SetSubTitle("kept");
  plot.Update();
  EXPECT_EQ(plot.Chart()->GetIntProperty(PLOT_NUM_SUBSETS), 0);
  EXPECT_EQ(plot.Chart()->subtitle, "kept");
}

// ---- sensitivity

class SensitivityPlotTest : public FlowPlotTest {
 protected:
  void SetUp() override {
    FlowPlotTest::SetUp();
    auto fake = std::make_unique<FakeObservations>();
    // As with the flow sources, the pointer stays good after ownership moves on, until TearDown
    // drops the services.
    obs = fake.get();
    obs->coverages.push_back({"obs", {"Head"}, {false}, {{1, "p1", true, 1.0, 0.5, {}, {}}}});
    obSetObservationServices(std::move(fake));
    // The type decides which lines of a sensitivity file are plotted: a plot of type HK takes HK_1
    // and HK_2 and passes over RCH_1.
    src->parameters = {{"HK_1", "HK"}, {"HK_2", "HK"}, {"RCH_1", "RCH"}};
  }
  // A solution whose "._sc" file holds the text (none: no file).
  void Solution(const std::string& name, const char* text) {
    const std::string file = (folder / (name + ".hed")).string();
    // The solution is known by its .hed path even when no sensitivity file is written beside it,
    // which is how a case gets a solution without its file.
    src->solutionFiles[name] = file;
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // plot reads it.
    if (text) std::ofstream(folder / (name + "._sc")) << text;
  }
  FakeObservations* obs = nullptr;
};

TEST_F(SensitivityPlotTest, OneSubsetPerSolutionWithParametersOfTheType) {
  Solution("b", "HK_1 0.5\nRCH_1 9\nHK_2 1.5\n");
  Solution("a", "HK_1, 2.5\r\n");
  Solution("c", "RCH_1 1\n");
  auto& plot = Make<EPlotSensitivity>("Plot Sensitivity");
  // The subsets come out ordered by name, not in the order given here, and "c" drops out because
  // it has no parameter of type HK.
  plot.solutions = {"b", "a", "c"};
  plot.parameterType = "HK";
  plot.BuildBars();
  const EPlotChart& chart = *plot.Chart();
  ASSERT_EQ(chart.GetIntProperty(PLOT_NUM_SUBSETS), 2);
  ASSERT_EQ(chart.GetIntProperty(PLOT_NUM_POINTS), 2);
  EXPECT_EQ(chart.GetStringArray(PLOT_SUBSET_LABELS), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(chart.GetStringArray(PLOT_POINT_LABELS), (std::vector<std::string>{"HK_1", "HK_2"}));
  // Values run subset by subset over the points HK_1 and HK_2. Solution "a" has no HK_2, so its
  // second bar is missing while "b" gives 0.5 and 1.5.
  EXPECT_EQ(chart.GetRealArray(PLOT_Y_VALUES), (std::vector<double>{2.5, PLOT_MISSING_VALUE, 0.5, 1.5}));
  EXPECT_EQ(chart.subtitle, "HK");
  EXPECT_EQ(chart.GetIntArray(PLOT_SUBSET_COLOURS).at(0), int(plStandardColour(6)));
  EXPECT_EQ(plSensitivityColour(1), 15);
  // The index counts from 0 and the colours repeat after seven, so index 7 takes the colour of
  // index 0.
  EXPECT_EQ(plSensitivityColour(7), 6) << "the eighth solution takes colour 6 again";
}

// A line without its number costs only that line: the solution's other parameters still plot.
TEST_F(SensitivityPlotTest, MissingFilesAreNamedInOneWarningAndTheOthersStillPlot) {
  RecordingUserInterface ui;
  Solution("good", "HK_1 1\n");
  Solution("missing", nullptr);
  Solution("short", "HK_1 1\nHK_2\n");
  auto& plot = Make<EPlotSensitivity>("Plot Sensitivity");
  // "missing" is a solution without a file and "unknown" is no solution at all; both end up in the
  // same warning. In "short" the line HK_2 has no number, so HK_1 is its only bar.
  plot.solutions = {"missing", "good", "short", "unknown"};
  plot.parameterType = "HK";
  plot.BuildBars();
  EXPECT_EQ(plot.Chart()->GetStringArray(PLOT_SUBSET_LABELS), (std::vector<std::string>{"good", "short"}));
  EXPECT_EQ(plot.Chart()->GetStringArray(PLOT_POINT_LABELS), std::vector<std::string>{"HK_1"});
  ASSERT_EQ(ui.messages.size(), 1u);
  for (const char* name : {"missing", "unknown"})
    EXPECT_NE(ui.messages[0].text.find(name), std::string::npos) << name;
  for (const char* name : {"good", "short"}) EXPECT_EQ(ui.messages[0].text.find(name), std::string::npos) << name;
}

// Each line gives a name and its number; a line that lacks either (a title line, a name alone) is
// passed over and the lines after it are still read.
TEST_F(SensitivityPlotTest, TheSensitivityFileKeepsEveryLineWithANameAndANumber) {
  const struct {
    const char* text;
    std::vector<std::string> names;
    std::vector<double> values;
  } cases[] = {
      {"\"PARAMETER NAME\" \"COMPOSITE SCALED SENSITIVITY\"\nHK_1 0.5\nRCH_1, 2\n", {"HK_1", "RCH_1"}, {0.5, 2}},
      {"HK_1 1\nHK_2\n\nHK_3\t3\r\n", {"HK_1", "HK_3"}, {1, 3}},
      {"title only\n", {}, {}},
  };
  for (const auto& c : cases) {
    Solution("s", c.text);
    // The lists start with an entry to show that reading appends and does not clear them.
    std::vector<std::string> names{"earlier"};
    std::vector<double> values{9};
    // A file that holds only a title still counts as read; false is kept for a solution without a
    // file.
    EXPECT_TRUE(obReadScaledSensitivities("s", names, values)) << c.text;
    std::vector<std::string> expectedNames{"earlier"};
    expectedNames.insert(expectedNames.end(), c.names.begin(), c.names.end());
    std::vector<double> expectedValues{9};
    expectedValues.insert(expectedValues.end(), c.values.begin(), c.values.end());
    EXPECT_EQ(names, expectedNames) << c.text;
    EXPECT_EQ(values, expectedValues) << c.text;
  }
  std::vector<std::string> names;
  std::vector<double> values;
  EXPECT_FALSE(obReadScaledSensitivities("none", names, values)) << "a solution without a file";
  EXPECT_TRUE(names.empty());
}

TEST_F(SensitivityPlotTest, AFollowingPlotTakesTheCurrentSolution) {
  Solution("s1", "HK_1 1\n");
  Solution("s2", "HK_1 2\n");
  obs->solutions = {"s1", "s2"};
  // An index into the solutions, so 1 means "s2".
  obs->currentSolution = 1;
  auto& plot = Make<EPlotSensitivity>("Plot Sensitivity");
  plot.parameterType = "HK";
  plot.coverageName = "obs";
  plot.OnDataChanged({}, nullptr);
  EXPECT_TRUE(plot.solutions.empty()) << "a plot of chosen solutions is left as it is";
  plot.useCurrentSolution = true;
  plot.OnDataChanged({}, nullptr);
  EXPECT_EQ(plot.solutions, std::vector<std::string>{"s2"});
  EXPECT_EQ(plot.Chart()->GetRealArray(PLOT_Y_VALUES), std::vector<double>{2.0});
  {
    RecordingUserInterface ui;
    // The new current solution has no sensitivity file. The plot still follows it and its bars go,
    // but unlike the direct BuildBars call above it raises no message.
    Solution("bare", nullptr);
    obs->solutions.push_back("bare");
    obs->currentSolution = 2;
    plot.OnDataChanged({}, nullptr);
    EXPECT_EQ(plot.solutions, std::vector<std::string>{"bare"});
    EXPECT_EQ(plot.Chart()->GetIntProperty(PLOT_NUM_SUBSETS), 0);
    EXPECT_TRUE(ui.messages.empty()) << "a change of data brings no warning box";
  }
  // The coverage is looked up by name. When none matches, a following plot gives up its solutions,
  // and editing its data does not reach the options callback.
  plot.coverageName = "renamed";
  plot.OnDataChanged({}, nullptr);
  EXPECT_TRUE(plot.solutions.empty());
  int asked = 0;
  plSetFlowDataOptions([&asked](EPlot&) { return ++asked, true; });
  plot.EditPlotData();
  EXPECT_EQ(asked, 0) << "no coverage of that name: nothing opens";
}

TEST_F(FlowPlotTest, TheFactoryMakesTheThreeClasses) {
  // The temporary owner lives until the end of the full expression, so the bare pointer is still
  // good while the cast is compared.
  EXPECT_NE(dynamic_cast<EPlotFlowBudget*>(NewPlotByType("Flow Budget", "", 1038, 3357, nullptr).get()), nullptr);
  EXPECT_NE(dynamic_cast<EPlotFlowTimeseries*>(NewPlotByType("Flow Timeseries", "", 1038, 3357, nullptr).get()),
            nullptr);
  auto bars = NewPlotByType("Plot Sensitivity", "", 1038, 3357, nullptr);
  ASSERT_NE(dynamic_cast<EPlotSensitivity*>(bars.get()), nullptr);
  EXPECT_TRUE(bars->Chart()->IsBarChart());
  bars->SetFonts();
  // No solution was given to this plot, so the six values are sample bars and not read from a
  // file.
  EXPECT_EQ(bars->Chart()->GetRealArray(PLOT_Y_VALUES), (std::vector<double>{1, 4, 0, 2, 3, 6}));
}

}  // namespace
