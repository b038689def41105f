// Cross sections of the 3D grid and the 3D mesh: along a drawn polyline cell by cell, one merged
// layer per material, and by planes normal to the coordinate axes.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../grid/GridFixture.h"
#include "XSectFixture.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"
#include "data/NodeList.h"
#include "data/materials/MaterialList.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridZoneLists.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/xsect/XSectBoxes.h"
#include "geom/xsect/XSectCoordAxis.h"
#include "geom/xsect/XSectPolylineCuts.h"
#include "zopa/ZQFileRegistry.h"

namespace {

// Materials 1, 2 and 3 from the bottom up: a 2 x 2 x 3 grid of cells of size 10 from the origin.
class GridXSectTest : public GridFixture {
 protected:
  // The element code reaches the grid through the two queries, so they are installed before the
  // grid is built and cut.
  void SetUp() override {
    GridFixture::SetUp();
    elSetCellActivityQuery([](uint32_t id, bool is2D) { return geGrid(is2D).IsCellActive(static_cast<int>(id)); });
    elSetGridCellCornerQuery(geGet3DCellCornerLocations);
    for (int m = 1; m <= 3; ++m) mlEnsureMaterial(m);
    build3D(2, 2, 3);
    for (gridcellrec* cell : ge3DGrid().cells) {
      Point3d centre;
      geGet3DCellCentroid(&centre, static_cast<int>(cell->id()));
      // The cell centres lie at z 5, 15 and 25. Divided by 10 and cut to a whole number they give
      // 0, 1 and 2, hence materials 1, 2 and 3.
      cell->material = 1 + static_cast<int>(centre.z / 10);
    }
  }
  // Undoes SetUp() in reverse: the queries are cleared first, while the grid they look at still
  // exists.
  void TearDown() override {
    elSetGridCellCornerQuery(nullptr);
    elSetCellActivityQuery(nullptr);
    mlDeleteAllMaterials();
    GridFixture::TearDown();
  }
  // Takes world positions, of which only x and y are used, and turns them into the screen points
  // that a drawn polyline would have.
  static void cutGrid(const std::vector<Point3d>& plan) {
    std::vector<IntPoint2d> points;
    for (const Point3d& p : plan) points.push_back(XSectScene::screenOf(p.x, p.y));
    xsCutGridAlongPolyline(points.data(), static_cast<int>(points.size()));
  }
  // Reads from the head of the list, where the layer made last stands. Materials cut in the order
  // 1, 2, 3 therefore come out as 3, 2, 1.
  static std::vector<int> materials(const xsectrec* section) {
    std::vector<int> out;
    for (const xlayerrec* l = section->layers; l; l = l->next) out.push_back(l->materialId);
    return out;
  }

