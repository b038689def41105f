#pragma once
// Checks that triangles over 1-based point numbers form the Delaunay triangulation of the distinct points.
#include <array>
#include <string>
#include <vector>

#include "base/geom/Point3d.h"

// An empty string when every triangle is counter-clockwise, every distinct point is used exactly once
// (one copy of each coincident group), the triangles tile the convex hull (edges shared by two triangles
// in opposite directions, the boundary is the hull, Euler count 2n - h - 2) and every interior edge is
// locally Delaunay; otherwise the first fault found.
std::string checkDelaunay(const std::vector<Point3d>& points, const std::vector<std::array<int, 3>>& triangles);
