/*
 * Clips a closed ring against a rectangle, edge by edge. clipEdge finds the parameters, 0 at the
 * edge's start and 1 at its end, where the edge enters and leaves the x and y bands, and their
 * order decides which entry, exit, end or corner vertices are appended. Edges must run in ring
 * order, since each leaves its start point to the edge before it.
 */
#include "base/geom/PolygonClip.h"

#include <algorithm>
#include <limits>
#include <new>

#include "base/Messages.h"

namespace {

constexpr double kHuge = std::numeric_limits<double>::max();
constexpr std::size_t kGrowthStep = 25;

// Entry and exit boundaries of one axis for an edge starting at c with increment d.
struct AxisBounds {
  double in, out;
};

// For an edge parallel to the band and outside it, out is the bound on the edge's side, so that
// the turning vertex falls on the right corner.
AxisBounds axisBounds(double d, double c, double lo, double hi) {
  if (d > 0.0 || (d == 0.0 && c > hi)) return {lo, hi};
  return {hi, lo};
}

double exitParameter(double d, double c, double out, double lo, double hi) {
  if (d != 0.0) return (out - c) / d;
  return lo <= c && c <= hi ? kHuge : -kHuge;
}

double entryParameter(double d, double c, double in) { return d != 0.0 ? (in - c) / d : -kHuge; }

// Appends the output vertices contributed by the edge a -> b; false when an append fails.
bool clipEdge(const Point3d& a, const Point3d& b, std::vector<Point3d>& out, double xmin, double xmax,
              double ymin, double ymax) {
  double dx = b.x - a.x, dy = b.y - a.y;
  AxisBounds bx = axisBounds(dx, a.x, xmin, xmax);
  AxisBounds by = axisBounds(dy, a.y, ymin, ymax);
  double toutX = exitParameter(dx, a.x, bx.out, xmin, xmax);
  double toutY = exitParameter(dy, a.y, by.out, ymin, ymax);
  double tout1 = std::min(toutX, toutY), tout2 = std::max(toutX, toutY);
  if (tout2 <= 0.0) return true;
  double tinX = entryParameter(dx, a.x, bx.in);
  double tinY = entryParameter(dy, a.y, by.in);
  double tin2 = std::max(tinX, tinY);
  bool ok = true;
  // The edge leaves one band before it enters the other and so misses the rectangle. With 0 to 10
  // on both axes, (-5, 5) to (5, 25) leaves y at 0.25 and enters x at 0.5, which adds the corner
  // (0, 10).
  if (tout1 < tin2) {
    if (0.0 < tout1 && tout1 <= 1.0)
      ok = tinX < tinY ? cpiOutputVert(out, bx.out, by.in) : cpiOutputVert(out, bx.in, by.out);
  } else if (0.0 < tout1 && tin2 <= 1.0) {
    if (0.0 < tin2)
      ok = tinX > tinY ? cpiOutputVert(out, bx.in, a.y + tinX * dy) : cpiOutputVert(out, a.x + tinY * dx, by.in);
    if (ok && tout1 < 1.0)
      ok = toutX < toutY ? cpiOutputVert(out, bx.out, a.y + toutX * dy)
                         : cpiOutputVert(out, a.x + toutY * dx, by.out);
    else if (ok)
      ok = cpiOutputVert(out, b.x, b.y);
  }
  // An edge that has passed both exits ends diagonally beyond a corner, and the output has to turn
  // there.
  if (ok && 0.0 < tout2 && tout2 <= 1.0) ok = cpiOutputVert(out, bx.out, by.out);
  return ok;
}

}  // namespace

bool cpiOutputVert(std::vector<Point3d>& out, double x, double y) {
  try {
    if (out.size() == out.capacity()) out.reserve(out.capacity() + kGrowthStep);
    out.push_back({x, y, 0.0});
    return true;
  } catch (const std::bad_alloc&) {
    utOutOfMemory("cpiOutputVert");
    return false;
  }
}

bool gmClipMpoint3PolyToRect(const Point3d* points, int n, std::vector<Point3d>& out, double xmax,
                             double xmin, double ymax, double ymin) {
  // out is replaced before points is read, so points must not lie in out.
  out = std::vector<Point3d>();
  try {
    out.reserve(kGrowthStep);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("gmClipMpoint3PolyToRect");
    return false;
  }
  for (int i = 0; i < n; ++i) {
    if (!clipEdge(points[i], points[(i + 1) % n], out, xmin, xmax, ymin, ymax)) {
      // The clip cannot go on without its output; give back nothing rather than a partial ring.
      out = std::vector<Point3d>();
      return false;
    }
  }
  out.shrink_to_fit();
  return true;
}
