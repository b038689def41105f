// The rules of the MODFLOW feature table: columns a type hides, cells a row's type and flags let
// the user edit, and the column titles.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "models/modflow/featuretable/FeatureTableRules.h"

namespace {

// Checks the table's rule functions directly, with hand-built models, rows and name lists, so no
// dialog or grid is needed. One test reads the list of columns hidden for a feature kind and type,
// another the enabled state of single cells, and the last two the titles and the drop-down
// choices. Cell states are folded into a map before they are compared, because the rules return an
// ordered list in which a later entry overrides an earlier one. Columns are matched by their exact
// names throughout.
bool has(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The final state of each column after the states are applied in order.
std::map<std::string, bool> finalStates(const std::string& kind, const std::string& type,
                                        const std::set<std::string>& set, const FeatureTableModel& model) {
  // The row answers "is this flag set?" through a callback, so a test lists only the columns that
  // are on. The callback refers to the caller's set, which outlives this local row.
  FeatureTableRow row{type, [&set](const std::string& c) { return set.count(c) > 0; }};
  std::map<std::string, bool> states;
  // Assignment, not insert, lets the last state of a repeated column win: {"To layer", true}
  // followed by {"To layer", false} ends as false.
  for (const auto& [column, on] : mfRowCellStates(kind, row, model)) states[column] = on;
  return states;
}

TEST(FeatureTableRulesTest, ATypeHidesTheColumnsItDoesNotUse) {
  const FeatureTableModel model{{"TCE"}, "LPF", true, 0};
  const std::vector<std::string> well = mfColumnsHiddenByType("Points", "well", model);
  for (const char* c : {"Head-Stage", "Cond.", "Bot. elev.", "Obs. flow", "Obs. flow rate", "Obs. flow interval",
                        "Obs. flow conf(%)", "Obs. flow std. dev.", "Elev. offset", "TCE mass rate"})
    EXPECT_TRUE(has(well, c)) << c;
  // The two solute columns part ways here: a well point keeps "TCE conc." but loses "TCE mass
  // rate", while a drain arc loses the concentration too.
  EXPECT_FALSE(has(well, "Flow rate"));
  EXPECT_FALSE(has(well, "TCE conc."));
  EXPECT_TRUE(has(mfColumnsHiddenByType("Arcs", "drain", model), "TCE conc."));
  // Compared as a whole list, so one more column hidden from arcs under the any-type choice fails
  // here.
  EXPECT_EQ(mfColumnsHiddenByType("Arcs", kAnyType, model), std::vector<std::string>{"Segment Num."});
  EXPECT_TRUE(mfColumnsHiddenByType("Points", kAnyType, model).empty());
  const std::vector<std::string> lake = mfColumnsHiddenByType("Polygons", "lake", model);
  for (const char* c : {"Recharge rate", "Material", "Horizontal K", "Spec. yield", "Bulk density"})
    EXPECT_TRUE(has(lake, c)) << c;
  EXPECT_FALSE(has(lake, "Transmissivity")) << "a BCF column under LPF";
}

TEST(FeatureTableRulesTest, RowFlagsDecideTheDependentCells) {
  const FeatureTableModel model{{"TCE"}, "BCF", false, 2};
  // Each case lists only the columns it is about; states of other columns are not compared.
  // Neighbouring cases differ by a flag to show its effect: a plain well has "Top scr." off, and
  // "Use screen" turns it on and "To layer" off.
  struct {
    const char* kind;
    const char* type;
    std::set<std::string> set;
    std::map<std::string, bool> expected;
  } cases[] = {
      {"Points", "well", {}, {{"Flow rate", true}, {"Top scr.", false}, {"From layer", true}, {"Obs. flow", false},
                              {"Auto assign layer", false}, {"TCE conc.", true}, {"Head-Stage", false}}},
      {"Points", "well", {"Use screen"}, {{"Top scr.", true}, {"Bot. scr.", true}, {"To layer", false}}},
      {"Points", "obs. pt", {}, {{"Top scr.", true}, {"Auto assign layer", false}}},
      {"Points", "drain", {"Refine", "Obs. flow"}, {{"Base size", true}, {"Obs. flow rate", true}, {"TCE conc.", false}}},
      {"Points", "river", {"Auto assign layer"}, {{"From layer", false}, {"Bot. elev.", true}}},
      {"Nodes", "stream", {}, {{"Type", false}, {"Top elev.", true}, {"Elev. offset", false}}},
      {"Arcs", "stream", {}, {{"Width", true}, {"Inc. flow", false}, {"Hyd. char.", false}}},
      {"Arcs", "stream", {"Diversion"}, {{"Inc. flow", true}}},
      {"Arcs", "barrier", {}, {{"Hyd. char.", true}, {"Auto assign layer", false}, {"Cond.", false}}},
      {"Polygons", "lake", {}, {{"Init. Stage", true}, {"Parent Lake", true}, {"Sill Elevation", false}}},
      {"Polygons", "lake", {"Parent Lake"}, {{"Sill Elevation", true}}},
      {"Polygons", "seepage face", {}, {{"Elev. offset", true}, {"To layer", false}, {"Head-Stage", false}}},
  };
  for (const auto& c : cases) {
    const std::map<std::string, bool> states = finalStates(c.kind, c.type, c.set, model);
    for (const auto& [column, on] : c.expected) {
      const auto found = states.find(column);
      // A column the rules never mention must stop the test here, as the next line dereferences
      // the iterator.
      ASSERT_NE(found, states.end()) << c.kind << " " << c.type << " " << column;
      EXPECT_EQ(found->second, on) << c.kind << " " << c.type << " " << column;
    }
  }
}

TEST(FeatureTableRulesTest, TitlesCarryUnitsAndBreakLongNames) {
  const std::vector<std::string> species = {"TCE"};
  // The break replaces the last space, so "Auto assign layer" splits after "assign", and a name
  // without a space, such as "Name", stays on one line.
  EXPECT_EQ(mfColumnTitle("Points", "From layer", species), "From\nlayer");
  EXPECT_EQ(mfColumnTitle("Points", "Auto assign layer", species), "Auto assign\nlayer");
  EXPECT_EQ(mfColumnTitle("Points", "Obs. flow conf(%)", species), "Obs. flow\nconf(%)");
  EXPECT_EQ(mfColumnTitle("Points", "Name", species), "Name");
  const std::string head = mfColumnTitle("Points", "Head-Stage", species);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves the unit's text open.
  EXPECT_EQ(head.rfind("Head-Stage\n(", 0), 0u) << head;
  const std::string arcCond = mfColumnTitle("Arcs", "Cond.", species);
  const std::string polygonCond = mfColumnTitle("Polygons", "Cond.", species);
  EXPECT_NE(arcCond, polygonCond);
  // An arc's conductance title holds two opening brackets, one more than a single unit needs, and
  // must differ from the polygon title.
  EXPECT_EQ(std::count(arcCond.begin(), arcCond.end(), '('), 2) << arcCond;
  EXPECT_EQ(mfColumnTitle("Points", "TCE conc.", species).rfind("TCE conc.\n(", 0), 0u);
  EXPECT_EQ(mfColumnTitle("Polygons", "Rate const. (sorbed) TCE", species), "Rate const. (sorbed)\nTCE");
}

TEST(FeatureTableRulesTest, DropDownChoicesByColumn) {
  const std::vector<std::string> types = {"NONE", "well"}, materials = {"sand", "clay"};
  EXPECT_EQ(mfColumnChoices("Points", "Type", types, materials), types);
  EXPECT_TRUE(mfColumnChoices("Nodes", "Type", types, materials).empty());
  EXPECT_EQ(mfColumnChoices("Polygons", "Material", types, materials), materials);
  EXPECT_EQ(mfColumnChoices("Points", "Bot. elev.", types, materials).size(), 3u);
  EXPECT_EQ(mfColumnChoices("Polygons", "Runoff", types, materials).size(), 2u);
  // The order of the choices matters as well as their texts, since a drop-down cell carries its
  // choice as a number.
  EXPECT_EQ(mfColumnChoices("Points", "Auto assign layer", types, materials).front(), "Use layer range");
}

}  // namespace
