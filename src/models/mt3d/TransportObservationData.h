#pragma once
// What the observation results ask of the transport simulation: its super file, its species names
// and whether its transport-observation (TOB) package is on. This system keeps no transport
// simulation of its own, so there is no super file, no species and no TOB package.
#include <string>
#include <vector>

std::string mtGetSuperFileName();
void mtGetSpeciesNames(std::vector<std::string>& names);
bool mtHasTransportObservations();
