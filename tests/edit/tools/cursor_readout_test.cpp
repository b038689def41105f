// What the status bar reads under the cursor, by module: in plan view the TIN triangle with its
// height and value, the 2D mesh element with its planes, the shown cell of a horizontal 2D grid with
// its planes and the top cell of the 3D grid's column; in ortho mode the 3D grid's slice; outside
// plan view the meshes name their selection.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "core/shell/CurrentModule.h"
#include "data/DataSetList.h"
#include "edit/selection/AreaTests.h"
#include "edit/selection/MeshNodeSelections.h"
#include "edit/tools/CursorReadout.h"
#include "geom/grid/GridFixture.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/OrthoView.h"
#include "geom/mesh/GlobalMeshFixture.h"
#include "geom/tin/Tin.h"
#include "geom/tin/records/TinFixture.h"
#include "support/PlanView.h"

namespace {

// The readout at the world point; a point off to the side first, since a repeated pixel reads nothing.
CursorInfo at(const Point3d& world) {
  CursorInfo info;
  const IntPoint2d p = seiScreenPoint(world);
  ewGetCursorInfo(true, info, p.x + 1000, p.y);
  ewGetCursorInfo(true, info, p.x, p.y);
  return info;
}

class CursorReadoutTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    usePlanViewOnePixelPerUnit();
  }
  void TearDown() override {
    maGetView().mode = kViewPlan;
    tnSetCurrentModule(MODULE_TIN);
    GridFixture::TearDown();
  }
};

class TinCursorReadoutTest : public TinTest {
 protected:
  void SetUp() override {
    TinTest::SetUp();
    usePlanViewOnePixelPerUnit();
    tnSetCurrentModule(MODULE_TIN);
  }
};

// Over the active TIN's triangle the readout gives the triangle's height and the dataset's value
// there, both linear in the triangle; over a gap, or with the TIN hidden, X and Y alone.
TEST_F(TinCursorReadoutTest, ATriangleGivesItsPlaneHeightAndTheLinearValue) {
  tinrec* tin = tnNewTin(false, nullptr, "ground");
  // z = x + 2y and f = 1 + 0.1x + 0.2y over the triangle.
  std::vector<vertexrec*> v = addVertices(*tin, {{0, 0, 0}, {40, 0, 40}, {0, 40, 80}});
  const float values[] = {1, 5, 9};
  for (int i = 0; i < 3; ++i) v[i]->scalarValue = values[i];
  addTriangle(tin->triangles, v[0], v[1], v[2]);
  tnSetActiveTin(tin);
  struct Case {
    const char* what;
    Point3d point;
    bool hidden, found;
  } cases[] = {
      {"inside", {10, 5, 0}, false, true},
      {"in a gap", {30, 30, 0}, false, false},
      {"hidden", {10, 5, 0}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.hidden) tin->flags &= static_cast<unsigned char>(~TIN_VISIBLE);
    const CursorInfo info = at(c.point);
    ASSERT_TRUE(info.hasX && info.hasY);
    EXPECT_NEAR(info.x, c.point.x, 1e-9);
    EXPECT_NEAR(info.y, c.point.y, 1e-9);
    EXPECT_EQ(info.hasZ, c.found);
    EXPECT_EQ(info.hasF, c.found);
    EXPECT_FALSE(info.hasId);
    if (!c.found) continue;
    EXPECT_NEAR(info.z, 20, 1e-9);
    EXPECT_NEAR(info.f, 3, 1e-6);
  }
}

TEST_F(CursorReadoutTest, A2DMeshElementGivesItsIdAndItsPlanesAtThePoint) {
  GlobalMesh mesh(me2DMesh());
  std::vector<noderec*> n = mesh.nodes({{0, 0, 0}, {10, 0, 10}, {0, 10, 20}});
  for (int i = 0; i < 3; ++i) n[i]->value = static_cast<float>(i);
  mesh.element(n, 1)->id = 7;
  tnSetCurrentModule(MODULE_2DMESH);
  const CursorInfo inside = at({2, 3, 0});
  ASSERT_TRUE(inside.hasId && inside.hasZ && inside.hasF);
  EXPECT_EQ(inside.id, 7);
  EXPECT_NEAR(inside.z, 2 + 2 * 3, 1e-9);
  EXPECT_NEAR(inside.f, 0.2 + 2 * 0.3, 1e-6);
  const CursorInfo outside = at({20, 20, 0});
  EXPECT_TRUE(outside.hasX && outside.hasY);
  EXPECT_FALSE(outside.hasId || outside.hasZ || outside.hasF);
}

