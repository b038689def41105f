/*
 * Computes unit normals of triangles through one cross-product helper. The display variants ask
 * the installed function for the z factor at each call, while maPlaneNormal passes 1. The
 * installed pointer is shared state, so replacing it affects the display normals computed
 * afterwards.
 */
#include "base/geom/DisplayNormals.h"

#include <cmath>
#include <initializer_list>

namespace {

constexpr double kTinyComponent = 1e-7;

double (*zMagnificationSource)() = nullptr;

double currentZMagnification() { return zMagnificationSource ? zMagnificationSource() : 1.0; }

// (P1 - P0) x (P2 - P0) with z scaled by m, normalised.
void magnifiedNormal(const Point3d& p0, const Point3d& p1, const Point3d& p2, double m, Point3d& out) {
  // Both edges run towards p0, opposite to the formula above; the two sign changes cancel in the
  // cross product.
  Point3d u{p0.x - p1.x, p0.y - p1.y, m * p0.z - m * p1.z};
  Point3d w{p0.x - p2.x, p0.y - p2.y, m * p0.z - m * p2.z};
  out = {u.y * w.z - u.z * w.y, u.z * w.x - u.x * w.z, u.x * w.y - u.y * w.x};
  maNormalizeInPlace(out);
}

Point3d vertex(const double triangle[9], int i) { return {triangle[3 * i], triangle[3 * i + 1], triangle[3 * i + 2]}; }

}  // namespace

void maSetZMagnificationSource(double (*source)()) { zMagnificationSource = source; }

void maNormalizeInPlace(Point3d& v) {
  double len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  if (len == 0.0) len = 1.0;
  for (double* c : {&v.x, &v.y, &v.z}) {
    *c /= len;
    // Clearing follows the division, so the limit is relative to the length: (0, 0, 1e-9) still
    // becomes (0, 0, 1).
    if (std::fabs(*c) < kTinyComponent) *c = 0.0;
  }
}

void maDisplayNormal(const double triangle[9], Point3d& out) {
  magnifiedNormal(vertex(triangle, 0), vertex(triangle, 1), vertex(triangle, 2), currentZMagnification(), out);
}

void maDisplayNormalPoints(const Point3d& p0, const Point3d& p1, const Point3d& p2, Point3d& out) {
  magnifiedNormal(p0, p1, p2, currentZMagnification(), out);
}

void maPlaneNormal(const double triangle[9], Point3d& out) {
  magnifiedNormal(vertex(triangle, 0), vertex(triangle, 1), vertex(triangle, 2), 1.0, out);
}
