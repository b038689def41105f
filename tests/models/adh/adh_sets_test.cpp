// The ADH sets made from the 3D mesh selection and taken away again, the ids of new sets, the edges
// an edge set may take, the current edge set, the node flags by node id, the removal of conditions
// that a new physics component cannot use, and when Create Set and Node Properties are enabled.
#include <gtest/gtest.h>

#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "edit/selection/MeshNodeSelections.h"
#include "edit/selection/NodeStrings.h"
#include "geom/mesh/GlobalMeshFixture.h"
#include "geom/mesh/edit/MeshNodeStrings.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "models/adh/AdhAnalysisOptions.h"
#include "models/adh/AdhMenu.h"
#include "models/adh/AdhSets.h"
#include "models/adh/AdhSimulation.h"
#include "models/femwater/FemwaterRecord.h"
#include "platform/RecordingUserInterface.h"

namespace {

using Edges = std::vector<std::pair<int, int>>;

// Exercises the ADH set functions on a mesh of two stacked cubes with 12 nodes, where tests select
// nodes, faces or node strings and then create, find or delete sets. The selection lives in the
// mesh and in the global node strings, the results in the global simulation record. SetUp
// therefore builds in order: mesh, ids, boundary lists, simulation. TearDown undoes this while the
// mesh still stands.
class AdhSetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    adSimulation() = adhsimrec{};
    fwRecord() = femwaterrec{};
    // The known edges and the current edge set have resets of their own, and without these an
    // earlier test's edges would count as taken.
    adKnownEdges().clear();
    adSetCurrentEdgeSet(-1);
    cubes = mesh.stackedCubes();
    mesh->UpdateIds();
    bdBuildBoundarySelectionLists(mesh->boundaryNodes, mesh->boundaryFaces, false, true);
    adNewSimulation();
    // Making the simulation marks the project as modified, so the flags are cleared after it.
    setProjectModifiedFlags(PM_ALL, 0);
  }
  void TearDown() override {
    // Node strings hold pointers to mesh nodes and must go before the mesh member is destroyed,
    // which happens after TearDown.
    meGet3DNodeStrings().clear();
    tnSetCurrentTool(0);
    bdFreeBoundarySelectionLists(mesh->boundaryNodes, mesh->boundaryFaces, false, true);
    adSimulation() = adhsimrec{};
    adKnownEdges().clear();
    setProjectModifiedFlags(PM_ALL, 0);
  }
  noderec* node(int id) { return noFindNodeById(&mesh->nodes, id); }
  // Neighbouring ids form the edges, so {1, 2, 3} stands for the two edges (1,2) and (2,3).
  void nodeString(std::initializer_list<int> ids) {
    MeshNodeString string;
    for (int id : ids) string.push_back(node(id));
    meGet3DNodeStrings().push_back(string);
  }

  RecordingUserInterface ui;
  GlobalMesh mesh{me3DMesh()};
  std::pair<elementrec*, elementrec*> cubes;
};

TEST_F(AdhSetsTest, ANodeSetTakesTheSelectedNodesAndAnIdNoSetCarries) {
  for (int id : {2, 4, 6, 8, 10}) seSelectMeshNodeById(*mesh, id);
  // The two blanks in the name are deliberate: the name must be stored as given.
  adCreateNodeSet("Inflow  nodes");
  adhsimrec& sim = adSimulation();
  ASSERT_EQ(sim.nodeSets.size(), 1u);
  EXPECT_EQ(sim.nodeSets[0].name, "Inflow  nodes");
  EXPECT_EQ(sim.nodeSets[0].nodes, (std::vector<int>{2, 4, 6, 8, 10}));
  EXPECT_EQ(sim.nodeSets[0].id, 1);
  adCreateNodeSet("second");
  // After the first of sets 1 and 2 goes, a new set must not take id 2 again.
  adDeleteNodeSet(0);
  adCreateNodeSet("third");
  // One set is left at this point, so an id made from the number of sets would be 2 and collide
  // with the set that stays.
  EXPECT_EQ(sim.nodeSets.back().id, 3);
  // The lookup returns a position, and set 2 has moved up to the front.
  EXPECT_EQ(adFindNodeSet(2), 0);
  adDeleteNodeSet(7);  // outside the list: nothing
  EXPECT_EQ(sim.nodeSets.size(), 2u);
}

