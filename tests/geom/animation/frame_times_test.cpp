/*
 * Follows a film from its options to the frame times, the data values at those times and the
 * camera view of each frame. BuildFrameTimes turns a range and a spacing rule into a list of times
 * and also publishes the count in flFrameCount. The interpolation tests then read values at given
 * times, and the camera tests spread a few key views over all frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "geom/animation/AnimationOpts.h"
#include "geom/animation/DataSetInterpolation.h"
#include "StepsDataSet.h"
#include "platform/RecordingUserInterface.h"
#include "plots/animation/AnimationState.h"
#include "plots/animation/CameraView.h"

namespace {

// Only the pointer is stored, so the data set has to outlive the options returned here.
EAnimationOpts transientOptions(EDataSet* scalar) {
  EAnimationOpts o;
  o.transientOrSteady = 0;
  o.animateDataSet = true;
  o.scalarDataSet = scalar;
  return o;
}

void expectTimes(const std::vector<double>& actual, const std::vector<double>& expected) {
  // The sizes must match before the loop indexes both lists. The tolerance below absorbs rounding
  // in times such as 0.9.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-12) << i;
}

TEST(FrameTimes, ConstantIntervalEndsExactlyOnTheEndTime) {
  StepsDataSet steps = StepsDataSet::AtTimes({0, 1});
  EAnimationOpts o = transientOptions(&steps);
  o.frameSpacing = 1;
  o.timeInterval = 0.3;
  ASSERT_TRUE(o.BuildFrameTimes());
  // The next step after 0.9 would be 1.2, past the end, so the last frame is put on 1.0 and the
  // final gap is shorter.
  expectTimes(o.frameTimes, {0, 0.3, 0.6, 0.9, 1.0});
  EXPECT_EQ(o.numberOfFrames, 5);
  EXPECT_EQ(flFrameCount, 5);
}

// One frame between steps gives 0, 5, 10, 15, 20. The range 12 to 18 keeps only 15 of these and
// adds its own two ends; an end that already is a frame time is not doubled, and an empty range
// gives one frame.
TEST(FrameTimes, MatchedStepsAreTrimmedToTheRange) {
  StepsDataSet steps = StepsDataSet::AtTimes({0, 10, 20});
  const struct {
    double begin, end;
    std::vector<double> times;
  } cases[] = {
      {5, 20, {5, 10, 15, 20}},
      {12, 18, {12, 15, 18}},
      {-50, 100, {0, 5, 10, 15, 20}},  // a range beyond the steps is clamped to them
      {20, 20, {20}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.begin);
    EAnimationOpts o = transientOptions(&steps);
    o.framesBetweenTimeSteps = 1;
    o.beginTime = c.begin;
    o.endTime = c.end;
    ASSERT_TRUE(o.BuildFrameTimes());
    expectTimes(o.frameTimes, c.times);
    EXPECT_EQ(o.numberOfFrames, static_cast<int>(c.times.size()));
  }
}

TEST(FrameTimes, RangesThatAllowNoAnimationAreRefusedAndRecordNothing) {
  StepsDataSet one = StepsDataSet::AtTimes({3});
  StepsDataSet two = StepsDataSet::AtTimes({0, 1});
  const struct {
    EDataSet* data;
    int spacing;
    double interval, begin, end;
    const char* message;
  } cases[] = {
      {&two, 1, 0.5, 1, 0, "End time is greater than begin time--unable to animate."},
      {&one, 0, 1, 0, 1, "Nothing to animate -- Only one timestep"},
      {&two, 1, 0.0, 0, 1, "The time interval must be greater than 0--unable to animate."},
      {&two, 1, -1.0, 0, 1, "The time interval must be greater than 0--unable to animate."},
      {&two, 1, 1e-300, 0, 1, "Too many frames--unable to animate."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    RecordingUserInterface ui;
    EAnimationOpts o = transientOptions(c.data);
    // An old time is left in the list to show that a refusal empties it.
    o.frameTimes = {42.0};
    o.frameSpacing = c.spacing;
    o.timeInterval = c.interval;
    o.beginTime = c.begin;
    o.endTime = c.end;
    EXPECT_FALSE(o.BuildFrameTimes());
    EXPECT_TRUE(o.frameTimes.empty());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, c.message);
  }
}

TEST(FrameTimes, SteadyKeepsTheUsersFrameCount) {
  EAnimationOpts o;
  o.numberOfFrames = 17;
  ASSERT_TRUE(o.BuildFrameTimes());
  EXPECT_EQ(flFrameCount, 17);
  EXPECT_TRUE(o.frameTimes.empty());
}

// Halfway between the steps, 4 and 8 give 6. The second value is active at 0 but not at 10, and
// counts as inactive in between. Times before the first or after the last step take that step's
// values.
TEST(DataSetInterpolation, StepTimesAreExactAndBetweenIsLinear) {
  StepsDataSet d({{0, {0, 4}, {1, 1}}, {10, {10, 8}, {1, 0}}});
  std::vector<float> values;
  std::vector<unsigned char> active;
  const struct {
    double time;
    std::vector<float> values;
    std::vector<unsigned char> active;
  } cases[] = {{0, {0, 4}, {1, 1}}, {5, {5, 6}, {1, 0}}, {10, {10, 8}, {1, 0}}, {-3, {0, 4}, {1, 1}}, {99, {10, 8}, {1, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    ASSERT_TRUE(fliInterpolateScalarDataSet(c.time, d, values, active));
    EXPECT_EQ(values, c.values);
    EXPECT_EQ(active, c.active);
  }
  std::vector<EVector3f> vectors;
  ASSERT_TRUE(fliInterpolateVectorDataSet(5, d, vectors, active));
  EXPECT_EQ(vectors[1], (EVector3f{6, 12, -6}));
  // Steps without flags must give an empty flag list, not one filled with zeros.
  StepsDataSet unflagged({{0, {0}, {}}, {2, {2}, {}}});
  ASSERT_TRUE(fliInterpolateScalarDataSet(1, unflagged, values, active));
  EXPECT_TRUE(active.empty());
  StepsDataSet none(std::vector<StepsDataSet::Step>{});
  EXPECT_FALSE(fliInterpolateScalarDataSet(1, none, values, active));
}

ECameraView keyView(int frame, double bearing, double width = 10) {
  ECameraView v;
  v.frame = frame;
  v.bearing = bearing;
  // The dip equals the frame number, so a dip of 6 on path frame 6 shows the blend is linear in
  // frames.
  v.dip = frame;
  v.width = width;
  return v;
}

TEST(CameraPath, BearingTakesTheShorterTurnAndEndsHoldTheKeyViews) {
  // The key views are passed out of order, and frame 2 still comes first. From 350 to 10 the
  // shorter turn is 20 degrees through north, so frame 6, halfway between 2 and 10, has bearing
  // 360. Frames before 2 and after 10 hold the nearest key view.
  const std::vector<ECameraView> path = fliBuildCameraPath({keyView(10, 10, 30), keyView(2, 350, 10)}, 14);
  ASSERT_EQ(path.size(), 14u);
  EXPECT_DOUBLE_EQ(path[0].bearing, 350);
  EXPECT_DOUBLE_EQ(path[2].bearing, 350);
  EXPECT_DOUBLE_EQ(path[6].bearing, 360);
  EXPECT_DOUBLE_EQ(path[6].dip, 6);
  EXPECT_DOUBLE_EQ(path[6].width, 20);
  EXPECT_EQ(path[6].frame, 0);
  EXPECT_DOUBLE_EQ(path[13].bearing, 10);
  const std::vector<ECameraView> single = fliBuildCameraPath({keyView(3, 45)}, 6);
  for (const ECameraView& v : single) EXPECT_TRUE(v == keyView(3, 45));
}

TEST(CameraPath, OutOfRangeKeyViewsAreDropped) {
  EAnimationOpts o;
  o.numberOfFrames = 12;
  // Twelve frames are numbered 0 to 11, so 12 is the first number out of range.
  o.keyViews = {keyView(3, 0), keyView(12, 0), keyView(14, 0)};
  o.DropOutOfRangeViews();
  ASSERT_EQ(o.keyViews.size(), 1u);
  EXPECT_EQ(o.keyViews[0].frame, 3);
}

}  // namespace
