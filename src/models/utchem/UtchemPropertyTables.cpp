/*
 * Turns UTCHEM records into attribute tables for editing and writes the edited cells back. A table
 * is described by a list of record pointers and a static list of field descriptors; its build and
 * apply functions use the same two sources, so rows match by position and columns by name. The
 * pointers lead straight into the simulation, so applying a table changes it in place. Between
 * building and applying, the species, tracers or combinations must keep their number and order, or
 * values land in the wrong record.
 */
#include "models/utchem/UtchemPropertyTables.h"

#include <algorithm>

#include "models/utchem/UtchemCombinations.h"
#include "models/utchem/UtchemSpecies.h"

namespace {

// One edited value of a record: an int or a double member.
template <typename R>
struct field {
  // Serves as the column header and, when the table is applied, as the lookup key, so it must be
  // unique within a table.
  const char* name;
  int editor;
  // Just one of the two member pointers is set: a non-null whole makes an int column, otherwise
  // real is used.
  int R::*whole;
  double R::*real;
};

// Check boxes and combo boxes pass their own editor but still store a plain int.
template <typename R>
field<R> integer(const char* name, int R::*member, int editor = ATT_EDIT_INT) {
  return {name, editor, member, nullptr};
}
template <typename R>
field<R> real(const char* name, double R::*member) {
  return {name, ATT_EDIT_DOUBLE, nullptr, member};
}

// The name column, then one column per field, one row per record.
template <typename R>
EAttTable buildTable(const char* nameHeader, const std::vector<std::string>& names, const std::vector<R*>& records,
                     const std::vector<field<R>>& fields) {
  EAttTable table;
  EAttColumn nameColumn({nameHeader, ATT_STRING, ATT_EDIT_NONE});
  // The names must run parallel to the records, because the table is filled column by column and
  // the two lengths are not compared here.
  nameColumn.AppendStringValues(names);
  table.AddColumn(nameColumn);
  for (const field<R>& f : fields) {
    EAttColumn column({f.name, f.whole ? ATT_INT : ATT_DOUBLE, f.editor});
    for (const R* r : records) {
      if (f.whole)
        column.AppendIntValue(r->*f.whole);
      else
        column.AppendDoubleValue(r->*f.real);
    }
    table.AddColumn(column);
  }
  return table;
}

template <typename R>
void applyTable(const EAttTable& table, const std::vector<R*>& records, const std::vector<field<R>>& fields) {
  // The shorter side sets the limit: a table of 5 rows applied to 3 records fills those 3 and
  // ignores the last 2 rows.
  const int rows = std::min(table.GetNumRows(), static_cast<int>(records.size()));
  for (int row = 0; row < rows; ++row)
    for (const field<R>& f : fields) {
      // The record member itself is the output argument, so the value goes into the simulation
      // without a further copy step.
      if (f.whole)
        table.GetIntValueByName(row, f.name, records[row]->*f.whole);
      else
        table.GetDoubleValueByName(row, f.name, records[row]->*f.real);
    }
}

// The biological values are embedded in the species, so these pointers hold only while the species
// lists are not resized or rebuilt.
std::vector<chbiospeciesrec*> bioRecords(const std::vector<chspeciesrec*>& species) {
  std::vector<chbiospeciesrec*> records;
  for (chspeciesrec* s : species) records.push_back(&s->bio);
  return records;
}

std::vector<std::string> displayNames(const std::vector<chspeciesrec*>& species) {
  std::vector<std::string> names;
  for (const chspeciesrec* s : species) names.push_back(chGetSpeciesName(*s, false));
  return names;
}

// Building and applying both take their row order from here. With 2 water tracers and 1 other
// tracer, rows 0 and 1 are the water tracers and row 2 is the other one.
std::vector<chspeciesrec*> tracers(chsimrec& sim) {
  std::vector<chspeciesrec*> list;
  for (auto* l : {&sim.waterTracers, &sim.otherTracers})
    for (chspeciesrec& s : *l) list.push_back(&s);
  return list;
}

std::vector<chmetcomborec*> combinations(chsimrec& sim) {
  std::vector<chmetcomborec*> list;
  for (chmetcomborec& c : sim.biology.combinations) list.push_back(&c);
  return list;
}

// Walks the same vector in the same order as combinations(), which keeps each name beside its own
// values.
std::vector<std::string> combinationNames(chsimrec& sim) {
  std::vector<std::string> names;
  for (const chmetcomborec& c : sim.biology.combinations) names.push_back(chCombinationName(sim, c));
  return names;
}

// The descriptors are created on the first call and shared by building and applying, so the two
// directions cannot disagree about names or members.
const std::vector<field<chbiospeciesrec>>& generalFields() {
  static const std::vector<field<chbiospeciesrec>> fields{
      integer("Type", &chbiospeciesrec::ITYPE, ATT_EDIT_COMBOBOX), real("Initial conc.", &chbiospeciesrec::CINIT)};
  return fields;
}

const std::vector<field<chbiospeciesrec>>& biologicalFields() {
  using B = chbiospeciesrec;
  static const std::vector<field<B>> fields{
      real("Biofilm Density", &B::DEN),         real("Colony Rad.", &B::RCOL),
      real("Colony Thick.", &B::TCOL),          integer("# cells", &B::COLNUM),
      real("Unattached Decay Coeff", &B::ENDOG), real("Attached Decay Coeff", &B::ENDOGB),
      integer("Cells/soil Mass", &B::CBI),      integer("Min. # Attached", &B::CBIOMN),
      real("Biomass Part. Coeff", &B::ADSBIO)};
  return fields;
}

const std::vector<field<chspeciesrec>>& tracerFields() {
  using S = chspeciesrec;
  static const std::vector<field<S>> fields{
      real("Partition coeff. \n (fraction)", &S::TK), real("Salinity part. \n ml/meq", &S::TKS),
      real("Radio. decay coeff. \n 1/day", &S::RDC), real("Tracer adsorp.", &S::RET)};
  return fields;
}

const std::vector<field<chmetcomborec>>& parameterFields() {
  using C = chmetcomborec;
  static const std::vector<field<C>> fields{
      real("Max. unattach growth rate:", &C::BRMAX),  real("Max. attached growth rate:", &C::BRMAXB),
      real("Yield coefficient:", &C::YXS),            real("Substrate half-sat. coeff:", &C::AKS),
      real("Elec. Acc. half-sat. coeff:", &C::AKA),   real("Elec. Acc. util. coeff:", &C::FEA)};
  return fields;
}

// Column 1 is the check box, 2 and 3 follow it, 4 to 7 follow the power reduction.
const std::vector<field<chmetcomborec>>& aerobicFields() {
  using C = chmetcomborec;
  static const std::vector<field<C>> fields{
      integer("Aerobic biodegredation", &C::ICOMET, ATT_EDIT_TOGGLE), real("Transform. cap.", &C::TC),
      integer("Power reduction", &C::IRLIM, ATT_EDIT_COMBOBOX),       real("Init. reduc. power conc.", &C::REDI),
      real("Half-sat. coeff.", &C::AKR),                              real("Generation coeff.", &C::FRP),
      real("Consumption coeff.", &C::FRC)};
  return fields;
}

}  // namespace

