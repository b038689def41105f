#pragma once
// World and grid coordinates. A grid is placed in the world by its origin and a rotation about the
// vertical through the origin; its own coordinates are measured from the origin along its rotated
// axes. The grids themselves belong to their module, which installs the frame source.
#include <functional>
#include <optional>

#include "base/geom/Point3d.h"

struct trilistrec;

// Which grid: the 3D grid or the 2D grid.
enum : int { kGrid2d = 0, kGrid3d = 1 };

struct maGridFrame {
  Point3d origin;
  double angle = 0.0;  // degrees, counter-clockwise from the world's x axis
};

// The frame of the grid asked for, nothing when that grid does not exist.
using maGridFrameSource = std::function<std::optional<maGridFrame>(int which)>;
// Installs the grids' source; an empty one (a new start) means no grid exists.
void maSetGridFrameSource(maGridFrameSource source);

// World to grid: the origin's x and y subtracted and the difference turned by -angle; z less the
// origin's z for the 3D grid. Without that grid the point is copied unchanged.
void WorldToGridCoordinates(double x, double y, double z, double* gx, double* gy, double* gz, int which);
void WorldToGridPoint(const Point3d& point, Point3d* grid, int which);
// Grid to world, the inverse.
void GridToWorldCoordinates(double x, double y, double z, double* wx, double* wy, double* wz, int which);
// Every point of the triangle list and its bounding-box corners, grid to world, in place.
void GridToWorldTriList(trilistrec* list, int which);
// The 3D grid's rotation alone, without translation (a copy when its angle is 0 or there is no grid).
void RotateGridVector(double x, double y, double z, Point3d* vector);
