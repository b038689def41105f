#pragma once
// The result super file (".mfr", first line "KVX RESULT FILE") that names the output files of a
// MODFLOW-2000 run, or the result files of the realisations of a stochastic run and its stochastic
// results file (".mfo"). File names in it carry no folder: they lie beside the result file.
#include <istream>
#include <string>
#include <vector>

class EMfSimulation;

// The number of realisations of a stochastic run: Latin Hypercube sampling of randomized parameters
// gives the product of their segment counts (1 for a stochastic inverse run, 0 without parameters),
// other sampling the stored count; material or HUF sets the number of items below the chosen set.
int mfStochasticRealisationCount(const EMfSimulation& simulation);

// Writes basePath (the simulation's own path with useSimulationPath), with "%03d" of a run number 0
// or more, + ".mfr". False, without a message, when the file cannot be created.
bool mfWriteResultFile(const EMfSimulation& simulation, const std::string& basePath, int runNumber,
                       bool useSimulationPath);

// Reads a result file and, through "RSL", those of its realisations (their full paths appended to
// realisationFiles), and through "MFO" and "MTO" the stochastic results files it names. A file met a
// second time, realisations nested too deep, an unknown card or a file that does not read fail the
// whole read with a message naming the file.
bool mfReadResultFile(const std::string& path, std::vector<std::string>& realisationFiles,
                      std::vector<int>& convergedFlags, double& seed);

// Reads one stochastic results file ("KVX STOCHASTIC RESULTS", "numsims n", a "seed", "elapsed" or
// "total" line, then one line per realisation whose second word is "converged" for a converged one,
// which appends 1, else 0). Nothing is reserved for the count before its lines are there; a file
// with fewer lines fails. path names the file in messages.
bool mfReadStochasticResults(std::istream& file, const std::string& path, std::vector<int>& convergedFlags,
                             double& seed);
