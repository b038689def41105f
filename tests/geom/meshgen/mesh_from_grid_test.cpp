// The 2D grid turned into the 2D mesh, by its corners or by its cell centres.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/geometry/TriList.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/materials/MaterialZones.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDefaults.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/record/MeshPointLocation.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/meshgen/MeshFromGrid.h"
#include "platform/RecordingUserInterface.h"

namespace {

// The grids and meshes are reached through global accessors and outlive a test. The fixture clears
// the 2D pair; a test that builds a 3D grid or mesh has to clear those itself.
class MeshFromGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fdiExchange2DGridDefaults(2);
    me2DMesh().Reset();
  }
  void TearDown() override {
    fdiResetGrid(true);
    me2DMesh().Reset();
  }
  // An ASSERT in a helper leaves only the helper, so after a failed build the calling test still
  // runs on. The lengths grow with the counts, 10 for each cell.
  static void buildGrid(int nx, int ny) {
    gridcreaterec p;
    p.is2D = 1;
    p.numCellsX = nx, p.numCellsY = ny;
    p.lengthX = 10.0 * nx, p.lengthY = 10.0 * ny, p.lengthZ = 10.0;
    ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
  }
  // Sums the cross products along the sides, which gives twice the signed area: the square (0,0),
  // (1,0), (1,1), (0,1) gives 0 + 1 + 1 + 0 = 2. A zero area counts as not counter-clockwise.
  static bool counterClockwise(const elementrec* e) {
    double twiceArea = 0.0;
    for (int k = 0; k < e->numNodes; ++k) {
      const noderec* a = e->nodes[static_cast<std::size_t>(k)];
      // The remainder closes the ring, pairing the last node with the first.
      const noderec* b = e->nodes[static_cast<std::size_t>((k + 1) % e->numNodes)];
      twiceArea += a->x * b->y - b->x * a->y;
    }
    return twiceArea > 0.0;
  }
  RecordingUserInterface ui;
};

TEST_F(MeshFromGridTest, CornersGiveOneQuadrilateralPerCell) {
  buildGrid(3, 2);
  ASSERT_TRUE(bmBuild2DMeshFromMeshCenteredGrid(false));
  const meshrec& mesh = me2DMesh();
  // 3 by 2 cells have (3 + 1) * (2 + 1) = 12 corners.
  EXPECT_EQ(mesh.nodes.numNodes, 12);
  EXPECT_EQ(mesh.elements.count, 6);
  int id = 0;
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) EXPECT_EQ(n->id, ++id) << "sorted by id";
  std::vector<int> ids;
  for (const elementrec* e = mesh.elements.head; e; e = e->next) {
    ids.push_back(e->id);
    EXPECT_EQ(e->numNodes, 4);
    EXPECT_TRUE(counterClockwise(e)) << e->id;
  }
  // Sorted first, so the test fixes which ids exist but not the order of the element list.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

