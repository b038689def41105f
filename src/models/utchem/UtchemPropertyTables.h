#pragma once
// The tables behind the UTCHEM property table dialogs: one row per species, tracer or metabolic
// combination, its name read-only in the first column and one column per edited value. Each table is
// built from the records and applied back to them in the same row order.
#include <string>
#include <vector>

#include "data/attributes/AttTable.h"
#include "models/utchem/UtchemRecord.h"

// General Species Options: every listed species with its type and initial concentration.
EAttTable chGeneralSpeciesTable(chsimrec& sim);
void chApplyGeneralSpeciesTable(chsimrec& sim, const EAttTable& table);
// Biological Species Properties: the species of ITYPE 2 with their biofilm and colony values.
EAttTable chBiologicalSpeciesTable(chsimrec& sim);
void chApplyBiologicalSpeciesTable(chsimrec& sim, const EAttTable& table);
// Tracer Properties: the water/oil tracers, then the oil/gas tracers; TKT is not in the table.
EAttTable chTracerTable(chsimrec& sim);
void chApplyTracerTable(chsimrec& sim, const EAttTable& table);
// Metabolic Combination Parameters: growth, yield and half-saturation values per combination.
EAttTable chCombinationParameterTable(chsimrec& sim);
void chApplyCombinationParameterTable(chsimrec& sim, const EAttTable& table);
// Aerobic Cometabolism: the cometabolism and reducing-power values per combination.
EAttTable chAerobicTable(chsimrec& sim);
void chApplyAerobicTable(chsimrec& sim, const EAttTable& table);

// The choices of the species "Type" column and of the "Power reduction" column, item index = value.
const std::vector<std::string>& chSpeciesTypeChoices();
const std::vector<std::string>& chPowerReductionChoices();
// Whether a cell of the aerobic table may be edited: "Transform. cap." and "Power reduction" only
// with "Aerobic biodegredation" checked, the last four only when the reaction also consumes
// reducing power; the other columns always.
bool chAerobicCellEditable(const EAttTable& table, int row, int column);
