/*
 * Checks how points travel between world, view and screen coordinates, and the angle classes,
 * snapping, magnification, settings and OpenGL calls around that path. The view functions work on
 * one shared view record and the drawing layer on a shared draw state, so a test sets up its
 * situation through setters and then reads the effect back through other calls. A world point is
 * turned by the view angles into view units, then scaled and shifted to pixels. The way back
 * starts from two pixel numbers, so one world axis is left free and only certain view directions
 * can be inverted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <future>

#include "core/settings/SettingsStore.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewOpenGL.h"
#include "core/view/ViewSettings.h"
#include "core/view/ViewTransform.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Projection.h"
#include "wingui/draw/ViewLink.h"
#include "wingui/os/GuiThreadCall.h"
#include "support/DirectGuiThreadCaller.h"

namespace {

class ViewTest : public ::testing::Test {
 protected:
  // Both states outlive a test, so they are reset before each one; without this a magnification or
  // projection mode set by one test would change the numbers in the next.
  void SetUp() override {
    maResetViewRecord();
    drResetDrawState();
  }
  // 10 pixels per unit, screen origin at (200, 100), y down.
  static void useScreen() { maSetScreenTransform(10.0, -10.0, 200.0, 100.0); }
};

TEST_F(ViewTest, NewRecordHasTheInitialValues) {
  const viewrec& v = maGetView();
  EXPECT_EQ(v.mode, kViewPlan);
  EXPECT_EQ(maGetZMagnification(), 1.0);
  EXPECT_EQ(v.snapOn, 0);
  // Precision rounding starts switched on, so picked points are rounded to the precision spacing
  // even with snapping off. Tests that compare unrounded conversions switch it off first.
  EXPECT_EQ(v.precisionRoundingOn, 1);
  EXPECT_EQ(v.snapSpacing, 0.01);
  EXPECT_EQ(v.precisionSpacing, 0.01);
  EXPECT_EQ(v.bearing[kObliqueView], 40.0);
  EXPECT_EQ(v.dip[kObliqueView], 20.0);
  EXPECT_EQ(v.nearFactor, 0.1);
  EXPECT_EQ(v.farFactor, 2.0);
}

// Only exact angles get a mode of their own: bearing 89.99999 at dip 0 is already the general mode
// 3. Angles are not normalised either, so 180 and -180 at dip -90 give 5 and 3, while -0.0 counts
// as 0.
TEST_F(ViewTest, ClassifiesAnglesExactly) {
  struct Case {
    double bearing, dip;
    int mode;
  } cases[] = {{0, 90, 2}, {90, 0, 1}, {89.99999, 0, 3}, {-0.0, 0.0, 0}, {180, -90, 5}, {-180, -90, 3}, {30, 45, 3}};
  for (const Case& c : cases) EXPECT_EQ(maClassifyViewAngles(c.bearing, c.dip), c.mode) << c.bearing << " " << c.dip;
}

TEST_F(ViewTest, ZMagnificationSwitchesOnBeyondTheTolerance) {
  maSetZMagnification(1.00005);
  EXPECT_EQ(maGetZMagnification(), 1.0);
  maSetZMagnification(1.0002);
  EXPECT_EQ(maGetZMagnification(), 1.0002);
}

TEST_F(ViewTest, PrecisionSpacingFollowsThePixelSize) {
  struct Case {
    double pixelSize, spacing;
  } cases[] = {{0.37, 0.1}, {0.05, 0.01}, {3.7, 1.0}, {37.0, 10.0}};
  for (const Case& c : cases) {
    // The transform takes pixels per unit, hence the reciprocal. The spacing is the power of ten
    // at or below the pixel size: 0.37 gives 0.1 and 37 gives 10.
    maSetScreenTransform(1.0 / c.pixelSize, -1.0 / c.pixelSize, 0, 0);
    EXPECT_DOUBLE_EQ(maGetSnapSpacing2(), c.spacing) << c.pixelSize;
  }
  // A scale of zero has no pixel size to derive a spacing from; the result is then 1.0.
  maSetScreenTransform(0.0, 0.0, 0, 0);
  EXPECT_EQ(maGetSnapSpacing2(), 1.0);
}

// World to screen and back in each mode that can be inverted, with z magnification and a rotation
// centre; the precision rounding is off so the round trip is exact.
TEST_F(ViewTest, ScreenToWorldInvertsWorldToScreenInEveryMode) {
  struct Case {
    const char* name;
    double bearing, dip;
    Point3d world;    // with the free axis of the mode at 0
  } cases[] = {
      {"plan", 0, 90, {3.5, -2.25, 0}},
      {"front", 0, 0, {3.5, 0, 4.0}},
      {"side", 90, 0, {0, -2.25, 4.0}},
      {"oblique from above", 30, 90, {3.5, -2.25, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp runs once for the whole loop, so each case resets the record itself. The reset turns
    // precision rounding on again, which is why it is switched off after this line and not before
    // the loop.
    maResetViewRecord();
    maSetPrecisionRounding(0);
    maSetViewAngles(c.bearing, c.dip);
    maSetZMagnification(2.0);
    maGetView().offset = {1.0, 0.5, 2.0};
    useScreen();
    double sx, sy;
    maWorldToScreen(c.world, &sx, &sy);
    Point3d back;
    // Whole pixels are a tenth of a unit at this scale.
    ASSERT_EQ(maScreenToWorld({static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy))}, &back), 0);
    // Rounding to a whole pixel moves a coordinate by at most half a pixel, 0.05 units at 10
    // pixels per unit, so 0.1 leaves room for that and still catches a wrong axis or offset.
    EXPECT_NEAR(back.x, c.world.x, 0.1);
    EXPECT_NEAR(back.y, c.world.y, 0.1);
    EXPECT_NEAR(back.z, c.world.z, 0.1);
  }
}

TEST_F(ViewTest, KnownScreenPointsOfEachMode) {
  maSetPrecisionRounding(0);
  useScreen();
  maSetViewAngles(0, 90);  // plan: x right, y up
  double sx, sy;
  // The 99 sits on the axis that points at the viewer and must not show in the result: x 1 gives
  // 200 + 10, y 2 gives 100 - 20.
  maWorldToScreenXYZ(1, 2, 99, &sx, &sy);
  EXPECT_DOUBLE_EQ(sx, 210);
  EXPECT_DOUBLE_EQ(sy, 80);
  maSetViewAngles(0, 0);  // front: x right, z up
  maSetZMagnification(3.0);
  maWorldToScreenXYZ(1, 99, 2, &sx, &sy);
  EXPECT_NEAR(sx, 210, 1e-9);
  EXPECT_NEAR(sy, 40, 1e-9);  // z 2 magnified to 6
  maSetViewAngles(90, 0);     // side: y right, z up
  maWorldToScreenXYZ(99, 1, 0, &sx, &sy);
  EXPECT_NEAR(sx, 210, 1e-9);
  EXPECT_NEAR(sy, 100, 1e-9);
}

TEST_F(ViewTest, ScreenToWorldFreeAxesAndMagnification) {
  useScreen();
  maSetPrecisionRounding(0);
  maSetZMagnification(2.0);
  Point3d p;
  maSetViewAngles(0, 0);
  // Pixel (210, 60) is view point (1, 4). In front view the second number is z, still magnified,
  // and the free y is set to 0.
  ASSERT_EQ(maScreenToWorld({210, 60}, &p), 0);
  EXPECT_EQ(p.y, 0.0);
  EXPECT_DOUBLE_EQ(p.z, 2.0);  // 4 view units divided by k
  maSetViewAngles(90, 0);
  ASSERT_EQ(maScreenToWorld({210, 60}, &p), 0);
  EXPECT_EQ(p.x, 0.0);
  maSetViewAngles(0, 90);
  ASSERT_EQ(maScreenToWorld({210, 60}, &p), 0);
  EXPECT_EQ(p.z, 0.0);
  Point3d untouched{7, 7, 7};
  // Bearing 30 can be inverted at dip 90 exactly, but not at 89.9. A refused conversion returns 1
  // and leaves the output point as it was.
  maSetViewAngles(30, 89.9);
  EXPECT_EQ(maScreenToWorld({210, 60}, &untouched), 1);
  maSetViewAngles(180, -90);
  EXPECT_EQ(maScreenToWorld({210, 60}, &untouched), 1);
  EXPECT_EQ(untouched.x, 7);
}

TEST_F(ViewTest, PickedPointsSnap) {
  useScreen();
  maSetViewAngles(0, 90);
  Point3d p;
  maSetSnap(1, 0.5);
  // 1.3 is 2.6 steps of 0.5, which rounds to 3 steps.
  maScreenToWorld({213, 100}, &p);  // x = 1.3
  EXPECT_DOUBLE_EQ(p.x, 1.5);
  maSetSnap(0, 0.5);
  maScreenToWorld({213, 100}, &p);
  EXPECT_DOUBLE_EQ(p.x, 1.3);  // precision spacing 0.01 at 0.1 units per pixel
  // Halves round away from zero on both sides, and the two values are changed in place.
  double x = -2.5, y = 2.5;
  maRoundToSpacing(x, y, 1.0);
  EXPECT_EQ(x, -3.0);
  EXPECT_EQ(y, 3.0);
}

// A drawing grid spacing of 0 with snapping on must not turn picked points into NaN.
TEST_F(ViewTest, ZeroSnapSpacingKeepsPickedPoints) {
  useScreen();
  struct Case {
    int mode;
    double bearing, dip;
  } cases[] = {{kViewPlan, 0, 90}, {kViewFront, 0, 0}, {kViewSide, 90, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    maSetViewAngles(c.bearing, c.dip);
    maSetSnap(1, 0.0);
    Point3d p{-1, -1, -1};
    ASSERT_EQ(maScreenToWorld({213, 86}, &p), 0);  // view (1.3, 1.4)
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    // The two screen axes land in different world coordinates: x and y in plan, x and z in front
    // view, y and z in side view.
    const double first = c.mode == kViewSide ? p.y : p.x;
    const double second = c.mode == kViewPlan ? p.y : p.z;
    EXPECT_NEAR(first, 1.3, 1e-12);
    EXPECT_NEAR(second, 1.4, 1e-12);
  }
  double x = 2.25, y = -7.5;
  maRoundToSpacing(x, y, 0.0);
  EXPECT_EQ(x, 2.25);
  EXPECT_EQ(y, -7.5);
}

TEST_F(ViewTest, ZeroZMagnificationKeepsPickedPointsFinite) {
  useScreen();
  // Front and side view divide the vertical by the magnification, so 0 would give infinity. The
  // expected z of 1.4 is the view value taken undivided.
  maSetZMagnification(0.0);
  const struct {
    int mode;
    double bearing, dip;
  } cases[] = {{kViewFront, 0, 0}, {kViewSide, 90, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    maSetViewAngles(c.bearing, c.dip);
    Point3d p{-1, -1, -1};
    ASSERT_EQ(maScreenToWorld({213, 86}, &p), 0);  // view (1.3, 1.4)
    EXPECT_NEAR(p.z, 1.4, 1e-12);
  }
  Point3d q{1, 2, 3};
  maViewToWorld(q);
  EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z));
  maSetZMagnification(1.0);
}

TEST_F(ViewTest, WorldToViewAndBackIsTheIdentity) {
  // These angles are ones maScreenToWorld refuses; with all three view coordinates at hand the
  // inverse exists for any direction.
  for (double k : {1.0, 2.5}) {
    maResetViewRecord();
    maSetViewAngles(35, 25);
    maSetZMagnification(k);
    maGetView().offset = {1, 2, 3};
    Point3d p{4, -5, 6};
    maWorldToViewPoint(p, true);
    maViewToWorld(p);
    EXPECT_NEAR(p.x, 4, 1e-9);
    EXPECT_NEAR(p.y, -5, 1e-9);
    EXPECT_NEAR(p.z, 6, 1e-9);
  }
}

TEST_F(ViewTest, RotationCentreIsKeptInScreenMode) {
  maGetView().offset = {1, 2, 3};
  Point3d p{10, 10, 10};
  maTranslateToRotationCentre(p);
  EXPECT_EQ(p.x, 9);
  drSetProjectionMode(kProjectScreen);  // no window: only stored
  // In screen projection the translation does nothing: a second subtraction of the offset would
  // have given 8.
  maTranslateToRotationCentre(p);
  EXPECT_EQ(p.x, 9);
}

TEST_F(ViewTest, DrawingLayerSeesTheView) {
  maSetZMagnification(2.0);
  maGetView().offset = {1, 1, 1};
  // Magnification comes before the offset: z is 2 * 2 - 1 = 3, whereas subtracting first would
  // give 2.
  const Point3d p = drViewToOffsetSpace(2, 2, 2);
  EXPECT_EQ(p.x, 1);
  EXPECT_EQ(p.z, 3);
}

TEST_F(ViewTest, OutputScaleMultipliesScreenCoordinates) {
  useScreen();
  drState().outputScaleX = 2.0;
  // The output scale applies to the finished pixel position, origin included: (200 + 10) * 2 =
  // 420.
  EXPECT_DOUBLE_EQ(maViewToScreenX(1.0), 420.0);
  EXPECT_DOUBLE_EQ(maScreenToViewX(420.0), 1.0);
}

TEST_F(ViewTest, EyeAndAnglesAreInverse) {
  maGetView().depth[kCurrentView] = 10;
  const Point3d at{1, 2, 3};
  const Point3d eye = maEyePoint(30, 40, at);
  double dip, bearing;
  // Mind the order: the results come back as dip, then bearing, while maEyePoint takes bearing
  // first.
  maAnglesFromEye(eye, at, 1.0, &dip, &bearing);
  EXPECT_NEAR(dip, 40, 1e-9);
  EXPECT_NEAR(bearing, 30, 1e-9);
  const Point3d up = maComputeUpVector(0, 90);
  EXPECT_NEAR(up.y, 1, 1e-12);
}

TEST_F(ViewTest, ViewYToWorldZFailsInPlanView) {
  maSetViewAngles(0, 90);
  double z = 5;
  int failure = 0;
  // In plan view the vertical screen axis carries world y, so no z can be derived; the flag is set
  // and z keeps its 5. The later front view call must also clear the flag, which still holds 1.
  maViewYToWorldZ(1, 1, 0.5, &z, &failure);
  EXPECT_EQ(failure, 1);
  EXPECT_EQ(z, 5);
  maSetViewAngles(0, 0);
  maViewYToWorldZ(1, 1, 0.5, &z, &failure);
  EXPECT_EQ(failure, 0);
  EXPECT_NEAR(z, 0.5, 1e-12);
}

TEST_F(ViewTest, PlanExtentsAndMargin) {
  viewrec& v = maGetView();
  v.at[kCurrentView] = {5, 5, 0};
  v.width[kCurrentView] = 10;
  v.height[kCurrentView] = 4;
  double minX = 0, maxY = 0;
  // Extents that are not wanted may be null. The top edge is the centre plus half the height, 5 +
  // 2 = 7.
  ASSERT_EQ(maGetPlanViewExtents(&minX, nullptr, nullptr, &maxY), 0);
  EXPECT_EQ(minX, 0);
  EXPECT_EQ(maxY, 7);
  maSetViewAngles(0, 0);
  EXPECT_EQ(maGetPlanViewExtents(&minX, nullptr, nullptr, nullptr), 1);
  double a = 0, b = 0, c = 10, d = 0;
  maAddBoxMargin(a, b, c, d);
  EXPECT_EQ(a, -0.5);
  EXPECT_EQ(c, 10.5);
}

TEST_F(ViewTest, SettingsReadWithOnlyBearingKeepsTheRest) {
  // The settings store is not part of the fixture's reset, so it is emptied here and again at the
  // end to keep Bearing=35 out of other tests.
  stClearSettings();
  const std::string path = ::testing::TempDir() + "/viewing.txt";
  {
    FILE* f = std::fopen(path.c_str(), "w");
    std::fputs("[Viewing]\nBearing=35\n", f);
    std::fclose(f);
  }
  ASSERT_TRUE(stReadSettingsFile(path));
  // These values differ from the expected ones on purpose: keys absent from the file put 0 in the
  // record and do not leave the old value standing.
  maGetView().snapOn = 1;
  maGetView().depth[kCurrentView] = 99;
  maExchangeViewSettings(0);
  EXPECT_EQ(maGetView().bearing[kCurrentView], 35);
  EXPECT_EQ(maGetView().depth[kCurrentView], 0);
  EXPECT_EQ(maGetView().snapOn, 0);
  EXPECT_EQ(maGetView().mode, kViewPlan);
  stClearSettings();
}

// The view's OpenGL set-up called from the application thread runs on the UI thread, which it waits for.
TEST_F(ViewTest, OpenGLSetUpRunsOnTheUiThread) {
  DirectGuiThreadCaller caller;
  ouSetGuiThreadCaller(&caller);
  maSetOrthoProjection(100.0, 50.0, 10.0);
  maLookAt({0, 0, 10}, {0, 0, 0}, {0, 1, 0});
  EXPECT_EQ(caller.calls, 0);  // on the UI thread: run directly
  // The explicit async policy forces a second thread; a deferred task would run inside get() on
  // this thread and bypass the caller. Waiting with get() also makes the count final before it is
  // read.
  std::async(std::launch::async, [] {
    maSetOrthoProjection(100.0, 50.0, 10.0);
    maLookAt({0, 0, 10}, {0, 0, 0}, {0, 1, 0});
  }).get();
  EXPECT_EQ(caller.calls, 2);
  // The caller is a local object, so it is unregistered before it goes out of scope and leaves a
  // dangling pointer.
  ouSetGuiThreadCaller(nullptr);
}

}  // namespace
