/*
 * Lists the UTCHEM menu commands and decides which of them can be used. chIsMenuItemEnabled checks
 * that a grid or a simulation exists and then leaves the finer choice to chIsCommandEnabled, which
 * looks at the species and combinations in the record.
 */
#include "models/utchem/UtchemMenu.h"

#include "geom/grid/GridRecord.h"
#include "models/utchem/UtchemSimulation.h"
#include "models/utchem/UtchemSpecies.h"

const std::vector<int>& chMenuCommands() {
  static const std::vector<int> commands{
      CH_CMD_NEW_SIMULATION,     CH_CMD_DELETE_SIMULATION,    CH_CMD_RUN,
      CH_CMD_READ_SOLUTION,      CH_CMD_DISPLAY_OPTIONS,      CH_CMD_CELL_PROPERTIES,
      CH_CMD_GENERAL_OPTIONS,    CH_CMD_TIME_OPTIONS,         CH_CMD_OUTPUT_CONTROL,
      CH_CMD_RESERVOIR_PROPERTIES, CH_CMD_PHASE_BEHAVIOR,     CH_CMD_INTERFACIAL_TENSION,
      CH_CMD_MASS_TRANSFER,      CH_CMD_RELATIVE_PERMEABILITY, CH_CMD_VISCOSITY,
      CH_CMD_COMPONENT_DENSITY,  CH_CMD_COMPRESSIBILITY,      CH_CMD_CAPILLARY_PRESSURE,
      CH_CMD_DIFFUSION,          CH_CMD_ADSORPTION,           CH_CMD_TRACER_PROPERTIES,
      CH_CMD_BOUNDARIES,         CH_CMD_BULK_DENSITY,         CH_CMD_GENERAL_SPECIES_OPTIONS,
      CH_CMD_BIOLOGICAL_SPECIES, CH_CMD_CHEMICAL_SPECIES,     CH_CMD_CONVERGENCE_OPTIONS,
      CH_CMD_KINETICS,           CH_CMD_DEFINE_COMBINATIONS,  CH_CMD_COMBINATION_PARAMETERS,
      CH_CMD_PRODUCTS,           CH_CMD_INHIBITORS,           CH_CMD_LIMITING_NUTRIENTS,
      CH_CMD_COMPETING_SUBSTRATES, CH_CMD_AEROBIC_COMETABOLISM, CH_CMD_WELLS,
  };
  return commands;
}

bool chIsCommandEnabled(int command) {
  chsimrec* sim = chGetSimulation();
  // Without a simulation nothing is ruled out here; chIsMenuItemEnabled makes that check itself.
  if (!sim) return true;
  switch (command) {
    case CH_CMD_AEROBIC_COMETABOLISM:
    case CH_CMD_COMPETING_SUBSTRATES:
    case CH_CMD_INHIBITORS:
    case CH_CMD_LIMITING_NUTRIENTS:
    case CH_CMD_COMBINATION_PARAMETERS:
    case CH_CMD_PRODUCTS: return !sim->biology.combinations.empty();
    case CH_CMD_BIOLOGICAL_SPECIES: return chHasBiologicalSpecies(*sim);
    case CH_CMD_CHEMICAL_SPECIES: return chHasChemicalSpecies(*sim);
    // Needs both kinds of species but no existing combination, so the first one can be defined
    // while the six commands above are still disabled.
    case CH_CMD_DEFINE_COMBINATIONS: return chHasBiologicalSpecies(*sim) && chHasChemicalSpecies(*sim);
    case CH_CMD_PHASE_BEHAVIOR:
      // Surfactant alone is not enough: chloride or calcium must be present as well.
      return sim->standard[CH_SURFACTANT].ICF && (sim->standard[CH_CHLORIDE].ICF || sim->standard[CH_CALCIUM].ICF);
    default: return true;
  }
}

bool chIsMenuItemEnabled(int command) {
  // Tested before the simulation check below, which would otherwise block creating the first
  // simulation.
  if (command == CH_CMD_NEW_SIMULATION) return ge3DGrid().exists();
  if (command == CH_CMD_RUN) return chSimulationExists();
  return chSimulationExists() && chIsCommandEnabled(command);
}
