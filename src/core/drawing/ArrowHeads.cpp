/*
 * Builds cone-shaped arrowheads for the ends of a polyline and draws them. A head is seven points:
 * the tip at index 0, then six points around the base. The compute step fills the caller's arrays
 * and reports which were built; drawing is a separate step that relies on this point order.
 */
#include "core/drawing/ArrowHeads.h"

#include <cmath>
#include <utility>

#include "core/drawing/DrawCallbacks.h"
#include "core/view/DataExtents.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "wingui/draw/DrawState.h"

namespace {

std::function<double()> arrowSizeSource;

constexpr double kShortestAxis = 1e-20;
constexpr double kSin60 = 0.8660254038;

Point3d scaled(const Point3d& p, double f) { return {p.x * f, p.y * f, p.z * f}; }
Point3d plus(const Point3d& a, const Point3d& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Point3d cross(const Point3d& a, const Point3d& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double norm(const Point3d& p) { return std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z); }

// The window's diagonal in view units.
double windowDiagonal() {
  int width = 0, height = 0;
  drGetWindowSize(&width, &height);
  if (width <= 0 || height <= 0) return 0.0;
  // Measured as differences of converted corners, so the view's offset cancels out and only its
  // scale remains.
  return std::hypot(maScreenToViewX(width) - maScreenToViewX(0), maScreenToViewY(height) - maScreenToViewY(0));
}

// The head at tip pointing away from `from`; the axis is taken in magnified space so the head looks
// round on the screen, and its offsets are brought back to world z.
bool buildHead(const Point3d& from, const Point3d& tip, double length, double radius, Point3d* head) {
  const double zMag = maGetZMagnification();
  Point3d axis{tip.x - from.x, tip.y - from.y, (tip.z - from.z) * zMag};
  const double axisLength = norm(axis);
  // Coinciding points give no direction. The head array is then left unwritten, so the caller must
  // heed the result.
  if (axisLength < kShortestAxis) return false;
  axis = scaled(axis, 1.0 / axisLength);
  const double tolerance = GetXYTolerance();
  // For an axis along y the usual side vector (-z, 0, x) would shrink to nothing and could not be
  // normalised. The other one works: (0, 1, 0) gives (-1, 0, 0).
  const bool alongY = std::fabs(axis.x) <= tolerance && std::fabs(axis.z) <= tolerance;
  Point3d u = alongY ? Point3d{-axis.y, axis.x, 0.0} : Point3d{-axis.z, 0.0, axis.x};
  u = scaled(u, 1.0 / norm(u));
  Point3d v = cross(axis, u);
  Point3d back = scaled(axis, -length);
  // Must follow the cross product, which needs all vectors in magnified space.
  u.z /= zMag, v.z /= zMag, back.z /= zMag;
  const Point3d centre = plus(tip, back);
  static constexpr double kCos[6] = {1, 0.5, -0.5, -1, -0.5, 0.5};
  static constexpr double kSin[6] = {0, kSin60, kSin60, 0, -kSin60, -kSin60};
  head[0] = tip;
  for (int k = 0; k < 6; ++k)
    head[k + 1] = plus(centre, plus(scaled(u, radius * kCos[k]), scaled(v, radius * kSin[k])));
  return true;
}

}  // namespace

int mwComputeArrowheads(const Point3d* vertices, int count, Point3d* startHead, Point3d* endHead, int arrowType,
                        double width, double length) {
  if (count < 2) return 0;
  // Sizes are thousandths of the window diagonal: with a diagonal of 500 view units, a length of
  // 40 becomes 20.
  const double unit = windowDiagonal() / 1000.0;
  const double headLength = length * unit, radius = width * unit;
  int built = 0;
  // Type 1 is the end, 2 the start and 4 both; other values build nothing.
  const bool start = arrowType == 2 || arrowType == 4, end = arrowType == 1 || arrowType == 4;
  if (start && startHead && buildHead(vertices[1], vertices[0], headLength, radius, startHead))
    built |= kBuiltStartHead;
  if (end && endHead && buildHead(vertices[count - 2], vertices[count - 1], headLength, radius, endHead))
    built |= kBuiltEndHead;
  return built;
}

void mwDrawArrowhead(const Point3d* head) {
  for (int k = 1; k <= 6; ++k) {
    // The modulo closes the ring: for k = 6 the last point is head[1]. The base itself stays open.
    const Point3d triangle[3] = {head[0], head[k], head[k % 6 + 1]};
    dpDrawFacet(3, triangle, nullptr, 0, nullptr, 0, 1);
    dpMoveTo(triangle[0].x, triangle[0].y, triangle[0].z);
    for (const Point3d& p : {triangle[1], triangle[2], triangle[0]}) dpDrawTo(p.x, p.y, p.z);
  }
}

bool mwBuildArrowHead(const Point3d* nodes, int count, Point3d* startHead, Point3d* endHead, int arrowType,
                      double width, double length) {
  return mwComputeArrowheads(nodes, count, startHead, endHead, arrowType, width, length) != 0;
}

void mwSetArrowSizeSource(std::function<double()> source) { arrowSizeSource = std::move(source); }

// Gives 0 until a source is set.
double mwArrowSize() { return arrowSizeSource ? arrowSizeSource() : 0.0; }
