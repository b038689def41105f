#pragma once
// The runs of a transport simulation over a set of MODFLOW solutions: run i reads the flow of the
// set's i-th MODFLOW solution and writes its outputs under its own run number.
#include <string>
#include <vector>

class ETreeItem;

// The solution's file with the extension ".dss": the name a run is listed by.
std::string mtGetRunName(const ETreeItem* modflowSolution);
// Writes the super file and the result super file of run (from 1), whose flow link file lies
// beside the MODFLOW solution's file. False when the super file could not be written.
bool mtWriteStochasticRun(int run, const ETreeItem* modflowSolution);
