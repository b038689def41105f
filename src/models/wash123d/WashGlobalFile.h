#pragma once
// The cards of the global file (".glb"): the domains simulated, the non-linear iteration controls,
// the time periods, each domain's output control, the discharge cross sections, and the units with the
// fluid properties.
#include <cstdio>

class EWsSimulation;

// The cards after the title cards; false when the project's units are not ones WASH123D takes
// (EWsFluidProps::WriteCards).
bool wsiWriteGlobalCards(const EWsSimulation& sim, std::FILE* file);
