// The river arcs chained into reaches, the sources and sinks of the river arcs and their ends
// gathered by place onto the 1D mesh nodes, the other conditions at the river arcs' ends, and the
// cross sections and node lists of the reaches, and the gate structures.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "models/wash123d/WashMeshes.h"
#include "models/wash123d/maptowash/WashKindMappers.h"
#include "models/wash123d/maptowash/WashMapFixture.h"
#include "models/wash123d/maptowash/WashSourceSinkCollector.h"

namespace {

// Chains the river arcs of a coverage into reaches, runs the 1D mappers over them and checks the
// entries they leave in the boundary condition store. The fixture holds the coverage, four feature
// nodes along y = 0, the store and the reach network, which the tests and their helpers share. The
// store has to be reset to the 1D kinds and the reaches built before a mapper that works along
// reaches runs. Entries are compared by mesh node id, so tests that look at entries also build a
// 1D mesh under the arcs.
class WashRiverSources : public WashMapFixture {
 protected:
  // The feature node at index i lies at (i, 0), so in the meshes along y = 0 that start at the
  // origin with unit steps it meets mesh node i + 1.
  void SetUp() override {
    WashMapFixture::SetUp();
    bc.Reset(kWs1DKinds);
    c = coverage(washModel(), "1D", {"Source/Sink"});
    for (int i = 0; i < 4; ++i) nodes.push_back(node(c, i, 0));
  }
  // An arc between existing nodes of the coverage through the vertices, of the given "Flow bc".
  farcrec* link(fpointrec* from, fpointrec* to, const std::string& type, const std::vector<Point3d>& vertices = {}) {
    // Arcs that are to join must share the very same feature node, which is why the ends are
    // passed in as pointers and not as coordinates.
    farcrec* r = nullptr;
    feNewFeatureArc(c, &r);
    r->startNode = from, r->endNode = to;
    // The vertices form a list linked both ways: the first one becomes the arc's head, and each
    // later one is hung behind the last and points back to it.
    fvertexlink* last = nullptr;
    for (const Point3d& at : vertices) {
      fpointrec* v = nullptr;
      feNewFeaturePoint(c, &v, 'v', &at);
      auto* vertex = new fvertexlink{v, nullptr, last};
      (last ? last->next : r->vertices) = vertex;
      last = vertex;
    }
    // The ends were assigned directly, so the arc still has to be entered at its nodes; this comes
    // after both ends are set, and a chain can then be followed from arc to arc.
    feLinkArcToNodes(r);
    atts(c).AddFeatureRow(r->id, FK_ARC);
    text(c, FK_ARC, r->id, "Flow bc", type);
    return r;
  }
  // The reaches come first, since the source and sink mapper takes the network as its input.
  void map() {
    fmWashBuildRiverReaches(c, atts(c), bc, network);
    fmiWash1DSourceSink(c, atts(c), bc, network);
  }
  // (node id, the series' first y) of each point source/sink entry.
  std::vector<std::pair<int, double>> sources() const {
    // A constant rate arrives as a series too, so its value is read from the curve. An entry
    // without points shows as -1, which matches no expected rate.
    std::vector<std::pair<int, double>> out;
    for (const EWs1DBcEntry& e : bc.Entries(WS1D_SOURCE_SINK)) {
      std::vector<double> y;
      xyGetYValues(e.curveId, y);
      out.push_back({e.id, y.empty() ? -1.0 : y.front()});
    }
    return out;
  }

