/*
 * Answers plan-view questions about lines and segments from cross and dot products, plus one
 * closest-point search in 3D. Several line tests go through leftNormal, whose failure marks a line
 * too short to have a direction; the caller then applies its own fallback. The side tests compare
 * signed distances along that normal, with a shortcut by squares where the answer is clear, and
 * the triangle tests combine line tests over the three edges. The G forms only supply gmTolerance.
 */
#include "base/geom/Lines.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/geom/PointTests.h"
#include "base/geom/Tolerance.h"

namespace {

// Below this sine (about 1e-4 degree) a turn counts as collinear.
constexpr double kCollinearSine = 1.74e-6;

// Bounds only t, the parameter on p, so the crossing may lie beyond q0 or q1; x and y are written
// only on success. With p (0,0)-(4,0) and q (1,1)-(1,2), den is 4 and t is 0.25, giving (1,0).
template <class P>
bool segmentCrossesLine(const P& p0, const P& p1, const P& q0, const P& q1, double& x, double& y,
                        double tol) {
  double d1x = p1.x - p0.x, d1y = p1.y - p0.y;
  double d2x = q1.x - q0.x, d2y = q1.y - q0.y;
  double den = d2y * d1x - d2x * d1y;
  // den is the product of both lengths and the sine between them, so tol is weighed against an
  // area here; the separate zero test protects the division when tol is 0.
  if (std::fabs(den) < tol || den == 0.0) return false;
  double t = ((q0.x - p0.x) * d2y + (p0.y - q0.y) * d2x) / den;
  if (t < 0.0 || t > 1.0) return false;
  x = p0.x + t * d1x;
  y = p0.y + t * d1y;
  return true;
}

// Unit left normal of a -> b in plan view and the plan length; false when the length is at most tol.
bool leftNormal(const Point3d& a, const Point3d& b, double tol, double& nx, double& ny) {
  double dx = b.x - a.x, dy = b.y - a.y;
  double len = std::sqrt(dx * dx + dy * dy);
  if (len <= tol || len == 0.0) return false;
  nx = -dy / len;
  ny = dx / len;
  return true;
}

// Projection of (x, y) on segment a-b clamped to its ends: the parameter (0 with a for a segment no
// longer than tol) and the projected point.
double projectOntoSegment(double ax, double ay, double bx, double by, double x, double y, double tol,
                          double& px, double& py) {
  double dx = bx - ax, dy = by - ay;
  double len2 = dx * dx + dy * dy;
  if (std::sqrt(len2) <= tol || len2 == 0.0) {
    px = ax;
    py = ay;
    return 0.0;
  }
  double t = ((x - ax) * dx + (y - ay) * dy) / len2;
  double tc = std::clamp(t, 0.0, 1.0);
  px = ax + tc * dx;
  py = ay + tc * dy;
  // The parameter goes back unclamped: 1.5 tells that the foot lies past b, although (px, py) is b
  // itself.
  return t;
}

double distanceToSegment(double ax, double ay, double bx, double by, double x, double y, double tol) {
  double px, py;
  projectOntoSegment(ax, ay, bx, by, x, y, tol, px, py);
  return std::hypot(x - px, y - py);
}

// Shared rule of the side tests: signed distances of the point (dP) and of the reference (dC).
struct SideDistances {
  // When set, a-b had no usable direction and dP and dC are mere fillers, so callers test this
  // first.
  bool shortLine;
  double dP, dC;
};

SideDistances sideDistances(const Point3d& a, const Point3d& b, const Point3d& c, double x, double y,
                            double tol) {
  double nx, ny;
  if (!leftNormal(a, b, tol, nx, ny)) return {true, 0.0, 0.0};
  return {false, nx * (x - a.x) + ny * (y - a.y), nx * (c.x - a.x) + ny * (c.y - a.y)};
}

bool sameStrictSide(double u, double v) { return (u < 0.0 && v < 0.0) || (u > 0.0 && v > 0.0); }

// Whether a point at offset (px, py) from a, with the cross product of a -> b and the offset, lies
// clearly farther than tol from the line: by a margin (kSideSlack of the offset) far above what the
// rounding of this cross product and of the unit normal's distance can differ. Squares, so no root.
bool clearlyOffLine(double cross, double len2, double px, double py, double tol) {
  constexpr double kSideSlack = 1e-12;
  const double slack = std::max(tol, 0.0) + kSideSlack * (std::fabs(px) + std::fabs(py));
  // The distance is |cross| / sqrt(len2), so comparing squares asks whether it exceeds slack:
  // cross 6 and len2 4 mean distance 3.
  const double bound = (1.0 + 1e-9) * slack * slack * len2, square = cross * cross;
  // The range checks refuse squares that underflowed or overflowed; NaN fails the comparisons too,
  // and the unit normal then decides.
  return slack >= 1e-150 && bound >= std::numeric_limits<double>::min() && square > bound &&
         square <= std::numeric_limits<double>::max();
}

// The side test without the unit normal's square root and two divisions where both points lie
// clearly off a line clearly longer than tol: the same answer, from the signs of the cross
// products. False when the unit normal must decide.
bool clearSide(const Point3d& a, const Point3d& b, const Point3d& c, double x, double y, double tol, bool& same) {
  const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  const double px = x - a.x, py = y - a.y, cx = c.x - a.x, cy = c.y - a.y;
  const double crossP = dx * py - dy * px, crossC = dx * cy - dy * cx;
  // The negated form also sends NaN to the slower path. The line must be longer than twice tol,
  // well clear of the lengths leftNormal rejects.
  if (!(len2 > 4.0 * tol * tol) || !clearlyOffLine(crossP, len2, px, py, tol) ||
      !clearlyOffLine(crossC, len2, cx, cy, tol))
    return false;
  same = (crossP > 0.0) == (crossC > 0.0);
  return true;
}

}  // namespace