// Of two grid datasets the second is active: its copy becomes the mesh's active dataset and each
// node carries its value of the current step, in 2D and in 3D.
TEST_F(MeshFromGridTest, TheCopyOfTheActiveGridDatasetIsActiveAndOnTheNodes) {
  auto addDataSet = [](gridrec& grid, int moduleKind, const char* name, float scale) {
    EDataSetList::ScalarSteps steps;
    steps.name = name;
    steps.values.emplace_back();
    // The values start at 1 like the node ids, so the value at index v - 1 is scale * v and
    // belongs to node v.
    for (int v = 1; v <= grid.NumNodes(); ++v) steps.values[0].push_back(scale * static_cast<float>(v));
    functionrec* d = grid.scalarData.NewScalarDataSet(moduleKind, steps, nullptr, nullptr);
    d->SetCurrentTimestep(0);
    return d;
  };
  struct Case {
    bool is2D;
    meshrec& mesh;
  } cases[] = {{true, me2DMesh()}, {false, me3DMesh()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.is2D);
    gridrec& grid = c.is2D ? ge2DGrid() : ge3DGrid();
    if (c.is2D) {
      buildGrid(3, 2);
    } else {
      grid.gridType = kMeshCentred;
      ASSERT_TRUE(fdiBuildUnit3DGrid(3, 2, 1));
    }
    const int kind = c.is2D ? 4 : 7;
    // The scales tell the datasets apart on the nodes: node 3 would carry 3 from the first and 30
    // from the second.
    addDataSet(grid, kind, "first", 1.0f);
    grid.scalarData.SetActive(addDataSet(grid, kind, "second", 10.0f));
    ASSERT_TRUE(c.is2D ? bmBuild2DMeshFromMeshCenteredGrid(true) : bmBuild3DMeshFromGrid());
    functionrec* active = c.mesh.nodes.scalarDataSets.GetActive(false);
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->GetName(), "second");
    for (const noderec* n = c.mesh.nodes.first.get(); n; n = n->next.get())
      EXPECT_FLOAT_EQ(n->value, 10.0f * static_cast<float>(n->id)) << n->id;
    // Cleared within the loop because the fixture does not touch the 3D grid and mesh.
    c.mesh.Reset();
    fdiResetGrid(c.is2D);
  }
}

TEST_F(MeshFromGridTest, CentresGiveQuadrilateralsBetweenFourCells) {
  buildGrid(3, 2);
  ASSERT_TRUE(bmBuild2DMeshFromCellCenteredGrid());
  const meshrec& mesh = me2DMesh();
  // One node for each of the 6 cells; a quadrilateral needs four cells around it, which leaves (3
  // - 1) * (2 - 1) = 2.
  EXPECT_EQ(mesh.nodes.numNodes, 6);
  EXPECT_EQ(mesh.elements.count, 2);
  for (const elementrec* e = mesh.elements.head; e; e = e->next) EXPECT_TRUE(counterClockwise(e)) << e->id;
}

TEST_F(MeshFromGridTest, ASingleRowOfCellsCannotBeMeshedByCentres) {
  buildGrid(4, 1);
  EXPECT_FALSE(bmBuild2DMeshFromCellCenteredGrid());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Single row or column of cells exist.  Unable to convert to 2D mesh.");
  // A single row would give (4 - 1) * (1 - 1) = 0 quadrilaterals. The refusal must also leave no
  // loose nodes behind in the mesh.
  EXPECT_EQ(me2DMesh().nodes.numNodes, 0);
}

TEST_F(MeshFromGridTest, The3DGridGivesOutwardFacingHexahedra) {
  struct Case {
    int type, nodes, elements;
    double volume;  // of the mesh's outside, from its boundary display list
  } cases[] = {{kMeshCentred, 24, 6, 6.0}, {kCellCentred, 6, 0, 0.0}, {kCellCentred, 12, 2, 2.0}};
  // Advanced by the cell-centred cases only, so they get one layer and then two; the order of the
  // cases matters.
  int layers = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nodes);
    me3DMesh().Reset();
    fdiResetGrid(false);
    ge3DGrid().gridType = c.type;
    ASSERT_TRUE(fdiBuildUnit3DGrid(3, 2, c.type == kMeshCentred ? 1 : layers++));
    ASSERT_TRUE(bmBuild3DMeshFromGrid());
    const meshrec& mesh = me3DMesh();
    EXPECT_EQ(mesh.nodes.numNodes, c.nodes);
    EXPECT_EQ(mesh.elements.count, c.elements);
    // Each hexahedron has unit volume, so the triangles of all zones together must enclose as much
    // as there are elements. Without zones the sum stays 0, as the case without elements expects.
    double volume = 0.0;
    for (const materialzone* zone = mesh.materialZones.get(); zone; zone = zone->next.get())
      volume += soTriListVolume(zone->trilist);
    EXPECT_NEAR(volume, c.volume, 1e-9);
    // Six elements occur only in the mesh-centred case.
    if (c.elements == 6) {
      // One zone, centred on the mean of the cells' centres: the middle of the regular block.
      const materialzone* zone = mesh.materialZones.get();
      ASSERT_NE(zone, nullptr);
      EXPECT_EQ(zone->next, nullptr);
      // The bounds start far outside the grid and the wrong way round, so the first node sets
      // both.
      Point3d low{1e300, 1e300, 1e300}, high{-1e300, -1e300, -1e300};
      for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) {
        low = {std::min(low.x, n->x), std::min(low.y, n->y), std::min(low.z, n->z)};
        high = {std::max(high.x, n->x), std::max(high.y, n->y), std::max(high.z, n->z)};
      }
      EXPECT_DOUBLE_EQ(zone->centreX, (low.x + high.x) / 2);
      EXPECT_DOUBLE_EQ(zone->centreY, (low.y + high.y) / 2);
      EXPECT_DOUBLE_EQ(zone->centreZ, (low.z + high.z) / 2);
    }
  }
  fdiResetGrid(false);
  me3DMesh().Reset();
}

