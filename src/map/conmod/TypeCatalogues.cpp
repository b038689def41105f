// What a coverage may choose for its BCS, AREAL and OBS sets and which feature types its features
// may take, per simulator. The entries are the texts stored in files and cells: exact and ordered.
#include <algorithm>

#include "map/conmod/ConceptModel.h"
#include "map/conmod/CovAtts.h"

namespace {

using Names = std::vector<std::string>;

// A type name offered when its catalogue name is in the BCS set.
struct Conditional {
  // Several entries may share a set name, and each then adds its own type: "Wells" yields both
  // "well" and "well (super node)".
  const char* setName;
  const char* typeName;
};

// Types come out in the order of the entries, not in the sorted order of the set, so the written
// order of a table is the order offered.
void appendIf(const std::set<std::string>& set, std::initializer_list<Conditional> entries, Names& types) {
  for (const Conditional& entry : entries)
    if (attHas(set, entry.setName)) types.push_back(entry.typeName);
}

// Adds at the end without clearing, so the callers empty or assign their list before the first
// call.
void append(std::initializer_list<const char*> entries, Names& names) {
  names.insert(names.end(), entries.begin(), entries.end());
}

// The set form loses the catalogue order and serves for membership tests; use the vector form
// where the order matters.
void toSet(const Names& names, std::set<std::string>& set) {
  set.clear();
  set.insert(names.begin(), names.end());
}

// Markers sit in the observation set beside the measured quantities but are not measurements
// themselves. GetNumObservationTypes names the same two entries in its own list, so a new marker
// has to be added in both places, or the count and the measure indices drift apart.
bool isMarker(const std::string& name) { return name == "Color" || name == "Cluster Name"; }

}  // namespace

// The list depends on the model name first, then on the domain or the simulation's options. A
// model without a branch here gets an empty list. These names are the keys that GetFeatureTypes
// and the column builders look up in m_bcTypes, so a text changed here must change there too.
void ECovAtts::GetSourceSinkChoices(Names& choices) const {
  choices.clear();
  const std::string model = GetConModName();
  if (model == "MODFLOW") {
    append(
        {"Layer range", "Wells", "Refine points", "Specified Head", "Specified Flow", "General Head", "Drain", "River",
         "Lake", "Seepage Face", "Stream", "Barrier", "MODAEM head", "Observed Flow", "Trans. Observed Flow"},
        choices);
    if (Has3dTransport()) append({"Specified Conc.", "Mass Loading"}, choices);
  } else if (model == "WASH123D") {
    // The resolved type is used so that a coverage still stored as "NONE" is offered the choices
    // of the domain its simulation implies.
    const std::string type = ResolvedCoverageType();
    if (type == "3D") {
      if (Has3dFlow()) choices.push_back("Flow BC");
      if (Has3dTransport()) choices.push_back("Transport BC");
      append({"Wells", "Discharge Cross Section", "Conveyance Pipes", "Refinement"}, choices);
    } else if (type == "2D") {
      append({"Source/Sink", "Specified Stage", "Specified Depth", "Specified Stage Tidal", "Specified Depth Tidal",
              "Flux Boundary", "Discharge Cross Section", "Conveyance Pipes", "Refinement"},
             choices);
    } else if (type == "1D") {
      append({"Source/Sink", "Specified Stage", "Specified Depth", "Specified Stage Tidal", "Specified Depth Tidal",
              "Flow Boundary", "Lakes", "Structures", "Conveyance Pipes", "Refinement"},
             choices);
    }
  } else if (model == "FEMWATER") {
    choices.push_back("Flow BC");
    if (Has3dTransport()) choices.push_back("Transport BC");
    append({"Wells", "Refinement"}, choices);
  } else if (model == "SEEP2D") {
    append({"Refinement", "Head", "Flow Rate", "Exit Face"}, choices);
  } else if (model == "MODAEM") {
    // A coverage that defines the boundary is limited to these three choices; wells, rivers and
    // the rest belong to the other MODAEM coverages.
    if (m_defineBoundary)
      append({"Specified Head", "Specified Flow", "Observed Flow"}, choices);
    else
      append({"Wells", "Specified Head", "Specified Flow", "River", "Drain", "General Head", "Observed Flow", "Barrier",
              "Particle"},
             choices);
  }
}

void ECovAtts::GetSourceSinkChoices(std::set<std::string>& choices) const {
  Names names;
  GetSourceSinkChoices(names);
  toSet(names, choices);
}