TEST_F(AdhSetsTest, AFaceSetKeepsItsFaceListInStep) {
  std::vector<std::pair<int, int>> picked;
  // Takes the first three faces in list order and notes element and face, the order in which the
  // new set must hold them.
  for (bdfacerec* f = mesh->boundaryFaces; f && picked.size() < 3; f = f->next) {
    f->flags |= BD_SELECTED;
    picked.emplace_back(f->element->id, f->face);
  }
  adCreateFaceSet("walls");
  // The old selection is cleared by hand, otherwise the second set would take those faces too.
  for (bdfacerec* f = mesh->boundaryFaces; f; f = f->next) f->flags &= ~BD_SELECTED;
  mesh->boundaryFaces->flags |= BD_SELECTED;
  adCreateFaceSet("one");
  adhsimrec& sim = adSimulation();
  ASSERT_EQ(sim.faceSets.size(), 2u);
  EXPECT_EQ(sim.faceSets[0].faces.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(sim.faceSets[0].elements[k], picked[k].first);
    EXPECT_EQ(sim.faceSets[0].faces[k], picked[k].second);
  }
  EXPECT_EQ(sim.faceSetFaceLists[0], picked);
  // The first list has three pairs and the second one, so the size of the list left behind shows
  // which was removed.
  adDeleteFaceSet(0);
  ASSERT_EQ(sim.faceSetFaceLists.size(), 1u);
  EXPECT_EQ(sim.faceSetFaceLists[0].size(), 1u) << "the list of the set that stays";
  EXPECT_EQ(sim.faceSets[0].name, "one");
}

TEST_F(AdhSetsTest, AnEdgeGoesIntoOneEdgeSetOnly) {
  nodeString({1, 2, 3});
  EXPECT_EQ(seCountSelectedEdges(), 2);
  adCreateEdgeSet("first");
  adDeleteEdgeSet(0);  // its edges stay taken
  meGet3DNodeStrings().clear();
  // This string runs back over its own edge and gives (3,2), (2,3) and (3,4); the next string
  // gives (2,3) again.
  nodeString({3, 2, 3, 4});
  nodeString({2, 3});
  EXPECT_EQ(seCountSelectedEdges(), 3) << "(3,2), (2,3), (3,4): the repeat counts once";
  adCreateEdgeSet("second");
  ASSERT_EQ(adSimulation().edgeSets.size(), 1u);
  // The deleted first set had taken (1,2) and (2,3), so (2,3) is left out. The pair (3,2) runs the
  // other way and counts as an edge of its own.
  EXPECT_EQ(adSimulation().edgeSets[0].edges, (Edges{{3, 2}, {3, 4}}));
  // Edges stay taken after a delete, but ids do not: with no set left, 1 is free again.
  EXPECT_EQ(adSimulation().edgeSets[0].id, 1);
}

TEST_F(AdhSetsTest, ACurrentEdgeSetBeyondTheListIsNone) {
  adSimulation().edgeSets.push_back({{{1, 2}}, 1, "e"});
  adSetCurrentEdgeSet(3);
  EXPECT_EQ(adCurrentEdgeSet(), -1) << "beyond the one set";
  adSetCurrentEdgeSet(0);
  EXPECT_EQ(adCurrentEdgeSet(), 0);
  adDeleteSimulation();
  adNewSimulation();
  // One set again stands at position 0, so a leftover current position of 0 would be in range.
  // Only a reset gives -1 here.
  adSimulation().edgeSets.push_back({{{1, 2}}, 1, "again"});
  EXPECT_EQ(adCurrentEdgeSet(), -1) << "a set of the old simulation is not current in the new";
  adDrawEdgeSetHighlight(5);  // outside the list: draws nothing and does not fail
}

TEST_F(AdhSetsTest, NodeFlagsGoByNodeIdAndGrowToTheMesh) {
  adSimulation().nodeFlags.emplace(4, 0);  // made before the mesh grew to 12 nodes
  // Node 9 exists but has no byte yet. Asking for its flags gives 0.
  EXPECT_EQ(adGetNodeFlags(9), 0);
  EXPECT_TRUE(adSetNodeFlags(9, ADH_BORDER_NODE));
  // Setting a flag grows the bytes to the 12 nodes of the mesh, and node 9 is found at index 8.
  ASSERT_EQ(adSimulation().nodeFlags->size(), 12u);
  EXPECT_EQ((*adSimulation().nodeFlags)[8], ADH_BORDER_NODE);
  EXPECT_EQ(adGetNodeFlags(9), ADH_BORDER_NODE);
  // Id 13 is one past the last node and id 0 one before the first. Both are refused, and the size
  // stays at 12.
  EXPECT_FALSE(adSetNodeFlags(13, ADH_GHOST_NODE)) << "no such node";
  EXPECT_FALSE(adSetNodeFlags(0, ADH_GHOST_NODE));
  EXPECT_EQ(adSimulation().nodeFlags->size(), 12u);
}

