#pragma once
// The transport simulation's records tied to the 3D grid's rows, columns and layers follow its slice
// edits: the per-layer lists and the stress periods' recharge and evapotranspiration concentration
// arrays. Installed with the transport model.
void mtInstallGridEditObserver();
