#pragma once
// The life of the one FEMWATER simulation on the project's 3D mesh: New and Delete Simulation, the
// save hook of the project, the folder and name of its super file (".fws"), and the deletion of
// everything FEMWATER keeps with the mesh. Bit PM_FEMWATER of the project-modified flags marks an
// unsaved change of the simulation.
#include <functional>
#include <string>

bool fwSimulationExists();

// FEMWATER > New Simulation...: refused on a 3D mesh of subdomains; over an existing simulation the
// user may save it first or cancel. The new simulation has the program defaults, no file names and
// the reference time 1900-01-01 unused, and its run options are edited at once. False when nothing
// changed.
bool fwNewSimulation();
// FEMWATER > Delete Simulation...: asks to save unsaved changes first; false on Cancel.
bool fwDeleteSimulation();
// The project save's hook: writes the super file and the files beside it; true when written.
bool fwSaveSimulation();
// FEMWATER > Run Options...: true when the options were accepted. The dialog installs its editor.
bool fwEditRunOptions();
void fwSetRunOptionsEditor(std::function<bool()> editor);

// The folder of the path (with its separator) becomes the model folder and the path's base name
// with ".fws" the super file's name; an empty path empties both.
void fwSetSuperFileName(const std::string& path);
std::string fwGetSuperFileName();
std::string fwGetModelFolder();

// Boundary conditions, wells, their curves, the particle sets and the variable time steps go, and the
// simulation no longer exists.
void fwDeleteFemwaterData();
// Before 3D mesh nodes are deleted: the conditions, wells and particles that name nodes and faces go;
// the simulation stays.
void fwResetMeshBcs();
// Deletes the curve of the variable time steps when the output uses them.
void fwDeleteVariableTimeSteps();
// Resets the reference time to 1900-01-01 00:00:00, unused.
void fwResetReferenceTime();

// The simulation's answers to the time queries, and its deletion with the 3D mesh.
void fwInstallFemwater();
