#include "models/utchem/ui/UtchemCommands.h"

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "models/utchem/UtchemMenu.h"
#include "models/utchem/UtchemSimulation.h"
#include "models/utchem/ui/CDlgGeneralOptions.h"
#include "models/utchem/ui/CDlgUTChemConvergeOpts.h"
#include "models/utchem/ui/CDlgUTChemOutputControl.h"
#include "models/utchem/ui/CDlgReservoir.h"
#include "models/utchem/ui/CDlgUTChemAdsorption.h"
#include "models/utchem/ui/CDlgUTChemCapPressure.h"
#include "models/utchem/ui/CDlgUTChemCompDensity.h"
#include "models/utchem/ui/CDlgUTChemDiffDisp.h"
#include "models/utchem/ui/CDlgUTChemFluidCompress.h"
#include "models/utchem/ui/CDlgUTChemInterTension.h"
#include "models/utchem/ui/CDlgUTChemOrganicMassTrans.h"
#include "models/utchem/ui/CDlgUTChemRelativePerm.h"
#include "models/utchem/ui/CDlgUTChemViscosity.h"
#include "models/utchem/ui/CDlgUtBounds.h"
#include "models/utchem/ui/CDlgUtCellAtts.h"
#include "models/utchem/ui/CDlgUtPhaseBehavior.h"
#include "models/utchem/ui/CDlgUtTimeOpts.h"
#include "models/utchem/ui/CDlgUtWells.h"

bool chNewSimulationCommand() { return chNewSimulation(true) && chGeneralOptionsCommand(); }

void chInstallUtchemCommands() {
  chInstallUtchem();
  for (int command : chMenuCommands()) cmSetEnableRule(command, [command] { return chIsMenuItemEnabled(command); });
  cmSetCommandHandler(CH_CMD_NEW_SIMULATION, [] { chNewSimulationCommand(); });
  cmSetCommandHandler(CH_CMD_DELETE_SIMULATION, [] { chDeleteSimulation(); });
  cmSetCommandHandler(CH_CMD_GENERAL_OPTIONS, [] { chGeneralOptionsCommand(); });
  cmSetCommandHandler(CH_CMD_OUTPUT_CONTROL, chOutputControlCommand);
  cmSetCommandHandler(CH_CMD_CONVERGENCE_OPTIONS, chConvergenceOptionsCommand);
  cmSetCommandHandler(CH_CMD_WELLS, [] { chWellsCommand(); });
  cmSetCommandHandler(CH_CMD_TIME_OPTIONS, [] { chTimeOptionsCommand(); });
  cmSetCommandHandler(CH_CMD_BOUNDARIES, [] { chBoundariesCommand(); });
  cmSetCommandHandler(CH_CMD_RESERVOIR_PROPERTIES, [] { chReservoirPropertiesCommand(); });
  cmSetCommandHandler(CH_CMD_CELL_PROPERTIES, [] { chCellPropertiesCommand(); });
  cmSetCommandHandler(CH_CMD_CAPILLARY_PRESSURE, [] { chCapillaryPressureCommand(); });
  cmSetCommandHandler(CH_CMD_RELATIVE_PERMEABILITY, [] { chRelativePermeabilityCommand(); });
  cmSetCommandHandler(CH_CMD_INTERFACIAL_TENSION, [] { chInterfacialTensionCommand(); });
  cmSetCommandHandler(CH_CMD_VISCOSITY, [] { chViscosityCommand(); });
  cmSetCommandHandler(CH_CMD_COMPONENT_DENSITY, [] { chComponentDensityCommand(); });
  cmSetCommandHandler(CH_CMD_COMPRESSIBILITY, [] { chFluidCompressibilityCommand(); });
  cmSetCommandHandler(CH_CMD_MASS_TRANSFER, [] { chOrganicMassTransferCommand(); });
  cmSetCommandHandler(CH_CMD_DIFFUSION, [] { chDiffusionDispersionCommand(); });
  cmSetCommandHandler(CH_CMD_ADSORPTION, [] { chAdsorptionCommand(); });
  cmSetCommandHandler(CH_CMD_PHASE_BEHAVIOR, [] { chPhaseBehaviorCommand(); });
}
