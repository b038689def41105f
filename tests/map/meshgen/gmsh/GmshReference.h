#pragma once
// The reference meshers: gmsh's Frontal-Delaunay with every element size 1, on the same polygons, and
// its transfinite structured mesh of a square.
#include <array>
#include <vector>

#include "base/geom/Point3d.h"
#include "map/meshgen/MeshingCases.h"

std::vector<std::array<Point3d, 3>> gmshTriangles(const MeshingCase& c, double size);
// gmsh's transfinite quadrilateral mesh of the square [0, side]^2 with points + 1 nodes on every
// side; the number of quadrilaterals.
std::size_t gmshTransfiniteQuads(double side, int points);
