#include "models/art3d/ui/Art3dCommands.h"

#include <QApplication>

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "geom/grid/GridRecord.h"
#include "models/art3d/Art3dNewSimulation.h"
#include "models/art3d/Art3dSimulation.h"
#include "models/art3d/ui/CDlgART3DNewSim.h"

namespace {

bool simulationOnGrid() { return ge3DGrid().exists() && artSimulationExists(); }

}  // namespace

void artInstallArt3dCommands() {
  artInstallSimulation();
  artSetNewSimulationDialog([](int& templateIndex) {
    CDlgART3DNewSim dialog(templateIndex, QApplication::activeWindow());
    if (dialog.DoModal() != 1) return false;
    templateIndex = dialog.TemplateIndex();
    return true;
  });
  cmSetCommandHandler(ART_CMD_NEW_SIMULATION, [] { artNewSimulation(true); });
  cmSetEnableRule(ART_CMD_NEW_SIMULATION, [] { return ge3DGrid().exists(); });
  cmSetCommandHandler(ART_CMD_DELETE_SIMULATION, artDeleteSimulationCommand);
  cmSetEnableRule(ART_CMD_DELETE_SIMULATION, simulationOnGrid);
}
