#pragma once
// The files of a stochastic run that change from run to run when one input set serves all runs
// (only solutions saved): the outputs carry the run number, the inputs keep the simulation's name.
#include <string>

class EMfSimulation;

// Writes, for run (from 1), the name file (its output files numbered), the run's result file, the
// super file, the transport link file when it is on, the run's observation files when there are
// observations, and basePath + ".snn" asking for no sensitivities, so that MODFLOW-2000 takes the
// parameter values of the run from it. False when one of them could not be written; the others are
// still written.
bool mfExportStochasticRunOutputs(const EMfSimulation& simulation, const std::string& basePath, int run);

// The run's OBS file and numbered copies (basePath + "%03d" of the run + the extension) of the head
// and flow observation files the simulation writes. A file that cannot be copied is warned of by
// name: the run would read a stale or missing file. False when something was not written.
bool mfWriteRealization(const EMfSimulation& simulation, const std::string& basePath, int run);
