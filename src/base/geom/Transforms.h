#pragma once
// Homogeneous 4 x 4 transformation matrices: 16 doubles, row-major (element (i, j) at 4 i + j). Points
// are column vectors mapped by M (x, y, z, 1); the translation sits in column 3. Angles in degrees.
#include "base/geom/Point3d.h"

void mxIdentity4x4(double m[16]);
void mxCopy4x4(double destination[16], const double source[16]);
void mxScaleMatrix(double sx, double sy, double sz, double m[16]);
void mxScaleMatrix(const Point3d& s, double m[16]);
void mxTranslationMatrix(double tx, double ty, double tz, double m[16]);
void mxTranslationMatrix(const Point3d& t, double m[16]);
// m = Rx(ax) Ry(ay) Rz(az), the rest identity.
void mxRotationFromAngles(double ax, double ay, double az, double m[16]);
// Rotation about the vertical axis through (x0, y0): counter-clockwise, clockwise when sense is 1.
void mxRotationAboutPoint(double angle, double x0, double y0, double m[16], int sense);
// The angles (ax, ay, az) of the rotation part of m, the inverse of mxRotationFromAngles; at gimbal
// lock (ay = +-90) only ax +- az is determined and a fixed convention picks the pair.
void mxAnglesFromRotation(double angles[3], const double m[16]);
// out = a b; out may be a or b.
void mxMultiply4x4(double out[16], const double a[16], const double b[16]);
void mxTransformPoint(Point3d& p, const double m[16]);
void mxTransformVector4(double v[4], const double m[16]);
void mxTranspose4x4(double m[16]);
void mxCrossValues(double ax, double ay, double az, double bx, double by, double bz, double out[3]);
