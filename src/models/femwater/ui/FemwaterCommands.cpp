#include "models/femwater/ui/FemwaterCommands.h"

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "models/femwater/FemwaterMenu.h"
#include "models/femwater/FemwaterSimulation.h"
#include "models/femwater/ui/CDlgGeometryFile.h"

void fwInstallFemwaterCommands() {
  fwInstallFemwater();
  for (int command : fwMenuCommands()) cmSetEnableRule(command, [command] { return fwIsMenuItemEnabled(command); });
  cmSetCommandHandler(FW_CMD_NEW_SIMULATION, [] { fwNewSimulation(); });
  cmSetCommandHandler(FW_CMD_DELETE_SIMULATION, [] { fwDeleteSimulation(); });
  cmSetCommandHandler(FW_CMD_RUN_OPTIONS, [] { fwEditRunOptions(); });
  cmSetCommandHandler(FW_CMD_GEOMETRY_FILE, fwGeometryFileCommand);
}
