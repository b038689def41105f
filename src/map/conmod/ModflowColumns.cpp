// The MODFLOW point, node, arc and polygon columns. Each chosen type contributes a group of
// columns at the fixed positions of its layout; columns outside the layouts (species, stream,
// layer range, observed flow) follow at running positions in the order they are made.
#include <initializer_list>

#include "map/conmod/CovAtts.h"
#include "map/conmod/ModflowArealColumns.h"
#include "map/conmod/ModflowLayouts.h"

namespace {

using Names = std::initializer_list<const char*>;

bool endsWith(const std::string& text, const std::string& end) {
  // The size test must come first: the subtraction is unsigned and would wrap to a huge offset for
  // a text shorter than the ending, making compare throw.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Compares whole names, so "Flow rate" does not match "Flow rate TS".
bool oneOf(const std::string& name, Names names) {
  for (const char* n : names)
    if (name == n) return true;
  return false;
}

// The description of a point, arc or polygon column of the MODFLOW tables, by its name.
EAttColumn modflowColumn(const std::string& name) {
  // Companion columns are recognised by their ending, so a new series column needs no entry of its
  // own here. The last argument, 1, is the XY series flag, the same place where BuildNodeTable
  // passes GetXYSeriesFlag().
  if (endsWith(name, ATT_SERIES_SUFFIX)) {
    // These four lake series get an integer editor in their own cell; the other series columns
    // have no editor.
    const bool lake = oneOf(name, {"Precipitation TS", "Evaporation TS", "Runoff TS", "Withdrawal TS"});
    return attColumn(name, ATT_INT, lake ? ATT_EDIT_INT : ATT_EDIT_NONE, 1);
  }
  if (endsWith(name, ATT_TIN_SUFFIX) || name == "Parent Lake") return attColumn(name, ATT_STRING, ATT_EDIT_NONE);
  if (name == "Type") return attColumn(name, ATT_STRING, ATT_EDIT_COMBOBOX);
  if (name == "Bathymetry") return attColumn(name, ATT_STRING, ATT_EDIT_BUTTON);
  if (name == "Auto assign layer") return attColumn(name, ATT_INT, ATT_EDIT_COMBOBOX);
  if (oneOf(name, {"From layer", "To layer", "Segment Num."})) return attColumn(name, ATT_INT, ATT_EDIT_INT);
  if (oneOf(name, {"Use screen", "Refine", "Diversion", "Adjust Cell Elevations", "Obs. flow"}))
    return attColumn(name, ATT_INT, ATT_EDIT_TOGGLE);
  if (oneOf(name, {"Head-Stage", "Flow rate", "Cond.", "Bot. elev.", "Inc. flow", "Precipitation", "Evaporation",
                   "Runoff", "Withdrawal"}))
    return attColumn(name, ATT_DOUBLE, ATT_EDIT_DOUBLEXY);
  // An unlisted name is not an error but becomes a plain double, which is how "Top scr.", "Elev.
  // offset" and "Hyd. char." get their description. A name that needs another type or editor must
  // be caught above.
  return attColumn(name, ATT_DOUBLE, ATT_EDIT_DOUBLE);
}

// Node columns show no editor for "Type" and the head and bottom values: the node view gives the
// values that have a series column the DOUBLEXY editor.
EAttColumn modflowNodeColumn(const std::string& name) {
  if (name == "Type") return attColumn(name, ATT_STRING, ATT_EDIT_NONE);
  if (name == "Head-Stage" || name == "Bot. elev.") return attColumn(name, ATT_DOUBLE, ATT_EDIT_NONE);
  // The remaining node names share the common description, so "Refine" stays a toggle and "Bot.
  // elev. TS" stays a series column in the node table too.
  return modflowColumn(name);
}

// A group of columns switched on by a BCS entry, with the flags it sets.
struct ModflowGroup {
  const char* setName;
  Names columns;
  // True lets this type carry observed flow; the columns still appear only if an observed-flow
  // entry is chosen as well.
  bool observedFlow;
  bool species;  // only while transport is on
};

// Collects the columns of one table by position and hands them over at the end. AddGroups comes
// first, because it sets the flags that AddSpecies and AddObservedFlow read. StartRunning must
// precede the calls that use InsertNext, and the order of those calls is the order of the columns
// behind the layout. AppendTo comes last, since later insertions would not reach the list.
class ModflowBuilder {
 public:
  // The set is kept by reference and must outlive the builder. The position function must belong
  // to the same table as the groups and the StartRunning value.
  ModflowBuilder(const std::set<std::string>& bcs, int (*position)(const std::string&), bool transport)
      : m_bcs(bcs), m_position(position), m_transport(transport) {}

  void AddGroups(std::initializer_list<ModflowGroup> groups) {
    for (const ModflowGroup& group : groups) {
      if (!attHas(m_bcs, group.setName)) continue;
      // Groups overlap on purpose: Drain and River both name "Cond.", which maps to the same
      // position with the same description each time.
      for (const char* name : group.columns) Insert(name);
      // Flags only ever turn on, so one chosen type that allows observed flow is enough, whatever
      // the other chosen types say.
      m_observedFlow = m_observedFlow || group.observedFlow;
      m_species = m_species || (group.species && m_transport);
    }
  }
  // A name missing from the layout would get the layout's size as its position, which is where the
  // running columns start. Names passed here must therefore be in the layout; others belong in
  // InsertNext.
  void Insert(const std::string& name) { m_columns.Insert(name == "Type" ? 0 : m_position(name), modflowColumn(name)); }
  void InsertNext(const EAttColumn& column) { m_columns.InsertNext(column); }
  void InsertNext(const std::string& name) { InsertNext(modflowColumn(name)); }
  void StartRunning(int position) { m_columns.SetRunningPosition(position); }

  // The concentration pairs (for "Specified Conc." or a type that carries species) and the mass-rate
  // pairs of every species, only while transport is on.
  void AddSpecies(const std::vector<std::string>& species) {
    if (!m_transport) return;
    const bool concentrations = attHas(m_bcs, "Specified Conc.");
    if (concentrations) Insert("Type");
    // A chosen River is enough to bring the concentration pairs while transport is on. "Specified
    // Conc." brings them by itself, and also needs the "Type" column, which no group has inserted
    // for it.
    if (concentrations || m_species)
      for (const std::string& s : species) AddSeriesPair(attJoin(s, "conc."));
    // Mass rates follow all the concentrations instead of alternating with them: species A and B
    // give A conc., B conc., A mass rate, B mass rate, each with its series column.
    if (attHas(m_bcs, "Mass Loading")) {
      Insert("Type");
      for (const std::string& s : species) AddSeriesPair(attJoin(s, "mass rate"));
    }
  }
  // For tables whose layout has no place for these three names. The point table lists them as a
  // group at fixed positions instead and does not call this.
  void AddLayerRange() {
    if (!attHas(m_bcs, "Layer range")) return;
    for (const char* name : {"Auto assign layer", "From layer", "To layer"}) InsertNext(name);
  }
  // The steady group wins when both kinds of observed flow are chosen.
  void AddObservedFlow() {
    // Two conditions must hold: a chosen type that allows observed flow and an observed-flow
    // entry. Wells with "Observed Flow" alone give no columns, because the Wells group leaves the
    // flag off.
    if (!m_observedFlow) return;
    const bool steady = attHas(m_bcs, "Observed Flow");
    if (!steady && !attHas(m_bcs, "Trans. Observed Flow")) return;
    InsertNext("Obs. flow");
    // Both kinds use the same heading, but steady flow holds a number in the cell, while transient
    // flow holds an integer with the series flag behind a button.
    InsertNext(steady ? attColumn("Obs. flow rate", ATT_DOUBLE, ATT_EDIT_DOUBLE)
                      : attColumn("Obs. flow rate", ATT_INT, ATT_EDIT_BUTTON, 1));
    InsertNext("Obs. flow interval");
    InsertNext(attColumn("Obs. flow conf(%)", ATT_INT, ATT_EDIT_INT));
    InsertNext("Obs. flow std. dev.");
  }
  // For types added outside AddGroups, such as the arc Stream; it must be called before
  // AddObservedFlow.
  void SetObservedFlow() { m_observedFlow = true; }
  void AppendTo(AttColumns& columns) const { m_columns.AppendTo(columns); }

 private:
  // The value and its series column take neighbouring running positions, so nothing may be
  // inserted between these two calls.
  void AddSeriesPair(const std::string& name) {
    InsertNext(attColumn(name, ATT_DOUBLE, ATT_EDIT_DOUBLEXY));
    InsertNext(attSeriesColumn(name));
  }

  const std::set<std::string>& m_bcs;
  int (*m_position)(const std::string&);
  bool m_transport;
  bool m_observedFlow = false;
  bool m_species = false;
  EPositionedColumns m_columns;
};

}  // namespace

// A chosen Wells entry fills positions 0, 4, 5, 15, 16 and 17; adding River fills 1 to 3 and 6 to
// 10 between them without moving any well column.
void ECovAtts::AddModflowPointColumns(AttColumns& columns) const {
  ModflowBuilder builder(m_bcTypes, GetModflowPointColumnPosition, Has3dTransport());
  builder.AddGroups({
      {"Wells", {"Type", "Flow rate", "Flow rate TS", "Use screen", "Top scr.", "Bot. scr."}, false, true},
      {"Specified Head", {"Type", "Head-Stage", "Head-Stage TS", "Head-Stage TIN"}, true, true},
      {"General Head", {"Type", "Head-Stage", "Head-Stage TS", "Head-Stage TIN", "Cond.", "Cond. TS"}, true, true},
      {"Drain", {"Type", "Cond.", "Cond. TS", "Bot. elev.", "Bot. elev. TS", "Bot. elev. TIN"}, true, false},
      {"River",
       {"Type", "Head-Stage", "Head-Stage TS", "Head-Stage TIN", "Cond.", "Cond. TS", "Bot. elev.", "Bot. elev. TS",
        "Bot. elev. TIN"},
       true,
       true},
      {"Seepage Face", {"Type", "Cond.", "Cond. TS", "Elev. offset"}, true, false},
      {"Layer range", {"Auto assign layer", "From layer", "To layer"}, false, false},
      {"Refine points", {"Refine", "Base size", "Bias", "Max size"}, false, false},
  });
  // 22 is the first position past the point layout's 0..21. It must grow with the layout, or
  // species columns would land on layout positions.
  builder.StartRunning(22);
  std::vector<std::string> species;
  GetSpeciesNames(species);
  builder.AddSpecies(species);
  builder.AddObservedFlow();
  builder.AppendTo(columns);
}

// Builds the node columns without ModflowBuilder, since nodes have neither species nor observed
// flow. A nonzero omitType leaves out "Type", for a caller that needs only the values.
void ECovAtts::AddModflowNodeColumns(AttColumns& columns, int omitType) const {
  EPositionedColumns positioned;
  static const std::vector<std::pair<const char*, std::vector<const char*>>> types = {
      {"Specified Head", {"Head-Stage", "Head-Stage TS", "Head-Stage TIN"}},
      {"General Head", {"Head-Stage", "Head-Stage TS", "Head-Stage TIN"}},
      {"Drain", {"Bot. elev.", "Bot. elev. TS", "Bot. elev. TIN"}},
      {"River", {"Head-Stage", "Head-Stage TS", "Head-Stage TIN", "Bot. elev.", "Bot. elev. TS", "Bot. elev. TIN"}},
      {"Seepage Face", {"Elev. offset"}},
      {"Stream",
       {"Head-Stage", "Head-Stage TS", "Head-Stage TIN", "Top elev.", "Bot. elev.", "Bot. elev. TS", "Bot. elev. TIN"}},
      {"Refine points", {"Refine", "Base size", "Bias", "Max size"}},
  };
  for (const auto& [type, names] : types) {
    if (!attHas(m_bcTypes, type)) continue;
    // Refining a node is not a boundary condition, so "Refine points" alone yields a node table
    // without a "Type" column.
    if (omitType == 0 && std::string(type) != "Refine points") positioned.Insert(0, modflowNodeColumn("Type"));
    // Drain gives positions 5, 6 and 7. Choosing River too repeats these and adds 1, 2 and 3, so
    // the head columns come before the bottom columns.
    for (const char* name : names) positioned.Insert(GetModflowNodeColumnPosition(name), modflowNodeColumn(name));
  }
  positioned.AppendTo(columns);
}

// Arcs hold the conductance and flow here, while heads and elevations vary between the ends and
// come from the node columns added last.
void ECovAtts::AddModflowArcColumns(AttColumns& columns) const {
  ModflowBuilder builder(m_bcTypes, GetModflowArcColumnPosition, Has3dTransport());
  builder.AddGroups({
      {"Specified Head", {"Type"}, true, true},
      {"Specified Flow", {"Type", "Flow rate", "Flow rate TS"}, false, true},
      {"General Head", {"Type", "Cond.", "Cond. TS"}, true, true},
      {"Drain", {"Type", "Cond.", "Cond. TS"}, true, false},
      {"River", {"Type", "Cond.", "Cond. TS"}, true, true},
      {"Seepage Face", {"Type", "Cond.", "Cond. TS"}, true, false},
      {"MODAEM head", {"Type"}, true, false},
  });
  // First position past the arc layout's 0..4.
  builder.StartRunning(5);
  std::vector<std::string> species;
  GetSpeciesNames(species);
  builder.AddSpecies(species);
  // Stream is not a group because its own columns run behind the species, outside the layout. Only
  // its "Type" and conductance columns have fixed positions.
  if (attHas(m_bcTypes, "Stream")) {
    for (const char* name : {"Type", "Cond.", "Cond. TS"}) builder.Insert(name);
    for (const char* name :
         {"Width", "Sinuosity", "Roughness", "Diversion", "Inc. flow", "Inc. flow TS", "Segment Num."})
      builder.InsertNext(name);
    // Must stay ahead of AddObservedFlow below, or a coverage with Stream as its only flow type
    // would lose those columns.
    builder.SetObservedFlow();
  }
  if (attHas(m_bcTypes, "Barrier")) {
    builder.Insert("Type");
    builder.InsertNext("Hyd. char.");
  }
  builder.AddLayerRange();
  builder.AddObservedFlow();
  builder.AppendTo(columns);
  AttColumns nodeColumns;
  // The arc table already has its own "Type", which serves both ends, so the node columns are
  // asked for without it.
  AddModflowNodeColumns(nodeColumns, 1);
  // The node view finds these columns again by joining "Node1" or "Node2" to the node column's
  // name, so a renamed node column must change in both tables together.
  AddNodeEndColumns(columns, nodeColumns);
}

void ECovAtts::AddModflowPolygonColumns(AttColumns& columns) const {
  const bool transport = Has3dTransport();
  ModflowBuilder builder(m_bcTypes, GetModflowPolygonColumnPosition, transport);
  builder.AddGroups({
      {"Specified Head", {"Type", "Head-Stage", "Head-Stage TS", "Head-Stage TIN"}, true, true},
      {"Specified Flow", {"Type", "Flow rate", "Flow rate TS"}, false, true},
      {"General Head", {"Type", "Head-Stage", "Head-Stage TS", "Head-Stage TIN", "Cond.", "Cond. TS"}, true, true},
      {"Drain", {"Type", "Cond.", "Cond. TS", "Bot. elev.", "Bot. elev. TS", "Bot. elev. TIN"}, true, false},
      {"River",
       {"Type", "Head-Stage", "Head-Stage TS", "Head-Stage TIN", "Cond.", "Cond. TS", "Bot. elev.", "Bot. elev. TS",
        "Bot. elev. TIN"},
       true,
       true},
      {"Lake",
       {"Type", "Init. Stage", "Min. Stage", "Max. Stage", "Bathymetry", "Lake Leakance", "Precipitation",
        "Precipitation TS", "Evaporation", "Evaporation TS", "Runoff", "Runoff TS", "Withdrawal", "Withdrawal TS",
        "Parent Lake", "Sill Elevation", "Adjust Cell Elevations"},
       false,
       false},
      {"Seepage Face", {"Type", "Cond.", "Cond. TS", "Elev. offset"}, true, false},
  });
  // First position past the polygon layout's 0..27.
  builder.StartRunning(28);
  std::vector<std::string> species;
  GetSpeciesNames(species);
  builder.AddSpecies(species);
  // The running order is species, layer range, observed flow; swapping these calls would reorder
  // the table.
  builder.AddLayerRange();
  builder.AddObservedFlow();
  builder.AppendTo(columns);
  std::vector<std::string> parameters;
  GetActiveParameterNames(parameters);
  // Runs after AppendTo so that the areal columns end the list. It tests m_arealTypes, a different
  // set from the one the builder reads.
  AddModflowArealColumns(columns, m_arealTypes, species, parameters, transport);
}
