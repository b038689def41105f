#include <gtest/gtest.h>

#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"

namespace {

// A window's view block starts as a plan view of its whole client area with the usual oblique view
// kept aside, the layer's default light and the layer's background at set-up time.
TEST(DrawingRecord, ViewBlockStartsAsAPlanViewOfTheClientArea) {
  drResetDrawState();
  drState().background = {10, 20, 30, 0};
  drDrawingRecord record;
  ASSERT_EQ(drInitDrawingRecord(&record, nullptr, 0, 100, 50, true), 1);
  ASSERT_NE(record.view, nullptr);
  const drViewBlock& v = *record.view;
  EXPECT_EQ(v.bearing, (std::array<double, 3>{0, 0, 40}));
  EXPECT_EQ(v.dip, (std::array<double, 3>{90, 90, 20}));
  EXPECT_EQ(v.width, (std::array<double, 3>{100, 100, 100}));
  EXPECT_EQ(v.height, (std::array<double, 3>{50, 50, 50}));
  EXPECT_EQ(v.depth, (std::array<double, 3>{2, 2, 2}));
  for (const Point3d& at : v.at) {
    EXPECT_DOUBLE_EQ(at.x, 50.0);
    EXPECT_DOUBLE_EQ(at.y, 25.0);
    EXPECT_DOUBLE_EQ(at.z, 0.0);
  }
  EXPECT_DOUBLE_EQ(v.offset.x + v.offset.y + v.offset.z, 0.0);
  EXPECT_DOUBLE_EQ(v.zMagnification, 1.0);
  EXPECT_EQ(v.lighting.lighting + v.lighting.lightSource + v.lighting.smooth + v.lighting.fourth, 0);
  EXPECT_DOUBLE_EQ(v.lighting.ambient, 0.3);
  EXPECT_FLOAT_EQ(v.lighting.lightX, 0.5f);
  EXPECT_FLOAT_EQ(v.lighting.lightY, 0.5f);
  EXPECT_EQ(v.background.red, 10);
  EXPECT_EQ(v.background.green, 20);
  EXPECT_EQ(v.background.blue, 30);

  EXPECT_EQ(drReleaseDrawingRecord(&record), 1);
  EXPECT_EQ(record.view, nullptr);
  EXPECT_EQ(drReleaseDrawingRecord(nullptr), 0);
  drResetDrawState();
}

}  // namespace
