/*
 * Finds where a contour value passes through a triangle and which listed value is the first to
 * fall in a range. Both tasks are templates on the number type, so the double and float entry
 * points share one logic and differ only in the precision of the value arithmetic. The triangle
 * test handles corners on the contour first, then the edges, which lets each later case assume
 * that the corners already tested are off the contour.
 */
#include "display/contour/TriangleContourSegment.h"

#include <algorithm>
#include <cmath>

namespace {

template <class Real>
Real valueAt(const contourlistrec& list, int i) {
  return static_cast<Real>(list.values[i].value);
}

template <class Real>
bool findFirstValue(Real lo, Real hi, contourlistrec* list, contourvalueentry** entry, Real tol, int* index) {
  if (!list || list->count() == 0) return false;
  const int n = list->count();
  // Rejects a range that lies wholly outside the list. It also ensures that the last value is not
  // below the range, so the bisection cannot end past the last entry.
  if (valueAt<Real>(*list, 0) - hi > tol || lo - valueAt<Real>(*list, n - 1) > tol) return false;
  int answer = 0;
  const Real first = valueAt<Real>(*list, 0);
  if (!(first - lo > tol || std::fabs(lo - first) <= tol)) {
    int low = 0, high = n - 1;
    answer = -1;
    while (low <= high && answer < 0) {
      const int mid = (low + high) / 2;
      const Real v = valueAt<Real>(*list, mid);
      if (v - lo > tol)
        high = mid - 1;
      else if (lo - v > tol)
        low = mid + 1;
      else
        answer = mid;
    }
    // Without a direct hit, low is the first value above lo. For 0, 10, 20, 30 with lo = 12 and
    // tolerance 0 it ends at index 2, the value 20.
    if (answer < 0) answer = low;
    // The range can fall into a gap between two values: 12 to 15 finds 20, which is too high. The
    // outputs stay untouched then.
    if (valueAt<Real>(*list, answer) - hi > tol) return false;
  }
  *entry = &list->values[answer];
  if (index) *index = answer;
  return true;
}

template <class Real>
struct TriangleCut {
  // The corners are pointed to, not copied, and are still read after start is written, so the
  // output points must not be the corner objects themselves.
  const Point3d* p[3];
  Real f[3];
  Real c, tol;

  bool onCorner(int i) const { return std::fabs(c - f[i]) <= tol; }
  bool crossesEdge(int i, int j) const {
    return c - std::min(f[i], f[j]) > tol && std::max(f[i], f[j]) - c > tol;
  }
  Point3d edgePoint(int i, int j) const {
    // The fraction of the way from corner i to corner j: values 10 and 20 with c = 12.5 give 0.25.
    // The two corner values must differ.
    const double t = static_cast<double>((c - f[i]) / (f[j] - f[i]));
    const Point3d& a = *p[i];
    const Point3d& b = *p[j];
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)};
  }

  // The segment from corner i along the contour: to corner j or k when on the contour, else to the
  // point of the opposite edge, interpolated from its lower-numbered corner; false when the contour
  // only touches corner i. Corners before i are known to be off the contour.
  bool fromCorner(int i, int j, int k, Point3d& start, Point3d& end) const {
    start = *p[i];
    // Corner j takes precedence, so a triangle with all three corners on the contour yields just
    // the edge from corner 0 to corner 1.
    if (onCorner(j)) {
      end = *p[j];
      return true;
    }
    if (onCorner(k)) {
      end = *p[k];
      return true;
    }
    if (!crossesEdge(j, k)) return false;
    end = edgePoint(std::min(j, k), std::max(j, k));
    return true;
  }

  bool segment(Point3d& start, Point3d& end) const {
    if (onCorner(0)) return fromCorner(0, 1, 2, start, end);
    if (onCorner(1)) return fromCorner(1, 2, 0, start, end);
    if (onCorner(2)) {
      if (!crossesEdge(0, 1)) return false;
      start = *p[2];
      end = edgePoint(0, 1);
      return true;
    }
    if (crossesEdge(0, 1)) {
      start = edgePoint(0, 1);
      // No corner is on the contour here, so corner 2 lies clearly on one side and exactly one of
      // its two edges is crossed as well.
      end = crossesEdge(0, 2) ? edgePoint(0, 2) : edgePoint(1, 2);
      return true;
    }
    start = edgePoint(0, 2);
    end = edgePoint(1, 2);
    return true;
  }
};

}  // namespace

bool cnFindFirstContourValue(double lo, double hi, contourlistrec* list, contourvalueentry** entry, double tol,
                             int* index) {
  return findFirstValue<double>(lo, hi, list, entry, tol, index);
}

bool cnFindFirstContourValueFloat(float lo, float hi, contourlistrec* list, contourvalueentry** entry, float tol,
                                  int* index) {
  return findFirstValue<float>(lo, hi, list, entry, tol, index);
}

bool cnGetTriangleContourSegment(const Point3d& p1, const Point3d& p2, const Point3d& p3, double f1, double f2,
                                 double f3, double c, Point3d& start, Point3d& end, double tol) {
  return TriangleCut<double>{{&p1, &p2, &p3}, {f1, f2, f3}, c, tol}.segment(start, end);
}

bool cnGetTriangleContourSegmentFloat(const Point3d& p1, const Point3d& p2, const Point3d& p3, float f1, float f2,
                                      float f3, float c, Point3d& start, Point3d& end, float tol) {
  return TriangleCut<float>{{&p1, &p2, &p3}, {f1, f2, f3}, c, tol}.segment(start, end);
}
