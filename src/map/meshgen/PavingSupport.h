#pragma once
// What paving works with besides its rows: the front loops (density polygons) of the polygon's
// boundary, the region they bound, merging the points of a row that lie too close, seeding a region
// that no further row fits into, and turning loops into scratch-mesh nodes.
#include <vector>

#include "base/geom/Point3d.h"

struct meshrec;

// A closed loop of points without a closing copy, the region on its right.
using PointLoop = std::vector<Point3d>;

// The boundary loops of the current meshing polygon, the outside loop first.
std::vector<PointLoop> myiBuildDensityPolys();
// Inside the outside loop (the first) and outside every other loop.
bool myiInDensityRegion(const std::vector<PointLoop>& loops, double x, double y);
// Consecutive points of the loop nearer than the distance become one at their midpoint.
void myiMergeClosePoints(PointLoop& loop, double distance);
// The points inside the region bounded by the loops, placed at the size function: the loops are
// triangulated and the triangles walked, a point at the mean of their centroids whenever their summed
// area passes 2.5 x s^2 / 2.
std::vector<Point3d> myiSeedInteriorPoints(const std::vector<PointLoop>& loops);
// A new scratch-mesh node at every point of the loops.
void myiAddLoopNodes(meshrec& scratch, const std::vector<PointLoop>& loops);
