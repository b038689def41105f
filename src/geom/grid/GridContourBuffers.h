#pragma once
// The buffers of the cell-centred 2D grid's contouring: the gradient of each cell's value along the
// two plane coordinates, and the 2 x 2 normal equations of their least-squares fit. All empty while
// no cell-centred 2D grid has been built.
#include <array>
#include <vector>

#include "base/memory/ZeroedArray.h"

struct gridrec;
struct Point3d;

struct grid2dcontourbuffers {
  ZeroedArray<float> gradientU, gradientV;  // by 2D cell id - 1; untouched until the grid is contoured
  std::vector<std::array<double, 2>> matrix;
  std::vector<double> rhs, solution;
};

extern grid2dcontourbuffers gd2DGridContourBuffers;

// Cell-centred 2D grid only: fresh buffers for the cell count, the 2D grid's layerContoursBuilt
// cleared so that the gradients are computed again.
void gdInit2DGridContourBuffers(int cellCount);
void gdFree2DGridContourBuffers();
// The cell values (one per 2D cell id) extrapolated to the node with their gradients, weighted by
// the inverse squared distance in the grid's plane from the node to each active cell's centroid; 0
// without one.
float gdi2DCornerValue(double x, double y, double z, int nodeId, const float* cellValues);
// The offsets of a point from a centroid along the grid's two plane axes: (x, y), (x, z) or (y, z)
// by the world axes that i and j run along.
void gdi2DPlaneOffsets(const gridrec& g, const Point3d& point, const Point3d& centroid, double& du, double& dv);
