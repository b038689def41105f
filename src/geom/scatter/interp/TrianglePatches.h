#pragma once
// Interpolation inside the triangulation of the scatter points: the plane of the enclosing triangle
// (linear) and the Clough-Tocher patch, a C1 piecewise cubic over the triangle split at its centroid
// that takes the corner values and gradients.
struct tintrianglerec;

// The value on the plane through the corners (x, y, value) and (x, y, z).
double inTriangleValuePlane(const tintrianglerec* triangle, double x, double y);
double inTrianglePlaneZ(const tintrianglerec* triangle, double x, double y);

// Builds the patch of the triangle (corner gradients from the nodal-coefficient array).
void iniSetUpCloughTocher(const tintrianglerec* triangle);
// The sub-triangle holding a point in the patch's equilateral reference frame (centred at the origin,
// corner 0 at the top, 1 bottom left, 2 bottom right): the sub-triangle opposite that corner.
int iniCloughTocherRegion(double u, double v);
double iniEvalCloughTocher(double x, double y);
