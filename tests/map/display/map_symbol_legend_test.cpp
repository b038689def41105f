/*
 * Builds small coverages with typed arcs and points and checks which labels and sample attributes
 * the map symbol legend returns for them, and in which order. The fixture writes the types into
 * the coverage's attribute tables, and Labels() then asks feGetMapLegendEntries for the result.
 * The legend takes no coverage as an argument, so a test must make its coverage active before
 * asking. Display options are shared by the whole program, which is why
 * feExchangeMapDisplayOptions(2) runs around the tests and again between the cases of the table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../conmod/SimulatorCoverage.h"
#include "map/conmod/ConceptModel.h"
#include "map/display/MapDisplaySettings.h"
#include "map/display/features/MapSymbolLegend.h"

namespace {

class MapSymbolLegendTest : public SimulatorCoverageTest {
 protected:
  void SetUp() override {
    SimulatorCoverageTest::SetUp();
    feExchangeMapDisplayOptions(2);
  }
  void TearDown() override {
    SimulatorCoverageTest::TearDown();
    feExchangeMapDisplayOptions(2);
  }
  // A missing column is added, but the feature's row has to exist already.
  void Set(int kind, int id, const std::string& column, const std::string& value) {
    EAttTable& table = *atts->GetTable(kind);
    if (table.GetColumnIndex(column) < 0) table.AddColumn(EAttColumn({column, ATT_STRING, ATT_EDIT_COMBOBOX, 0}));
    table.SetStringValueByName(atts->FindRow(kind, id), column, value);
  }
  void SetInt(int kind, int id, const std::string& column, int value) {
    EAttTable& table = *atts->GetTable(kind);
    if (table.GetColumnIndex(column) < 0) table.AddColumn(EAttColumn({column, ATT_INT, ATT_EDIT_INT, 0}));
    atts->SetIntValue(kind, id, column, value);
  }
  farcrec* TypedArc(const char* column, const char* value) {
    // The counter gives each arc its own y, so no two arcs share a node: the second one runs from
    // (0, 1) to (1, 1).
    farcrec* arc = Arc(Node(0, arcs), Node(1, arcs));
    ++arcs;
    Set(FK_ARC, arc->id, column, value);
    return arc;
  }
  fpointrec* TypedPoint(const char* value) {
    fpointrec* point = Point(5, 5);
    Set(FK_POINT, point->info->id, "Type", value);
    return point;
  }
  std::vector<std::string> Labels(std::vector<EDispAtt*>* attributes = nullptr) {
    // Both lists start with a stale entry, so the cases that expect no labels also prove that the
    // call replaces the contents instead of appending to them.
    std::vector<EDispAtt*> samples{nullptr};
    std::vector<std::string> labels{"left over"};
    feGetMapLegendEntries(samples, labels);
    if (attributes) *attributes = samples;
    return labels;
  }
  int arcs = 0;
};

using M = MapModflowBcDisplay;

TEST_F(MapSymbolLegendTest, EntriesFollowTheMarkedTypesInTheLegendsOrder) {
  struct Case {
    const char* name;
    const char* model;
    std::function<void()> build;
    std::vector<std::string> labels;
  };
  const std::vector<Case> cases = {
      {"drain arc and river point", "MODFLOW",
       [this] {
         // The arc is made first, yet "River" is expected before "Drain": creation order does not
         // count.
         TypedArc("Type", "drain");
         TypedPoint("river");
       },
       {"River", "Drain"}},
      {"two arcs of one type", "MODFLOW",
       [this] {
         TypedArc("Type", "river");
         TypedArc("Type", "river");
       },
       {"River"}},
      {"everything NONE", "MODFLOW",
       [this] {
         TypedArc("Type", "NONE");
         TypedPoint("NONE");
       },
       {}},
      {"hidden coverage", "MODFLOW",
       [this] {
         TypedArc("Type", "drain");
         coverage->visible = 0;
       },
       {}},
      {"point symbol off: the refine entry comes from a node", "MODFLOW",
       [this] {
         feMapDisplayOptions().points.SetOn(0);
         TypedPoint("well");
         // The arc's own type adds nothing; the one label comes from its "Node1 Refine" value of
         // 1.
         farcrec* arc = TypedArc("Type", "NONE");
         SetInt(FK_ARC, arc->id, "Node1 Refine", 1);
       },
       {"Refine"}},
      {"FEMWATER without 3D flow: a well, no flow entries", "FEMWATER",
       [this] {
         model->m_flow3d = 0;
         TypedArc("Flow bc", "spec. head");
         TypedPoint("well");
       },
       {"Well"}},
      {"FEMWATER values are compared exactly", "FEMWATER",
       [this] {
         TypedArc("Flow bc", "Variable flux");
         TypedArc("Flow bc", "spec. flux");
       },
       {"Specified Flux"}},
      {"MODAEM arcs use \"Specified Flow\"", "MODAEM",
       [this] {
         TypedArc("Type", "spec. flow");
         // Of the two spellings only this one counts, and its label is the shorter "Spec. Flow".
         TypedArc("Type", "Specified Flow");
         TypedArc("Type", "barrier");
       },
       {"Barrier", "Spec. Flow"}},
  };
  for (const Case& c : cases) {
    // The fixture is already set up when the loop starts, so each case first takes down what
    // stands and builds afresh; the last case is left for the fixture's own TearDown.
    SimulatorCoverageTest::TearDown();
    SimulatorCoverageTest::SetUp();
    feExchangeMapDisplayOptions(2);
    arcs = 0;
    MakeCoverage(c.model);
    feSetActiveCoverage(coverage, false);
    c.build();
    EXPECT_EQ(Labels(), c.labels) << c.name;
  }
}

TEST_F(MapSymbolLegendTest, SamplesAreTheGlobalAttributes) {
  MakeCoverage("MODFLOW");
  feSetActiveCoverage(coverage, false);
  TypedArc("Type", "drain");
  TypedPoint("river");
  std::vector<EDispAtt*> samples;
  Labels(&samples);
  // Addresses are compared, not values: a copy with the same colour and size would fail.
  const std::vector<EDispAtt*> expected = {&feMapModflowBcDisplay().symbols[M::kRiver],
                                           &feMapModflowBcDisplay().lines[M::kLineDrain]};
  EXPECT_EQ(samples, expected);
  EXPECT_EQ(feGetMapLegendTitle(), "Map Symbols");
}

}  // namespace
