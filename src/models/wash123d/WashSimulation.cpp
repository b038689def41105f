/*
 * Owns the project's single simulation through the global wsSimulation and controls how it is
 * made, replaced and deleted. Creating and deleting share destroySimulation, mark the project
 * modified and request a redraw. The small query functions all accept a null record and answer
 * false, zero or an empty string. The chemical setters share one find-or-append helper.
 * wsInstallWash123d ties deletion to the project's delete-all-data step.
 */
#include "models/wash123d/WashSimulation.h"

#include <new>
#include <set>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "base/progress/Progress.h"
#include "base/text/UniqueName.h"
#include "core/project/DeleteAllData.h"
#include "core/project/ProjectState.h"
#include "models/wash123d/WashConveyancePipes.h"
#include "models/wash123d/WashOptionCodes.h"
#include "wingui/redraw/RedrawRequests.h"

std::unique_ptr<EWsSimulation> wsSimulation;

namespace {

constexpr unsigned kProjectModified = 1;

void markModified() { setProjectModifiedFlags(kProjectModified, 1); }

void destroySimulation() {
  if (!wsSimulation) return;
  // The drawings have to be discarded while the record still exists, because the call is a method
  // of it.
  wsSimulation->DiscardBcDrawings();
  wsSimulation.reset();
}

}  // namespace

void EWsSimulation::SetName(const std::string& path) {
  name = path;
  ioRemoveExtension(name);
}

void EWsSimulation::Clear() {
  chemicals.clear();
  bc1D.Clear();
  bc2D.Clear();
  bc3DFlow.Clear();
  bc3DTransport.Clear();
}

namespace {

// The chemicals with the id; a new one with it when there is none.
template <class Assign>
void setChemical(std::vector<EWsChemical>& chemicals, std::int32_t id, bool uniqueName, Assign assign) {
  bool found = false;
  for (EWsChemical& c : chemicals)
    if (c.id == id) {
      // The loop does not stop at the first match, so duplicates of an id all get the value.
      assign(c);
      found = true;
    }
  if (found) return;
  EWsChemical added;
  // The name setter passes false because its assignment overwrites the default name anyway.
  if (uniqueName) {
    std::set<std::string> names;
    for (const EWsChemical& c : chemicals) names.insert(c.name);
    utMakeUniqueName(names, added.name);
  }
  assign(added);
  added.id = id;
  chemicals.push_back(std::move(added));
}

}  // namespace

void EWsSimulation::SetChemicalName(std::int32_t id, const std::string& chemicalName) {
  setChemical(chemicals, id, false, [&](EWsChemical& c) { c.name = chemicalName; });
}
void EWsSimulation::SetChemicalDecay(std::int32_t id, double value) {
  setChemical(chemicals, id, true, [&](EWsChemical& c) { c.decayConst = value; });
}
void EWsSimulation::SetChemicalDiffusion(std::int32_t id, double value) {
  setChemical(chemicals, id, true, [&](EWsChemical& c) { c.diffusionConst = value; });
}
void EWsSimulation::SetChemicalInitialConc(std::int32_t id, double value) {
  setChemical(chemicals, id, true, [&](EWsChemical& c) { c.icConcentration = value; });
}

bool wsNewSimulation(const std::string& name) {
  EWaitCursor busy;
  busy.Begin();
  bool proceed = true;
  // Without an existing simulation no question is asked and proceed stays true.
  if (wsSimulation) utMessageOkCancel(MSG_WARNING, "This will delete all current WASH123D data", &proceed);
  if (proceed) {
    // The new record is made before the old one goes, so that running out of memory loses nothing.
    std::unique_ptr<EWsSimulation> made;
    try {
      made = std::make_unique<EWsSimulation>();
      made->SetName(name);
      wsInitOptionCodes();
    } catch (const std::bad_alloc&) {
      return false;
    }
    // Set only once the steps that may run out of memory are done; wsSimulationExists depends on
    // it.
    made->initialised = true;
    destroySimulation();
    markModified();
    drRequestRedraw(0);
    wsSimulation = std::move(made);
  }
  markModified();
  return true;
}

bool wsDeleteSimulation() {
  destroySimulation();
  markModified();
  drRequestRedraw(0);
  return true;
}

bool wsCheckSimulation() {
  markModified();
  return true;
}

bool wsSimulationExists() { return wsSimulation && wsSimulation->initialised; }
bool wsIs3DFlowOn() { return wsSimulation && wsSimulation->model3DFlow; }
bool wsIs3DTransportOn() { return wsSimulation && wsSimulation->model3DTransport; }
bool wsIs2DFlowOn() { return wsSimulation && wsSimulation->model2DFlow; }
bool wsIs1DFlowOn() { return wsSimulation && wsSimulation->model1DFlow; }
bool wsIsTransient() { return wsSimulation && wsSimulation->transient; }

void wsSetSimulationName(const std::string& path) {
  if (wsSimulation) wsSimulation->SetName(path);
}

std::string wsGetSuperFileName() {
  if (!wsSimulation || wsSimulation->name.empty()) return {};
  // SetName has already removed the extension, so "dir/run.wss" is kept as "dir/run" and comes
  // back here as "dir/run.wss".
  return wsSimulation->name + ".wss";
}

double wsGetReferenceTime() {
  return wsSimulation ? fnDateFromRefTime(wsSimulation->timeControl.referenceTime).days : 0.0;
}

bool wsUseDates() { return wsSimulation && wsSimulation->timeControl.useDates; }

void wsInstallWash123d() {
  daRegisterDeletion(DeletionStep::AnalyticElementAndWash123d, [](int) {
    wsDeleteSimulation();
    // The pump sites name nodes of the project's meshes: a new project starts without them.
    wsConveyancePipes().ForgetSites();
    // The flags go by linkage position and would otherwise carry over into the next project.
    // Unlike wsClearPipeHighlights this drops the length too; wsFitPipeHighlightFlags grows it
    // again on the next use.
    wsPipeHighlightFlags().clear();
  });
}
