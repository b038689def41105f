/*
 * Builds, combines, applies and decomposes row-major 4 x 4 matrices. The builders start from
 * mxIdentity4x4 and overwrite just the elements they need, so m may come in uninitialised. Angles
 * are degrees at the interface and radians inside.
 */
#include "base/geom/Transforms.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kLockTolerance = 1e-4;
constexpr double kLockDetail = 0.001;

bool near(double a, double b) { return std::fabs(a - b) < kLockTolerance; }

// Angles (radians) at gimbal lock, when |m02| is 1 and only ax +- az is determined.
void lockedAngles(const double m[16], double& ax, double& az) {
  double m02 = m[2], m10 = m[4], m11 = m[5], m20 = m[8], m21 = m[9];
  // For a matrix from mxRotationFromAngles these are cos^2(ay) sin(ax) sin(az) and cos^2(ay)
  // sin(ax) cos(az), so their atan2 is az when sin(ax) is positive. Both vanish at exact lock, and
  // kLockDetail keeps rounding noise from being read as an angle.
  double g = m02 * m11 + m20, h = m21 - m02 * m10;
  if (std::fabs(g) > kLockDetail || std::fabs(h) > kLockDetail) {
    az = std::atan2(g, h);
    ax = std::atan2(m21 * m21 + g * m20 - m02 * m21 * m10, -(m20 * m10 + m21 * m11) * m02);
    return;
  }
  // The remaining cases cannot occur for an exact rotation; they are matched as the fixed table has it.
  if (near(m10, 0) && near(m21, 0)) {
    if (near(m11, 1)) {
      ax = az = 0;
    } else if (near(m11, -1)) {
      ax = kPi / 2;
      az = near(m02, -1) ? -kPi / 2 : kPi / 2;
    }
    return;
  }
  if (near(m20, 0) && near(m11, 0)) {
    if (near(m10, -1) && near(m21, -1)) {
      ax = -kPi / 2, az = 0;
    } else if (near(m10, 1) && near(m21, 1)) {
      ax = kPi / 2, az = 0;
    } else if (near(m10, 1) && near(m21, -1)) {
      ax = -kPi / 4, az = kPi / 4;
    } else if (near(m10, -1) && near(m21, 1) && near(m02, -1)) {
      ax = kPi / 2, az = 0;
    } else {
      ax = kPi / 4, az = kPi / 4;
    }
    return;
  }
  // m10 and m11 are the sine and cosine of the one determined angle: its quadrant needs both.
  ax = 0;
  // The angle is ax + az when m02 is 1 and az - ax when it is -1; with ax fixed at 0, az carries
  // all of it in both cases.
  az = std::atan2(m10, m11);
}

}  // namespace

void mxIdentity4x4(double m[16]) {
  std::fill(m, m + 16, 0.0);
  m[0] = m[5] = m[10] = m[15] = 1.0;
}

void mxCopy4x4(double destination[16], const double source[16]) { std::copy(source, source + 16, destination); }

void mxScaleMatrix(double sx, double sy, double sz, double m[16]) {
  mxIdentity4x4(m);
  m[0] = sx;
  m[5] = sy;
  m[10] = sz;
}

void mxScaleMatrix(const Point3d& s, double m[16]) { mxScaleMatrix(s.x, s.y, s.z, m); }

void mxTranslationMatrix(double tx, double ty, double tz, double m[16]) {
  mxIdentity4x4(m);
  m[3] = tx;
  m[7] = ty;
  m[11] = tz;
}

void mxTranslationMatrix(const Point3d& t, double m[16]) { mxTranslationMatrix(t.x, t.y, t.z, m); }

void mxRotationFromAngles(double ax, double ay, double az, double m[16]) {
  const double toRad = kPi / 180.0;
  double cx = std::cos(ax * toRad), sx = std::sin(ax * toRad);
  double cy = std::cos(ay * toRad), sy = std::sin(ay * toRad);
  double cz = std::cos(az * toRad), sz = std::sin(az * toRad);
  mxIdentity4x4(m);
  // Points are column vectors, so the z rotation acts on them first, then y, then x.
  m[0] = cy * cz;
  m[1] = -cy * sz;
  m[2] = sy;
  m[4] = sx * sy * cz + cx * sz;
  m[5] = cx * cz - sx * sy * sz;
  m[6] = -sx * cy;
  m[8] = sx * sz - cx * sy * cz;
  m[9] = cx * sy * sz + sx * cz;
  m[10] = cx * cy;
}

void mxRotationAboutPoint(double angle, double x0, double y0, double m[16], int sense) {
  double c = std::cos(angle * kPi / 180.0), s = std::sin(angle * kPi / 180.0);
  if (sense == 1) s = -s;
  mxIdentity4x4(m);
  m[0] = c;
  m[1] = -s;
  m[4] = s;
  m[5] = c;
  // The translation is the centre minus its rotated image, which keeps (x0, y0) fixed. For 90
  // degrees counter-clockwise about (1, 0) it is (1, -1), and (2, 0) goes to (1, 1).
  m[3] = (1 - c) * x0 + s * y0;
  m[7] = (1 - c) * y0 - s * x0;
}

void mxAnglesFromRotation(double angles[3], const double m[16]) {
  // Rounding can push m02 slightly past 1, where asin would return NaN.
  double m02 = std::clamp(m[2], -1.0, 1.0);
  double ay = std::asin(m02), ax = 0.0, az = 0.0;
  // The elements read below share the factor cos(ay), which is positive away from lock because
  // asin stays within +-90 degrees, so it does not disturb the quadrants. Close to lock it fades
  // out; the limit lies about 0.8 degrees from 90.
  if (std::fabs(1 - std::fabs(m02)) >= kLockTolerance) {
    ax = std::atan2(-m[6], m[10]);
    az = std::atan2(-m[1], m[0]);
  } else {
    lockedAngles(m, ax, az);
  }
  const double toDeg = 180.0 / kPi;
  angles[0] = ax * toDeg;
  angles[1] = ay * toDeg;
  angles[2] = az * toDeg;
}

void mxMultiply4x4(double out[16], const double a[16], const double b[16]) {
  // The product is gathered in a local because writing to out directly would destroy factors still
  // to be read when out is a or b.
  double r[16];
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      double sum = 0.0;
      for (int k = 0; k < 4; ++k) sum += a[i * 4 + k] * b[k * 4 + j];
      r[i * 4 + j] = sum;
    }
  std::copy(r, r + 16, out);
}

void mxTransformPoint(Point3d& p, const double m[16]) {
  // The bottom row is not read and nothing is divided by w, so m must be affine.
  Point3d q{m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3], m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7],
            m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11]};
  p = q;
}

void mxTransformVector4(double v[4], const double m[16]) {
  double r[4];
  // v[3] scales the translation column: 1 moves a point, 0 leaves a direction unshifted.
  for (int i = 0; i < 4; ++i) r[i] = m[i * 4] * v[0] + m[i * 4 + 1] * v[1] + m[i * 4 + 2] * v[2] + m[i * 4 + 3] * v[3];
  std::copy(r, r + 4, v);
}

void mxTranspose4x4(double m[16]) {
  // Starting j past the diagonal swaps each pair once; a full range would swap them all back.
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j) std::swap(m[i * 4 + j], m[j * 4 + i]);
}

void mxCrossValues(double ax, double ay, double az, double bx, double by, double bz, double out[3]) {
  out[0] = ay * bz - az * by;
  out[1] = az * bx - ax * bz;
  out[2] = ax * by - ay * bx;
}
