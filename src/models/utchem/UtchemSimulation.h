#pragma once
// The life of the one UTCHEM simulation: one global record (none when there is no simulation),
// created from the menu or by the importer, deleted from the menu or when the 3D grid goes away,
// and the path of its super file (".uts"). The record has no storage in the project file: it
// travels as the UTCHEM files written beside the project.
#include <string>

#include "models/utchem/UtchemRecord.h"

// Null when no simulation exists.
chsimrec* chGetSimulation();
bool chSimulationExists();
// A new record with all defaults. With initialize (the menu), a mesh-centred 3D grid is refused with
// a warning and the cell arrays are fitted to the grid. An existing record is replaced after "Delete
// existing UTCHEM data?"; it is deleted only once the new one was built.
bool chNewSimulation(bool initialize);
// True and nothing changes while the keep flag is set; false when no simulation exists.
bool chDeleteSimulation();
// Query: whether a simulation exists. Otherwise deletes it and tells whether one still exists.
bool chCheckOrDeleteSimulation(bool query);
// Set by the importer while it replaces the 3D grid, so that the simulation survives it.
void chSetKeepSimulation(bool keep);

// Folder and file name; empty without a simulation.
std::string chGetSuperFilePath();
// Stores the folder (with its final separator) and the file name with ".uts" in place of its
// extension; nothing without a simulation.
void chSetSuperFilePath(const std::string& path);
// The super file's text: "UTCHEM", the grid's origin and rotation and the reference time.
std::string chSuperFileText(chsimrec& sim);

// Registers the simulation with the 3D grid: replacing or deleting the grid deletes it.
void chInstallUtchem();
