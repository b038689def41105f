#include "models/modflow/runs/StochasticPreparation.h"

#include "base/Messages.h"
#include "models/modflow/simulation/Simulation.h"
#include "wingui/os/FileUtilities.h"

namespace {

MfStochasticPreparer& preparer() {
  static MfStochasticPreparer instance;
  return instance;
}

}  // namespace

void mfSetStochasticPreparer(MfStochasticPreparer p) { preparer() = std::move(p); }

bool EMfSimulation::PrepareStochasticRuns(int& count) {
  count = 0;
  if (!preparer().prepareRuns) {
    // Placeholder until the model writer writes the realisations' files.
    utMessage(MSG_WARNING, "The files of the stochastic realisations cannot be written.");
    return false;
  }
  return preparer().prepareRuns(count) && count > 0;
}

bool EMfSimulation::PrepareStochasticRun(int realisation, std::string& superFile, bool advanceSet) {
  superFile.clear();
  return preparer().prepareRun && preparer().prepareRun(realisation, superFile, advanceSet) && !superFile.empty();
}

void mfRemoveStochasticScratchFolder() {
  if (!preparer().scratchFolder) return;
  const std::string folder = preparer().scratchFolder();
  if (!folder.empty()) ouDeleteFolderFiles(folder, false);
}
