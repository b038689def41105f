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
// The object's extents in the space the run sees its targets in, grown to hold the run's own targets.
bool nbGetTargetExtents(int targetKind, nbTargetExtents& extents);

// What a run over scatter data knows of its targets: the transform it sees them through (its
// anisotropy and z scale; empty for none) and their box after it. The driver hands them over for
// the run's length, so that the window holds the targets as the run sees them.
struct nbRunTargets {
  std::function<void(double* xyz, int count)> transform;
  nbTargetExtents box;
  bool hasBox = false;
};
void nbSetRunTargets(nbRunTargets run);
void nbClearRunTargets();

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
