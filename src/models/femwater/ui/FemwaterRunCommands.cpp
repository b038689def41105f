#include "models/femwater/ui/FemwaterRunCommands.h"

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/files/FileDialogs.h"
#include "core/launch/ModelLauncher.h"
#include "core/launch/ModelRunDispatch.h"
#include "core/prefs/ModelExecutables.h"
#include "core/project/ProjectState.h"
#include "data/tree/TreeServices.h"
#include "models/femwater/FemwaterBcLists.h"
#include "models/femwater/FemwaterMenu.h"
#include "models/femwater/FemwaterModelCheck.h"
#include "models/femwater/FemwaterSimulation.h"
#include "models/femwater/FemwaterSolution.h"
#include "models/femwater/ui/CDlgFwWrapper.h"

namespace {

// "All Files" and "FEMWATER Super Files".
constexpr int kSuperFileDialog = 18;
constexpr int kFemwaterRunCommandsMeshModule3D = 6;

// Read Solution...: the super file whose solution is read, the simulation's by default.
void fwReadSolutionCommand() {
  std::string folder = fwGetModelFolder(), name = fwGetSuperFileName();
  int filter = 1;
  if (!fiGetOpenFileName("Open", folder, name, kSuperFileDialog, &filter)) return;
  setProjectModifiedFlags(PM_DATA, 1);
  fwsolutionfiles files;
  fwFindSolutionFiles(folder + name, files);
  fwReadFWSolutionFiles(files, ptGetModuleRoot(kFemwaterRunCommandsMeshModule3D));
  fwSetDisplayAttsDirty(1);
}

}  // namespace

void fwInstallRunCommands() {
  fwInstallFemwaterCheck();
  // Run is always enabled: the launcher says what is missing.
  cmSetEnableRule(FW_CMD_RUN, [] { return true; });
  cmSetCommandHandler(FW_CMD_RUN, [] { RunModel(MODEL_FEMWATER, true); });
  cmSetCommandHandler(FW_CMD_READ_SOLUTION, fwReadSolutionCommand);
  lnSetRunInputSource(MODEL_FEMWATER, [] {
    ModelRunInput input;
    input.inputFile = fwGetModelFolder() + fwGetSuperFileName();
    return input;
  });
  lnSetRunDialogOpener(ModelRunDialog::Femwater, [](const ModelRunDialogRequest& request) {
    fwRunFemwater(request.executable, request.onStarted);
  });
}
