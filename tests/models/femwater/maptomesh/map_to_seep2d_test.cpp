// Map -> FEMWATER with a SEEP2D simulation: node conditions on the 2D mesh from points and arcs, the
// first feature reaching a node deciding it.
#include <gtest/gtest.h>

#include "models/femwater/maptomesh/MapToMeshModel.h"
#include "models/femwater/maptomesh/MapToSeep2d.h"
#include "models/femwater/meshlookups/MeshMappingFixture.h"
#include "models/seep2d/Seep2dSimulation.h"
#include "models/wash123d/WashSimulation.h"

namespace {

// Maps points and arcs of a SEEP2D coverage onto the nodes of a 2D grid and checks the type and
// value each node ends up with. It also checks which model gets the mapping when two simulations
// exist at once. Both simulations are global and are removed after each test, since their presence
// steers fmMapToMeshModel.
class MapToSeep2d : public MeshMappingFixture {
 protected:
  void TearDown() override {
    spSetSimulationExists(false);
    wsSimulation.reset();
    MeshMappingFixture::TearDown();
  }
  static coveragerec* seepCoverage() {
    ETreeItemConMod* model = washModel("Seep");
    model->GetModel()->m_model = "SEEP2D";
    return coverage(model, "", {"Head", "Flow Rate", "Exit Face"});
  }
  // Null for a node without a condition, so the tests check the pointer before they use it.
  static const seep2dnodebcrec* bc(double x, double y) { return meshNode(me2DMesh(), x, y)->seep2dBc.get(); }
};

TEST_F(MapToSeep2d, HeadArcsInterpolateAndFlowArcsShareAmongTheNodesLeft) {
  grid2D(me2DMesh(), 4);
  coveragerec* c = seepCoverage();
  farcrec* head = arc(c, {{0, 0}, {2, 0}}, "head", "Type");
  real(c, FK_ARC, head->id, "Node1 Head", 10.0);
  real(c, FK_ARC, head->id, "Node2 Head", 20.0);
  farcrec* flow = arc(c, {{0, 2}, {3, 2}}, "flow rate", "Type");
  real(c, FK_ARC, flow->id, "Flow Rate", 9.0);
  // Made after the flow arc, yet it decides the node they share at the arc's end. The arc's rate
  // is then split among the three nodes left, 9 / 3 = 3 each.
  fpointrec* p = point(c, 3, 2, "head");
  real(c, FK_POINT, p->info->id, "Head", 5.0);
  arc(c, {{0, 3}, {3, 3}}, "exit face", "Type");
  ASSERT_TRUE(fmMapToSEEP2D({c->treeItem}));
  // Type 0 is a head, 1 an exit face, which carries the value 0, and 2 a flow rate.
  const struct {
    double x, y;
    int type;
    double value;
  } cases[] = {{0, 0, 0, 10.0}, {1, 0, 0, 15.0}, {2, 0, 0, 20.0}, {0, 2, 2, 3.0}, {1, 2, 2, 3.0},
               {2, 2, 2, 3.0},  {3, 2, 0, 5.0},  {1, 3, 1, 0.0}};
  for (const auto& k : cases) {
    ASSERT_TRUE(bc(k.x, k.y)) << k.x << " " << k.y;
    EXPECT_EQ(bc(k.x, k.y)->type, k.type) << k.x << " " << k.y;
    EXPECT_DOUBLE_EQ(bc(k.x, k.y)->value, k.value) << k.x << " " << k.y;
  }
  int conditions = 0;
  for (const noderec* n = me2DMesh().nodes.first.get(); n; n = n->next.get()) conditions += n->seep2dBc ? 1 : 0;
  // Three nodes on the head arc, four on y = 2 (three flow, one head from the point) and four on
  // the exit face.
  EXPECT_EQ(conditions, 3 + 4 + 4);

  // A second run starts afresh and gives the same.
  ASSERT_TRUE(fmMapToSEEP2D({c->treeItem}));
  EXPECT_DOUBLE_EQ(bc(1, 2)->value, 3.0);
}

TEST_F(MapToSeep2d, ASeep2dSimulationTakesTheMappingBeforeWash123d) {
  grid2D(me2DMesh(), 3);
  coveragerec* c = seepCoverage();
  fpointrec* p = point(c, 1, 1, "flow rate");
  real(c, FK_POINT, p->info->id, "Flow Rate", 2.0);
  spSetSimulationExists(true);
  wsSimulation = std::make_unique<EWsSimulation>();
  // Both simulations are now present, so the choice between them is a real one.
  wsSimulation->initialised = true;
  ASSERT_TRUE(fmMapToMeshModel({}));
  ASSERT_TRUE(bc(1, 1));
  EXPECT_EQ(bc(1, 1)->type, 2);
  // A point gives its whole rate to its node.
  EXPECT_DOUBLE_EQ(bc(1, 1)->value, 2.0);
  EXPECT_EQ(wsSimulation->bc2D.KindCount(), 0u) << "WASH123D was not mapped";

  // Without an active coverage there is nothing to map.
  feSetActiveCoverage(nullptr, false);
  EXPECT_FALSE(fmMapToSEEP2D({}));
  // The missing coverage is noticed before the old conditions are removed.
  EXPECT_TRUE(bc(1, 1)) << "nothing cleared";
}

}  // namespace
