// Small plots drawn into a window through a recorder: empty ranges widened, automatic ticks and
// ranges, the axis number format, log axes and their error, and curves and symbols clipped to the
// plot area in the current mapping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "display/RecordingBackEnd.h"
#include "plots/frame/PlotFrameDrawing.h"
#include "plots/frame/PlotMapping.h"
#include "plots/frame/PlotRecord.h"
#include "plots/widget/TickInterval.h"

namespace {

// Draws through callbacks that log each call as text, its kind first and its arguments after. The
// current plot, the callbacks and the log are shared by the whole process, so SetUp renews all
// three before each test. A test usually fills a plotrec, passes it to draw, then reads the
// adjusted record, the current plot or the log through calls and texts.
class PlotFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plResetPlotState();
    dpSetDrawingCallbacks(&recordingCallbacks());
    recordedCalls().clear();
  }
  void TearDown() override { dpResetDrawCallbacks(); }

  static plotrec box(int left, int top, int right, int bottom) {
    plotrec r;
    r.boxLeft = left, r.boxTop = top, r.boxRight = right, r.boxBottom = bottom;
    return r;
  }
  // The record is passed by reference because plDrawPlot writes the adjusted ranges and ticks back
  // into it. Flags of 0 still work out ranges and mapping but draw nothing. The four area outputs
  // are dropped, as tests read the area from plCurrentPlot.
  static bool draw(plotrec& r, int flags = PLOT_FRAME_DRAW) {
    int left = 0, right = 0, top = 0, bottom = 0;
    return plDrawPlot(r, flags, &left, &right, &top, &bottom);
  }
  // Matches the kind with its trailing space, so a longer kind with the same beginning is not
  // taken, and returns just the arguments, in drawing order.
  static std::vector<std::string> calls(const std::string& kind) {
    std::vector<std::string> out;
    for (const std::string& c : recordedCalls())
      if (c.rfind(kind + " ", 0) == 0) out.push_back(c.substr(kind.size() + 1));
    return out;
  }
  // The text of each recorded text call.
  static std::vector<std::string> texts() {
    std::vector<std::string> out;
    // Cuts at the first space, so of a text with several words only the first remains.
    for (const std::string& c : calls("text")) out.push_back(c.substr(0, c.find(' ')));
    return out;
  }
};

}  // namespace

TEST_F(PlotFrameTest, EmptyRangesAreWidened) {
  struct Case {
    double min, max, wantMin, wantMax;
  };
  // An empty range grows by its own magnitude on both sides: 5 gives 0..10 and -3 gives -6..0.
  // Zero has no magnitude and gets -20..20, while 2..4 is not empty and stays.
  const Case cases[] = {{5, 5, 0, 10}, {-3, -3, -6, 0}, {0, 0, -20, 20}, {2, 4, 2, 4}};
  for (const Case& c : cases) {
    plotrec r = box(0, 0, 300, 200);
    r.yScaleMode = r.xScaleMode = PLOT_SCALE_MANUAL;
    r.yMin = c.min, r.yMax = c.max;
    r.xMin = c.min, r.xMax = c.max;
    ASSERT_TRUE(draw(r, 0));
    EXPECT_EQ(r.yMin, c.wantMin) << c.min;
    EXPECT_EQ(r.yMax, c.wantMax) << c.min;
    EXPECT_EQ(r.xMin, c.wantMin) << "x as well";
  }
  EXPECT_TRUE(recordedCalls().empty()) << "without the draw flag nothing is drawn";
}

TEST_F(PlotFrameTest, NiceTickIntervalsAndRangesRoundedToThem) {
  // [0, 7.3] with 11 label places: 1, 2 and 5 give 73, 36.5 and 14.6 intervals, 10 gives 7.3.
  double tick = 0.0;
  int count = 0;
  plNiceTickInterval(plDecimalDigits(7.3), 7.3, 2, 11, &tick, &count);
  EXPECT_DOUBLE_EQ(tick, 1.0);
  EXPECT_EQ(count, 7);
  // The expected 1.0 is left over from the call above, so tick must not be reset in between.
  plNiceTickInterval(1, 0.0, 2, 11, &tick, &count);
  EXPECT_DOUBLE_EQ(tick, 1.0) << "an empty range leaves the outs alone";

  struct Case {
    double min, max, step, wantMin, wantMax;
  };
  // Ends round outwards to multiples of the step: -2.5..3.5 by 2 becomes -4..4, while 10..20 by 5
  // already fits.
  const Case cases[] = {{0, 7.3, 1, 0, 8}, {-2.5, -0.5, 1, -3, 0}, {-2.5, 3.5, 2, -4, 4}, {10, 20, 5, 10, 20}};
  for (const Case& c : cases) {
    double lo = c.min, hi = c.max;
    plRoundRangeToTicks(&lo, &hi, c.step);
    EXPECT_DOUBLE_EQ(lo, c.wantMin) << c.min << ".." << c.max;
    EXPECT_DOUBLE_EQ(hi, c.wantMax) << c.min << ".." << c.max;
  }
}

