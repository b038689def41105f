#pragma once
// Straight lines and segments in plan view: intersections, the position of a point against a line,
// the turn at a vertex, distances and closest points. Tolerances are absolute distances; the companions
// with the suffix G use gmTolerance. Plan routines read x and y only.
#include "base/geom/Point3d.h"

// Turn classes of gmTurnDirection.
enum gmTurn { GM_TURN_LEFT = 0, GM_TURN_RIGHT = 1, GM_TURN_STRAIGHT = 2, GM_TURN_BACK = 3 };

// True when segment p0p1 meets the infinite line through q0, q1 (|denominator| < tol counts as
// parallel); out receives the crossing (z = 0 in the Point3d form).
bool gmSegmentCrossesLine2D(const Point2d& p0, const Point2d& p1, const Point2d& q0, const Point2d& q1,
                            Point2d& out, double tol);
bool gmSegmentCrossesLine(const Point3d& p0, const Point3d& p1, const Point3d& q0, const Point3d& q1,
                          Point3d& out, double tol);
bool gmSegmentCrossesLine2DG(const Point2d& p0, const Point2d& p1, const Point2d& q0, const Point2d& q1,
                             Point2d& out);
bool gmSegmentCrossesLineG(const Point3d& p0, const Point3d& p1, const Point3d& q0, const Point3d& q1,
                           Point3d& out);

// True when segments a and b meet in plan view, each widened by tol at both ends; (x, y) is the point,
// zA and zB the z of each segment there, tB (when not null) the parameter on b. Parallel and collinear
// segments (|denominator| < tol) do not intersect.
bool gmSegmentsIntersect(const Point3d& a0, const Point3d& a1, const Point3d& b0, const Point3d& b1,
                         double& x, double& y, double& zA, double& zB, double tol, double* tB);

// Turn class of the path a -> b -> c; a zero-length leg counts as straight on.
int gmTurnDirection(const Point3d& a, const Point3d& b, const Point3d& c);
bool gmIsLeftOrStraight(const Point3d& a, const Point3d& b, const Point3d& c);
bool gmIsLeftTurn(const Point3d& a, const Point3d& b, const Point3d& c);

// (x, y) within tol of the infinite line through a and b; when a and b are within tol of each other,
// whether (x, y) coincides with a under gmTolerance.
bool gmPointOnLine(const Point3d& a, const Point3d& b, double x, double y, double tol);
bool gmPointOnLineG(const Point3d& a, const Point3d& b, double x, double y);
// In the box of ab widened by gmTolerance and on the line under gmTolerance.
bool gmPointOnSegment(const Point3d& a, const Point3d& b, double x, double y);

// (x, y) on the same side of line ab as c, or within tol of the line. dist (when not null) receives the
// distance, negative on c's side. A reference point on the line makes every answer false.
bool gmPointOnSideOfLine(const Point3d& a, const Point3d& b, const Point3d& c, double x, double y,
                         double tol, double* dist);
bool gmPointOnSideOfLineG(const Point3d& a, const Point3d& b, const Point3d& c, double x, double y);
// More than tol from line ab and strictly on c's side.
bool gmPointStrictlyOnSideOfLine(const Point3d& a, const Point3d& b, const Point3d& c, double x, double y,
                                 double tol);

// Inside triangle abc or within tol of its border; a degenerate triangle contains nothing.
bool gmPointInTriangle2D(const Point3d& a, const Point3d& b, const Point3d& c, double x, double y,
                         double tol);
bool gmPointInTriangle2DG(const Point3d& a, const Point3d& b, const Point3d& c, double x, double y);
// One vertex within tol of the line through the other two.
bool gmTriangleIsDegenerate2D(const Point3d& a, const Point3d& b, const Point3d& c, double tol);
bool gmTriangleIsDegenerate2DG(const Point3d& a, const Point3d& b, const Point3d& c);

// Normal form la x + lb y + lc = 0 of the line through a and b, (la, lb) its unit left normal; false
// (nothing written) when ab is no longer than tol.
bool gmLineEquation2D(const Point3d& a, const Point3d& b, double& la, double& lb, double& lc, double tol);
// Signed plan distance, positive left of a -> b; for ab no longer than tol, the distance from a.
double gmSignedDistanceToLine(const Point3d& a, const Point3d& b, double x, double y, double tol);

double gmDistanceToSegment2D(const Point3d& a, const Point3d& b, double x, double y, double tol);
double gmDistanceToSegment2DG(const Point3d& a, const Point3d& b, double x, double y);
double gmDistanceToSegmentPairsG(const Point2d& a, const Point2d& b, const Point2d& p);
// The distance truncated to an integer.
int gmDistanceToSegmentIntG(const IntPoint2d& a, const IntPoint2d& b, const IntPoint2d& p);

// Closest point of segment ab to p in plan view, (dx, dy) = b - a and len2 its squared plan length given
// by the caller (0 gives a); out.z is a.z, or b.z at b. Returns the plan distance from p.
double gmClosestPointOnSegment2D(const Point3d& a, const Point3d& b, const Point3d& p, double dx,
                                 double dy, double len2, Point3d& out);
// Closest point of the 3D segment to p (a zero-length segment gives its start); returns the distance.
double gmClosestPointOnSegment3D(double x1, double y1, double z1, double x2, double y2, double z2,
                                 double px, double py, double pz, Point3d& out);

// p near the middle third of ab: within |ab|/3 of the segment and its foot inside the middle third.
bool gmNearMiddleThird(const Point3d& p, const Point3d& a, const Point3d& b, double tol);
bool gmNearMiddleThirdG(const Point3d& p, const Point3d& a, const Point3d& b);
