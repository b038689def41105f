/*
 * Opens the shared property table dialog on the tracer table, with chApplyTracerTable writing the
 * edits back on OK.
 */
#include "models/utchem/ui/CDlgUtTracers.h"

#include "models/utchem/UtchemPropertyTables.h"
#include "models/utchem/UtchemSimulation.h"

CDlgUtTracers::CDlgUtTracers(chsimrec& sim, QWidget* parent)
    : CDlgUtPropertyTable(sim, chTracerTable(sim), chApplyTracerTable, "Tracer Properties", parent) {}

bool chTracerPropertiesCommand() { return chRunPropertyTable<CDlgUtTracers>(chGetSimulation()); }
