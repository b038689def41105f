#pragma once
// Hooks the MODPATH data and the particle containers into the modules that reach them through
// registrations: the MODFLOW simulation, the grid models, the settings loader, the grid display,
// the scene and the selection highlights.
#include <functional>

void mpInstallModpath();
// The MODPATH layer data follow the 3D grid's layer insertions; part of mpInstallModpath.
void mpInstallGridEditObserver();

// Runs just before the FEMWATER particle sets are drawn; a stop it reports ends their drawing.
void mpSetFemwaterPathlineUpdate(std::function<void(bool& stop)> update);
// Asked just before the MODFLOW particle sets are drawn; true when their pathlines are being
// recomputed, and the sets wait for them.
void mpSetModflowPathlineRecompute(std::function<bool()> recompute);
