#pragma once
// The columns of the 3D grid that a plan segment runs through, for features drawn along arcs.
#include <utility>
#include <vector>

// The (i, j) of every column the segment from (x0, y0) to (x1, y1) (world plan coordinates)
// crosses, in order along the segment, each once; none outside the grid's footprint.
std::vector<std::pair<int, int>> geGetSegmentCells(double x0, double y0, double x1, double y1);
