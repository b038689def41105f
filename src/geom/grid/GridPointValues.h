#pragma once
// The value of a grid dataset at a point inside a known cell of the 3D grid: bilinear within the
// cell's layer from the four cells around its nearest corner, or trilinear in 3D from the eight
// cells around it (on a mesh-centred grid from the cell's own corner nodes). -9999999 when the
// neighbourhood is incomplete: a cell missing or inactive.
struct gridcellrec;

inline constexpr float kNoPointValue = -9999999.0f;

// The corner node ids of the cell nearest to the point, ties included (equal within |sum|·2^-52):
// with allCorners the eight by 3D distance, else the four of the face at index k by distance in x
// and y. Returns how many.
int geFind3DCellNearestCorners(int cellId, double x, double y, double z, int ids[8], bool allCorners);
// values: by cell id - 1 on a cell-centred grid, by node id - 1 on a mesh-centred one.
float geInterpolateLayerValueAtPoint(const gridcellrec* cell, double x, double y, double z, const float* values);
float geInterpolate3DValueAtPoint(const gridcellrec* cell, double x, double y, double z, const float* values);
