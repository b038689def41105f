/*
 * Installs the pathline support and connects the particle commands to their handlers and enable
 * rules. Updating pathlines and opening their display options depend on an existing simulation,
 * while generating particles depends only on a selection in the mesh.
 */
#include "models/femwater/ui/FemwaterParticleCommands.h"

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "display/ui/DlgDisplayOptions.h"
#include "edit/selection/BoundaryFacePatches.h"
#include "edit/selection/MeshElementSelections.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/femwater/FemwaterMenu.h"
#include "models/femwater/FemwaterPathlines.h"
#include "models/femwater/FemwaterSimulation.h"
#include "models/femwater/ui/CDlgDispOptsFemwater.h"
#include "models/femwater/ui/CDlgFWParticleTracking.h"

namespace {

// The display options of the 3D mesh module.
constexpr int kFemwaterParticleCommandsModule3DMesh = 6;

}  // namespace

void fwInstallParticleCommands() {
  fwInstallPathlines();
  // No enable rule is set here for this command, unlike the others below.
  cmSetCommandHandler(FW_CMD_PARTICLE_TRACKING, [] { fwEditParticleTracking(); });
  cmSetCommandHandler(FW_CMD_PARTICLE_DISPLAY_OPTIONS, [] { dpDisplayOptions(kFemwaterParticleCommandsModule3DMesh, kFemwaterParticlePageCode); });
  cmSetEnableRule(FW_CMD_PARTICLE_DISPLAY_OPTIONS, fwSimulationExists);
  cmSetCommandHandler(FW_CMD_UPDATE_PATHLINES, fwRequestPathlineUpdate);
  cmSetEnableRule(FW_CMD_UPDATE_PATHLINES, fwSimulationExists);
  cmSetCommandHandler(FW_CMD_PARTICLES_AT_ELEMENTS, fwGenerateParticlesAtElements);
  // The rule counts the selected elements afresh each time it is asked, so it follows the current
  // selection; with none selected the command is disabled.
  cmSetEnableRule(FW_CMD_PARTICLES_AT_ELEMENTS, [] { return seCountSelectedElements(me3DMesh().elements) > 0; });
  cmSetCommandHandler(FW_CMD_PARTICLES_AT_FACES, fwGenerateParticlesAtFaces);
  cmSetEnableRule(FW_CMD_PARTICLES_AT_FACES, [] { return seCountSelectedBoundaryFaces() > 0; });
}
