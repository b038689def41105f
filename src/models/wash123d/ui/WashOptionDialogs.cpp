/*
 * Binds the option commands of the menu to the dialog functions, one handler for each command. The
 * lambdas discard any result, such as the bool of wsDoChemicals, so a handler does not report
 * whether the user accepted. wsInstallWash123dCommands calls this during its own setup.
 */
#include "models/wash123d/ui/WashOptionDialogs.h"

#include "core/commands/CommandRouter.h"
#include "models/wash123d/WashMenu.h"

void wsInstallOptionDialogCommands() {
  cmSetCommandHandler(WS_CMD_GLOBAL_OPTIONS, [] { wsDoGlobalOptions(); });
  cmSetCommandHandler(WS_CMD_CHEMICALS, [] { wsDoChemicals(); });
  cmSetCommandHandler(WS_CMD_SOLVER_OPTIONS, [] { wsDoSolverOptions(); });
  cmSetCommandHandler(WS_CMD_ITERATION_PARAMETERS, [] { wsDoIterationParameters(); });
  cmSetCommandHandler(WS_CMD_MASS_TRACKING, [] { wsDoMassTracking(); });
  cmSetCommandHandler(WS_CMD_FLUID_PROPERTIES, [] { wsDoFluidProperties(); });
  cmSetCommandHandler(WS_CMD_INITIAL_CONDITIONS, [] { wsDoInitialConditions(); });
  cmSetCommandHandler(WS_CMD_TIME_CONTROL, [] { wsDoTimeControl(); });
  cmSetCommandHandler(WS_CMD_OUTPUT_CONTROL, [] { wsDoOutputControl(); });
  cmSetCommandHandler(WS_CMD_OBSERVATIONS, [] { wsDoObservations(); });
}
