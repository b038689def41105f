/*
 * Gathers points and target extents into axis-aligned boxes, and holds the jitter and tolerance
 * helpers. The extents source and the run's targets are function-local statics shared by the whole
 * program, so run targets stay in force until they are cleared or replaced.
 */
#include "geom/scatter/natneigh/BoundingWindow.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

#include "base/geom/Tolerance.h"

namespace {

nbTargetExtentsSource& targetExtentsSource() {
  static nbTargetExtentsSource source;
  return source;
}

nbRunTargets& runTargets() {
  static nbRunTargets run;
  return run;
}

// The box of the extents' eight corners after the transform (which may turn the box).
void transformExtents(const std::function<void(double*, int)>& transform, nbTargetExtents& extents) {
  double corners[24];
  for (int k = 0; k < 8; ++k) {
    corners[3 * k] = k & 1 ? extents.max.x : extents.min.x;
    corners[3 * k + 1] = k & 2 ? extents.max.y : extents.min.y;
    corners[3 * k + 2] = k & 4 ? extents.max.z : extents.min.z;
  }
  transform(corners, 8);
  nbWindow box;
  for (int k = 0; k < 8; ++k) box.include(Point3d{corners[3 * k], corners[3 * k + 1], corners[3 * k + 2]});
  extents = {box.min, box.max};
}

}  // namespace

void nbSetTargetExtentsSource(nbTargetExtentsSource source) { targetExtentsSource() = std::move(source); }

// The run's transform applies to the source's extents only; the run's own box joins them
// unchanged. With such a box the result is true even when the source finds nothing, and extents is
// then that box alone.
bool nbGetTargetExtents(int targetKind, nbTargetExtents& extents) {
  const nbRunTargets& run = runTargets();
  const bool found = targetExtentsSource() && targetExtentsSource()(targetKind, extents);
  if (found && run.transform) transformExtents(run.transform, extents);
  if (!run.hasBox) return found;
  nbWindow box;
  if (found) box.include(&extents);
  box.include(&run.box);
  extents = {box.min, box.max};
  return true;
}

void nbSetRunTargets(nbRunTargets run) { runTargets() = std::move(run); }
void nbClearRunTargets() { runTargets() = {}; }

void nbWindow::include(const Point3d& p) {
  if (empty) {
    min = max = p;
    empty = false;
    return;
  }
  min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
  max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
}

void nbWindow::include(const nbTargetExtents* target) {
  if (!target) return;
  include(target->min);
  include(target->max);
}

double nbWindow::diagonal(bool withZ) const {
  const double dx = max.x - min.x, dy = max.y - min.y, dz = withZ ? max.z - min.z : 0.0;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void nbWindow::widen(double percent) {
  const double f = percent * 0.01;
  // Taken before min moves: 10 percent turns 0..100 into -10..110.
  const Point3d extent{max.x - min.x, max.y - min.y, max.z - min.z};
  min = {min.x - f * extent.x, min.y - f * extent.y, min.z - f * extent.z};
  max = {max.x + f * extent.x, max.y + f * extent.y, max.z + f * extent.z};
}

// Half the width times 1e-9: width 200 gives log10(100) - 9 = -7, so 1e-7. Width 0 ends as
// amplitude 0, which nbJittered treats as no jitter.
double nbJitterAmplitude(double width) { return std::pow(10.0, std::log10(0.5 * width) - 9.0); }

double nbJittered(double value, double amplitude) {
  // Shared by all calls and started from the default seed, so the offsets depend on the order of
  // calls and repeat from one program run to the next.
  static std::minstd_rand random;
  return amplitude > 0 ? value + amplitude * (2.0 * double(random()) / 2147483647.0 - 1.0) : value;
}

void nbRunTolerance::set(double tolerance) {
  // A second set before restore keeps the value saved first, so restore returns to the tolerance
  // from before the run.
  if (!saved_) former_ = gmTolerance;
  saved_ = true;
  gmTolerance = tolerance;
}

void nbRunTolerance::restore() {
  if (saved_) gmTolerance = former_;
  saved_ = false;
}
