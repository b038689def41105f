#pragma once
// Sizes of Voronoi cells, clipped to the bounding window of an interpolation run: Thiessen polygon
// areas over a planar Delaunay triangulation and Voronoi polyhedron volumes over a tetrahedralization.
// A cell whose Delaunay neighbours close around it with every circumcentre inside the window is
// measured directly from the circumcentres; any other cell is the window cut down by the bisector
// half-planes (half-spaces) of the point's Delaunay neighbours, which is the same cell clipped.
#include "base/geom/Point3d.h"

struct PlanarTriangulation;
struct vertexrec;

// Area of point v's Thiessen polygon within the window (x and y of min and max).
double nbiThiessenArea(const PlanarTriangulation& tri, int v, const Point3d& windowMin, const Point3d& windowMax);
// Volume of the vertex's Voronoi polyhedron within the window, over the tetrahedra linked to it.
double nbiVoronoiVolume(const vertexrec* v, const Point3d& windowMin, const Point3d& windowMax);