TEST_F(PlotFrameTest, AutomaticModesWidenToWholeTicksOrKeepTheRange) {
  plotrec widened = box(0, 0, 400, 300);
  widened.yMin = 0, widened.yMax = 7.3;
  widened.yScaleMode = PLOT_SCALE_AUTO;
  ASSERT_TRUE(draw(widened, 0));
  EXPECT_GT(widened.yTick, 0.0);
  EXPECT_GE(widened.yMax, 7.3);
  // remainder measures to the nearest multiple, so a tiny rounding error on either side stays near
  // 0; fmod could return almost a whole tick.
  EXPECT_NEAR(std::remainder(widened.yMax, widened.yTick), 0.0, 1e-9)
      << "mode 1 ends on a tick: " << widened.yMax << " by " << widened.yTick;

  plotrec kept = box(0, 0, 400, 300);
  kept.yMin = 0, kept.yMax = 7.3;
  kept.yScaleMode = PLOT_SCALE_AUTO_TICKS;
  kept.leftSide = PLOT_SIDE_TICKS;
  // With the top side off, a line found at the top of the area has to come from the left axis.
  kept.topSide = 0;
  ASSERT_TRUE(draw(kept));
  EXPECT_EQ(kept.yMax, 7.3) << "mode 2 keeps the range";
  // The last tick sits at 7.3 itself: at the top of the area.
  const std::vector<std::string> lines = calls("line");
  ASSERT_FALSE(lines.empty());
  const plPlotState& s = plCurrentPlot();
  bool topTick = false;
  for (const std::string& l : lines) {
    std::istringstream in(l);
    double x0, y0, z0, x1, y1;
    in >> x0 >> y0 >> z0 >> x1 >> y1;
    // A tick is level and crosses the left edge, which sets it apart from lines that merely start
    // there.
    topTick = topTick || (y0 == s.top && y1 == s.top && x0 < s.left && x1 > s.left);
  }
  EXPECT_TRUE(topTick);
}

TEST_F(PlotFrameTest, NumberFormatFollowsTheRange) {
  const struct {
    double lo, hi;
    // Wider plain ranges get fewer decimals, from three for 0..0.5 to none for 0..500. Exponent
    // form serves the large 0..1e5, the narrow -0.025..0.025, and 20000..20001, whose ends are
    // large but close together.
    const char* format;
  } cases[] = {{0, 1e5, "%.2e"}, {-0.025, 0.025, "%.2e"}, {20000, 20001, "%.2e"}, {0, 5, "%0.2lf"},
               {0, 0.5, "%0.3lf"}, {0, 50, "%0.1lf"},     {0, 500, "%0.0lf"}};
  for (const auto& c : cases) EXPECT_EQ(plAxisNumberFormat(c.lo, c.hi), c.format) << c.lo << ".." << c.hi;
}

TEST_F(PlotFrameTest, ALogAxisAtOrBelowZeroShowsTheErrorAndDrawsNothingElse) {
  for (bool xLog : {false, true}) {
    // Cleared for each axis, or the second pass would also find the error texts of the first.
    recordedCalls().clear();
    plotrec r = box(0, 0, 300, 200);
    (xLog ? r.xLog : r.yLog) = true;
    (xLog ? r.xMin : r.yMin) = 0.0;
    EXPECT_FALSE(draw(r));
    EXPECT_EQ(texts(), (std::vector<std::string>{"Error:", "negative"})) << xLog;
    EXPECT_TRUE(calls("line").empty());
    EXPECT_EQ(calls("index"), std::vector<std::string>{"6"});
  }
}

