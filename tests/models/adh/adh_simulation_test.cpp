// The ADH simulation record: New and Delete, the node flags, the set lookups, the menu's enabling and
// the Run command's save question.
#include <gtest/gtest.h>

#include "core/project/DeleteAllData.h"
#include "core/project/ProjectFileEntries.h"
#include "core/project/ProjectState.h"
#include "geom/mesh/GlobalMeshFixture.h"
#include "models/adh/AdhMenu.h"
#include "models/adh/AdhSets.h"
#include "models/adh/AdhSimulation.h"
#include "models/femwater/FemwaterRecord.h"
#include "plots/series/XYSeries.h"
#include "platform/RecordingUserInterface.h"

namespace {

// Checks how the global simulation record goes through New, Delete and a project reset, and which
// menu commands its state allows. Tests fill the record with fillSimulation, over a one-element
// mesh where node flags or the menu matter, run one operation and look at what is left. The
// record, the FEMWATER record and the series outlive a test, so the fixture clears them.
class AdhSimulationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    adSimulation() = adhsimrec{};
    // A FEMWATER simulation left over would disable several ADH commands.
    fwRecord() = femwaterrec{};
    setProjectModifiedFlags(PM_ALL, 0);
  }
  void TearDown() override {
    xyDeleteAllSeries();
    adSimulation() = adhsimrec{};
    daSetProjectSaver({});
    setProjectModifiedFlags(PM_ALL, 0);
  }
  // A simulation with one set of each kind, a condition on a series of the ADH list.
  static void fillSimulation() {
    adhsimrec& sim = adSimulation();
    sim.nodeSets.push_back({{1, 2}, 1, "in"});
    sim.faceSets.push_back({{0}, {1}, 2, "top"});
    // The pair repeats element 1 and face 0 of the face set above, because the two lists must stay
    // in step.
    sim.faceSetFaceLists.push_back({{1, 0}});
    sim.edgeSets.push_back({{{1, 2}}, 3, "rim"});
    adhbcrec bc;
    bc.type = 1;
    bc.nodeSetId = 1;
    // The series goes into the ADH list, where the tests look to see whether it was removed with
    // the simulation.
    bc.series1 = xyNewSeries(kAdhSeriesList, {0, 1}, {2, 3}, "p");
    sim.bcs.push_back(bc);
  }
  // One tetrahedron is the smallest mesh that gives node flags, with 4 nodes and therefore 4
  // bytes.
  static void buildTetrahedron(GlobalMesh& mesh) {
    mesh.element(mesh.nodes({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 10}}), 1);
    mesh->UpdateIds();
  }
  RecordingUserInterface ui;
};

TEST_F(AdhSimulationTest, NewDiscardsTheOldSimulationAndKeepsTheSolver) {
  GlobalMesh mesh{me3DMesh()};
  buildTetrahedron(mesh);
  adNewSimulation();
  fillSimulation();
  adSimulation().groundwater = true;
  adSimulation().name = "old.ads";
  // Filling the record may leave flags set, so they are cleared to show that the second New marks
  // the project itself.
  setProjectModifiedFlags(PM_ALL, 0);

  EXPECT_TRUE(adNewSimulation());
  const adhsimrec& sim = adSimulation();
  EXPECT_TRUE(sim.exists);
  // The chosen solver outlives New, while the file name does not, so a save cannot go to the old
  // file by its name.
  EXPECT_TRUE(sim.groundwater);
  EXPECT_TRUE(sim.name.empty());
  EXPECT_FALSE(adAnySetExists());
  EXPECT_TRUE(sim.bcs.empty());
  EXPECT_TRUE(sim.faceSetFaceLists.empty());
  std::vector<int> series;
  xyGetSeriesInList(kAdhSeriesList, series);
  EXPECT_TRUE(series.empty());
  EXPECT_NE(testProjectModifiedFlags(PM_ADH), 0);
  ASSERT_TRUE(sim.nodeFlags.has_value());
  // One zero byte for each of the four nodes: flags are made afresh and sized to the mesh.
  EXPECT_EQ(*sim.nodeFlags, std::vector<unsigned char>(4, 0));
}

TEST_F(AdhSimulationTest, ANewProjectStartsWithoutTheSimulationItsSolverOrItsFiles) {
  GlobalMesh mesh{me3DMesh()};
  buildTetrahedron(mesh);
  adNewSimulation();
  fillSimulation();
  adSimulation().groundwater = true;
  adSimulation().folder = "/f/";
  adSimulation().name = "old.ads";
  // The known edges are kept apart from the set lists and need clearing of their own in a reset.
  adKnownEdges() = {{1, 2}};
  daResetDeletions();
  // The ADH reset must be installed before daDeleteAllData, which is then expected to reach the
  // ADH data without a direct call.
  adInstallProjectReset();

  daDeleteAllData(0);
  daResetDeletions();
  const adhsimrec& sim = adSimulation();
  // Here the solver goes as well, unlike after New or Delete.
  EXPECT_FALSE(sim.exists || sim.groundwater || adAnySetExists() || sim.nodeFlags.has_value());
  EXPECT_TRUE(sim.bcs.empty());
  EXPECT_EQ(sim.folder + sim.name, "");
  EXPECT_TRUE(adKnownEdges().empty()) << "the next mesh's edges with these ids can go into a set";
  std::vector<int> series;
  xyGetSeriesInList(kAdhSeriesList, series);
  EXPECT_TRUE(series.empty());
}

