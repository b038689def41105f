// Map To > 1D Mesh on a 1D coverage of the river model: reaches chained through nodes of two river
// arcs, ended where three meet, gate structures classed by their ends, the elevation data set, and
// the replace question of a second run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataSet.h"
#include "data/tree/TreeLookups.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "map/commands/MapTo1DMesh.h"
#include "map/commands/RiverNetwork.h"
#include "map/conmod/ConModFixture.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAtts.h"
#include "platform/RecordingUserInterface.h"

namespace {

// A test makes a typed coverage, adds arcs between nodes named by their x, and then runs the whole
// command or one of its steps. The helpers share coverage and atts, so MakeCoverage has to come
// before Arc or Node, and a second call redirects both to the new coverage.
class MapTo1DMeshTest : public ConModTest {
 protected:
  void TearDown() override {
    // The 1D mesh is global and would otherwise make the next test's first run ask the replace
    // question.
    meSet1DMesh(nullptr);
    builder.coverage = own;
    ConModTest::TearDown();
  }
  // A WASH123D coverage of the given type, its arcs added by Arc().
  void MakeCoverage(const std::string& type) {
    ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
    model->GetModel()->m_model = "WASH123D";
    feNewFeatureCoverage(&coverage, &feCoverageList, true, model);
    coverage->name = "rivers";
    builder.coverage = coverage;
    atts = fcGetCoverageAtts(coverage);
    atts->m_coverageType = type;
    atts->SetBcTypes({"Structures"});
    // The tables are rebuilt once the coverage type and the boundary types are set, before Arc()
    // writes "Flow bc" into the arc rows.
    atts->RebuildTables();
  }
  // A node is found again by its x alone, which is how arcs come to share nodes and form chains
  // and junctions. New nodes get z = x / 10, so x = 10 lies at z = 1. The node at 60 is moved to y
  // = 10, since the arc from 40 would otherwise run over the one from 40 to 50.
  fpointrec* Node(double x) {
    for (fpointrec* p = coverage->nodes.head; p; p = p->next)
      if (p->type == 'n' && p->x == x) return p;
    return builder.Node(x, x == 60 ? 10 : 0, x / 10);
  }
  farcrec* Arc(double from, double to, const std::string& bc) {
    farcrec* arc = builder.Arc(Node(from), Node(to));
    // The new arc has no row until the sync, so the lookup by its id has to follow it.
    atts->SyncWithCoverage(coverage);
    EAttTable& table = *atts->GetTable(FK_ARC);
    EXPECT_TRUE(table.SetStringValueByName(table.FindRowById(arc->id), "Flow bc", bc));
    return arc;
  }
  // A chain 0-10-20, a gate 20-30, a river 30-40 and two more rivers from 40: three meet there.
  void MakeNetwork() {
    MakeCoverage("1D");
    chainA = Arc(0, 10, "river");
    chainB = Arc(10, 20, "river");
    gate = Arc(20, 30, "single gate structure");
    Arc(30, 40, "river");
    Arc(40, 50, "river");
    Arc(40, 60, "river");
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const MessageBoxRequest& m : ui.messages) texts.push_back(m.text);
    return texts;
  }

  RecordingUserInterface ui;
  CoverageBuilder builder;
  coveragerec* own = builder.coverage;
  coveragerec* coverage = nullptr;
  ECovAtts* atts = nullptr;
  farcrec *chainA = nullptr, *chainB = nullptr, *gate = nullptr;
};

TEST_F(MapTo1DMeshTest, ReachesEndWhereThreeRiversMeetAndGatesJoinTwoReaches) {
  MakeNetwork();
  std::vector<RiverReach> reaches;
  // The gate belongs to no reach and separates 0-10-20 from 30-40; the junction at 40 ends that
  // reach and starts two more, which makes four.
  fmBuildRiverReaches(coverage, atts, reaches);
  ASSERT_EQ(reaches.size(), 4u);
  EXPECT_EQ(reaches[0], (RiverReach{chainA, chainB}));
  for (size_t i = 1; i < reaches.size(); ++i) EXPECT_EQ(reaches[i].size(), 1u);

  ASSERT_TRUE(feMapTo1DMesh(coverage));
  E1DMeshWASH* mesh = ptGetWash1DMesh();
  ASSERT_NE(mesh, nullptr);
  // The chain shares its middle point; the three reaches at 40 keep a point each there.
  EXPECT_EQ(mesh->points.size(), 9u);
  // The chain has three points and two segments, and the other three reaches have two points and
  // one segment each: 3 + 2 + 2 + 2 = 9 points and 2 + 1 + 1 + 1 = 5 segments.
  EXPECT_EQ(mesh->segments.size(), 5u);
  EXPECT_EQ(mesh->elementMaterials.size(), 5u);
  ASSERT_EQ(mesh->structures.size(), 1u);
  EXPECT_EQ(mesh->structures[0].kind, 0);
  // One river continues at each end of the gate, at 20 and at 30, which gives attribute 1 on both
  // sides.
  EXPECT_EQ(mesh->structures[0].headwater.attribute, 1);
  EXPECT_EQ(mesh->structures[0].tailwater.attribute, 1);
  EXPECT_EQ(mesh->structures[0].headwater.at.x, 20.0);
  ASSERT_NE(mesh->nodeDataSets.head(), nullptr);
  EXPECT_EQ(mesh->nodeDataSets.head()->GetName(), "elevation");
}