// "Color" comes first for every model, even one without a branch below. The rest follows in append
// order: MODFLOW with the "LPF" package, no 3D transport and no transport model gives 1 + 2 + 6 +
// 9 + 2 = 20 entries.
void ECovAtts::GetArealPropertyChoices(Names& choices) const {
  choices.assign({"Color"});
  const std::string model = GetConModName();
  const bool transport = Has3dTransport();
  if (model == "MODFLOW") {
    append({"Layer range", "Recharge rate"}, choices);
    if (transport) choices.push_back("Recharge conc.");
    std::string package, transportModel;
    GetFlowPackage(package);
    GetTransportModel(transportModel);
    // The flow package selects one of two property groups, and any other package name adds
    // neither.
    if (package == "BCF")
      append({"Transmissivity", "Hydraulic conductivity", "Leakance", "Primary storage", "Secondary storage"}, choices);
    else if (package == "LPF")
      append({"Horizontal K", "Vertical K", "Horizontal anis.", "Vertical anis.", "Specific storage", "Specific yield"},
             choices);
    append({"Top elev.", "Bottom elev.", "Wet/dry flags", "Max ET rate", "ET elev.", "ET Extinction depth", "Porosity",
            "MODPATH zone code", "Zone budget ID"},
           choices);
    if (transport) append({"Long. dispersivity", "Bulk density", "Immobile porosity"}, choices);
    append({"Material", "Starting concentration"}, choices);
    // The model list stores "MT3DMS"; "MT3D" is what older coverages hold.
    if (transportModel == "MT3DMS" || transportModel == "MT3D")
      append({"IC sorbed phase", "1st sorption constant", "2nd sorption constant", "Dissolved rate constant",
              "Sorbed rate constant"},
             choices);
    else if (transportModel == "RT3D")
      append({"1st sorption constant", "2nd sorption constant", "Reaction parameters"}, choices);
  } else if (model == "WASH123D") {
    append({"Meshing options", "Mesh Subdomains"}, choices);
  } else if (model == "FEMWATER" || model == "SEEP2D") {
    choices.push_back("Meshing options");
  } else if (model == "MODAEM" && !m_defineBoundary) {
    append({"Aquifer properties", "Initial Head", "Recharge"}, choices);
  }
}

void ECovAtts::GetArealPropertyChoices(std::set<std::string>& choices) const {
  Names names;
  GetArealPropertyChoices(names);
  toSet(names, choices);
}

// The catalogue order defined here also numbers the measures, since GetObsMeasureName walks this
// list. Moving an entry therefore changes which measure an index means.
void ECovAtts::GetObservationChoices(Names& choices) const {
  choices.clear();
  const std::string model = GetConModName();
  // Returns before the markers are added, so these two cases offer nothing at all, while any other
  // model offers at least "Color" and "Cluster Name".
  if (model == CONMOD_NONE || model == "Horizons") return;
  append({"Color", "Cluster Name"}, choices);
  Names names;
  if (model == "MODFLOW") {
    append({"Head", "Trans. Head"}, choices);
    if (Has3dTransport()) GetSpeciesNames(choices);
  } else if (model == "MODAEM") {
    // For a boundary coverage the list stays at the two markers.
    if (!m_defineBoundary) choices.push_back("Head");
  } else if (model == "WASH123D") {
    const std::string type = ResolvedCoverageType();
    if (type == "3D") {
      append({"Head", "Trans. Head"}, choices);
      if (Has3dTransport()) {
        // The chemical names are gathered in a separate list and then appended, which keeps the
        // entries already in choices.
        GetChemNames(names);
        choices.insert(choices.end(), names.begin(), names.end());
      }
    } else if (type == "2D" || type == "1D") {
      append({"Water Surf. Elev.", "Water Depth"}, choices);
    }
  } else if (model == "FEMWATER") {
    append({"Head", "Trans. Head"}, choices);
    if (Has3dTransport()) choices.push_back("Concentration");
  } else if (model == "SEEP2D") {
    choices.push_back("Head");
  } else if (model == "ART3D") {
    GetArt3dSpeciesNames(names);
    choices.insert(choices.end(), names.begin(), names.end());
  }
}

void ECovAtts::GetObservationChoices(std::set<std::string>& choices) const {
  Names names;
  GetObservationChoices(names);
  toSet(names, choices);
}

