/*
 * Turns arcs, ellipses and splines into points along the curve, appended to the caller's vector.
 * Arcs and ellipses take their number of steps from the sweep, splines from the number of control
 * points. Spline input is checked once in dxAppendSpline, and splinePoint indexes its arrays
 * relying on that check.
 */
#include "display/DxfCurves.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace {

// A full turn in 72 steps makes 5 degrees per step.
constexpr int kCircleSegments = 72;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr int kSplineSamplesPerControlPoint = 8;
// Splines of higher degree (a broken file) are not evaluated.
constexpr int kMaxSplineDegree = 25;

// The rational B-spline of the degree at parameter t (de Boor's algorithm in homogeneous form).
Point3d splinePoint(double t, int degree, const std::vector<double>& knots, const std::vector<Point3d>& control,
                    const std::vector<double>& weights) {
  const int n = static_cast<int>(control.size());
  // Finds the knot interval that holds t. The cap at n - 1 keeps the end of the curve in the last
  // interval: with degree 2, four control points and knots 0 0 0 1 2 2 2, both t = 1 and t = 2
  // give span 3.
  int span = degree;
  while (span < n - 1 && knots[static_cast<std::size_t>(span + 1)] <= t) ++span;
  struct Homogeneous {
    double x, y, z, w;
  };
  std::vector<Homogeneous> d(static_cast<std::size_t>(degree + 1));
  for (int j = 0; j <= degree; ++j) {
    const std::size_t i = static_cast<std::size_t>(j + span - degree);
    // Weights that do not match the control points in number are ignored, which gives a plain,
    // non-rational spline.
    const double w = weights.size() == control.size() ? weights[i] : 1.0;
    d[static_cast<std::size_t>(j)] = {control[i].x * w, control[i].y * w, control[i].z * w, w};
  }
  // Each round blends neighbours in place. j runs downwards so that d[j - 1] still holds the value
  // of the previous round.
  for (int r = 1; r <= degree; ++r)
    for (int j = degree; j >= r; --j) {
      const double low = knots[static_cast<std::size_t>(j + span - degree)];
      const double high = knots[static_cast<std::size_t>(j + 1 + span - r)];
      // Repeated knots can make the interval empty; alpha 0 then avoids a division by zero.
      const double alpha = high > low ? (t - low) / (high - low) : 0.0;
      Homogeneous& a = d[static_cast<std::size_t>(j)];
      const Homogeneous& b = d[static_cast<std::size_t>(j - 1)];
      a = {(1 - alpha) * b.x + alpha * a.x, (1 - alpha) * b.y + alpha * a.y, (1 - alpha) * b.z + alpha * a.z,
           (1 - alpha) * b.w + alpha * a.w};
    }
  const Homogeneous& p = d[static_cast<std::size_t>(degree)];
  return p.w != 0.0 ? Point3d{p.x / p.w, p.y / p.w, p.z / p.w} : Point3d{p.x, p.y, p.z};
}

}  // namespace

int dxSweepSegments(double sweepRadians) {
  // A sweep of 1 radian gives 72 / 6.283 = 11.46, rounded up to 12. The minimum of 2 keeps a
  // middle point even on a tiny arc.
  return std::max(2, static_cast<int>(std::ceil(kCircleSegments * std::fabs(sweepRadians) / kTwoPi)));
}

void dxAppendArc(std::vector<Point3d>& points, const Point3d& centre, double radius, double start, double sweep) {
  const int segments = dxSweepSegments(sweep);
  // Both ends are included, so there is one point more than segments, and a full circle ends where
  // it began. A negative sweep runs clockwise, as only the count uses its absolute value.
  for (int i = 0; i <= segments; ++i) {
    const double angle = start + sweep * i / segments;
    points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle), centre.z});
  }
}

void dxAppendEllipse(std::vector<Point3d>& points, const Point3d& centre, const Point3d& major,
                     const Point3d& minor, double start, double sweep) {
  const int segments = dxSweepSegments(sweep);
  for (int i = 0; i <= segments; ++i) {
    // t is the ellipse parameter, not the true angle from the centre: 0 gives the tip of major, a
    // quarter turn the tip of minor.
    const double t = start + sweep * i / segments, c = std::cos(t), s = std::sin(t);
    points.push_back({centre.x + c * major.x + s * minor.x, centre.y + c * major.y + s * minor.y,
                      centre.z + c * major.z + s * minor.z});
  }
}

bool dxAppendSpline(std::vector<Point3d>& points, int degree, const std::vector<double>& knots,
                    const std::vector<Point3d>& control, const std::vector<double>& weights) {
  const std::size_t n = control.size();
  // A negative degree is raised to 0 before the cast, which would otherwise wrap to a huge
  // unsigned value.
  const std::size_t p = static_cast<std::size_t>(std::max(degree, 0));
  // The size tests come first, so that knots[n] and knots[p] are read only when they exist. On
  // failure points is left unchanged.
  const bool evaluable = degree >= 1 && degree <= kMaxSplineDegree && n > p && knots.size() == n + p + 1 &&
                         std::is_sorted(knots.begin(), knots.end()) && knots[n] > knots[p];
  if (!evaluable) return false;
  // The curve is defined only between these two knots. Four control points give 32 steps and so 33
  // points.
  const double first = knots[p], last = knots[n];
  const int samples = kSplineSamplesPerControlPoint * static_cast<int>(n);
  for (int i = 0; i <= samples; ++i)
    points.push_back(splinePoint(first + (last - first) * i / samples, degree, knots, control, weights));
  return true;
}