  coveragerec* c = nullptr;
  std::vector<fpointrec*> nodes;
  EWsBcKinds<EWs1DBcEntry> bc;
  FmWashRiverNetwork network;
};

TEST_F(WashRiverSources, ArcsJoinedEndToStartMakeOneReachInAnyListOrder) {
  // The last arc is made first, so a chain that merely followed the list order would start in the
  // wrong place. The "NONE" arc at the far end must neither join the reach nor split it.
  farcrec* third = link(nodes[2], nodes[3], "river");
  farcrec* first = link(nodes[0], nodes[1], "river");
  farcrec* second = link(nodes[1], nodes[2], "river");
  link(nodes[3], node(c, 9, 9), "NONE");
  map();
  EXPECT_EQ(network, (FmWashRiverNetwork{{first, second, third}}));
}

TEST_F(WashRiverSources, ARiverArcDrawnAgainstItsNeighboursStartsAReachOfItsOwn) {
  farcrec* first = link(nodes[0], nodes[1], "river");
  // At node 1 two arc ends meet and at node 2 two arc starts, so neither place joins an end to a
  // start. Only at node 3 does the end of one arc meet the start of the next, which gives the one
  // reach of two arcs.
  farcrec* reversed = link(nodes[2], nodes[1], "river");
  farcrec* last = link(nodes[2], nodes[3], "river");
  farcrec* next = link(nodes[3], node(c, 4, 0), "river");
  map();
  EXPECT_EQ(network, (FmWashRiverNetwork{{first}, {reversed}, {last, next}}));
}

TEST_F(WashRiverSources, AJunctionOfThreeRiversOrAGateStructureEndsTheReaches) {
  // The same fork twice, its side arc a river, then a gate structure.
  std::set<RiverReach> expected;
  for (const char* type : {"river", "single gate structure"}) {
    // The set is empty only on the first turn, so the forks lie at y = 10 and y = 20 and do not
    // touch.
    const double y = expected.empty() ? 10.0 : 20.0;
    fpointrec* fork = node(c, 1, y);
    farcrec* a = link(node(c, 0, y), fork, "river");
    farcrec* b = link(fork, node(c, 2, y), "river");
    farcrec* side = link(fork, node(c, 1, y + 1), type);
    // The river fork gives three reaches of one arc each and the gate fork two, as the gate arc is
    // in no reach itself: five in all.
    expected.insert({{a}, {b}});
    if (std::string(type) == "river") expected.insert({side});
  }
  map();
  // Reaches hold arc pointers, whose order differs from run to run, so sets are compared; the size
  // check after it catches a reach that is listed twice.
  EXPECT_EQ(std::set<RiverReach>(network.begin(), network.end()), expected);
  EXPECT_EQ(network.size(), expected.size());
}

TEST_F(WashRiverSources, AConstantRateAlongAnArcIsSharedByItsNodes) {
  makeWash1DMesh({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, {{0, 1}, {1, 2}, {2, 3}}, {});
  farcrec* river = arc(c, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, "river");
  integer(c, FK_ARC, river->id, "Source/sink", 1);
  // The rate is for the whole arc: 8.0 over four nodes is 2.0 at each.
  real(c, FK_ARC, river->id, "Flow rate", 8.0);
  map();
  EXPECT_EQ(sources(), (std::vector<std::pair<int, double>>{{1, 2.0}, {2, 2.0}, {3, 2.0}, {4, 2.0}}));
}

TEST_F(WashRiverSources, NodesAtOnePlaceShareTheFirstSeriesOfThePlace) {
  // Nodes 2 and 3 lie at one place, as where two reaches meet.
  makeWash1DMesh({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {{0, 1}, {2, 3}}, {});
  EWsSourceSinkCollector collector;
  collector.AddRateAlongNodes({1, 2, 3, 4}, 8.0);
  // This adds a third entry at the place of nodes 2 and 3. The place's 2.0 is then split in three,
  // about 0.667 each, so that the entries together still give 2.0.
  collector.AddRateAtNode(3, 100.0);
  // The entries are written to the store only here, once the number sharing each place is known.
  collector.Flush(bc);
  std::vector<std::pair<int, double>> mapped = sources();
  ASSERT_EQ(mapped.size(), 5u);
  EXPECT_EQ(mapped[0], (std::pair{1, 2.0}));
  EXPECT_EQ(mapped[4], (std::pair{4, 2.0}));
  // The place keeps its first series (2.0), shared by the place's three entries; the rate added later is not taken.
  for (std::size_t i = 1; i < 4; ++i) EXPECT_NEAR(mapped[i].second, 2.0 / 3.0, 1e-12) << i;
  EXPECT_EQ(std::vector<int>({mapped[1].first, mapped[2].first, mapped[3].first}), std::vector<int>({2, 3, 3}));
}

TEST_F(WashRiverSources, TwoSourceEndsAtOneFeatureNodeAreTakenOnce) {
  makeWash1DMesh({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {{0, 1}, {1, 2}}, {});
  farcrec* up = link(nodes[0], nodes[1], "river");
  farcrec* down = link(nodes[1], nodes[2], "river");
  // The end of one arc and the start of the other are the same feature node, at mesh node 2. The
  // first rate, 3.0, is kept; the second is neither added to it nor put in its place.
  text(c, FK_ARC, up->id, "Node2 Node bc", "source/sink");
  real(c, FK_ARC, up->id, "Node2 Flow rate", 3.0);
  text(c, FK_ARC, down->id, "Node1 Node bc", "source/sink");
  real(c, FK_ARC, down->id, "Node1 Flow rate", 5.0);
  map();
  EXPECT_EQ(sources(), (std::vector<std::pair<int, double>>{{2, 3.0}}));
}

TEST_F(WashRiverSources, EndConditionsRunAlongTheArcOrSitAtItsEndNodes) {
  makeWash1DMesh({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {{0, 1}, {1, 2}}, {});
  using Entries = std::map<int, std::vector<std::pair<int, double>>>;  // kind -> (node id, value)
  // The columns are given without their "Node1 " or "Node2 " prefix, which is added when the
  // attributes are written.
  struct Case {
    const char* start;
    const char* startColumn;
    double startValue;
    const char* end;
    const char* endColumn;
    double endValue;
    Entries expected;
  };
  // Two stages are interpolated along the arc: halfway between 10 and 12 the middle node gets 11.
  // A stage and a depth cannot be blended, so each stays at its own end. Flows stay at the ends as
  // well, and there the end decides whether the entry is an upstream or a downstream one. A dead
  // end carries 0, whatever stage is entered with it.
  const std::vector<Case> cases = {
      {"spec. stage", "Stage", 10.0, "spec. stage", "Stage", 12.0, {{WS1D_STAGE, {{1, 10.0}, {2, 11.0}, {3, 12.0}}}}},
      {"spec. stage", "Stage", 10.0, "spec. depth", "Depth", 2.0,
       {{WS1D_STAGE, {{1, 10.0}}}, {WS1D_DEPTH, {{3, 2.0}}}}},
      {"spec. flow", "Flow rate", 4.0, "spec. flow", "Flow rate", 5.0,
       {{WS1D_UPSTREAM_FLOW, {{1, 4.0}}}, {WS1D_DOWNSTREAM_FLOW, {{3, 5.0}}}}},
      {"dead end", "Stage", 7.0, "NONE", "Stage", 7.0, {{WS1D_DEAD_END, {{1, 0.0}}}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.start) + " / " + k.end);
    coveragerec* river = coverage(washModel(), "1D", {"Specified Stage", "Specified Depth", "Flow Boundary"});
    farcrec* a = arc(river, {{0, 0}, {1, 0}, {2, 0}}, "river");
    text(river, FK_ARC, a->id, "Node1 Node bc", k.start);
    real(river, FK_ARC, a->id, std::string("Node1 ") + k.startColumn, k.startValue);
    text(river, FK_ARC, a->id, "Node2 Node bc", k.end);
    real(river, FK_ARC, a->id, std::string("Node2 ") + k.endColumn, k.endValue);
    // The store and the network belong to the fixture and last through all the cases, so both are
    // emptied here to keep the entries and arcs of the case before out of this one.
    bc.Reset(kWs1DKinds);
    network.clear();
    fmWashBuildRiverReaches(river, atts(river), bc, network);
    fmiWash1DArcEndBcs(river, atts(river), bc, network);
    Entries mapped;
    // The whole range of kinds is gathered, so an entry under an unexpected kind appears as an
    // extra key and fails the comparison.
    for (int kind = WS1D_STAGE; kind <= WS1D_TIDAL_DEPTH; ++kind)
      for (const EWs1DBcEntry& e : bc.Entries(static_cast<std::size_t>(kind))) {
        // Unlike the sources and sinks, a constant here is held in the entry's value, with no
        // curve.
        EXPECT_EQ(e.curveId, -1);
        mapped[kind].push_back({e.id, e.value});
      }
    EXPECT_EQ(mapped, k.expected);
  }
}

TEST_F(WashRiverSources, CrossSectionsWeighTheDownstreamSeriesByPositionAndAJunctionTakesTheFirst) {
  makeWash1DMesh({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}, {{0, 1}, {1, 2}, {2, 3}, {3, 4}}, {});
  const int narrow = xyNewSeries("XS", {0, 1}, {0, 1}, "narrow"), wide = xyNewSeries("XS", {0, 4}, {0, 1}, "wide");
  // The points equal those of the narrow section under another id and name, so the comparison of
  // sections has to go by points.
  const int alsoNarrow = xyNewSeries("XS", {0, 1}, {0, 1}, "copy");
  fpointrec* far = node(c, 4, 0);
  farcrec* up = link(nodes[0], nodes[2], "river", {{1, 0, 0}});
  farcrec* down = link(nodes[2], far, "river", {{3, 0, 0}});
  integer(c, FK_ARC, up->id, "Upstream XSection", narrow);
  integer(c, FK_ARC, up->id, "Downstream XSection", wide);
  integer(c, FK_ARC, down->id, "Upstream XSection", narrow);
  integer(c, FK_ARC, down->id, "Downstream XSection", alsoNarrow);
  fmWashBuildRiverReaches(c, atts(c), bc, network);
  ASSERT_EQ(network.size(), 1u);
  fmiWashMapCrossSections(c, atts(c), bc, network);
  const std::vector<EWs1DBcEntry>& sections = bc.Entries(WS1D_CROSS_SECTIONS);
  ASSERT_EQ(sections.size(), 5u);
  // Along the first arc the weight of the downstream section grows 0, 0.5, 1. The node at x = 2
  // ends that arc and starts the next, and it keeps the first arc's pair. The second arc has equal
  // sections at both ends, so its two remaining nodes hold a single curve with weight 0.
  const std::vector<std::pair<std::size_t, double>> expected = {{2, 0.0}, {2, 0.5}, {2, 1.0}, {1, 0.0}, {1, 0.0}};
  std::set<int> copies;
  for (std::size_t i = 0; i < sections.size(); ++i) {
    EXPECT_EQ(sections[i].id, static_cast<int>(i) + 1);
    ASSERT_EQ(sections[i].curveIdList.size(), expected[i].first) << i;
    EXPECT_DOUBLE_EQ(sections[i].value, expected[i].second) << i;
    EXPECT_TRUE(fmWashSameSeries(sections[i].curveIdList[0], narrow)) << i;
    copies.insert(sections[i].curveIdList.begin(), sections[i].curveIdList.end());
  }
  // Three nodes with two curves and two nodes with one make 8 distinct ids.
  EXPECT_EQ(copies.size(), 8u) << "each entry holds its own copies";
  EXPECT_TRUE(ui.messageTexts().empty());
}

TEST_F(WashRiverSources, UnusableArcsAreNamedAndShortReachesStillListed) {
  makeWash1DMesh({{0, 0, 0}, {1, 0, 0}, {5, 5, 0}, {6, 5, 0}, {7, 5, 0}}, {{0, 1}, {2, 3}, {3, 4}}, {});
  // This arc has both sections but only two points, the other one has three points but no
  // downstream section, so each is named in just one of the two messages.
  farcrec* twoPoints = arc(c, {{0, 0}, {1, 0}}, "river");
  farcrec* noDownstream = arc(c, {{5, 5}, {6, 5}, {7, 5}}, "river");
  const int section = xyNewSeries("XS", {0, 1}, {0, 1}, "section");
  integer(c, FK_ARC, twoPoints->id, "Upstream XSection", section);
  integer(c, FK_ARC, twoPoints->id, "Downstream XSection", section);
  integer(c, FK_ARC, noDownstream->id, "Upstream XSection", section);
  fmWashBuildRiverReaches(c, atts(c), bc, network);
  fmiWashMapCrossSections(c, atts(c), bc, network);
  fmiWashMapReaches(c, atts(c), bc, network);
  std::vector<std::vector<int>> reaches;
  for (const EWs1DBcEntry& e : bc.Entries(WS1D_REACHES)) reaches.push_back(e.idList);
  // Both reaches are listed in spite of the messages.
  EXPECT_EQ(reaches, (std::vector<std::vector<int>>{{1, 2}, {3, 4, 5}}));
  EXPECT_EQ(ui.messageTexts(),
            (std::vector<std::string>{
                "The following arcs do not have both the upstream and downstream cross sections defined: " +
                    std::to_string(noDownstream->id) + ".",
                "The river reaches containing the following river arcs are not made up of at least 3 points: " +
                    std::to_string(twoPoints->id) + "."}));
}

TEST_F(WashRiverSources, GateStructuresLinkTheirEndsAndAReversedArcMatchesNoElement) {
  grid2D(me2DMesh(), 5);
  makeWash1DMesh({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, {{0, 1}, {2, 3}}, {});
  // Both ends are given by type and place with -1 as the id, so the mapper has to find the nodes
  // from the coordinates.
  auto structure = [](int kind, int headType, Point3d head, int tailType, Point3d tail) {
    E1DMeshStruct s(static_cast<unsigned char>(kind));
    s.SetHeadwater(headType, head.x, head.y, head.z, -1);
    s.SetTailwater(tailType, tail.x, tail.y, tail.z, -1);
    ptGetWash1DMesh()->AddStructure(s);
  };
  structure(0, 1, {1, 0, 0}, 1, {2, 0, 0});
  structure(1, 1, {3, 0, 0}, 2, {3.9, 0.1, 0});
  // It joins the same two points as the first structure but in the other direction, so the arc
  // from (1, 0) to (2, 0) must match the first one alone.
  structure(0, 1, {2, 0, 0}, 1, {1, 0, 0});  // its arc was reversed since
  coveragerec* gates = coverage(washModel(), "1D", {"Structures"});
  farcrec* single = arc(gates, {{1, 0}, {2, 0}}, "single gate structure");
  integer(gates, FK_ARC, single->id, "Structure Rule", 3);
  real(gates, FK_ARC, single->id, "Structure Flow", 2.5);
  arc(gates, {{3, 0}, {3.9, 0.1}}, "mutiple gate structure");
  // The network is still empty here; gate arcs are matched to the structures without any reaches.
  fmiWashMapGateStructures(gates, atts(gates), bc, network);
  ASSERT_EQ(bc.Entries(WS1D_SINGLE_GATES).size(), 1u);
  const EWs1DBcEntry& s = bc.Entries(WS1D_SINGLE_GATES)[0];
  // In order: structure 1, its end nodes 2 and 3, the 1D type at both ends, rule 3, and no curve,
  // as the flow of 2.5 is a constant.
  EXPECT_EQ(std::vector<int>({s.int2, s.int3, s.int4, s.int7, s.int8, s.int9, s.curveId}),
            std::vector<int>({1, 2, 3, 1, 1, 3, -1}));
  EXPECT_EQ(s.value, 2.5);
  ASSERT_EQ(bc.Entries(WS1D_MULTIPLE_GATES).size(), 1u);
  const EWs1DBcEntry& m = bc.Entries(WS1D_MULTIPLE_GATES)[0];
  // Structure 2 runs from 1D node 4 to 2D node 5: the point (3.9, 0.1) is nearest to the grid node
  // at (4, 0), the fifth of the first row. The last two numbers are the end types, 1D and 2D.
  EXPECT_EQ(std::vector<int>({m.int2, m.int3, m.int4, m.int7, m.int8}), std::vector<int>({2, 4, 5, 1, 2}))
      << "its free end links the nearest 2D node";
}

}  // namespace
