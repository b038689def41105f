/*
 * Decides which columns a feature table hides, which cells of a row can be edited, what a
 * drop-down offers and how a column is titled. Hidden columns come from a lookup by kind and then
 * type, with species and flow-package columns added from the model. Cell states are gathered as a
 * list: a baseline for the kind, then the row type's exceptions, then overrides from the check
 * boxes, and that order matters because later entries win. Columns are matched by exact name, so a
 * name respelled in one list must be respelled in the others too.
 */
#include "models/modflow/featuretable/FeatureTableRules.h"

#include <map>

#include "base/units/Units.h"

namespace {

using Names = std::vector<std::string>;

// The species columns a type hides, not those it shows: Conc hides the " conc." columns and leaves
// the " mass rate" ones visible.
enum class Species { None, Conc, Mass, Both };

// Fixed column names are listed outright. Species columns depend on the model, so only their group
// is kept here and mfColumnsHiddenByType expands it.
struct HiddenColumns {
  Names names;
  // Table entries that leave this out, as those of "Nodes" do, hide no species columns.
  Species species = Species::None;
};

// The leading blank belongs to the suffix, since it is joined straight to the species name: "TCE"
// gives "TCE conc.". The same constants build the names and recognise them in mfColumnTitle.
constexpr const char* kConcSuffix = " conc.";
constexpr const char* kMassSuffix = " mass rate";

// The first list is taken by value, so the shared constants passed in stay unchanged. Order and
// duplicates are kept.
Names plus(Names a, const Names& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const Names kScreen = {"Flow rate", "Use screen", "Top scr.", "Bot. scr."};
const Names kStreamValues = {"Width", "Sinuosity", "Roughness", "Diversion", "Inc. flow", "Hyd. char."};
// Reads kStreamValues while being initialised, so it must stay below it: constants of one source
// file are built in the order they are defined.
const Names kArcHeadValues = plus(plus({"Cond."}, kStreamValues), {"Flow rate"});
const Names kLayers = {"To layer", "From layer"};

// Kind, then type, to the columns hidden. A type without an entry, such as "obs. pt" for points or
// "lake" for polygons, hides nothing through this table.
const std::map<std::string, std::map<std::string, HiddenColumns>>& hiddenByType() {
  // Built on the first call and shared by later ones, so callers get a reference to one constant
  // table.
  static const std::map<std::string, std::map<std::string, HiddenColumns>> table = {
      {"Points",
       {{"well",
         {{"Head-Stage", "Cond.", "Bot. elev.", "Obs. flow", "Obs. flow rate", "Obs. flow interval", "Obs. flow conf(%)",
           "Obs. flow std. dev.", "Elev. offset"},
          Species::Mass}},
        {"spec. head", {plus(kScreen, {"Cond.", "Bot. elev.", "Elev. offset"}), Species::Mass}},
        {"gen. head", {plus(kScreen, {"Bot. elev.", "Elev. offset"}), Species::Mass}},
        {"drain", {{"Flow rate", "Head-Stage", "Use screen", "Top scr.", "Bot. scr.", "Elev. offset"}, Species::Both}},
        {"river", {plus(kScreen, {"Elev. offset"}), Species::Mass}},
        {"seepage face",
         {plus({"Flow rate", "Head-Stage", "Bot. elev.", "Use screen", "Top scr.", "Bot. scr."}, kLayers),
          Species::Both}},
        {"spec. conc.",
         {{"Flow rate", "Head-Stage", "Use screen", "Top scr.", "Bot. scr.", "Cond.", "Bot. elev.", "Elev. offset"},
          Species::Mass}},
        {"mass loading",
         {{"Flow rate", "Head-Stage", "Use screen", "Top scr.", "Bot. scr.", "Cond.", "Bot. elev.", "Elev. offset"},
          Species::Conc}}}},
      {"Nodes",
       {{"spec. head", {{"Bot. elev.", "Top elev.", "Elev. offset"}}},
        {"gen. head", {{"Bot. elev.", "Top elev.", "Elev. offset"}}},
        {"river", {{"Top elev.", "Elev. offset"}}},
        {"drain", {{"Head-Stage", "Top elev.", "Elev. offset"}}},
        {"barrier", {{"Head-Stage", "Bot. elev.", "Top elev.", "Elev. offset"}}},
        {"spec. flow", {{"Head-Stage", "Bot. elev.", "Top elev.", "Elev. offset"}}},
        {"seepage face", {{"Head-Stage", "Bot. elev.", "Top elev."}}},
        {"mass loading", {{"Head-Stage", "Bot. elev.", "Top elev.", "Elev. offset"}}}}},
      {"Arcs",
       {{"spec. head", {kArcHeadValues, Species::Mass}},
        {"spec. conc.", {kArcHeadValues, Species::Mass}},
        {"spec. flow", {plus({"Cond."}, kStreamValues), Species::Mass}},
        {"gen. head", {plus(kStreamValues, {"Flow rate"}), Species::Mass}},
        {"river", {plus(kStreamValues, {"Flow rate"}), Species::Mass}},
        {"drain", {plus(kStreamValues, {"Flow rate"}), Species::Both}},
        {"seepage face", {plus(plus(kStreamValues, {"Flow rate"}), kLayers), Species::Both}},
        {"stream", {plus({"Hyd. char.", "Flow rate"}, kLayers), Species::Mass}},
        {"barrier",
         {{"Cond.", "Width", "Sinuosity", "Roughness", "Diversion", "Inc. flow", "Flow rate"}, Species::Both}},
        {"mass loading", {kArcHeadValues, Species::Conc}},
        {"MODAEM head", {plus(kArcHeadValues, {"Auto assign layer"}), Species::Both}}}},
      {"Polygons",
       {{"spec. head", {{"Cond.", "Bot. elev.", "Flow rate", "Elev. offset"}, Species::Mass}},
        {"spec. flow", {{"Head-Stage", "Cond.", "Bot. elev.", "Elev. offset"}, Species::Mass}},
        {"gen. head", {{"Bot. elev.", "Flow rate", "Elev. offset"}, Species::Mass}},
        {"river", {{"Flow rate", "Elev. offset"}, Species::Mass}},
        {"drain", {{"Head-Stage", "Flow rate", "Elev. offset"}, Species::Both}},
        {"seepage face", {plus({"Head-Stage", "Bot. elev.", "Flow rate"}, kLayers), Species::Both}},
        {"spec. conc.", {{"Head-Stage", "Cond.", "Bot. elev.", "Flow rate", "Elev. offset"}, Species::Mass}},
        {"mass loading", {{"Head-Stage", "Cond.", "Bot. elev.", "Flow rate", "Elev. offset"}, Species::Conc}}}},
  };
  return table;
}

// The layer and material columns of polygons, which only "ANY/NONE" shows.
Names polygonPropertyColumns(const FeatureTableModel& model) {
  Names names = {"Recharge rate", "Grid Top elev.", "Grid Bot. elev.", "Wet/dry flag",      "Max ET rate", "ET elev.",
                 "ET ext. depth", "Porosity",       "MODPATH zone code", "Zone budget ID", "Material"};
  // Each flow package brings its own property columns. A package that is neither of these two,
  // such as "HUF", adds none.
  if (model.flowPackage == "BCF")
    names = plus(names, {"Transmissivity", "Hyd. cond.", "Leakance", "Primary storage", "Secondary storage"});
  if (model.flowPackage == "LPF")
    names = plus(names, {"Horizontal K", "Vertical K", "Horizontal anis.", "Vertical anis.", "Spec. storage", "Spec. yield"});
  if (model.transport) names = plus(names, {"Long. disp.", "Bulk density", "Immobile porosity"});
  return names;
}

// One column name for each species in the model's order; a model without species gives an empty
// list, so the steps that use it do nothing.
Names speciesColumns(const FeatureTableModel& model, const char* suffix) {
  Names names;
  for (const std::string& s : model.species) names.push_back(s + suffix);
  return names;
}

// --- Cell states

class States {
 public:
  explicit States(const FeatureTableModel& model) : m_model(model) {}
  // Appends and never replaces: setting "Cond." to false and later to true leaves two entries, and
  // the second one counts.
  void set(const Names& columns, bool on) {
    for (const std::string& c : columns) m_states.emplace_back(c, on);
  }
  void conc(bool on) { set(speciesColumns(m_model, kConcSuffix), on); }
  void mass(bool on) { set(speciesColumns(m_model, kMassSuffix), on); }
  // Moves the list out, so it is to be called once, as the last use of the object.
  std::vector<std::pair<std::string, bool>> take() { return std::move(m_states); }

 private:
  // A reference, not a copy: the model must outlive this object.
  const FeatureTableModel& m_model;
  // A list rather than a map, because the order of the entries carries the result.
  std::vector<std::pair<std::string, bool>> m_states;
};

// Used both ways: opened as a group in the baseline and locked as a group for seepage faces.
const Names kAutoLayers = {"Auto assign layer", "To layer", "From layer"};
const Names kObservationValues = {"Obs. flow rate", "Obs. flow interval", "Obs. flow conf(%)", "Obs. flow std. dev."};
const Names kRefinement = {"Base size", "Bias", "Max size"};
const Names kLakeColumns = {"Init. Stage", "Min. Stage",    "Max. Stage", "Bathymetry", "Lake Leakance",
                            "Precipitation", "Evaporation", "Runoff",     "Withdrawal"};

// Adds the exceptions to the baseline, which has locked the value cells and opened the layer
// cells. A type that matches no branch keeps the baseline.
void pointStates(const FeatureTableRow& row, const FeatureTableModel& model, States& s) {
  const std::string& t = row.type;
  if (t == "well") {
    s.set({"Flow rate", "Use screen"}, true);
    s.conc(true);
    s.set({"Obs. flow", "Auto assign layer"}, false);
    // A well is placed either by its screen or by its layer range, so exactly one of the two pairs
    // is open. With "Use screen" checked, "Top scr." and "Bot. scr." open while "From layer" and
    // "To layer" close.
    const bool screen = row.isSet("Use screen");
    s.set({"Top scr.", "Bot. scr."}, screen);
    s.set({"From layer", "To layer"}, !screen);
  } else if (t == "spec. head" || t == "gen. head" || t == "river") {
    s.set({"Head-Stage", "Obs. flow"}, true);
    // Each test widens the set: "spec. head" opens the head alone, "gen. head" adds "Cond." and
    // "river" adds "Bot. elev." as well. This agrees with the columns the type filter leaves
    // visible.
    if (t != "spec. head") s.set({"Cond."}, true);
    if (t == "river") s.set({"Bot. elev."}, true);
    s.conc(true);
  } else if (t == "drain") {
    s.set({"Cond.", "Bot. elev.", "Obs. flow"}, true);
  } else if (t == "seepage face") {
    s.set({"Cond.", "Elev. offset", "Obs. flow"}, true);
    s.set(kAutoLayers, false);
  } else if (t == "obs. pt") {
    // With other options the screen cells keep the locked state of the baseline.
    if (model.observationOption == 2) s.set({"Top scr.", "Bot. scr."}, true);
    s.set({"Auto assign layer"}, false);
  } else if (t == "spec. conc." || t == "mass loading") {
    // One takes concentrations and the other mass rates; the group left out stays locked by the
    // baseline and is also the one hidden by the type filter.
    if (t == "spec. conc.")
      s.conc(true);
    else
      s.mass(true);
    s.set({"Auto assign layer", "Obs. flow"}, false);
  }
}

void nodeStates(const FeatureTableRow& row, States& s) {
  const std::string& t = row.type;
  // Node types are shown but not chosen here, which is why mfColumnChoices offers no list for
  // them.
  s.set({"Type"}, false);
  if (t == "spec. head" || t == "gen. head") s.set({"Head-Stage"}, true);
  if (t == "river") s.set({"Head-Stage", "Bot. elev."}, true);
  if (t == "drain") s.set({"Bot. elev."}, true);
  if (t == "seepage face") s.set({"Elev. offset"}, true);
  if (t == "stream") s.set({"Head-Stage", "Bot. elev.", "Top elev."}, true);
}

// The tests are independent rather than a chain, so a type can pass several: "spec. flow" opens
// its flow rate and concentrations here and has its automatic layer choice locked at the end.
void arcStates(const FeatureTableRow& row, States& s) {
  const std::string& t = row.type;
  if (t == "spec. head" || t == "spec. conc.") s.conc(true);
  if (t == "spec. flow") {
    s.set({"Flow rate"}, true);
    s.conc(true);
  }
  if (t == "gen. head" || t == "river") {
    s.set({"Cond."}, true);
    s.conc(true);
  }
  if (t == "drain" || t == "seepage face") s.set({"Cond."}, true);
  // Undoes the opening of these three cells in the baseline, so it depends on being added after
  // it.
  if (t == "seepage face") s.set(kAutoLayers, false);
  if (t == "stream") {
    s.set({"Cond.", "Width", "Sinuosity", "Roughness", "Diversion"}, true);
    s.conc(true);
    // An incoming flow opens once the arc is marked as a diversion. This sees one row only; the
    // dialog then adjusts both cells from the neighbouring stream arcs.
    if (row.isSet("Diversion")) s.set({"Inc. flow"}, true);
  }
  if (t == "barrier") s.set({"Hyd. char."}, true);
  if (t == "mass loading") s.mass(true);
  if (t == "spec. flow" || t == "barrier" || t == "spec. conc." || t == "mass loading" || t == "MODAEM head")
    s.set({"Auto assign layer"}, false);
}

// Same scheme as for arcs: independent tests that add to the baseline, so the types in one
// condition share a cell and not a whole rule.
void polygonStates(const FeatureTableRow& row, States& s) {
  const std::string& t = row.type;
  if (t == "spec. head" || t == "gen. head" || t == "river") s.set({"Head-Stage"}, true);
  if (t == "gen. head" || t == "river" || t == "drain" || t == "seepage face") s.set({"Cond."}, true);
  if (t == "river" || t == "drain") s.set({"Bot. elev."}, true);
  if (t == "spec. flow") s.set({"Flow rate"}, true);
  if (t == "seepage face") {
    s.set({"Elev. offset"}, true);
    s.set(kAutoLayers, false);
  }
  // Drains and seepage faces are left out, so their species cells stay locked, in line with the
  // table that hides both species groups for them.
  if (t == "spec. head" || t == "spec. flow" || t == "gen. head" || t == "river" || t == "spec. conc.") s.conc(true);
  if (t == "mass loading") s.mass(true);
  if (t == "spec. flow" || t == "mass loading" || t == "spec. conc.") s.set({"Auto assign layer"}, false);
  if (t == "lake") {
    s.set(kLakeColumns, true);
    s.set({"Parent Lake", "Adjust Cell Elevations"}, true);
    // The sill matters only with a parent lake; with an empty "Parent Lake" the baseline keeps it
    // locked.
    if (row.isSet("Parent Lake")) s.set({"Sill Elevation"}, true);
  }
}

// Units titles: the quantity of each column name.
const std::map<std::string, int>& unitsOfColumn() {
  // Filled once by the lambda on first use. The numbers are label ids handed to gnGetUnitsLabel;
  // "Cond." is absent because its units depend on the feature kind.
  static const std::map<std::string, int> units = [] {
    std::map<std::string, int> m;
    for (const char* n : {"Head-Stage", "Bot. elev.", "Top elev.", "Width", "Top scr.", "Bot. scr.", "Base size",
                          "Max size", "ET ext. depth", "ET elev.", "Elev. offset", "Init. Stage", "Min. Stage",
                          "Max. Stage", "Sill Elevation"})
      m[n] = 20000;
    for (const char* n : {"Flow rate", "Inc. flow", "Obs. flow rate", "Runoff", "Withdrawal"}) m[n] = 20200;
    m["Transmissivity"] = 20150;
    for (const char* n : {"Horizontal K", "Vertical K", "Recharge rate", "Max ET rate", "Precipitation", "Evaporation"})
      m[n] = 20100;
    for (const char* n : {"Spec. storage", "Lake Leakance"}) m[n] = 20300;
    m["Bulk density"] = 20350;
    return m;
  }();
  return units;
}

std::string units(int id) {
  std::string label;
  gnGetUnitsLabel(id, label);
  return label;
}

// Turns the blank numbered by which into a line break: for "Auto assign layer" and 2 the blanks
// are at 4 and 11, giving "Auto assign" over "layer". The number must be at least 1, since the
// loop is what finds the position.
std::string breakBlank(std::string name, int which) {
  std::size_t at = std::string::npos;
  for (int n = 0; n < which; ++n) {
    at = name.find(' ', at == std::string::npos ? 0 : at + 1);
    // A name with too few blanks comes back unbroken.
    if (at == std::string::npos) return name;
  }
  name[at] = '\n';
  return name;
}

}  // namespace

std::vector<std::string> mfColumnsHiddenByType(const std::string& kind, const std::string& type,
                                               const FeatureTableModel& model) {
  Names hidden;
  if (kind == "Arcs") hidden.push_back("Segment Num.");
  // Returns before the type lookup, so this choice keeps the polygon property columns and the
  // species columns visible.
  if (type == kAnyType) return hidden;
  // Replaces the list instead of adding to it, which loses nothing: only "Arcs" has put a name in
  // it by now.
  if (kind == "Polygons") hidden = polygonPropertyColumns(model);
  const auto byKind = hiddenByType().find(kind);
  // An unknown kind or type is no error; the columns gathered so far are still hidden.
  if (byKind == hiddenByType().end()) return hidden;
  const auto byType = byKind->second.find(type);
  if (byType == byKind->second.end()) return hidden;
  const HiddenColumns& h = byType->second;
  hidden = plus(hidden, h.names);
  // Both passes this test and the next, so the two groups are added one after the other.
  if (h.species == Species::Conc || h.species == Species::Both) hidden = plus(hidden, speciesColumns(model, kConcSuffix));
  if (h.species == Species::Mass || h.species == Species::Both) hidden = plus(hidden, speciesColumns(model, kMassSuffix));
  return hidden;
}

// For a river point without any box checked, "Cond." is first false, then true from pointStates,
// so it ends up open, while "Flow rate" keeps its baseline false.
std::vector<std::pair<std::string, bool>> mfRowCellStates(const std::string& kind, const FeatureTableRow& row,
                                                          const FeatureTableModel& model) {
  States s(model);
  // The cells locked at the start for each kind. "Arc Groups" has no entry, so it gets no baseline
  // and no type rules, just the check-box rules at the end.
  const std::map<std::string, Names> values = {
      {"Points", {"Flow rate", "Use screen", "Top scr.", "Bot. scr.", "Head-Stage", "Cond.", "Bot. elev.", "Elev. offset"}},
      {"Nodes", {"Head-Stage", "Bot. elev.", "Top elev.", "Elev. offset"}},
      {"Arcs", plus(plus({"Cond."}, kStreamValues), {"Flow rate"})},
      {"Polygons", plus(plus({"Head-Stage", "Cond.", "Bot. elev.", "Flow rate", "Elev. offset"}, kLakeColumns),
                        {"Parent Lake", "Sill Elevation", "Adjust Cell Elevations"})},
  };
  if (const auto v = values.find(kind); v != values.end()) {
    // Must come before the type rules: added after them, these entries would lock what they
    // opened.
    s.set(v->second, false);
    s.conc(false);
    s.mass(false);
    s.set(kAutoLayers, true);
  }
  if (kind == "Points") pointStates(row, model, s);
  if (kind == "Nodes") nodeStates(row, s);
  if (kind == "Arcs") arcStates(row, s);
  if (kind == "Polygons") polygonStates(row, s);
  // Refinement cells follow their own check box whatever the type is.
  if (kind == "Points" || kind == "Nodes") s.set(kRefinement, row.isSet("Refine"));
  // Comes after the type rules so that it wins: an automatic choice closes the layer range even
  // where the baseline or a type has opened it.
  if (row.isSet("Auto assign layer")) s.set({"To layer", "From layer"}, false);
  // Observation details open only while "Obs. flow" is set; nodes are passed over and get no entry
  // for them.
  if (kind != "Nodes") s.set(kObservationValues, row.isSet("Obs. flow"));
  return s.take();
}

// Depends on the column name alone, except that "Type" also looks at the kind.
std::vector<std::string> mfColumnChoices(const std::string& kind, const std::string& column,
                                         const std::vector<std::string>& types,
                                         const std::vector<std::string>& materials) {
  if (column == "Type") return kind == "Nodes" ? Names{} : types;
  if (column == "Material") return materials;
  if (column == "Head-Stage" || column == "Bot. elev.") return {"<constant>", "<transient>", "<TIN>"};
  if (column == "Flow rate" || column == "Precipitation" || column == "Evaporation" || column == "Runoff" ||
      column == "Withdrawal")
    return {"<constant>", "<transient>"};
  if (column == "Auto assign layer")
    return {"Use layer range", "Auto-assign to one cell", "Auto-assign including lower cells"};
  return {};
}

std::string mfColumnTitle(const std::string& kind, const std::string& column, const std::vector<std::string>& species) {
  // Looked up first, so "Obs. flow rate" gets a units line here and never reaches the
  // line-breaking rules below.
  if (const auto u = unitsOfColumn().find(column); u != unitsOfColumn().end()) return column + "\n" + units(u->second);
  if (column == "Cond.") {
    // The base label gains a divisor for arcs and for polygons, each with its own id; points keep
    // the plain label.
    std::string title = column + "\n" + units(20150);
    if (kind == "Arcs") title += "/" + units(20000);
    if (kind == "Polygons") title += "/" + units(20650);
    return title;
  }
  if (column == "From layer" || column == "To layer" || column == "Use screen" || column == "Obs. flow") {
    std::string title = column;
    // Every blank becomes a break, so "From layer" takes two lines.
    for (char& c : title)
      if (c == ' ') c = '\n';
    return title;
  }
  // Broken at the second blank, so "Obs. flow std. dev." reads "Obs. flow" over "std. dev.".
  if (column == "Auto assign layer" || column == "Obs. flow interval" || column == "Obs. flow conf(%)" ||
      column == "Obs. flow std. dev.")
    return breakBlank(column, 2);
  // Species columns are recognised by rebuilding each possible name and comparing, so the species
  // must be spelled as they were when the columns were named.
  for (const std::string& s : species) {
    if (column == s + kConcSuffix) return s + " conc.\n" + units(20450);
    if (column == s + kMassSuffix) return s + " mass rate\n" + units(20800);
    // Here the species comes last in the name. For "Starting conc. TCE" it moves to the second
    // line, in front of the units.
    if (column == "Starting conc. " + s) return "Starting conc.\n" + s + " " + units(20450);
    for (const char* name : {"IC sorbed phrase", "1st sorp. const.", "2nd sorp. const.", "Rate const. (dissolved)",
                             "Rate const. (sorbed)"})
      if (column == std::string(name) + " " + s) return std::string(name) + "\n" + s;
  }
  // An unchanged name tells CDlgFPropMF::GetColumnHeading that no rule applied.
  return column;
}