bool gmSegmentCrossesLine2D(const Point2d& p0, const Point2d& p1, const Point2d& q0, const Point2d& q1,
                            Point2d& out, double tol) {
  return segmentCrossesLine(p0, p1, q0, q1, out.x, out.y, tol);
}

bool gmSegmentCrossesLine(const Point3d& p0, const Point3d& p1, const Point3d& q0, const Point3d& q1,
                          Point3d& out, double tol) {
  if (!segmentCrossesLine(p0, p1, q0, q1, out.x, out.y, tol)) return false;
  out.z = 0.0;
  return true;
}

bool gmSegmentCrossesLine2DG(const Point2d& p0, const Point2d& p1, const Point2d& q0, const Point2d& q1,
                             Point2d& out) {
  return gmSegmentCrossesLine2D(p0, p1, q0, q1, out, gmTolerance);
}

bool gmSegmentCrossesLineG(const Point3d& p0, const Point3d& p1, const Point3d& q0, const Point3d& q1,
                           Point3d& out) {
  return gmSegmentCrossesLine(p0, p1, q0, q1, out, gmTolerance);
}

bool gmSegmentsIntersect(const Point3d& a0, const Point3d& a1, const Point3d& b0, const Point3d& b1,
                         double& x, double& y, double& zA, double& zB, double tol, double* tB) {
  // A gap of more than tol between the bounding boxes in x or y rules out a meeting before any
  // division.
  if (std::min(a0.x, a1.x) - std::max(b0.x, b1.x) > tol ||
      std::min(b0.x, b1.x) - std::max(a0.x, a1.x) > tol ||
      std::min(a0.y, a1.y) - std::max(b0.y, b1.y) > tol ||
      std::min(b0.y, b1.y) - std::max(a0.y, a1.y) > tol)
    return false;
  double dAx = a1.x - a0.x, dAy = a1.y - a0.y;
  double dBx = b1.x - b0.x, dBy = b1.y - b0.y;
  double den = dBy * dAx - dBx * dAy;
  if (std::fabs(den) < tol || den == 0.0) return false;
  double s = ((a0.y - b0.y) * dBx + (b0.x - a0.x) * dBy) / den;
  // tol is a distance but s a fraction of the length: with tol 0.01 and length 2 the allowance is
  // 0.005 at each end. The length cannot be zero here, as den would have been zero.
  double slackA = tol / std::hypot(dAx, dAy);
  if (s < -slackA || s > 1.0 + slackA) return false;
  // Dividing by the larger component of b avoids a zero divisor for horizontal or vertical
  // segments.
  double t = std::fabs(dBx) > std::fabs(dBy) ? (s * dAx + a0.x - b0.x) / dBx
                                             : (s * dAy + a0.y - b0.y) / dBy;
  double slackB = tol / std::hypot(dBx, dBy);
  if (t < -slackB || t > 1.0 + slackB) return false;
  // Outputs are written only after both range tests pass. s and t may lie slightly outside 0 to 1,
  // so the point and the z values can be extrapolated a little past an end.
  x = b0.x + t * dBx;
  y = b0.y + t * dBy;
  zB = b0.z + t * (b1.z - b0.z);
  zA = a0.z + s * (a1.z - a0.z);
  if (tB) *tB = t;
  return true;
}

