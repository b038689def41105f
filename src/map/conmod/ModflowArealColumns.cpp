/*
 * Turns the set of chosen areal types into table columns and appends them in a fixed order. The
 * order follows the statements and the two static tables, not the set that is passed in. A type
 * may give a single column, one column for each species or one for each active parameter, and the
 * layer range gives a pair. The transport flag governs the recharge concentrations and the table
 * rows marked for it.
 */
#include "map/conmod/ModflowArealColumns.h"

namespace {

// An areal type whose one column keeps a name of its own (types and columns differ in places).
struct ArealColumn {
  const char* type;
  // The heading can differ from the type that switches it on: "Hydraulic conductivity" in the set
  // gives a column named "Hyd. cond.".
  const char* column;
  int valueType;
  // ATT_EDIT_DOUBLEXY also acts as a switch: such a row goes through attAppendSeriesValue, and its
  // valueType is then not read.
  int editor;
  bool transportOnly;
};

// Per-species columns named "<prefix> <species>".
struct SpeciesColumn {
  const char* type;
  // The prefix comes first in the heading, so "Starting conc." and a species A are joined in that
  // order.
  const char* prefix;
};

}  // namespace

void AddModflowArealColumns(AttColumns& columns, const std::set<std::string>& areal,
                            const std::vector<std::string>& species, const std::vector<std::string>& activeParameters,
                            bool transport) {
  if (attHas(areal, "Layer range"))
    for (const char* name : {"From layer", "To layer"}) columns.push_back(attColumn(name, ATT_INT, ATT_EDIT_INT));
  if (attHas(areal, "Recharge rate")) attAppendSeriesValue(columns, "Recharge rate");
  // Here the species leads the name, the reverse of the per-species table further down, so the two
  // kinds of heading can't share one loop as they stand.
  if (transport && attHas(areal, "Recharge conc."))
    for (const std::string& s : species) attAppendSeriesValue(columns, attJoin(s, "Recharge conc."));
  // Row order is column order. A further type with a single column needs just a row here, placed
  // where its column should appear.
  static const ArealColumn kSingles[] = {
      {"Transmissivity", "Transmissivity", ATT_DOUBLE, ATT_EDIT_DOUBLE, false},
      {"Hydraulic conductivity", "Hyd. cond.", ATT_DOUBLE, ATT_EDIT_DOUBLE, false},
      {"Leakance", "Leakance", ATT_DOUBLE, ATT_EDIT_DOUBLE, false},
      {"Primary storage", "Primary storage", ATT_DOUBLE, ATT_EDIT_DOUBLE, false},
      {"Secondary storage", "Secondary storage", ATT_DOUBLE, ATT_EDIT_DOUBLE, false},
      {"Horizontal K", "Horizontal K", ATT_DOUBLE, ATT_EDIT_DOUBLE, false},
      {"Vertical K", "Vertical K", ATT_DOUBLE, ATT_EDIT_DOUBLE, false},
      {"Horizontal anis.", "Horizontal anis.", ATT_DOUBLE, ATT_EDIT_DOUBLE, false},
      {"Vertical anis.", "Vertical anis.", ATT_DOUBLE, ATT_EDIT_DOUBLE, false},
      {"Specific storage", "Spec. storage", ATT_DOUBLE, ATT_EDIT_DOUBLE, false},
      {"Specific yield", "Spec. yield", ATT_DOUBLE, ATT_EDIT_DOUBLE, false},
      {"Top elev.", "Grid Top elev.", ATT_DOUBLE, ATT_EDIT_DOUBLE, false},
      {"Bottom elev.", "Grid Bot. elev.", ATT_DOUBLE, ATT_EDIT_DOUBLE, false},
      {"Wet/dry flags", "Wet/dry flag", ATT_DOUBLE, ATT_EDIT_DOUBLE, false},
      {"Max ET rate", "Max ET rate", ATT_DOUBLE, ATT_EDIT_DOUBLEXY, false},
      {"ET elev.", "ET elev.", ATT_DOUBLE, ATT_EDIT_DOUBLEXY, false},
      {"ET Extinction depth", "ET ext. depth", ATT_DOUBLE, ATT_EDIT_DOUBLEXY, false},
      {"Porosity", "Porosity", ATT_DOUBLE, ATT_EDIT_DOUBLE, false},
      {"MODPATH zone code", "MODPATH zone code", ATT_INT, ATT_EDIT_INT, false},
      {"Zone budget ID", "Zone budget ID", ATT_INT, ATT_EDIT_INT, false},
      {"Long. dispersivity", "Long. disp.", ATT_DOUBLE, ATT_EDIT_DOUBLE, true},
      {"Bulk density", "Bulk density", ATT_DOUBLE, ATT_EDIT_DOUBLE, true},
      {"Immobile porosity", "Immobile porosity", ATT_DOUBLE, ATT_EDIT_DOUBLE, true},
      {"Material", "Material", ATT_INT, ATT_EDIT_COMBOBOX, false},
  };
  for (const ArealColumn& single : kSingles) {
    // With transport off, "Bulk density" is skipped even when chosen, while "Porosity" still
    // passes because its row does not ask for transport.
    if (!attHas(areal, single.type) || (single.transportOnly && !transport)) continue;
    if (single.editor == ATT_EDIT_DOUBLEXY)
      attAppendSeriesValue(columns, single.column);
    else
      columns.push_back(attColumn(single.column, single.valueType, single.editor));
  }
  static const SpeciesColumn kPerSpecies[] = {
      {"Starting concentration", "Starting conc."},           {"IC sorbed phase", "IC sorbed phrase"},
      {"1st sorption constant", "1st sorp. const."},          {"2nd sorption constant", "2nd sorp. const."},
      {"Dissolved rate constant", "Rate const. (dissolved)"}, {"Sorbed rate constant", "Rate const. (sorbed)"},
  };
  // Columns are grouped by type and then by species: two chosen types with species A and B give A,
  // B for the first type, then A, B for the second. An empty species list adds nothing.
  for (const SpeciesColumn& perSpecies : kPerSpecies)
    if (attHas(areal, perSpecies.type))
      for (const std::string& s : species)
        columns.push_back(attColumn(attJoin(perSpecies.prefix, s), ATT_DOUBLE, ATT_EDIT_DOUBLE));
  // One areal type opens the columns of the whole parameter list, and each parameter name becomes
  // a heading unchanged.
  if (attHas(areal, "Reaction parameters"))
    for (const std::string& parameter : activeParameters)
      columns.push_back(attColumn(parameter, ATT_DOUBLE, ATT_EDIT_DOUBLE));
}
