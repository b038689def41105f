#pragma once
// New Simulation on the current 3D grid: the grid checks, the template chosen in the dialog, and
// the silent form the simulation-file reader uses. Delete Simulation.
#include <functional>

// Shows the New Simulation dialog with the template index (ART_USER_DEFINED at first); false on
// Cancel. The GUI installs it; without it the dialog answers Cancel.
using Art3dNewSimulationDialog = std::function<bool(int& templateIndex)>;
void artSetNewSimulationDialog(Art3dNewSimulationDialog dialog);

// A grid that is not mesh-centred, or has an odd number of cells in Y, is refused with an error
// before anything is deleted. With the dialog, Cancel changes nothing; OK replaces the simulation
// by the chosen template's. Without the dialog the simulation gets no species. Name and folder
// stay. True when a new simulation exists.
bool artNewSimulation(bool showDialog);
// The same with a template chosen by the caller, no dialog.
bool artNewSimulationFromTemplate(int templateIndex);
void artDeleteSimulationCommand();
