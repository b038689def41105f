#pragma once
// Keeping the objects' elevation datasets current. Each kind of object that owns one (TINs, the
// meshes, the grids) registers how to rebuild its missing or stale datasets; the program then
// rebuilds them all in one fixed order before reading elevations (saving, conversions).
#include <functional>

enum class ElevationUpdateStep { Tins, Mesh1D, Mesh2D, Mesh3D, Grid2D, Grid3D, Count };

// An empty function removes the step.
void fnRegisterElevationUpdate(ElevationUpdateStep step, std::function<void()> update);
// Runs the registered steps in the order above; a kind nobody registered has nothing to rebuild.
void fnUpdateElevationFunctions();
