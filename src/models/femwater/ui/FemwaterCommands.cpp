#include "models/femwater/ui/FemwaterCommands.h"

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/shell/ToolIds.h"
#include "data/materials/MaterialPageChoice.h"
#include "data/materials/ui/CDlgMaterialsEditor.h"
#include "edit/selection/BoundaryFacePatches.h"
#include "edit/selection/BoundaryNodeSelections.h"
#include "edit/tools/EditCommands.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "models/femwater/FemwaterBcDeletion.h"
#include "models/femwater/FemwaterFluidProperties.h"
#include "models/femwater/FemwaterMenu.h"
#include "models/femwater/FemwaterSimulation.h"
#include "models/femwater/ui/CDlgGeometryFile.h"
#include "models/femwater/ui/FemwaterParticlesAtWellsCommand.h"
#include "models/femwater/ui/FemwaterRunCommands.h"

namespace {

bool boundaryValuesSelected() { return seGetFirstSelectedBoundaryNode() || seCountSelectedBoundaryFaces() > 0; }

// The Delete key of the boundary tools also redraws the mesh's own lists.
void deleteSelectedBcsByKey() {
  fwDeleteSelectedBcs();
  mdSet3DMeshDispAttsChanged(true);
}

}  // namespace

void fwInstallFemwaterCommands() {
  fwInstallFemwater();
  for (int command : fwMenuCommands()) cmSetEnableRule(command, [command] { return fwIsMenuItemEnabled(command); });
  cmSetCommandHandler(FW_CMD_NEW_SIMULATION, [] { fwNewSimulation(); });
  cmSetCommandHandler(FW_CMD_DELETE_SIMULATION, [] { fwDeleteSimulation(); });
  cmSetCommandHandler(FW_CMD_RUN_OPTIONS, [] { fwEditRunOptions(); });
  cmSetCommandHandler(FW_CMD_GEOMETRY_FILE, fwGeometryFileCommand);
  cmSetCommandHandler(FW_CMD_DELETE_BC, fwDeleteSelectedBcs);
  cmSetCommandHandler(FW_CMD_FLUID_PROPERTIES, [] { fwEditFluidProperties(); });
  cmSetCommandHandler(FW_CMD_MATERIAL_PROPERTIES, [] { mlEditMaterials(OPEN_FEMWATER_FLOW); });
  cmSetEnableRule(FW_CMD_PARTICLES_AT_WELLS, [] { return fwIsMenuItemEnabled(FW_CMD_PARTICLES_AT_WELLS); });
  cmSetCommandHandler(FW_CMD_PARTICLES_AT_WELLS, fwGenerateParticlesAtWells);
  fwInstallRunCommands();
  for (int tool : {kToolSelect3DMeshBoundaryNodes, kToolSelect3DMeshBoundaryFaces})
    seSetToolSelectionDeletion(tool, boundaryValuesSelected, deleteSelectedBcsByKey);
}
