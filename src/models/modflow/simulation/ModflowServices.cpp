/*
 * Keeps one file-wide set of callbacks: the setters fill it and the remaining functions forward
 * their calls to it. A missing callback makes a call do nothing, or return a default where a
 * result is needed.
 */
#include "models/modflow/simulation/ModflowServices.h"

#include <utility>

namespace {

ModflowServices services;

// Calling an empty std::function throws, hence the test here and in the forwarders that pass an
// argument.
void run(const std::function<void()>& part) {
  if (part) part();
}

}  // namespace

// Replaces every part at once, so parts installed earlier by the single setters are lost unless
// the given set holds them too; call it before those.
void mfSetServices(ModflowServices given) { services = std::move(given); }
void mfSetTreeItemsBuilder(std::function<void()> build) { services.buildTreeItems = std::move(build); }
void mfSetUnitFilesCloser(std::function<void()> close) { services.closeUnitFiles = std::move(close); }
void mfSetModpathServices(std::function<void()> initialize, std::function<int(bool)> itopDefault,
                          std::function<void()> deleteParticleSets) {
  services.initializeModpath = std::move(initialize);
  services.itopDefault = std::move(itopDefault);
  services.deleteParticleSets = std::move(deleteParticleSets);
}
void mfSetModelCheckerCloser(std::function<void(int)> close) { services.closeModelChecker = std::move(close); }
void mfSetNewSimulationOptions(std::function<bool(int)> open) { services.openNewSimulationOptions = std::move(open); }
void mfSetTransportConcArraysPreparer(std::function<void(bool)> prepare) {
  services.prepareTransportConcArrays = std::move(prepare);
}

void mfSetTsimOutputReset(std::function<void()> reset) { services.resetTsimOutput = std::move(reset); }

void ptBuildModflowItems() { run(services.buildTreeItems); }
void mcCloseModelChecker(int model) {
  if (services.closeModelChecker) services.closeModelChecker(model);
}
void mfiCloseUnitFiles() { run(services.closeUnitFiles); }
void mpInitializeSimulation() { run(services.initializeModpath); }
void mpDeleteParticleSets() { run(services.deleteParticleSets); }
void mfiResetTsimOutput() { run(services.resetTsimOutput); }

// One callback serves both kinds of array; the flag passed here and below tells it which to
// prepare.
void mtPrepareRechargeConcArrays() {
  if (services.prepareTransportConcArrays) services.prepareTransportConcArrays(false);
}
void mtPrepareEtConcArrays() {
  if (services.prepareTransportConcArrays) services.prepareTransportConcArrays(true);
}

int mpItopDefault(bool et) { return services.itopDefault ? services.itopDefault(et) : 1; }

bool mfOpenNewSimulationOptions(int kind) {
  // With no dialog installed the first operand is already true, so the call is skipped and counts
  // as accepted.
  return !services.openNewSimulationOptions || services.openNewSimulationOptions(kind);
}