int gmTurnDirection(const Point3d& a, const Point3d& b, const Point3d& c) {
  // Both vectors start at b, so the cross product of b -> c and b -> a is positive for a left
  // turn: (0,0), (1,0), (1,1) give sine 1.
  double ux = c.x - b.x, uy = c.y - b.y;
  double vx = a.x - b.x, vy = a.y - b.y;
  double lengths = std::hypot(ux, uy) * std::hypot(vx, vy);
  if (lengths == 0.0) return GM_TURN_STRAIGHT;
  double sine = (ux * vy - uy * vx) / lengths;
  if (sine > kCollinearSine) return GM_TURN_LEFT;
  if (sine < -kCollinearSine) return GM_TURN_RIGHT;
  // Among collinear points, legs from b that point the same way mean the path doubles back over
  // itself.
  return (vx * ux + vy * uy) / lengths >= 0.0 ? GM_TURN_BACK : GM_TURN_STRAIGHT;
}

bool gmIsLeftOrStraight(const Point3d& a, const Point3d& b, const Point3d& c) {
  int turn = gmTurnDirection(a, b, c);
  return turn == GM_TURN_LEFT || turn == GM_TURN_STRAIGHT;
}

bool gmIsLeftTurn(const Point3d& a, const Point3d& b, const Point3d& c) {
  return gmTurnDirection(a, b, c) == GM_TURN_LEFT;
}

bool gmPointOnLine(const Point3d& a, const Point3d& b, double x, double y, double tol) {
  double nx, ny;
  if (!leftNormal(a, b, tol, nx, ny)) return gmPointsCoincide2D(a.x, a.y, x, y);
  return std::fabs(nx * x + ny * y - nx * b.x - ny * b.y) <= tol;
}

bool gmPointOnLineG(const Point3d& a, const Point3d& b, double x, double y) {
  return gmPointOnLine(a, b, x, y, gmTolerance);
}

bool gmPointOnSegment(const Point3d& a, const Point3d& b, double x, double y) {
  double tol = gmTolerance;
  if (x < std::min(a.x, b.x) - tol || x > std::max(a.x, b.x) + tol || y < std::min(a.y, b.y) - tol ||
      y > std::max(a.y, b.y) + tol)
    return false;
  return gmPointOnLineG(a, b, x, y);
}

bool gmPointOnSideOfLine(const Point3d& a, const Point3d& b, const Point3d& c, double x, double y,
                         double tol, double* dist) {
  // The shortcut yields no distance, so it serves only callers that pass no dist.
  if (bool same = false; !dist && clearSide(a, b, c, x, y, tol, same)) return same;
  SideDistances d = sideDistances(a, b, c, x, y, tol);
  // This return and the next leave dist untouched, even when the answer here is true.
  if (d.shortLine) return gmPointsCoincide2D(a.x, a.y, x, y);
  if (std::fabs(d.dC) <= tol) return false;
  double magnitude = std::fabs(d.dP);
  if (magnitude <= tol) {
    // The answer is true on either side here, so only the sign of dist tells whether the point is
    // past the line.
    if (dist) *dist = d.dC * d.dP < 0.0 ? magnitude : -magnitude;
    return true;
  }
  bool same = sameStrictSide(d.dP, d.dC);
  if (dist) *dist = same ? -magnitude : magnitude;
  return same;
}

bool gmPointOnSideOfLineG(const Point3d& a, const Point3d& b, const Point3d& c, double x, double y) {
  return gmPointOnSideOfLine(a, b, c, x, y, gmTolerance, nullptr);
}

bool gmPointStrictlyOnSideOfLine(const Point3d& a, const Point3d& b, const Point3d& c, double x, double y,
                                 double tol) {
  SideDistances d = sideDistances(a, b, c, x, y, tol);
  if (d.shortLine) return gmPointsCoincide2D(a.x, a.y, x, y);
  if (std::fabs(d.dP) <= tol) return false;
  // Unlike in gmPointOnSideOfLine, c may lie within tol of the line; only a dC of exactly 0 fails
  // here for every point.
  return sameStrictSide(d.dP, d.dC);
}

bool gmPointInTriangle2D(const Point3d& a, const Point3d& b, const Point3d& c, double x, double y,
                         double tol) {
  // Each edge takes the opposite vertex as reference, so the triangle may run clockwise or
  // counter-clockwise.
  return gmPointOnSideOfLine(a, b, c, x, y, tol, nullptr) &&
         gmPointOnSideOfLine(b, c, a, x, y, tol, nullptr) &&
         gmPointOnSideOfLine(c, a, b, x, y, tol, nullptr);
}

bool gmPointInTriangle2DG(const Point3d& a, const Point3d& b, const Point3d& c, double x, double y) {
  return gmPointInTriangle2D(a, b, c, x, y, gmTolerance);
}

bool gmTriangleIsDegenerate2D(const Point3d& a, const Point3d& b, const Point3d& c, double tol) {
  // One edge is not enough: for (0,0), (1,0), (10,0.05) and tol 0.01, c is 0.05 from line ab, yet
  // a is about 0.0056 from line bc, so the triangle is degenerate.
  return gmPointOnLine(a, b, c.x, c.y, tol) || gmPointOnLine(b, c, a.x, a.y, tol) ||
         gmPointOnLine(c, a, b.x, b.y, tol);
}

