// The WASH123D boundary-condition lists: one list per kind at the places the entries name, wells
// with their cylinders, shared cross-section nodes once, labels beside their places, lists of kinds
// switched off left alone, no 1D list without a 1D mesh, and every list emptied with the record.
#include <gtest/gtest.h>

#include "geom/mesh/GlobalMeshFixture.h"
#include "models/wash123d/WashBcDisplay.h"
#include "models/wash123d/WashBcDisplayOptions.h"
#include "models/wash123d/WashSimulation.h"
#include "models/wash123d/display/WashDrawnLists.h"
#include "models/wash123d/WashMeshes.h"

namespace {

// Builds a bare simulation and small 3D and 2D meshes, and puts a recording table in place of the
// real drawing calls. A test enters conditions, redraws, and reads the calls sorted by list from
// washListsBuilt, which also empties the record for the next step.
class WashBcDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wsExchangeBcDisplayOptions(2);
    // Every list starts out as stale, so even an unforced redraw builds it the first time.
    wsSetAllDisplayAttsDirty(1);
    wsSimulation = std::make_unique<EWsSimulation>();
    // Each record is set up with its kinds before a test asks for the Entries of one.
    wsSimulation->bc3DFlow.Reset(kWs3DFlowKinds);
    wsSimulation->bc3DTransport.Reset(kWs3DTransportKinds);
    wsSimulation->bc2D.Reset(kWs2DKinds);
    wsSimulation->bc1D.Reset(kWs1DKinds);
    // A column of nodes 1..4 at z = 0, 10, 20, 30 on the 3D mesh; the 2D fan of nodes 1..5.
    mesh3.nodes({{100, 0, 0}, {100, 0, 10}, {100, 0, 20}, {100, 0, 30}});
    makeWashFan2DMesh();
    dpSetDrawingCallbacks(&washRecordingCallbacks());
    // Calls made while setting up are dropped, so the first washListsBuilt sees the test's own
    // drawing only.
    recordedCalls().clear();
  }
  void TearDown() override {
    // The recording table is taken off first, so the rest of the clean-up leaves nothing in the
    // record.
    dpSetDrawingCallbacks(nullptr);
    wsSimulation.reset();
    meSet1DMesh(nullptr);
    wsExchangeBcDisplayOptions(2);
  }
  // With force 0 only stale lists are rebuilt, with 1 the current ones as well.
  void redraw(unsigned char force) {
    wsDrawAreaBcSymbols(force);
    wsDrawNodeBcSymbols(force);
    wsDrawNodeBcValues(force);
    wsDrawAreaBcValues(force);
  }
  // A single node goes into id alone; several also fill idList. The list must not be empty,
  // because front() is read first.
  static EWs3DFlowBcEntry well(std::vector<int> nodes) {
    EWs3DFlowBcEntry e;
    e.id = nodes.front();
    if (nodes.size() > 1) e.idList = nodes;
    return e;
  }

  GlobalMesh mesh3{me3DMesh()};
  GlobalMesh mesh2{me2DMesh()};
};

TEST_F(WashBcDisplayTest, WellsJoinTheirNodesByCylindersOfTheWellRadius) {
  struct Case {
    std::vector<int> nodes;
    std::size_t symbols, cylinders;
  };
  // Three nodes give three symbols and two cylinders. In {1, 9, 3} node 9 does not exist: it is
  // skipped and one cylinder joins 1 to 3 directly, which leaves two symbols.
  const Case cases[] = {{{2}, 1, 0}, {{1, 2, 3}, 3, 2}, {{1, 9, 3}, 2, 1}};
  for (const Case& c : cases) {
    wsSimulation->bc3DFlow.Entries(WS3D_WELLS) = {well(c.nodes)};
    wsDrawNodeBcSymbols(1);
    const std::vector<std::string> calls = washListsBuilt()["wash well"];
    EXPECT_EQ(washCount(calls, "symbol"), c.symbols) << c.nodes.size() << " nodes (9 is none)";
    EXPECT_EQ(washCount(calls, "cylinder"), c.cylinders);
    if (c.cylinders) { EXPECT_NE(std::find(calls.begin(), calls.end(), "cylinder 2 5 8"), calls.end()); }
  }
}

