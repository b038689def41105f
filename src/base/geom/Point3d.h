#pragma once
// The shared point and vector record of the geometry routines: arrays of points are contiguous.
struct Point3d {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

// A plan point given as a pair of doubles.
struct Point2d {
  double x = 0.0;
  double y = 0.0;
};

// A window position in pixels, as the selection tools use it.
struct IntPoint2d {
  int x = 0;
  int y = 0;
};

// A single-precision vector, used for display normals.
struct FloatVector3d {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};
