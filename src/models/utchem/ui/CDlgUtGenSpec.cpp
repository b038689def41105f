/*
 * Supplies the general species table, its apply function and the choices for column 1 to the
 * shared property table dialog.
 */
#include "models/utchem/ui/CDlgUtGenSpec.h"

#include "models/utchem/UtchemPropertyTables.h"
#include "models/utchem/UtchemSimulation.h"

CDlgUtGenSpec::CDlgUtGenSpec(chsimrec& sim, QWidget* parent)
    : CDlgUtPropertyTable(sim, chGeneralSpeciesTable(sim), chApplyGeneralSpeciesTable, "", parent) {
  SetColumnChoices(1, chSpeciesTypeChoices());
}

bool chGeneralSpeciesOptionsCommand() { return chRunPropertyTable<CDlgUtGenSpec>(chGetSimulation()); }
