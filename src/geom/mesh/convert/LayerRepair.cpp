/*
 * Merges nodes of neighbouring layers whose elevations agree within gmTolerance, working from the
 * first layer towards the last. Because the lower node survives each merge and is the upper one of
 * the next pair, a run of three coinciding nodes ends in the lowest.
 */
#include "geom/mesh/convert/LayerRepair.h"

#include <cmath>

#include "base/Messages.h"
#include "base/geom/Tolerance.h"
#include "base/progress/Progress.h"
#include "geom/mesh/edit/NodeCreation.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

constexpr double kStartFraction = 0.7;
constexpr double kEndFraction = 0.8;

}  // namespace

bool bhiRepairMesh(std::vector<std::vector<noderec*>>& layers) {
  EProgress progress;
  progress.Begin("Extruding Solids...", 0.01, kStartFraction);
  meshrec& mesh = me3DMesh();
  // The size is unsigned, so subtracting 1 from an empty list would wrap around.
  const std::size_t pairs = layers.size() > 1 ? layers.size() - 1 : 0;
  for (std::size_t i = 0; i < pairs; ++i) {
    std::vector<noderec*>& upper = layers[i];
    const std::vector<noderec*>& lower = layers[i + 1];
    for (std::size_t j = 0; j < upper.size() && j < lower.size(); ++j) {
      noderec* top = upper[j];
      noderec* bottom = lower[j];
      if (!top || !bottom || std::fabs(top->z - bottom->z) > gmTolerance) continue;
      if (!meCollapseNode3D(mesh, top, bottom)) {
        utOutOfMemory("bhiRepairMesh");
        return false;
      }
      upper[j] = nullptr;
    }
    // With four pairs, the bar stands at 0.7 + 0.1 * 2 / 4 = 0.75 after the second.
    progress.Update(kStartFraction + (kEndFraction - kStartFraction) * static_cast<double>(i + 1) / pairs);
  }
  progress.Update(kEndFraction);
  return true;
}
