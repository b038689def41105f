#pragma once
// The contour planes of the cell-centred 3D grid's layer contours (the ortho slice, or in the
// general view every layer) and the geometry every routine on them shares: the plane's cells and
// nodes, its two in-plane coordinates and the middle of a cell edge.
#include <cstddef>
#include <functional>
#include <vector>

#include "base/geom/Point3d.h"
#include "geom/grid/OrthoView.h"

// One contour plane: t the slice along the normal grid axis, (p, q) the plane's two cell indices.
struct contourplane {
  int family = kOrthoLayer;  //, kOrthoRow (i constant) or kOrthoColumn (j constant)
  int t = 1;
  int na = 0, nb = 0;
  int cornerBase = 0, midsideBase = 0;  // offsets of the plane in the two arrays

  int cellId(int p, int q) const;
  // The grid node (i, j, k) of plane node (p, q) on side s (0 the plane's own, 1 the next across).
  void nodeIndices(int p, int q, int s, int& i, int& j, int& k) const;
  // The two grid nodes on either side of the plane at plane node (p, q).
  void nodesAcross(int p, int q, int ids[2]) const;
};

// The ortho slice, or every layer of the general view from the first.
std::vector<contourplane> gdiLayerContourPlanes();
// The plane point of node (p, q): half way between the grid nodes on either side, which is the
// cell's middle plane whatever the layers' tilt.
Point3d gdiPlanePoint(const contourplane& plane, int p, int q);
// Plane coordinates in the unrotated grid: the two world axes other than the plane normal's.
void gdiPlaneCoordinates(const contourplane& plane, const Point3d& world, double& u, double& v);
// Midpoint of edge e (bottom, left, right, top) of cell (p, q) of the plane.
Point3d gdiMidsidePoint(const contourplane& plane, int p, int q, int e);
// Whether the cell has a display value (every cell when allValued) and is active.
bool gdiCellHasValue(int cellId, bool allValued);
bool gdiCellTakesPart(int cellId, bool allValued);
// Visits each node (p, q) of the plane with its index in the corner array (within the array only).
void gdiForEachPlaneCorner(const contourplane& plane, const std::function<void(int p, int q, size_t index)>& visit);
// Visits each edge e of each cell (p, q) of the plane that takes part, with its index in the midside
// array, while that midside is still unset: an edge the visit fills is not visited again.
void gdiForEachUnsetMidside(const contourplane& plane, bool allValued,
                            const std::function<void(int p, int q, int e, size_t index)>& visit);
// When every display value equals the first within float precision, every corner and midside takes
// it and the result is true; false (nothing filled) otherwise or without display values.
bool gdiFillUniformLayerContourValues();
