// The ellipse list: 73 points round the ellipse, closed, at one height with upward normals, and the
// outline drawn through them in order.
#include <gtest/gtest.h>

#include "core/geometry/TriList.h"
#include "display/RecordingBackEnd.h"
#include "edit/drawing/EllipseTriList.h"

namespace {

// Builds one ellipse list, checks its points against the ellipse worked out by hand, then replays
// its outline into the recording callbacks.
TEST(EllipseTriListTest, SeventyThreePointsRoundTheEllipseAndTheOutlineThroughThem) {
  const std::unique_ptr<trilistrec> list = mwCreateEllipseTrilist(10, 20, 4, 2, 5);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->numPoints, 73);
  EXPECT_EQ(list->numTriangles, 0);
  ASSERT_EQ(list->normals.size(), 73u);
  struct Case {
    int index;
    double x, y;
  };
  // The 73 points make 72 steps of 5 degrees, so index 18 is at 90 degrees: (10, 20 + 2). Index 72
  // repeats index 0 and closes the curve.
  for (const Case& c : {Case{0, 14, 20}, Case{18, 10, 22}, Case{36, 6, 20}, Case{54, 10, 18}, Case{72, 14, 20}}) {
    EXPECT_NEAR(list->points[c.index].x, c.x, 1e-12) << "point " << c.index;
    EXPECT_NEAR(list->points[c.index].y, c.y, 1e-12) << "point " << c.index;
    EXPECT_EQ(list->points[c.index].z, 5);
    EXPECT_EQ(list->normals[c.index].z, 1);
  }

  // The callbacks and recorded calls are shared state, hence the clearing before and the reset
  // after.
  dpSetDrawingCallbacks(&recordingCallbacks());
  recordedCalls().clear();
  mwDrawEllipseOutline(*list);
  dpSetDrawingCallbacks(nullptr);
  ASSERT_EQ(recordedCalls().size(), 73u);
  EXPECT_EQ(recordedCalls().front(), "move 14 20 5");
  EXPECT_EQ(recordedCalls()[36], "draw 6 20 5");
}

}  // namespace
