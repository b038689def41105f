#pragma once
// Natural-neighbour interpolation of scattered values in plan view (Sibson, 1981), by circumcircle
// coordinates (Watson, 1992): the point's weight on each data point is the area it steals from that
// point's Thiessen polygon, measured from the circumcentres of the Delaunay triangles whose
// circumcircles hold the point, so the triangulation is never changed. Each data point carries a
// nodal function (its value, or a weighted least-squares gradient plane or quadratic) and the result
// blends them with the smoothed weights t^2 (3 - 2t). Under method switch 1 the weights are the
// areas stolen from the neighbours' Thiessen polygons instead, the point joining the triangulation
// for one evaluation (ThiessenStealing.h); outside the hull the point then steals over the hull
// edges it sees, and no corner points are added.
//
// One run: set-up, any number of evaluations, clean-up; the module state serves one run at a time.
// Evaluation cost: a walk from the previous point's triangle plus the triangles whose circumcircle
// holds the point (about six). The options are those of NaturalNeighborOptions.h.
#include <functional>
#include <vector>

#include "base/geom/Point3d.h"
#include "geom/scatter/natneigh/BoundingWindow.h"

// The interpolation engine's estimate at a corner of the bounding window (its inverse distance
// weighting), used to cover the window when extrapolation is on.
using nbCornerEstimate = std::function<double(double x, double y)>;

// Triangulates the points (x, y; z only for the corner points of a 3D-placed run), fits the nodal
// functions and, with extrapolation on and an estimate given, adds four corner points of the widened
// window so that every target inside it is inside the hull. planView puts those corners at z = 0.
// Sets gmTolerance for the run (nbFreeNaturalNeighborInterpolation restores it). False, after a
// message, when the points cannot be triangulated ("Interpolation failed because triangulization
// couldn't be performed.") or a nodal function cannot be fitted ("Failed computing gradients!  Try
// increasing number of closest neighbors in Natural Neighbor options.", "quadratics" for quadratics).
bool nbSetUpNaturalNeighborInterpolation(const std::vector<Point3d>& points, const std::vector<double>& values,
                                         const nbTargetExtents* target, bool planView,
                                         const nbCornerEstimate& cornerEstimate);
// The value at (x, y): a data point's own value within the tolerance of it, the outside-hull value
// outside the hull.
double nbNaturalNeighbor2D(double x, double y);
// Ends the run: releases the work arrays and gives gmTolerance its former value. Safe to call twice.
void nbFreeNaturalNeighborInterpolation();

// The data points of the run (the corner points appended last) and their count.
int nbPointCount2D();
// The fitted nodal function coefficients of data point `point` (0-based, in the order given to the
// set-up): five, of which a gradient uses the first two; null under constant nodal functions.
const double* nbNodalCoefficients2D(int point);
