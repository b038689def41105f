/*
 * The view record is fitted to boxes, rotated, zoomed, panned and limited to typed ranges, and the
 * results are checked as sizes, angles and pixels. The second fixture adds the data extents:
 * registered providers add points or boxes to a scan, and the resulting box sets the geometry
 * tolerances and is what FrameAllData fits. View record, extents, providers and hooks are all
 * global, so each test starts from a reset view, and what a test registers has to be taken away
 * again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/project/ProjectState.h"
#include "core/view/DataExtents.h"
#include "core/view/ViewFit.h"
#include "core/view/ViewNavigate.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "core/view/WindowBounds.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"

namespace {

// A current window of a given size without OpenGL: the fitting maths only needs its size.
class ViewFitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    drResetDrawState();
    maResetViewRecord();
    maResetDataExtents();
    // The window comes before maResetView, whose result depends on the window's shape.
    useWindow(400, 200);
    maResetView();
  }
  void TearDown() override { drResetDrawState(); }
  // Can be called again within a test to change the size; the view does not follow until it is
  // reset or fitted again.
  void useWindow(int w, int h) {
    record.width = w;
    record.height = h;
    drState().current = &record;
  }
  // Checks the whole chain from world to pixel, so a wrong offset, scale or angle shows up here
  // even if the single fields look right.
  static void expectPixel(const Point3d& world, double x, double y) {
    double sx, sy;
    maWorldToScreen(world, &sx, &sy);
    EXPECT_NEAR(sx, x, 1e-9);
    EXPECT_NEAR(sy, y, 1e-9);
  }
  drDrawingRecord record;
};

TEST_F(ViewFitTest, FitsACubeInPlanViewToTheWindowShape) {
  const viewrec& v = maGetView();
  EXPECT_EQ(maSetViewBounds(1, 1, 0, 0, 0, 100, 100, 100, 0), 1);
  // The offset takes the box's centre in x and y but stays 0 in z; the centre height of 50 goes
  // into the look-at point instead.
  EXPECT_EQ(v.offset.x, 50);
  EXPECT_EQ(v.offset.y, 50);
  EXPECT_EQ(v.offset.z, 0);
  EXPECT_EQ(v.at[kCurrentView].z, 50);
  // The window is twice as wide as high, so the cube's 100 units fill the height and the width
  // becomes 200. That gives 400 / 200 = 2 pixels a unit.
  EXPECT_DOUBLE_EQ(v.width[kCurrentView], 200);
  EXPECT_DOUBLE_EQ(v.height[kCurrentView], 100);
  EXPECT_NEAR(v.depth[kCurrentView], std::sqrt(200.0 * 200 + 100 * 100 + 100 * 100), 1e-9);
  EXPECT_DOUBLE_EQ(v.screenScaleX, 2);
  // The scale is negative because pixel rows count downwards while y grows upwards.
  EXPECT_DOUBLE_EQ(v.screenScaleY, -2);
  expectPixel({50, 50, 0}, 200, 100);
  // x = -50 lies 100 units left of the centre, so 200 - 100 * 2 = 0 is the window's left edge.
  expectPixel({-50, 50, 0}, 0, 100);
  expectPixel({50, 100, 0}, 200, 0);
  EXPECT_EQ(maSetViewBounds(0, 0, 0, 0, 0, 0, 0, 0, 0), 0) << "a plain recompute keeps the offset";
}

TEST_F(ViewFitTest, FlatBoxKeepsTheOldDepthUnderTheDiagonal) {
  const viewrec& v = maGetView();
  maGetView().depth[kCurrentView] = 30;
  maSetViewBounds(1, 0, 0, 0, 5, 40, 30, 5, 0);
  // The box runs from z 5 to z 5 and has no depth of its own, so the old depth of 30 stands in as
  // the third side: the root of 1600 + 900 + 900 is about 58.3.
  EXPECT_NEAR(v.depth[kCurrentView], std::sqrt(40.0 * 40 + 30 * 30 + 30 * 30), 1e-9);
}

TEST_F(ViewFitTest, ZeroSizedWindowLeavesTheViewFinite) {
  useWindow(0, 0);  // a minimised window must not poison the sizes with 0 / 0
  maSetViewBounds(1, 1, 0, 0, 0, 100, 50, 10, 0);
  // Without a window shape to follow, the sizes are simply those of the box.
  EXPECT_EQ(maGetView().width[kCurrentView], 100);
  EXPECT_EQ(maGetView().height[kCurrentView], 50);
  EXPECT_TRUE(std::isfinite(maGetView().depth[kCurrentView]));
}

TEST_F(ViewFitTest, PreviousViewTogglesAndKeepsItsWorldPosition) {
  maSetViewBounds(1, 1, 0, 0, 0, 100, 100, 100, 0);
  const viewparamsrec first = [] {
    viewparamsrec p;
    maGetViewParametersRecord(&p);
    return p;
  }();
  maSetStandardView(0);
  EXPECT_EQ(maGetViewMode(), kViewFront);
  // Standard view 4 swaps the current and the previous view, so calling it again and again
  // alternates between plan and front. After the third call the plan view is back and is compared
  // with the record taken at the start.
  maSetStandardView(4);
  EXPECT_EQ(maGetViewMode(), kViewPlan);
  maSetStandardView(4);
  EXPECT_EQ(maGetViewMode(), kViewFront);
  maSetStandardView(4);
  viewparamsrec back;
  maGetViewParametersRecord(&back);
  EXPECT_EQ(back.bearing, first.bearing);
  EXPECT_EQ(back.dip, first.dip);
  EXPECT_EQ(back.width, first.width);
  EXPECT_EQ(back.at.z, first.at.z);

  // A fit that moves the offset rebases the previous look-at point.
  maSavePreviousView();
  const Point3d before = maGetView().at[kPreviousView];
  maSetViewBounds(1, 1, 100, 100, 0, 200, 200, 100, 0);
  // The offset moves from 50 to 150 in x. Look-at points are held relative to it, so the previous
  // one has to drop by 100 to keep its place in the world.
  EXPECT_EQ(maGetView().at[kPreviousView].x, before.x - 100);
}

TEST_F(ViewFitTest, RotationByAWindowWidthTurnsHalfWayAndWraps) {
  useWindow(300, 300);
  maResetView();  // square view in a square window
  maRotateByDrag(300, 0, 1);
  // A drag over the full 300 pixels turns the view by 180 degrees, and a drag to the right lowers
  // the bearing.
  EXPECT_DOUBLE_EQ(maGetView().bearing[kCurrentView], -180);
  EXPECT_EQ(maGetViewMode(), kViewOblique);
  // The turned view is also stored in the oblique slot, so that slot follows each rotation.
  EXPECT_EQ(maGetView().bearing[kObliqueView], -180);
  maRotateByDrag(300, 0, 1);
  maRotateByDrag(90, 0, 1);  // -414 wraps to -54
  // 90 of 300 pixels is 54 degrees, so the three drags add up to -180 - 180 - 54 = -414, and
  // adding 360 gives -54.
  EXPECT_NEAR(maGetView().bearing[kCurrentView], -54, 1e-9);
}

TEST_F(ViewFitTest, ZoomRectangleKeepsTheSquareAndCentresIt) {
  useWindow(400, 400);
  maResetView();
  maSetPrecisionRounding(0);
  const viewrec& v = maGetView();
  // Rectangle centred on pixel (250, 150): the world point there comes to the centre.
  Point3d target;
  // The world point is read before the zoom changes what lies under that pixel.
  ASSERT_EQ(maScreenToWorld({250, 150}, &target), 0);
  maZoomToRectangle(200, 125, 300, 175);
  // The rectangle is 100 by 50 pixels, a quarter of the window's width and an eighth of its
  // height. The larger fraction decides: 1000 / 4 = 250 for both sides, so the whole rectangle
  // stays visible.
  EXPECT_DOUBLE_EQ(v.width[kCurrentView], 250);
  EXPECT_DOUBLE_EQ(v.height[kCurrentView], 250);
  expectPixel(target, 200, 200);
  maZoomToRectangle(10, 10, 10, 50);  // no width: ignored
  EXPECT_DOUBLE_EQ(v.width[kCurrentView], 250);
  maZoomOutToRectangle(0, 0, 0, 0);
  // A rectangle without any size is ignored when zooming out as well.
  EXPECT_DOUBLE_EQ(v.width[kCurrentView], 250);
}

TEST_F(ViewFitTest, ZoomOutRectangleShrinksThePictureIntoItAndPreviousUndoesIt) {
  useWindow(400, 400);
  maResetView();  // 1000 x 1000 in a square window
  maSetPrecisionRounding(0);
  const viewrec& v = maGetView();
  Point3d centre;
  ASSERT_EQ(maScreenToWorld({200, 200}, &centre), 0);
  // A rectangle a quarter of the window wide and an eighth high, centred on pixel (150, 125): the
  // whole picture fits in it, so the larger shrink wins and the square stays square.
  maZoomOutToRectangle(100, 100, 200, 150);
  // A quarter of the width asks for a factor of 4 and an eighth of the height for 8. The larger
  // one is used, so 1000 becomes 8000.
  EXPECT_DOUBLE_EQ(v.width[kCurrentView], 8000);
  EXPECT_DOUBLE_EQ(v.height[kCurrentView], 8000);
  expectPixel(centre, 150, 125);
  // The size before the zoom is kept as the previous view, which is what standard view 4 restores
  // below.
  EXPECT_DOUBLE_EQ(v.width[kPreviousView], 1000);
  maSetStandardView(4);
  EXPECT_DOUBLE_EQ(v.width[kCurrentView], 1000);
  expectPixel(centre, 200, 200);
}

TEST_F(ViewFitTest, PanZoomAndPoint) {
  maSetViewBounds(1, 1, 0, 0, 0, 100, 100, 100, 0);
  // Dragging the picture 40 pixels right shows what was 20 units further left at the same pixel.
  maPan(40, -20, 0);
  // At 2 pixels a unit, 40 pixels are 20 units and 20 pixels are 10, so the centre moves from (50,
  // 50) to (30, 40).
  expectPixel({30, 40, 0}, 200, 100);
  maZoomByDrag(-1000, 0);  // clamped to a 90% shrink
  // The width was 200, and a tenth of it is left. Without the limit, so long a drag could bring
  // the size down to zero or below.
  EXPECT_NEAR(maGetView().width[kCurrentView], 20, 1e-9);
  maZoomOutAt(200, 100);
  // Zooming out at a point doubles the width and keeps the 20 from before as the previous view.
  EXPECT_NEAR(maGetView().width[kCurrentView], 40, 1e-9);
  EXPECT_NEAR(maGetView().width[kPreviousView], 20, 1e-9);
}

TEST_F(ViewFitTest, ViewAngleWithHeightFollowsTheWindowShape) {
  maSetViewAngle(0, 90, 10, 20, 0, 50, 1);
  EXPECT_EQ(maGetView().height[kCurrentView], 50);
  // Only the height of 50 is given; the width is 50 * 400 / 200 = 100.
  EXPECT_EQ(maGetView().width[kCurrentView], 100);
  expectPixel({10, 20, 0}, 200, 100);
}

TEST_F(ViewFitTest, WholeViewRoundTrips) {
  maSetViewBounds(1, 1, 0, 0, 0, 100, 100, 100, 0);
  // The rotation gives the bearing and the oblique view values that differ from those of a reset
  // view, so the comparison below cannot succeed by accident.
  maRotateByDrag(50, 30, 1);
  viewparamsrec saved;
  maGetViewParametersRecord(&saved);
  // The reset in between wipes the view, so whatever matches afterwards has come from the saved
  // record.
  maResetView();
  maSetViewParametersRecord(saved);
  viewparamsrec again;
  maGetViewParametersRecord(&again);
  EXPECT_EQ(again.bearing, saved.bearing);
  EXPECT_EQ(again.previousBearing, saved.previousBearing);
  EXPECT_EQ(again.obliqueDip, saved.obliqueDip);
  EXPECT_EQ(again.offset.x, saved.offset.x);
  EXPECT_EQ(maGetViewMode(), kViewOblique);
}

// Adds the clean-up that extents tests need on top of a fitted view. Providers with other names
// than the two listed here have to be unregistered by the test that adds them.
class DataExtentsTest : public ViewFitTest {
 protected:
  void TearDown() override {
    maUnregisterExtentsProvider("points");
    maUnregisterExtentsProvider("hidden");
    maSetImageExtentsSource(nullptr);
    // The tolerances are global to the geometry routines and would otherwise carry over into later
    // tests.
    gmResetTolerance();
    ViewFitTest::TearDown();
  }
};

TEST_F(DataExtentsTest, EmptyProjectFramesAHundredUnits) {
  // The project state is reset first, so the modified flag checked at the end comes from this
  // framing.
  daResetProjectState();
  FrameAllData(0, kExtentsAllParts);
  double minX, maxZ;
  // A null pointer marks a limit the caller does not want.
  GetDataExtents(&minX, nullptr, nullptr, nullptr, nullptr, &maxZ);
  EXPECT_EQ(minX, 0);
  EXPECT_EQ(maxZ, 100);
  EXPECT_EQ(maGetView().offset.x, 50);
  // With no data the box is 0 to 100 on each axis. The 2:1 window widens it to 200, and no margin
  // is added.
  EXPECT_DOUBLE_EQ(maGetView().width[kCurrentView], 200);
  EXPECT_EQ(testProjectModifiedFlags(PM_DATA), 2);
  daResetProjectState();
}

TEST_F(DataExtentsTest, ProvidersCountByDisplayStateAndSetTolerances) {
  maRegisterExtentsProvider("points", 12, [](maExtentsScan& scan) { scan.add({10, 20, 3}); });
  // This provider adds its point only when the scan asks for every object, so the point is absent
  // from the first scan and present in the second.
  maRegisterExtentsProvider("hidden", 1, [](maExtentsScan& scan) {
    if (scan.everyObject()) scan.add({-10, 0, 0});
  });
  bool empty = true;
  ComputeDataExtents(&empty, 0, kExtentsAllParts);
  EXPECT_FALSE(empty);
  double minX, maxX;
  GetDataExtents(&minX, nullptr, nullptr, &maxX, nullptr, nullptr);
  EXPECT_EQ(minX, 10);
  EXPECT_EQ(maxX, 10);
  // A single point gives a box of size zero, so the tolerance is a fixed small value instead of 0.
  EXPECT_EQ(GetXYTolerance(), 1e-9);  // one point: no size
  EXPECT_EQ(gmTolerance, 1e-9);
  EXPECT_EQ(gmToleranceZ, 1e-6);
  ComputeDataExtents(&empty, kExtentsEveryObject, kExtentsAllParts);
  GetDataExtents(&minX, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(minX, -10);
  // With the second point the box is 20 by 20 units, and its diagonal of about 28.28 divided by
  // 1e9 is the tolerance.
  EXPECT_DOUBLE_EQ(GetXYTolerance(), std::hypot(20.0, 20.0) / 1e9);
  // The geometry routines' tolerance follows the data's size.
  EXPECT_DOUBLE_EQ(gmTolerance, std::hypot(20.0, 20.0) / 1e9);
}

// The CAD zoom frames only the drawing and the image zoom only the images; every other kind counts
// only when the whole project is framed.
TEST_F(DataExtentsTest, EachPartTakesOnlyTheKindsThatServeIt) {
  // Each provider adds a different x, so the limits tell which ones were asked. This one names no
  // parts and is therefore left out of the two partial scans.
  maRegisterExtentsProvider("points", 12, [](maExtentsScan& scan) { scan.add({1, 0, 0}); });
  maRegisterExtentsProvider("cad", 14, [](maExtentsScan& scan) { scan.add({2, 0, 0}); },
                            kServesAllParts | kServesCadOnly);
  maRegisterExtentsProvider("images", 14, [](maExtentsScan& scan) { scan.add({3, 0, 0}); },
                            kServesAllParts | kServesImagesOnly);
  struct Case {
    int part;
    double minX, maxX;
  };
  for (const Case c : {Case{kExtentsAllParts, 1, 3}, Case{kExtentsCadOnly, 2, 2}, Case{kExtentsImagesOnly, 3, 3}}) {
    bool empty = true;
    ComputeDataExtents(&empty, 0, c.part);
    double minX, maxX;
    GetDataExtents(&minX, nullptr, nullptr, &maxX, nullptr, nullptr);
    EXPECT_FALSE(empty) << c.part;
    EXPECT_EQ(minX, c.minX) << c.part;
    EXPECT_EQ(maxX, c.maxX) << c.part;
  }
  // The fixture removes only the names it knows, so these two must go here or they would add
  // points to later tests.
  maUnregisterExtentsProvider("cad");
  maUnregisterExtentsProvider("images");
}

TEST_F(DataExtentsTest, TheComputedHookSeesTheNewTolerances) {
  maRegisterExtentsProvider("points", 12, [](maExtentsScan& scan) {
    scan.add({0, 0, 0});
    scan.add({1, 1, 5e3});
  });
  double seen = 0;
  // The tolerance is copied inside the hook, because a look after the scan could not tell whether
  // it was set before or after the hook ran. The hook refers to a local variable, so it is cleared
  // before the test ends.
  maSetExtentsComputedHook([&] { seen = gmToleranceZ; });
  bool empty = true;
  ComputeDataExtents(&empty, 0, kExtentsAllParts);
  maSetExtentsComputedHook(nullptr);
  // The points span 5000 units in z, and 5000 / 1e9 = 5e-6.
  EXPECT_DOUBLE_EQ(seen, 5e-6);
}

TEST_F(DataExtentsTest, MarginUnlessImagesFillThePlanView) {
  maRegisterExtentsProvider("points", 12, [](maExtentsScan& scan) {
    scan.add({0, 0, 0});
    scan.add({200, 100, 0});
  });
  FrameAllData(0, kExtentsAllParts);
  // The 200 by 100 box already has the window's shape, so 10 units on either side give 220.
  EXPECT_NEAR(maGetView().width[kCurrentView], 220, 1e-9) << "5% each side";
  // The images now cover exactly the same box as the data, and the margin disappears.
  maSetImageExtentsSource([](maExtentsBox& box) {
    box = {{0, 0, 0}, {200, 100, 0}};
    return true;
  });
  FrameAllData(0, kExtentsAllParts);
  EXPECT_NEAR(maGetView().width[kCurrentView], 200, 1e-9);
}

// A box framed in a turned view: its view box takes every corner, where the two extreme corners
// alone would leave the others outside the window.
TEST_F(DataExtentsTest, ABoxCountsByAllItsCornersInATurnedView) {
  useWindow(300, 300);
  maResetView();
  maRotateByDrag(75, 20, 1);
  ASSERT_EQ(maGetViewMode(), kViewOblique);
  const Point3d low{0, 0, 0}, high{100, 50, 10};
  maRegisterExtentsProvider("points", 2, [&](maExtentsScan& scan) { scan.addBox(low, high); });
  bool empty = true;
  ComputeDataExtents(&empty, kExtentsViewBox, kExtentsAllParts);
  maExtentsBox view;
  GetViewDataExtents(&view.min.x, &view.min.y, &view.min.z, &view.max.x, &view.max.y, &view.max.z);
  // Both boxes start out empty, so the first corner sets all limits. One collects all eight
  // corners and the other only the lowest and the highest.
  maExtentsBox corners = maEmptyExtentsBox(), ends = maEmptyExtentsBox();
  for (double x : {low.x, high.x})
    for (double y : {low.y, high.y})
      for (double z : {low.z, high.z}) {
        const Point3d p = maWorldToViewCopy({x, y, z}, true);
        corners.min = {std::min(corners.min.x, p.x), std::min(corners.min.y, p.y), std::min(corners.min.z, p.z)};
        corners.max = {std::max(corners.max.x, p.x), std::max(corners.max.y, p.y), std::max(corners.max.z, p.z)};
        if ((x == low.x && y == low.y && z == low.z) || (x == high.x && y == high.y && z == high.z)) {
          ends.min = {std::min(ends.min.x, p.x), std::min(ends.min.y, p.y), 0};
          ends.max = {std::max(ends.max.x, p.x), std::max(ends.max.y, p.y), 0};
        }
      }
  // Makes sure the chosen angles matter: if the two end corners already spanned the width, the
  // checks below would prove nothing.
  ASSERT_GT(ends.min.x - corners.min.x + corners.max.x - ends.max.x, 1.0) << "the turn hides corners";
  for (auto [got, want] : {std::pair{view.min.x, corners.min.x}, std::pair{view.min.y, corners.min.y},
                           std::pair{view.max.x, corners.max.x}, std::pair{view.max.y, corners.max.y}})
    EXPECT_NEAR(got, want, 1e-9);
  double maxZ = 0;
  // The world box is filled in the same scan as the view box.
  GetDataExtents(nullptr, nullptr, nullptr, nullptr, nullptr, &maxZ);
  EXPECT_EQ(maxZ, 10);
}

TEST_F(ViewFitTest, WindowBoundsDeriveTheFreeEdgeFromTheWindowShape) {
  maSetViewBounds(1, 1, 0, 0, 0, 100, 100, 100, 0);
  struct Case {
    const char* name;
    int choice;
    maBoundsRange typed, applied;
  } cases[] = {
      {"x range given", kBoundsHorizontal, {0, 100, 10, 999}, {0, 100, 10, 60}},
      {"y range given", kBoundsVertical, {5, 999, 0, 50}, {5, 105, 0, 50}},
      {"both, reversed", kBoundsBoth, {100, 0, 40, 20}, {0, 100, 20, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const maBoundsRange b = maApplyWindowBounds(kViewPlan, c.choice, c.typed);
    EXPECT_DOUBLE_EQ(b.left, c.applied.left);
    EXPECT_DOUBLE_EQ(b.right, c.applied.right);
    EXPECT_DOUBLE_EQ(b.bottom, c.applied.bottom);
    EXPECT_DOUBLE_EQ(b.top, c.applied.top);
    maBoundsRange shown;
    // Reading the bounds back from the view shows that the range was really applied and not just
    // returned.
    ASSERT_TRUE(maReadWindowBounds(kViewPlan, &shown));
    EXPECT_NEAR(shown.left, c.applied.left, 1e-9);
    EXPECT_NEAR(shown.top, c.applied.top, 1e-9);
  }
}

TEST_F(ViewFitTest, WindowBoundsOfTheFrontViewUseZ) {
  maSetViewBounds(1, 1, 0, 0, 0, 100, 100, 100, 0);
  maSetStandardView(0);
  maBoundsRange b;
  ASSERT_TRUE(maReadWindowBounds(kViewFront, &b));
  EXPECT_NEAR(b.left, -50, 1e-9);  // the fitted 200 x 100 view around the box's centre
  EXPECT_NEAR(b.right, 150, 1e-9);
  EXPECT_NEAR(b.bottom, 0, 1e-9);  // z along the screen's y
  EXPECT_NEAR(b.top, 100, 1e-9);
  // An oblique view has no range along two axes to report, so the call fails and must leave the
  // caller's values alone.
  maBoundsRange untouched{1, 2, 3, 4};
  EXPECT_FALSE(maReadWindowBounds(kViewOblique, &untouched));
  EXPECT_EQ(untouched.left, 1);
}

// "Preserves aspect ratio" holds for the picture as drawn: with z magnified tenfold, a z range
// along the screen is a tenth of what the window's shape would give an x or y range.
TEST_F(ViewFitTest, WindowBoundsThatPreserveTheAspectKeepTheMagnifiedPictureUndistorted) {
  maSetViewBounds(1, 1, 0, 0, 0, 100, 100, 100, 0);
  maSetZMagnification(10);
  struct Case {
    const char* name;
    int view, choice;
    maBoundsRange typed, applied;
  } cases[] = {
      {"front, x range given", kViewFront, kBoundsHorizontal, {0, 100, 10, 999}, {0, 100, 10, 15}},
      {"front, z range given", kViewFront, kBoundsVertical, {5, 999, 0, 5}, {5, 105, 0, 5}},
      {"side, y range given", kViewSide, kBoundsHorizontal, {0, 100, 0, 999}, {0, 100, 0, 5}},
      {"side, z range given", kViewSide, kBoundsVertical, {0, 999, 2, 7}, {0, 100, 2, 7}},
      {"plan, x range given", kViewPlan, kBoundsHorizontal, {0, 100, 10, 999}, {0, 100, 10, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    maSetStandardView(c.view);
    const maBoundsRange b = maApplyWindowBounds(c.view, c.choice, c.typed);
    EXPECT_NEAR(b.left, c.applied.left, 1e-9);
    EXPECT_NEAR(b.right, c.applied.right, 1e-9);
    EXPECT_NEAR(b.bottom, c.applied.bottom, 1e-9);
    EXPECT_NEAR(b.top, c.applied.top, 1e-9);
    const viewrec& v = maGetView();
    EXPECT_NEAR(v.screenScaleX, -v.screenScaleY, 1e-9) << "one pixel is as wide as it is high";
  }
}

// Standard views: labels go only when plan view is entered or left, the display is rebuilt on
// every change, and in ortho mode only the slice shown is framed.
TEST_F(DataExtentsTest, StandardViewsDiscardLabelsAndRebuildTheDisplay) {
  int labelsDiscarded = 0, rebuilds = 0;
  bool framedTheSliceOnly = false;
  maSetPlanViewSwitchHook([&] { ++labelsDiscarded; });
  maSetRebuildDisplayHook([&] { ++rebuilds; });
  maRegisterExtentsProvider("points", 12, [&](maExtentsScan& scan) {
    // Notes for the latest scan whether it was limited to the slice on display.
    framedTheSliceOnly = (scan.options() & kExtentsDisplayedGrid) != 0;
    scan.add({0, 0, 0});
    scan.add({10, 10, 10});
  });
  struct Case {
    int view;
    bool changed;
    int labelsDiscarded;
  };
  // From plan view: front leaves it, side stays out of it, side again is no change, plan comes back.
  for (const Case& c : {Case{kViewFront, true, 1}, Case{kViewSide, true, 1}, Case{kViewSide, false, 1},
                        Case{kViewPlan, true, 2}}) {
    // Only a rise in the counter is checked, so a change may rebuild the display more than once.
    const int rebuildsBefore = rebuilds;
    EXPECT_EQ(SetStandardViewAndFrame(c.view), c.changed) << c.view;
    EXPECT_EQ(maGetViewMode(), c.view);
    EXPECT_EQ(labelsDiscarded, c.labelsDiscarded) << c.view;
    EXPECT_EQ(rebuilds > rebuildsBefore, c.changed) << c.view;
    EXPECT_FALSE(framedTheSliceOnly);
  }
  bool orthoChanges = false;
  // The override answers in place of the normal switch, and its value says whether the view
  // changed. It reads the variable by reference, so setting that to true below changes the answer.
  SetStandardViewOverride([&](int) -> std::optional<bool> { return orthoChanges; });
  EXPECT_FALSE(SetStandardViewAndFrame(kViewFront));
  orthoChanges = true;
  EXPECT_TRUE(SetStandardViewAndFrame(kViewFront));
  EXPECT_TRUE(framedTheSliceOnly);
  // The override and the hooks refer to local variables of this test, so they are removed before
  // it returns.
  SetStandardViewOverride(nullptr);
  maSetPlanViewSwitchHook(nullptr);
  maSetRebuildDisplayHook(nullptr);
}

}  // namespace
