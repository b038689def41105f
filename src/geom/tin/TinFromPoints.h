#pragma once
// A TIN made from a bare array of points: one vertex per point, the elevation dataset of their z,
// and the Delaunay triangles of the vertices.
#include <vector>

#include "base/geom/Point3d.h"

struct tinrec;

// Adds the points to the TIN as vertices (each pushed at the head, its value its z), builds the
// elevation dataset and triangulates them; the array is used up.
void tnBuildTinFromPoints(std::vector<Point3d> points, tinrec& tin);
