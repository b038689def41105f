#pragma once
// Sibson's coordinates in plan view by Thiessen-area stealing: the point joins the triangulation for
// one evaluation, and each natural neighbour is weighted by the Thiessen area (within the window) it
// loses to the point. The triangulation is as it was afterwards.
#include <utility>
#include <vector>

#include "base/geom/Point3d.h"

struct PlanarTriangulation;

// cavity: the triangles whose circumcircle holds the point; visibleHull: the hull edges (triangle,
// edge) the point lies strictly outside of (empty inside the hull). stored: every point's Thiessen
// area before. Fills weights with the neighbours and their smoothed weights t^2 (3 - 2t), t the lost
// area over the point's own (at least 1e-20), in the order the new triangles meet them.
void nbiStolenAreaWeights(PlanarTriangulation& tri, const std::vector<double>& stored, const std::vector<int>& cavity,
                          const std::vector<std::pair<int, int>>& visibleHull, const Point3d& point,
                          const Point3d& windowMin, const Point3d& windowMax,
                          std::vector<std::pair<int, double>>& weights);