TEST_F(PlotFrameTest, LogAxisTicksEveryUnitOfEachDecadeAndLabelsThePowers) {
  plotrec r = box(0, 0, 300, 400);
  r.yLog = true;
  r.yMin = 0.5, r.yMax = 300;
  r.leftSide = PLOT_SIDE_TICKS | PLOT_SIDE_NUMBERS;
  r.topSide = 0;
  // Grid lines would be logged as lines too and upset the tick count below.
  r.xGrid.SetOn(0);
  r.yGrid.SetOn(0);
  ASSERT_TRUE(draw(r));
  // The ends move out to whole powers of ten, 0.5 to 0.1 and 300 to 1000. That makes four decades
  // of nine ticks plus the closing one, 37 in all, and a label on every ninth tick falls on a
  // power.
  EXPECT_FLOAT_EQ(r.yMin, 0.1f);
  EXPECT_FLOAT_EQ(r.yMax, 1000.0f);
  EXPECT_EQ(r.yLabelStep, 9);
  EXPECT_EQ(calls("line").size(), 4u * 9u + 1u) << "decades -1 to 3 and the upper bound";
  EXPECT_EQ(texts(), (std::vector<std::string>{"0.1", "1.0", "10.0", "100.0", "1000.0"}));
}

TEST_F(PlotFrameTest, PolylineBreaksAtTheMarkerAndClipsToTheArea) {
  plotrec r = box(0, 0, 100, 100);
  // A fixed area equal to the box gives 10 pixels a unit with y running down, so the point (1, 1)
  // lands at 10, 90.
  r.fixedArea = true;
  r.xScaleMode = r.yScaleMode = PLOT_SCALE_MANUAL;
  r.xMin = r.yMin = 0, r.xMax = r.yMax = 10;
  ASSERT_TRUE(draw(r, 0));
  const plPlotState& s = plCurrentPlot();
  EXPECT_EQ(s.left, 0);
  EXPECT_EQ(s.bottom, 100) << "the fixed area is the box";

  // The marker in the third y removes both segments that touch that point, 2-3 and 3-4.
  const double x[] = {1, 2, 3, 4, 5}, y[] = {1, 2, PLOT_BREAK_VALUE, 4, 5};
  plDrawPolyline(x, y, 5, drColor{9, 9, 9, 0}, 0, 1);
  std::vector<std::string> segments = calls("line");
  ASSERT_EQ(segments.size(), 2u) << "1-2 and 4-5 only";
  EXPECT_EQ(segments[0], "10 90 0 20 80 0");
  EXPECT_EQ(segments[1], "40 60 0 50 50 0");

  recordedCalls().clear();
  const double cx[] = {5, 15}, cy[] = {5, 5};
  plDrawPolyline(cx, cy, 2, drColor{}, 0, 1);
  EXPECT_EQ(calls("line"), std::vector<std::string>{"50 50 0 100 50 0"}) << "clipped at the right edge";

  recordedCalls().clear();
  // Symbols are dropped, not clipped: x = 15 lies outside the area and the third y is the marker,
  // so just the first is drawn.
  const double px[] = {5, 15, 6}, py[] = {5, 5, PLOT_BREAK_VALUE};
  plDrawSymbols(px, py, 3, drColor{}, 2, 4);
  EXPECT_EQ(calls("symbol"), std::vector<std::string>{"50 50 0 2 4"});
}

TEST_F(PlotFrameTest, MappingBothWaysWithRegionCodes) {
  plotrec r = box(0, 0, 100, 100);
  r.fixedArea = true;
  r.xScaleMode = r.yScaleMode = PLOT_SCALE_MANUAL;
  r.xMin = 0, r.xMax = 10;
  r.yLog = true;
  r.yMin = 1, r.yMax = 100;
  ASSERT_TRUE(draw(r, 0));
  int px = 0, py = 0;
  // On the log axis 10 is halfway between 1 and 100, hence pixel 50 of 100.
  EXPECT_EQ(plToScreen(&px, &py, 5, 10), 0);
  EXPECT_EQ(px, 50);
  EXPECT_EQ(py, 50);
  double x = 0, y = 0;
  // A point outside still gets its coordinates, extended along the same scale to x = 15; the code
  // alone reports the side.
  EXPECT_EQ(plScreenToXY(150, 50, &x, &y), 2) << "right of the area";
  EXPECT_DOUBLE_EQ(x, 15);
  EXPECT_DOUBLE_EQ(y, 10);
  // The failure is returned as -1 and also drawn as the error text, the first in the log because
  // draw ran without the draw flag.
  EXPECT_EQ(plToScreen(&px, &py, 5, 0), -1) << "log of zero";
  EXPECT_EQ(texts(), (std::vector<std::string>{"Error:", "negative"}));
}
