// The observation plots over a test double of the observation services: building each kind,
// reference lines and zoom rules, update batches, refresh rules, the file block and the preview.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "FakeObservations.h"
#include "platform/RecordingUserInterface.h"
#include "plots/factory/PlotFactory.h"
#include "plots/observe/EPlotObserve.h"
#include "plots/widget/ChartModel.h"
#include "plots/widget/PlotBinary.h"
#include "plots/widget/PlotData.h"
#include "plots/widget/PlotTestCharts.h"

namespace {

// Each test gets its own double with the coverage "obs", whose points p1 to p3 observe 10, 20 and
// 30 with an interval of 0.5. The double is moved into obSetObservationServices, so obs is a
// borrowed pointer for use before TearDown.
class ObservationPlotTest : public PlotTest {
 protected:
  void SetUp() override {
    PlotTest::SetUp();
    auto fake = std::make_unique<FakeObservations>();
    obs = fake.get();
    FakeCoverage c{"obs", {"Head", "Flow"}, {false, false}, {}};
    for (int i = 1; i <= 3; ++i) c.points.push_back({i, "p" + std::to_string(i), true, 10.0 * i, 0.5, {}, {}});
    obs->coverages.push_back(c);
    obs->active = FakeObservations::Handle(obs->coverages[0]);
    obs->solutions = {"s1", "s2"};
    obs->currentSolution = 0;
    obSetObservationServices(std::move(fake));
    plRegisterObservationPlots();
  }
  void TearDown() override {
    obSetObservationServices(nullptr);
    PlotTest::TearDown();
  }
  // Creates a plot window and fills in the first measurement, the solutions and the coverage's
  // points, but does not build the chart; a test calls BuildPlot itself. Plots from earlier calls
  // stay in the plot list, in order of creation.
  EPlotObserve& Make(const std::string& type, std::vector<std::string> solutions = {"s1"}) {
    auto* plot = dynamic_cast<EPlotObserve*>(NewPlotWindowByType(type, ""));
    EXPECT_NE(plot, nullptr) << type;
    plot->coverage = obs->active;
    plot->coverageName = "obs";
    plot->measurementIndex = 0;
    plot->measurementName = "Head";
    plot->solutionNames = std::move(solutions);
    for (fpointrec* p : obGetCoveragePoints(plot->coverage)) plot->observationPoints.push_back(p);
    return *plot;
  }
  static EPlotChart& ChartOf(EPlot& p) { return *p.Chart(); }

