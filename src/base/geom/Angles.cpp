/*
 * Measures angles between directions, converts bearings and polar coordinates, and derives the
 * speed and length of water waves from period and depth. The angles between vectors and points are
 * in radians, while the normalising, bearing and polar conversions give or take degrees. Cosines
 * are brought into range before acos, and both wave functions rest on one Newton solver.
 */
#include "base/geom/Angles.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kRadToDeg = 57.29577951308232;
constexpr double kDegToRad = 0.017453292519943295;
constexpr double kEps = 2.220446049250313e-16;
constexpr double kTiny = 1e-6;
constexpr double kMinWaveDepth = 0.5;
constexpr double kDispersionResidual = 1e-4;
constexpr int kMaxNewtonSteps = 100;

// Pulls a cosine close to 1 or -1 onto it, so nearly parallel directions give exactly 0 or pi. A
// limit of 0.99999 covers about a quarter of a degree.
double snap(double c, double limit) {
  if (c > limit) return 1.0;
  if (c < -limit) return -1.0;
  return c;
}

// k h solving (k h) tanh(k h) = omega^2 h / g by Newton's method from 1.
double dimensionlessWaveNumber(double period, double depth, double gravity) {
  double omega = 2.0 * kPi / period;
  double target = omega * omega * depth / gravity;
  double x = 1.0;
  for (int step = 0; step < kMaxNewtonSteps; ++step) {
    double th = std::tanh(x);
    double residual = x * th - target;
    if (std::fabs(residual) <= kDispersionResidual) break;
    // The divisor is the derivative of x tanh x, that is tanh x + x (1 - tanh² x). If the residual
    // stays too large, the last estimate is returned after the step limit.
    x -= residual / ((1.0 - th * th) * x + th);
  }
  return x;
}

}  // namespace

double gmAngleBetweenVectors(const Point3d& a, const Point3d& b) {
  // The floor on the lengths avoids dividing by zero; a zero vector gives cosine 0 and so pi / 2,
  // whereas gmAngle2D returns 0 for one.
  double la = std::max(std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z), 1e-20);
  double lb = std::max(std::sqrt(b.x * b.x + b.y * b.y + b.z * b.z), 1e-20);
  double c = (a.x * b.x + a.y * b.y + a.z * b.z) / (la * lb);
  return std::acos(std::clamp(snap(c, 0.99999), -1.0, 1.0));
}

double gmAngle2D(double ax, double ay, double bx, double by) {
  double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
  if (la == 0.0 || lb == 0.0) return 0.0;
  double theta = std::acos(std::clamp((ax * bx + ay * by) / (la * lb), -1.0, 1.0));
  // acos covers only half a turn, so a negative cross product, with b clockwise of a, selects the
  // rest of the full turn. From (1, 0) to (0, -1) the result is 3 pi / 2.
  if (theta != 0.0 && ax * by - ay * bx < 0.0) return 2.0 * kPi - theta;
  return theta;
}

double gmVertexAngle(const Point3d& a, const Point3d& b, const Point3d& c) {
  // Sweeps counter-clockwise around b from the arm to a to the arm to c, in plan only: z plays no
  // part.
  return gmAngle2D(a.x - b.x, a.y - b.y, c.x - b.x, c.y - b.y);
}

double gmVertexAngle(const Point2d& a, const Point2d& b, const Point2d& c) {
  return gmAngle2D(a.x - b.x, a.y - b.y, c.x - b.x, c.y - b.y);
}

double gmBisectorAngle(const Point2d& a, const Point2d& b, const Point2d& c) {
  double ux = a.x - b.x, uy = a.y - b.y, vx = c.x - b.x, vy = c.y - b.y;
  double e = std::atan2(uy, ux);
  double lengths = std::hypot(ux, uy) * std::hypot(vx, vy);
  double cosine = lengths > 0.0 ? (ux * vx + uy * vy) / lengths : 1.0;
  double r = std::acos(std::clamp(snap(cosine, 0.99999), -1.0, 1.0));
  if (ux * vy - uy * vx < 0.0) r = 2.0 * kPi - r;
  // The direction of the first arm plus half the counter-clockwise sweep to the second. With a due
  // east of b and c due north, e is 0 and r is pi / 2, giving pi / 4.
  return e + r / 2.0;
}

