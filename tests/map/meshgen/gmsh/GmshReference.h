#pragma once
// The reference mesher: gmsh's Frontal-Delaunay with every element size 1, on the same polygons.
#include <array>
#include <vector>

#include "base/geom/Point3d.h"
#include "map/meshgen/MeshingCases.h"

std::vector<std::array<Point3d, 3>> gmshTriangles(const MeshingCase& c, double size);
