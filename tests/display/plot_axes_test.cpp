#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/geometry/TriList.h"
#include "core/settings/SettingsStore.h"
#include "core/view/DataExtents.h"
#include "core/view/GridCoordinates.h"
#include "core/view/ViewFit.h"
#include "core/view/ViewRecord.h"
#include "display/PlotAxes.h"
#include "display/PlotAxesGeometry.h"
#include "display/PlotAxisList.h"
#include "display/RecordingBackEnd.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"

namespace {

int countChain(const trilistrec* head) {
  int n = 0;
  for (; head; head = head->next) ++n;
  return n;
}

// The data box comes from one extents provider, the text from a stand-in font whose strokes fill
// a box of one height per character along the text direction and one height up.
class PlotAxesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    drResetDrawState();
    record.width = 400;
    record.height = 400;
    // The draw state points at this fixture's own record, so TearDown has to reset it before the
    // fixture is destroyed.
    drState().current = &record;
    maResetViewRecord();
    maResetDataExtents();
    maResetView();
    dpResetPlotAxes();
    setData({0, 0, 0}, {100, 100, 100});
    // The lambda captures the fixture and must not outlive it; TearDown takes it out. It logs each
    // text and returns one triangle spanning the text's box: "50" at height 2 becomes 4 long and 2
    // high.
    axiSetTextSource([this](const std::string& text, const Point3d& d, const Point3d& up, double h) {
      texts.push_back(text);
      auto* list = soInitTriList();
      const double w = h * static_cast<double>(text.size());
      list->points = {{0, 0, 0}, {d.x * w, d.y * w, d.z * w}, {up.x * h, up.y * h, up.z * h}};
      list->numPoints = 3;
      list->triangles.resize(1);
      list->triangles[0].corner[1] = 1;
      list->triangles[0].corner[2] = 2;
      list->numTriangles = 1;
      return list;
    });
    axes().SetOn(1);
  }
  void TearDown() override {
    dpResetPlotAxes();
    axiSetTextSource(nullptr);
    axiSetGridLengthsSource({});
    maSetGridFrameSource({});
    maUnregisterExtentsProvider("test data");
    drResetDrawState();
  }
  static plotaxesrec& axes() { return dpGetPlotAxes(); }
  void setData(Point3d low, Point3d high) {
    // Registering under the same name has to replace the earlier box, because tests call this
    // again after SetUp and expect the new extents alone. The corners are captured by value, since
    // the provider runs later, when the arguments are gone.
    maRegisterExtentsProvider("test data", 1, [low, high](maExtentsScan& scan) {
      scan.add(low);
      scan.add(high);
    });
  }
  // Values of the tick numbers the last build made for an axis, read back from the texts.
  std::vector<std::string> texts;
  drDrawingRecord record;
};

TEST_F(PlotAxesTest, DefaultsShowTheThreeAxesThroughTheBoxMinimumWithCrossTicks) {
  const plotaxesrec fresh;
  EXPECT_FALSE(fresh.IsOn()) << "plot axes start off";
  for (int a = 0; a < 12; ++a) {
    const plotaxisrec& axis = fresh.axes[a];
    // The twelve axes come in groups of four: 0 to 3 along X, 4 to 7 along Y, 8 to 11 along Z.
    // Only the first of each group starts displayed.
    EXPECT_EQ(axis.displayed, a == 0 || a == 4 || a == 8) << a;
    EXPECT_EQ(axis.label, a < 4 ? "X" : a < 8 ? "Y" : "Z") << a;
    EXPECT_EQ(axis.tickStyle, kTicksCross);
  }
  maSetStandardView(3);
  axes().Build();
  for (int a = 0; a < 12; ++a) EXPECT_EQ(countChain(axes().axes[a].lineLists), a % 4 == 0 ? 1 : 0) << a;
  // A cross tick is centred on the axis: its two ends lie half a tick length either side.
  const trilistrec* tick = axes().axes[0].tickLists;
  ASSERT_NE(tick, nullptr);
  const double half = axes().axes[0].tickLength / 2;
  const Point3d a = tick->points[0], b = tick->points[1];
  // The tick may run along y or z; summing both differences gives its length in either case, as
  // the other one is zero.
  EXPECT_NEAR(std::fabs(a.y - b.y) + std::fabs(a.z - b.z), 2 * half, 1e-9);
  EXPECT_NEAR((a.y + b.y) / 2 + (a.z + b.z) / 2, 0, 1e-9) << "axis 0 runs through y = z = 0";
}

