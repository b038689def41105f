// The 2D pass of Map -> WASH123D: stage and depth on nodes, flux boundaries on edges.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "models/wash123d/maptowash/WashMapDrivers.h"
#include "models/wash123d/maptowash/WashMapFixture.h"

namespace {

class WashMap2D : public WashMapFixture {
 protected:
  void SetUp() override {
    WashMapFixture::SetUp();
    grid2D(me2DMesh(), 5);
    c = coverage(washModel(), "2D", {"Specified Stage", "Specified Depth", "Flux Boundary"});
  }
  // Id of the grid node at (x, y).
  static int at(int x, int y) { return y * 5 + x + 1; }
  bool map() { return fmMapWash2DBoundaryConditions({c->treeItem}, wsSimulation->bc2D); }
  const std::vector<EWs2DBcEntry>& kind(int k) const { return wsSimulation->bc2D.Entries(static_cast<std::size_t>(k)); }
  std::map<int, double> values(int k) const {
    std::map<int, double> byNode;
    for (const EWs2DBcEntry& e : kind(k)) byNode[e.id] = e.value;
    return byNode;
  }
  std::vector<std::pair<int, int>> edges(int k) const {
    std::vector<std::pair<int, int>> out;
    for (const EWs2DBcEntry& e : kind(k)) out.emplace_back(e.id, e.secondNodeId);
    return out;
  }
  coveragerec* c = nullptr;
};

TEST_F(WashMap2D, StageInterpolatesAlongArcsAndPolygonsAreServedFirst) {
  farcrec* stage = arc(c, {{0, 0}, {4, 0}}, "spec. stage");
  real(c, FK_ARC, stage->id, "Node1 Stage", 2.0);
  real(c, FK_ARC, stage->id, "Node2 Stage", 4.0);
  fpolyrec* depth = box(c, 0, 2, 4, 4, "spec. depth");
  real(c, FK_POLYGON, depth->id, "Depth", 7.0);
  farcrec* onEdge = arc(c, {{0, 2}, {4, 2}}, "spec. stage");
  real(c, FK_ARC, onEdge->id, "Node1 Stage", 9.0);
  real(c, FK_ARC, onEdge->id, "Node2 Stage", 9.0);
  ASSERT_TRUE(map());
  ASSERT_EQ(wsSimulation->bc2D.KindCount(), kWs2DKinds);
  const std::map<int, double> stages = values(WS2D_STAGE);
  EXPECT_EQ(stages.size(), 5u) << "the nodes on the polygon's edge have their depth only";
  EXPECT_DOUBLE_EQ(stages.at(at(0, 0)), 2.0);
  EXPECT_DOUBLE_EQ(stages.at(at(1, 0)), 2.5);
  const std::map<int, double> depths = values(WS2D_DEPTH);
  EXPECT_EQ(depths.size(), 15u);
  EXPECT_DOUBLE_EQ(depths.at(at(2, 2)), 7.0);

  // A series at one end: each node gets a curve of its own, named by type and node, blended with the
  // other end's constant; the arc is noted once.
  const int series = xyNewSeries("", std::vector<double>{0.0, 1.0}, std::vector<double>{10.0, 20.0}, "s");
  integer(c, FK_ARC, stage->id, "Node2 Stage TS", series);
  ASSERT_TRUE(map());
  const EWs2DBcEntry& quarter = kind(WS2D_STAGE)[1];
  EXPECT_EQ(quarter.id, at(1, 0));
  ASSERT_NE(quarter.curveId, -1);
  EXPECT_EQ(xyGetSeriesName(quarter.curveId), "spec. stage_" + std::to_string(at(1, 0)));
  EXPECT_DOUBLE_EQ(xyGetYValue(quarter.curveId, 0), 0.25 * 10.0 + 0.75 * 2.0);
  EXPECT_EQ(fmCountMixedEndArcPaths(), 1);

  // The same series at both ends: one shared copy for every node, named as the copy is.
  integer(c, FK_ARC, stage->id, "Node1 Stage TS", series);
  ASSERT_TRUE(map());
  std::set<int> curves;
  for (const EWs2DBcEntry& e : kind(WS2D_STAGE)) curves.insert(e.curveId);
  ASSERT_EQ(curves.size(), 1u);
  EXPECT_NE(*curves.begin(), -1);
  EXPECT_EQ(xyGetSeriesName(*curves.begin()), "s");
}

TEST_F(WashMap2D, FluxArcsGiveEdgesAndTakeTheirNodesButTheVariableBoundary) {
  const farcrec* inside = arc(c, {{1, 1}, {3, 1}}, "upstream flux bndy");
  farcrec* variable = arc(c, {{0, 0}, {4, 0}}, "downstream variable bndy");
  real(c, FK_ARC, variable->id, "Flux", 1.5);
  real(c, FK_ARC, variable->id, "Node1 Stage", 3.0);
  real(c, FK_ARC, variable->id, "Node2 Stage", 3.0);
  arc(c, {{4, 4}, {0, 4}}, "downstream flux bndy");
  arc(c, {{0, 2}, {4, 2}}, "downstream flux bndy");
  arc(c, {{0, 2}, {4, 2}}, "spec. stage");
  ASSERT_TRUE(map());
  EXPECT_TRUE(kind(WS2D_UPSTREAM_FLUX).empty()) << "arc " << inside->id << " lies off the boundary";
  EXPECT_EQ(edges(WS2D_DOWNSTREAM_VARIABLE),
            (std::vector<std::pair<int, int>>{
                {at(0, 0), at(1, 0)}, {at(1, 0), at(2, 0)}, {at(2, 0), at(3, 0)}, {at(3, 0), at(4, 0)}}));
  EXPECT_DOUBLE_EQ(kind(WS2D_DOWNSTREAM_VARIABLE).front().value, 1.5);
  EXPECT_EQ(values(WS2D_VARIABLE).size(), 5u) << "kind 12: the variable boundary's nodes stay free";
  // Along the top the boundary runs right to left, taken from the nodes in list order; across the
  // middle the chain follows the arc.
  EXPECT_EQ(edges(WS2D_DOWNSTREAM_FLUX),
            (std::vector<std::pair<int, int>>{
                {at(1, 4), at(0, 4)}, {at(2, 4), at(1, 4)}, {at(3, 4), at(2, 4)}, {at(4, 4), at(3, 4)}}));
  EXPECT_EQ(edges(WS2D_RIVER_FLUX).size(), 4u);
  EXPECT_EQ(edges(WS2D_RIVER_FLUX).front(), (std::pair<int, int>{at(0, 2), at(1, 2)}));
  EXPECT_TRUE(kind(WS2D_STAGE).empty()) << "the middle row's nodes are taken by the flux chain";
}

}  // namespace
