/*
 * Routes the preparation of stochastic runs through one replaceable set of functions, kept for the
 * whole program. The default set calls the simulation's own run sets and has no scratch folder.
 */
#include "models/modflow/runs/StochasticPreparation.h"

#include "models/modflow/simulation/Simulation.h"
#include "wingui/os/FileUtilities.h"

namespace {

MfStochasticPreparer runSets() {
  return {[](int& count) { return mfSimulation() && mfSimulation()->mfExportStochasticRuns(count); },
          [](int realisation, std::string& superFile, bool advanceSet) {
            return mfSimulation() && mfSimulation()->mfGetStochasticRunSuperFile(realisation, superFile, advanceSet);
          },
          {}};
}

MfStochasticPreparer& preparer() {
  static MfStochasticPreparer instance = runSets();
  return instance;
}

}  // namespace

// Keeps prepareRuns always callable, which is why PrepareStochasticRuns calls it untested; the
// other two functions may be empty and are tested before use.
void mfSetStochasticPreparer(MfStochasticPreparer p) { preparer() = p.prepareRuns ? std::move(p) : runSets(); }

bool EMfSimulation::PrepareStochasticRuns(int& count) {
  count = 0;
  // Success with no realisations counts as failure.
  return preparer().prepareRuns(count) && count > 0;
}

bool EMfSimulation::PrepareStochasticRun(int realisation, std::string& superFile, bool advanceSet) {
  // Cleared first, so a path left from the previous realisation cannot pass the test for an empty
  // one.
  superFile.clear();
  return preparer().prepareRun && preparer().prepareRun(realisation, superFile, advanceSet) && !superFile.empty();
}

void mfRemoveStochasticScratchFolder() {
  if (!preparer().scratchFolder) return;
  const std::string folder = preparer().scratchFolder();
  if (!folder.empty()) ouDeleteFolderFiles(folder, false);
}
