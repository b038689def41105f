#include "base/geom/Transforms.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "base/geom/PolarDecomposition.h"

namespace {

TEST(Transforms, AnglesRoundTrip) {
  struct Case {
    double ax, ay, az;
  } cases[] = {{30, 40, 50}, {0, 0, 0}, {-20, 10, 170}, {0, 90, 0}};
  for (const Case& c : cases) {
    double m[16], angles[3];
    mxRotationFromAngles(c.ax, c.ay, c.az, m);
    mxAnglesFromRotation(angles, m);
    EXPECT_NEAR(angles[0], c.ax, 1e-9);
    EXPECT_NEAR(angles[1], c.ay, 1e-9);
    EXPECT_NEAR(angles[2], c.az, 1e-9);
  }
  double m[16], angles[3];
  mxRotationFromAngles(90, 90, 0, m);  // gimbal lock: only ax + az is known
  mxAnglesFromRotation(angles, m);
  EXPECT_NEAR(angles[1], 90, 1e-9);
  EXPECT_NEAR(angles[0], 90, 1e-9);
  EXPECT_NEAR(angles[2], 0, 1e-9);
}

// At gimbal lock the angles are not unique, but they must stand for the same rotation, also when
// the determined sum or difference of ax and az lies beyond 90 degrees.
TEST(Transforms, AnglesAtGimbalLockRebuildTheRotation) {
  const double cases[][3] = {{0, 90, 120},  {0, 90, -135}, {40, 90, 80}, {30, -90, 0},
                             {0, -90, 150}, {-100, -90, 20}, {0, 90, 180}, {0, 90, 90}};
  for (const auto& c : cases) {
    double m[16], angles[3], rebuilt[16];
    mxRotationFromAngles(c[0], c[1], c[2], m);
    mxAnglesFromRotation(angles, m);
    mxRotationFromAngles(angles[0], angles[1], angles[2], rebuilt);
    for (int i = 0; i < 16; ++i)
      EXPECT_NEAR(rebuilt[i], m[i], 1e-9) << c[0] << " " << c[1] << " " << c[2] << " element " << i;
  }
}

TEST(Transforms, CompositionOrderAndRotationAboutPoint) {
  double t[16], s[16], ts[16];
  mxTranslationMatrix(1, 2, 3, t);
  mxScaleMatrix(2, 2, 2, s);
  mxMultiply4x4(ts, t, s);  // scale first, then translate
  Point3d p{1, 1, 1};
  mxTransformPoint(p, ts);
  EXPECT_DOUBLE_EQ(p.x, 3);
  EXPECT_DOUBLE_EQ(p.z, 5);
  mxMultiply4x4(t, t, t);  // output may be an input
  EXPECT_DOUBLE_EQ(t[3], 2);
  double r[16];
  mxRotationAboutPoint(90, 1, 1, r, 0);
  Point3d q{2, 1, 0};
  mxTransformPoint(q, r);
  EXPECT_NEAR(q.x, 1, 1e-12);
  EXPECT_NEAR(q.y, 2, 1e-12);
  mxRotationAboutPoint(90, 1, 1, r, 1);
  q = {2, 1, 0};
  mxTransformPoint(q, r);
  EXPECT_NEAR(q.x, 1, 1e-12);
  EXPECT_NEAR(q.y, 0, 1e-12);
  mxTranspose4x4(r);
  EXPECT_NEAR(r[12], (1 - std::cos(M_PI / 2)) * 1 - std::sin(M_PI / 2), 1e-12);
}

void expectDecomposes(const double m[16]) {
  double s[16], q[16], qs[16], qtq[16], qt[16];
  mxPolarDecompose(m, s, q);
  std::copy(q, q + 16, qt);
  mxTranspose4x4(qt);
  mxMultiply4x4(qtq, qt, q);
  mxMultiply4x4(qs, q, s);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      EXPECT_NEAR(qtq[i * 4 + j], i == j ? 1 : 0, 1e-9) << "q orthogonal";
      EXPECT_NEAR(s[i * 4 + j], s[j * 4 + i], 1e-12) << "s symmetric";
      EXPECT_NEAR(qs[i * 4 + j], m[i * 4 + j], 1e-9) << "m = q s";
    }
}

TEST(PolarDecomposition, RotationStretchAndRankDeficient) {
  double r[16], s[16], q[16];
  mxRotationFromAngles(10, 20, 30, r);
  mxPolarDecompose(r, s, q);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      EXPECT_NEAR(q[i * 4 + j], r[i * 4 + j], 1e-12);
      EXPECT_NEAR(s[i * 4 + j], i == j ? 1 : 0, 1e-12);
    }
  double stretch[16], general[16];
  mxScaleMatrix(3, 1, 0.5, stretch);
  mxMultiply4x4(general, r, stretch);
  general[1] += 0.7;  // a shear as well
  expectDecomposes(general);
  // Rank-deficient blocks end in the Householder steps: rank 2 (the third row is the sum of the
  // first two) and rank 1 (every row a multiple of (1, 2, 2)).
  for (const auto& rows : {std::array<double, 9>{1, 2, 0, 0, 1, 3, 1, 3, 3},
                           std::array<double, 9>{1, 2, 2, 2, 4, 4, -1, -2, -2}}) {
    double block[16];
    mxIdentity4x4(block);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) block[i * 4 + j] = rows[static_cast<size_t>(i * 3 + j)];
    expectDecomposes(block);
  }
}

}  // namespace