// The kind is matched as exact text, and its spelling varies by model: MODFLOW uses "Arcs", while
// WASH123D and FEMWATER use "Arcs flow" and "Arcs tran". A kind the model does not know leaves
// just the initial "NONE" entry. Most types depend on m_bcTypes, so the result changes with the
// coverage's chosen sets.
void ECovAtts::GetFeatureTypes(Names& types, const std::string& kind) const {
  types.assign({CONMOD_NONE});
  const std::string model = GetConModName();
  const std::set<std::string>& bcs = m_bcTypes;
  // The two flags differ when the set holds markers alone. With just "Color" chosen, observes is
  // true but measures is false, because the count is 1 - 1 = 0. WASH123D tests measures; the other
  // models test observes.
  const bool observes = !m_obsTypes.empty();
  const bool measures = GetNumObservationTypes() > 0;
  if (model == "MODFLOW") {
    if (kind == "Points") {
      appendIf(bcs,
               {{"Wells", "well"},
                {"Specified Head", "spec. head"},
                {"General Head", "gen. head"},
                {"Drain", "drain"},
                {"River", "river"},
                {"Seepage Face", "seepage face"},
                {"Specified Conc.", "spec. conc."},
                {"Mass Loading", "mass loading"}},
               types);
      if (observes) types.push_back("obs. pt");
    } else if (kind == "Arcs") {
      appendIf(bcs,
               {{"Specified Head", "spec. head"},
                {"Specified Flow", "spec. flow"},
                {"General Head", "gen. head"},
                {"Drain", "drain"},
                {"River", "river"},
                {"Seepage Face", "seepage face"},
                {"Stream", "stream"},
                {"Barrier", "barrier"},
                {"Specified Conc.", "spec. conc."},
                {"Mass Loading", "mass loading"},
                {"MODAEM head", "MODAEM head"}},
               types);
    } else if (kind == "Polygons") {
      appendIf(bcs,
               {{"Specified Head", "spec. head"},
                {"Specified Flow", "spec. flow"},
                {"General Head", "gen. head"},
                {"Drain", "drain"},
                {"River", "river"},
                {"Lake", "lake"},
                {"Seepage Face", "seepage face"},
                {"Specified Conc.", "spec. conc."},
                {"Mass Loading", "mass loading"}},
               types);
    }
  } else if (model == "WASH123D") {
    const std::string type = ResolvedCoverageType();
    // The array behind an initializer_list lives as long as the variable it initializes, so this
    // local can be passed to appendIf in the branches below. It serves 2D points, nodes and arcs;
    // polygons spell out their own table because their order differs.
    const std::initializer_list<Conditional> stages = {{"Source/Sink", "source/sink"},
                                                       {"Specified Stage", "spec. stage"},
                                                       {"Specified Depth", "spec. depth"},
                                                       {"Specified Stage Tidal", "spec. stage tidal"},
                                                       {"Specified Depth Tidal", "spec. depth tidal"}};
    if (type == "3D") {
      if (kind == "Points") {
        appendIf(bcs, {{"Wells", "well"}, {"Wells", "well (super node)"}}, types);
        if (measures) types.push_back("obs. pt");
      } else if (kind == "Arcs flow") {
        // These flow types are offered whatever the BCS set holds; the cross section below is the
        // one arc entry here that depends on it.
        append({"spec. head", "equiv. head", "spec. flux", "variable flux", "enforced total head",
                "init. enforced total head"},
               types);
        appendIf(bcs, {{"Discharge Cross Section", "discharge x-sect."}}, types);
      } else if (kind == "Polygons flow") {
        append({"spec. head", "equiv. head", "spec. flux", "variable flux", "variable flux coupled",
                "enforced total head", "init. enforced total head"},
               types);
      } else if (kind == "Arcs tran" || kind == "Polygons tran") {
        // Arcs and polygons share the transport types in 3D, unlike FEMWATER, where polygons have
        // no "spec. conc.".
        append({"spec. conc.", "spec. mass flux", "variable conc."}, types);
      }
    } else if (type == "2D") {
      if (kind == "Points flow") {
        appendIf(bcs, stages, types);
        if (measures) types.push_back("obs. pt");
      } else if (kind == "Nodes flow" || kind == "Arcs flow") {
        appendIf(bcs, stages, types);
        appendIf(bcs,
                 {{"Flux Boundary", "upstream flux bndy"},
                  {"Flux Boundary", "downstream flux bndy"},
                  {"Flux Boundary", "downstream variable bndy"},
                  {"Discharge Cross Section", "discharge x-sect."}},
                 types);
      } else if (kind == "Polygons flow") {
        appendIf(bcs,
                 {{"Rainfall", "rainfall"},
                  {"ET", "et"},
                  {"Specified Stage", "spec. stage"},
                  {"Specified Depth", "spec. depth"},
                  {"Specified Stage Tidal", "spec. stage tidal"},
                  {"Specified Depth Tidal", "spec. depth tidal"},
                  {"Source/Sink", "source/sink"}},
                 types);
      }
    } else if (type == "1D") {
      if (kind == "Points flow") {
        if (measures) types.push_back("obs. pt");
      } else if (kind == "Nodes flow") {
        // Offered for every 1D node, whatever the coverage has chosen, as are "river" and "river
        // bank" for 1D arcs.
        types.push_back("dead end");
        appendIf(bcs,
                 {{"Source/Sink", "source/sink"},
                  {"Specified Stage", "spec. stage"},
                  {"Specified Depth", "spec. depth"},
                  {"Flow Boundary", "spec. flow"},
                  {"Specified Stage Tidal", "spec. stage tidal"},
                  {"Specified Depth Tidal", "spec. depth tidal"}},
                 types);
      } else if (kind == "Arcs flow") {
        append({"river", "river bank"}, types);
        appendIf(bcs, {{"Structures", "single gate structure"}, {"Structures", "mutiple gate structure"}}, types);
      } else if (kind == "Polygons flow") {
        appendIf(bcs, {{"Lakes", "lake"}}, types);
      }
    }
  } else if (model == "FEMWATER") {
    if (kind == "Points") {
      appendIf(bcs, {{"Wells", "well"}, {"Wells", "well (super node)"}}, types);
      if (observes) types.push_back("obs. pt");
    } else if (kind == "Arcs flow" || kind == "Polygons flow") {
      // No BCS entry is consulted for FEMWATER arcs and polygons, so their lists are the same for
      // any chosen set.
      append({"spec. head", "spec. flux", "variable flux"}, types);
    } else if (kind == "Arcs tran") {
      append({"spec. conc.", "spec. mass flux", "variable conc."}, types);
    } else if (kind == "Polygons tran") {
      append({"spec. mass flux", "variable conc."}, types);
    }
  } else if (model == "MODAEM") {
    if (kind == "Points" && !m_defineBoundary) {
      appendIf(bcs, {{"Wells", "well"}, {"Specified Head", "spec. head"}, {"Particle", "particle"}}, types);
      if (observes) types.push_back("obs. pt");
    } else if (kind == "Arcs") {
      // Removes the initial "NONE", so an arc of a boundary coverage cannot be left without a
      // type. ResetInvalidFeatureTypes relies on the same rule when it picks its replacement text.
      if (m_defineBoundary) types.clear();
      appendIf(bcs,
               {{"Specified Head", "spec. head"},
                {"Specified Flow", "spec. flow"},
                {"River", "river"},
                {"Drain", "drain"},
                {"General Head", "gen. head"},
                {"Barrier", "barrier"}},
               types);
    }
  } else if (model == "SEEP2D") {
    if (kind == "Points" || kind == "Arcs")
      appendIf(bcs, {{"Head", "head"}, {"Flow Rate", "flow rate"}, {"Exit Face", "exit face"}}, types);
    // Observation points exist for points alone, so this stands apart from the types that points
    // and arcs share.
    if (kind == "Points" && observes) types.push_back("obs. pt");
  } else if (model == "ART3D") {
    if (kind == "Points" && observes) types.push_back("obs. pt");
  }
}

