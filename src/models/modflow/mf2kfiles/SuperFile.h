#pragma once
// The super file (".mfs") and name file (".mfn") that tie a MODFLOW-2000 file set together.
#include <string>
#include <vector>

class EMfSimulation;

// Writes basePath + ".mfs". With forceForwardRun the run method is written as 0. False, without a
// message, when the file cannot be created, so no run starts on an old file.
bool mfWriteModel(const EMfSimulation& simulation, const std::string& basePath, bool forceForwardRun);

// Writes the name file: the simulation's own base path + ".mfn" when useSimulationPath, else
// basePath + ".mfn". Names inside come from basePath's file part; runNumber -1 is an ordinary run,
// otherwise "%03d" goes onto the output file names. False, without a message, when the file cannot
// be created.
bool mfWriteNameFile(const EMfSimulation& simulation, const std::string& basePath, int runNumber,
                     bool useSimulationPath);

// A file name as a name file carries it: between single quotes when it holds a blank or a comma, as
// MODFLOW-2000 and MODPATH read only such a name whole (a simulation "my site", a lake "Lake 1").
std::string mfNameFileWord(const std::string& name);

// The observation input files of the package set that have observations, in the name file's order:
// each one's name-file line (its type and unit, then "%s" for the file name) and extension.
struct mfobservationfile {
  const char* format;
  const char* extension;
};
std::vector<mfobservationfile> mfObservationInputFiles();

// The current super file: the simulation's base path + ".mfs" (empty for an empty path), or
// "untitled.mfs" without a simulation.
std::string mfGetSuperFileName();
