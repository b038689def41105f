/*
 * Keeps the mesh modules' settings in file-level variables and moves them to and from the settings
 * store. The getters for the 2D settings and the layer count hand out references, so callers
 * change the live values directly, and these functions store nothing until an exchange runs with
 * mode 1. The locked switches change only through the toggle and the resets.
 */
#include "geom/mesh/display/MeshModuleSettings.h"

#include "core/settings/SettingsExchange.h"
#include "geom/mesh/display/MeshDisplayOptions.h"

namespace {

constexpr const char* kMeshModuleSettings2DSection = "2D Meshes";
constexpr const char* kMeshModuleSettings3DSection = "3D Meshes";
constexpr int kDefault3DMeshLayers = 2;

Mesh2DSettings settings2D;
int layers3D = kDefault3DMeshLayers;
bool nodesLocked2D = true;
bool nodesLocked3D = true;

}  // namespace

Mesh2DSettings& mdGet2DMeshSettings() { return settings2D; }
int& mdGetNumberOf3DMeshLayers() { return layers3D; }

bool mdGetMeshNodesLocked(bool is2D) { return is2D ? nodesLocked2D : nodesLocked3D; }

void mdToggleMeshNodesLocked(bool is2D) {
  // A reference to the chosen switch, so the inversion lands in the variable itself; the other
  // mesh's switch and node option stay as they are.
  bool& locked = is2D ? nodesLocked2D : nodesLocked3D;
  locked = !locked;
  if (is2D)
    mdGet2DMeshDispOpts().node.SetDirty(1);
  else
    mdGet3DMeshDispOpts().node.SetDirty(1);
}

void mdExchange2DMeshSettings(int mode) {
  // Mode 0 resets before it reads, so a value from an earlier read cannot linger where a key is
  // missing.
  if (mode == 0 || mode == 2) {
    settings2D = Mesh2DSettings{};
    nodesLocked2D = true;
  }
  if (mode != 0 && mode != 1) return;
  const auto m = static_cast<unsigned char>(mode);
  Mesh2DSettings& s = settings2D;
  stExchangeInt(kMeshModuleSettings2DSection, "Node String Option", &s.nodeStringOption, m, 0);
  stExchangeInt(kMeshModuleSettings2DSection, "Number of String Intervals", &s.stringIntervals, m, 0);
  stExchangeInt(kMeshModuleSettings2DSection, "Number of Interpolated Nodes", &s.interpolatedNodes, m, 0);
  stExchangeInt(kMeshModuleSettings2DSection, "Total Number of String Nodes", &s.totalStringNodes, m, 0);
  stExchangeDouble(kMeshModuleSettings2DSection, "Minimum Interior Quad Angle", &s.minInteriorQuadAngle, m, 0);
  stExchangeDouble(kMeshModuleSettings2DSection, "Duplicate Tolerance", &s.duplicateTolerance, m, 0);
  stExchangeInt(kMeshModuleSettings2DSection, "Remove Duplicate Option", &s.removeDuplicateOption, m, 0);
}

void mdExchange3DMeshSettings(int mode) {
  if (mode == 0 || mode == 2) {
    nodesLocked3D = true;
    layers3D = kDefault3DMeshLayers;
  }
  // Mode 2 ends here with the defaults in place. Only 0 and 1 go on, so the cast to unsigned char
  // keeps the value.
  if (mode != 0 && mode != 1) return;
  stExchangeInt(kMeshModuleSettings3DSection, "Number Of 3D Mesh Layers", &layers3D, static_cast<unsigned char>(mode), 0);
}