// Counts the measured quantities by taking the markers off the set's size: {"Color", "Head",
// "Trans. Head"} gives 3 - 1 = 2.
int ECovAtts::GetNumObservationTypes() const {
  int count = static_cast<int>(m_obsTypes.size());
  for (const char* marker : {"Color", "Cluster Name"})
    if (attHas(m_obsTypes, marker)) --count;
  return count;
}

// The index is zero-based and counts the chosen measures in catalogue order, skipping markers and
// entries not chosen. For a MODFLOW set of "Color" and "Trans. Head", index 0 gives "Trans. Head"
// although it is the fourth catalogue entry. An index past the last measure gives an empty name
// and still returns true, so callers that need a real measure must test the name.
bool ECovAtts::GetObsMeasureName(int index, std::string& name) const {
  name.clear();
  // Index -1 is accepted and gives an empty name, because k starts at 0 and never equals it.
  if (index < -1) return false;
  Names catalogue;
  GetObservationChoices(catalogue);
  int k = 0;
  for (const std::string& entry : catalogue) {
    if (isMarker(entry) || !m_obsTypes.count(entry)) continue;
    if (k++ == index) {
      name = entry;
      break;
    }
  }
  return true;
}

bool ECovAtts::GetObsMeasureModel(int index, std::string& model) const {
  std::string measure;
  model.clear();
  if (!GetObsMeasureName(index, measure)) return false;
  model = GetConModName();
  // In MODFLOW the two head measures belong to the flow model, while the species offered beside
  // them come from the transport model, whose name then replaces "MODFLOW".
  if (model == "MODFLOW" && measure != "Head" && measure != "Trans. Head") GetTransportModel(model);
  return true;
}