TEST_F(PlotAxesTest, EachViewDrawsOnlyItsOwnAxes) {
  for (plotaxisrec& axis : axes().axes) axis.displayed = true;
  const struct {
    int view;
    // View 2 keeps X and Y axes, view 0 X and Z, view 1 Y and Z, and view 3 all twelve. Which two
    // of a group remain depends on the view too: X keeps 0 and 1 in view 2, but 0 and 2 in view 0.
    std::vector<int> drawn;
  } cases[] = {{2, {0, 1, 4, 5}}, {0, {0, 2, 8, 9}}, {1, {4, 6, 8, 10}}, {3, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}};
  for (const auto& c : cases) {
    maSetStandardView(c.view);
    // The geometry belongs to the view it was built for, so it is dropped before building for the
    // next one.
    axes().Invalidate();
    axes().Build();
    std::vector<int> withLines;
    for (int a = 0; a < 12; ++a)
      if (axes().axes[a].lineLists) withLines.push_back(a);
    EXPECT_EQ(withLines, c.drawn) << "view " << c.view;
  }
}

TEST_F(PlotAxesTest, OffsetFromTheBoundingVolumeMakesTheBoxLargerByAThirdCentredOnTheData) {
  setData({10, 20, 30}, {20, 40, 70});
  axes().boundingVolume = 1;
  axes().Build();
  const double low[3] = {10, 20, 30}, high[3] = {20, 40, 70};
  for (int d = 0; d < 3; ++d) {
    // In x the data run from 10 to 20, so the box becomes 8.5 to 21.5: 13 wide, with ends that
    // still add up to 30.
    EXPECT_NEAR(axes().max[d] - axes().min[d], 1.3 * (high[d] - low[d]), 1e-9) << d;
    EXPECT_NEAR(axes().max[d] + axes().min[d], high[d] + low[d], 1e-9) << d;
  }
  // A second build starts again from the data, not from the widened box.
  axes().Build();
  // Widening the already widened box would give 16.9 here.
  EXPECT_NEAR(axes().max[0] - axes().min[0], 13, 1e-9);
  // A manual direction keeps what the user typed.
  axes().scaling[1] = kAxesManualScale;
  // 0 to 50 differs from both the data's 20 to 40 and its widened box, so a recomputed range would
  // show.
  axes().min[1] = 0;
  axes().max[1] = 50;
  axes().Build();
  EXPECT_EQ(axes().min[1], 0);
  EXPECT_EQ(axes().max[1], 50);
}

TEST_F(PlotAxesTest, TickNumbersTakeTheirDecimalsFromTheRange) {
  const struct {
    double range;
    bool exponential;
    double value;
    const char* text;
  } cases[] = {{5, false, 2.5, "2.50"}, {50, false, 2.5, "2.5"}, {500, false, 250, "250"},
               {500, false, 249.6, "250"},{5, true, 2.5, "2.50e+00"}};
  // The range, not the value, sets the decimals: 2.5 prints as 2.50 in a range of 5 and as 2.5 in
  // a range of 50. With no decimals 249.6 rounds to 250, and the exponential form keeps the two
  // decimals of its range.
  for (const auto& c : cases) EXPECT_EQ(axiFormatTickNumber(c.value, c.range, c.exponential), c.text) << c.range;

  // Through a build in plan view: a box 5 wide prints two decimals, one 500 wide whole numbers.
  maSetStandardView(2);
  setData({0, 0, 0}, {5, 500, 0});
  axes().Build();
  // Holds the first text made and serves only as the failure message below.
  const std::string last = texts.empty() ? "" : texts.front();
  bool sawTwoDecimals = false, sawWhole = false;
  for (const std::string& t : texts) {
    // A point in third place from the end means two decimals, as in "2.50".
    if (t.size() > 3 && t[t.size() - 3] == '.') sawTwoDecimals = true;
    // The texts also hold the axis labels, which have no point either and must not pass for whole
    // numbers.
    if (t.find('.') == std::string::npos && t != "X" && t != "Y" && t != "Z") sawWhole = true;
  }
  EXPECT_TRUE(sawTwoDecimals) << last;
  EXPECT_TRUE(sawWhole) << last;
}

