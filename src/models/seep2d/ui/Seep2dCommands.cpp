#include "models/seep2d/ui/CDlgFPropSP.h"
#include "models/seep2d/ui/Seep2dCommands.h"

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "data/materials/MaterialPageChoice.h"
#include "data/materials/ui/CDlgMaterialsEditor.h"
#include "models/seep2d/Seep2dConditions.h"
#include "models/seep2d/Seep2dMenu.h"
#include "models/seep2d/Seep2dSimulation.h"
#include "models/seep2d/ui/CDlgSeep2dAnalysis.h"
#include "models/seep2d/ui/CDlgSeep2dBC.h"
#include "wingui/redraw/RedrawRequests.h"

void spInstallSeep2DCommands() {
  spInstallSeep2D();
  spInstallFeatureProperties();
  for (int command : spMenuCommands()) cmSetEnableRule(command, [command] { return spIsMenuItemEnabled(command); });
  cmSetCommandHandler(SP_CMD_NEW_SIMULATION, [] {
    if (spNewSimulation()) spDoAnalysisOptions();
  });
  cmSetCommandHandler(SP_CMD_DELETE_SIMULATION, [] { spDeleteSimulation(); });
  cmSetCommandHandler(SP_CMD_ANALYSIS_OPTIONS, [] { spDoAnalysisOptions(); });
  cmSetCommandHandler(SP_CMD_NODE_BC, spAssignSeep2DNodeBC);
  cmSetCommandHandler(SP_CMD_FLUX_BC, spAssignSeep2DFluxBC);
  cmSetCommandHandler(SP_CMD_DELETE_BC, spDeleteBoundaryConditions);
  cmSetCommandHandler(SP_CMD_MATERIAL_PROPERTIES, [] {
    if (mlEditMaterials(OPEN_SEEP2D)) drRequestRedraw(0);
  });
}
