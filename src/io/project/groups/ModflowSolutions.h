#pragma once
// MODFLOW solutions named by a project: the "modfsol" entries of the project file's solution list and
// the "modfsol" card of a text project. A name holding ".mfr" is a result super file, any other the
// base of a solution file set (heads, drawdowns, flows, sensitivities).
#include <string>

// Reads the solution a stored name stands for onto the 3D grid; withSimulation: a file set is read
// only while a MODFLOW simulation exists (the project file's rule).
void daReadModflowSolution(const std::string& path, bool withSimulation);

// Registers the MODFLOW kind with the solution list and the card with the text project reader.
void daInstallModflowSolutions();
