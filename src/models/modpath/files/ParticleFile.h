#pragma once
// The particle file (".ptk"): "PARTTRACK", the card blocks of every particle set (MODFLOW, then
// FEMWATER) and, with MODPATH data, "POROSITY" and one porosity array per layer. Readers find the
// blocks by their first word.
#include <string>

// An empty path means the default name (beside the MODFLOW super file).
void mpWriteParticleFile(const std::string& path);
// True when the file was a particle file and was read (a bad porosity array is reported and skipped).
bool mpReadParticleFile(const std::string& path);
