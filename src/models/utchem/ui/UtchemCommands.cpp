/*
 * Connects the UTCHEM menu's command ids to the functions that carry them out, and tells the
 * shared launcher how to run the model. chInstallUtchemCommands is the entry point: it sets the
 * enable rules and handlers and calls the two local installers for the run and biodegradation
 * commands. The handlers do their work later, when the router or the launcher calls them. They
 * capture at most a command id, so no simulation or dialog pointer is kept between calls.
 */
#include "models/utchem/ui/UtchemCommands.h"

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/launch/ModelLauncher.h"
#include "core/launch/ModelRunDispatch.h"
#include "core/prefs/ModelExecutables.h"
#include "display/ui/DlgDisplayOptions.h"
#include "geom/grid/GridRecord.h"
#include "models/utchem/UtchemBulkDensity.h"
#include "models/utchem/UtchemCombinations.h"
#include "models/utchem/UtchemMenu.h"
#include "models/utchem/UtchemDrawing.h"
#include "models/utchem/UtchemSimulation.h"
#include "models/utchem/UtchemSolution.h"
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
#include "models/utchem/ui/CDlgUTChemKineticsParam.h"
#include "models/utchem/ui/CDlgUtBioSpec.h"
#include "models/utchem/ui/CDlgUtBounds.h"
#include "models/utchem/ui/CDlgUtChemSpec.h"
#include "models/utchem/ui/CDlgUtComboParam.h"
#include "models/utchem/ui/CDlgUtGenSpec.h"
#include "models/utchem/ui/CDlgUtMetAerobic.h"
#include "models/utchem/ui/CDlgUtMetProd.h"
#include "models/utchem/ui/CDlgUtMetaCombo.h"
#include "models/utchem/ui/CDlgUtTracers.h"
#include "models/utchem/ui/CDlgUtModel.h"
#include "models/utchem/ui/CDlgUtCellAtts.h"
#include "models/utchem/ui/CDlgUtPhaseBehavior.h"
#include "models/utchem/ui/CDlgUtTimeOpts.h"
#include "models/utchem/ui/CDlgUtWells.h"

namespace {

// The UTCHEM page among the 3D grid's display options.
constexpr int kUtchemDisplayPage = 4;

// Registers the tracer, bulk density, species and reaction commands. A command added to this group
// needs its handler here, and its id among those of chMenuCommands to get an enable rule as well.
void installBiodegradation() {
  cmSetCommandHandler(CH_CMD_TRACER_PROPERTIES, [] { chTracerPropertiesCommand(); });
  cmSetCommandHandler(CH_CMD_BULK_DENSITY, [] { chBulkDensityCommand(); });
  cmSetCommandHandler(CH_CMD_GENERAL_SPECIES_OPTIONS, [] { chGeneralSpeciesOptionsCommand(); });
  cmSetCommandHandler(CH_CMD_BIOLOGICAL_SPECIES, [] { chBiologicalSpeciesCommand(); });
  cmSetCommandHandler(CH_CMD_CHEMICAL_SPECIES, [] { chChemicalSpeciesCommand(); });
  cmSetCommandHandler(CH_CMD_KINETICS, [] { chKineticsParametersCommand(); });
  cmSetCommandHandler(CH_CMD_DEFINE_COMBINATIONS, [] { chDefineCombinationsCommand(); });
  cmSetCommandHandler(CH_CMD_COMBINATION_PARAMETERS, [] { chCombinationParametersCommand(); });
  cmSetCommandHandler(CH_CMD_AEROBIC_COMETABOLISM, [] { chAerobicCometabolismCommand(); });
  // The four substrate items share one table function and differ only in the constant passed, so
  // each id must be paired with its own kind.
  cmSetCommandHandler(CH_CMD_PRODUCTS, [] { chSubstrateTable(CH_PRODUCTS); });
  cmSetCommandHandler(CH_CMD_COMPETING_SUBSTRATES, [] { chSubstrateTable(CH_COMPETING); });
  cmSetCommandHandler(CH_CMD_INHIBITORS, [] { chSubstrateTable(CH_INHIBITORS); });
  cmSetCommandHandler(CH_CMD_LIMITING_NUTRIENTS, [] { chSubstrateTable(CH_NUTRIENTS); });
}

void installRun() {
  // The path is asked for when the launcher calls this, not at installation, so it is the one
  // valid at that moment. The other fields of the input keep their defaults.
  lnSetRunInputSource(MODEL_UTCHEM, [] {
    ModelRunInput input;
    input.inputFile = chGetSuperFilePath();
    return input;
  });
  lnSetRunDialogOpener(ModelRunDialog::Utchem, [](const ModelRunDialogRequest& request) {
    chRunUtchemDialog(request.command, request.onStarted);
  });
  // The run goes through the general launcher under the same model id as the input source above,
  // so the two must stay equal.
  cmSetCommandHandler(CH_CMD_RUN, [] { RunModel(MODEL_UTCHEM, true); });
  cmSetCommandHandler(CH_CMD_READ_SOLUTION, [] { chReadSolution(""); });
}

}  // namespace

// General Options opens only after a new simulation was made. When it returns false the result is
// false too, though the first step has already been carried out and is not undone here.
bool chNewSimulationCommand() { return chNewSimulation(true) && chGeneralOptionsCommand(); }

void chInstallUtchemCommands() {
  chInstallUtchem();
  // The id is captured by value because the loop variable is gone by the time a rule is asked.
  // chIsMenuItemEnabled is called afresh for each query, so the rules need no reinstalling when
  // the state changes.
  for (int command : chMenuCommands()) cmSetEnableRule(command, [command] { return chIsMenuItemEnabled(command); });
  cmSetCommandHandler(CH_CMD_NEW_SIMULATION, [] { chNewSimulationCommand(); });
  cmSetCommandHandler(CH_CMD_DELETE_SIMULATION, [] { chDeleteSimulation(); });
  cmSetCommandHandler(CH_CMD_GENERAL_OPTIONS, [] { chGeneralOptionsCommand(); });
  cmSetCommandHandler(CH_CMD_OUTPUT_CONTROL, chOutputControlCommand);
  cmSetCommandHandler(CH_CMD_CONVERGENCE_OPTIONS, chConvergenceOptionsCommand);
  // The lambda drops the bool result, so the router does not learn whether OK or Cancel ended the
  // dialog.
  cmSetCommandHandler(CH_CMD_WELLS, [] { chWellsCommand(); });
  cmSetCommandHandler(CH_CMD_TIME_OPTIONS, [] { chTimeOptionsCommand(); });
  cmSetCommandHandler(CH_CMD_BOUNDARIES, [] { chBoundariesCommand(); });
  cmSetCommandHandler(CH_CMD_DISPLAY_OPTIONS, [] { dpDisplayOptions(kGridModule3D, kUtchemDisplayPage); });
  installRun();
  chInstallUtchemDrawing();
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
  installBiodegradation();
}
