// Hide, Show and Isolate on the 3D mesh's elements cut the iso-surfaces built from the mesh again, so
// that a surface kept to the shown elements follows what they leave shown.
#include <gtest/gtest.h>

#include <vector>

#include "app/mesh/MeshModule.h"
#include "app/mesh/MeshObjectVisibility.h"
#include "core/geometry/TriList.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "edit/visibility/ObjectVisibility.h"
#include "geom/iso/IsoSurfaceRecords.h"
#include "geom/iso/MeshIsoSurfaces.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "support/ProjectMeshesTest.h"

namespace {

// Cuts one iso-surface from a short row of hexahedra and counts its triangles after the mesh
// changes. The active dataset equals each node's x, so a surface at value v is the plane x = v and
// lies in one known cube. The fixture turns on the iso-surface display and the visible-region
// option and then builds the row; the tests set a value on the first surface record, cut it, and
// let the visibility commands or the mesh deletion act on it. The surface records, display options
// and current tool are global, so teardown puts them back.
constexpr int kColumns = 4;
constexpr int kMesh3DModule = 6;

class MeshVisibilityIsoTest : public ProjectMeshesTest {
 protected:
  void SetUp() override {
    ProjectMeshesTest::SetUp();
    meInstallMeshVisibility();
    isExchangeIsoSurfaceOptions(2);
    // Initialisation runs only when the records are not allocated yet, because the left side of
    // the || is tested first.
    ASSERT_TRUE(isIsoState.allocated || isInitIsoSurface());
    isIsoOptions.visibleRegionOnly = 1;
    mdGet3DMeshDispOpts().isosurfaces.SetOn(1);
    buildRowOfCubes();
  }
  void TearDown() override {
    tnSetCurrentTool(0);
    mdGet3DMeshDispOpts().isosurfaces.SetOn(0);
    isFreeIsoSurfaces();
    dpClearVisibilityKinds();
    ProjectMeshesTest::TearDown();
  }

  // Unit cubes side by side along x, the active dataset being each node's x.
  void buildRowOfCubes() {
    std::vector<Point3d> points;
    // Each x plane adds four nodes with (y, z) = (0,0), (1,0), (0,1), (1,1), so a node's index is
    // 4 * x + corner; the five planes give 20 nodes.
    for (int x = 0; x <= kColumns; ++x)
      for (const Point3d& p : std::vector<Point3d>{{0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 1}})
        points.push_back({p.x + x, p.y, p.z});
    const std::vector<noderec*> n = mesh3D.nodes(points);
    EDataSetList::ScalarSteps steps;
    steps.name = "x";
    steps.times = {0.0};
    steps.values.emplace_back();
    // The dataset's values are pushed in the order of the nodes, so entry i belongs to node i.
    for (noderec* node : n) {
      node->value = static_cast<float>(node->x);
      steps.values[0].push_back(node->value);
    }
    for (int x = 0; x < kColumns; ++x) {
      auto at = [&](int dx, int corner) { return n[static_cast<std::size_t>(4 * (x + dx) + corner)]; };
      // The z = 0 ring comes first, then the z = 1 ring in the same turn: the first cube takes
      // n[0], n[4], n[5], n[1], then n[2], n[6], n[7], n[3].
      cubes.push_back(
          mesh3D.element({at(0, 0), at(1, 0), at(1, 1), at(0, 1), at(0, 2), at(1, 2), at(1, 3), at(0, 3)}, 1));
    }
    meshrec& mesh = *mesh3D;
    functionrec* values = mesh.nodes.scalarDataSets.NewScalarDataSet(kMesh3DModule, steps, nullptr, nullptr);
    ASSERT_NE(values, nullptr);
    mesh.nodes.scalarDataSets.SetActive(values);
  }

  // A record without a surface counts as zero triangles, so an empty cut and a missing one look
  // alike to the tests.
  static int triangles() {
    const trilistrec* surface = isIsoState.surfaces[0]->surface;
    return surface ? surface->numTriangles : 0;
  }
  static void select(elementrec* element) { element->flags |= ELEMENT_SELECTED; }

  std::vector<elementrec*> cubes;
};

TEST_F(MeshVisibilityIsoTest, TheSurfaceKeepsToTheElementsThatHideShowAndIsolateLeaveShown) {
  // The surface at 0.5 crosses the first cube only.
  isosurfacerec& r = *isIsoState.surfaces[0];
  r.value = 0.5;
  r.rebuild = 1;
  isCreateIsoSurfaces();
  const int whole = triangles();
  ASSERT_GT(whole, 0);

  select(cubes.front());
  dpHideSelected();
  // Nothing here calls isCreateIsoSurfaces again, so the new count shows that the command itself
  // led to the recut.
  EXPECT_EQ(triangles(), 0) << "hide";

  tnSetCurrentTool(kToolSelect3DMeshElements);
  dpShowHidden();
  EXPECT_EQ(triangles(), whole) << "show";

  // The last cube spans x 3 to 4; with it alone shown, no shown element reaches x = 0.5.
  select(cubes.back());
  dpIsolateSelected();
  EXPECT_EQ(triangles(), 0) << "isolate";
}

// Surfaces cut from the 3D mesh go with it, values and all; those of the grid stay.
TEST_F(MeshVisibilityIsoTest, DeletingTheMeshClearsOnlyTheSurfacesCutFromIt) {
  meInstallMeshModule();
  const struct {
    int source;
    bool cleared;
  } cases[] = {{kIsoFromMesh, true}, {kIsoFromGrid, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source == kIsoFromMesh ? "mesh surfaces" : "grid surfaces");
    // The first case deletes the row that SetUp built, so the second has to build its own.
    if (me3DMesh().nodes.numNodes == 0) buildRowOfCubes();
    isosurfacerec& r = *isIsoState.surfaces[0];
    r.value = 0.5;
    r.rebuild = 1;
    isCreateIsoSurfaces();
    ASSERT_GT(triangles(), 0);
    // Both surfaces are really cut from the mesh; only the source recorded afterwards differs,
    // which tests the deletion's choice without needing a grid.
    isIsoState.source = c.source;
    daDelete3DMeshData();
    EXPECT_EQ(r.surface == nullptr, c.cleared);
    EXPECT_EQ(isIsoValueSet(r.value), !c.cleared) << "the value goes with the surface";
    isClearIsoSurfaces();
  }
}

}  // namespace
