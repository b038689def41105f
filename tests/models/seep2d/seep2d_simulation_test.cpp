// The life of the SEEP2D simulation: New Simulation's refusals, its save question and what it
// keeps, Delete Simulation, and the reset when the 2D mesh goes.
#include <gtest/gtest.h>

#include "Seep2dProfile.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "models/seep2d/Seep2dMenu.h"
#include "support/SubdomainMeshes.h"

namespace {

using Seep2dSimulationTest = Seep2dTest;

// Starts, replaces and deletes the simulation on the global mesh and checks the records left
// behind. Messages and questions go through the test's ui: an answer is queued before the call
// that asks, and texts() gives what was shown. A refused or cancelled call must leave the state as
// it was, while a completed one clears conditions, edges and file names.
TEST_F(Seep2dSimulationTest, NewSimulationNeedsAPlainMesh) {
  EXPECT_FALSE(spNewSimulation());
  EXPECT_EQ(texts(), std::vector<std::string>{"You must have a 2D mesh to use SEEP2D. Aborting."});
  EXPECT_FALSE(spSimulationExists());
  ASSERT_NO_FATAL_FAILURE(buildTwoSquares(me2DMesh(), "left", "right"));
  me2DMesh().subdomains->Show(0, &me2DMesh());
  // Without nodes the refusal would be the one for a missing mesh, so this makes sure that the
  // next one is caused by the subdomains.
  ASSERT_GT(me2DMesh().nodes.numNodes, 0);
  EXPECT_FALSE(spNewSimulation());
  EXPECT_EQ(texts().back(), "SEEP2D can not be used with a 2D mesh that has subdomains. Aborting.");
  EXPECT_FALSE(spSimulationExists());
}

TEST_F(Seep2dSimulationTest, NewSimulationKeepsTheOptionsAndStartsWithoutConditions) {
  buildProfile();
  // A reference to the global record, so the checks after the call read what New Simulation left
  // in it.
  seep2danalysisrec& a = spAnalysis();
  a.title = "Levee", a.datum = 3.5, a.unitWeight = 9.81, a.modelType = SEEP_UNCONFINED;
  a.unconfinedModel = SEEP_VAN_GENUCHTEN, a.problemType = 1, a.computeFlowLines = 0;
  condition(1, SEEP_BC_HEAD, 10.0);
  spNewMeshEdge(spGetMeshEdges());
  // Leftover names that must not survive: the folder becomes empty and the geometry name returns
  // to seep2d.geo.
  spFiles().folder = "/somewhere/", spFiles().geometry = "old.geo";
  ASSERT_TRUE(spNewSimulation());
  EXPECT_TRUE(spSimulationExists());
  EXPECT_EQ(a.title, "Levee");
  EXPECT_EQ(a.datum, 3.5);
  EXPECT_EQ(a.unitWeight, 9.81);
  EXPECT_EQ(a.modelType, SEEP_UNCONFINED);
  EXPECT_EQ(a.unconfinedModel, SEEP_VAN_GENUCHTEN);
  EXPECT_EQ(a.problemType, 1);
  EXPECT_FALSE(nodeId(1)->seep2dBc);
  EXPECT_EQ(edgeCount(), 0);
  EXPECT_EQ(spBaseMaterial(), mlGetDefaultMaterialId());
  EXPECT_EQ(spFiles().folder, "");
  EXPECT_EQ(spFiles().superFile, "");
  EXPECT_EQ(spFiles().geometry, "seep2d.geo");
  EXPECT_TRUE(texts().empty());
}

TEST_F(Seep2dSimulationTest, UnsavedChangesAreAskedForAndCancelKeepsEverything) {
  buildProfile();
  ASSERT_TRUE(spNewSimulation());
  condition(2, SEEP_BC_FLOW_RATE, 1.0);
  setProjectModifiedFlags(PM_SEEP2D, 1);
  ui.queueAnswer(IDCANCEL);
  EXPECT_FALSE(spNewSimulation());
  EXPECT_EQ(texts().back(), "Do you want to save the changes you made to SEEP2D simulation before deleting?");
  EXPECT_TRUE(nodeId(2)->seep2dBc);
  EXPECT_TRUE(testProjectModifiedFlags(PM_SEEP2D));
  // A cancelled deletion returns -1, where a cancelled New Simulation returns false.
  ui.queueAnswer(IDCANCEL);
  EXPECT_EQ(spDeleteSimulation(), -1);
  EXPECT_TRUE(spSimulationExists());
  spFiles().folder = "/no/such/folder/";  // Yes, but the save cannot be written
  spFiles().superFile = "site.sup";
  ui.queueAnswer(IDYES);
  // A failed save counts like a cancel: deletion stops with -1 and the conditions stay, so unsaved
  // work is not lost.
  EXPECT_EQ(spDeleteSimulation(), -1);
  EXPECT_TRUE(spSimulationExists());
  EXPECT_TRUE(nodeId(2)->seep2dBc);
  // No discards the changes without saving, so deletion returns 0 and clears the modified flag
  // along with the conditions.
  ui.queueAnswer(IDNO);
  EXPECT_EQ(spDeleteSimulation(), 0);
  EXPECT_FALSE(spSimulationExists());
  EXPECT_FALSE(nodeId(2)->seep2dBc);
  EXPECT_FALSE(testProjectModifiedFlags(PM_SEEP2D));
}

TEST_F(Seep2dSimulationTest, DeletingTheMeshEndsTheSimulation) {
  buildProfile();
  ASSERT_TRUE(spNewSimulation());
  spFiles().dataset = "dam.ssl";
  // The edge refers to nodes that the mesh owns, so it has to go when the mesh is deleted.
  meshedgerec* edge = spNewMeshEdge(spGetMeshEdges());
  edge->node1 = nodeId(1), edge->node2 = nodeId(2);
  daDelete2DMeshData();
  EXPECT_FALSE(spSimulationExists());
  EXPECT_EQ(spGetMeshEdges(), nullptr);
  EXPECT_EQ(spFiles().dataset, "seep2d.ssl");
}

TEST_F(Seep2dSimulationTest, TheMenuFollowsTheMeshAndTheSimulation) {
  // The states come in the order of spMenuCommands(), so each expected vector also fixes the
  // number of commands at ten.
  const auto enabled = [] {
    std::vector<bool> states;
    for (int command : spMenuCommands()) states.push_back(spIsMenuItemEnabled(command));
    return states;
  };
  // New, Delete, Analysis Options, Node BC, Flux BC, Delete BC, Material Properties, Run, Read Solution,
  // Display Options.
  EXPECT_EQ(enabled(), std::vector<bool>(10, false));
  buildProfile();
  EXPECT_EQ(enabled(), (std::vector<bool>{true, false, false, false, false, false, false, false, false, false}))
      << "the material properties wait for the simulation, as every item but New does";
  ASSERT_TRUE(spNewSimulation());
  EXPECT_EQ(enabled(), std::vector<bool>(10, true));
}

}  // namespace
