#pragma once
// What the observation results ask of the transport simulation: its super file, its species names
// and whether its transport-observation (TOB) package is on; and the remembering of the super file.
#include <string>
#include <vector>

// The remembered super-file name: the text without its extension, then ".mts", ".rts" or ".viz" by
// flavour; an empty text forgets it.
void mtSetSuperFileName(const std::string& name);
std::string mtGetSuperFileName();
void mtGetSpeciesNames(std::vector<std::string>& names);
// A simulation exists with its transport observation package switched on.
bool mtHasTransportObservations();