bool gmTriangleIsDegenerate2DG(const Point3d& a, const Point3d& b, const Point3d& c) {
  return gmTriangleIsDegenerate2D(a, b, c, gmTolerance);
}

bool gmLineEquation2D(const Point3d& a, const Point3d& b, double& la, double& lb, double& lc, double tol) {
  double nx, ny;
  if (!leftNormal(a, b, tol, nx, ny)) return false;
  la = nx;
  lb = ny;
  // As (la, lb) is a unit vector, putting a point into the equation gives its signed distance:
  // (0,2)-(4,2) gives y - 2 = 0.
  lc = -(la * a.x + lb * a.y);
  return true;
}

double gmSignedDistanceToLine(const Point3d& a, const Point3d& b, double x, double y, double tol) {
  double nx, ny;
  // The fallback distance has no side and is never negative, so its sign says nothing about left
  // or right.
  if (!leftNormal(a, b, tol, nx, ny)) return std::hypot(x - a.x, y - a.y);
  return nx * (x - a.x) + ny * (y - a.y);
}

double gmDistanceToSegment2D(const Point3d& a, const Point3d& b, double x, double y, double tol) {
  return distanceToSegment(a.x, a.y, b.x, b.y, x, y, tol);
}

double gmDistanceToSegment2DG(const Point3d& a, const Point3d& b, double x, double y) {
  return gmDistanceToSegment2D(a, b, x, y, gmTolerance);
}

double gmDistanceToSegmentPairsG(const Point2d& a, const Point2d& b, const Point2d& p) {
  return distanceToSegment(a.x, a.y, b.x, b.y, p.x, p.y, gmTolerance);
}

int gmDistanceToSegmentIntG(const IntPoint2d& a, const IntPoint2d& b, const IntPoint2d& p) {
  return static_cast<int>(distanceToSegment(a.x, a.y, b.x, b.y, p.x, p.y, gmTolerance));
}

// dx, dy and len2 are used unchecked and must belong to this a and b; a caller can thus compute
// them once for many points.
double gmClosestPointOnSegment2D(const Point3d& a, const Point3d& b, const Point3d& p, double dx,
                                 double dy, double len2, Point3d& out) {
  double t = len2 > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
  if (t <= 0.0)
    out = a;
  else if (t >= 1.0)
    out = b;
  else
    out = {a.x + t * dx, a.y + t * dy, a.z};
  return std::hypot(p.x - out.x, p.y - out.y);
}

double gmClosestPointOnSegment3D(double x1, double y1, double z1, double x2, double y2, double z2,
                                 double px, double py, double pz, Point3d& out) {
  double dx = x2 - x1, dy = y2 - y1, dz = z2 - z1;
  double len2 = dx * dx + dy * dy + dz * dz;
  // The zero-length case is settled before the division, and t = 0 then selects the start point.
  double t = len2 > 0.0 ? ((px - x1) * dx + (py - y1) * dy + (pz - z1) * dz) / len2 : 0.0;
  if (t <= 0.0)
    out = {x1, y1, z1};
  else if (t >= 1.0)
    out = {x2, y2, z2};
  else
    out = {x1 + t * dx, y1 + t * dy, z1 + t * dz};
  return std::sqrt((px - out.x) * (px - out.x) + (py - out.y) * (py - out.y) + (pz - out.z) * (pz - out.z));
}

// For a (0,0) and b (9,0) the distance limit is 3 and the middle third runs from x = 3 to 6: p
// (4,2) has its foot at (4,0) and passes, p (2,1) has it at (2,0) and fails.
bool gmNearMiddleThird(const Point3d& p, const Point3d& a, const Point3d& b, double tol) {
  double e = gmDistanceToSegment2D(a, b, p.x, p.y, tol);
  double dx = b.x - a.x, dy = b.y - a.y;
  if (std::hypot(dx, dy) / 3.0 < e) return false;
  double fx = p.x, fy = p.y;
  double len2 = dx * dx + dy * dy;
  if (e > tol && len2 > 0.0) {
    double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2;
    fx = a.x + t * dx;
    fy = a.y + t * dy;
  }
  double x1 = a.x + dx / 3.0, y1 = a.y + dy / 3.0;
  double x2 = b.x - dx / 3.0, y2 = b.y - dy / 3.0;
  return std::min(x1, x2) <= fx && fx <= std::max(x1, x2) && std::min(y1, y2) <= fy &&
         fy <= std::max(y1, y2);
}

bool gmNearMiddleThirdG(const Point3d& p, const Point3d& a, const Point3d& b) {
  return gmNearMiddleThird(p, a, b, gmTolerance);
}
