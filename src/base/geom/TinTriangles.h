#pragma once
// Geometry of one TIN triangle: plan area, the planes through its elevations and values, its plan
// circumcircle, point containment and the nearest vertex; and the elevation range of all vertices.
#include "base/geom/TinAccess.h"

// Position (0 to 2) of the vertex in the triangle, or -1.
int trVertexPosition(const trTinAccess& tin, int triangle, int vertex);
// Plan area, positive when the vertices run counter-clockwise.
double trSignedArea2D(const trTinAccess& tin, int triangle);
// Plane a x + b y + c z + d = 0 through the three vertices (unnormalised); a flat triangle in plan
// gives c = 0, a collinear one all zeros.
void trPlaneOfElevations(const trTinAccess& tin, int triangle, double& a, double& b, double& c, double& d);
// The same with each vertex's scalar value in place of z.
void trPlaneOfValues(const trTinAccess& tin, int triangle, double& a, double& b, double& c, double& d);
// Plan circumcircle. A triangle whose doubled area is below gmTolerance is degenerate: the centre is
// then computed with gmTolerance as the divisor, so it stays finite.
void trCircumcircle(const trTinAccess& tin, int triangle, double& cx, double& cy, double& r2, bool& degenerate);
// gmPointInTriangle2D with gmTolerance.
bool trContainsPoint(const trTinAccess& tin, int triangle, double x, double y);
// The vertex nearest in plan: vertex 2 when strictly nearer than both others, else vertex 1 when
// strictly nearer than vertex 0, else vertex 0.
int trNearestVertex(const trTinAccess& tin, int triangle, double x, double y);
// Largest and smallest vertex z; both 0 without vertices.
void vrElevationRange(const trTinAccess& tin, double& max, double& min);
