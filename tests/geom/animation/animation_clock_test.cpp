/*
 * Checks the geometry and text of the film clock, and the text of an iso value label, by asking
 * for a computed picture instead of reading pixels. The fixture sets up a drawing 500 by 400 and a
 * film of 13 frames, then starts the clock with fliDrawClock; fliClockPicture answers only between
 * that call and the release in TearDown.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geom/animation/AnimationClock.h"
#include "geom/animation/AnimationOpts.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"

namespace {

class AnimationClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    record.width = 500;
    record.height = 400;
    drState().current = &record;
    flFilmLoopOptions.frameTimes.clear();
    // Frame i gets the time 10 + 2i, so frame 12 falls on 34, the end time set below.
    for (int i = 0; i < 13; ++i) flFilmLoopOptions.frameTimes.push_back(10.0 + 2.0 * i);
    flFilmLoopOptions.endTime = 34.0;
    fliDrawClock(nullptr, 0, 1, 13, 0.0f);
  }
  void TearDown() override {
    fliDrawClock(nullptr, 0, 2, 0, 0.0f);
    // The record belongs to the fixture, so the shared drawing state must let go of it before the
    // fixture is destroyed.
    drState().current = nullptr;
    flFilmLoopOptions.Exchange(2);
    flFilmLoopOptions.frameTimes.clear();
  }
  drDrawingRecord record;
  flClockPicture picture;
};

TEST_F(AnimationClockTest, TheHandTurnsOnceOverTheFilm) {
  // The square is 60 wide against the right edge, which puts the centre at (470, 30) with a hand
  // of 17.5. Frame 3 of 12 is a quarter turn, so the tip is at (487.5, 30); y grows downwards.
  const double L = 0.035 * 500, cx = 500 - 60 / 2.0, cy = 60 / 2.0;  // S = 60
  const struct {
    int frame;
    double x, y;
  } cases[] = {{0, cx, cy - L}, {3, cx + L, cy}, {6, cx, cy + L}, {12, cx, cy - L}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frame);
    ASSERT_TRUE(fliClockPicture(nullptr, c.frame, 0.0f, picture));
    EXPECT_NEAR(picture.hand.x, c.x, 1e-9);
    EXPECT_NEAR(picture.hand.y, c.y, 1e-9);
  }
  EXPECT_DOUBLE_EQ(picture.square.left, 440);
  EXPECT_DOUBLE_EQ(picture.square.width, 60);
  EXPECT_DOUBLE_EQ(picture.dial.left, 500 - (6 + 50));
  EXPECT_DOUBLE_EQ(picture.dial.width, 50);
}

TEST_F(AnimationClockTest, LabelReadsThePlainTimeOrTheDateOnTwoLines) {
  // As a float 12.345 lies slightly above its decimal value, so two decimals give 12.35.
  ASSERT_TRUE(fliClockPicture(nullptr, 2, 12.345f, picture));
  ASSERT_EQ(picture.lines.size(), 1u);
  EXPECT_EQ(picture.lines[0].text, "12.35");
  EXPECT_DOUBLE_EQ(picture.label.height, 20);
  EXPECT_DOUBLE_EQ(picture.label.top, 60);

  flDateContext dates;
  dates.refTime = {2024, 3, 5, 6, 7, 8.0, true};
  dates.showDates = true;
  ASSERT_TRUE(fliClockPicture(&dates, 2, 0.0f, picture));
  EXPECT_DOUBLE_EQ(picture.label.height, 40);
  ASSERT_EQ(picture.lines.size(), 2u);
  EXPECT_EQ(picture.lines[0].text, "3/5/2024");
  EXPECT_EQ(picture.lines[1].text, "6:7:8");
  EXPECT_GT(picture.lines[1].y, picture.lines[0].y);
}

TEST_F(AnimationClockTest, FramesOutsideTheFilmAndAReleasedClockDrawNothing) {
  EXPECT_FALSE(fliClockPicture(nullptr, -1, 0.0f, picture));
  EXPECT_FALSE(fliClockPicture(nullptr, 13, 0.0f, picture));
  fliDrawClock(nullptr, 0, 2, 0, 0.0f);
  EXPECT_FALSE(fliClockPicture(nullptr, 0, 0.0f, picture));
}

// Three decimals would show 0.0004 as 0.000, hence the scientific form; 0.001 is still fixed. The
// size without its sign decides, since -12.5 is fixed too.
TEST(IsoValueLabel, SmallValuesInScientificFormOthersFixed) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{0.0004, "Head  4.000E-04"}, {0.0, "Head  0.000E+00"}, {0.001, "Head  0.001"}, {-12.5, "Head  -12.500"}};
  for (const auto& c : cases) EXPECT_EQ(fliIsoValueText("Head", c.value), c.text);
}

}  // namespace
