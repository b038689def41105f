/*
 * Holds the rules by which the feature tables follow a row's type: which columns are hidden, which
 * cells are on, which tick box is cleared, and how headings are broken and given units. The
 * functions keep no state of the table and match kinds, types and columns by their exact text, so
 * a name spelled differently here and in the table falls through to the default.
 */
#include "models/modaem/AemFeatureTableRules.h"

#include <map>

#include "base/units/Units.h"

namespace {

using Columns = std::vector<std::string>;

const Columns kObservationColumns = {"Obs. flow rate",      "Obs. flow int.", "Obs. flow conf(%)",
                                     "Obs. flow std. dev.", "Computed flow",  "Residual flow"};

// Appends the observation columns to the given ones. With the flag, the tick box column "Obs.
// flow" goes in before them, so that it is hidden as well.
Columns withObservations(Columns columns, bool withFlag) {
  if (withFlag) columns.push_back("Obs. flow");
  columns.insert(columns.end(), kObservationColumns.begin(), kObservationColumns.end());
  return columns;
}

// Units label codes: volume per time, length, length per time.
constexpr int kFlowUnits = 20200, kLengthUnits = 20000, kVelocityUnits = 20100;

std::string unitsOf(int code) {
  std::string label;
  gnGetUnitsLabel(code, label);
  return label;
}

// The character at the given position is replaced, not kept, so it should be a space: "Obs. flow"
// at 4 becomes "Obs." above "flow".
std::string breakAt(const std::string& name, std::size_t at) { return name.substr(0, at) + "\n" + name.substr(at + 1); }

}  // namespace

// The table is built on the first call and looked up by kind and type together. A pair that is not
// listed hides nothing.
std::vector<std::string> aemColumnsHiddenByType(const std::string& kind, const std::string& type) {
  static const std::map<std::pair<std::string, std::string>, Columns> hidden = {
      {{"Points", "well"}, {"Head"}},
      {{"Points", "spec. head"}, {"Flow rate", "Radius", "Pathlines", "Num. paths"}},
      {{"Points", "particle"}, {"Head", "Flow rate", "Radius", "Pathlines", "Num. paths"}},
      {{"Nodes", "spec. head"}, {"Elev."}},
      {{"Nodes", "spec. flow"}, {"Head", "Elev."}},
      {{"Nodes", "barrier"}, {"Head", "Elev."}},
      {{"Nodes", "drain"}, {"Head"}},
      {{"Nodes", "gen. head"}, {"Elev."}},
      {{"Arcs", "spec. head"}, {"Flow rate", "Spec. flow per length", "Cond."}},
      {{"Arcs", "spec. flow"}, withObservations({"Cond."}, true)},
      {{"Arcs", "river"}, {"Flow rate"}},
      {{"Arcs", "drain"}, {"Flow rate"}},
      {{"Arcs", "gen. head"}, {"Flow rate"}},
      {{"Arcs", "barrier"}, withObservations({"Flow rate", "Cond."}, true)},
  };
  const auto found = hidden.find({kind, type});
  return found == hidden.end() ? Columns{} : found->second;
}

// A column can appear twice in the result, first off and then on, so the states must be applied in
// order with the last one winning. For a well, "Flow rate" comes as off, then on. The ticked
// callback tells whether a box of the row is ticked, and cells that depend on a box follow it.
std::vector<std::pair<std::string, bool>> aemRowCellStates(const std::string& kind, const std::string& type,
                                                           const std::function<bool(const std::string&)>& ticked) {
  std::vector<std::pair<std::string, bool>> states;
  const auto set = [&states](const Columns& columns, bool on) {
    for (const std::string& c : columns) states.emplace_back(c, on);
  };
  if (kind == "Points") {
    set({"Head", "Flow rate", "Radius", "Pathlines", "Num. paths"}, false);
    if (type == "well") {
      set({"Flow rate", "Radius", "Pathlines"}, true);
      set({"Num. paths"}, ticked("Pathlines"));
    }
    if (type == "spec. head") set({"Head"}, true);
  } else if (kind == "Nodes") {
    set({"Type", "Head", "Elev."}, false);
    if (type == "spec. head" || type == "gen. head") set({"Head"}, true);
    if (type == "river") set({"Head", "Elev."}, true);
    if (type == "drain") set({"Elev."}, true);
  } else if (kind == "Arcs") {
    set({"Flow rate", "Spec. flow per length", "Cond."}, false);
    // Specified flow arcs take a rate, the conductance types below take "Cond.", and a type in
    // neither group, such as "spec. head", leaves all three cells off.
    if (type == "spec. flow") set({"Flow rate", "Spec. flow per length"}, true);
    if (type == "river" || type == "drain" || type == "gen. head") set({"Cond."}, true);
    if (type == "spec. flow") {
      set({"Obs. flow"}, false);
      set(kObservationColumns, false);
    } else {
      set(kObservationColumns, ticked("Obs. flow"));
    }
  } else if (kind == "Arc Groups") {
    set(kObservationColumns, ticked("Obs. flow"));
  }
  return states;
}

// Names the one box that the type makes meaningless; an empty result means there is none to clear.
// These are the boxes whose dependent cells aemRowCellStates turns off for the same types.
std::string aemBoxClearedByType(const std::string& kind, const std::string& type) {
  if (kind == "Points" && type == "spec. head") return "Pathlines";
  if (kind == "Arcs" && type == "spec. flow") return "Obs. flow";
  return {};
}

// Gives the heading in two lines where a unit or a break applies, and the plain name otherwise.
std::string aemColumnHeading(const std::string& name) {
  static const std::map<std::string, int> units = {
      {"Flow rate", kFlowUnits},  {"Obs. flow rate", kFlowUnits}, {"Computed flow", kFlowUnits},
      {"Residual flow", kFlowUnits}, {"Radius", kLengthUnits},    {"Head", kLengthUnits},
      {"Elev.", kLengthUnits},    {"Thickness", kLengthUnits},    {"Cond.", kVelocityUnits},
      {"HK", kVelocityUnits},     {"Recharge", kVelocityUnits}};
  // The label is fetched on each call, not stored with the table. "Obs. flow rate" is handled
  // here, so it gets a unit and never reaches the breaks below.
  if (const auto found = units.find(name); found != units.end()) return name + "\n" + unitsOf(found->second);
  if (name == "Obs. flow") return breakAt(name, name.find(' '));
  // These break at their second space: in "Obs. flow std. dev." that is position 9, giving "Obs.
  // flow" above "std. dev.".
  if (name == "Obs. flow int." || name == "Obs. flow conf(%)" || name == "Obs. flow std. dev.")
    return breakAt(name, name.find(' ', name.find(' ') + 1));
  // The length of the leading words is also the position of the space after them, here 10.
  if (name == "Spec. flow per length") return breakAt(name, std::string("Spec. flow").size());
  if (name == "Volumetric recharge") return breakAt(name, std::string("Volumetric").size());
  return name;
}
