#pragma once
// The three small card files of the WASH123D set: the chemistry file ".che" (the species of 3D
// transport), the map file ".wmap" (the links between the domains) and the pipe file ".pmp" (the
// conveyance pipes). Each is written in the shared card-file frame.
#include <cstdio>
#include <string>

class EWsConveyancePipes;
class EWsSimulation;

// RX1, NM2 with the id and name of each chemical, then DY1 and DF1 of each; false for no file.
bool wsiWriteChemistryCards(const EWsSimulation& sim, std::FILE* file);
// The CO1 to CO9 cards from the simulation's link file; true also when that file holds none.
bool wsiWriteMapFile(const EWsSimulation& sim, std::FILE* file);
// One PM1 card per pipe between two one-node ends, else a PM2 card with both ends' node lists; false
// for no file.
bool wsiWritePipeFile(const EWsConveyancePipes& pipes, std::FILE* file);

// The whole files at the path; false (reported by the caller) when one did not open or the disk
// refused it.
bool wsiWriteChemistryFile(const EWsSimulation& sim, const std::string& path);
bool wsiWriteMapFileAt(const EWsSimulation& sim, const std::string& path);
bool wsiWritePipeFileAt(const EWsConveyancePipes& pipes, const std::string& path);
