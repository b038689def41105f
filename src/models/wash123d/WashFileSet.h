#pragma once
// The WASH123D input files every save writes: the global file, the geometry, each modelled domain's
// boundary-condition file and the super file ".wss", all named by one prefix (folder and base name).
#include <functional>
#include <string>

class EWsSimulation;

// Writes the set for the simulation's name; false without a simulation or when a file failed.
bool wsWriteSimulationFiles();
// Writes the set under the prefix. A file that fails is reported and stops the files after it;
// notWritten (when given) then names it and why the disk refused it.
bool wsiWriteAllFiles(EWsSimulation& sim, const std::string& prefix, std::string* notWritten = nullptr);

// The observation file, written after the set whether or not it was complete; the observations
// install it (none: no observation file).
using EWsObservationFileWriter = std::function<bool(const EWsSimulation& sim, const std::string& prefix)>;
void wsSetObservationFileWriter(EWsObservationFileWriter writer);
