#pragma once
// Interpolating inside a hexahedron: the point is mapped into the element's natural coordinates
// (Newton steps on the trilinear map) and the corner values are blended trilinearly.
#include "base/geom/Point3d.h"

// corners: the lower face, then the upper face, each face's corners in the same turn. False when
// the point lies outside the element or the mapping does not converge.
bool elInterpolateInHexahedron(const Point3d corners[8], const double values[8], const Point3d& point, double* value);
