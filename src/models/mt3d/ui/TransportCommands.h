#pragma once
// The MT3D menu of the 3D Grid module: New and Delete Simulation and the enabling of every item,
// with the transport model's hooks into the grid and the settings store.

void mtInstallTransportCommands();
// "New Simulation...": a new simulation, set up in the Basic Transport dialog at once; the view is
// redrawn when that dialog closes with OK.
void mtNewSimulationCommand();
// "Basic Transport Package...": after OK the transport symbols are rebuilt and the view redrawn.
void mtBasicTransportCommand();
