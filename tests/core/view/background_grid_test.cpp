#include <gtest/gtest.h>

#include <cmath>

#include "core/view/BackgroundGrid.h"
#include "core/view/ViewRecord.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"

namespace {

// A plan view of a 400 x 200 window at 10 pixels per unit: x from -20 to 20, y from -10 to 10.
class BackgroundGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    maResetViewRecord();
    drResetDrawState();
    ResetBackgroundGrid();
    maGetView().dip[kCurrentView] = 90.0;
    maUpdateViewMatrix();
    maSetScreenTransform(10.0, -10.0, 200.0, 100.0);
    window.width = 400;
    window.height = 200;
    drState().current = &window;
  }
  void TearDown() override {
    drResetDrawState();
    maResetViewRecord();
    ResetBackgroundGrid();
  }
  drDrawingRecord window;
};

TEST_F(BackgroundGridTest, RangeCoversTheWindowFromMultiplesAtOrBeyondItsEdges) {
  struct Case {
    double spacing, firstX, lastX, firstY, lastY;
    int countX, countY;
  } cases[] = {
      {3.0, -21.0, 21.0, -12.0, 12.0, 13, 7},  // negative edges round down, positive ones up
      {5.0, -20.0, 20.0, -10.0, 10.0, 7, 3},   // edges on multiples: only the lines inside count
      {0.5, -20.0, 20.0, -10.0, 10.0, 79, 39},
  };
  for (const Case& c : cases) {
    double firstX, lastX, firstY, lastY;
    int countX, countY;
    GetBackgroundGridRange(c.spacing, &firstX, &countX, &countY, &lastX, &lastY, &firstY);
    EXPECT_DOUBLE_EQ(firstX, c.firstX) << c.spacing;
    EXPECT_DOUBLE_EQ(lastX, c.lastX) << c.spacing;
    EXPECT_DOUBLE_EQ(firstY, c.firstY) << c.spacing;
    EXPECT_DOUBLE_EQ(lastY, c.lastY) << c.spacing;
    EXPECT_EQ(countX, c.countX) << c.spacing;
    EXPECT_EQ(countY, c.countY) << c.spacing;
  }
}

TEST_F(BackgroundGridTest, LinesFallOnWorldMultiplesWhateverTheRotationCentre) {
  maGetView().offset = {0.37, -0.2, 0.0};
  double firstX, lastX, firstY, lastY;
  int countX, countY;
  GetBackgroundGridRange(1.0, &firstX, &countX, &countY, &lastX, &lastY, &firstY);
  EXPECT_DOUBLE_EQ(firstX, -20.0);  // the window's left edge is world -19.63
  EXPECT_DOUBLE_EQ(lastX, 21.0);
  EXPECT_DOUBLE_EQ(firstY, -11.0);  // the bottom edge is world -10.2
  EXPECT_DOUBLE_EQ(lastY, 10.0);
  EXPECT_EQ(countX, 40);
}

TEST_F(BackgroundGridTest, LinesRunAcrossTheWholeWindowAtTheirMultiple) {
  maSetSnap(0, 1.0);
  maBackgroundGrid options;
  options.linesOn = 1;
  options.lineMultiple = 5;
  const maGridPlan plan = PlanBackgroundGrid(options, maGetView().snapSpacing);
  EXPECT_FALSE(plan.fillWithLineColor);
  EXPECT_TRUE(plan.points.empty());
  ASSERT_EQ(plan.lines.size(), 7u + 3u);
  // First vertical line at x = -15: pixel 50, from the bottom edge to the top edge.
  EXPECT_DOUBLE_EQ(plan.lines[0].first.x, 50.0);
  EXPECT_DOUBLE_EQ(plan.lines[0].first.y, 200.0);
  EXPECT_DOUBLE_EQ(plan.lines[0].second.y, 0.0);
  // First horizontal line at y = -5: pixel row 150, from the left edge to the right edge.
  EXPECT_DOUBLE_EQ(plan.lines[7].first.y, 150.0);
  EXPECT_DOUBLE_EQ(plan.lines[7].first.x, 0.0);
  EXPECT_DOUBLE_EQ(plan.lines[7].second.x, 400.0);
}

TEST_F(BackgroundGridTest, SpacingUnderTwoPixelsFillsInsteadOfDrawing) {
  maBackgroundGrid options;
  options.linesOn = 1;
  options.lineMultiple = 1;
  options.pointsOn = 1;
  options.pointMultiple = 2;
  struct Case {
    double snap;
    bool fillLines, fillPoints;
  } cases[] = {{0.1, true, false}, {0.05, true, true}, {0.2, false, false}, {0.14, true, false}};
  for (const Case& c : cases) {
    const maGridPlan plan = PlanBackgroundGrid(options, c.snap);
    EXPECT_EQ(plan.fillWithLineColor, c.fillLines) << c.snap;
    EXPECT_EQ(plan.fillWithPointColor, c.fillPoints) << c.snap;
    EXPECT_EQ(plan.lines.empty(), c.fillLines) << c.snap;
    EXPECT_EQ(plan.points.empty(), c.fillPoints) << c.snap;
  }
}

TEST_F(BackgroundGridTest, PointsAloneAtTheirOwnMultiple) {
  maBackgroundGrid options;
  options.pointsOn = 1;
  options.pointMultiple = 4;
  options.lineMultiple = 1;  // lines are off: their multiple plays no part
  SetBackgroundGridOptions(options);
  EXPECT_TRUE(IsBackgroundGridShown());
  const maGridPlan plan = PlanBackgroundGrid(options, 2.5);  // points every 10 units
  EXPECT_TRUE(plan.lines.empty());
  EXPECT_FALSE(plan.fillWithLineColor);
  ASSERT_EQ(plan.points.size(), 3u * 1u);  // x -10, 0, 10 on y 0
  EXPECT_DOUBLE_EQ(plan.points[0].x, 100.0);
  EXPECT_DOUBLE_EQ(plan.points[0].y, 100.0);
  EXPECT_DOUBLE_EQ(plan.points[2].x, 300.0);
}

TEST_F(BackgroundGridTest, NothingForSpacingsThatCannotAdvance) {
  maBackgroundGrid options;
  options.linesOn = options.pointsOn = 1;
  options.lineMultiple = 0;
  const maGridPlan plan = PlanBackgroundGrid(options, 0.0);
  EXPECT_TRUE(plan.lines.empty() && plan.points.empty());
  EXPECT_FALSE(plan.fillWithLineColor || plan.fillWithPointColor);
  ResetBackgroundGrid();
  EXPECT_FALSE(IsBackgroundGridShown());
}

}  // namespace
