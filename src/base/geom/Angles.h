#pragma once
// Angles between vectors and plan directions, bearings, polar coordinates, and the linear water-wave
// dispersion relation. Angles are in radians unless a routine says degrees; a compass bearing is
// degrees clockwise from north (+y), a mathematical angle counter-clockwise from east (+x).
#include "base/geom/Point3d.h"

// Angle between two vectors in [0, pi]; within about 0.26 degree of 0 or pi it snaps to 0 or pi.
double gmAngleBetweenVectors(const Point3d& a, const Point3d& b);
// Counter-clockwise angle from direction a to direction b in [0, 2 pi); 0 when either is zero.
double gmAngle2D(double ax, double ay, double bx, double by);
// Counter-clockwise angle at b from ba to bc.
double gmVertexAngle(const Point3d& a, const Point3d& b, const Point3d& c);
double gmVertexAngle(const Point2d& a, const Point2d& b, const Point2d& c);
// Direction angle (as atan2 gives it) of the bisector of the counter-clockwise angle at b from ba to bc.
double gmBisectorAngle(const Point2d& a, const Point2d& b, const Point2d& c);
// Direction of q -> p measured from the +y axis.
double gmDirectionAngle(const Point2d& p, const Point2d& q);
// The angle in degrees brought into [0, 360); a radian input is converted first.
double gmNormalizeDegrees(double angle, bool isDegrees);
// Replaces a compass bearing in degrees by the mathematical angle in degrees.
void gmBearingToAngle(double& bearing);
// Towards polar: (x, y) -> (r, theta in degrees); an x of 0 is replaced by 1e-6 in the caller's
// variable. Towards Cartesian: (r, theta) -> (x, y), components below 1e-6 become 0.
void gmPolarCartesian(double& x, double& y, double& r, double& theta, bool toPolar);
// out = (p.x + distance cos angle, p.y + distance sin angle, 0).
void gmPolarOffsetPoint(Point3d& out, const Point3d& p, double distance, double angle);
// Phase speed and wavelength of a linear water wave (period in seconds).
double gmWaveCelerity(double period, double depth, double gravity);
double gmWaveLength(double period, double depth, double gravity);
