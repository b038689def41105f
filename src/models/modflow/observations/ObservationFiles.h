#pragma once
// The observation-process files of a package set: the OBS file, which names the output files, and
// the head and flow observation files of the kinds that have observations.
#include <string>

class EMfSimulation;

// The OBS file of one realisation: the base path without its extension, "%03d" of the run unless
// -1, ".obs"; its one line is "<that name without folder> 3". False when it cannot be created.
bool mfWriteObsProcessFile(const std::string& basePath, int run);

// Writes base + ".obs" ("<file name>  3", no line end) and, when their observations exist, ".hob",
// ".drob", ".rvob", ".gbob" and ".chob". A file that cannot be created is reported ("Could not open
// <name> for writing!") and the next one is tried. False, with the files not written named in
// failed, when one could not be created or its writing was cancelled.
bool mfExportObservations(EMfSimulation& simulation, const std::string& base, std::string& failed);

// Whether the kind of the store index has flow observations to write: its package on (and for
// rivers the boundary store there) and an observed feature or, with the save-all option, a mapped
// cell.
bool mfHasFlowObservationsOfKind(int storeIndex);

// Plugs the files into the package set writer and answers the name file's observation questions.
void mfInstallObservationWriters();
