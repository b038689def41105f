/*
 * Solves for the natural coordinates of a point by Newton iteration, starting at the element's
 * centre, and blends the corner values with the shape functions found there. Each step uses the
 * shape functions for the mapped position and their derivatives for the Jacobian, so both must
 * follow the corner order of the sign table.
 */
#include "geom/mesh/HexInterpolation.h"

#include <cmath>

namespace {

// Natural coordinates of the corners. They make each shape function 1 at its own corner and 0 at
// the others: at s = (1, 1, 1) corner 6 gives 2 * 2 * 2 / 8 = 1 and corner 0 gives 0.
constexpr double kSigns[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                 {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
constexpr int kMaxSteps = 50;
constexpr double kInsideSlack = 1e-9;

double shape(int c, const double s[3]) {
  return (1 + kSigns[c][0] * s[0]) * (1 + kSigns[c][1] * s[1]) * (1 + kSigns[c][2] * s[2]) / 8.0;
}

// d shape(c) / d s[a].
double shapeDerivative(int c, int a, const double s[3]) {
  double v = kSigns[c][a] / 8.0;
  for (int b = 0; b < 3; ++b)
    if (b != a) v *= 1 + kSigns[c][b] * s[b];
  return v;
}

double det3(const double m[3][3]) {
  return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
         m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

}  // namespace

bool elInterpolateInHexahedron(const Point3d corners[8], const double values[8], const Point3d& point, double* value) {
  double s[3] = {0.0, 0.0, 0.0};
  double size = 0.0;
  for (int c = 1; c < 8; ++c)
    size = std::fmax(size, std::fabs(corners[c].x - corners[0].x) + std::fabs(corners[c].y - corners[0].y) +
                               std::fabs(corners[c].z - corners[0].z));
  // The tolerance scales with the element: a unit cube has size 3 and gets 3e-12. Coinciding
  // corners fall back to a size of 1.
  const double tolerance = 1e-12 * (size > 0.0 ? size : 1.0);
  for (int step = 0; step < kMaxSteps; ++step) {
    // Starting from minus the point makes r the mapped position less the target, which is why the
    // step is subtracted from s below.
    double r[3] = {-point.x, -point.y, -point.z};
    double jac[3][3] = {};
    for (int c = 0; c < 8; ++c) {
      const double n = shape(c, s);
      const double xyz[3] = {corners[c].x, corners[c].y, corners[c].z};
      for (int row = 0; row < 3; ++row) {
        r[row] += n * xyz[row];
        for (int a = 0; a < 3; ++a) jac[row][a] += shapeDerivative(c, a, s) * xyz[row];
      }
    }
    if (std::fabs(r[0]) + std::fabs(r[1]) + std::fabs(r[2]) <= tolerance) {
      // The range is tested only after convergence, since earlier iterates may leave the element
      // and come back.
      for (double v : s)
        if (std::fabs(v) > 1.0 + kInsideSlack) return false;
      double sum = 0.0;
      for (int c = 0; c < 8; ++c) sum += shape(c, s) * values[c];
      *value = sum;
      return true;
    }
    const double d = det3(jac);
    if (std::fabs(d) < 1e-300) return false;
    // Cramer's rule for jac · delta = r.
    for (int a = 0; a < 3; ++a) {
      double m[3][3];
      for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) m[row][col] = col == a ? r[row] : jac[row][col];
      s[a] -= det3(m) / d;
    }
  }
  return false;
}
