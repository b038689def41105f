// The SEEP2D simulation through a project save and open: its files are written beside the project,
// and opening the project puts the conditions back on the mesh the project holds.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/tools/MeshNodeElevation.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/edit/NodeDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "io/project/FileSavingDefaults.h"
#include "io/project/groups/MeshGroups.h"
#include "io/project/groups/ModelFiles.h"
#include "io/project/groups/ProjectGroupsInstall.h"
#include "models/seep2d/MeshEdges.h"
#include "models/seep2d/Seep2dConditions.h"
#include "models/seep2d/Seep2dSimulation.h"
#include "models/seep2d/Seep2dSuperFile.h"
#include "support/ProjectRoundTrip.h"

namespace {

// Fixture that carries a small 2D mesh and its SEEP2D simulation through the project's save and
// read. The mesh, the analysis options and the file names are global records, so dropObjects
// empties them and installObjects registers the mesh groups and SEEP2D with the project. Each test
// builds the mesh, starts a simulation, sets the project path and saves, then checks the files on
// disk or the records after reading.
class Seep2dProjectTest : public ProjectRoundTripTest {
 protected:
  Seep2dProjectTest() : ProjectRoundTripTest("seep2d") {}
  void dropObjects() override {
    daDelete2DMeshData();
    spAnalysis() = seep2danalysisrec{};
    spFiles() = seep2dsimfiles{};
  }
  void installObjects() override {
    daInstallProjectGroups();
    daInstallMeshProjectGroups();
    spInstallSeep2D();
  }
  void TearDown() override {
    // The model file writers, the mesh deletion follower and the node deletion reset are global,
    // so they are cleared here to keep them from reaching the next test in the same process.
    ProjectRoundTripTest::TearDown();
    daResetModelFileWriters();
    daSet2DMeshDeletionFollower({});
    meSet2DNodeDeletionReset({});
  }
  // Two triangles over the unit square, nodes 1..4 counter-clockwise from the origin.
  static void buildMesh() {
    meshrec& mesh = me2DMesh();
    noderec* n[4];
    const double xy[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
      n[i] = noNewNode(&mesh.nodes, true, false);
      n[i]->x = xy[i][0], n[i]->y = xy[i][1];
    }
    // The triangles 1-2-3 and 1-3-4 share the diagonal from (0,0) to (1,1), and both run
    // counter-clockwise.
    for (const auto& corners : {std::vector<noderec*>{n[0], n[1], n[2]}, std::vector<noderec*>{n[0], n[2], n[3]}}) {
      elementrec* e = nullptr;
      elNewElement(&mesh.elements, &e, 1, 3, -1);
      // The corners must be in place before the next two calls, which get nothing but the element
      // to work from.
      for (int k = 0; k < 3; ++k) e->nodes[k] = corners[k];
      noAddElementToNodes(e);
      elComputeCentroid(e);
    }
    mesh.UpdateIds();
    mesh.GetTreeItem();
    noBuildNodeElevationFunction(&mesh);
  }
  static noderec* node(int id) { return noFindNodeById(&me2DMesh().nodes, id); }
};

TEST_F(Seep2dProjectTest, TheConditionsComeBackOnTheProjectsMesh) {
  buildMesh();
  mlEnsureMaterial(1);
  ASSERT_TRUE(spNewSimulation());
  spAnalysis().title = "Saved";
  // Only the value is set on node 1, so the later check for SEEP_BC_HEAD also pins the default
  // type of a new condition.
  spiEnsureNodeBC(node(1), "test")->value = 4.0;
  spiEnsureNodeBC(node(3), "test")->type = SEEP_BC_FLOW_RATE;
  meshedgerec* edge = spNewMeshEdge(spGetMeshEdges());
  edge->node1 = node(3), edge->node2 = node(4), edge->value = 0.5;
  // Raised explicitly, so that finding it clear after the save shows that the save cleared it.
  setProjectModifiedFlags(PM_SEEP2D, 1);
  daSetProjectPath(path("levee.h5"));
  ASSERT_TRUE(save(path("levee.h5")));
  EXPECT_TRUE(std::filesystem::exists(folder / "levee_SEEP2D" / "levee.sps"));
  EXPECT_TRUE(std::filesystem::exists(folder / "levee_SEEP2D" / "levee.s2d"));
  EXPECT_EQ(spGetSuperFilePath(), (folder / "levee_SEEP2D" / "levee.sps").string());
  EXPECT_FALSE(testProjectModifiedFlags(PM_SEEP2D));

  ASSERT_TRUE(read(path("levee.h5")));
  ASSERT_EQ(me2DMesh().nodes.numNodes, 4);
  ASSERT_EQ(me2DMesh().elements.count, 2) << "the project's mesh is kept, none is read from the input file";
  EXPECT_TRUE(spSimulationExists());
  EXPECT_EQ(spAnalysis().title, "Saved");
  ASSERT_TRUE(node(1)->seep2dBc);
  EXPECT_EQ(node(1)->seep2dBc->type, SEEP_BC_HEAD);
  EXPECT_EQ(node(1)->seep2dBc->value, 4.0);
  EXPECT_EQ(node(3)->seep2dBc->type, SEEP_BC_FLOW_RATE);
  EXPECT_FALSE(node(2)->seep2dBc);
  ASSERT_TRUE(spGetMeshEdges());
  // This compares pointers: the edge must refer to the node of the mesh now in memory, not merely
  // to an equal id.
  EXPECT_EQ(spGetMeshEdges()->node1, node(3));
  EXPECT_EQ(spGetMeshEdges()->value, 0.5);
}

// Without model subfolders a new simulation is written beside the project under the project's name.
TEST_F(Seep2dProjectTest, WithoutSubfoldersTheFilesLieBesideTheProject) {
  buildMesh();
  ASSERT_TRUE(spNewSimulation());
  daSetModelSubfolders(false);
  daSetProjectPath(path("levee.h5"));
  // The result is kept and the global subfolder setting restored before the assertion, because a
  // failing ASSERT leaves the test at once and would carry the setting into later tests.
  const bool saved = save(path("levee.h5"));
  daSetModelSubfolders(true);
  ASSERT_TRUE(saved);
  EXPECT_TRUE(std::filesystem::exists(folder / "levee.sps"));
  EXPECT_TRUE(std::filesystem::exists(folder / "levee.s2d"));
  EXPECT_EQ(spGetSuperFilePath(), (folder / "levee.sps").string());
}

}  // namespace