TEST_F(CursorReadoutTest, GridCellsGiveTheirIdsAndIndices) {
  build2D(3, 2);
  build3D(2, 2, 3);
  ASSERT_EQ(ge3DGrid().gridType, kCellCentred);
  // The 3D grid's active dataset holds each cell's id as its value.
  EDataSetList::ScalarSteps steps;
  steps.name = "head";
  steps.values.emplace_back();
  for (int id = 1; id <= ge3DGrid().NumCells(); ++id) steps.values[0].push_back(static_cast<float>(id));
  ge3DGrid().scalarData.NewScalarDataSet(kGridModule3D, steps, nullptr, nullptr)->SetCurrentTimestep(0);
  const struct {
    int module;
    bool k;
  } cases[] = {{MODULE_2DGRID, false}, {MODULE_3DGRID, true}};
  for (const auto& c : cases) {
    tnSetCurrentModule(c.module);
    const CursorInfo info = at({15, 5, 0});
    ASSERT_TRUE(info.hasId && info.hasI && info.hasJ) << c.module;
    EXPECT_EQ(info.hasK, c.k);
    const gridrec& grid = geGrid(c.module == MODULE_2DGRID);
    const gridcellrec& cell = *grid.cells[info.id - 1];
    EXPECT_EQ(info.i, cell.i()) << c.module;
    EXPECT_EQ(info.j, cell.j()) << c.module;
    if (c.k) {
      EXPECT_EQ(info.k, cell.k());
      EXPECT_TRUE(info.hasZ);
      EXPECT_DOUBLE_EQ(info.z, 30) << "the top of the column's top cell";
      ASSERT_TRUE(info.hasF) << "a cell-centred grid reads its cell's value";
      EXPECT_EQ(info.f, info.id);
    }
  }
  // A front view reads the cell at the point with its value too: the first pixel of the window, in
  // steps of 5, that shows a cell.
  tnSetCurrentModule(MODULE_3DGRID);
  maGetView().mode = kViewFront;
  CursorInfo front;
  ewGetCursorInfo(true, front, 1000, 1000);
  for (int x = 0; x < 400 && !front.hasId; x += 5)
    for (int y = -400; y < 400 && !front.hasId; y += 5) ewGetCursorInfo(true, front, x, y);
  ASSERT_TRUE(front.hasId);
  ASSERT_TRUE(front.hasF);
  EXPECT_EQ(front.f, front.id);
}

// A 2D grid cell in the view's plane reads the coordinate across the grid off its elevation plane and
// F off its data plane: the triangle of the cell's centre and the side nearest the point. The grid's
// nodes stand on z = x + 2y and carry 3x - y, so a mesh-centred grid reads both exactly; a
// cell-centred one puts the cell's own value at its centre.
TEST_F(CursorReadoutTest, A2DGridCellReadsItsElevationAndDataPlanes) {
  build2D(3, 2);
  gridrec& grid = ge2DGrid();
  EDataSetList::ScalarSteps steps;
  steps.name = "head";
  steps.values.emplace_back(static_cast<std::size_t>(grid.NumCells()), 8.0f);
  grid.scalarData.NewScalarDataSet(kGridModule2D, steps, nullptr, nullptr)->SetCurrentTimestep(0);
  for (gridnoderec* node : grid.nodes) {
    const Point3d p = geGetNodeLocation(node->id(), true);
    node->setZ(p.x + 2 * p.y);
    node->setScalar(static_cast<float>(3 * p.x - p.y));
  }
  tnSetCurrentModule(MODULE_2DGRID);
  const struct {
    int gridType;
    Point3d at;
    double z, f;
  } cases[] = {
      {kMeshCentred, {15, 2, 0}, 19, 43},
      {kMeshCentred, {23, 7, 0}, 37, 62},
      // Corners (10, 0) and (20, 0) carry 30 and 60, the centre (15, 5) the cell's 8.
      {kCellCentred, {15, 5, 0}, 25, 8},
      {kCellCentred, {15, 2, 0}, 19, 45 * 0.6 + 8 * 0.4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.gridType << " at " << c.at.x << ", " << c.at.y);
    grid.gridType = c.gridType;
    const CursorInfo info = at(c.at);
    ASSERT_TRUE(info.hasId && info.hasZ && info.hasF);
    EXPECT_NEAR(info.z, c.z, 1e-9);
    EXPECT_NEAR(info.f, c.f, 1e-5);
  }
  // A grid whose codes stand it upright has no cell under a plan view's cursor.
  grid.jAxis = 3;
  const CursorInfo upright = at({15, 2, 0});
  EXPECT_FALSE(upright.hasId || upright.hasZ || upright.hasF);
}

