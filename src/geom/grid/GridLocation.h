#pragma once
// Where the grids lie in space: local node offsets (from the edge arrays, no origin or rotation),
// world locations of nodes and cells, cell bounds, and which cell holds a world point. Local to
// world rotates x and y by the grid's angle and adds the origin (z too for the 3D grid).
#include <cstdint>

#include "base/geom/Point3d.h"

struct gridrec;
struct gridcellrec;
struct gridnoderec;

// The node offset of a node along world axis 1 (x), 2 (y) or 3 (z).
double geNodeLocalOffset(const gridrec& grid, int axis, int i, int j, int k);
double geGet3DNodeLocalX(int i, int j, int k);
double geGet3DNodeLocalY(int i, int j, int k);
double geGet3DNodeLocalZ(int i, int j, int k);
void geGet3DNodeLocalXYZ(int i, int j, int k, Point3d* point);
// Offsets along axes the 2D grid does not use are the origin's coordinate on that axis.
double geGet2DNodeLocalX(int i, int j);
double geGet2DNodeLocalY(int i, int j);
double geGet2DNodeLocalZ(int i, int j);
void geGet2DNodeLocalXYZ(int i, int j, Point3d* point);

// Grid-local (x, y, z) to world for that grid.
Point3d geGridToWorld(const gridrec& grid, double x, double y, double z);
Point3d geWorldToGrid(const gridrec& grid, double x, double y, double z);

// The top and bottom of a 3D cell from its MODFLOW block; false without one.
bool geGetCellTopBottom(const gridcellrec* cell, double* top, double* bottom);

// On a cell-centred grid without true layers z is the node's offset; otherwise the node's own z.
void geGet3DNodeXYZ(Point3d* point, int i, int j, int k);
void geGet3DNodeLocation(Point3d* point, int nodeId);
// From the temporary node-location array while it holds points.
void geGet3DNodeLocationCached(Point3d* point, int nodeId);
void geGet2DNodeXYZ(Point3d* point, int i, int j);
void geGet2DNodeLocation(Point3d* point, int nodeId);
// The location of the node of that id of the 2D or the 3D grid.
Point3d geGetNodeLocation(int nodeId, bool is2D);
// Under true layers z runs from the cell's bottom to its top.
void geGet3DCellBounds(int i, int j, int k, double* minX, double* maxX, double* minY, double* maxY, double* minZ,
                       double* maxZ);
void geGet3DCellCentroid(Point3d* point, int cellId);
// The eight corner locations of a 3D cell in the order of geGet3DCellNodes; false for an unknown id.
bool geGet3DCellCornerLocations(uint32_t cellId, Point3d corners[8]);
void geGet2DCellCentroid(Point3d* point, int cellId);
// The same for a caller that has the cell's corner ids (in geGet2DCellNodeIds order) and the
// locations of corners 0 and 2.
void geGet2DCellCentroidFromCorners(Point3d* point, int cellId, const int corners[4], const Point3d& first,
                                    const Point3d& opposite);
// The centre of the 3D grid's box, translated but not rotated.
void geGet3DGridCentre(Point3d* point);

// 0-based cell positions along x, y, z holding the point; -1 where it lies outside. A point on a
// shared face belongs to the lower cell. Under true layers the layer comes from the cells' tops and
// bottoms.
void geLocate3DPoint(double x, double y, double z, int* px, int* py, int* pz);
gridcellrec* geFind3DCellAtXYZ(double x, double y, double z);
// False outside the footprint; else the indices of the column's cell at the lowest z position.
bool geFind3DColumnAtXY(double x, double y, double z, int* i, int* j, int* k);
// Outputs 0, then the indices of the directions along the axes on which the point lies inside.
void geFind3DCellIJKAtXYZ(double x, double y, double z, int* i, int* j, int* k);
gridcellrec* geFind2DCellAtXYZ(double x, double y, double z);
// The nearest node within the grid (halfway: the lower one); null outside.
gridnoderec* geFind2DNodeAtXYZ(double x, double y, double z);
// The corner ids of the cell nearest to (x, y) in the plane (ties within 2^-52); their number.
int geFind2DCellNearestCorners(int cellId, double x, double y, int ids[4]);