TEST_F(AdhSetsTest, ANewComponentDropsTheConditionsItCannotUseAfterOk) {
  const char* const question =
      "You currently have boundary conditions defined which are not compatible with the solver you have selected. "
      "Select OK to continue and delete all noncompatible boundary conditions.";
  // The two flags say whether groundwater was chosen before and after the change; left holds the
  // types that must remain.
  struct Case {
    std::vector<int> types;
    bool before, after;
    int answer;  // 0: no question
    std::vector<int> left;
  };
  // Turning to groundwater rules out types 0 and 7, turning away from it types 12 and 15, while 2,
  // 8 and 9 fit both. A question is expected when the change meets a type it rules out, so the
  // last case, with no change, asks nothing.
  const Case cases[] = {
      {{0, 2, 7}, false, true, IDOK, {2}},
      {{0, 2, 7}, false, true, IDCANCEL, {0, 2, 7}},
      {{2, 8, 9}, false, true, 0, {2, 8, 9}},
      {{2, 8, 9}, true, false, 0, {2, 8, 9}},
      {{12, 15, 2}, true, false, IDOK, {2}},
      {{0, 7}, false, false, 0, {0, 7}},
  };
  for (const Case& c : cases) {
    adhsimrec& sim = adSimulation();
    sim.bcs.clear();
    for (int type : c.types) sim.bcs.push_back(adhbcrec{type});
    // The record already holds the new component when the function is called, and the old one is
    // passed in as the argument.
    sim.groundwater = c.after;
    setProjectModifiedFlags(PM_ALL, 0);
    // Flags, symbols and messages are cleaned in each round, so the checks below see the effect of
    // this call alone.
    adSetDisplayDirty(false);
    ui.messages.clear();
    if (c.answer) ui.queueAnswer(c.answer);
    adAnalysisOptionsAccepted(c.before);
    EXPECT_EQ(sim.dispOpts.bcTypes[0].IsDirty() != 0, c.answer == IDOK) << "the removed symbols are drawn no more";
    std::vector<int> left;
    for (const adhbcrec& bc : sim.bcs) left.push_back(bc.type);
    EXPECT_EQ(left, c.left) << c.answer;
    // Cancel keeps the conditions but does not switch the component back.
    EXPECT_EQ(sim.groundwater, c.after);
    ASSERT_EQ(ui.messages.size(), c.answer ? 1u : 0u);
    if (c.answer) { EXPECT_EQ(ui.messages[0].text, question); }
    // The project counts as modified in all the cases, even after Cancel or without a change.
    EXPECT_TRUE(testProjectModifiedFlags(PM_DATA));
  }
}

TEST_F(AdhSetsTest, CreateSetAndNodePropertiesFollowTheToolAndItsSelection) {
  // The three selections can exist side by side, and the tool decides which one counts. A selected
  // node does not help the face tool, and node properties need a node tool as well as a node.
  struct Case {
    int tool;
    bool node, face, string;
    bool createSet, nodeProperties;
  };
  const Case cases[] = {
      {kToolSelect3DMeshNodes, true, false, false, true, true},
      {kToolSelect3DMeshBoundaryNodes, true, false, false, true, true},
      {kToolSelect3DMeshNodes, false, true, true, false, false},
      {kToolSelect3DMeshBoundaryFaces, false, true, false, true, false},
      {kToolSelect3DMeshBoundaryFaces, true, false, false, false, false},
      {kToolSelect3DMeshNodeStrings, false, false, true, true, false},
      {kToolSelect3DMeshElements, true, true, true, false, false},
  };
  for (const Case& c : cases) {
    // Nodes, face and strings are set anew in each round, because a selection left from the last
    // case would enable the commands by itself.
    seClearSelectedNodes(*mesh, true);
    if (c.node) seSelectMeshNodeById(*mesh, 1);
    // One boundary face stands for the face selection; its other flag bits are kept.
    mesh->boundaryFaces->flags = c.face ? mesh->boundaryFaces->flags | BD_SELECTED
                                        : mesh->boundaryFaces->flags & ~BD_SELECTED;
    meGet3DNodeStrings().clear();
    if (c.string) nodeString({1, 2});
    tnSetCurrentTool(c.tool);
    EXPECT_EQ(adIsMenuItemEnabled(AD_CMD_CREATE_SET), c.createSet) << c.tool;
    EXPECT_EQ(adIsMenuItemEnabled(AD_CMD_NODE_PROPERTIES), c.nodeProperties) << c.tool;
  }
  adDeleteSimulation();
  EXPECT_FALSE(adIsMenuItemEnabled(AD_CMD_CREATE_SET)) << "only with a simulation";
  EXPECT_FALSE(adIsMenuItemEnabled(AD_CMD_NODE_PROPERTIES));
}

}  // namespace
