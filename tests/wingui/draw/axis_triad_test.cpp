/*
 * Checks the axis cross: its stored settings, the size of its viewport, and where its letters land
 * for a pair of view angles. The settings are shared state, so the test that changes them resets
 * them before and after. The viewport and letter positions are worked out from the arguments
 * passed in and are compared with fixed values or a separate calculation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "wingui/draw/AxisTriad.h"

namespace {

TEST(AxisTriad, SettingsRoundTripWithRedInTheLowByte) {
  drResetAxisTriad();
  const drAxisTriad initial = drGetAxisTriad();
  EXPECT_EQ(initial.x, 5);
  EXPECT_EQ(initial.width, 50);
  drSetAxisTriad(1, 8, 9, 60, 70, 0x00332211u);
  const drAxisTriad t = drGetAxisTriad();
  EXPECT_EQ(t.shown, 1);
  EXPECT_EQ(t.y, 9);
  EXPECT_EQ(t.height, 70);
  EXPECT_EQ(t.color.red, 0x11);
  EXPECT_EQ(t.color.blue, 0x33);
  drResetAxisTriad();
}

TEST(AxisTriad, ViewportFollowsTheOutputScales) {
  const drAxisTriad triad;
  // The expected size is 50 times the scale plus 5: 55 at scale 1, 105 at 2, 155 at 3. A window
  // under 50 in either direction gives no viewport, while exactly 50 still does.
  struct Case {
    int windowWidth, windowHeight;
    double fontScale, scaleX, scaleY;
    bool drawn;
    int width, height;
  } cases[] = {
      {200, 200, 1, 1, 1, true, 55, 55},
      {200, 200, 2, 2, 2, true, 105, 105},
      {200, 200, 1, 2, 1, true, 105, 55},  // wider in x when printed wider
      {200, 200, 1, 1, 3, true, 55, 155},
      {49, 200, 1, 1, 1, false, 0, 0},
      {200, 49, 1, 1, 1, false, 0, 0},
      {50, 50, 1, 1, 1, true, 55, 55},
  };
  for (const Case& c : cases) {
    int viewport[4] = {};
    EXPECT_EQ(drAxisTriadViewport(triad, c.windowWidth, c.windowHeight, c.fontScale, c.scaleX, c.scaleY, viewport),
              c.drawn)
        << c.windowWidth;
    if (!c.drawn) continue;
    EXPECT_EQ(viewport[0], 5);
    EXPECT_EQ(viewport[1], 5);
    EXPECT_EQ(viewport[2], c.width);
    EXPECT_EQ(viewport[3], c.height);
  }
}

// At alpha 90 and theta 0 neither turn moves anything, so z points along the view and falls on the
// centre.
TEST(AxisTriad, PlanViewPutsXRightYUpAndZAtTheCentre) {
  const Point2d x = drAxisTriadLetterCentre(0, 90, 0), y = drAxisTriadLetterCentre(1, 90, 0),
                z = drAxisTriadLetterCentre(2, 90, 0);
  EXPECT_NEAR(x.x, 130, 1e-9);
  EXPECT_NEAR(x.y, 0, 1e-9);
  EXPECT_NEAR(y.x, 0, 1e-9);
  EXPECT_NEAR(y.y, 130, 1e-9);
  EXPECT_NEAR(z.x, 0, 1e-9);
  EXPECT_NEAR(z.y, 0, 1e-9);
}

TEST(AxisTriad, LettersSitAtTheEndsOfTheTurnedAxes) {
  // The axes are turned by -theta about z, then by alpha - 90 about x.
  const double r = std::numbers::pi / 180;
  for (const auto& [alpha, theta] : {std::pair{20.0, 40.0}, {0.0, 90.0}, {-45.0, 200.0}, {75.0, -30.0}}) {
    const double a = (alpha - 90) * r, t = -theta * r;
    const double axes[3][3] = {{130, 0, 0}, {0, 130, 0}, {0, 0, 130}};
    for (int axis = 0; axis < 3; ++axis) {
      const double* p = axes[axis];
      const double x = p[0] * std::cos(t) - p[1] * std::sin(t);
      const double y = p[0] * std::sin(t) + p[1] * std::cos(t);
      // The turn about x leaves x as it is, and depth does not affect the position, so it is not
      // worked out. For alpha 0 and theta 90, y lands at (130, 0) and z at (0, 130).
      const double turnedY = y * std::cos(a) - p[2] * std::sin(a);
      const Point2d c = drAxisTriadLetterCentre(axis, alpha, theta);
      EXPECT_NEAR(c.x, x, 1e-9) << alpha << " " << theta << " axis " << axis;
      EXPECT_NEAR(c.y, turnedY, 1e-9) << alpha << " " << theta << " axis " << axis;
    }
  }
}

}  // namespace
