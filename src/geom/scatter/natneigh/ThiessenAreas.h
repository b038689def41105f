#pragma once
// Thiessen polygon areas over a planar Delaunay triangulation, bounded by the window of an
// interpolation run. A cell whose triangles close around its point with every circumcentre inside the
// window is measured from the circumcentres directly; any other cell is the intersection of directed
// lines (its Voronoi edges, the bisectors of its hull edges and the window's sides), each with the
// cell on its right, measured from the crossings that lie inside every half-plane.
//
// The line records live with the module and are reused between measurements; they only grow.
#include <utility>
#include <vector>

#include "base/geom/Manifolds.h"
#include "base/geom/Point3d.h"

struct PlanarTriangulation;

// Allocates 100 line records (each with room for 100 crossings and their flags) and gives the
// triangle and weight buffers a capacity of 100. False after an out-of-memory report, with nothing
// kept.
bool nbiInitializeThiessBoundData(std::vector<int>& triangleBuffer, std::vector<std::pair<int, double>>& weightBuffer);
// Releases the line records and the two buffers.
void nbiFreeThiessBoundData(std::vector<int>& triangleBuffer, std::vector<std::pair<int, double>>& weightBuffer);

// Area of point v's Thiessen polygon within the window (x and y of min and max).
double nbiThiessenArea(const PlanarTriangulation& tri, int v, const Point3d& windowMin, const Point3d& windowMax);

// True when the point lies on the right of the directed line or on it (within gmTolerance).
bool nbiHalfPlaneTest(const Manifold& line, const Point3d& point);
