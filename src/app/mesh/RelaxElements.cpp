/*
 * Keeps the single set of relaxation settings, exchanges it with the stored ones and runs the
 * relaxation through a routine installed from elsewhere. meRelax2DMesh must store the confirmed
 * values before the call, because the routine takes some of them from the shared settings and not
 * from its arguments.
 */
#include "app/mesh/RelaxElements.h"

#include <utility>

#include "core/project/ProjectState.h"
#include "core/settings/SettingsExchange.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

constexpr const char* kSection = "2D Meshes";
constexpr int kRelaxAngle = 0, kRelaxArea = 1;

MeshRelaxSettings settings;

RelaxNodesRoutine& relaxNodes() {
  static RelaxNodesRoutine routine;
  return routine;
}

}  // namespace

MeshRelaxSettings& meGetRelaxSettings() { return settings; }

void meExchangeRelaxSettings(int mode) {
  // Writing must skip this reset, or the defaults would be stored over the user's values.
  if (mode == 0 || mode == 2) settings = MeshRelaxSettings{};
  if (mode != 0 && mode != 1) return;
  // The mode doubles as the write flag: 0 reads, 1 writes.
  const auto write = static_cast<unsigned char>(mode);
  stExchangeInt(kSection, "Number Relax Iterations", &settings.iterations, write, 0);
  stExchangeInt(kSection, "Preserve Material Boundary", &settings.preserveMaterials, write, 0);
  stExchangeChar(kSection, "Interpolate Z While Relaxing", &settings.interpolateZ, write, 0);
}

void meSetRelaxNodesRoutine(RelaxNodesRoutine routine) { relaxNodes() = std::move(routine); }

void meRelax2DMesh(int relaxType, const MeshRelaxSettings& confirmed) {
  // Either choice of the dialog runs the area-weighted centroid rule; the angle rule is offered to callers only.
  if (relaxType == kRelaxArea) relaxType = kRelaxAngle;
  settings = confirmed;
  meshrec& mesh = me2DMesh();
  // Without a routine no node moves, yet the display and the project are still marked changed.
  if (relaxNodes()) relaxNodes()(settings.interpolateZ != 0, relaxType, mesh.elements, mesh);
  mdSet2DMeshDispAttsChanged(true);
  setProjectModifiedFlags(1, 1);
}
