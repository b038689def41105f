#pragma once
// Point location over the tetrahedron records: the walk of taWalkToPointTol, reading the corners and
// neighbours straight from the records.
#include "base/geom/Point3d.h"

struct tetrarec;

// Walks from the given tetrahedron towards the point. Found: tetra holds the point (or the walk
// stopped on a back-and-forth there). Not found: tetra is the hull tetrahedron where the walk left the
// tetrahedralization.
void gmWalkToTetra(tetrarec*& tetra, const Point3d& point, double tol, bool& notFound);
// The same walk with exact side tests, leaving each tetrahedron by the first face the point lies
// strictly beyond: found, tetra holds the point (on its boundary, perhaps); not found, the point lies
// strictly beyond tetra's hull face. In a Delaunay tetrahedralization such a walk never circles.
void ttWalkToTetraExact(tetrarec*& tetra, const Point3d& point, bool& notFound);
