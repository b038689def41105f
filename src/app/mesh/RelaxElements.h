#pragma once
// Relax Elements: the three settings of the 2D mesh's node relaxation (section "2D Meshes") and the
// step that relaxes the 2D mesh once the user has confirmed them.
#include <functional>

struct elementlisttype;
struct meshrec;

struct MeshRelaxSettings {
  int iterations = 3;              // "Number Relax Iterations"
  unsigned char interpolateZ = 0;  // "Interpolate Z While Relaxing"
  int preserveMaterials = 0;       // "Preserve Material Boundary"
};

MeshRelaxSettings& meGetRelaxSettings();
// Mode 0 sets the defaults and reads the stored values, 1 writes them, 2 sets the defaults only.
void meExchangeRelaxSettings(int mode);

// The node relaxation of the mesh generator (interpolate z, relax type, elements, mesh). It reads
// the iteration count and the preserve flag from the settings. Until the mesh generator installs
// it, relaxing moves no node.
using RelaxNodesRoutine =
    std::function<void(bool interpolateZ, int relaxType, elementlisttype& elements, meshrec& mesh)>;
void meSetRelaxNodesRoutine(RelaxNodesRoutine routine);

// The settings take the confirmed values and the 2D mesh is relaxed: "Area" (1) relaxes as "Angle"
// (0). Every display attribute of the 2D mesh is marked changed and the project modified.
void meRelax2DMesh(int relaxType, const MeshRelaxSettings& confirmed);