TEST_F(WashBcDisplayTest, EachKindIsDrawnInItsOwnListAtItsPlaces) {
  EWs3DFlowBcEntry a, b;
  // One section names its nodes through a face and the other through a node list. Together they
  // give 1, 2, 2, 3, so three symbols once node 2 is merged.
  a.faceLists = {{1, 2}};
  b.idList = {2, 3};
  wsSimulation->bc3DFlow.Entries(WS3D_DISCHARGE_SECTION) = {a, b};
  EWs2DBcEntry stage, flux, rain, section;
  stage.id = 5;
  flux.id = 1, flux.secondNodeId = 2;
  rain.id2 = 1;
  // Node 2 is repeated on purpose: 2D sections are not merged, so three entries give three
  // symbols.
  section.idList = {1, 2, 2};
  wsSimulation->bc2D.Entries(WS2D_STAGE) = {stage};
  wsSimulation->bc2D.Entries(WS2D_UPSTREAM_FLUX) = {flux};
  wsSimulation->bc2D.Entries(WS2D_RAINFALL) = {rain};
  wsSimulation->bc2D.Entries(WS2D_DISCHARGE_SECTION) = {section};
  redraw(1);
  auto lists = washListsBuilt();
  EXPECT_EQ(washCount(lists["wash 3d xsect"], "symbol"), 3u) << "node 2 of both sections once";
  EXPECT_EQ(washCount(lists["wash 2d xsect"], "symbol"), 3u) << "2D sections draw every node";
  // The places follow from the fan's nodes. The edge from node 1 to node 2 has its middle at x =
  // 5, and the triangle's y values add up to 5, which over three nodes gives 1.66667.
  const std::pair<const char*, const char*> at[] = {
      {"wash 2d s_stage", "symbol 5 5 0 1 5"},   // the node, in the stage symbol
      {"wash 2d upflux", "symbol 5 0 0 8 5"},    // the edge's midpoint
      {"wash 2d rain", "symbol 5 1.66667 0 5 5"}  // the mean of the triangle's nodes
  };
  for (const auto& [list, call] : at) {
    ASSERT_EQ(washCount(lists[list], "symbol"), 1u) << list;
    EXPECT_NE(std::find(lists[list].begin(), lists[list].end(), call), lists[list].end()) << list;
  }
  EXPECT_TRUE(lists.count("wash 2d s_depth")) << "an empty kind's list is begun all the same";
  EXPECT_TRUE(lists["wash 3d xsect values"].size() <= 1) << "the sections' labels stay empty";
}

TEST_F(WashBcDisplayTest, LabelsStandOffTheirNodesAndOnEdgesInTheValueFormat) {
  EWs3DFlowBcEntry head;
  head.id = 2, head.value = 12.5;
  wsSimulation->bc3DFlow.Entries(WS3D_SPECIFIED_HEAD) = {head};
  EWs2DBcEntry flux;
  flux.id = 1, flux.secondNodeId = 2, flux.value = 0.25;
  wsSimulation->bc2D.Entries(WS2D_DOWNSTREAM_FLUX) = {flux};
  EWsBcDisplayOptions& o = wsBcDisplayOptions();
  o.d3.values.SetOn(1), o.d3.values.autoformat = 1;
  o.d2.values.SetOn(1), o.d2.values.precision = 2, o.d2.values.scientific = 1;
  // No force is needed, as SetUp marked every list stale.
  redraw(0);
  auto lists = washListsBuilt();
  // Node 2 lies at 100, 0, 10 and its label at 99, -1, 8, clear of the symbol. back() is used
  // because other calls may come before the text.
  EXPECT_EQ(lists["wash shead values"].back(), "text 12.5 99 -1 8");
  // The edge label sits right on the midpoint, without an offset. Two decimals in scientific form
  // turn 0.25 into 2.50e-001, with a three-digit exponent.
  EXPECT_EQ(lists["wash 2d downflux values"].back(), "text 2.50e-001 5 0 0");

  // Values are current now: another redraw builds nothing; turning head off leaves its lists alone.
  redraw(0);
  EXPECT_TRUE(washListsBuilt().empty());
  o.d3.head.SetOn(0);
  o.d3.head.SetDirty(1);
  // The values are marked stale too, so the missing label list below is due to the head being off,
  // not to its labels being current.
  o.d3.values.SetDirty(1);
  redraw(0);
  lists = washListsBuilt();
  EXPECT_FALSE(lists.count("wash shead"));
  EXPECT_FALSE(lists.count("wash shead values"));
  EXPECT_TRUE(o.d3.head.IsDirty()) << "a list switched off is built when it comes back";
}

