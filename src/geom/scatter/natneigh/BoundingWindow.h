#pragma once
// The bounding window of an interpolation run: the box of the data and of the object interpolated to,
// widened on each side by the bounding-window percent of its extent.
#include "base/geom/Point3d.h"

// Extents of the object interpolated to; null when it adds nothing (the data's own extents count).
struct nbTargetExtents {
  Point3d min, max;
};

struct nbWindow {
  Point3d min, max;  // before widening: the union box
  bool empty = true;

  void include(const Point3d& p);
  void include(const nbTargetExtents* target);
  // The box's diagonal, in plan (x, y) or in space.
  double diagonal(bool withZ) const;
  // Each side moved out by percent of the extent.
  void widen(double percent);
};

// The program-wide geometric tolerance a run sets, and its former value to give back at the end.
class nbRunTolerance {
 public:
  void set(double tolerance);
  // Gives the former value back; nothing when nothing was set.
  void restore();

 private:
  bool saved_ = false;
  double former_ = 0.0;
};
