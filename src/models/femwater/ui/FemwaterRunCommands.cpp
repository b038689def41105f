/*
 * Ties the FEMWATER menu commands to their handlers and gives the model launcher what it needs for
 * a run. The run command goes to RunModel, while two callbacks registered under the FEMWATER model
 * supply the input file and open the run dialog.
 */
#include "models/femwater/ui/FemwaterRunCommands.h"

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/launch/ModelLauncher.h"
#include "core/launch/ModelRunDispatch.h"
#include "core/prefs/ModelExecutables.h"
#include "models/femwater/FemwaterBcLists.h"
#include "models/femwater/FemwaterMenu.h"
#include "models/femwater/FemwaterModelCheck.h"
#include "models/femwater/FemwaterSimulation.h"
#include "models/femwater/FemwaterSolution.h"
#include "models/femwater/ui/CDlgFwWrapper.h"

void fwInstallRunCommands() {
  fwInstallFemwaterCheck();
  // Run is always enabled: the launcher says what is missing.
  cmSetEnableRule(FW_CMD_RUN, [] { return true; });
  cmSetCommandHandler(FW_CMD_RUN, [] { RunModel(MODEL_FEMWATER, true); });
  cmSetCommandHandler(FW_CMD_READ_SOLUTION, fwReadSolutionCommand);
  // The path is put together on each call, so a model folder or super file name changed since
  // start-up is picked up.
  lnSetRunInputSource(MODEL_FEMWATER, [] {
    ModelRunInput input;
    input.inputFile = fwGetModelFolder() + fwGetSuperFileName();
    return input;
  });
  lnSetRunDialogOpener(ModelRunDialog::Femwater, [](const ModelRunDialogRequest& request) {
    fwRunFemwater(request.executable, request.onStarted);
  });
}
