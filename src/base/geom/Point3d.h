#pragma once
// The shared point and vector record of the geometry routines: arrays of points are contiguous.
struct Point3d {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};
