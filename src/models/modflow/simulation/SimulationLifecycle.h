#pragma once
// Creating and deleting the MODFLOW simulation: New Simulation, the delete of all MODFLOW data and
// the Delete Simulation command with its save question.

// True when j x i, of the signed axis codes (1 x, 2 y, 3 z), is the unit vector of k: the
// handedness MODFLOW's numbering (i = -y, j = +x, k = -z) has.
bool mfiCheckGridOrientation(int iAxis, int jAxis, int kAxis);
// New Simulation on the 3D grid; true when a simulation was created. Any question declined, or a
// grid that cannot carry MODFLOW, leaves everything as it was.
bool mfNewSimulation();
// Deletes the simulation and every MODFLOW package record, in a fixed order; unless keepTree, the
// MODFLOW items of the project tree are rebuilt.
void mfDeleteSimulation(bool keepTree);
// A new grid replacing the old one: unless kept, the simulation goes. Whether one exists afterwards.
bool mfDeleteSimulationUnlessKept(bool keep);
// Offers to save unsaved model changes before the simulation goes; false when the user cancelled.
// Saved or not, the changes count as dealt with afterwards.
bool mfConfirmSimulationDelete();
// The Delete Simulation command: offers to save unsaved model changes first; Cancel keeps all. TSIM
// then makes material sets again, as HUF arrays need a simulation.
void mfOnDeleteSimulation(bool keepTree);
