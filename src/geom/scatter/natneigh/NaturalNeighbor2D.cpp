/*
 * Interpolates scattered values at plan positions by finding the triangles whose circumcircles
 * hold the target and blending the nodal functions of their corners. Set-up fixes the tolerance
 * and window, triangulates, fits the nodal functions and then either prepares the Thiessen areas
 * or appends window corners and triangulates again. An evaluation walks to the containing
 * triangle, floods outward from it into a shared buffer, and turns that buffer into weights by one
 * of two methods. Everything lives in one module-wide state, so set-up must succeed before
 * evaluation, and clean-up must follow to give the tolerance back.
 */
#include "geom/scatter/natneigh/NaturalNeighbor2D.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Messages.h"
#include "base/geom/Tetrahedra.h"
#include "base/geom/TinSearch.h"
#include "base/geom/Tolerance.h"
#include "base/numerics/BandNormalEquations.h"
#include "base/numerics/LinearSolvers.h"
#include "base/progress/Progress.h"
#include "geom/scatter/natneigh/BoundingWindow.h"
#include "geom/scatter/natneigh/NaturalNeighborOptions.h"
#include "geom/scatter/natneigh/PlanarTriangulation.h"
#include "geom/scatter/natneigh/ThiessenAreas.h"
#include "geom/scatter/natneigh/ThiessenStealing.h"

