// Another dataset or time step chosen for the 1D mesh redraws its lists, which read the values of the
// active dataset as they are built; a mesh of fewer than two points has nothing to show them on.
#include <gtest/gtest.h>

#include <memory>

#include "app/mesh/MeshModule.h"
#include "core/drawing/DispAtt.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "support/ProjectMeshesTest.h"

namespace {

class OneDMeshDataSetRefreshTest : public ProjectMeshesTest {
 protected:
  void SetUp() override {
    ProjectMeshesTest::SetUp();
    meInstallMeshModule();
  }
  void TearDown() override {
    meDelete1DMesh();
    ProjectMeshesTest::TearDown();
  }
};

TEST_F(OneDMeshDataSetRefreshTest, AChosenDatasetRedrawsTheListsOfAMeshOfTwoPointsOrMore) {
  const struct {
    int points;
    bool vector, redrawn;
  } cases[] = {{2, false, true}, {2, true, true}, {1, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.points << " points, vector " << c.vector);
    auto made = std::make_unique<E1DMeshWASH>();
    for (int i = 0; i < c.points; ++i) made->AddPoint(i, 0, 0);
    if (c.points > 1) made->AddSegment(0, 1);
    meSet1DMesh(std::move(made));
    EMesh1DDispOpts& o = mdGet1DMeshDispOpts();
    // A mesh deleted before marks every list of the scene for rebuilding.
    dpSetRebuildAll(0);
    mdSet1DMeshDispAttsChanged(false);
    fnRefreshActiveFunction(c.vector, MK_MESH1D);
    EXPECT_EQ(o.contours.IsDirty() != 0, c.redrawn);
    EXPECT_EQ(o.scalarValue.IsDirty() != 0, c.redrawn);
    EXPECT_EQ(o.vectors.IsDirty() != 0, c.redrawn);
    meDelete1DMesh();
  }
}

}  // namespace
