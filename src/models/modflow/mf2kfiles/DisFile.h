#pragma once
// The MODFLOW-2000 discretization file: grid dimensions, units, column and row widths, layer
// elevations and the stress periods.
#include <string>

class EMfSimulation;

// Writes baseName + ".dis" from the 3D grid, the cells' elevations, the program's units and the
// stress periods. False, without a message, when the file cannot be created.
bool mfExportDIS(const EMfSimulation& simulation, const std::string& baseName);