// ---------------------------------------------------------------------------------------------------
// Run state
// ---------------------------------------------------------------------------------------------------
namespace {

// Vectors with one entry per point share the index of tri.points. Those with one entry per
// triangle become meaningless once the points are triangulated again.
struct NNState {
  PlanarTriangulation tri;
  std::vector<double> values;
  std::vector<double> coefficients;  // kCoefficients per point (gradient or quadratic nodal functions)
  Point3d windowMin, windowMax;
  // Stays 0 unless window corners are added, so the other modes evaluate at the exact target.
  double jitterX = 0.0, jitterY = 0.0;
  int startTriangle = -1;  // where the last location ended
  // Scratch of the circumcircle blend: weight and mark hold meaningful entries just for the
  // corners of the currently buffered triangles.
  std::vector<double> weight;
  std::vector<unsigned short> mark;
  std::vector<int> triangleStamp;  // circumcircle search: the evaluation that buffered the triangle
  int stamp = 0;
  std::vector<int> buffer;
  std::vector<int> pending;  // circumcircle search: triangles whose neighbours wait to be tried
  nbRunTolerance tolerance;
  bool stealing = false;                     // Thiessen-area stealing (method switch 1)
  std::vector<double> area;                  // stealing: every point's Thiessen area
  std::vector<std::pair<int, int>> hull;     // stealing: the hull edges (triangle, edge)
  std::vector<std::pair<int, double>> stolen;  // stealing: the neighbours' weights of one evaluation
};

// Evaluations write here too (buffer, stamps, start triangle), so even calls that seem to just
// read a value must not overlap.
NNState gRun;

constexpr int kCoefficients = 5;

// The pointer reaches into a vector that nbiFitNodalFunctions2D resizes, so it must not be kept
// across a fit.
double* coefficientsOf(int v) { return &gRun.coefficients[kCoefficients * std::size_t(v)]; }

// The function passes exactly through the point's own value; the coefficients describe just the
// departure from it. With value 10, gradient (2, -1) and an offset of (0.5, 1) the result is 10 +
// 1 - 1 = 10. No coefficients at all means constant nodal functions.
double nbiNodalFunctionValue2D(int v, double x, double y) {
  double f = gRun.values[v];
  if (gRun.coefficients.empty()) return f;
  const double* c = coefficientsOf(v);
  const double dx = x - gRun.tri.points[v].x, dy = y - gRun.tri.points[v].y;
  f += c[0] * dx + c[1] * dy;
  if (nbGetNodalFunction() == NB_QUADRATIC) f += c[2] * dx * dx + c[3] * dx * dy + c[4] * dy * dy;
  return f;
}

// The z of a circle entry serves as its squared radius. A point on the circle, or inside by no
// more than the tolerance, counts as not held.
bool insideCircle(int t, double x, double y) {
  const Point3d& c = gRun.tri.circles[t];
  return c.z - ((c.x - x) * (c.x - x) + (c.y - y) * (c.y - y)) > gmTolerance;
}

// Appends to the buffer the triangles reachable from t whose circumcircle strictly holds (x, y).
void nbiTrianglesWithPointInsideCircumcircle(int t, double x, double y) {
  // Kept across evaluations: an allocation per target cost more than the search itself.
  std::vector<int>& pending = gRun.pending;
  // The start triangle is not tested or buffered here: the caller must have stamped and buffered
  // it already, or it could be added a second time from a neighbour.
  pending.assign(1, t);
  while (!pending.empty()) {
    int at = pending.back();
    pending.pop_back();
    for (int n : gRun.tri.across[at]) {
      // A negative neighbour marks a hull edge. Triangles are stamped on acceptance only, so a
      // rejected one may be tested again from another side, which costs time but changes nothing.
      if (n < 0 || gRun.triangleStamp[n] == gRun.stamp || !insideCircle(n, x, y)) continue;
      gRun.triangleStamp[n] = gRun.stamp;
      gRun.buffer.push_back(n);
      pending.push_back(n);
    }
  }
}

// Raising the stamp makes all earlier marks stale at once, without touching the per-triangle
// array. Stamps start at 0 after a triangulation, so the first evaluation runs with 1 and finds no
// triangle marked.
void emptyBuffer() {
  if (++gRun.stamp == 0) {  // wrapped: forget every old stamp
    std::fill(gRun.triangleStamp.begin(), gRun.triangleStamp.end(), 0);
    gRun.stamp = 1;
  }
  gRun.buffer.clear();
}

void startBuffer(int t) {
  emptyBuffer();
  gRun.buffer.push_back(t);
  gRun.triangleStamp[t] = gRun.stamp;
}

// ---------------------------------------------------------------------------------------------------
// Nodal functions
// ---------------------------------------------------------------------------------------------------

// (point, squared distance) pairs of the fit of point v, by the source option, the farthest last.
std::vector<std::pair<int, double>> nodalCandidates(int v) {
  const auto& pts = gRun.tri.points;
  auto d2 = [&](int w) {
    return (pts[w].x - pts[v].x) * (pts[w].x - pts[v].x) + (pts[w].y - pts[v].y) * (pts[w].y - pts[v].y);
  };
  std::vector<std::pair<int, double>> list;
  const int source = nbGetNodalFunctionSource();
  if (source == NB_FROM_NATURAL_NEIGHBORS) {
    // The point itself goes first with distance 0; the fits skip it by that distance. If it
    // belongs to no triangle, it stays the sole candidate.
    list.push_back({v, 0.0});
    if (gRun.tri.vertexTriangle[v] < 0) return list;
    startBuffer(gRun.tri.vertexTriangle[v]);
    nbiTrianglesWithPointInsideCircumcircle(gRun.buffer[0], pts[v].x, pts[v].y);
    for (int t : gRun.buffer)
      for (int w : gRun.tri.corners[t])
        if (std::none_of(list.begin(), list.end(), [&](const auto& e) { return e.first == w; }))
          list.push_back({w, d2(w)});
  } else {
    // Points that the triangulation left without a triangle are no candidates. The point v itself
    // is one, at distance 0.
    for (int w = 0; w < int(pts.size()); ++w)
      if (gRun.tri.vertexTriangle[w] >= 0) list.push_back({w, d2(w)});
    if (source == NB_FROM_CLOSEST) {
      // The count includes v itself. Asking for 8 gives v and 7 others, and as the quadratic fit
      // leaves out the farthest, 6 rows remain for its 5 unknowns. The clamps keep a negative
      // option or a short list from running past the ends.
      std::size_t n = std::min(list.size(), std::size_t(std::max(nbGetNumClosestPoints(), 0)));
      std::partial_sort(list.begin(), list.begin() + n, list.end(),
                        [](const auto& a, const auto& b) { return a.second < b.second; });
      // The sorted part ends with the farthest point, so this branch already meets the order that
      // nbiQuadratic2D relies on.
      list.resize(n);
      return list;
    }
  }
  // Just the last place matters to the callers, so one swap replaces a full sort. The end test
  // covers an empty list.
  const auto farthest =
      std::max_element(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  if (farthest != list.end()) std::iter_swap(farthest, list.end() - 1);
  return list;
}

// Solves the 2 x 2 normal equations of a plane through the point's own value, with nearer
// candidates weighing more. On failure the coefficients are left as they were.
bool nbiGradient2D(int v) {
  std::vector<std::pair<int, double>> list = nodalCandidates(v);
  double largest = 0.0;
  for (const auto& e : list) largest = std::max(largest, e.second);
  // The reach is a tenth beyond the farthest candidate so that this one still counts. With the
  // farthest at 10, r is 11: a candidate at distance 1 weighs (10/11)^2, about 0.83, and the
  // farthest (1/110)^2, about 0.00008.
  const double r = 1.1 * std::sqrt(largest);
  const Point3d& p = gRun.tri.points[v];
  double sxx = 0, sxy = 0, syy = 0, sxf = 0, syf = 0;
  for (const auto& [w, dist2] : list) {
    // Without this, the point itself, at distance 0, would divide by zero in the weight.
    if (dist2 <= gmTolerance) continue;
    double d = std::sqrt(dist2);
    double weight = ((r - d) / (r * d)) * ((r - d) / (r * d));
    double dx = gRun.tri.points[w].x - p.x, dy = gRun.tri.points[w].y - p.y, df = gRun.values[w] - gRun.values[v];
    sxx += weight * dx * dx, sxy += weight * dx * dy, syy += weight * dy * dy;
    sxf += weight * dx * df, syf += weight * dy * df;
  }
  double det = sxx * syy - sxy * sxy;
  // The determinant vanishes when the candidates used lie on one line through the point, or when
  // there are none: the slope across that line is then undetermined.
  if (std::fabs(det) < gmTolerance) {
    utMessage(MSG_ERROR,
              "Failed computing gradients!  Try increasing number of closest neighbors in Natural Neighbor options.");
    return false;
  }
  // Cramer's rule. With sxx = syy = 2, sxy = 0, sxf = 4 and syf = -2 the determinant is 4 and the
  // gradient (2, -1).
  coefficientsOf(v)[0] = (syy * sxf - sxy * syf) / det;
  coefficientsOf(v)[1] = (sxx * syf - sxy * sxf) / det;
  return true;
}

// The weighted quadratic fit over the candidates but the farthest, whose distance sets the weights'
// reach (it would weigh 0); candidates on the point itself are left out.
bool nbiQuadratic2D(int v) {
  const std::vector<std::pair<int, double>> list = nodalCandidates(v);
  DoubleMatrix matrix;
  std::vector<double> rhs, solution;
  mxClearBandSystem(matrix, rhs, kCoefficients);
  const Point3d& p = gRun.tri.points[v];
  const double r = list.empty() ? 0.0 : std::sqrt(list.back().second);
  // Written as k + 1 < size because size() - 1 would wrap round to a huge number for an empty
  // list.
  for (std::size_t k = 0; k + 1 < list.size(); ++k) {
    const auto& [w, dist2] = list[k];
    if (dist2 <= gmTolerance) continue;
    const double d = std::sqrt(dist2);
    const double weight = ((r - d) / (r * d)) * ((r - d) / (r * d));
    const double dx = gRun.tri.points[w].x - p.x, dy = gRun.tri.points[w].y - p.y;
    // The order of these terms fixes the meaning of the stored coefficients and must match
    // nbiNodalFunctionValue2D. There is no constant term, since the surface is held to the point's
    // own value.
    const double phi[kCoefficients] = {dx, dy, dx * dx, dx * dy, dy * dy};
    mxAddWeightedRow(matrix, rhs, phi, kCoefficients, weight, gRun.values[w] - gRun.values[v]);
  }
  if (!mxSolveBandSymmetric(matrix, solution, rhs, kCoefficients, kCoefficients)) {
    utMessage(MSG_ERROR,
              "Failed computing quadratics!  Try increasing number of closest neighbors in Natural Neighbor options.");
    return false;
  }
  std::copy(solution.begin(), solution.end(), coefficientsOf(v));
  return true;
}

// Fits every point from first on; progress is shown above 100 points. False at the first failure
// unless failures are tolerated (the window corners).
bool nbiFitNodalFunctions2D(int first, bool tolerateFailures) {
  const int n = int(gRun.tri.points.size());
  // On the second call, for the window corners, this keeps the coefficients of the data points and
  // adds zeros for the new ones.
  gRun.coefficients.resize(kCoefficients * std::size_t(n), 0.0);
  const bool quadratic = nbGetNodalFunction() == NB_QUADRATIC;
  EProgress progress;
  const bool show = n - first > 100;
  if (show) progress.Begin("Computing nodal functions", 0.01);
  // Gives about 40 progress steps: 1000 points report at every 25th.
  const int every = std::max((n - first) / 40, 1);
  for (int v = first; v < n; ++v) {
    // A point outside the triangulation counts as fitted and keeps zero coefficients. A tolerated
    // failure ends the same way, with a constant nodal function, though its message is still
    // issued.
    const bool fitted = gRun.tri.vertexTriangle[v] < 0 || (quadratic ? nbiQuadratic2D(v) : nbiGradient2D(v));
    if (!fitted && !tolerateFailures) return false;
    if (show && (v - first) % every == 0) progress.Update(double(v - first) / (n - first));
  }
  return true;
}

bool triangulate() {
  if (!gmTriangulatePoints(gRun.tri.points, gRun.tri)) {
    utMessage(MSG_ERROR, "Interpolation failed because triangulization couldn't be performed.");
    return false;
  }
  // Triangle numbers change with each triangulation, so old stamps could mark the wrong triangles
  // as visited.
  gRun.triangleStamp.assign(gRun.tri.corners.size(), 0);
  gRun.stamp = 0;
  return true;
}

// Circumcircle coordinates of the buffered triangles at p, blended over the nodal functions.
double nbiWatsonInterpolate2D(double x, double y) {
  // Clears just the corners this evaluation touches, so the cost does not grow with the number of
  // points. A mark then goes from 0 (raw area) to 1 (smoothed) to 2 (blended), which makes a
  // corner shared by several triangles count once in each pass.
  for (int t : gRun.buffer)
    for (int v : gRun.tri.corners[t]) gRun.weight[v] = 0.0, gRun.mark[v] = 0;
  const Point3d p{x, y, 0.0};
  double total = 0.0;
  for (int t : gRun.buffer) {
    const auto& c = gRun.tri.corners[t];
    const Point3d& g = gRun.tri.circles[t];
    Point3d centre[3];  // of (p, P1, P2), (p, P2, P3), (p, P3, P1)
    for (int k = 0; k < 3; ++k) {
      double r2;
      gmCircumcircle2D(p, gRun.tri.points[c[k]], gRun.tri.points[c[(k + 1) % 3]], centre[k].x, centre[k].y, r2,
                       gmTolerance);
    }
    // The area is signed, and the sign must be kept: where a partial triangle overshoots the true
    // cell, the negative share from another buffered triangle cancels the excess.
    auto area = [&](const Point3d& u, const Point3d& w) {
      return 0.5 * ((u.y - g.y) * (w.x - g.x) - (u.x - g.x) * (w.y - g.y));
    };
    for (int k = 0; k < 3; ++k) {
      // Corner k takes the area between the circumcentre g and the two new centres whose triangles
      // contain that corner, those of its two adjoining edges.
      double a = area(centre[k], centre[(k + 2) % 3]);
      gRun.weight[c[k]] += a;
      total += a;
    }
  }
  double sum = 0.0;
  for (int t : gRun.buffer) {
    for (int v : gRun.tri.corners[t]) {
      if (gRun.mark[v] != 0) continue;
      gRun.mark[v] = 1;
      double s = gRun.weight[v] / total;
      // Smoothing breaks the sum of 1, hence the second division by sum. Shares 0.5, 0.25 and 0.25
      // become 0.5, 0.156 and 0.156, adding to 0.8125, and end as about 0.615, 0.192 and 0.192.
      gRun.weight[v] = s * s * (3 - 2 * s);
      sum += gRun.weight[v];
    }
  }
  double result = 0.0;
  for (int t : gRun.buffer) {
    for (int v : gRun.tri.corners[t]) {
      if (gRun.mark[v] != 1) continue;
      gRun.mark[v] = 2;
      result += gRun.weight[v] / sum * nbiNodalFunctionValue2D(v, x, y);
    }
  }
  return result;
}

// Thiessen-area stealing: the neighbours' lost areas weigh their nodal functions at (x, y).
double nbiStolenAreaBlend(const std::vector<std::pair<int, int>>& visibleHull, double x, double y) {
  nbiStolenAreaWeights(gRun.tri, gRun.area, gRun.buffer, visibleHull, {x, y, 0.0}, gRun.windowMin, gRun.windowMax,
                       gRun.stolen);
  double sum = 0.0, result = 0.0;
  for (const auto& [v, w] : gRun.stolen) sum += w;
  // No neighbour lost any area, so there is nothing to blend and the division below would be by
  // zero.
  if (sum == 0.0) return nbOutsideHullValue();
  for (const auto& [v, w] : gRun.stolen) result += w / sum * nbiNodalFunctionValue2D(v, x, y);
  return result;
}

// Outside the hull: the point steals from the hull vertices whose cells it reaches, over the hull
// edges it sees and the triangles whose circumcircles hold it.
double nbiExtrapolatePointOutsideConvexHull(double x, double y) {
  std::vector<std::pair<int, int>> visible;
  for (const auto& [t, e] : gRun.hull) {
    const Point3d& a = gRun.tri.points[gRun.tri.corners[t][e]];
    const Point3d& b = gRun.tri.points[gRun.tri.corners[t][(e + 1) % 3]];
    // The sine of the angle from the edge to the direction of the point, hence independent of
    // lengths. For the edge (0,0) to (2,0), the point (1,-1) gives -2 / (2 * 1.414) = -0.707 and
    // is seen; (1,1) gives +0.707 and is not. Points nearly in line with the edge are not counted
    // as seeing it.
    const double turn = ((b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x)) /
                        (std::hypot(b.x - a.x, b.y - a.y) * std::hypot(x - a.x, y - a.y));
    if (turn < -1.74e-6) visible.push_back({t, e});
  }
  // No triangle contains the point, so the buffer starts empty instead of with a containing
  // triangle, and it may stay empty.
  emptyBuffer();
  for (const auto& [t, e] : visible) {
    // Each visible hull triangle can seed its own flood. The stamp skips one that an earlier flood
    // reached or that shows two visible edges.
    if (gRun.triangleStamp[t] == gRun.stamp || !insideCircle(t, x, y)) continue;
    gRun.triangleStamp[t] = gRun.stamp;
    gRun.buffer.push_back(t);
    nbiTrianglesWithPointInsideCircumcircle(t, x, y);
  }
  return nbiStolenAreaBlend(visible, x, y);
}

// The edges of the triangulation's hull, which an outside point looks across.
void nbiCreateEdgeListOfConvexHull() {
  // Edge e runs from corner e to corner e + 1, the convention by which the extrapolation reads its
  // end points.
  gRun.hull.clear();
  for (int t = 0; t < int(gRun.tri.corners.size()); ++t)
    for (int e = 0; e < 3; ++e)
      if (gRun.tri.across[t][e] < 0) gRun.hull.push_back({t, e});
}

void nbiFreeConvexHullEdgeList() { gRun.hull = {}; }

// Stealing needs every point's Thiessen area and the hull edges.
void prepareStealing() {
  // Needs the triangulation and the widened window in place. Points without a triangle keep area
  // 0.
  const int n = int(gRun.tri.points.size());
  gRun.area.assign(n, 0.0);
  for (int v = 0; v < n; ++v)
    if (gRun.tri.vertexTriangle[v] >= 0) gRun.area[v] = nbiThiessenArea(gRun.tri, v, gRun.windowMin, gRun.windowMax);
  nbiCreateEdgeListOfConvexHull();
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Set-up, evaluation, clean-up
// ---------------------------------------------------------------------------------------------------
bool nbSetUpNaturalNeighborInterpolation(const std::vector<Point3d>& points, const std::vector<double>& values,
                                         const nbTargetExtents* target, bool planView,
                                         const nbCornerEstimate& cornerEstimate) {
  // Ends any earlier run first, so that the tolerance saved below is the program's own and not the
  // one that run had set.
  nbFreeNaturalNeighborInterpolation();
  if (points.empty()) {
    utMessage(MSG_ERROR, "Interpolation failed because triangulization couldn't be performed.");
    return false;
  }
  nbWindow window;
  for (const Point3d& p : points) window.include(p);
  window.include(target);
  // Taken from the union box before widening, so the percent option does not alter it: a plan
  // diagonal of 1000 gives 1e-7. It has to be set before triangulating and fitting, which work
  // under this tolerance.
  gRun.tolerance.set(1e-10 * window.diagonal(false));
  window.widen(nbGetBoundingWindowPercent());
  gRun.windowMin = window.min;
  gRun.windowMax = window.max;
  if (!nbiInitializeThiessBoundData(gRun.buffer, gRun.stolen)) return false;

  gRun.tri.points = points;
  gRun.values = values;
  if (!triangulate()) return false;
  const bool fitted = nbGetNodalFunction() != NB_CONSTANT;
  // The data points are fitted before the corners exist, so the estimates at the corners do not
  // influence their nodal functions.
  if (fitted && !nbiFitNodalFunctions2D(0, false)) return false;
  gRun.startTriangle = -1;

  gRun.stealing = nbGetSibsonMode() != 0;
  if (gRun.stealing) prepareStealing();
  // Corners serve the circumcircle method alone; under stealing, outside points are handled by
  // nbiExtrapolatePointOutsideConvexHull.
  if (!gRun.stealing && nbGetExtrapolateBeyondHull() && cornerEstimate) {
    const Point3d& a = gRun.windowMin;
    const Point3d& b = gRun.windowMax;
    const double z = planView ? 0.0 : a.z;
    const int first = int(gRun.tri.points.size());
    for (const Point3d& corner : {Point3d{a.x, a.y, z}, Point3d{b.x, a.y, z}, Point3d{b.x, b.y, z}, Point3d{a.x, b.y, z}}) {
      // Value and point are appended together to keep their indices equal, and at the end, so the
      // coefficients already fitted still belong to their points.
      gRun.values.push_back(cornerEstimate(corner.x, corner.y));
      gRun.tri.points.push_back(corner);
    }
    if (!triangulate()) return false;
    // The result is ignored on purpose: a corner that cannot be fitted simply contributes its
    // constant estimate.
    if (fitted) nbiFitNodalFunctions2D(first, true);
    gRun.jitterX = nbJitterAmplitude(b.x - a.x);
    gRun.jitterY = nbJitterAmplitude(b.y - a.y);
  }
  // Sized last, because the corners may have added four points.
  gRun.weight.assign(gRun.tri.points.size(), 0.0);
  gRun.mark.assign(gRun.tri.points.size(), 0);
  return true;
}

double nbNaturalNeighbor2D(double x, double y) {
  if (gRun.tri.corners.empty()) return nbOutsideHullValue();
  // Successive targets tend to lie close together, so starting where the last one was found keeps
  // the walk short.
  const int start = gRun.startTriangle >= 0 ? gRun.startTriangle : 0;
  // The window corners cover every target, but the jitter could push a target on the window's edge
  // just past it: a coordinate jittered out of the window is jittered the other way.
  const auto jittered = [](double value, double amplitude, double low, double high) {
    // Mirrors the move about the original value. With the upper edge at 10, a target at 10 moved
    // to 10.000001 is placed at 9.999999 instead.
    const double moved = nbJittered(value, amplitude);
    return moved < low || moved > high ? 2.0 * value - moved : moved;
  };
  const double jx = jittered(x, gRun.jitterX, gRun.windowMin.x, gRun.windowMax.x);
  const double jy = jittered(y, gRun.jitterY, gRun.windowMin.y, gRun.windowMax.y);
  PlanarTriangulationAccess access(gRun.tri);
  bool outside = false, steppedOffHull = false;
  int t = trWalkToPoint(access, start, jx, jy, outside, steppedOffHull);
  // The Delaunay triangulation is convex: a walk that steps off it has shown the point outside.
  if (outside && !steppedOffHull) t = trFindTriangleLinear(access, jx, jy, outside);
  if (outside && gRun.stealing && nbGetExtrapolateBeyondHull()) return nbiExtrapolatePointOutsideConvexHull(x, y);
  if (outside) {
    // With extrapolation on, the corners should enclose each target, so landing here is reported.
    // With it off, an outside point is an ordinary case and passes silently.
    if (nbGetExtrapolateBeyondHull())
      utMessage(MSG_ERROR,
                "Error: Point found outside convex hull of data point using Watson's Natural Neighbor Coordinates.  "
                "It shouldn't do that");
    return nbOutsideHullValue();
  }
  // Remembered only for targets inside, so a miss leaves the previous start in place.
  gRun.startTriangle = t;
  startBuffer(t);
  nbiTrianglesWithPointInsideCircumcircle(t, jx, jy);
  for (int b : gRun.buffer) {
    for (int v : gRun.tri.corners[b]) {
      const Point3d& p = gRun.tri.points[v];
      // Compares the target as given, not as jittered, and one axis at a time. It must come before
      // the blend: a target on a data point has no proper circumcircle with that point.
      if (std::fabs(p.x - x) < gmTolerance && std::fabs(p.y - y) < gmTolerance) return gRun.values[v];
    }
  }
  // An inside point looks across no hull edge, hence the empty list.
  return gRun.stealing ? nbiStolenAreaBlend({}, x, y) : nbiWatsonInterpolate2D(jx, jy);
}

void nbFreeNaturalNeighborInterpolation() {
  // Must come before the state is reset, since the saved tolerance is part of that state and would
  // be lost with it.
  gRun.tolerance.restore();
  nbiFreeThiessBoundData(gRun.buffer, gRun.stolen);
  nbiFreeConvexHullEdgeList();
  gRun = NNState{};
}

int nbPointCount2D() { return int(gRun.tri.points.size()); }

const double* nbNodalCoefficients2D(int point) {
  // The whole group of five must exist: with 3 points there are 15 coefficients, so point 2 passes
  // (15) and point 3 does not (20). Constant nodal functions store none, so each index gives null.
  // The pointer is good until the next set-up or clean-up.
  if (point < 0 || kCoefficients * std::size_t(point + 1) > gRun.coefficients.size()) return nullptr;
  return coefficientsOf(point);
}
