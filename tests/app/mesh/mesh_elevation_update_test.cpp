// Before a conversion or a save reads elevations, the program brings the meshes' elevation datasets
// up to date: a mesh with nodes but none gets one; the 3D mesh's is rebuilt after an edit, the 2D
// mesh's edit is left to the rebuild its display makes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/mesh/MeshModule.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tools/ElevationUpdates.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "support/ProjectMeshesTest.h"

namespace {

class MeshElevationUpdateTest : public ProjectMeshesTest {
 protected:
  void SetUp() override {
    ProjectMeshesTest::SetUp();
    meInstallMeshModule();
  }
  static std::vector<float> valuesOf(functionrec* dataset) {
    std::vector<float> values;
    std::vector<unsigned char> active;
    EXPECT_TRUE(dataset->GetScalarValues(0, values, active));
    return values;
  }
};

TEST_F(MeshElevationUpdateTest, ElevationDatasetsAreMadeAndTheEdited3DMeshOnesRebuilt) {
  const struct {
    bool is2D;
    bool rebuiltAfterEdit;
  } cases[] = {{true, false}, {false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.is2D ? "2D mesh" : "3D mesh");
    GlobalMesh& mesh = c.is2D ? mesh2D : mesh3D;
    mesh.nodes({{0, 0, 1}, {1, 0, 2}, {0, 1, 3}});
    fnUpdateElevationFunctions();
    functionrec* elevation = mesh->nodes.scalarDataSets.secondActive();
    ASSERT_NE(elevation, nullptr) << "a mesh with nodes but no elevation dataset gets one";
    EXPECT_EQ(elevation->GetName(), "default");
    EXPECT_EQ(valuesOf(elevation), (std::vector<float>{1, 2, 3}));
    const std::string built = elevation->GetFilePath();

    fnUpdateElevationFunctions();
    EXPECT_EQ(elevation->GetFilePath(), built) << "an unedited mesh keeps its dataset as it is";

    mesh->nodes.first->z = 5;
    mesh->nodes.elevationPending = true;
    fnUpdateElevationFunctions();
    EXPECT_EQ(elevation->GetFilePath() != built, c.rebuiltAfterEdit);
    EXPECT_EQ(valuesOf(elevation).front(), c.rebuiltAfterEdit ? 5.0f : 1.0f);
    EXPECT_EQ(mesh->nodes.elevationPending, !c.rebuiltAfterEdit);
    deleteBothMeshes();
  }
}

// The 1D mesh keeps the z its points were made with: it only gets the dataset it lacks, which is
// then the dataset the mesh shows.
TEST_F(MeshElevationUpdateTest, A1DMeshWithoutItsElevationDatasetGetsOne) {
  auto made = std::make_unique<E1DMeshWASH>();
  made->AddPoint(0, 0, 4);
  made->AddPoint(1, 0, 6);
  made->AddSegment(0, 1);
  E1DMesh* mesh = made.get();
  meSet1DMesh(std::move(made));
  fnUpdateElevationFunctions();
  functionrec* elevation = mesh->nodeDataSets.secondActive();
  ASSERT_NE(elevation, nullptr);
  EXPECT_EQ(elevation->GetName(), "elevation");
  EXPECT_EQ(valuesOf(elevation), (std::vector<float>{4, 6}));
  EXPECT_EQ(mesh->nodeDataSets.GetActive(false), elevation);
  const std::string built = elevation->GetFilePath();
  fnUpdateElevationFunctions();
  EXPECT_EQ(mesh->nodeDataSets.count(), 1);
  EXPECT_EQ(elevation->GetFilePath(), built);
  meDelete1DMesh();
}

}  // namespace
