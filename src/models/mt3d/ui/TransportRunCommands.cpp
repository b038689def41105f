/*
 * Runs the transport simulator that fits the current flavour and connects it to the model
 * launcher. The Run command passes the launcher a model code; the opener registered here brings
 * the run back to mtRunModel, which clears old results and then takes the stochastic, dialog or
 * direct path. Flavour and super file path are looked up at each use, so the registrations stay
 * valid when the simulation changes.
 */
#include "models/mt3d/ui/TransportRunCommands.h"

#include <QApplication>
#include <vector>

#include "base/Messages.h"
#include "base/text/PathParts.h"
#include "core/commands/CommandRouter.h"
#include "core/launch/ModelLauncher.h"
#include "core/launch/ModelRunDispatch.h"
#include "core/prefs/ModelExecutables.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/simulation/OutputTimes.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/files/TransportRunSolution.h"
#include "models/mt3d/files/TransportSuperFile.h"
#include "models/mt3d/runs/TransportSolution.h"
#include "models/mt3d/ui/CDlgMt3dRunOptions.h"
#include "models/mt3d/ui/CDlgMtStoWrapper.h"
#include "models/mt3d/ui/CDlgMtWrapper.h"
#include "platform/ChildProcess.h"

namespace {

enum { TRANSPORT_RUN_COMMANDS_CMD_RUN_OPTIONS = 37572, TRANSPORT_RUN_COMMANDS_CMD_RUN = 37571, TRANSPORT_RUN_COMMANDS_CMD_READ_SOLUTION = 37569 };

// The name is for the run dialog, launcherCode finds the executable, and modelType picks the
// solution folders to delete.
struct RunFlavour {
  const char* name;
  int launcherCode;
  int modelType;
};

// Any flavour other than RT3D and SEAM3D runs as MT3DMS.
RunFlavour runFlavour() {
  switch (mtSimulation().flavour) {
    case kRt3d:
      return {"RT3D", MODEL_RT3D, SOLUTION_RT3D};
    case kSeam3d:
      return {"SEAM3D", MODEL_SEAM3D, SOLUTION_SEAM3D};
    default:
      return {"MT3DMS", MODEL_MT3D, SOLUTION_MT3DMS};
  }
}

// The output time query fills the list, the start and the end together; only the end is kept.
double runEndTime() {
  std::vector<double> times;
  double start = 0.0, end = 0.0;
  mfGetOutputTimes(times, start, end, false, false, false, false);
  return end;
}

}  // namespace

void mtRunModel(bool inDialog) {
  const RunFlavour flavour = runFlavour();
  const std::string executable = GetModelExecutablePath(flavour.launcherCode);
  const std::string superFile = mtGetSuperFilePath();
  const bool stochastic = mtIsStochasticRun();
  // Old results of the same name are gone before the run starts.
  if (ETreeItem* root = ptGetModuleRoot(kGridModule3D))
    fnDeleteMatchingSolutionFolders(root, fnGetSolutionFolderName(superFile, flavour.modelType, stochastic),
                                    flavour.modelType);
  if (stochastic) {
    ETreeItem* set = mtGetRunSolution();
    // Without a solution set the run option is put back to 0 and the run starts over, so the
    // stochastic test and the folder name are worked out again. The restart happens at most once:
    // on the second pass the option is already 0, and a run that is still stochastic ends with the
    // warning.
    if (!set && mtRunOptions().option != 0) {
      mtRunOptions().option = 0;
      mtRunModel(inDialog);
      return;
    }
    if (!set) {
      utMessage(MSG_WARNING, "There is no valid MODFLOW solution.");
      return;
    }
    mtRunStochasticTransport(executable, superFile, set);
    return;
  }
  // The dialog object is built for a direct run too, because its Command() supplies the arguments;
  // it is shown only when inDialog is set.
  CDlgMtWrapper dialog(flavour.name, superFile, executable, runEndTime(), QApplication::activeWindow());
  if (inDialog) {
    dialog.DoModal();
    return;
  }
  std::string reason;
  if (!StartProgram({dialog.Command().arguments, ouGetFilePath(superFile)}, false, nullptr, reason))
    utMessage(MSG_ERROR, "Error Launching Model");
}

void mtInstallTransportRunCommands() {
  mtInstallTransportSolutionReader();
  for (int code : {MODEL_MT3D, MODEL_RT3D, MODEL_SEAM3D})
    lnSetRunInputSource(code, [] {
      ModelRunInput input;
      input.inputFile = mtGetSuperFilePath();
      return input;
    });
  lnSetRunDialogOpener(ModelRunDialog::Transport,
                       [](const ModelRunDialogRequest& request) { mtRunModel(request.useWrapper); });
  // The flavour is resolved at the click, not at installation.
  cmSetCommandHandler(TRANSPORT_RUN_COMMANDS_CMD_RUN, [] { RunModel(runFlavour().launcherCode, true); });
  cmSetCommandHandler(TRANSPORT_RUN_COMMANDS_CMD_RUN_OPTIONS, mtEditRunOptions);
  cmSetCommandHandler(TRANSPORT_RUN_COMMANDS_CMD_READ_SOLUTION, [] { mtReadSolution(""); });
}