// The elements run from id 1 at the head; a mesh-centred grid's element ids are its cell ids, and
// on a cell-centred grid the last id joins the cells around (1, 1, 1), id 1 those around the far
// corner, each with the material of its lowest cell.
TEST_F(MeshFromGridTest, The3DMeshElementIdsFollowTheGridsCells) {
  for (const int type : {kMeshCentred, kCellCentred}) {
    SCOPED_TRACE(type);
    me3DMesh().Reset();
    fdiResetGrid(false);
    ge3DGrid().gridType = type;
    ASSERT_TRUE(fdiBuildUnit3DGrid(3, 3, 2));
    // Giving every cell its own material lets an element's material tell which cell it came from.
    // It has to be set before the conversion reads the cells.
    for (gridcellrec* c : ge3DGrid().cells) c->material = static_cast<int>(c->id());
    ASSERT_TRUE(bmBuild3DMeshFromGrid());
    const meshrec& mesh = me3DMesh();
    int id = 0;
    for (const elementrec* e = mesh.elements.head; e; e = e->next) EXPECT_EQ(e->id, ++id) << "ascending from the head";
    // The loop leaves the element count in id: 3 * 3 * 2 = 18 cells, or 2 * 2 * 1 = 4 groups of
    // eight cells.
    ASSERT_EQ(id, type == kCellCentred ? 4 : 18);
    if (type == kMeshCentred) {
      for (const elementrec* e = mesh.elements.head; e; e = e->next) EXPECT_EQ(e->material, e->id);
      continue;
    }
    // On a cell-centred grid the nodes stand for cells and carry their ids, so a cell is looked
    // for by id among the eight corners.
    const auto holdsCell = [](const elementrec* e, int i, int j, int k) {
      const int cell = static_cast<int>(geGet3DCell(i, j, k)->id());
      return std::any_of(e->nodes.begin(), e->nodes.begin() + 8, [cell](const noderec* n) { return n->id == cell; });
    };
    const elementrec* first = mesh.elements.head;
    // The count of 4 asserted above makes these three steps valid.
    const elementrec* last = mesh.elements.head->next->next->next;
    EXPECT_TRUE(holdsCell(last, 1, 1, 1));
    EXPECT_EQ(last->material, static_cast<int>(geGet3DCell(1, 1, 1)->id()));
    EXPECT_TRUE(holdsCell(first, 3, 3, 2));
    // This element joins cells 2 to 3 in i and j and 1 to 2 in k, so its lowest cell is (2, 2, 1).
    EXPECT_EQ(first->material, static_cast<int>(geGet3DCell(2, 2, 1)->id()));
  }
  fdiResetGrid(false);
  me3DMesh().Reset();
}

}  // namespace
