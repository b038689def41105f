#pragma once
// Voronoi polyhedron volumes over a Delaunay tetrahedralization, bounded by the window of an
// interpolation run. A cell whose point is inside the hull and whose circumcentres all lie inside the
// window is summed from its faces around each Delaunay edge directly. Any other cell is built from
// manifolds: the bisector plane of each Delaunay edge carries the Voronoi edges around it (segments
// between circumcentres, rays out of hull faces) and, where the face leaves the window, its lines of
// intersection with the window's sides; the crossings of those lines that lie inside the window and on
// the cell's side of every bisector are the cell's corners, and its volume comes from its faces.
#include <array>
#include <vector>

#include "base/geom/ManifoldPool.h"
#include "base/geom/Point3d.h"

struct vertexrec;

// A line on a face of the cell with the points met on it; active lines take part in the crossings,
// added ones were put there for the cell being measured.
struct nbCellLine {
  Manifold line;
  std::vector<mnRecord*> points;
  bool active = true;
  bool added = false;
};

// A plane bounding the cell, its unit normal pointing into the cell, with the face's area (-1 while
// the face is not complete), its lines and a point of the face.
struct nbCellPlane {
  mnRecord* plane = nullptr;
  double area = -1.0;
  std::vector<nbCellLine> lines;
  Point3d representative;
};

// The window as manifolds: corners 0-3 at z min and 4-7 at z max, counter-clockwise from (x min,
// y min), so corner 0 is the low and corner 6 the high corner; the six sides in the order y max,
// y min, x max, x min, z max, z min, each with its four edge lines.
struct nbVoronoiWindow {
  std::array<mnRecord*, 8> corners{};
  std::array<nbCellPlane, 6> sides;
};

// Builds the window's corners, sides and edge lines. False after an out-of-memory report.
bool nbiBuildBoundingBox(const Point3d& lo, const Point3d& hi, nbVoronoiWindow& window);
// Adds to a side the edge line through two corners, holding the two corners. False after an
// out-of-memory report ("nbiNewBoundaryLine").
bool nbiNewBoundaryLine(nbCellPlane& side, mnRecord* a, mnRecord* b);
// Gives the window's records back to their pools.
void nbiFreeBoundingBox(nbVoronoiWindow& window);

// Volume of the vertex's Voronoi polyhedron within the window, over the tetrahedra linked to it; 0
// when it cannot be measured.
double nbiVoronoiVolume(const vertexrec* v, nbVoronoiWindow& window);