TEST_F(PlotAxesTest, AutoScalingKeepsTheTickCountsProportionalToTheSizes) {
  for (plotaxisrec& axis : axes().axes) axis.displayed = true;
  maSetStandardView(3);
  setData({0, 0, 0}, {1000, 100, 10});
  axes().Build();
  EXPECT_LE(axes().tickCount[0], 20);
  EXPECT_GE(axes().tickCount[0], 10);
  // Integer division: 20 ticks in x allow at most 3 in y, 10 allow at most 2.
  EXPECT_LE(axes().tickCount[1], axes().tickCount[0] / 10 + 1);
  EXPECT_EQ(axes().tickCount[2], 1);
  // One interval of 10 spans the whole z range.
  EXPECT_EQ(axes().tickInterval[2], 10);
  // The numbers sit at multiples of the interval from the first tick on.
  EXPECT_EQ(std::fmod(axes().firstTick[0], axes().tickInterval[0]), 0);
}

TEST_F(PlotAxesTest, LabelEverySecondTickNumbersTheFirstThirdAndFifth) {
  maSetStandardView(2);
  axes().scaling[0] = kAxesManualScale;
  axes().min[0] = 0;
  axes().max[0] = 40;
  axes().tickInterval[0] = 10;
  axes().labelEvery[0] = 2;
  // View 2 leaves out the Z axes by itself, so with axis 4 hidden and axis 0's label off the texts
  // hold the numbers of axis 0 alone.
  axes().axes[4].displayed = false;
  axes().axes[0].labelAtt.SetOn(0);
  axes().Build();
  EXPECT_EQ(texts, (std::vector<std::string>{"0.0", "20.0", "40.0"})) << "a range of 40 takes one decimal";
  // Ticks stand at 0, 10, 20, 30 and 40; those at 10 and 30 lose their number but are still drawn.
  EXPECT_EQ(countChain(axes().axes[0].tickLists), 5);
}

TEST_F(PlotAxesTest, AManualIntervalOfZeroOrBelowBuildsNoTicks) {
  for (double interval : {0.0, -5.0}) {
    axes().scaling[0] = kAxesManualScale;
    axes().tickInterval[0] = interval;
    axes().min[0] = 0;
    axes().max[0] = 10;
    axes().Build();
    EXPECT_EQ(axes().tickCount[0], 0);
    EXPECT_EQ(axes().axes[0].tickLists, nullptr) << interval;
    // The axis line does not depend on the interval and is built even without ticks.
    EXPECT_NE(axes().axes[0].lineLists, nullptr);
  }
}

TEST_F(PlotAxesTest, NumbersAndLabelReadUprightInPlanViewBelowTheXAxis) {
  maSetStandardView(2);
  axes().Build();
  const axiDirections x = axiChooseTickDirections(axes(), 0);
  EXPECT_EQ(x.text.x, 1);
  EXPECT_EQ(x.tick.y, 1);
  // The second argument is a direction, 1 for y, and not an axis number; axis 1 runs along X.
  const axiDirections y = axiChooseTickDirections(axes(), 1);
  EXPECT_EQ(y.text.y, 1) << "y numbers read upward";
  EXPECT_EQ(y.tick.x, -1);
  // Axis 0 lies at y = 0: its numbers below the ticks, its label below the numbers.
  const plotaxisrec& axis = axes().axes[0];
  ASSERT_NE(axis.numberLists, nullptr);
  ASSERT_NE(axis.labelLists, nullptr);
  double tickLow = 0;
  // Starting from 0, the height of the axis itself, this finds the lowest end of any tick,
  // whichever of its two points that is.
  for (const trilistrec* t = axis.tickLists; t; t = t->next) tickLow = std::min({tickLow, t->points[0].y, t->points[1].y});
  for (const trilistrec* n = axis.numberLists; n; n = n->next) EXPECT_LT(n->max.y, tickLow);
  for (const trilistrec* n = axis.numberLists; n; n = n->next) EXPECT_LT(axis.labelLists->max.y, n->min.y);
  EXPECT_NEAR((axis.labelLists->min.x + axis.labelLists->max.x) / 2, 50, 1e-9) << "label centred on the axis";
}

