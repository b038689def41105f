#pragma once
// The transport arrays a grid display shows at a 3D cell (cell shading, layer contours, value
// labels), read from the cell's transport record: HTOP (21, layer 1 only), ICBUND (22), porosity
// (23), the starting concentration (24), dispersivity (25), bulk density (26), immobile porosity
// (27), the sorbed or immobile initial concentration (28, 29), the sorption constants (30, 31), the
// rate constants (32, 33), a reaction parameter (36) and a maximum utilization rate (37), the
// per-species ones for the source's species. Each has a value only while its package is on.
#include <string>
#include <vector>

struct datasourcerec;

bool mtTransportArrayValue(int cellId, const datasourcerec& source, double& value);
// What the source's species index picks for the array: the spatially varied reaction parameters
// (36), each acceptor row of SEAM3D's biodegradation with each substrate (37), or the species.
std::vector<std::string> mtTransportPickerNames(int arrayCode);