// A 2D grid standing in a front or side view's plane reads the coordinate across it (its origin's,
// the grid being flat) and F off the cell's data plane; a grid lying flat reads nothing there.
TEST_F(CursorReadoutTest, AnUpright2DGridInTheViewsPlaneReadsTheMissingCoordinateAndF) {
  const struct {
    int iAxis, jAxis;
    double bearing;
    Point3d at;
    int across;  // 0 x, 1 y
    double coordinate, f;
  } cases[] = {
      {1, 3, 0, {15, 0, 5}, 1, 4, 15 + 4 + 50},   // front view, the grid at y 4
      {2, 3, 90, {0, 15, 5}, 0, 6, 6 + 15 + 50},  // side view, the grid at x 6
      {1, 2, 0, {15, 0, 5}, -1, 0, 0},            // lying flat: nothing in a front view
  };
  tnSetCurrentModule(MODULE_2DGRID);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "codes " << c.iAxis << ", " << c.jAxis);
    gridcreaterec p;
    p.is2D = 1, p.gridType = kMeshCentred;
    p.iAxis = c.iAxis, p.jAxis = c.jAxis;
    p.originX = 6, p.originY = 4;
    p.numCellsX = p.numCellsY = 3, p.numCellsZ = 2;
    p.lengthX = p.lengthY = 30, p.lengthZ = 20;
    ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
    for (gridnoderec* node : ge2DGrid().nodes) {
      const Point3d at = geGetNodeLocation(node->id(), true);
      node->setScalar(static_cast<float>(at.x + at.y + 10 * at.z));
    }
    usePlanViewOnePixelPerUnit();
    maSetViewAngles(c.bearing, 0);
    const CursorInfo info = at(c.at);
    if (c.across < 0) {
      EXPECT_FALSE(info.hasId || info.hasF);
    } else {
      ASSERT_TRUE(info.hasId && info.hasF);
      EXPECT_TRUE(c.across == 0 ? info.hasX : info.hasY);
      EXPECT_NEAR(c.across == 0 ? info.x : info.y, c.coordinate, 1e-9);
      EXPECT_NEAR(info.f, c.f, 1e-4);
    }
    daDelete2DGridData();
  }
}

// In ortho mode a front view picks on the shown row, and the point picked gives X and Y: it lies on
// one of the row's faces. Where nothing is picked a grid that is not turned keeps the view's X; a
// turned grid shows neither X nor Y.
TEST_F(CursorReadoutTest, InOrthoModeAFrontViewTakesXAndYFromThePointPickedOnTheSlice) {
  for (const double rotation : {0.0, 30.0}) {
    SCOPED_TRACE(testing::Message() << "rotation " << rotation);
    build3D(2, 2, 3, -2, 1, -3, 0, rotation);
    orSetOrthoMode(1);
    orSetViewDirection(kOrthoRow);
    orSetCurrentSlice(1);
    tnSetCurrentModule(MODULE_3DGRID);
    maSetViewAngles(0, 0);
    ASSERT_EQ(maGetViewMode(), kViewFront);
    CursorInfo info;
    ewGetCursorInfo(true, info, 5000, 5000);
    EXPECT_EQ(info.hasX, rotation == 0) << "nothing picked";
    EXPECT_FALSE(info.hasY);
    EXPECT_TRUE(info.hasZ);
    for (int x = -400; x < 400 && !info.hasId; x += 5)
      for (int y = -400; y < 400 && !info.hasId; y += 5) ewGetCursorInfo(true, info, x, y);
    ASSERT_TRUE(info.hasId && info.hasX && info.hasY);
    EXPECT_EQ(ge3DGrid().cells[info.id - 1]->i(), 1);
    // Row 1 of a grid whose i runs against y lies between local y 10 and 20.
    const double face = geWorldToGrid(ge3DGrid(), info.x, info.y, info.z).y;
    EXPECT_TRUE(std::abs(face - 10) < 1e-6 || std::abs(face - 20) < 1e-6) << face;
    orSetOrthoMode(0);
    daDelete3DGridData(0);
  }
}

