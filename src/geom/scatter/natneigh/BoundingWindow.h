#pragma once
// The bounding window of an interpolation run: the box of the data and of the object interpolated to,
// widened on each side by the bounding-window percent of its extent.
#include <functional>

#include "base/geom/Point3d.h"

// Extents of the object interpolated to; null when it adds nothing (the data's own extents count).
struct nbTargetExtents {
  Point3d min, max;
};

// The extents of the object of a kind (0 the active TIN, 3 and 6 the meshes, 4 and 7 the grids);
// false when it has none. The program installs the objects' answer; until then no kind adds any.
using nbTargetExtentsSource = std::function<bool(int targetKind, nbTargetExtents& extents)>;
void nbSetTargetExtentsSource(nbTargetExtentsSource source);
bool nbGetTargetExtents(int targetKind, nbTargetExtents& extents);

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

// Circumcircle (circumsphere) coordinates move each target by a random fraction of this amplitude,
// a billionth of the window's half-width, so that no target lies on a circle exactly.
double nbJitterAmplitude(double width);
// The value moved by up to the amplitude either way (unmoved for amplitude 0).
double nbJittered(double value, double amplitude);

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