// Returns false and leaves isSeries untouched when the point table has no column for the measure,
// so the caller should read the flag only after a true result.
bool ECovAtts::IsObsMeasureSeries(int index, bool& isSeries) const {
  std::string measure;
  GetObsMeasureName(index, measure);
  const int column = m_pointTable.GetColumnIndex(attJoin("Obs.", measure));
  if (column == -1) return false;
  isSeries = m_pointTable.GetColumnXYSeriesFlag(column) != 0;
  return true;
}

// Returns the number of measures, not a column index or a success flag, so the loop limit comes
// with any call. The name is built from the measure without checking that the table has such a
// column.
int ECovAtts::GetObsValueColumnName(int index, std::string& name) const {
  std::string measure;
  GetObsMeasureName(index, measure);
  name = attJoin("Obs.", measure);
  return GetNumObservationTypes();
}

// The column name extends the value column's name, so both must be built from the same "Obs." text
// and measure.
int ECovAtts::GetObsStdDevColumnName(int index, std::string& name) const {
  std::string measure;
  GetObsMeasureName(index, measure);
  name = attJoin(attJoin("Obs.", measure), "std. dev");
  return GetNumObservationTypes();
}

// True when the transient choice stands alone; with "Observed Flow" also chosen it is false.
bool ECovAtts::HasTransObservedFlowOnly() const {
  return GetConModName() == "MODFLOW" && !attHas(m_bcTypes, "Observed Flow") &&
         attHas(m_bcTypes, "Trans. Observed Flow");
}

// A stored type wins, and models other than WASH123D get it back unchanged. For "NONE" the highest
// active dimension decides: a simulation with both 3D transport and 1D flow resolves to "3D". With
// no flow or transport active, "NONE" remains.
std::string ECovAtts::ResolvedCoverageType() const {
  if (m_coverageType != CONMOD_NONE || GetConModName() != "WASH123D") return m_coverageType;
  if (Has3dFlow() || Has3dTransport()) return "3D";
  if (Has2dFlow()) return "2D";
  if (Has1dFlow()) return "1D";
  return m_coverageType;
}

void ECovAtts::GetCoverageType(std::string& type) {
  // Stores the resolved type as well as returning it. From then on the stored value wins over
  // later changes to the simulation, and the WASH123D column builders, which test m_coverageType
  // directly, start to add domain columns.
  m_coverageType = ResolvedCoverageType();
  type = m_coverageType;
}

// Replaces types in the feature table that the coverage no longer offers. The allowed list is
// built from the current BCS and OBS sets, so those must be updated before this call.
void ECovAtts::ResetInvalidFeatureTypes(int kind) {
  // Arc groups have no type column to check and no kind name to check it against.
  if (kind != FK_POINT && kind != FK_ARC && kind != FK_POLYGON) return;
  EAttTable& table = *GetTable(kind);
  std::string kindName = kind == FK_POINT ? "Points" : kind == FK_ARC ? "Arcs" : "Polygons";
  const std::string model = GetConModName();
  std::string columnName;
  if (model == "MODFLOW" || model == "MODAEM" || model == "SEEP2D") {
    columnName = "Type";
  } else if (model == "WASH123D" || model == "FEMWATER") {
    columnName = "Flow bc";
    // GetFeatureTypes lists flow types for arcs and polygons under names with this suffix, such as
    // "Arcs flow"; points keep the plain name.
    if (kind != FK_POINT) kindName += " flow";
  } else {
    // Other models have no type column to check here, so their tables stay as they are.
    return;
  }
  const int column = table.GetColumnIndex(columnName);
  if (column == -1) return;
  Names allowed;
  GetFeatureTypes(allowed, kindName);
  // The arc list of a MODAEM boundary coverage has no "NONE" entry, so falling back to it would
  // store a type that is not offered.
  const std::string replacement = model == "MODAEM" && m_defineBoundary ? "spec. flow" : CONMOD_NONE;
  for (int row = 0; row < table.GetNumRows(); ++row) {
    std::string value;
    table.GetStringValue(row, column, value);
    // The comparison is exact, including case and punctuation, so rewording a type in the
    // catalogue would reset the cells that hold the old text.
    if (std::find(allowed.begin(), allowed.end(), value) == allowed.end())
      table.SetStringValue(row, column, replacement);
  }
}
