#pragma once
// The FEMWATER menu's handlers and enabling, and the simulation's hooks into the mesh and the times.
void fwInstallFemwaterCommands();
