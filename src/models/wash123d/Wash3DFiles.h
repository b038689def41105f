#pragma once
// The 3D subsurface files: the flow file ".3bc" and the transport file ".3tp", each with the domain's
// options, initial conditions, material cards, boundary conditions and the curves they use.
#include <cstdio>
#include <string>

class EWsSimulation;

// The conditions of the 3D flow store, the IB1 cards and the curve block; false for no file.
bool wsiWrite3DFlowBcCards(const EWsSimulation& sim, std::FILE* file, int& curveCounter);
bool wsiWrite3DTransportBcCards(const EWsSimulation& sim, std::FILE* file, int& curveCounter);
// "IB1 <id>" for each node, ascending, on both the top surface and a side face of the 3D mesh.
void wsiWriteInterfaceBoundaryNodes(std::FILE* file);
// The whole file at path; false when it did not open or a write failed (errno tells why).
bool wsiWrite3DFlowFile(const EWsSimulation& sim, const std::string& path, int& curveCounter);
bool wsiWrite3DTransportFile(const EWsSimulation& sim, const std::string& path, int& curveCounter);