TEST_F(MapTo1DMeshTest, GateEndsByTheArcsAtTheirNodes) {
  MakeCoverage("1D");
  farcrec* lone = Arc(0, 10, "mutiple gate structure");
  Arc(10, 20, "river");
  Arc(10, 30, "river");
  E1DMeshStruct structure(1);
  // The last argument picks the end to fill: 1 the headwater, 0 the tailwater.
  fmSetGateStructureEnd(atts, structure, lone->startNode, {}, 1);
  fmSetGateStructureEnd(atts, structure, lone->endNode, {}, 0);
  EXPECT_EQ(structure.headwater.attribute, 2) << "an open end";
  EXPECT_EQ(structure.tailwater.attribute, 11) << "a junction of three";
  EXPECT_EQ(structure.tailwater.junctionType, 1);
  // The outline point equals the node at x = 0 in x, y and z, so the same open end is now classed
  // as a junction of type 2, overwriting the earlier result.
  fmSetGateStructureEnd(atts, structure, lone->startNode, {{0, 0, 0}}, 1);
  EXPECT_EQ(structure.headwater.attribute, 11) << "an open end on a point";
  EXPECT_EQ(structure.headwater.junctionType, 2);
}

TEST_F(MapTo1DMeshTest, GateEndsCountOnlyNetworkArcsAndMatchOutlinePointsInXYAndZ) {
  const struct {
    std::vector<std::string> others;  // the arcs at the gate's end node besides the gate
    std::vector<Point3d> outline;
    // A subType of -1 is expected wherever the end is not classed 11.
    int type, subType;
  } cases[] = {
      {{"river", "river"}, {}, 11, 1},
      {{"river"}, {}, 1, -1},
      {{"river"}, {{10, 0, 1}}, 1, -1},  // one river wins over the lake outline
      {{}, {{10, 0, 1}}, 11, 2},
      {{}, {{10, 0, 0}}, 2, -1},  // the outline point lies below the node
      {{"NONE", "NONE"}, {}, 2, -1},
  };
  for (const auto& k : cases) {
    MakeCoverage("1D");
    farcrec* gate = Arc(0, 10, "single gate structure");
    double to = 20;
    // The step is made inside the argument, so the other arcs run from 10 to 20, then from 10 to
    // 30, and each gets a far node of its own.
    for (const std::string& bc : k.others) Arc(10, to += 10, bc);
    E1DMeshStruct structure(0);
    fmSetGateStructureEnd(atts, structure, gate->endNode, k.outline, 0);
    EXPECT_EQ(structure.tailwater.attribute, k.type) << k.others.size();
    EXPECT_EQ(structure.tailwater.junctionType, k.subType) << k.others.size();
    // The gate's end node is at x = 10, so z is 1.0 in each case, whatever the end is classed as.
    EXPECT_EQ(structure.tailwater.at.z, 1.0);
  }
}

TEST_F(MapTo1DMeshTest, RefusalsAndTheReplaceQuestion) {
  MakeCoverage("2D");
  EXPECT_FALSE(feMapTo1DMesh(coverage));
  // Without attributes no arc can count as a river, which brings the second message. The atts
  // member must not be used from here until MakeNetwork fetches a new one.
  fcDeleteCoverageAtts(coverage);
  EXPECT_FALSE(feMapTo1DMesh(coverage));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"\"rivers\" is not a 1D coverage.",
                                               "\"rivers\" does not contain any river arcs."}));
  EXPECT_EQ(ptGet1DMesh(), nullptr);

  ui.messages.clear();
  MakeNetwork();
  ASSERT_TRUE(feMapTo1DMesh(coverage));
  const E1DMesh* first = ptGet1DMesh();
  // The answer is queued before the call because the question is asked during it. Cancel must
  // leave the very same mesh object in place.
  ui.queueAnswer(IDCANCEL);
  EXPECT_FALSE(feMapTo1DMesh(coverage));
  EXPECT_EQ(ptGet1DMesh(), first);
  ui.queueAnswer(IDOK);
  EXPECT_TRUE(feMapTo1DMesh(coverage));
  EXPECT_NE(ptGet1DMesh(), nullptr);
  // The first run finds no mesh and asks nothing, so three runs leave two questions.
  EXPECT_EQ(Texts(), (std::vector<std::string>(2, "Only one 1D mesh can be displayed.  Delete existing mesh?")));
}

}  // namespace
