/*
 * Switches between two OpenGL windows and checks that each gets back its own view angles, lighting
 * and background. give() sets the look of whichever window is current and expectLook() reads the
 * state now in force, so only a switch between the two puts the restoring to the test. SetUp ends
 * with window 22 current, and the tests start from there. The rest covers refused switches, having
 * no window at all, and a projection mode set in that state.
 */
#include <gtest/gtest.h>

#include "app/ui/graphics/GuiFixture.h"

#include <GL/gl.h>

#include <QApplication>
#include <QOpenGLContext>

#include "app/ui/graphics/GraphicsWindow.h"
#include "core/view/ViewRecord.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DisplayLists.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/Lighting.h"
#include "wingui/draw/Projection.h"

namespace {

// Two OpenGL graphics windows, each given its own camera, light and background while current.
class WindowSwitchTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureGraphicsApplication(); }
  void SetUp() override {
    drResetDrawState();
    maResetViewRecord();
    for (CGraphicsWindow* window : {&first, &second}) {
      window->resize(64, 48);
      ASSERT_TRUE(showAndWait(*window));
    }
    ASSERT_EQ(drSetCurrentGraphicsWindow(21, -1), 0);
    give({30.0, 45.0, 0.6, {200, 10, 10, 0}});
    ASSERT_EQ(drSetCurrentGraphicsWindow(22, -1), 0);
    give({0.0, 90.0, 0.1, {10, 10, 200, 0}});
  }
  void TearDown() override {
    // A list still open after a failed test has to end first, because a switch is refused while
    // one is being recorded and the window would stay current.
    if (drIsRecordingDisplayList()) drEndDisplayList();
    drSetCurrentGraphicsWindow(-1, -1);
    maResetViewRecord();
  }

  // The two looks differ in every field, but their backgrounds share green 10, so expectLook()
  // compares only red and blue.
  struct Look {
    double bearing, dip, ambient;
    drColor background;
  };
  static void give(const Look& look) {
    maSetViewAngles(look.bearing, look.dip);
    drSetLighting(1, 1, 0, 0, look.ambient, 0.5f, 0.5f);
    drSetBackgroundColor(look.background, -1, -1);
  }
  static void expectLook(const Look& look) {
    const viewrec& view = maGetView();
    EXPECT_EQ(view.bearing[kCurrentView], look.bearing);
    EXPECT_EQ(view.dip[kCurrentView], look.dip);
    // give() never sets the mode directly: it has to agree with the angles that came back.
    EXPECT_EQ(view.mode, maClassifyViewAngles(look.bearing, look.dip));
    EXPECT_DOUBLE_EQ(drGetLightingState().ambient, look.ambient);
    EXPECT_EQ(drState().background.red, look.background.red);
    EXPECT_EQ(drState().background.blue, look.background.blue);
  }

  CGraphicsWindow first{21};
  CGraphicsWindow second{22};
};

TEST_F(WindowSwitchTest, EachWindowGetsBackItsOwnCameraLightAndBackground) {
  ASSERT_EQ(drSetCurrentGraphicsWindow(21, -1), 0);
  expectLook({30.0, 45.0, 0.6, {200, 10, 10, 0}});
  ASSERT_EQ(drSetCurrentGraphicsWindow(22, -1), 0);
  expectLook({0.0, 90.0, 0.1, {10, 10, 200, 0}});
}

// While an OpenGL window is current the colour only becomes its clear colour, whatever window is
// named: the other window keeps the background it had.
TEST_F(WindowSwitchTest, ABackgroundNamingAnotherWindowOnlyChangesTheClearColour) {
  drSetBackgroundColor({0, 250, 0, 0}, 21, -1);
  EXPECT_EQ(drState().background.green, 250);
  ASSERT_EQ(drSetCurrentGraphicsWindow(21, -1), 0);
  EXPECT_EQ(drState().background.red, 200);
  EXPECT_EQ(drState().background.green, 10);
  // give() had set green 10 for window 22. Reading 250 after the round trip shows that the clear
  // colour was saved with the window being left.
  ASSERT_EQ(drSetCurrentGraphicsWindow(22, -1), 0);
  EXPECT_EQ(drState().background.green, 250) << "the clear colour was the current window's";
}

TEST_F(WindowSwitchTest, RefusedSwitchesKeepTheCurrentWindow) {
  ASSERT_EQ(drBeginDisplayList("open"), 1);
  EXPECT_EQ(drSetCurrentGraphicsWindow(21, -1), 1) << "a display list is being recorded";
  EXPECT_EQ(drState().current, &second.record());
  // Recording must end before the next attempt, or that refusal could come from the open list
  // instead of the unknown number.
  drEndDisplayList();
  EXPECT_EQ(drSetCurrentGraphicsWindow(23, -1), 1) << "no window 23 was ever made";
  EXPECT_EQ(drState().current, &second.record());
  expectLook({0.0, 90.0, 0.1, {10, 10, 200, 0}});
}

TEST_F(WindowSwitchTest, NoWindowLeavesNoContextCurrent) {
  // Asking for -1 is a valid request and answers 0, unlike the refused switches, which answer 1.
  EXPECT_EQ(drSetCurrentGraphicsWindow(-1, -1), 0);
  EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
  EXPECT_EQ(drState().current, nullptr);
  int number = 0, item = 0;
  drGetCurrentGraphicsWindow(&number, &item);
  EXPECT_EQ(number, -1);
  EXPECT_EQ(item, -1);
}

// A pixel mode asked for while no window is current is only stored; the window entered next draws
// in world coordinates and its own matrices, and going back to world mode pops nothing.
TEST_F(WindowSwitchTest, APixelModeStoredWithoutAWindowIsDroppedByTheNextSwitch) {
  ASSERT_EQ(drSetCurrentGraphicsWindow(-1, -1), 0);
  EXPECT_EQ(drSetProjectionMode(kProjectScreen), kProjectScreen);
  ASSERT_EQ(drSetCurrentGraphicsWindow(21, -1), 0);
  EXPECT_EQ(drGetProjectionMode(), kProjectWorld);
  // glGetError hands back one recorded error at a time, so the loop empties them all. An older
  // error would otherwise fail the check below, which is there to catch a matrix pop on an empty
  // stack.
  while (glGetError() != GL_NO_ERROR) {
  }
  EXPECT_EQ(drSetProjectionMode(kProjectWorld), kProjectWorld);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  expectLook({30.0, 45.0, 0.6, {200, 10, 10, 0}});
}

}  // namespace
