#include "models/modflow/simulation/ui/ModflowCommands.h"

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/prefs/SettingsLoader.h"
#include "core/project/ProjectState.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/simulation/ModflowModelInstall.h"
#include "models/modflow/simulation/ModflowServices.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/SimulationLifecycle.h"

namespace {

enum { CMD_NEW_SIMULATION = 37485, CMD_DELETE_SIMULATION = 37477 };

// Cancelling the options of a just-created simulation leaves no simulation behind.
void newSimulation() {
  if (!mfNewSimulation()) return;
  if (mfOpenNewSimulationOptions(0)) {
    setProjectModifiedFlags(PM_DATA, 1);
    return;
  }
  mfDeleteSimulation(false);
}

}  // namespace

void mfInstallModflowCommands() {
  mfInstallModflowModel();
  SetSettingsGroupExchange(SettingsGroup::Modflow, mfLoadModflowSettings);
  cmSetCommandHandler(CMD_NEW_SIMULATION, newSimulation);
  cmSetEnableRule(CMD_NEW_SIMULATION, [] { return ge3DGrid().exists(); });
  cmSetCommandHandler(CMD_DELETE_SIMULATION, [] { mfOnDeleteSimulation(false); });
  cmSetEnableRule(CMD_DELETE_SIMULATION, [] { return mfSimulation() != nullptr; });
}
