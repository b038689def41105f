/*
 * Checks the angle, wave and display normal helpers against values worked out by hand. Several
 * helpers write their result back into the caller's arguments, so inputs are copied or set again
 * between calls. The z magnification source is shared state: the last test sets it and must clear
 * it, or later normals would come out stretched.
 */
#include "base/geom/Angles.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/geom/DisplayNormals.h"

namespace {

const double kPi = 3.141592653589793;

TEST(Angles, VectorAndPlanAngles) {
  // The true angle is about 0.004 radians; the exact zero shows that nearly parallel vectors snap
  // to parallel.
  EXPECT_EQ(gmAngleBetweenVectors({1, 0, 0}, {1, 0.004, 0}), 0);
  EXPECT_DOUBLE_EQ(gmAngleBetweenVectors({1, 0, 0}, {0, 1, 0}), kPi / 2);
  EXPECT_DOUBLE_EQ(gmAngleBetweenVectors({0, 0, 0}, {0, 1, 0}), kPi / 2);  // zero vector: no NaN
  EXPECT_DOUBLE_EQ(gmAngle2D(1, 0, 0, -1), 3 * kPi / 2);
  EXPECT_DOUBLE_EQ(gmAngle2D(1, 0, 0, 1), kPi / 2);
  EXPECT_EQ(gmAngle2D(0, 0, 1, 1), 0);
  EXPECT_DOUBLE_EQ(gmVertexAngle(Point3d{1, 0, 0}, Point3d{0, 0, 0}, Point3d{0, 1, 0}), kPi / 2);
  EXPECT_DOUBLE_EQ(gmVertexAngle(Point3d{0, 1, 0}, Point3d{0, 0, 0}, Point3d{1, 0, 0}), 3 * kPi / 2);
  EXPECT_DOUBLE_EQ(gmBisectorAngle({1, 0}, {0, 0}, {0, 1}), kPi / 4);
  EXPECT_NEAR(gmDirectionAngle({0, 1}, {0, 0}), 0, 1e-12);  // due north
}

TEST(Angles, DegreesBearingsPolar) {
  EXPECT_EQ(gmNormalizeDegrees(360, true), 0);
  EXPECT_EQ(gmNormalizeDegrees(-90, true), 270);
  EXPECT_DOUBLE_EQ(gmNormalizeDegrees(kPi, false), 180);
  EXPECT_DOUBLE_EQ(gmNormalizeDegrees(1e6 + 30, true), 310);  // many turns at once
  struct Case {
    // The angle is 90 minus the bearing, brought into one turn: 1e20 leaves 280 after whole turns,
    // and 90 - 280 + 360 = 170.
    double bearing, angle;
  } bearings[] = {{0, 90}, {90, 0}, {180, 270}, {-90, 180}, {720, 90}, {1e20, 170}, {-1e20, 10}};  // many turns
  for (const Case& c : bearings) {
    double b = c.bearing;
    gmBearingToAngle(b);
    EXPECT_DOUBLE_EQ(b, c.angle);
  }
  double x = 0, y = 2, r, theta;
  gmPolarCartesian(x, y, r, theta, true);
  EXPECT_EQ(x, 1e-6);  // the caller's x was replaced
  EXPECT_NEAR(r, 2, 1e-12);
  EXPECT_LT(theta, 90);
  EXPECT_GT(theta, 89.99);
  r = 2, theta = 90;
  gmPolarCartesian(x, y, r, theta, false);
  EXPECT_EQ(x, 0);
  EXPECT_DOUBLE_EQ(y, 2);
}

TEST(Angles, WaveDispersion) {
  const double g = 9.81;
  // Period 10 over depth 1000 is deep water, where the depth drops out of the formula.
  EXPECT_NEAR(gmWaveCelerity(10, 1000, g), g * 10 / (2 * kPi), 0.05);
  EXPECT_NEAR(gmWaveLength(10, 1000, g), g * 100 / (2 * kPi), 0.5);
  // Shallow water: c ~ sqrt(g h).
  EXPECT_NEAR(gmWaveCelerity(100, 1, g), std::sqrt(g), 0.02);
  EXPECT_TRUE(std::isfinite(gmWaveLength(10, 0, g)));
}

double magnificationTwo() { return 2.0; }

TEST(DisplayNormals, NormalizeAndMagnify) {
  struct Case {
    Point3d in, out;
  } cases[] = {{{3, 0, 4}, {0.6, 0, 0.8}}, {{0, 0, 0}, {0, 0, 0}}, {{1e-12, 0, 0}, {1, 0, 0}}};
  for (const Case& c : cases) {
    Point3d v = c.in;
    maNormalizeInPlace(v);
    EXPECT_DOUBLE_EQ(v.x, c.out.x);
    EXPECT_DOUBLE_EQ(v.z, c.out.z);
  }
  // The length is taken before the tiny y is zeroed, so x stays just under 1.
  Point3d v{1, 5e-8, 0};
  maNormalizeInPlace(v);
  EXPECT_EQ(v.y, 0);
  EXPECT_EQ(v.x, 1 / std::sqrt(1 + 2.5e-15));

  // Edges (1, 0, 1) and (0, 1, 0) give the normal (-1, 0, 1); with z doubled it becomes (-2, 0, 1)
  // / sqrt(5).
  const double tilted[9] = {0, 0, 0, 1, 0, 1, 0, 1, 0};
  const double clockwise[9] = {0, 0, 0, 0, 1, 0, 1, 0, 0};
  Point3d n;
  maDisplayNormal(tilted, n);
  EXPECT_NEAR(n.x, -0.70711, 1e-5);
  EXPECT_NEAR(n.z, 0.70711, 1e-5);
  maSetZMagnificationSource(magnificationTwo);
  maDisplayNormal(tilted, n);
  EXPECT_NEAR(n.x, -0.89443, 1e-5);
  EXPECT_NEAR(n.z, 0.44721, 1e-5);
  maPlaneNormal(tilted, n);
  EXPECT_NEAR(n.x, -0.70711, 1e-5);
  maDisplayNormalPoints({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, n);
  EXPECT_EQ(n.z, -1);
  maDisplayNormal(clockwise, n);
  EXPECT_EQ(n.z, -1);
  maSetZMagnificationSource(nullptr);
}

}  // namespace
