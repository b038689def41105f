/*
 * Checks which symbol or line a feature is drawn with, given the attribute values of its
 * coverage's model. A test makes a coverage for one simulator, writes values into the attribute
 * tables through Set and SetInt, and compares the looked-up attribute with the entry of that
 * model's display table or with the general map options. The active coverage matters throughout,
 * because features of an inactive one can be greyed, so the tests activate theirs before looking
 * anything up. The display tables and options are global and are reset around each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "../conmod/SimulatorCoverage.h"
#include "map/display/MapDisplaySettings.h"
#include "map/display/features/FeatureDisplayAtts.h"

namespace {

class FeatureDisplayAttsTest : public SimulatorCoverageTest {
 protected:
  void SetUp() override {
    SimulatorCoverageTest::SetUp();
    feExchangeMapDisplayOptions(2);
  }
  void TearDown() override {
    SimulatorCoverageTest::TearDown();
    feExchangeMapDisplayOptions(2);
  }
  // Adds the column when the table lacks it, so a test can use any column name whatever the
  // simulator's table starts with. The row is found by kind and feature id; for a point the id is
  // that of point->info, not of the point record.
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
  // Looks up the symbol of the boundary condition. The symbol really drawn comes from
  // feGetDrawnPointDisplayAtt, which can replace this one for refined points.
  EDispAttSymbol PointAtt(const fpointrec* point) {
    EDispAttSymbol att;
    feGetPointDisplayAtt(coverage, point, att);
    return att;
  }
  EDispAttLine ArcAtt(const farcrec* arc) {
    EDispAttLine att;
    feGetArcDisplayAtt(arc, att);
    return att;
  }
};

using M = MapModflowBcDisplay;

TEST_F(FeatureDisplayAttsTest, PointsTakeTheSymbolOfTheirBoundaryCondition) {
  MakeCoverage("MODFLOW");
  feSetActiveCoverage(coverage, false);
  const MapModflowBcDisplay& mf = feMapModflowBcDisplay();
  fpointrec* node = Node(0, 0);
  fpointrec* other = Node(1, 0);
  fpointrec* third = Node(2, 0);
  farcrec* first = Arc(node, other);
  farcrec* second = Arc(node, third);
  Set(FK_ARC, first->id, "Type", "NONE");
  Set(FK_ARC, second->id, "Type", "drain");
  // The node lies on two arcs. The one of type NONE does not settle the matter, so the drain of
  // the second arc is used; once both are NONE the general point symbol remains.
  EXPECT_EQ(PointAtt(node), mf.symbols[M::kDrain]);
  Set(FK_ARC, second->id, "Type", "NONE");
  EXPECT_EQ(PointAtt(node), feMapDisplayOptions().points);

  struct Case {
    const char* type;
    int refine;
    int color;
    const EDispAttSymbol* expected;  // null: the general symbol
    std::uint32_t colorRef;           // when not null: the general shape in this colour
  };
  // With Refine set, a specified head falls back to the general shape in black while a well keeps
  // its own symbol. Specified flow has no symbol of its own here and borrows the colour of its
  // line, and an observation point takes the colour stored in its "Color" column, 255 being pure
  // red.
  const Case cases[] = {
      {"spec. head", 1, -1, nullptr, 0},
      {"well", 1, -1, &mf.symbols[M::kWell], 0},
      {"spec. flow", 0, -1, nullptr, mf.lines[M::kLineSpecFlow].GetColorRef()},
      {"obs. pt", 0, 255, nullptr, 255u},
  };
  for (const Case& c : cases) {
    fpointrec* point = Point(5, 5);
    Set(FK_POINT, point->info->id, "Type", c.type);
    SetInt(FK_POINT, point->info->id, "Refine", c.refine);
    // A case with colour -1 leaves the "Color" column unwritten.
    if (c.color >= 0) SetInt(FK_POINT, point->info->id, "Color", c.color);
    const EDispAttSymbol att = PointAtt(point);
    if (c.expected) {
      EXPECT_EQ(att, *c.expected) << c.type;
      continue;
    }
    // The general shape may be recoloured, so size, id and colour are compared one by one instead
    // of the whole attribute.
    EXPECT_EQ(att.size, feMapDisplayOptions().points.size) << c.type;
    EXPECT_EQ(att.id, feMapDisplayOptions().points.id) << c.type;
    EXPECT_EQ(att.GetColorRef() & 0xFFFFFF, c.colorRef) << c.type;
  }
}

TEST_F(FeatureDisplayAttsTest, RefinedModflowPointsAndNodesAreDrawnWithTheRefineSymbol) {
  MakeCoverage("MODFLOW");
  feSetActiveCoverage(coverage, false);
  const MapModflowBcDisplay& mf = feMapModflowBcDisplay();
  const auto drawn = [this](const fpointrec* feature) {
    EDispAttSymbol att;
    feGetDrawnPointDisplayAtt(coverage, feature, att);
    return att;
  };
  struct Case {
    const char* type;
    int refine;
    const EDispAttSymbol* expected;
  } cases[] = {
      {"spec. head", 0, &mf.symbols[M::kSpecHead]},
      {"spec. head", 1, &mf.symbols[M::kRefine]},
      {"well", 1, &mf.symbols[M::kRefine]},
      {"NONE", 1, &mf.symbols[M::kRefine]},
  };
  for (const Case& c : cases) {
    fpointrec* point = Point(5, 5);
    Set(FK_POINT, point->info->id, "Type", c.type);
    SetInt(FK_POINT, point->info->id, "Refine", c.refine);
    EXPECT_EQ(drawn(point), *c.expected) << c.type << " refine " << c.refine;
  }

  // A node's refine flag lies on the arc that ends there, in the column of that end.
  fpointrec* start = Node(0, 0);
  fpointrec* end = Node(1, 0);
  farcrec* arc = Arc(start, end);
  Set(FK_ARC, arc->id, "Type", "drain");
  SetInt(FK_ARC, arc->id, "Node1 Refine", 1);
  SetInt(FK_ARC, arc->id, "Node2 Refine", 0);
  // Node1 is the start of the arc and Node2 its end, so the two ends of one drain arc can look
  // different.
  EXPECT_EQ(drawn(start), mf.symbols[M::kRefine]);
  EXPECT_EQ(drawn(end), mf.symbols[M::kDrain]);
  EXPECT_EQ(PointAtt(start), mf.symbols[M::kDrain]) << "the boundary condition's symbol itself is unchanged";

  feSetActiveCoverage(nullptr, false);
  // The start node still has its refine flag, yet it takes the inactive colour: greying wins over
  // the refine symbol.
  EXPECT_EQ(drawn(start).GetColorRef(), feMapDisplayOptions().inactiveCoverages.GetColorRef()) << "an inactive coverage";
}

TEST_F(FeatureDisplayAttsTest, ArcsTakeTheLineOfTheirTypeCaseSensitivelyAndInactiveOnesAreGreyed) {
  MakeCoverage("FEMWATER");
  feSetActiveCoverage(coverage, false);
  const MapFemwaterBcDisplay& fw = feMapFemwaterBcDisplay();
  farcrec* arc = Arc(Node(0, 0), Node(1, 0));
  Set(FK_ARC, arc->id, "Flow bc", "variable flux");
  EXPECT_EQ(ArcAtt(arc), fw.lines[MapFemwaterBcDisplay::kLineVarFlux]);
  // The different capitals match no flow type, so the general line is used. The value stays in
  // place for the next step, where the unmatched flow type lets the transport type choose the
  // line.
  Set(FK_ARC, arc->id, "Flow bc", "Variable Flux");
  EXPECT_EQ(ArcAtt(arc), feMapDisplayOptions().arcs);
  Set(FK_ARC, arc->id, "Transport bc", "spec. conc.");
  EXPECT_EQ(ArcAtt(arc), fw.lines[MapFemwaterBcDisplay::kLineSpecConc]);

  feSetActiveCoverage(nullptr, false);
  EXPECT_EQ(ArcAtt(arc).GetColorRef() & 0xFFFFFF, feMapDisplayOptions().inactiveCoverages.GetColorRef() & 0xFFFFFF);
  // Mode 0 turns the greying off, so the arc gets its model line back although no coverage is
  // active.
  feMapDisplayOptions().inactiveColorMode = 0;
  EXPECT_EQ(ArcAtt(arc), fw.lines[MapFemwaterBcDisplay::kLineSpecConc]);
}

TEST_F(FeatureDisplayAttsTest, CoveragesWithoutAModelTableKeepTheGeneralAttributes) {
  for (const char* simulator : {"UTCHEM", "NONE"}) {
    MakeCoverage(simulator);
    feSetActiveCoverage(coverage, false);
    farcrec* arc = Arc(Node(0, 0), Node(1, 0));
    // In a MODFLOW coverage this value would select the drain line; these two simulators have no
    // table to look it up in.
    Set(FK_ARC, arc->id, "Type", "drain");
    EXPECT_EQ(ArcAtt(arc), feMapDisplayOptions().arcs) << simulator;
  }
}

TEST_F(FeatureDisplayAttsTest, Wash123dFeaturesFollowTheCoveragesDimension) {
  using W = MapWashBcDisplay;
  const MapWashBcDisplay& ws = feMapWashBcDisplay();
  struct Case {
    const char* dimension;
    const char* arcValue;
    const EDispAttLine* arc;  // null: the general line
  };
  // The value is compared as an exact string: the 1D gate line belongs to the spelling "mutiple",
  // and the other spelling gets the general line.
  for (const Case& c : {Case{"3D", "discharge x-sect.", &ws.lines[W::kLineDisXSect3D]},
                        Case{"1D", "mutiple gate structure", &ws.lines[W::kLineMultipleGate]},
                        Case{"1D", "multiple gate structure", nullptr},
                        Case{"2D", "downstream variable bndy", &ws.lines[W::kLineVariable]}}) {
    // Starts each case with a fresh project. The base class versions are called by name so that
    // the display options are left alone, and the pair keeps the calls balanced with the SetUp
    // before the test and the TearDown after it.
    SimulatorCoverageTest::TearDown();
    SimulatorCoverageTest::SetUp();
    MakeCoverage("WASH123D");
    // One flag at most is set per case, and the assertion below confirms that the attribute tables
    // report the same dimension before any lookup depends on it.
    model->m_flow3d = std::string(c.dimension) == "3D";
    model->m_flow2d = std::string(c.dimension) == "2D";
    model->m_flow1d = std::string(c.dimension) == "1D";
    feSetActiveCoverage(coverage, false);
    ASSERT_EQ(atts->GetWashDimension(), c.dimension);
    farcrec* arc = Arc(Node(0, 0), Node(1, 0));
    Set(FK_ARC, arc->id, "Flow bc", c.arcValue);
    EXPECT_EQ(ArcAtt(arc), c.arc ? *c.arc : feMapDisplayOptions().arcs) << c.dimension << " " << c.arcValue;
    if (std::string(c.dimension) == "1D") {
      // A node takes the "Node bc" of its end of the first arc that ends at it.
      Set(FK_ARC, arc->id, "Node2 Node bc", "dead end");
      EXPECT_EQ(PointAtt(arc->endNode), ws.symbols[W::kDeadEnd]);
      // Only the Node2 column was written, so the start node has no condition and keeps the
      // general symbol.
      EXPECT_EQ(PointAtt(arc->startNode), feMapDisplayOptions().points);
    }
    if (std::string(c.dimension) == "2D") {
      fpointrec* point = Point(5, 5);
      Set(FK_POINT, point->info->id, "Flow bc", "NONE");
      SetInt(FK_POINT, point->info->id, "Refine", 1);
      // Here the boundary condition lookup itself returns the refine symbol, whereas for MODFLOW
      // that happens only in the lookup of the drawn symbol.
      EXPECT_EQ(PointAtt(point), ws.symbols[W::kRefine]) << "a NONE point with Refine 1";
    }
  }
}

}  // namespace
