#pragma once
// Reading an ART3D run back onto the 3D grid. Beside the simulation file the solver leaves a
// dataset super file ".dss" (its DATA lines name one dataset file per species) or, for stochastic
// runs, a ".sto" whose STORUN lines name one dataset super file per run; and a listing ".out".
// All three are outside files: what they hold is only read, counts are the lines read.
#include <cstdio>
#include <string>
#include <vector>

// The file name of every line whose first token is "STORUN", as written; a line without a second
// token names nothing.
std::vector<std::string> artReadStochasticRunNames(std::FILE* sto);
// The date of the first REFTIME card of the simulation file when its used flag is 1; -9999999
// otherwise (no file, no card, flag off, no calendar date).
double artReadSolutionRefTime(const std::string& simulationFile);
// Reads the solution belonging to the simulation file at the path (any extension): the runs of
// the ".sto" into the folder named like the simulation (its old children replaced), else the
// ".dss" into a new ART3D solution folder whose datasets load on first use. The 3D grid then
// shows layer contours. Missing files are not reported.
void artReadSolution(const std::string& path);
