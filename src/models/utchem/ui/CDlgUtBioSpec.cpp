/*
 * Opens the shared property table dialog with the biological species table and its apply function
 * for the current simulation.
 */
#include "models/utchem/ui/CDlgUtBioSpec.h"

#include "models/utchem/UtchemPropertyTables.h"
#include "models/utchem/UtchemSimulation.h"

CDlgUtBioSpec::CDlgUtBioSpec(chsimrec& sim, QWidget* parent)
    : CDlgUtPropertyTable(sim, chBiologicalSpeciesTable(sim), chApplyBiologicalSpeciesTable, "", parent) {}

bool chBiologicalSpeciesCommand() { return chRunPropertyTable<CDlgUtBioSpec>(chGetSimulation()); }