// A 2D grid at (10, 20) turned a quarter turn, 30 long along its x and 40 along its y.
TEST_F(PlotAxesTest, AGridOriginBoxesTheGridAndLocalCoordinatesFollowItsRotation) {
  maSetGridFrameSource([](int which) -> std::optional<maGridFrame> {
    if (which != kGrid2d) return std::nullopt;
    return maGridFrame{{10, 20, 0}, 90};
  });
  axiSetGridLengthsSource([](int which) -> std::optional<Point3d> {
    if (which != kGrid2d) return std::nullopt;
    return Point3d{30, 40, 0};
  });
  maSetStandardView(2);
  axes().origin = kAxes2dGridOrigin;
  const struct {
    int coordinates;
    // System 0 lays the lengths along the world axes: 10 + 30 = 40 in x and 20 + 40 = 60 in y.
    // System 1 turns them by 90 degrees, so the x axis climbs to y = 20 + 30 = 50 and the y axis
    // runs to x = 10 - 40 = -30.
    Point3d xEnd, yEnd;  // the far ends of axes 0 and 4; both start at the grid's origin
  } cases[] = {{0, {40, 20, 0}, {10, 60, 0}}, {1, {10, 50, 0}, {-30, 20, 0}}};
  for (const auto& c : cases) {
    axes().coordinateSystem = c.coordinates;
    axes().Invalidate();
    axes().Build();
    for (const auto& [axis, end] : {std::pair{0, c.xEnd}, std::pair{4, c.yEnd}}) {
      const plotaxisrec& a = axes().axes[axis];
      ASSERT_NE(a.lineLists, nullptr);
      const Point3d s = a.lineLists->points[0], e = a.lineLists->points[1];
      EXPECT_NEAR(s.x, 10, 1e-9) << c.coordinates << " axis " << axis;
      EXPECT_NEAR(s.y, 20, 1e-9) << c.coordinates << " axis " << axis;
      EXPECT_NEAR(e.x, end.x, 1e-9) << c.coordinates << " axis " << axis;
      EXPECT_NEAR(e.y, end.y, 1e-9) << c.coordinates << " axis " << axis;
      // Cross ticks are centred on their axis: each tick's middle lies on the axis's line.
      const double dx = e.x - s.x, dy = e.y - s.y;
      for (const trilistrec* t = a.tickLists; t; t = t->next) {
        const double mx = (t->points[0].x + t->points[1].x) / 2 - s.x, my = (t->points[0].y + t->points[1].y) / 2 - s.y;
        // The cross product of the axis and the vector from its start to the tick's middle is zero
        // only when that middle is on the line. For axis 0 in system 1, dx is 0 and dy is 30, so
        // mx must be 0. It scales with both lengths, hence the wider tolerance.
        EXPECT_NEAR(dx * my - dy * mx, 0, 1e-6) << c.coordinates << " axis " << axis;
      }
    }
  }
}

TEST_F(PlotAxesTest, ExtentsCoverTheBuiltGeometryOnlyWhileTheAxesAreOn) {
  axes().Build();
  Point3d low, high;
  ASSERT_TRUE(axes().GetExtents(low, high));
  EXPECT_LT(low.y, 0) << "numbers and label hang below axis 0";
  EXPECT_GE(high.x, 100);
  axes().SetOn(0);
  EXPECT_FALSE(axes().GetExtents(low, high));
  axes().SetOn(1);
  axes().Invalidate();
  // Being on is not enough: after Invalidate there is no built geometry to measure until the next
  // Build.
  EXPECT_FALSE(axes().GetExtents(low, high));
}

