#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/view/ViewRecord.h"
#include "core/drawing/ArrowHeads.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"

namespace {

// A window of 800 by 600 pixels at one pixel per view unit: its diagonal is 1000.
class ArrowHeadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = maGetView();
    maGetView().screenScaleX = 1.0, maGetView().screenScaleY = -1.0;
    window.width = 800, window.height = 600;
    drState().current = &window;
  }
  void TearDown() override {
    drState().current = nullptr;
    maGetView() = saved;
  }
  viewrec saved;
  drDrawingRecord window;
};

TEST_F(ArrowHeadsTest, TheArrowTypeChoosesTheEndsAndADegenerateEndGetsNoHead) {
  const std::vector<Point3d> line{{0, 0, 0}, {100, 0, 0}, {100, 50, 0}};
  const struct {
    int type;
    int built;
  } cases[] = {{0, 0}, {1, kBuiltEndHead}, {2, kBuiltStartHead}, {4, kBuiltStartHead | kBuiltEndHead}};
  for (const auto& c : cases) {
    Point3d start[kArrowHeadPoints], end[kArrowHeadPoints];
    EXPECT_EQ(mwComputeArrowheads(line.data(), 3, start, end, c.type, 4, 12), c.built) << c.type;
    if (c.built & kBuiltStartHead) {
      EXPECT_DOUBLE_EQ(start[0].x, 0.0) << "the start tip is the first vertex";
      EXPECT_NEAR(start[1].x, 12.0, 1e-9) << "its base 12 (12 thousandths of 1000) towards the second";
    }
    if (c.built & kBuiltEndHead) {
      EXPECT_DOUBLE_EQ(end[0].y, 50.0) << "the end tip is the last vertex";
      EXPECT_NEAR(end[1].y, 38.0, 1e-9);
      EXPECT_NEAR(std::hypot(end[1].x - 100.0, end[1].z), 4.0, 1e-9) << "radius 4";
    }
  }
  const std::vector<Point3d> folded{{5, 5, 5}, {5, 5, 5}};
  Point3d head[kArrowHeadPoints];
  EXPECT_EQ(mwComputeArrowheads(folded.data(), 2, head, head, 4, 4, 12), 0);
  EXPECT_FALSE(mwBuildArrowHead(line.data(), 1, nullptr, head, 1, 4, 12)) << "one vertex";
}

}  // namespace
