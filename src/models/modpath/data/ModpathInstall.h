#pragma once
// Hooks the MODPATH data and the particle containers into the modules that reach them through
// registrations: the MODFLOW simulation, the grid models, the settings loader, the grid display,
// the scene and the selection highlights.
void mpInstallModpath();
