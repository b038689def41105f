#pragma once
// The 2D overland-flow file ".2bc" and the 1D channel-flow file ".1bc": the domain's options, initial
// conditions, material cards, boundary conditions and the curves they use.
#include <cstdio>
#include <string>

#include "models/wash123d/WashBcStore.h"

class EWsSimulation;

// The conditions of the 2D store and the curve block; false for no file.
bool wsiWrite2DBcCards(const EWsSimulation& sim, std::FILE* file, int& curveCounter);
// The conditions of the given 1D lists (the store's, with their conveyance curves built) and the
// curve block; false for no file.
bool wsiWrite1DBcCards(const EWsSimulation& sim, const EWsBcKinds<EWs1DBcEntry>& lists, std::FILE* file,
                       int& curveCounter);
// The whole file at path; false when it did not open or a write failed (errno tells why).
bool wsiWrite2DFlowFile(const EWsSimulation& sim, const std::string& path, int& curveCounter);
// The 1D file may first generate the starting stage file, which the record then names.
bool wsiWrite1DFlowFile(EWsSimulation& sim, const std::string& path, int& curveCounter);
