#pragma once
// The realisations of a stochastic run come from the stochastic run sets of the simulation
// (EMfSimulation::mfExportStochasticRuns and mfGetStochasticRunSuperFile) unless another preparer is
// installed here; EMfSimulation::PrepareStochasticRuns and PrepareStochasticRun go through it.
#include <functional>
#include <string>

struct MfStochasticPreparer {
  // Gives the number of realisations; false, after its own message, when the runs cannot be prepared.
  std::function<bool(int& count)> prepareRuns;
  // Writes or picks the files of the realisation (from 1) and gives the path of its super file;
  // advanceSet moves on to the realisation's material or HUF set. False when it could not.
  std::function<bool(int realisation, std::string& superFile, bool advanceSet)> prepareRun;
  // The folder of the first of the scratch array files the realisations' writes keep; empty for none.
  std::function<std::string()> scratchFolder;
};

// A preparer without prepareRuns puts the stochastic run sets back.
void mfSetStochasticPreparer(MfStochasticPreparer preparer);
// The end of a stochastic run, however it ended: the scratch array folder is emptied and removed.
void mfRemoveStochasticScratchFolder();
