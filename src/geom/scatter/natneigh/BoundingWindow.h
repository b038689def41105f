#pragma once
// The bounding window of an interpolation run: the box of the data and of the object interpolated to,
// widened on each side by the bounding-window percent of its extent.
#include "base/geom/Point3d.h"

struct nbWindow {
  Point3d min, max;  // before widening: the union box
  bool empty = true;

  void include(const Point3d& p);
  // The box's diagonal, in plan (x, y) or in space.
  double diagonal(bool withZ) const;
  // Each side moved out by percent of the extent.
  void widen(double percent);
};
