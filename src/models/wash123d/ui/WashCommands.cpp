/*
 * Connects the WASH123D model to the program's shared services: display settings, menu commands,
 * material pages, feature properties and the model launcher. wsInstallWash123dCommands does it all
 * in one call, mostly by registering callbacks that run later, so they look up the simulation's
 * state when they are used and not at installation. A run goes from the menu command through
 * RunModel, which draws on the input source and the dialog opener registered here, to
 * wsRunWash123D.
 */
#include "models/wash123d/ui/WashCommands.h"

#include "core/commands/CommandRouter.h"
#include "core/commands/DynamicMenuTexts.h"
#include "core/commands/UpdateRules.h"
#include "core/launch/ModelLauncher.h"
#include "core/launch/ModelRunDispatch.h"
#include "core/prefs/ModelExecutables.h"
#include "data/materials/MaterialPageChoice.h"
#include "data/materials/ui/CDlgMaterialsEditor.h"
#include "display/DisplaySettingsExchange.h"
#include "geom/mesh/display/MeshDisplayLists.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "models/wash123d/MeshStitching.h"
#include "models/wash123d/WashBcDisplay.h"
#include "models/wash123d/WashBcDisplayOptions.h"
#include "models/wash123d/WashPipeDisplay.h"
#include "models/wash123d/WashMenu.h"
#include "models/wash123d/WashSimulation.h"
#include "models/wash123d/WashSolution.h"
#include "models/wash123d/observations/WashObservationFile.h"
#include "models/wash123d/ui/CDlgDispOptsWash.h"
#include "models/wash123d/ui/CDlgMagicPipeLinkages.h"
#include "models/wash123d/ui/CDlgStitchMesh.h"
#include "models/wash123d/ui/CDlgWsChemicals.h"
#include "models/wash123d/ui/CDlgWsWrapper.h"
#include "models/wash123d/ui/WashFeatureProperties.h"
#include "models/wash123d/ui/WashOptionDialogs.h"
#include "models/wash123d/ui/WashMaterialPages.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// A display theme restores the WASH123D conditions with the 3D mesh's options and the conveyance
// pipes with every mesh's; the pipes are written once, with the 1D mesh's.
void wsInstallDisplay() {
  // The mesh display is installed first, since the exchanges below build on its categories.
  mdInstallMeshDisplay();
  // This exchange is set, not added, so the handler calls the 1D mesh's own exchange itself before
  // the pipes'.
  dpSetDisplaySettingsExchange(DisplayCategory::Mesh1D, [](int mode) {
    mdExchange1DMeshDispOpts(mode);
    wsExchangePipeDisplayOptions(mode);
  });
  // Mode 1 is held back here, which leaves the 1D handler as the one that passes it to the pipes;
  // other modes reach them from the 2D and 3D meshes too.
  const auto readPipes = [](int mode) {
    if (mode != 1) wsExchangePipeDisplayOptions(mode);
  };
  dpAddDisplaySettingsExchange(DisplayCategory::Mesh2D, readPipes);
  // readPipes is captured by copy because the handler outlives this function.
  dpAddDisplaySettingsExchange(DisplayCategory::Mesh3D, [readPipes](int mode) {
    wsExchangeBcDisplayOptions(mode);
    readPipes(mode);
  });
  wsInstallBcDrawing();
  wsInstallDisplayOptionsPages();
  mdAddMeshModelDisplayDirtier(false, [] { wsSetDisplayAttsDirty(1); });
}

}  // namespace

void wsInstallWash123dCommands() {
  wsInstallWash123d();
  wsInstallDisplay();
  cmSetCommandHandler(WS_CMD_CONVEYANCE_PIPES, wsShowPipeLinkageDialog);
  wsInstallObservationFile();
  wsRegisterMaterialPages();
  wsInstallFeatureProperties();
  wsInstallConceptModelChemicalsEditor();
  cmSetWash123dExists(wsSimulationExists);
  // Each rule keeps its own copy of the command id and asks wsIsMenuItemEnabled anew whenever it
  // is evaluated.
  for (int command : wsMenuCommands()) cmSetEnableRule(command, [command] { return wsIsMenuItemEnabled(command); });
  // The Global Options dialog follows New Simulation, whatever its answer.
  cmSetCommandHandler(WS_CMD_NEW_SIMULATION, [] {
    wsNewSimulation("");
    wsDoGlobalOptions();
  });
  cmSetCommandHandler(WS_CMD_DELETE_SIMULATION, [] { wsDeleteSimulation(); });
  cmSetCommandHandler(WS_CMD_CHECK_SIMULATION, [] { wsCheckSimulation(); });
  cmSetCommandHandler(WS_CMD_RUN, [] { RunModel(MODEL_WASH123D, true); });
  cmSetCommandHandler(WS_CMD_READ_SOLUTION, [] { wsReadSolutionCommand(); });
  wsSetStitchMeshDialog(wsDoStitchMeshDialog);
  cmSetCommandHandler(WS_CMD_STITCH_MESHES, wsStitchMeshes);
  // The super file's name is fetched when a run asks for it, so a later change of name is
  // followed.
  lnSetRunInputSource(MODEL_WASH123D, [] {
    ModelRunInput input;
    input.inputFile = wsGetSuperFileName();
    return input;
  });
  lnSetRunDialogOpener(ModelRunDialog::Wash123d, [](const ModelRunDialogRequest& request) {
    wsRunWash123D(request.executable, request.onStarted);
  });
  wsInstallOptionDialogCommands();
  // The redraw is requested only when the editor returns true.
  cmSetCommandHandler(WS_CMD_MATERIAL_PROPERTIES, [] {
    if (mlEditMaterials(-1)) drRequestRedraw(0);
  });
}
