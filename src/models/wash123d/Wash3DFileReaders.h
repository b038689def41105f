#pragma once
// The 3D flow file ".3bc" and the 3D transport file ".3tp" read back: solver and iteration options,
// initial conditions, material properties (with the curves the flow file's SP1 cards name) and the
// chemicals' initial concentrations. Boundary-condition cards are left: they come from the map.
#include <string>

class EWsSimulation;

// Both false after the open error, or when a card could not be read (each warned about with its line).
bool wsiRead3DFlowFile(EWsSimulation& sim, const std::string& path);
bool wsiRead3DTransportFile(EWsSimulation& sim, const std::string& path);
