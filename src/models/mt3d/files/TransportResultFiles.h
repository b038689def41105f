#pragma once
// The index files a transport run is read back by. The result super file (".mtr", "KVX RESULT
// FILE") names the run's dataset super file, or for a set of runs each run's own result super file
// and the stochastic results file (".mto"), which lists whether each run converged.
#include <string>
#include <vector>

// basePath: the transport super file's path without extension; runIndex from 1 for the file of one
// run of a set, -1 for none. False when the file cannot be created or written.
bool mtWriteResultSuperFile(const std::string& basePath, int runIndex);

// The ".mto" beside the super file: the run count, the elapsed-time text in upper case, then one
// line per run counted from 0. False when it cannot be created or written.
bool mtWriteStochasticResults(const std::vector<unsigned char>& converged, const std::string& elapsed,
                              const std::vector<std::string>& runNames, const std::string& superFile);
