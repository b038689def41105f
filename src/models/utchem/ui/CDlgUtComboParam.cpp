/*
 * Opens the shared property table dialog under its own title, with the metabolic combination table
 * and the matching apply function, for the current simulation.
 */
#include "models/utchem/ui/CDlgUtComboParam.h"

#include "models/utchem/UtchemPropertyTables.h"
#include "models/utchem/UtchemSimulation.h"

CDlgUtComboParam::CDlgUtComboParam(chsimrec& sim, QWidget* parent)
    : CDlgUtPropertyTable(sim, chCombinationParameterTable(sim), chApplyCombinationParameterTable,
                          "Metabolic Combination Parameters", parent) {}

bool chCombinationParametersCommand() { return chRunPropertyTable<CDlgUtComboParam>(chGetSimulation()); }
