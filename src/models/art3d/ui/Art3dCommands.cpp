/*
 * Ties the ART3D menu's command ids to their handlers and enable rules in a single call.
 * Availability comes in three steps: New Simulation needs a 3D grid, the simulation commands also
 * need a simulation, and the views and the centreline plot need an active ART3D dataset on top of
 * that. The two tables give each entry its group's rule, so the table a command is put in decides
 * when it is enabled.
 */
#include "models/art3d/ui/Art3dCommands.h"

#include <QApplication>
#include <utility>

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "geom/grid/GridRecord.h"
#include "models/art3d/Art3dCenterlinePlot.h"
#include "models/art3d/Art3dNewSimulation.h"
#include "models/art3d/Art3dSimulation.h"
#include "models/art3d/Art3dViews.h"
#include "models/art3d/ui/Art3dRunCommands.h"
#include "models/art3d/ui/CDlgART3DConstants.h"
#include "models/art3d/ui/CDlgART3DFProp.h"
#include "models/art3d/ui/CDlgART3DDefineSpecies.h"
#include "models/art3d/ui/CDlgART3DNewSim.h"
#include "models/art3d/ui/CDlgART3DOutputControl.h"
#include "models/art3d/ui/CDlgART3DParameters.h"
#include "models/art3d/ui/CDlgART3DRunOpts.h"

namespace {

bool simulationOnGrid() { return ge3DGrid().exists() && artSimulationExists(); }
// The order matters: the active dataset is asked for only once the grid and the simulation are
// known to exist.
bool solutionShown() { return simulationOnGrid() && artActiveSolutionDataset(); }

}  // namespace

void artInstallArt3dCommands() {
  artInstallSimulation();
  artInstallFeatureProperties();
  artInstallConceptModelSpeciesEditor();
  // templateIndex goes both ways: it preselects the dialog's choice and receives the new one. On
  // any result but 1 it stays untouched, and false tells the caller that nothing was chosen.
  artSetNewSimulationDialog([](int& templateIndex) {
    CDlgART3DNewSim dialog(templateIndex, QApplication::activeWindow());
    if (dialog.DoModal() != 1) return false;
    templateIndex = dialog.TemplateIndex();
    return true;
  });
  cmSetCommandHandler(ART_CMD_NEW_SIMULATION, [] { artNewSimulation(true); });
  // Asks for the grid alone, since this command is the one that has to work before a simulation
  // exists.
  cmSetEnableRule(ART_CMD_NEW_SIMULATION, [] { return ge3DGrid().exists(); });
  const std::pair<int, void (*)()> commands[] = {
      {ART_CMD_DELETE_SIMULATION, artDeleteSimulationCommand}, {ART_CMD_DEFINE_SPECIES, artDefineSpeciesCommand},
      {ART_CMD_GENERAL_OPTIONS, artGeneralOptionsCommand},     {ART_CMD_OUTPUT_CONTROL, artOutputControlCommand},
      {ART_CMD_YIELD_COEFFICIENTS, artYieldCoefficientsCommand}, {ART_CMD_PARAMETERS, artParametersCommand},
      {ART_CMD_RUN, artRunCommand},                            {ART_CMD_READ_SOLUTION, artReadSolutionCommand},
  };
  for (const auto& [id, handler] : commands) {
    cmSetCommandHandler(id, handler);
    // The rule is handed over as a function, not as its result, so it can be asked again as the
    // grid and the simulation come and go.
    cmSetEnableRule(id, simulationOnGrid);
  }
  const std::pair<int, void (*)()> views[] = {
      {ART_CMD_VIEW_TOP, artViewTop},
      {ART_CMD_VIEW_PROFILE, artViewProfile},
      {ART_CMD_VIEW_ISO_SURFACES, artViewIsoSurfaces},
      {ART_CMD_CENTERLINE_PLOT, artCenterlinePlot},
  };
  for (const auto& [id, handler] : views) {
    cmSetCommandHandler(id, handler);
    // These handlers act on the active dataset, hence the stricter rule than in the table above.
    cmSetEnableRule(id, solutionShown);
  }
  artInstallRunCommands();
}