TEST_F(AdhSimulationTest, DeleteLeavesOnlySolverFolderAndName) {
  GlobalMesh mesh{me3DMesh()};
  buildTetrahedron(mesh);
  adNewSimulation();
  fillSimulation();
  adSimulation().groundwater = true;
  adSimulation().folder = "/f/";
  adSimulation().name = "a.ads";
  // The display is marked clean first, so the dirty edge symbols checked below come from the
  // delete.
  adSetDisplayDirty(false);
  // With a mesh, a simulation and sets the command is enabled, which gives the later refusal its
  // meaning.
  EXPECT_TRUE(adIsMenuItemEnabled(AD_CMD_VIEW_SETS));

  adDeleteSimulation();
  const adhsimrec& sim = adSimulation();
  EXPECT_FALSE(sim.exists);
  EXPECT_FALSE(sim.nodeFlags.has_value());
  EXPECT_TRUE(sim.faceSetFaceLists.empty());
  EXPECT_TRUE(sim.bcs.empty());
  EXPECT_TRUE(sim.groundwater);
  EXPECT_EQ(sim.folder, "/f/");
  EXPECT_EQ(sim.name, "a.ads");
  EXPECT_TRUE(adSimulation().dispOpts.At(AD_ATT_EDGE_SETS).IsDirty());
  for (int command : {AD_CMD_VIEW_SETS, AD_CMD_BOUNDARY_CONDITIONS, AD_CMD_DELETE_SIMULATION, AD_CMD_RUN})
    EXPECT_FALSE(adIsMenuItemEnabled(command)) << command;
  EXPECT_TRUE(adIsMenuItemEnabled(AD_CMD_NEW_SIMULATION));

  // New after Delete starts with an empty face list too, so the lists are in step again.
  adNewSimulation();
  EXPECT_TRUE(adSimulation().faceSetFaceLists.empty());
}

TEST_F(AdhSimulationTest, NewWithoutA3DMeshLeavesNoNodeFlags) {
  // No mesh is built here, so there are no nodes to size the flags by. New still succeeds and the
  // optional stays empty.
  EXPECT_TRUE(adNewSimulation());
  EXPECT_TRUE(adSimulation().exists);
  EXPECT_FALSE(adSimulation().nodeFlags.has_value());
  // Without mesh nodes nothing of the simulation's is offered; Run and Read Solution never are.
  for (int command : {AD_CMD_RUN, AD_CMD_DELETE_SIMULATION, AD_CMD_READ_SOLUTION})
    EXPECT_FALSE(adIsMenuItemEnabled(command)) << command;
}

TEST_F(AdhSimulationTest, AFemwaterSimulationExcludesNewAndRun) {
  GlobalMesh mesh{me3DMesh()};
  buildTetrahedron(mesh);
  adNewSimulation();
  fillSimulation();
  // The ADH simulation with its sets stays in place, so the FEMWATER flag alone turns the commands
  // below off.
  fwRecord().exists = true;
  for (int command : {AD_CMD_NEW_SIMULATION, AD_CMD_RUN, AD_CMD_VIEW_SETS, AD_CMD_BOUNDARY_CONDITIONS})
    EXPECT_FALSE(adIsMenuItemEnabled(command)) << command;
  // Delete remains enabled, which leaves a way out when both simulations exist.
  EXPECT_TRUE(adIsMenuItemEnabled(AD_CMD_DELETE_SIMULATION));
  fwRecord().exists = false;
}

TEST_F(AdhSimulationTest, LookupsReachTheFirstSetOfAnId) {
  adhsimrec& sim = adSimulation();
  sim.nodeSets = {{{1}, 4, "first"}, {{2}, 4, "second"}};
  sim.faceSets = {{{1}, {7}, 5, "f"}};
  sim.edgeSets = {{{{3, 4}}, 6, "e"}};
  // The adGet functions fill the caller's record and return whether the id was found; the adFind
  // functions return a position or -1.
  adhnodesetrec node;
  ASSERT_TRUE(adGetNodeSet(4, node));
  EXPECT_EQ(node.name, "first");
  EXPECT_EQ(adFindNodeSet(4), 0);
  EXPECT_EQ(adFindFaceSet(5), 0);
  EXPECT_EQ(adFindEdgeSet(6), 0);
  // Id 0 is what a condition holds for the set kinds it does not use, so it must not match a set.
  for (int missing : {0, 9}) {
    EXPECT_EQ(adFindNodeSet(missing), -1);
    adhfacesetrec face;
    adhedgesetrec edge;
    EXPECT_FALSE(adGetFaceSet(missing, face));
    EXPECT_FALSE(adGetEdgeSet(missing, edge));
  }
  adhedgesetrec edge;
  ASSERT_TRUE(adGetEdgeSet(6, edge));
  EXPECT_EQ(edge.edges, (std::vector<std::pair<int, int>>{{3, 4}}));
}

}  // namespace
