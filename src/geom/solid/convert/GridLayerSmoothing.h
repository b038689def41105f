#pragma once
// After the columns of the 3D grid took their layers from the solids, the cells whose tops do not sit
// on a solid boundary are evened out sideways, and cells that no solid reached take elevations, a
// material and properties from their neighbours or, with no neighbour to help, become inactive.
#include <vector>

struct Point3d;

// The value at `at` on the line from p (value vp) to q (value vq), by plan distances.
double goiInterpolateAlongLine(double vp, double vq, const Point3d& p, const Point3d& q, const Point3d& at);

// Iterates (at most maxIterations times) while the largest change of a top exceeds the tolerance,
// in place over the cells; ibound is the conversion's working activity array.
void goiSmoothGridLayers(std::vector<int>& ibound, double tolerance, int maxIterations);
