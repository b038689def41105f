/*
 * Plugs MODFLOW into the model launcher and the command router by registering callbacks, so
 * nothing is read or run until one of them is called. The command's handler first puts the
 * conductivity findings to the user and calls RunModel only when that check returns true. The run
 * input is read from the simulation as it stands at the moment of the call.
 */
#include "models/modflow/simulation/ui/RunModflowCommand.h"

#include "base/Messages.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/launch/ModelLauncher.h"
#include "core/launch/ModelRunDispatch.h"
#include "core/prefs/ModelExecutables.h"
#include "models/modflow/checker/FlowConductivityFindings.h"
#include "models/modflow/mf2kfiles/SuperFile.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/SimulationPackages.h"
#include "models/modflow/simulation/ui/CDlgMfWrapper.h"

namespace {

enum { CMD_RUN_MODFLOW = 37493 };
constexpr int kFindingsOfOneKind = 5;

// The checker's findings on cells no horizontal flow reaches, when the preferences ask for them,
// with OK to run all the same; true when there are none.
bool flowPropertiesAllowRun() {
  if (!modelExecutables().checkFlowBeforeRun) return true;
  std::string text;
  for (const std::string& line : mfFlowConductivityFindings(kFindingsOfOneKind))
    text += (text.empty() ? "" : "\n") + line;
  if (text.empty()) return true;
  // Starts as false, so the run goes ahead only if the message box reports OK.
  bool run = false;
  utMessageOkCancel(MSG_WARNING, text, &run);
  return run;
}

}  // namespace

void mfInstallRunModflow() {
  lnSetRunInputSource(MODEL_MODFLOW, [] {
    ModelRunInput input;
    input.inputFile = mfGetSuperFileName();
    // Without a simulation only the super file name is filled in, and the other fields keep their
    // defaults.
    if (const EMfSimulation* s = mfSimulation().get()) {
      input.stochastic = s->runFlags[2];
      input.stochasticRunKind = s->RunMode();
      // Needs an inverse model as well as runFlags[1]; the flag alone sets only pesProcess.
      input.parameterEstimation = s->runFlags[1] && (s->inverseModel || s->secondInverseModel);
      input.pesProcess = s->runFlags[1];
    }
    return input;
  });
  lnSetRunDialogOpener(ModelRunDialog::Modflow, [](const ModelRunDialogRequest& request) {
    mfRunModflowWrapper(request.executable, request.onStarted);
  });
  cmSetCommandHandler(CMD_RUN_MODFLOW, [] {
    if (flowPropertiesAllowRun()) RunModel(MODEL_MODFLOW, true);
  });
  cmSetEnableRule(CMD_RUN_MODFLOW, [] { return mfSimulation() != nullptr; });
}
