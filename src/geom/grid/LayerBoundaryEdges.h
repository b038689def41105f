#pragma once
// The outline of the active part of each layer of the 3D grid ("Layer Boundary"): the cell sides
// where an active cell meets an inactive one or the grid's edge, on the cells' centre plane. In
// general mode every layer, in ortho mode the current slice of the view direction.
#include <vector>

#include "base/geom/Point3d.h"

struct gridboundaryedge {
  Point3d a, b;
  int value = 1;  // 1: side of an active cell; 2: of an inactive cell (drawn while those are shown)
};

// The grid's boundary edge list; empty and not allocated until built.
const std::vector<gridboundaryedge>& gdGetBoundaryEdges();
bool gdIsBoundaryListAllocated();
// The box of the list's end points; false when the list is empty or not allocated.
bool gdGetBoundaryEdgeListExtents(Point3d* minimum, Point3d* maximum);
void gdiAddEdgeToBoundaryList(const Point3d& a, const Point3d& b, int value);
void gdiFreeBoundaryList();
// Fills the list while the "Layer Boundary" attribute is on.
void gdBuildLayerBoundaryEdges();
// Builds the list when needed and draws it; false when there is nothing to draw.
bool gdDrawLayerBoundaryEdges();