// In ortho mode a general view looks at the shown slice: X, Y and Z are where the cursor's ray meets
// the slice's plane, the middle of a cell-centred grid's slab or a mesh-centred grid's node plane.
TEST_F(CursorReadoutTest, InOrthoModeAGeneralViewReadsThePointOnTheSlicePlane) {
  const struct {
    int gridType, direction, slice;
    double rotation;
    int localAxis;  // 0 x, 1 y, 2 z of the grid's own frame
    double offset;
  } cases[] = {
      {kCellCentred, kOrthoLayer, 1, 0, 2, 25},   // k runs down from z 30
      {kCellCentred, kOrthoRow, 2, 30, 1, 5},     // i runs against y
      {kMeshCentred, kOrthoColumn, 2, 30, 0, 10}, // node plane j = 2 along x
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "direction " << c.direction << " slice " << c.slice);
    build3D(2, 2, 3, -2, 1, -3, 0, c.rotation);
    ge3DGrid().gridType = c.gridType;
    orSetOrthoMode(1);
    orSetViewDirection(c.direction);
    orSetCurrentSlice(c.slice);
    tnSetCurrentModule(MODULE_3DGRID);
    maSetViewAngles(c.rotation + 40, 20);
    ASSERT_EQ(maGetViewMode(), kViewOblique);
    double local[3] = {7, 13, 4};
    local[c.localAxis] = c.offset;
    const Point3d world = geGridToWorld(ge3DGrid(), local[0], local[1], local[2]);
    const IntPoint2d p = seiScreenPoint(world);
    CursorInfo info;
    ewGetCursorInfo(true, info, p.x + 1000, p.y);
    ewGetCursorInfo(true, info, p.x, p.y);
    ASSERT_TRUE(info.hasX && info.hasY && info.hasZ);
    const Point3d read = geWorldToGrid(ge3DGrid(), info.x, info.y, info.z);
    const double readLocal[3] = {read.x, read.y, read.z};
    EXPECT_NEAR(readLocal[c.localAxis], c.offset, 1e-6);  // within the pick ray's rounding
    const IntPoint2d back = seiScreenPoint({info.x, info.y, info.z});
    EXPECT_LE(std::abs(back.x - p.x) + std::abs(back.y - p.y), 2);
    orSetOrthoMode(0);
    daDelete3DGridData(0);
  }
  // Outside ortho mode a general view still knows no coordinate.
  build3D(2, 2, 3);
  CursorInfo info;
  ewGetCursorInfo(true, info, 1, 1);
  EXPECT_FALSE(info.hasX || info.hasY || info.hasZ);
}

// Outside plan view a mesh names what is selected, wherever the cursor is: the 2D mesh its one node,
// else its one element; the 3D mesh its one element before its one node. A general view knows no
// coordinate.
TEST_F(CursorReadoutTest, OutsidePlanViewTheMeshesNameTheirSelection) {
  GlobalMesh flat(me2DMesh());
  std::vector<noderec*> n2 = flat.nodes({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}});
  elementrec* triangle = flat.element(n2, 1);
  GlobalMesh solid(me3DMesh());
  std::vector<noderec*> n3 = solid.nodes({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 10}});
  elementrec* tet = solid.element(n3, 1);
  struct Case {
    int module, view;
    std::function<void()> select;
    int id;  // 0: none
  };
  const Case cases[] = {
      {MODULE_2DMESH, kViewFront, [] {}, 0},
      {MODULE_2DMESH, kViewFront, [&] { seInsertNodeIntoSelected(*flat, n2[1], false); }, n2[1]->id},
      {MODULE_2DMESH, kViewSide, [&] { triangle->flags |= ELEMENT_SELECTED; }, triangle->id},
      {MODULE_2DMESH, kViewOblique,
       [&] {
         triangle->flags |= ELEMENT_SELECTED;
         seInsertNodeIntoSelected(*flat, n2[2], false);
       },
       n2[2]->id},
      {MODULE_3DMESH, kViewOblique,
       [&] {
         tet->flags |= ELEMENT_SELECTED;
         seInsertNodeIntoSelected(*solid, n3[3], false);
       },
       tet->id},
      {MODULE_3DMESH, kViewPlan, [&] { seInsertNodeIntoSelected(*solid, n3[3], false); }, n3[3]->id},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "module " << c.module << " view " << c.view << " id " << c.id);
    seClearSelectedNodes(*flat, false);
    seClearSelectedNodes(*solid, false);
    triangle->flags &= static_cast<unsigned char>(~ELEMENT_SELECTED);
    tet->flags &= static_cast<unsigned char>(~ELEMENT_SELECTED);
    c.select();
    tnSetCurrentModule(c.module);
    maGetView().mode = kViewPlan;
    const IntPoint2d p = seiScreenPoint({50, 50, 0});
    maGetView().mode = c.view;
    CursorInfo info;
    ewGetCursorInfo(true, info, p.x + 1000, p.y);
    ewGetCursorInfo(true, info, p.x, p.y);
    EXPECT_EQ(info.hasId, c.id != 0);
    EXPECT_EQ(info.hasId ? info.id : 0, c.id);
    EXPECT_FALSE(c.view == kViewOblique && (info.hasX || info.hasY || info.hasZ));
  }
}

}  // namespace