  XSectScene scene;
};

TEST_F(GridXSectTest, APlanLineAcrossTheGridGivesOneLayerPerMaterialOfCellTaggedPoints) {
  // The cell at the origin corner, of material 1. The wall at y = 5 runs through it, so switching
  // it off must take 100 from that layer's area and leave the other two at 200.
  const gridcellrec* inactive = geFind3DCellAtXYZ(5, 5, 5);
  ge3DGrid().SetCellActive(static_cast<int>(inactive->id()), false);
  // The line overshoots the grid by 5 on both sides, so the wall has the grid's full width of 20.
  cutGrid({{-5, 5, 0}, {25, 5, 0}});
  ASSERT_EQ(xsGetXSectionCount(), 1);
  const xsectrec* section = xsGetFirstXSection();
  EXPECT_EQ(section->sourceKind, XSECT_GRID);
  EXPECT_EQ(materials(section), (std::vector<int>{3, 2, 1}));
  for (const xlayerrec* layer = section->layers; layer; layer = layer->next) {
    const trilistrec* list = layer->sectionList;
    // A wall 20 wide and 10 high at y = 5, less the inactive cell's half.
    EXPECT_NEAR(soTriListArea(list), layer->materialId == inactive->material ? 100 : 200, 1e-6) << layer->materialId;
    // The cell ids are kept per point, not per triangle, so the two arrays must stay equally long.
    ASSERT_EQ(list->elementIds.size(), list->points.size());
    EXPECT_EQ(list->pointFlags, std::vector<int>(list->points.size(), -1));
    for (size_t p = 0; p < list->points.size(); ++p) {
      const Point3d& point = list->points[p];
      EXPECT_NEAR(point.y, 5, 1e-9);
      // Cell ids count from 1, the array from 0.
      const gridcellrec* cell = ge3DGrid().cells[static_cast<size_t>(list->elementIds[p] - 1)];
      EXPECT_EQ(cell->material, layer->materialId);
      EXPECT_NE(cell, inactive);
      Point3d corners[8];
      ASSERT_TRUE(geGet3DCellCornerLocations(cell->id(), corners));
      // Being no more than 10 away from every corner of a cell 10 wide means being inside it. For
      // a cell spanning x 10..20, a point at 21 would be 11 away from the corner at 10.
      for (const Point3d& c : corners) {
        EXPECT_LE(std::fabs(point.x - c.x), 10 + 1e-9);
        EXPECT_LE(std::fabs(point.z - c.z), 10 + 1e-9);
      }
    }
  }
  EXPECT_NEAR(section->centre.y, 5, 1e-9);
}

TEST_F(GridXSectTest, APolylineThatCutsNothingLeavesNoSection) {
  const std::vector<std::vector<Point3d>> polylines = {
      {{30, 5, 0}, {50, 5, 0}},    // the plane crosses the grid, the strip lies beside it
      {{-5, 50, 0}, {25, 50, 0}},  // the plane misses the grid
      {{5, 5, 0}},                 // one point
  };
  // Nothing is deleted between the cases, so a section left behind by one of them would show up in
  // the count.
  for (const auto& plan : polylines) {
    cutGrid(plan);
    EXPECT_EQ(xsGetXSectionCount(), 0) << plan.size() << " points from x " << plan[0].x;
  }
}

TEST_F(GridXSectTest, ASegmentBesideTheGridLeavesTheSectionToTheSegmentsAfterIt) {
  // The first segment ends 10 short of the grid and the second runs from there right through it.
  // The whole polyline still yields one section.
  cutGrid({{-30, 5, 0}, {-10, 5, 0}, {25, 5, 0}});
  ASSERT_EQ(xsGetXSectionCount(), 1);
  EXPECT_EQ(materials(xsGetFirstXSection()), (std::vector<int>{3, 2, 1}));
}

TEST_F(GridXSectTest, AGridSectionComesBackFromTheProjectFileWithItsCellIds) {
  cutGrid({{-5, 5, 0}, {25, 5, 0}});
  // Keyed by material, so the comparison doesn't depend on the order in which the layers come
  // back.
  std::map<int, std::vector<int>> idsByMaterial;
  for (const xlayerrec* l = xsGetFirstXSection()->layers; l; l = l->next)
    idsByMaterial[l->materialId] = l->sectionList->elementIds;
  // The process id in the name keeps test runs that go on at the same time from writing to the
  // same file.
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("zelt-grid-xsect-" + std::to_string(::getpid()) + ".h5");
  XSectScene::saveAndReload(path.string());
  // The registry may still hold the file open, so it is closed before it is removed.
  zqCloseAllFiles();
  std::filesystem::remove(path);

  // Still one section: reloading replaces the sections in memory rather than adding to them.
  ASSERT_EQ(xsGetXSectionCount(), 1);
  const xsectrec* back = xsGetFirstXSection();
  EXPECT_EQ(back->sourceKind, XSECT_GRID);
  std::map<int, std::vector<int>> backIds;
  for (const xlayerrec* l = back->layers; l; l = l->next) backIds[l->materialId] = l->sectionList->elementIds;
  EXPECT_EQ(backIds, idsByMaterial);
}

TEST_F(GridXSectTest, ACoordinateAxisPlaneCutsEveryMaterialIntoItsOwnLayer) {
  // This cut works on the materials' boundary surfaces, not cell by cell, so they have to be built
  // beforehand.
  ASSERT_TRUE(gdBuildAllGridBoundaryTrilists());
  // Asks for the plane y = 5; the axis is given by number, and 1 is y, as the checks on the points
  // show.
  xsComputeCoordAxisGridXSection(5.0, 1);
  ASSERT_EQ(xsGetXSectionCount(), 1);
  const xsectrec* section = xsGetFirstXSection();
  EXPECT_EQ(materials(section), (std::vector<int>{3, 2, 1}));
  for (const xlayerrec* layer = section->layers; layer; layer = layer->next) {
    // No cell is inactive here, so each layer is a full wall 20 wide and 10 high.
    EXPECT_NEAR(soTriListArea(layer->sectionList), 200, 1e-6);
    for (const Point3d& p : layer->sectionList->points) EXPECT_NEAR(p.y, 5, 1e-9);
  }
  EXPECT_NEAR(section->centre.y, 5, 1e-9);
  EXPECT_NEAR(section->centre.z, 25, 1e-9) << "the centre of the last layer, material 3";
}

TEST_F(GridXSectTest, TheGridViewBoxHoldsItsNodesInPlan) {
  // The box holds the minimum and maximum of x, then of y, then of z.
  const XSectBox box = xsGetGridViewBox();
  const Point3d low = maWorldToViewCopy({0, 0, 0}, true), high = maWorldToViewCopy({20, 20, 30}, true);
  for (int axis = 0; axis < 3; ++axis) {
    const double a = axis == 0 ? low.x : axis == 1 ? low.y : low.z;
    const double b = axis == 0 ? high.x : axis == 1 ? high.y : high.z;
    // The view may turn an axis round, so the lower world corner need not have the smaller view
    // coordinate. Two opposite corners are enough as long as the view keeps the axes parallel to
    // its own.
    EXPECT_NEAR(box[2 * axis], std::min(a, b), 1e-9);
    EXPECT_NEAR(box[2 * axis + 1], std::max(a, b), 1e-9);
  }
}

// Two hexahedra of size 10 stacked from the origin, materials 1 (below) and 2.
class MeshXSectTest : public ::testing::Test {
 protected:
  // The mesh is shared by the whole program, so it is emptied before the two elements are added,
  // whatever an earlier test left in it.
  void SetUp() override {
    me3DMesh().Reset();
    ids = xsTestStackedHexahedra();
  }
  void TearDown() override { me3DMesh().Reset(); }
  static void cutMesh(const std::vector<Point3d>& plan) {
    std::vector<IntPoint2d> points;
    for (const Point3d& p : plan) points.push_back(XSectScene::screenOf(p.x, p.y));
    xsCutMeshAlongPolyline(points.data(), static_cast<int>(points.size()));
  }

