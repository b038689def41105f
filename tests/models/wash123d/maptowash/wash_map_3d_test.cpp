// The 3D pass of Map -> WASH123D: wells on their screens, heads along arcs, enforced heads on the
// top surface and the transport conditions per chemical.
#include <gtest/gtest.h>

#include <map>

#include "geom/mesh/ElementShapes3D.h"
#include "models/wash123d/maptowash/WashMapDrivers.h"
#include "models/wash123d/maptowash/WashMapFixture.h"

namespace {

// Each test builds a 3D grid, draws a coverage and maps it, then reads the results by kind from
// the boundary condition lists of wsSimulation.
class WashMap3D : public WashMapFixture {
 protected:
  // Fills the flow and the transport list in one call, so a test may look at either afterwards.
  bool map(coveragerec* c) {
    return fmMapWash3DBoundaryConditions({c->treeItem}, wsSimulation->bc3DFlow, wsSimulation->bc3DTransport);
  }
  const std::vector<EWs3DFlowBcEntry>& flow(int k) const {
    return wsSimulation->bc3DFlow.Entries(static_cast<std::size_t>(k));
  }
  // Keeps one value per node id: a later entry for the same node overwrites the earlier one, so
  // the size of the map counts distinct nodes and not entries.
  std::map<int, double> values(int k) const {
    std::map<int, double> byNode;
    for (const EWs3DFlowBcEntry& e : flow(k)) byNode[e.id] = e.value;
    return byNode;
  }
  // A well of the type at (x, y) screened from bottom to top with the rate, renumbered to the id.
  fpointrec* well(coveragerec* c, double x, double y, const std::string& type, double rate, int id = 0) {
    fpointrec* p = point(c, x, y, type);
    // The order matters: the attribute row is looked up by the point's old id, so it gets its new
    // "ID" before the point itself is renumbered, and the calls below then use the new id. An id
    // of 0 keeps the number the point was made with.
    if (id) {
      integer(c, FK_POINT, p->info->id, "ID", id);
      p->info->id = id;
    }
    real(c, FK_POINT, p->info->id, "Top scr.", 10.0);
    real(c, FK_POINT, p->info->id, "Bot. scr.", 0.0);
    real(c, FK_POINT, p->info->id, "Flow rate", rate);
    return p;
  }
};

TEST_F(WashMap3D, WellsShareTheirRateOverTheScreenOrPutItOnASuperNode) {
  grid3D(1, {3, 7, 9});  // screen 0 .. 10 cut at 5 and 8: shares 0.5, 0.3, 0.2
  coveragerec* c = coverage(washModel(), "3D", {"Wells"});
  well(c, 0, 0, "well", 10.0);
  const fpointrec* super = well(c, 1, 1, "well (super node)", 10.0);
  // The grid has its nodes at x and y of 0 and 1, so these two wells meet none. Made as 7 and then
  // 3, they appear in the warning as 3, 7.
  well(c, 5, 5, "well", 1.0, 7);
  well(c, 6, 6, "well", 1.0, 3);
  ASSERT_TRUE(map(c));
  std::map<int, double> plain;
  // Points into the simulation's own list, so it is read before the next map() call.
  const EWs3DFlowBcEntry* superEntry = nullptr;
  for (const EWs3DFlowBcEntry& e : flow(WS3D_WELLS)) {
    // A filled idList marks the super node's entry; a plain well gives one entry per screened
    // node, with the list empty.
    if (e.idList.empty())
      plain[e.id] = e.value;
    else
      superEntry = &e;
  }
  // Three entries come from the plain well and one from the super node, which keeps the whole rate
  // of 10 and lists its nodes from the bottom up. The two wells off the grid add none.
  EXPECT_EQ(flow(WS3D_WELLS).size(), 4u);
  EXPECT_EQ(plain, (std::map<int, double>{{meshNode(me3DMesh(), 0, 0, 3)->id, 5.0},
                                          {meshNode(me3DMesh(), 0, 0, 7)->id, 3.0},
                                          {meshNode(me3DMesh(), 0, 0, 9)->id, 2.0}}));
  ASSERT_NE(superEntry, nullptr);
  EXPECT_DOUBLE_EQ(superEntry->value, 10.0);
  std::string name;
  atts(c).GetStringValue(FK_POINT, super->info->id, "Name", name);
  EXPECT_EQ(superEntry->name, name);
  EXPECT_EQ(superEntry->idList,
            (std::vector<std::int32_t>{meshNode(me3DMesh(), 1, 1, 3)->id, meshNode(me3DMesh(), 1, 1, 7)->id,
                                       meshNode(me3DMesh(), 1, 1, 9)->id}));
  EXPECT_EQ(warnings(),
            (std::vector<std::string>{"Warning. The following wells did not intersect any mesh nodes: 3, 7. "}));

  // When every well meets a node there is no warning.
  ui.messages.clear();
  ASSERT_TRUE(map(coverage(washModel(), "3D", {"Wells"})));
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(WashMap3D, HeadsInterpolateAlongArcsAndEnforcedHeadsLieOnTheTop) {
  // Two cells each way with levels at z = 0 and 1, which makes nine columns of two nodes.
  grid3D(2, {0, 1});
  coveragerec* c = coverage(washModel(), "3D", {"Flow BC"});
  farcrec* head = arc(c, {{0, 2}, {2, 2}}, "spec. head");
  real(c, FK_ARC, head->id, "Node1 Head", 10.0);
  real(c, FK_ARC, head->id, "Node2 Head", 20.0);
  farcrec* enforced = arc(c, {{0, 0}, {10.0 / 3.0, 0}}, "enforced total head");
  real(c, FK_ARC, enforced->id, "Node1 Head", 100.0);
  real(c, FK_ARC, enforced->id, "Node2 Head", 110.0);
  ASSERT_TRUE(map(c));
  const std::map<int, double> heads = values(WS3D_SPECIFIED_HEAD);
  EXPECT_EQ(heads.size(), 6u) << "the back wall's nodes at both levels";
  // The node lies halfway along the arc: 10 + 0.5 * (20 - 10) = 15, the same at both levels since
  // only the place in plan counts.
  EXPECT_DOUBLE_EQ(heads.at(meshNode(me3DMesh(), 1, 2, 0)->id), 15.0);
  EXPECT_DOUBLE_EQ(heads.at(meshNode(me3DMesh(), 1, 2, 1)->id), 15.0);
  const std::map<int, double> top = values(WS3D_ENFORCED_HEAD);
  EXPECT_EQ(top.size(), 3u) << "top nodes only";
  // The arc ends between nodes, at x = 10/3, and passes those at x = 0, 1 and 2. At x = 1 the head
  // is 100 + 10 * 1 / (10/3) = 103; 10/3 has no exact double, hence the tolerance.
  EXPECT_NEAR(top.at(meshNode(me3DMesh(), 1, 0, 1)->id), 103.0, 1e-9);

  // A series at the start: the stacked nodes of one column share one curve, named "Head_" and the
  // first node's id.
  const int series = xyNewSeries("", std::vector<double>{0.0, 1.0}, std::vector<double>{0.0, 0.0}, "h");
  integer(c, FK_ARC, head->id, "Node1 Head TS", series);
  ASSERT_TRUE(map(c));
  std::map<int, int> curves;
  for (const EWs3DFlowBcEntry& e : flow(WS3D_SPECIFIED_HEAD)) curves[e.id] = e.curveId;
  const int lower = meshNode(me3DMesh(), 1, 2, 0)->id, upper = meshNode(me3DMesh(), 1, 2, 1)->id;
  ASSERT_NE(curves.at(lower), -1);
  EXPECT_EQ(curves.at(lower), curves.at(upper));
  // The enforced head arc is not counted, as both its ends are constants.
  EXPECT_EQ(fmCountMixedEndArcPaths(), 1);
}

TEST_F(WashMap3D, TransportConditionsCarryAValueOrACurvePerChemical) {
  grid3D(1, {0, 1});
  ETreeItemConMod* model = washModel();
  model->GetModel()->m_transport3d = 1;
  // The order of this list sets the index in each entry's values and curveIds: 0 is A and 1 is B.
  // The attribute names below start with the chemical's name.
  model->GetModel()->m_chemicals = {wschemicalrec{"A"}, wschemicalrec{"B"}};
  coveragerec* c = coverage(model, "3D", {"Transport BC"});
  fpolyrec* p = box(c, -1, -1, 2, 2, "spec. mass flux", "Transport bc");
  real(c, FK_POLYGON, p->id, "A mass flux", 2.5);
  const int series = xyNewSeries("", std::vector<double>{0.0, 1.0}, std::vector<double>{1.0, 2.0}, "b");
  integer(c, FK_POLYGON, p->id, "B mass flux TS", series);
  ASSERT_TRUE(map(c));
  const std::vector<EWs3DTransportBcEntry>& fluxes = wsSimulation->bc3DTransport.Entries(WS3T_MASS_FLUX);
  ASSERT_EQ(fluxes.size(), 1u) << "the one top face";
  // Both lists keep a slot for each chemical: A has its value and curve -1, B has a curve and the
  // value 0.0.
  EXPECT_EQ(fluxes[0].values, (std::vector<double>{2.5, 0.0}));
  ASSERT_EQ(fluxes[0].curveIds.size(), 2u);
  EXPECT_EQ(fluxes[0].curveIds[0], -1);
  EXPECT_NE(fluxes[0].curveIds[1], -1);
  EXPECT_NE(fluxes[0].curveIds[1], series) << "a copy in the BC curve list";
  EXPECT_EQ(fluxes[0].faceNumber, elGetTopFace(me3DMesh().elements.head) + 1);
}

}  // namespace