EAttTable chGeneralSpeciesTable(chsimrec& sim) {
  const std::vector<chspeciesrec*> species = chListedSpecies(sim, -1);
  return buildTable("Species", displayNames(species), bioRecords(species), generalFields());
}

void chApplyGeneralSpeciesTable(chsimrec& sim, const EAttTable& table) {
  applyTable(table, bioRecords(chListedSpecies(sim, -1)), generalFields());
}

EAttTable chBiologicalSpeciesTable(chsimrec& sim) {
  const std::vector<chspeciesrec*> species = chListedSpecies(sim, 2);
  return buildTable("species name", displayNames(species), bioRecords(species), biologicalFields());
}

// The rows are selected again by ITYPE, so the types must be those the table was built with. If a
// species changed from 2 to 1 in between, the rows after it would go to the wrong species.
void chApplyBiologicalSpeciesTable(chsimrec& sim, const EAttTable& table) {
  applyTable(table, bioRecords(chListedSpecies(sim, 2)), biologicalFields());
}

EAttTable chTracerTable(chsimrec& sim) {
  const std::vector<chspeciesrec*> list = tracers(sim);
  return buildTable("Tracers", displayNames(list), list, tracerFields());
}

void chApplyTracerTable(chsimrec& sim, const EAttTable& table) { applyTable(table, tracers(sim), tracerFields()); }

EAttTable chCombinationParameterTable(chsimrec& sim) {
  return buildTable("Combination", combinationNames(sim), combinations(sim), parameterFields());
}

void chApplyCombinationParameterTable(chsimrec& sim, const EAttTable& table) {
  applyTable(table, combinations(sim), parameterFields());
}

EAttTable chAerobicTable(chsimrec& sim) {
  return buildTable("Metacombination", combinationNames(sim), combinations(sim), aerobicFields());
}

void chApplyAerobicTable(chsimrec& sim, const EAttTable& table) {
  applyTable(table, combinations(sim), aerobicFields());
}

// The position of a text is the stored ITYPE, so reordering the list would change the meaning of
// existing records; index 2 is the type the biological table selects.
const std::vector<std::string>& chSpeciesTypeChoices() {
  static const std::vector<std::string> choices{"neither", "chemical species", "biological species"};
  return choices;
}

const std::vector<std::string>& chPowerReductionChoices() {
  static const std::vector<std::string> choices{"No power reducing limitations", "Reaction consumes reducing power"};
  return choices;
}

// Decides from the cells of the table, not from the records, so an edit counts before it is
// applied. With the box checked and choice 0, columns 2 and 3 are open and 4 to 7 locked; choice 1
// opens those too.
bool chAerobicCellEditable(const EAttTable& table, int row, int column) {
  if (column < 2) return true;
  int aerobic = 0, consumes = 0;
  // Both names must equal the descriptor names in aerobicFields().
  table.GetIntValueByName(row, "Aerobic biodegredation", aerobic);
  table.GetIntValueByName(row, "Power reduction", consumes);
  if (column <= 3) return aerobic != 0;
  return aerobic != 0 && consumes == 1;
}
