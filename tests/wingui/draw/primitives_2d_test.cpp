#include <gtest/gtest.h>

#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/Primitives2D.h"

// The pen point is rounded half up, also left of and above the window, where lines that are
// clipped start.
TEST(PenPoint, MoveToRoundsHalfUpOnBothSidesOfZero) {
  const struct {
    double x, y, wantX, wantY;
  } cases[] = {
      {2.5, 2.4, 3, 2}, {-2.7, -2.5, -3, -2}, {-0.7, -0.2, -1, 0}, {-3.0, 7.0, -3, 7},
  };
  drResetDrawState();
  drDrawingRecord record;
  drState().current = &record;
  for (const auto& c : cases) {
    drMoveTo(c.x, c.y);
    double x = 0, y = 0;
    drGetPenPoint(&x, &y);
    EXPECT_EQ(x, c.wantX) << c.x;
    EXPECT_EQ(y, c.wantY) << c.y;
  }
  drResetDrawState();
}

TEST(PenPoint, MoveToWithoutARecordLeavesThePen) {
  drResetDrawState();
  drMoveTo(40.2, 50.8);
  double x = -1, y = -1;
  drGetPenPoint(&x, &y);
  EXPECT_EQ(x, 0.0);
  EXPECT_EQ(y, 0.0);
}