TEST_F(WashBcDisplayTest, OneDListsNeedA1DMeshAndAnEmptiedRecordEmptiesEveryList) {
  EWs1DBcEntry stage, rain;
  stage.id = 2, rain.id2 = 1;
  wsSimulation->bc1D.Entries(WS1D_STAGE) = {stage};
  wsSimulation->bc1D.Entries(WS1D_RAINFALL) = {rain};
  // Even a forced redraw must not begin a 1D list while there is no 1D mesh.
  redraw(1);
  for (const auto& list : washListsBuilt()) EXPECT_NE(list.first.rfind("wash 1d", 0), 0u) << list.first;

  // Two nodes at x = 0 and 10 with one element between them: the stage at node 2 is expected at 10
  // and the rain on element 1 at its middle, 5.
  makeWash1DMesh({{0, 0, 0}, {10, 0, 0}}, {{0, 1}}, {1});
  redraw(1);
  auto lists = washListsBuilt();
  EXPECT_NE(std::find(lists["wash 1d s_stage"].begin(), lists["wash 1d s_stage"].end(), "symbol 10 0 0 1 5"),
            lists["wash 1d s_stage"].end());
  EXPECT_NE(std::find(lists["wash 1d rain"].begin(), lists["wash 1d rain"].end(), "symbol 5 0 0 5 5"),
            lists["wash 1d rain"].end());

  // The record still holds entries when the drawings are discarded, so lists rebuilt from it would
  // show symbols or cylinders here.
  wsSimulation->bc3DFlow.Entries(WS3D_WELLS) = {well({1, 2})};
  wsSimulation->DiscardBcDrawings();
  lists = washListsBuilt();
  // The total is fixed, so a new kind with a list of its own has to be added to this sum.
  EXPECT_EQ(lists.size(), 35u + 24u + 8u) << "every symbol and label list";
  for (const auto& [name, calls] : lists)
    EXPECT_EQ(washCount(calls, "symbol") + washCount(calls, "text") + washCount(calls, "cylinder"), 0u) << name;
}

TEST_F(WashBcDisplayTest, AHiddenMeshKeepsItsStaleListsForLater) {
  EWs2DBcEntry stage;
  stage.id = 1;
  wsSimulation->bc2D.Entries(WS2D_STAGE) = {stage};
  me2DMesh().visible = false;
  wsDrawNodeBcSymbols(0);
  EXPECT_FALSE(washListsBuilt().count("wash 2d s_stage"));
  me2DMesh().visible = true;
  // Still unforced: the list is built now only because the skipped call above left its mark
  // standing.
  wsDrawNodeBcSymbols(0);
  EXPECT_EQ(washCount(washListsBuilt()["wash 2d s_stage"], "symbol"), 1u);
  wsSimulation.reset();
  // Force is set so that nothing but the missing simulation can be the reason for an empty record.
  wsDrawNodeBcSymbols(1);
  EXPECT_TRUE(washListsBuilt().empty()) << "no simulation, nothing drawn";
}

}  // namespace