  XSectScene scene;
  RecordingUserInterface ui;
  std::vector<int> ids;  // of the lower and the upper element
};

TEST_F(MeshXSectTest, APlanLineAcrossTheMeshGivesOneLayerPerMaterialTaggedByElement) {
  cutMesh({{-5, 5, 0}, {15, 5, 0}});
  ASSERT_EQ(xsGetXSectionCount(), 1);
  const xsectrec* section = xsGetFirstXSection();
  EXPECT_EQ(section->sourceKind, XSECT_MESH);
  ASSERT_EQ(XSectScene::layerCount(section), 2);
  int expectedMaterial = 2;
  // The expected material counts down because the list starts with the layer made last, the upper
  // element.
  for (const xlayerrec* layer = section->layers; layer; layer = layer->next, --expectedMaterial) {
    EXPECT_EQ(layer->materialId, expectedMaterial);
    EXPECT_NEAR(soTriListArea(layer->sectionList), 100, 1e-6);
    // One element makes up each layer, so all its points carry the same id. The ids run from the
    // bottom up, which puts material 1 at index 0.
    EXPECT_EQ(layer->sectionList->elementIds,
              std::vector<int>(layer->sectionList->points.size(), ids[static_cast<size_t>(expectedMaterial - 1)]));
  }
}

// The mesh's node values (here their elevations) reach the points of a section as it is cut.
TEST_F(MeshXSectTest, ASectionTakesTheNodeValuesOfTheMesh) {
  me3DMesh().nodes.scalarDataSets.Append(fnNewFunction());
  // The values rise linearly with height, so a correctly interpolated value equals the point's own
  // z. This has to happen before the cut, which is when the section picks the values up.
  for (noderec* n = me3DMesh().nodes.first.get(); n; n = n->next.get()) n->value = static_cast<float>(n->z);
  cutMesh({{-5, 5, 0}, {15, 5, 0}});
  ASSERT_EQ(xsGetXSectionCount(), 1);
  for (const xlayerrec* layer = xsGetFirstXSection()->layers; layer; layer = layer->next) {
    const trilistrec* list = layer->sectionList;
    ASSERT_EQ(list->pointValues.size(), list->points.size());
    for (std::size_t p = 0; p < list->points.size(); ++p) EXPECT_NEAR(list->pointValues[p], list->points[p].z, 1e-6);
  }
}

TEST_F(MeshXSectTest, APolylineOfOnePointOrBesideTheMeshLeavesNoSection) {
  cutMesh({{5, 5, 0}});
  // The mesh ends at x = 10, so this strip lies beside it. The count below covers both calls.
  cutMesh({{20, 5, 0}, {40, 5, 0}});
  EXPECT_EQ(xsGetXSectionCount(), 0);
}

TEST_F(MeshXSectTest, TheMeshViewBoxIsAllZerosWithoutNodes) {
  const XSectBox box = xsGetMeshViewBox(me3DMesh());
  // Shows that the box isn't zero while there are nodes, so the zeros after Reset() really come
  // from the empty mesh.
  EXPECT_NE(box, (XSectBox{0, 0, 0, 0, 0, 0}));
  me3DMesh().Reset();
  EXPECT_EQ(xsGetMeshViewBox(me3DMesh()), (XSectBox{0, 0, 0, 0, 0, 0}));
}

}  // namespace
