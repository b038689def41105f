#pragma once
// The MT3D menu of the 3D Grid module: New and Delete Simulation and the enabling of every item,
// with the transport model's hooks into the grid and the settings store.

void mtInstallTransportCommands();
