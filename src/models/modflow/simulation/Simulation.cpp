/*
 * Holds the one current simulation and the global flags and reference time that go with it, and
 * answers basic questions about the simulation's state. Constructing a simulation also resets the
 * shared reference time.
 */
#include "models/modflow/simulation/Simulation.h"

#include "base/io/FileNames.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"
#include "models/modflow/griddata/ModelData.h"

namespace {

std::unique_ptr<EMfSimulation> simulation;
bool modflowPresent = false;
bool filesWritten = false;
reftimerec referenceTime;

}  // namespace

EMfSimulation::EMfSimulation(const std::string& name) : name(name) {
  ioRemoveExtension(this->name);
  mfResetReferenceTime();
}

EMfSimulation::~EMfSimulation() {
  // The data sets are deleted while the list still exists; the unique_ptr member then frees the
  // list itself.
  if (datasets) fnDeleteFunctionList(*datasets);
}

bool EMfSimulation::IsTransient() const {
  const EMfModelData* data = mfModelData().get();
  if (steadyState || !data) return false;
  for (int p = 0; p < data->GetNumStressPeriods(); ++p)
    if (!data->IsSteadyState(p)) return true;
  return false;
}

bool EMfSimulation::HasZoneBudgetIds() const { return datasets && datasets->count() > 0; }

// The order of the tests matters: all three flags must be tested before the pairs. Flags 1, 0, 1
// give mode 1, and 0, 1, 1 give 0.
int EMfSimulation::RunMode() const {
  const bool a = runFlags[0], b = runFlags[1], c = runFlags[2];
  if (a && b && c) return 4;
  if (a && b) return 2;
  if (a) return 1;
  if (c && !b) return 3;
  return 0;
}

std::unique_ptr<EMfSimulation>& mfSimulation() { return simulation; }
bool& mfModflowPresent() { return modflowPresent; }

void mfSetSimulationBasePath(const std::string& path) {
  if (!simulation) return;
  std::string base = path;
  ioRemoveExtension(base);
  simulation->name = base;
}
bool& mfFilesWritten() { return filesWritten; }
reftimerec& mfReferenceTime() { return referenceTime; }

void mfResetReferenceTime() {
  referenceTime = reftimerec{};
  referenceTime.used = false;
}
