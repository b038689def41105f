#include "models/wash123d/WashSimulation.h"

#include <new>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "base/progress/Progress.h"
#include "core/project/DeleteAllData.h"
#include "core/project/ProjectState.h"
#include "models/wash123d/WashOptionCodes.h"
#include "wingui/redraw/RedrawRequests.h"

std::unique_ptr<EWsSimulation> wsSimulation;

namespace {

constexpr unsigned kProjectModified = 1;

void markModified() { setProjectModifiedFlags(kProjectModified, 1); }

void destroySimulation() {
  if (!wsSimulation) return;
  wsSimulation->Clear();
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

bool wsNewSimulation(const std::string& name) {
  EWaitCursor busy;
  busy.Begin();
  bool proceed = true;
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

double wsGetReferenceTime() {
  return wsSimulation ? fnDateFromRefTime(wsSimulation->timeControl.referenceTime).days : 0.0;
}

bool wsUseDates() { return wsSimulation && wsSimulation->timeControl.useDates; }

void wsInstallWash123d() {
  daRegisterDeletion(DeletionStep::AnalyticElementAndWash123d, [](int) { wsDeleteSimulation(); });
}
