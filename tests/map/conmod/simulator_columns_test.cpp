/*
 * Checks which attribute columns a coverage gets, in which order, and what happens to their
 * values. The columns follow from the simulator, the model's flags and species and the chosen
 * types, so the tests set up the model first, then call Choose, then read names or cells. Later
 * tests cover initial values, the change to another simulator and the features handed to mesh
 * refinement. The aquifer and refine sources are shared beyond one test, so the tests that set
 * them empty them at the end.
 */
#include <gtest/gtest.h>

#include "SimulatorCoverage.h"
#include "map/conmod/ModaemAquifer.h"
#include "map/conmod/ModflowLayouts.h"
#include "map/conmod/RefineSource.h"

namespace {

using Names = std::vector<std::string>;
using SimulatorColumnsTest = SimulatorCoverageTest;

// Gives the model species that have nothing but a name and turns transport on with them. It does
// not touch the tables, so callers follow it with Choose.
void addSpecies(EConModKVX& model, std::initializer_list<const char*> names) {
  std::vector<mtspeciesrec> species;
  for (const char* name : names) species.push_back(mtspeciesrec{name});
  model.SetSpecies(species);
  model.m_transport3d = 1;
}

// Asks for the column descriptions directly, so neither a table nor a node has to exist. The call
// also needs an index, which is not looked at here.
Names nodeColumns(ECovAtts& atts) {
  AttColumns columns;
  AttColumnIndex index;
  atts.BuildNodeColumns(index, columns);
  Names names;
  for (const EAttColumn& c : columns) names.push_back(c.GetName());
  return names;
}

TEST_F(SimulatorColumnsTest, ModflowPointColumnsFollowTheFixedLayout) {
  MakeCoverage("MODFLOW");
  addSpecies(*model, {"A", "B"});
  // The order of the choices does not show in the result: "Flow rate", which comes from Wells,
  // stands between the head and the conductance columns of River.
  Choose({"River", "Wells", "Observed Flow"});
  EXPECT_EQ(Built(FK_POINT, 2), (Names{"Type",
                                       "Head-Stage",
                                       "Head-Stage TS",
                                       "Head-Stage TIN",
                                       "Flow rate",
                                       "Flow rate TS",
                                       "Cond.",
                                       "Cond. TS",
                                       "Bot. elev.",
                                       "Bot. elev. TS",
                                       "Bot. elev. TIN",
                                       "Use screen",
                                       "Top scr.",
                                       "Bot. scr.",
                                       "A conc.",
                                       "A conc. TS",
                                       "B conc.",
                                       "B conc. TS",
                                       "Obs. flow",
                                       "Obs. flow rate",
                                       "Obs. flow interval",
                                       "Obs. flow conf(%)",
                                       "Obs. flow std. dev."}));
  const EAttTable& points = *atts->GetTable(FK_POINT);
  // A quantity can bring companions: the " TS" column holds an integer and is flagged as a series,
  // the " TIN" column holds a string, and the plain column gets the editor that handles value and
  // series together.
  const int ts = points.GetColumnIndex("Head-Stage TS");
  EXPECT_EQ(points.GetColumnValueType(ts), ATT_INT);
  EXPECT_EQ(points.GetColumnXYSeriesFlag(ts), 1);
  EXPECT_EQ(points.GetColumnValueType(points.GetColumnIndex("Head-Stage TIN")), ATT_STRING);
  EXPECT_EQ(points.GetColumnEditor(points.GetColumnIndex("Head-Stage")), ATT_EDIT_DOUBLEXY);

  Choose({"Drain"});  // a drain carries no species
  EXPECT_EQ(Built(FK_POINT, 2), (Names{"Type", "Cond.", "Cond. TS", "Bot. elev.", "Bot. elev. TS", "Bot. elev. TIN"}));
  // The species are still in the model, but with transport off the two types below add no column
  // at all. The flag changes before Choose so that the rebuilt tables see it.
  model->m_transport3d = 0;
  Choose({"Specified Conc.", "Mass Loading"});
  EXPECT_EQ(Built(FK_POINT, 2), Names{});
}

TEST_F(SimulatorColumnsTest, ModflowNodeColumnsAreTheLayoutOnceEach) {
  MakeCoverage("MODFLOW");
  // Several of these types ask for the same columns, for example River and Drain for the bottom
  // elevation. The result is ID followed by the thirteen names of the node layout, with no
  // repeats.
  atts->SetBcTypes({"Refine points", "Stream", "Seepage Face", "River", "Drain", "General Head", "Specified Head"});
  EXPECT_EQ(nodeColumns(*atts),
            (Names{"ID", "Type", "Head-Stage", "Head-Stage TS", "Head-Stage TIN", "Top elev.", "Bot. elev.",
                   "Bot. elev. TS", "Bot. elev. TIN", "Elev. offset", "Refine", "Base size", "Bias", "Max size"}));
  // Type names are matched with their case: "river" is not "River" and adds nothing. With no
  // boundary type left, the Type column goes as well.
  atts->SetBcTypes({"river", "Refine points"});
  EXPECT_EQ(nodeColumns(*atts), (Names{"ID", "Refine", "Base size", "Bias", "Max size"}));
}

TEST_F(SimulatorColumnsTest, LayoutPositionsAnswerOnePastTheEndForOtherNames) {
  struct Case {
    int (*position)(const std::string&);
    const char* name;
    int expected;
  };
  // Positions count from 0, so the answer for an unknown name equals the length of the layout:
  // "Max size" at 21 is the last point column, and "X" gives 22. The comparison is sensitive to
  // case, so "type" is unknown in the node layout and gives 13.
  for (const Case& c :
       {Case{GetModflowPointColumnPosition, "Max size", 21}, Case{GetModflowPointColumnPosition, "X", 22},
        Case{GetModflowArcColumnPosition, "Cond. TS", 4}, Case{GetModflowArcColumnPosition, "Width", 5},
        Case{GetModflowNodeColumnPosition, "Top elev.", 4}, Case{GetModflowNodeColumnPosition, "type", 13},
        Case{GetModflowPolygonColumnPosition, "Adjust Cell Elevations", 27},
        Case{GetModflowPolygonColumnPosition, "Recharge rate", 28}})
    EXPECT_EQ(c.position(c.name), c.expected) << c.name;
}

TEST_F(SimulatorColumnsTest, ModflowArcsCarryTheirOwnColumnsThenBothEndNodes) {
  MakeCoverage("MODFLOW");
  addSpecies(*model, {"A"});
  Choose({"River", "Stream", "Layer range"});
  // The end-node columns come in pairs, Node1 and Node2 side by side for one quantity, not first
  // one node's columns and then the other's. The species columns follow the conductance and
  // precede those of the stream.
  EXPECT_EQ(Built(FK_ARC, 2), (Names{"Type",
                                     "Cond.",
                                     "Cond. TS",
                                     "A conc.",
                                     "A conc. TS",
                                     "Width",
                                     "Sinuosity",
                                     "Roughness",
                                     "Diversion",
                                     "Inc. flow",
                                     "Inc. flow TS",
                                     "Segment Num.",
                                     "Auto assign layer",
                                     "From layer",
                                     "To layer",
                                     "Node1 Head-Stage",
                                     "Node2 Head-Stage",
                                     "Node1 Head-Stage TS",
                                     "Node2 Head-Stage TS",
                                     "Node1 Head-Stage TIN",
                                     "Node2 Head-Stage TIN",
                                     "Node1 Top elev.",
                                     "Node2 Top elev.",
                                     "Node1 Bot. elev.",
                                     "Node2 Bot. elev.",
                                     "Node1 Bot. elev. TS",
                                     "Node2 Bot. elev. TS",
                                     "Node1 Bot. elev. TIN",
                                     "Node2 Bot. elev. TIN"}));
}

TEST_F(SimulatorColumnsTest, ModflowPolygonsPutLayoutColumnsBeforeArealOnes) {
  MakeCoverage("MODFLOW");
  // "Layer range" is chosen both as a source and as an areal type, yet its three columns appear
  // once, ahead of the areal recharge columns.
  Choose({"Lake", "Seepage Face", "Layer range"}, {"Color", "Layer range", "Recharge rate", "Hydraulic conductivity"});
  EXPECT_EQ(Built(FK_POLYGON, 3), (Names{"Type",
                                         "Cond.",
                                         "Cond. TS",
                                         "Elev. offset",
                                         "Init. Stage",
                                         "Min. Stage",
                                         "Max. Stage",
                                         "Bathymetry",
                                         "Lake Leakance",
                                         "Precipitation",
                                         "Precipitation TS",
                                         "Evaporation",
                                         "Evaporation TS",
                                         "Runoff",
                                         "Runoff TS",
                                         "Withdrawal",
                                         "Withdrawal TS",
                                         "Parent Lake",
                                         "Sill Elevation",
                                         "Adjust Cell Elevations",
                                         "Auto assign layer",
                                         "From layer",
                                         "To layer",
                                         "Recharge rate",
                                         "Recharge rate TS",
                                         "Hyd. cond."}));
  const EAttTable& polygons = *atts->GetTable(FK_POLYGON);
  // Two " TS" columns with different editors: the one from the layout is edited as an integer, the
  // areal one has no editor. The suffix alone therefore does not decide the editor.
  EXPECT_EQ(polygons.GetColumnEditor(polygons.GetColumnIndex("Runoff TS")), ATT_EDIT_INT);
  EXPECT_EQ(polygons.GetColumnEditor(polygons.GetColumnIndex("Recharge rate TS")), ATT_EDIT_NONE);
}

TEST_F(SimulatorColumnsTest, ModflowArcGroupsGetTheSteadyObservedFlowWhenBothAreChosen) {
  MakeCoverage("MODFLOW");
  // Both observations write the same group of columns, so one has to give way. The steady one
  // stays, and its flow rate is a plain value, not a series.
  Choose({"Observed Flow", "Trans. Observed Flow"});
  EXPECT_EQ(Columns(FK_ARCGROUP), (Names{"ID", "Name", "Obs. flow", "Obs. flow rate", "Obs. flow interval",
                                         "Obs. flow conf(%)", "Obs. flow std. dev."}));
  EXPECT_FALSE(atts->IsXYSeriesColumn(FK_ARCGROUP, "Obs. flow rate"));
}

TEST_F(SimulatorColumnsTest, OtherSimulatorsBuildTheirOwnColumns) {
  struct Case {
    const char* simulator;
    const char* coverageType;
    std::set<std::string> bcs;
    int kind;
    Names columns;
  };
  // For WASH123D the coverage type decides: a Rainfall coverage gets just the rate columns
  // although Wells is chosen, and a 1D coverage gets arc and node columns with nothing chosen.
  const Case cases[] = {
      {"MODAEM",
       "NONE",
       {"River", "Drain"},
       FK_ARC,
       {"ID", "Name", "Type", "Cond.", "Node1 Head", "Node2 Head", "Node1 Elev.", "Node2 Elev."}},
      {"WASH123D", "Rainfall", {"Wells"}, FK_POLYGON, {"ID", "Name", "Rainfall rate", "Rainfall rate TS"}},
      {"WASH123D",
       "1D",
       {},
       FK_ARC,
       {"ID", "Name", "Flow bc", "Material", "Upstream XSection", "Downstream XSection", "Node1 Flow bc",
        "Node2 Flow bc", "Node1 Node bc", "Node2 Node bc"}},
      {"SEEP2D", "NONE", {"Head", "Flow Rate"}, FK_POINT, {"ID", "Name", "Type", "Head", "Flow Rate"}},
      {"SEEP2D",
       "NONE",
       {"Head", "Exit Face"},
       FK_ARC,
       {"ID", "Name", "Type", "Node1 Type", "Node2 Type", "Node1 Head", "Node2 Head"}},
      {"FEMWATER",
       "NONE",
       {"Flow BC"},
       FK_ARC,
       {"ID", "Name", "Flow bc", "Flux rate", "Flux rate TS", "Zones", "Node1 Head", "Node2 Head", "Node1 Head TS",
        "Node2 Head TS"}},
  };
  for (const Case& c : cases) {
    // Drops the coverage of the case before, so that a case works with the one coverage it makes.
    CoverageBuilder::FreeCoverageList();
    MakeCoverage(c.simulator);
    // Set before Choose, because the coverage type takes part in the selection of the columns.
    atts->m_coverageType = c.coverageType;
    Choose(c.bcs);
    EXPECT_EQ(Columns(c.kind), c.columns) << c.simulator << " " << c.coverageType;
  }
}

TEST_F(SimulatorColumnsTest, ModaemInitialValuesReadTheAquiferAtCreation) {
  MakeCoverage("MODAEM");
  double base = 10.0, thickness = 5.0;
  // The lambda refers to the two locals, so assigning base later changes its answers. For the same
  // reason it has to be removed before the test returns.
  aemSetBackgroundSource([&](const std::string& name) {
    return name == "base" ? base : name == "thickness" ? thickness : 0.0;
  });
  Choose({"Wells"}, {"Aquifer properties", "Initial Head"});
  atts->AddFeatureRow(2, FK_POLYGON);
  // The initial head was computed when the row was added: 10 + 5 = 15. Had it been computed on
  // reading, this change would make it 0 + 5 = 5.
  base = 0.0;
  double head = 0.0;
  EXPECT_TRUE(atts->GetDoubleValue(FK_POLYGON, 2, "Init. Head", head));
  EXPECT_EQ(head, 15.0);
  // The path count is not set anywhere in the test; 8 is what a new point row starts with.
  atts->AddFeatureRow(4, FK_POINT);
  int paths = 0;
  atts->GetIntValue(FK_POINT, 4, "Num. paths", paths);
  EXPECT_EQ(paths, 8);
  // With no source installed, a background property reads as 0.
  aemSetBackgroundSource({});
  EXPECT_EQ(aemGetBackgroundProperty("base"), 0.0);
}

TEST_F(SimulatorColumnsTest, MovingFromModaemToModflowKeepsRechargeAndRiverValues) {
  MakeCoverage("MODAEM");
  Choose({"River"}, {"Recharge"});
  atts->AddFeatureRow(2, FK_POLYGON);
  atts->SetDoubleValue(FK_POLYGON, 2, "Recharge", 0.25);
  atts->AddFeatureRow(3, FK_ARC);
  atts->SetDoubleValue(FK_ARC, 3, "Node2 Elev.", 1.5);
  // The model object is changed in place, so the state before the change has to be copied first.
  // ChangeConceptualModel needs both states to match the old column names with the new ones.
  const EConModKVX old = *model;
  model->m_model = "MODFLOW";
  atts->ChangeConceptualModel(model, &old);
  EXPECT_TRUE(atts->GetArealTypes().count("Recharge rate"));
  EXPECT_FALSE(atts->GetArealTypes().count("Recharge"));  // MODFLOW does not offer it
  double value = 0.0;
  // Values are found again under the new names: "Recharge" 0.25 as "Recharge rate", and "Node2
  // Elev." 1.5 as "Node2 Bot. elev.". The old recharge column does not stay beside the new one.
  EXPECT_TRUE(atts->GetDoubleValue(FK_POLYGON, 2, "Recharge rate", value));
  EXPECT_EQ(value, 0.25);
  EXPECT_TRUE(atts->GetDoubleValue(FK_ARC, 3, "Node2 Bot. elev.", value));
  EXPECT_EQ(value, 1.5);
  EXPECT_FALSE(atts->HasColumn(FK_POLYGON, "Recharge"));
}

TEST_F(SimulatorColumnsTest, RefinePointsComeFromPointsAndEachNodeOnce) {
  MakeCoverage("MODFLOW");
  Choose({"Refine points"});
  const int id = Point(3, 4)->info->id;
  Point(5, 5);  // not refined
  fpointrec* a = Node(0, 0);
  // Both ends of this arc are node a and both get marked below, so a plain walk over the arc ends
  // would list the node twice.
  const farcrec* arc = Arc(a, a);
  atts->SetIntValue(FK_POINT, id, "Refine", 1);
  atts->SetDoubleValue(FK_POINT, id, "Base size", 2.5);
  atts->SetIntValue(FK_ARC, arc->id, "Node1 Refine", 1);
  atts->SetIntValue(FK_ARC, arc->id, "Node2 Refine", 1);
  const std::vector<MapRefineFeature> features = fcGetCoverageRefinePoints(coverage);
  // The points come first, then the nodes: the point at (3, 4) and node a. The point at (5, 5) is
  // left out because its Refine value was not set.
  ASSERT_EQ(features.size(), 2u);
  EXPECT_EQ(features[0].x, 3.0);
  EXPECT_EQ(features[0].refine.baseSize, 2.5);
  // The bias was not set here; 1.1 is the starting value of the row.
  EXPECT_EQ(features[0].refine.bias, 1.1);
  EXPECT_EQ(features[1].x, 0.0);  // the closed arc's node, once

  // The source answers for the active coverage, so this one is activated first. As it is the sole
  // coverage, the list for the others is empty.
  feSetActiveCoverage(coverage, false);
  fcInstallRefineSource();
  const CoverageRefineSource& source = fdiCoverageRefineSource();
  EXPECT_TRUE(source.activeCoverageIsModflow());
  EXPECT_EQ(source.refinePointsToCheck(true).size(), 2u);
  EXPECT_TRUE(source.otherCoverageRefinePoints().empty());
  fdiSetCoverageRefineSource({});
}

}  // namespace
