#pragma once
// The 2D overland file ".2bc" and the 1D channel file ".1bc" read back: solver and iteration options,
// particle tracking, initial conditions and material properties. Boundary-condition cards and curves
// are left: they come from the map.
#include <string>

class EWsSimulation;

// False after the open error, or when a line could not be read (each warned about with its number).
bool wsiRead2DFile(EWsSimulation& sim, const std::string& path);
// False without a message when the file does not open; the first field that cannot be read stops the
// reading with "Error reading *.1bc file." and false, the fields read before it staying set.
bool wsiRead1DFile(EWsSimulation& sim, const std::string& path);
