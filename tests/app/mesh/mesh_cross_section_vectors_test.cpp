// A section cut through the 3D mesh carries the vectors of the mesh's active vector dataset and
// follows each vector dataset chosen afterwards.
#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <vector>

#include "app/mesh/MeshModule.h"
#include "core/geometry/TriList.h"
#include "data/FileBackedDataSets.h"
#include "data/tools/items/DataSetItems.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/xsect/XSectFixture.h"
#include "geom/xsect/XSectPolylineCuts.h"
#include "geom/xsect/records/XSection.h"
#include "io/project/groups/MeshGroups.h"

namespace {

// Checks that choosing a vector dataset reaches what is drawn from it: the section cut through the
// 3D mesh and the arrows of both meshes. Each test starts from freshly built stacked hexahedra in
// the global 3D mesh; showNodeVectors then adds a dataset and refreshes the active one, and
// cutAcross makes the section. Sections are deleted before the mesh they were cut from is reset.
class MeshCrossSectionVectorsTest : public XSectTest {
 protected:
  void SetUp() override {
    meInstallMeshModule();
    me3DMesh().Reset();
    xsTestStackedHexahedra();
  }
  void TearDown() override {
    xsDeleteAllXSections();
    me3DMesh().Reset();
  }
  // A vector dataset of one vector at every node, active and refreshed as a click on it does.
  static void showNodeVectors(EVector3f vector) {
    functionlisttype& list = me3DMesh().nodes.vectorDataSets;
    VectorSteps steps;
    steps.name = "flow";
    // The same vector at every node means that interpolation gives that vector at any cut point,
    // so the checks need no positions.
    steps.values.emplace_back(static_cast<std::size_t>(me3DMesh().nodes.numNodes), vector);
    steps.times = {0.0};
    steps.minima = steps.maxima = {0.0f};
    ASSERT_NE(fnNewFunctionToVectorList(&list, MESH_KIND_3D, steps, nullptr, nullptr, nullptr), nullptr);
    fnRefreshActiveFunction(true, MESH_KIND_3D);
  }
  static void cutAcross() {
    const IntPoint2d points[] = {screenOf(-5, 5), screenOf(15, 5)};
    xsCutMeshAlongPolyline(points, 2);
  }
};

TEST_F(MeshCrossSectionVectorsTest, ASectionTakesTheVectorsOfEachVectorDataSetChosen) {
  const EVector3f chosen[] = {{1, 2, 3}, {-4, 0.5f, 6}, {0, 0, -2}};
  for (std::size_t i = 0; i < std::size(chosen); ++i) {
    const EVector3f& v = chosen[i];
    SCOPED_TRACE(i);
    showNodeVectors(v);
    // The section is cut only once, after the first dataset. In the later passes the refresh has
    // to bring an existing section up to date.
    if (i == 0) cutAcross();
    ASSERT_EQ(xsGetXSectionCount(), 1);
    xsectrec* section = xsGetFirstXSection();
    // The value -1 has every bit set, so everything in the section is marked. Setting the flags to
    // 0 at the end of the pass makes the next refresh mark them again.
    EXPECT_EQ(section->displayFlags, -1) << "drawn anew";
    int points = 0;
    for (const xlayerrec* l = section->layers; l; l = l->next) {
      const trilistrec& list = *l->sectionList;
      ASSERT_EQ(list.pointVectors.size(), list.points.size());
      for (const Point3d& p : list.pointVectors) {
        EXPECT_NEAR(p.x, v.x, 1e-6);
        EXPECT_NEAR(p.y, v.y, 1e-6);
        EXPECT_NEAR(p.z, v.z, 1e-6);
      }
      points += static_cast<int>(list.points.size());
    }
    // Without this, a section with no layers or no points would pass, since the loops would
    // compare nothing.
    EXPECT_GT(points, 0);
    section->displayFlags = 0;
  }
}

// A vector dataset chosen for either mesh has its arrows drawn anew.
TEST_F(MeshCrossSectionVectorsTest, AVectorDatasetChosenRebuildsTheArrowsOfEitherMesh) {
  for (const bool is2D : {true, false}) {
    SCOPED_TRACE(is2D ? "2D mesh" : "3D mesh");
    EDispAtt& vectors = is2D ? mdGet2DMeshDispOpts().vectors : mdGet3DMeshDispOpts().vectors;
    // Cleared first, so that a dirty state afterwards can come only from the refresh.
    vectors.SetDirty(0);
    fnRefreshActiveFunction(true, is2D ? MESH_KIND_2D : MESH_KIND_3D);
    EXPECT_TRUE(vectors.IsDirty());
  }
}

}  // namespace