TEST_F(PlotAxesTest, WithoutAStandInTheNumbersAndLabelsAreVectorFontStrokes) {
  axiSetTextSource(nullptr);
  axes().Build();
  const plotaxisrec& axis = axes().axes[0];
  ASSERT_NE(axis.numberLists, nullptr);
  ASSERT_NE(axis.labelLists, nullptr);
  EXPECT_GT(axis.labelLists->numTriangles, 1) << "an X is two strokes at least";
  EXPECT_EQ(axis.labelLists->triangles[0].type, 4) << "strokes are segments";
}

TEST_F(PlotAxesTest, SettingsRoundTripKeepsTheLineSwitchApartFromTheDisplayedFlag) {
  plotaxesrec& a = axes();
  a.axes[1].displayed = true;
  a.axes[1].line.SetOn(0);
  a.axes[2].label = "Depth (m)";
  a.axes[2].tickStyle = kTicksInside;
  a.labelEvery[2] = 4;
  a.tickInterval[1] = 2.5;
  a.scaling[1] = kAxesManualScale;
  a.exponential = true;
  const std::string path = ::testing::TempDir() + "plot_axes.ini";
  ASSERT_TRUE(stOpenTextExport(path));
  // Mode 1 writes the options, 2 puts the defaults back and 0 reads the stored values.
  a.Exchange(1);
  stCloseSettings();
  const plotaxesrec saved = a;
  // Back to defaults before reading, so that the values found afterwards can only come from the
  // file.
  a.Exchange(2);
  EXPECT_FALSE(a.axes[1].displayed);
  ASSERT_TRUE(stReadSettingsFile(path));
  a.Exchange(0);
  EXPECT_TRUE(a.axes[1].displayed);
  EXPECT_FALSE(a.axes[1].line.IsOn()) << "the line's switch has its own key";
  EXPECT_TRUE(a.axes[3].line.IsOn()) << "a hidden axis keeps its line on";
  EXPECT_EQ(a.axes[2].label, "Depth (m)");
  EXPECT_EQ(a.axes[2].tickStyle, kTicksInside);
  EXPECT_EQ(a.labelEvery, saved.labelEvery);
  EXPECT_EQ(a.tickInterval, saved.tickInterval);
  EXPECT_EQ(a.scaling, saved.scaling);
  EXPECT_TRUE(a.exponential);
  EXPECT_TRUE(a.IsOn());
  stClearSettings();
  a.Exchange(0);
  // The flag was still true before this read, so a read without stored values restores defaults
  // instead of keeping what is in memory.
  EXPECT_FALSE(a.axes[1].displayed) << "no section: every default stays";
}

TEST_F(PlotAxesTest, ThePlotAxisListIsCompiledWhenItsOptionsChangeAndShownWhileOn) {
  dpSetDrawingCallbacks(&recordingCallbacks());
  const auto compiled = [] {
    for (const std::string& call : recordedCalls())
      if (call == "begin PlotAxis 0") return true;
    return false;
  };
  const auto lines = [] {
    int n = 0;
    // rfind with position 0 matches only at the start, so this counts the calls that begin with
    // "draw ".
    for (const std::string& call : recordedCalls()) n += call.rfind("draw ", 0) == 0;
    return n;
  };
  // The recorded calls pile up across displays, so they are cleared before each step that is
  // checked.
  recordedCalls().clear();
  axes().SetDirty(1);
  dpDisplayPlotAxisList(0);
  EXPECT_TRUE(compiled());
  EXPECT_GT(lines(), 0) << "axes, ticks and tick numbers are strokes";
  EXPECT_FALSE(texts.empty()) << "tick numbers are made";

  recordedCalls().clear();
  dpDisplayPlotAxisList(0);
  EXPECT_FALSE(compiled()) << "unchanged options keep the list";

  axes().SetOn(0);
  axes().SetDirty(1);
  recordedCalls().clear();
  dpDisplayPlotAxisList(0);
  EXPECT_FALSE(compiled()) << "switched off, the list is only hidden";
  // TearDown does not remove the callbacks, so the test has to do it itself.
  dpSetDrawingCallbacks(nullptr);
}

}  // namespace
