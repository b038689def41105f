/*
 * Connects the SEEP2D menu to the functions that carry it out. spInstallSeep2DCommands fills the
 * registries of the command router, the launcher, the mesh display and the materials editor, which
 * later call back into the functions given here. A run, for instance, goes from the menu handler
 * to RunModel, which uses the input source and the dialog opener that installRun sets, and the
 * opener ends in spRunSeep2D. Whether a simulation exists is asked at each callback and not
 * remembered.
 */
#include "models/seep2d/ui/CDlgFPropSP.h"
#include "models/seep2d/ui/Seep2dCommands.h"

#include "core/commands/CommandRouter.h"
#include "core/commands/DynamicMenuTexts.h"
#include "core/commands/UpdateRules.h"
#include "core/launch/ModelLauncher.h"
#include "core/launch/ModelRunDispatch.h"
#include "core/prefs/ModelExecutables.h"
#include "core/view/DataExtents.h"
#include "display/DisplaySettingsExchange.h"
#include "display/ui/DlgDisplayOptions.h"
#include "geom/mesh/display/MeshDisplayLists.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "data/materials/MaterialPageChoice.h"
#include "data/materials/ui/CDlgMaterialsEditor.h"
#include "models/seep2d/Seep2dCheck.h"
#include "models/seep2d/Seep2dConditions.h"
#include "models/seep2d/Seep2dDisplayOptions.h"
#include "models/seep2d/Seep2dDrawing.h"
#include "models/seep2d/Seep2dFlowLines.h"
#include "models/seep2d/Seep2dMenu.h"
#include "models/seep2d/Seep2dSimulation.h"
#include "models/seep2d/Seep2dSolution.h"
#include "models/seep2d/Seep2dSolutionBlocks.h"
#include "models/seep2d/Seep2dSuperFile.h"
#include "models/seep2d/ui/CDlgSeep2dAnalysis.h"
#include "models/seep2d/ui/CDlgSeep2dBC.h"
#include "models/seep2d/ui/CDlgDispOptsSEEP2D.h"
#include "models/seep2d/ui/CDlgSpWrapper.h"
#include "models/seep2d/ui/Seep2dMaterialPage.h"
#include "models/seep2d/ui/Seep2dUtexasCommand.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kMesh2DDisplayKind = 3;

void installRun() {
  // The path is fetched when the launcher asks for it, so it is the current one and not the one at
  // installation.
  lnSetRunInputSource(MODEL_SEEP2D, [] {
    ModelRunInput input;
    input.inputFile = spGetSuperFilePath();
    return input;
  });
  lnSetRunDialogOpener(ModelRunDialog::Seep2d, [](const ModelRunDialogRequest& request) {
    // The launcher's onStarted is passed on, so that the dialog can call it once the executable is
    // really running.
    spRunSeep2D(request.executable, request.onStarted);
  });
  cmSetCommandHandler(SP_CMD_RUN, [] { RunModel(MODEL_SEEP2D, true); });
  cmSetCommandHandler(SP_CMD_READ_SOLUTION, [] {
    // The view is framed anew only after a successful read; otherwise it stays as it was.
    if (spReadSolution()) FrameAllData(0, 0);
  });
}

// The SEEP2D display options are kept with the 2D mesh's.
void installDisplayOptions() {
  mdInstallMeshDisplay();
  spExchangeDisplayOptions(2);
  // One function serves the whole category: it must exchange the mesh's own options as well as
  // SEEP2D's, both with the same mode.
  dpSetDisplaySettingsExchange(DisplayCategory::Mesh2D, [](int mode) {
    mdExchange2DMeshDispOpts(mode);
    spExchangeDisplayOptions(mode);
  });
  spInstallDisplayOptionsPage();
  spInstallSeep2DDrawing();
  spInstallSeep2DFlowLines();
  spInstallUtexasExportCommand();
  cmSetCommandHandler(SP_CMD_DISPLAY_OPTIONS, [] { dpDisplayOptions(kMesh2DDisplayKind, kSeep2dDisplayPageCode); });
}

}  // namespace

void spInstallSeep2DCommands() {
  spInstallSeep2D();
  spRegisterMaterialPage();
  cmSetSeep2dExists(spSimulationExists);
  // Without a simulation there are no SEEP2D display attributes to refresh, so the hook does
  // nothing then.
  mdAddMeshModelDisplayDirtier(true, [] {
    if (spSimulationExists()) spSetDisplayAttsDirty(1);
  });
  spInstallSeep2DCheck();
  spInstallSolutionSectionReaders();
  installRun();
  installDisplayOptions();
  cmSetEnableRule(SP_CMD_CHECK_SIMULATION, [] { return spIsMenuItemEnabled(SP_CMD_CHECK_SIMULATION); });
  spInstallFeatureProperties();
  // The command is captured by value because the rule is asked long after the loop variable is
  // gone.
  for (int command : spMenuCommands()) cmSetEnableRule(command, [command] { return spIsMenuItemEnabled(command); });
  cmSetCommandHandler(SP_CMD_NEW_SIMULATION, [] {
    // The options dialog follows only when a simulation was really made.
    if (spNewSimulation()) spDoAnalysisOptions();
  });
  cmSetCommandHandler(SP_CMD_DELETE_SIMULATION, [] { spDeleteSimulation(); });
  cmSetCommandHandler(SP_CMD_ANALYSIS_OPTIONS, [] { spDoAnalysisOptions(); });
  cmSetCommandHandler(SP_CMD_NODE_BC, spAssignSeep2DNodeBC);
  cmSetCommandHandler(SP_CMD_FLUX_BC, spAssignSeep2DFluxBC);
  cmSetCommandHandler(SP_CMD_DELETE_BC, spDeleteBoundaryConditions);
  cmSetCommandHandler(SP_CMD_MATERIAL_PROPERTIES, [] {
    // A redraw is requested only when the editor returns true.
    if (mlEditMaterials(OPEN_SEEP2D)) drRequestRedraw(0);
  });
}
