/*
 * Registers handlers with the command router and the run dispatcher, so that the stochastic
 * command and three kinds of model run open their dialogs. Nothing is opened here; the registered
 * functions run later, when the command or the run is requested.
 */
#include "models/modflow/runs/ui/StochasticCommands.h"

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/launch/ModelRunDispatch.h"
#include "models/modflow/runs/ui/CDlgMfPestWrapper.h"
#include "models/modflow/runs/ui/CDlgMfStoWrapper.h"
#include "models/modflow/runs/ui/CDlgMfStoinvWrapper.h"
#include "models/modflow/runs/ui/CDlgMf2kStochasticOpts.h"
#include "models/modflow/runs/ui/CDlgStoReadSol.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

constexpr int CMD_STOCHASTIC_OPTIONS = 37498;
// The stochastic run's flag among the simulation's run options.
constexpr int kStochasticRun = 2;

}  // namespace

void mfInstallStochasticCommands() {
  cmSetCommandHandler(CMD_STOCHASTIC_OPTIONS, mfEditStochasticOptions);
  // Evaluated on each query, so it follows the current simulation; with no simulation the command
  // is disabled.
  cmSetEnableRule(CMD_STOCHASTIC_OPTIONS, [] { return mfSimulation() && mfSimulation()->runFlags[kStochasticRun]; });
  mfInstallStochasticSolutionChoice();
  // Only this opener passes on the request's input file; the two stochastic ones ignore the
  // request.
  lnSetRunDialogOpener(ModelRunDialog::ModflowPest,
                       [](const ModelRunDialogRequest& request) { mfRunPestWrapper(request.inputFile); });
  lnSetRunDialogOpener(ModelRunDialog::ModflowStochastic, [](const ModelRunDialogRequest&) { mfRunStochasticWrapper(); });
  lnSetRunDialogOpener(ModelRunDialog::ModflowStochasticInverse,
                       [](const ModelRunDialogRequest&) { mfRunStochasticInverseWrapper(); });
}
