#pragma once
// The MODFLOW menu's New Simulation and Delete Simulation commands (also "New MODFLOW" of the 3D
// grid root), and the MODFLOW defaults' place in the program's settings.
void mfInstallModflowCommands();
