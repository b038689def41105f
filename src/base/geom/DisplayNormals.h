#pragma once
// Unit normals of triangles as they are drawn, with z stretched by the view's z magnification. Unlike
// gmNormalizeVector, the normalisation never turns a short vector into zero: only an exactly zero
// length is taken as 1, and tiny components are cleared afterwards.
#include "base/geom/Point3d.h"

// The view code sits above this library: it installs the source of the current z magnification (the
// factor while magnification is on, else 1). Until then, and after a null source, it counts as 1.
void maSetZMagnificationSource(double (*source)());

// v / |v| with components below 1e-7 in size set to 0 (not rescaled afterwards).
void maNormalizeInPlace(Point3d& v);
// triangle holds P0, P1, P2 one after the other (nine doubles).
void maDisplayNormal(const double triangle[9], Point3d& out);
void maDisplayNormalPoints(const Point3d& p0, const Point3d& p1, const Point3d& p2, Point3d& out);
// The unit normal without magnification.
void maPlaneNormal(const double triangle[9], Point3d& out);
