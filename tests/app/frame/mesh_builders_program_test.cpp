// Meshes built from grids, TINs and scatter sets in the running program: each command makes its
// mesh, lists the mesh's root in the explorer and draws it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <filesystem>
#include <fstream>

#include "RunningProgramFixture.h"
#include "app/ui/graphics/MainGraphicsWindow.h"
#include "core/geometry/TriList.h"
#include "data/materials/MaterialZones.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "edit/selection/TinSelections.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/Tin.h"

namespace {

constexpr int kGridTo2DMesh = 37144, kGridTo3DMesh = 37205, kTinTo2DMesh = 37932, kScatterToMeshNodes = 37184;

class MeshBuildersProgramTest : public RunningProgramFixture {
 protected:
  // The meshes go while the program and its explorer still run, as the next test starts without them.
  void TearDown() override {
    daDelete2DMeshData();
    daDelete3DMeshData();
    RunningProgramFixture::TearDown();
    if (!file.empty()) std::filesystem::remove(file);
  }
  // Starts the program on a file of the given text, or on nothing.
  void startWith(const std::string& text) {
    if (text.empty()) return start({"zelt"});
    file = std::filesystem::temp_directory_path() /
           ("zelt-mesh-builders-" + std::to_string(QCoreApplication::applicationPid()) + ".txt");
    std::ofstream(file) << text;
    start({"zelt", "-f", file.string()});
  }
  // The next question is answered with the button of that text.
  static void answerNext(const QString& button) {
    whenModal([button](QWidget* dialog) {
      if (auto* box = qobject_cast<QMessageBox*>(dialog))
        for (QAbstractButton* b : box->buttons())
          if (b->text().remove('&') == button) return b->click();
      dialog->close();
    });
  }
  bool listShown(const char* name) {
    const drDisplayList* list = app->frame()->graphicsWindow()->graphics().record().lists.find(name);
    return list && list->shown;
  }
  std::filesystem::path file;
};

TEST_F(MeshBuildersProgramTest, GridTo2DMeshMeshesTheGridsCellsAndDrawsThem) {
  startWith("");
  gridcreaterec p;
  p.is2D = 1;
  p.numCellsX = 3, p.numCellsY = 2;
  p.lengthX = 30.0, p.lengthY = 20.0;
  ge2DGrid().gridType = kMeshCentred;
  ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
  runInModule(MK_GRID2D, kGridTo2DMesh);
  ASSERT_TRUE(processUntil([] { return me2DMesh().elements.count == 6; })) << me2DMesh().elements.count;
  EXPECT_EQ(me2DMesh().nodes.numNodes, 12);
  EXPECT_TRUE(ptModuleRootExists(MK_MESH2D));
  EXPECT_TRUE(processUntil([this] { return listShown("2dMesh_Cells"); }));
  daDelete2DGridData();
}

// The grid is kept (No to "Delete existing 3D grid data?"); the mesh's material zone has its
// boundary triangles and the mesh is drawn.
TEST_F(MeshBuildersProgramTest, GridTo3DMeshBuildsHexahedraAndDrawsTheirZones) {
  startWith("");
  ge3DGrid().gridType = kMeshCentred;
  ASSERT_TRUE(fdiBuildUnit3DGrid(3, 2, 2));
  answerNext("No");
  runInModule(MK_GRID3D, kGridTo3DMesh);
  ASSERT_TRUE(processUntil([] { return me3DMesh().elements.count == 12; })) << me3DMesh().elements.count;
  EXPECT_EQ(ge3DGrid().NumCells(), 12) << "the grid stays";
  EXPECT_TRUE(ptModuleRootExists(MK_MESH3D));
  const materialzone* zone = me3DMesh().materialZones.get();
  ASSERT_NE(zone, nullptr);
  ASSERT_NE(zone->trilist, nullptr);
  EXPECT_GT(zone->trilist->numTriangles, 0);
  EXPECT_TRUE(processUntil([this] { return listShown("3dMesh_Elements"); }));
  daDelete3DGridData(0);
}

TEST_F(MeshBuildersProgramTest, TinTo2DMeshMeshesTheSelectedTin) {
  startWith(
      "TIN\nBEGT\nTNAM \"five\"\nMAT 1\nVERT 5\n0 0 0 0\n10 0 0 0\n10 10 0 0\n0 10 0 0\n5 5 1 0\n"
      "TRI 3\n1 2 5\n2 3 5\n3 4 5\nENDT\n");
  ASSERT_TRUE(processUntil([] { return tnGetTins().size() == 1; }));
  seInsertTinIntoSelectedTins(tnGetTins().front(), false, true);
  runInModule(MK_TIN, kTinTo2DMesh);
  ASSERT_TRUE(processUntil([] { return me2DMesh().elements.count == 3; })) << me2DMesh().elements.count;
  EXPECT_EQ(me2DMesh().nodes.maxNodeId, 5);
  EXPECT_TRUE(ptModuleRootExists(MK_MESH2D));
  EXPECT_TRUE(processUntil([this] { return listShown("2dMesh_Cells"); }));
}

// A user with one TIN means that TIN, selected or not.
TEST_F(MeshBuildersProgramTest, TheOnlyTinBecomesThe2DMeshWithoutASelection) {
  startWith("TIN\nBEGT\nTNAM \"one\"\nMAT 1\nVERT 3\n0 0 0 0\n10 0 0 0\n0 10 0 0\nTRI 1\n1 2 3\nENDT\n");
  ASSERT_TRUE(processUntil([] { return tnGetTins().size() == 1; }));
  runInModule(MK_TIN, kTinTo2DMesh);
  EXPECT_TRUE(processUntil([] { return me2DMesh().elements.count == 1; })) << me2DMesh().elements.count;
}

// The set is kept (No to "Delete existing 2D scattered data?").
TEST_F(MeshBuildersProgramTest, ScatterPointsBecomeTheNodesOfThe2DMesh) {
  startWith("SCAT2D\nBEGSET\nACTIVESET\nXYD 4 heads 1 head\n0 0 5\n100 0 6\n50 80 7\n50 20 8\nENDSET\n");
  ASSERT_TRUE(processUntil([] { return scGet2DScatterList().count == 1; }));
  answerNext("No");
  runInModule(MK_SCAT2D, kScatterToMeshNodes);
  ASSERT_TRUE(processUntil([] { return me2DMesh().nodes.numNodes == 4; })) << me2DMesh().nodes.numNodes;
  EXPECT_EQ(me2DMesh().elements.count, 0);
  EXPECT_EQ(scGet2DScatterList().count, 1) << "the set stays";
  EXPECT_TRUE(ptModuleRootExists(MK_MESH2D));
  EXPECT_TRUE(processUntil([this] { return listShown("2dMesh_Nodes"); }));
}

}  // namespace
