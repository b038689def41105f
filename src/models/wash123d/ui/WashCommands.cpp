#include "models/wash123d/ui/WashCommands.h"

#include "core/commands/CommandRouter.h"
#include "core/commands/DynamicMenuTexts.h"
#include "core/commands/UpdateRules.h"
#include "data/materials/MaterialPageChoice.h"
#include "data/materials/ui/CDlgMaterialsEditor.h"
#include "models/wash123d/WashMenu.h"
#include "models/wash123d/WashSimulation.h"
#include "models/wash123d/ui/WashMaterialPages.h"
#include "wingui/redraw/RedrawRequests.h"

void wsInstallWash123dCommands() {
  wsInstallWash123d();
  wsRegisterMaterialPages();
  cmSetWash123dExists(wsSimulationExists);
  for (int command : wsMenuCommands()) cmSetEnableRule(command, [command] { return wsIsMenuItemEnabled(command); });
  // The Global Options dialog follows New Simulation once it exists.
  cmSetCommandHandler(WS_CMD_NEW_SIMULATION, [] { wsNewSimulation(""); });
  cmSetCommandHandler(WS_CMD_DELETE_SIMULATION, [] { wsDeleteSimulation(); });
  cmSetCommandHandler(WS_CMD_CHECK_SIMULATION, [] { wsCheckSimulation(); });
  cmSetCommandHandler(WS_CMD_MATERIAL_PROPERTIES, [] {
    if (mlEditMaterials(-1)) drRequestRedraw(0);
  });
}
