#pragma once
// The super file ".wss" that names the files of the set for the simulator, then the run type, the
// reference time and, after "END", the conveyance-curve settings.
#include <string>

class EWsSimulation;

// Writes prefix (folder and base name) + ".wss"; false (the open error shown) when it does not open,
// or when a write failed.
bool wsiWriteSuperFile(const EWsSimulation& sim, const std::string& prefix);