double gmDirectionAngle(const Point2d& p, const Point2d& q) {
  double dx = p.x - q.x, dy = p.y - q.y;
  double len = std::hypot(dx, dy);
  double c = len > 0.0 ? snap(dx / len, 0.9999) : 1.0;
  double a = std::acos(c);
  // The direction from q to p less a quarter turn: p due north of q gives 0 and p due east gives
  // -pi / 2.
  return dy >= 0.0 ? a - kPi / 2.0 : (2.0 * kPi - a) - kPi / 2.0;
}

double gmNormalizeDegrees(double angle, bool isDegrees) {
  double r = isDegrees ? angle : angle * kRadToDeg;
  // Infinities and NaN go back unchanged, as no number of turns could bring them into range.
  if (!std::isfinite(r)) return r;
  r = std::fmod(r, 360.0);  // whole turns in one step; the loops below settle the edges as before
  while (r < -kEps) r += 360.0;
  while (r - 360.0 > kEps || std::fabs(r - 360.0) <= kEps) r -= 360.0;
  return r;
}

void gmBearingToAngle(double& bearing) {
  // Whole turns in one step: far from zero, adding or taking 360 no longer changes the value at all.
  double b = std::fmod(bearing, 360.0);
  while (b < 0.0) b += 360.0;
  while (b > 360.0) b -= 360.0;
  // Turns a clockwise bearing from north into a counter-clockwise angle from east: 0 becomes 90,
  // 90 becomes 0 and 180 becomes 270. The two cases keep the result from 0 to below 360.
  bearing = b <= 90.0 ? 90.0 - b : 450.0 - b;
}

void gmPolarCartesian(double& x, double& y, double& r, double& theta, bool toPolar) {
  if (!toPolar) {
    x = r * std::cos(theta * kDegToRad);
    y = r * std::sin(theta * kDegToRad);
    if (std::fabs(x) < kTiny) x = 0.0;
    if (std::fabs(y) < kTiny) y = 0.0;
    return;
  }
  if (std::fabs(x) < kTiny && std::fabs(y) < kTiny) {
    r = theta = 0.0;
    return;
  }
  // Avoids dividing by zero on the vertical axis; (0, 5) comes out a hair under 90 degrees.
  if (x == 0.0) x = kTiny;
  r = std::sqrt(x * x + y * y);
  theta = std::atan(y / x) * kRadToDeg;
  // atan only covers the right half-plane, so points on the left need half a turn more, and what
  // is still negative is lifted by a full turn.
  if (x < 0.0) theta += 180.0;
  if (theta < 0.0) theta += 360.0;
}

void gmPolarOffsetPoint(Point3d& out, const Point3d& p, double distance, double angle) {
  // The angle is in radians here, unlike theta in gmPolarCartesian, and z is set to 0 rather than
  // taken from p.
  out = {p.x + distance * std::cos(angle), p.y + distance * std::sin(angle), 0.0};
}

double gmWaveCelerity(double period, double depth, double gravity) {
  double h = std::max(depth, kMinWaveDepth);
  double kh = dimensionlessWaveNumber(period, h, gravity);
  // kh / h is the wave number k, so this is the square root of g tanh(kh) / k. The depth used is
  // never below 0.5.
  return std::sqrt(gravity * std::tanh(kh) / (kh / h));
}

double gmWaveLength(double period, double depth, double gravity) {
  double h = depth <= 0.0 ? kMinWaveDepth : depth;  // a zero depth would divide 0 by 0
  double kh = dimensionlessWaveNumber(period, h, gravity);
  // The wave length is 2 pi / k, with k written as kh / h. Small positive depths are used as
  // given.
  return 2.0 * kPi * h / kh;
}
