/*
 * Mouse wheel steps and drags are applied to the global view record, and the tests check where
 * world points land on the screen afterwards. A drawing record that only carries a size serves as
 * the current window. ViewDrag takes a start point, then a series of moves, and reports for each
 * move whether the view changed; a whole drag counts as one step for Previous.
 */
#include <gtest/gtest.h>

#include "core/view/ViewDrag.h"
#include "core/view/ViewFit.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"

namespace {

// A 400 x 200 window showing the cube 0..100 in plan view: 2 pixels a unit, (50, 50) at the centre.
class ViewDragTest : public ::testing::Test {
 protected:
  void SetUp() override {
    drResetDrawState();
    maResetViewRecord();
    record.width = 400;
    record.height = 200;
    // The window must be current before the view is reset and fitted, since the fit takes the
    // window's shape into account.
    drState().current = &record;
    maResetView();
    maSetViewBounds(1, 1, 0, 0, 0, 100, 100, 100, 0);
  }
  void TearDown() override { drResetDrawState(); }
  static double width() { return maGetView().width[kCurrentView]; }
  static Point3d worldAt(int x, int y) {
    Point3d world;
    EXPECT_EQ(maScreenToWorld({x, y}, &world), 0);
    return world;
  }
  drDrawingRecord record;
};

TEST_F(ViewDragTest, TheWheelZoomsAboutThePointUnderTheCursor) {
  const struct {
    const char* name;
    int x, y, delta;
    bool zoomsIn;
  } cases[] = {
      {"forward at the centre", 200, 100, 120, true},
      {"forward near a corner", 13, 187, 120, true},
      {"backward off centre", 333, 41, -120, false},
      {"a fine step of a touch pad", 71, 150, 15, true},
      {"three notches at once", 390, 5, 360, true},
  };
  for (const auto& c : cases) {
    // The view is set up afresh for each case, so that zooms do not add up from one to the next.
    SetUp();
    // The world point is taken before the zoom, because afterwards the same pixel could stand for
    // another point.
    const Point3d before = worldAt(c.x, c.y);
    const double oldWidth = width();
    maZoomAtCursor(c.x, c.y, c.delta);
    EXPECT_EQ(width() < oldWidth, c.zoomsIn) << c.name;
    double sx, sy;
    maWorldToScreen(before, &sx, &sy);
    EXPECT_NEAR(sx, c.x, 1.0) << c.name << ": the point under the cursor stays within a pixel";
    EXPECT_NEAR(sy, c.y, 1.0) << c.name;
  }
}

TEST_F(ViewDragTest, AWheelNotchZoomsAsADragOfHalfItsDeltaAndPreviousUndoesIt) {
  const double oldWidth = width();
  maZoomAtCursor(100, 50, 120);
  // Half of 120 is 60 pixels, and 2 * 60 / 200 = 0.6, so the width shrinks to 0.4 of itself, from
  // 200 to 80 units.
  EXPECT_NEAR(width(), oldWidth * (1 - 2 * 60.0 / 200), 1e-9) << "half the delta as a drag of the 200-pixel height";
  // Standard view 4 brings back the previous view.
  maSetStandardView(4);
  EXPECT_NEAR(width(), oldWidth, 1e-9);
}

TEST_F(ViewDragTest, DragsPanZoomAndTurnTheViewAsOneChange) {
  ViewDrag drag;
  EXPECT_FALSE(drag.MoveTo(10, 10)) << "no drag under way";

  const Point3d grabbed = worldAt(100, 60);
  drag.Begin(ViewDragKind::Pan, 100, 60);
  EXPECT_TRUE(drag.MoveTo(130, 70));
  EXPECT_TRUE(drag.MoveTo(150, 90));
  EXPECT_FALSE(drag.MoveTo(150, 90)) << "no move, no change";
  double sx, sy;
  maWorldToScreen(grabbed, &sx, &sy);
  EXPECT_NEAR(sx, 150, 1e-6) << "the grabbed point follows the mouse";
  EXPECT_NEAR(sy, 90, 1e-6);
  EXPECT_EQ(maGetView().dip[kCurrentView], 90) << "a pan keeps the plan view's angles exactly";
  drag.End();
  maSetStandardView(4);
  maWorldToScreen(grabbed, &sx, &sy);
  EXPECT_NEAR(sx, 100, 1e-6) << "Previous undoes the whole drag, not its last step";

  const double oldWidth = width();
  drag.Begin(ViewDragKind::Zoom, 100, 100);
  EXPECT_FALSE(drag.MoveTo(180, 100)) << "the zoom drag takes vertical moves only";
  EXPECT_TRUE(drag.MoveTo(180, 150));
  // The factor is 1 + 2 * 50 / 200 = 1.5; the 80 pixels moved sideways add nothing.
  EXPECT_NEAR(width(), oldWidth * 1.5, 1e-9) << "50 pixels down in a 200-pixel window";

  drag.Begin(ViewDragKind::Rotate, 0, 0);
  EXPECT_TRUE(drag.MoveTo(100, 0));
  EXPECT_EQ(maGetView().mode, kViewOblique);
  // 100 of 400 pixels is a quarter of the width, and a full width turns 180 degrees. Moving right
  // lowers the bearing.
  EXPECT_NEAR(maGetView().bearing[kCurrentView], -45, 1e-9) << "a quarter of the width turns 45 degrees";
}

}  // namespace