  FakeObservations* obs = nullptr;
};

TEST_F(ObservationPlotTest, TheEightTypeNamesMakeObservationPlots) {
  for (const char* type : {"Plot Computed", "Plot Computed_WT", "Plot Residual", "Plot Residual_WT", "Plot Timestep",
                           "Plot Simulation", "Plot Summary", "Plot Timeseries"}) {
    EPlot* plot = NewPlotWindowByType(type, "");
    ASSERT_NE(dynamic_cast<EPlotObserve*>(plot), nullptr) << type;
    EXPECT_EQ(plot->GetTypeName(), type);
    EXPECT_EQ(static_cast<EPlotObserve*>(plot)->measurementIndex, -1);
    EXPECT_NE(dynamic_cast<EPlotObserve*>(NewPlotByType(type, "", 1038, 3357, nullptr).get()), nullptr);
  }
}

// Subsets run through the points of the first solution and then those of the second, so the subset
// number is solution * 3 + point. Subset 3 is p1 under s2, and subset 4 is p2 under s2, the one
// pair the function below leaves without a value.
TEST_F(ObservationPlotTest, ScatterHasOneSubsetPerSolutionAndObservation) {
  obs->computed = [](const FakePoint& p, const std::string& s, double) {
    return p.id == 2 && s == "s2" ? OB_NO_VALUE : p.observed + (s == "s2" ? 1.0 : 0.0);
  };
  EPlotObserve& plot = Make("Plot Residual", {"s1", "s2"});
  plot.BuildPlot();
  EPlotChart& chart = ChartOf(plot);
  ASSERT_EQ(chart.GetIntProperty(PLOT_NUM_SUBSETS), 6);
  EXPECT_EQ(chart.GetIntArray(3270).at(4), 2);
  EXPECT_EQ(chart.GetStringArray(PLOT_SUBSET_LABELS).at(3), "p1 s2");
  // A residual is computed minus observed: p1 gives 10 - 10 = 0 under s1 and 11 - 10 = 1 under s2.
  const std::vector<double> y = chart.GetRealArray(PLOT_Y_VALUES);
  EXPECT_DOUBLE_EQ(y.at(0), 0.0);
  EXPECT_DOUBLE_EQ(y.at(3), 1.0);
  EXPECT_DOUBLE_EQ(y.at(4), PLOT_MISSING_VALUE) << "no computed value plots at -9999";
  EXPECT_EQ(chart.subtitle, "Head");

  EPlotObserve& one = Make("Plot Computed");
  one.BuildPlot();
  EXPECT_EQ(ChartOf(one).GetStringArray(PLOT_SUBSET_LABELS).at(0), "p1") << "one solution: the label alone";
}

TEST_F(ObservationPlotTest, AClickOnAScatterPointSelectsItsObservation) {
  for (const char* type : {"Plot Residual", "Plot Timestep"}) {
    EPlotObserve& plot = Make(type, {"s1", "s2"});
    // The null entry is a marker: selecting a point clears it first, so it survives only if the
    // click left the selection alone.
    obs->selected = {nullptr};
    ChartOf(plot).SetIntArray(PLOT_HOT_SPOT, {0, 0, 4, 4, 5, 4, 0});  // subset 4: the second point of s2
    bool drag = true, line = true;
    plot.OnClick(4, 0, 0, 0, &drag, &line);
    EXPECT_FALSE(drag || line);
    // Subset 4 splits into solution 4 / 3 = 1 and point 4 % 3 = 1, so the second point is the one
    // selected.
    if (plot.typeName == "Plot Residual")
      EXPECT_EQ(obs->selected, (std::vector<fpointrec*>{plot.observationPoints[1]}));
    else
      EXPECT_EQ(obs->selected, (std::vector<fpointrec*>{nullptr})) << "only the scatter kinds select";
  }
}

// A computed plot needs the same range on both axes, so 0 to 10 and 2 to 8 join into 0 to 10. A
// residual plot must keep zero in view: for 1 to 4 the lower end moves past zero by a fifth of 4,
// to -0.8, and for -6 to -2 the upper end moves to 6 / 5 = 1.2.
TEST_F(ObservationPlotTest, ZoomKeepsBothAxesAlikeOrZeroInView) {
  struct Case {
    const char* type;
    double yMin, yMax;
    double wantXMin, wantXMax, wantYMin, wantYMax;
  } cases[] = {
      {"Plot Computed", 2, 8, 0, 10, 0, 10},
      {"Plot Residual", 1, 4, 0, 10, -0.8, 4},
      {"Plot Residual", -6, -2, 0, 10, -6, 1.2},
  };
  for (const Case& c : cases) {
    EPlotObserve& plot = Make(c.type);
    EPlotChart& chart = ChartOf(plot);
    plot.BuildPlot();
    // A zoom fixes both axes to the rectangle.
    chart.SetIntProperty(PLOT_X_SCALE, PLOT_MANUAL_SCALE), chart.SetIntProperty(PLOT_Y_SCALE, PLOT_MANUAL_SCALE);
    chart.SetRealProperty(PLOT_X_MIN, 0), chart.SetRealProperty(PLOT_X_MAX, 10);
    chart.SetRealProperty(PLOT_Y_MIN, c.yMin), chart.SetRealProperty(PLOT_Y_MAX, c.yMax);
    plot.AfterMenuCommand();
    EXPECT_DOUBLE_EQ(chart.GetRealProperty(PLOT_X_MIN), c.wantXMin) << c.type << c.yMin;
    EXPECT_DOUBLE_EQ(chart.GetRealProperty(PLOT_X_MAX), c.wantXMax) << c.type << c.yMin;
    EXPECT_DOUBLE_EQ(chart.GetRealProperty(PLOT_Y_MIN), c.wantYMin) << c.type << c.yMin;
    EXPECT_DOUBLE_EQ(chart.GetRealProperty(PLOT_Y_MAX), c.wantYMax) << c.type << c.yMin;
    EXPECT_EQ(chart.GetIntProperty(3290), 1);
  }
  // The plot list keeps creation order, so 0 is the computed plot and 1 the first residual plot.
  // The computed plot's line follows equal values on both axes, while the residual plot's stays at
  // zero.
  EXPECT_EQ(ChartOf(*plPlotList().Plots()[0]).GetRealArray(3291), (std::vector<double>{0, 10}));
  EXPECT_EQ(ChartOf(*plPlotList().Plots()[0]).GetRealArray(3292), (std::vector<double>{0, 10}));
  EXPECT_EQ(ChartOf(*plPlotList().Plots()[1]).GetRealArray(3292), (std::vector<double>{0, 0})) << "the zero line";
  EPlotObserve& summary = Make("Plot Summary");
  summary.AfterMenuCommand();
  EXPECT_EQ(ChartOf(summary).GetIntProperty(3290), 0) << "no line on the summary";
}

TEST_F(ObservationPlotTest, ErrorStatistics) {
  double me = 1, mae = 1, rms = 1;
  // The sum is 0, the absolute values add up to 6 and the squares to 14, each then divided by 3.
  EPlotObserve::ComputeErrorStats({1, -3, 2}, &me, &mae, &rms);
  EXPECT_DOUBLE_EQ(me, 0.0);
  EXPECT_DOUBLE_EQ(mae, 2.0);
  EXPECT_DOUBLE_EQ(rms, std::sqrt(14.0 / 3.0));
  // An empty list must give zeros instead of a division by zero.
  EPlotObserve::ComputeErrorStats({}, &me, &mae, &rms);
  EXPECT_EQ(me + mae + rms, 0.0);

  // Time 1 has no computed value anywhere: its three statistics are 0.
  obs->times["s1"] = obs->times["s2"] = {0, 1};
  // At time 0 the errors are 1, -3 and 2 as above, so the chart must show the same figures.
  obs->computed = [](const FakePoint& p, const std::string&, double t) {
    return t == 1 ? OB_NO_VALUE : p.observed + (p.id == 1 ? 1 : p.id == 2 ? -3 : 2);
  };
  EPlotObserve& steps = Make("Plot Timestep", {"s1", "s2"});
  steps.showRmsError = true;
  steps.BuildPlot();
  EPlotChart& chart = ChartOf(steps);
  // Each solution has three subsets with the RMS as the last of them, so with that one alone
  // switched on the array holds 2 and 5.
  EXPECT_EQ(chart.GetIntArray(3080), (std::vector<int>{2, 5}));
  EXPECT_EQ(steps.statsPerSolution, 1);
  EXPECT_EQ(chart.GetIntArray(3270).at(4), 5);
  const std::vector<double> y = chart.GetRealArray(PLOT_Y_VALUES);
  // Values lie subset by subset with two times each: 2 solutions * 3 statistics * 2 times make 12,
  // and y[4] is subset 2 at time 0.
  ASSERT_EQ(y.size(), 12u);
  EXPECT_DOUBLE_EQ(y[4], std::sqrt(14.0 / 3.0)) << "subset 2, time 0";
  EXPECT_EQ(y[1] + y[3] + y[5], 0.0) << "time 1: three zeros";

  // A simulation without observation times shows 0 rather than dividing by zero.
  EPlotObserve& sims = Make("Plot Simulation", {"s1", "none"});
  // The double has no times for the solution "none". Each statistic has one value per simulation,
  // which makes 3 * 2 = 6 values, and sy[1] is the first statistic of "none".
  sims.BuildPlot();
  const std::vector<double> sy = ChartOf(sims).GetRealArray(PLOT_Y_VALUES);
  ASSERT_EQ(sy.size(), 6u);
  for (double v : sy) EXPECT_TRUE(std::isfinite(v));
  EXPECT_EQ(sy[1], 0.0);
  EXPECT_EQ(ChartOf(sims).GetRealArray(PLOT_X_VALUES).at(1), 2.0) << "simulations count from 1";
}

// The empty solution list makes BuildPlot put in the double's current solution, s1. currentTime is
// not set, so there is no time to compute at and the three bars stay at 0.
TEST_F(ObservationPlotTest, SummaryWithoutCurrentTimeShowsZeroBars) {
  EPlotObserve& plot = Make("Plot Summary", {});
  plot.BuildPlot();
  EXPECT_EQ(ChartOf(plot).GetRealArray(PLOT_Y_VALUES), (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(plot.solutionNames, (std::vector<std::string>{"s1"})) << "the active solution is added";
}

// Each of the two remaining points takes four curves, in the order computed, upper interval, lower
// interval, observed, which makes 8. The interval curves are left out of the legend, hence the
// pattern 1, 0, 0, 1.
TEST_F(ObservationPlotTest, TimeSeriesCurvesAndRange) {
  obs->times["s1"] = {5, 10, 15, 20, 25};
  EPlotObserve& plot = Make("Plot Timeseries");
  plot.pointSelection = {1, 99, 3};
  plot.showIntervals = plot.showObserved = true;
  plot.timeRangeMin = 10, plot.timeRangeMax = 20;
  plot.observationTimes = {5, 10, 15, 20, 25};
  plot.BuildPlot();
  EPlotChart& chart = ChartOf(plot);
  EXPECT_EQ(plot.pointSelection, (std::vector<int>{1, 3})) << "a point that no longer exists is dropped";
  EXPECT_EQ(chart.GetIntProperty(PLOT_NUM_SUBSETS), 8);
  EXPECT_EQ(plot.Legend().visible, (std::vector<unsigned char>{1, 0, 0, 1, 1, 0, 0, 1}));
  EXPECT_EQ(plot.observationTimes, (std::vector<double>{10, 15, 20}));
  const std::vector<double> y = chart.GetRealArray(PLOT_Y_VALUES);
  const int points = chart.GetIntProperty(PLOT_NUM_POINTS);
  // A curve's first value sits at curve number times points per curve; for p1 the interval is 10 +
  // 0.5 and 10 - 0.5.
  EXPECT_DOUBLE_EQ(y.at(std::size_t(1 * points)), 10.5) << "upper interval of p1";
  EXPECT_DOUBLE_EQ(y.at(std::size_t(2 * points)), 9.5) << "lower interval of p1";
  EXPECT_EQ(chart.GetStringArray(PLOT_SUBSET_LABELS).at(3), "p1 - Observed");
  EXPECT_DOUBLE_EQ(chart.GetRealProperty(PLOT_X_MIN), 10);
  EXPECT_DOUBLE_EQ(chart.GetRealProperty(PLOT_X_MAX), 20);
}

// Bit 31 opens a batch and bit 32 closes it; the three changes of bit 11 in between are held back,
// so the computed values are fetched once at the end instead of three times.
TEST_F(ObservationPlotTest, ChangesInsideAnUpdateRebuildOnceAtItsEnd) {
  EPlotObserve& plot = Make("Plot Computed");
  auto flags = [](std::initializer_list<int> bits) {
    plChangeFlags f;
    for (int b : bits) f.set(std::size_t(b));
    return f;
  };
  obs->computedCalls = 0;
  plot.OnDataChanged(flags({31}), nullptr);
  for (int i = 0; i < 3; ++i) plot.OnDataChanged(flags({11}), nullptr);
  EXPECT_EQ(obs->computedCalls, 0);
  plot.OnDataChanged(flags({32}), nullptr);
  EXPECT_EQ(obs->computedCalls, 1);

  // After bit 29 the plot ignores changes until bit 34 arrives. Bits 34 and 11 come in one call
  // here, so listening must be switched on before the change is looked at.
  plot.OnDataChanged(flags({29}), nullptr);
  plot.OnDataChanged(flags({31}), nullptr);
  plot.OnDataChanged(flags({11}), nullptr);
  EXPECT_EQ(plot.updateDepth, 0) << "not listening: not even the depth changes";
  EXPECT_EQ(obs->computedCalls, 1);
  plot.OnDataChanged(flags({34, 11}), nullptr);
  EXPECT_EQ(obs->computedCalls, 2);
}

// Each refresh function answers whether the chart must be rebuilt, and it may change the plot's
// coverage, solutions and points even when the answer is false.
TEST_F(ObservationPlotTest, RefreshRules) {
  plChangeFlags points, time;
  points.set(11), time.set(8);
  for (const char* type : {"Plot Computed", "Plot Simulation", "Plot Timestep", "Plot Summary", "Plot Timeseries"}) {
    EPlotObserve& plot = Make(type);
    plot.coverage = nullptr;
    bool rebuild = false;
    if (plot.typeName == "Plot Computed") rebuild = plot.RefreshComputed(points);
    if (plot.typeName == "Plot Simulation") rebuild = plot.RefreshSimulation(points);
    if (plot.typeName == "Plot Timestep") rebuild = plot.RefreshTimestep(points);
    if (plot.typeName == "Plot Summary") rebuild = plot.RefreshSummary(points);
    if (plot.typeName == "Plot Timeseries") rebuild = plot.RefreshTimeseries(points);
    EXPECT_TRUE(rebuild) << type;
    EXPECT_EQ(plot.coverage, obs->active) << "found again by name";
    plot.objectKind = 1;
    EXPECT_FALSE(plot.RefreshTimestep(points)) << "kind 11 leaves an arcs plot alone";
  }
  EPlotObserve& computed = Make("Plot Computed");
  // A new current time calls for a rebuild of the computed plot and of a summary at that time, but
  // not of a summary over all times or a time step plot.
  EXPECT_TRUE(computed.RefreshComputed(time));
  EPlotObserve& summary = Make("Plot Summary");
  EXPECT_TRUE(summary.RefreshSummary(time));
  summary.summaryAllTimes = true;
  EXPECT_FALSE(summary.RefreshSummary(time));
  EPlotObserve& steps = Make("Plot Timestep");
  EXPECT_FALSE(steps.RefreshTimestep(time));

  // The coverage was renamed: the plot takes the active one and its name.
  EPlotObserve& renamed = Make("Plot Computed");
  renamed.coverageName = "gone";
  EXPECT_FALSE(renamed.RefreshComputed({}));
  EXPECT_EQ(renamed.coverageName, "obs");

  // The current solution disappears.
  plChangeFlags current;
  current.set(21);
  // With -1 the double has no current solution to follow. The computed plot is emptied and asks
  // for no rebuild, while the time step plot does ask for one.
  obs->currentSolution = -1;
  EPlotObserve& follow = Make("Plot Computed");
  follow.activeSolutionOnly = true;
  EXPECT_FALSE(follow.RefreshComputed(current));
  EXPECT_TRUE(follow.solutionNames.empty());
  EXPECT_TRUE(follow.observationPoints.empty());
  EPlotObserve& followSteps = Make("Plot Timestep");
  followSteps.activeSolutionOnly = true;
  EXPECT_TRUE(followSteps.RefreshTimestep(current));

  EXPECT_TRUE(IsTimeStepStatisticsPlot("Plot Summary"));
  EXPECT_FALSE(IsTimeStepStatisticsPlot("Plot Computed"));
  // location is filled in even when the function returns false, as the summary shows.
  int location = 0;
  EXPECT_FALSE(GetObservePlotLegendMode("Plot Summary", &location));
  EXPECT_EQ(location, 1);
  EXPECT_TRUE(GetObservePlotLegendMode("Plot Simulation", &location));
  EXPECT_EQ(location, 3);
}

// Which records a block has depends on the kind, but 10 comes first and 90 last in all five cases.
// Record 30 is left out for a computed plot that follows the active solution, while the simulation
// plot writes it even then.
TEST_F(ObservationPlotTest, BlockRecordsByKind) {
  struct Case {
    const char* type;
    bool activeOnly;
    std::vector<int> cards;
  } cases[] = {
      {"Plot Computed", true, {10, 20, 90}},
      {"Plot Computed", false, {10, 20, 30, 90}},
      {"Plot Simulation", true, {10, 30, 40, 90}},
      {"Plot Summary", false, {10, 40, 50, 90}},
      {"Plot Timeseries", false, {10, 20, 30, 60, 90}},
  };
  for (const Case& c : cases) {
    EPlotObserve& plot = Make(c.type);
    plot.activeSolutionOnly = c.activeOnly;
    std::vector<int> cards;
    std::vector<std::string> values;
    plot.WriteCards(cards, values);
    EXPECT_EQ(cards, c.cards) << c.type;
    EXPECT_EQ(values[0], "\"obs\" 0 0");
  }
}

// Takes a plot through both forms of the block and then reads damaged binary ones. A cut block or
// an impossible count still gives a true result; of the cases here, only an unknown coverage makes
// the reader fail.
TEST_F(ObservationPlotTest, BlockRoundTripsAndSurvivesDamage) {
  RecordingUserInterface ui;
  EPlotObserve& plot = Make("Plot Timeseries", {"first solution", "second"});
  plot.timeRangeMin = 0.5, plot.timeRangeMax = 12.75;
  plot.pointSelection = {2, 3};
  plot.showObserved = true;
  std::vector<int> cards;
  std::vector<std::string> values;
  plot.WriteCards(cards, values);
  std::stringstream binary;
  plot.WriteBinary(binary);

  EPlotObserve& fromCards = Make("Plot Timeseries", {});
  ASSERT_TRUE(fromCards.ReadCards(cards, values));
  EXPECT_EQ(fromCards.solutionNames, (std::vector<std::string>{"first solution", "second"}));
  EXPECT_DOUBLE_EQ(fromCards.timeRangeMin, 0.5);
  EXPECT_DOUBLE_EQ(fromCards.timeRangeMax, 12.75);
  EXPECT_EQ(fromCards.pointSelection, (std::vector<int>{2, 3}));
  EXPECT_TRUE(fromCards.showObserved);

  EPlotObserve& fromBinary = Make("Plot Timeseries", {});
  ASSERT_TRUE(fromBinary.ReadBinary(binary));
  // Fractions are cut off and not rounded, so 12.75 comes back as 12, while the card form above
  // keeps it.
  EXPECT_DOUBLE_EQ(fromBinary.timeRangeMin, 0.0) << "the binary form keeps whole times";
  EXPECT_DOUBLE_EQ(fromBinary.timeRangeMax, 12.0);
  EXPECT_EQ(fromBinary.coverage, obs->active);
  EXPECT_TRUE(ui.messages.empty());

  // A summary block that ends after record 40.
  EPlotObserve& summary = Make("Plot Summary");
  std::stringstream cut;
  summary.WriteBinary(cut);
  const std::string whole = cut.str();
  // Record 10 takes 4 bytes for its number, 255 for the name and 8 for two integers; the next 16
  // bytes reach the end of record 40, so the cut is at byte 283.
  std::stringstream shortBlock(whole.substr(0, 4 + 255 + 8 + 16));
  EPlotObserve& damaged = Make("Plot Summary", {});
  EXPECT_TRUE(damaged.ReadBinary(shortBlock));
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "There was a problem with the plot file.");
  EXPECT_EQ(ChartOf(damaged).GetIntProperty(PLOT_NUM_SUBSETS), 3) << "still built";

  // A count far beyond the bytes left is refused before anything is allocated.
  std::stringstream huge;
  plWriteInt(huge, 10), plWriteString255(huge, "obs"), plWriteInt(huge, 0), plWriteInt(huge, 0);
  // Record 30 claims two billion solution names with no bytes behind it, and the list must stay
  // empty.
  plWriteInt(huge, 20), plWriteInt(huge, 0), plWriteInt(huge, 30), plWriteInt(huge, 2000000000);
  EPlotObserve& hostile = Make("Plot Computed", {});
  EXPECT_TRUE(hostile.ReadBinary(huge));
  EXPECT_TRUE(hostile.solutionNames.empty());

  // No coverage of the saved name: the reader fails.
  std::stringstream missing;
  plWriteInt(missing, 10), plWriteString255(missing, "nowhere"), plWriteInt(missing, 0), plWriteInt(missing, 0);
  plWriteInt(missing, 90);
  // Unlike the refresh after a rename, the reader does not fall back to the active coverage.
  EXPECT_FALSE(Make("Plot Computed").ReadBinary(missing));
}

TEST_F(ObservationPlotTest, LongNamesAreCutAtACharacterBoundary) {
  // With the next line the name is 253 + 4 = 257 bytes, too long for the 255-byte field. The cut
  // falls inside the first two-byte character, and keeping half of it would leave invalid UTF-8.
  std::string name(253, 'a');
  name += "\xC3\xA9\xC3\xA9";  // two two-byte characters across the field's end
  std::stringstream file;
  ASSERT_TRUE(plWriteString255(file, name));
  EXPECT_EQ(file.str().size(), PLOT_TEXT_FIELD);
  std::string back;
  ASSERT_TRUE(plReadString255(file, &back));
  EXPECT_EQ(back, std::string(253, 'a')) << "the split character is left out";

  EPlotObserve& plot = Make("Plot Simulation", {name});
  std::vector<int> cards;
  std::vector<std::string> values;
  plot.WriteCards(cards, values);
  EXPECT_NE(values[1].find(name), std::string::npos) << "the card form keeps the whole name";
}

// NewPlotByType gives a plot that the caller owns, and no coverage is set on it, so the chart
// shows built-in sample figures.
TEST_F(ObservationPlotTest, PreviewSampleData) {
  const std::unique_ptr<EPlot> summary = NewPlotByType("Plot Summary", "", 1038, 3357, nullptr);
  summary->SetFonts();
  summary->SetDefaultTitles();
  summary->AfterMenuCommand();
  EPlotChart& chart = *summary->Chart();
  EXPECT_EQ(chart.GetRealArray(PLOT_Y_VALUES), (std::vector<double>{-13.23, 15.18, 22.96}));
  EXPECT_EQ(chart.GetStringArray(PLOT_SUBSET_LABELS),
            (std::vector<std::string>{"Mean Error:", "Mean Abs. Error:", "Root Mean Sq. Error:"}));
  EXPECT_TRUE(summary->MenuItems().empty()) << "a preview has no menu";

  const std::unique_ptr<EPlot> residual = NewPlotByType("Plot Residual", "", 1038, 3357, nullptr);
  residual->SetFonts();
  EPlotChart& r = *residual->Chart();
  // The sample's range from -2 to 7 already contains zero, so the zoom rule leaves the limits as
  // they are.
  residual->AfterMenuCommand();
  EXPECT_DOUBLE_EQ(r.GetRealProperty(PLOT_Y_MIN), -2.0) << "the fitted range of the sample";
  EXPECT_DOUBLE_EQ(r.GetRealProperty(PLOT_Y_MAX), 7.0);
  EXPECT_EQ(r.GetIntProperty(3290), 1);
  EXPECT_EQ(r.GetRealArray(3292), (std::vector<double>{0, 0}));
}

}  // namespace
