#pragma once
// The UTCHEM menu's handlers and enabling, and the simulation's hooks into the grid and the project.
void chInstallUtchemCommands();
// UTCHEM > New Simulation...: a new simulation, then its General Options; true when both ended well.
bool chNewSimulationCommand();
