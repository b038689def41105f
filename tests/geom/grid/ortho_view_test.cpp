// The ortho view of the 3D grid: which direction a standard view picks, the slice numbers and steps,
// the slice chosen on entering, and the slice's cell lines cut into runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "GridFixture.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/FrameBars.h"
#include "core/view/ViewRecord.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialZones.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/LayerBoundaryEdges.h"
#include "geom/grid/LayerContourArrays.h"
#include "geom/grid/MiniGridPicture.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/grid/OrthoCommands.h"
#include "geom/grid/OrthoEdgeList.h"
#include "geom/grid/OrthoSliceNodes.h"
#include "geom/grid/OrthoView.h"
#include "wingui/draw/Projection.h"

namespace {

class OrthoViewTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    orSetViewDirection(kOrthoLayer);
    orResetRememberedSlices();
  }
  void TearDown() override {
    GridFixture::TearDown();  // deleting the grid leaves ortho mode
    orSetViewDirection(kOrthoLayer);
  }
  static void enter(int direction, int slice) {
    orSetOrthoMode(1);
    orSetViewDirection(direction);
    orSetCurrentSlice(slice);
  }
};

TEST_F(OrthoViewTest, StandardViewsPickTheDirectionAcrossTheirAxis) {
  build3D(4, 3, 2);  // default order: i along -y, j along +x, k along -z
  EXPECT_EQ(orDirectionForViewMode(0), kOrthoRow);     // front looks across y
  EXPECT_EQ(orDirectionForViewMode(1), kOrthoColumn);  // side across x
  EXPECT_EQ(orDirectionForViewMode(2), kOrthoLayer);   // plan across z
  daDelete3DGridData(0);
  build3D(4, 3, 2, 2, 3, 1);  // k along x: the side view shows layers
  EXPECT_EQ(orDirectionForViewMode(1), kOrthoLayer);
  orSetViewDirection(kOrthoLayer);
  EXPECT_EQ(orGetStepButtonBitmap(0), 304);
  EXPECT_EQ(orGetStepButtonBitmap(1), 305);
}

// Entering or leaving ortho mode, or turning to another plane, changes what the grid shows even when
// the slice number stays: the contours and the model symbols are rebuilt.
TEST_F(OrthoViewTest, ModeAndPlaneChangesRebuildContoursAndModelSymbols) {
  build3D(4, 3, 2);
  const struct {
    const char* action;
    void (*run)();
  } cases[] = {
      {"ortho mode", [] { orCmdOrthoMode(); }},
      {"another plane", [] { orSetOrthoPlane(orGetViewDirection() == kOrthoLayer ? 0 : 2); }},
      {"general mode", [] { orCmdGeneralMode(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    gdModflowDisp.wells.SetDirty(0);
    gdMt3dDisp.pointSources.SetDirty(0);
    gdUtchemDisp.wells.SetDirty(0);
    ge3DGrid().layerContoursBuilt = 1;
    c.run();
    EXPECT_TRUE(gdModflowDisp.wells.IsDirty());
    EXPECT_TRUE(gdMt3dDisp.pointSources.IsDirty());
    EXPECT_TRUE(gdUtchemDisp.wells.IsDirty());
    EXPECT_EQ(ge3DGrid().layerContoursBuilt, 0);
  }
  EXPECT_EQ(orGetOrthoMode(), 0);
  maResetViewRecord();  // entering turned the view to the slice
}

// The Ortho Mode button of the tool bar switches back to general mode when ortho mode is on.
TEST_F(OrthoViewTest, OrthoModeButtonTogglesTheMode) {
  build3D(4, 3, 2);
  for (int expected : {1, 0, 1, 0}) {
    orCmdToggleOrthoMode();
    EXPECT_EQ(orGetOrthoMode(), expected);
  }
  maResetViewRecord();  // entering turned the view to the slice
}

// Turning ortho mode on in the 3D Grid module swaps the palette for the one whose i and j buttons
// match the grid's axes; elsewhere, and when it goes off, the palette stays. The Mini Grid is
// refreshed every time.
TEST_F(OrthoViewTest, OrthoModeSwapsTheGridPaletteOnlyInTheGridModule) {
  struct Case {
    const char* name;
    int module, iAxis, jAxis, mode;
    std::vector<int> variants;
  };
  const Case cases[] = {
      {"default axes", MODULE_3DGRID, -2, 1, 1, {1}},
      {"i along x, j along y", MODULE_3DGRID, 1, 2, 1, {2}},
      {"another module", MODULE_TIN, 1, 2, 1, {}},
      {"general mode", MODULE_3DGRID, 1, 2, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    build3D(4, 3, 2, c.iAxis, c.jAxis, 3);
    orSetOrthoMode(1 - c.mode);
    const int previousModule = tnGetCurrentModule();
    tnSetCurrentModule(c.module);
    std::vector<int> variants;
    int refreshes = 0;
    static const int frame = 0;
    FrameBarRoutines bars;
    bars.frame = &frame;
    bars.refreshMiniGrid = [&] { ++refreshes; };
    bars.setGridToolBarVariant = [&](int variant) { variants.push_back(variant); };
    SetFrameBarRoutines(std::move(bars));
    orSetOrthoMode(c.mode);
    SetFrameBarRoutines({});
    tnSetCurrentModule(previousModule);
    EXPECT_EQ(variants, c.variants);
    EXPECT_EQ(refreshes, 1);
    daDelete3DGridData(0);
  }
}

// The symbols that mark cells go over the slice only while one is shown; outside ortho mode the
// bracket leaves whatever mode the caller is in.
TEST_F(OrthoViewTest, OrthoOverlayDrawsOnTopOnlyInOrthoMode) {
  build3D(2, 2, 2);
  const struct {
    int ortho, before;
    bool on;
    int after;
  } cases[] = {
      {0, kProjectWorld, true, kProjectWorld},
      {0, kProjectScreen, false, kProjectScreen},
      {1, kProjectWorld, true, kProjectOnTop},
      {1, kProjectOnTop, false, kProjectWorld},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "ortho " << c.ortho << ", mode " << c.before << ", on " << c.on);
    orSetOrthoMode(c.ortho);
    drSetProjectionMode(c.before);
    dpSetOrthoOverlay(c.on);
    EXPECT_EQ(drGetProjectionMode(), c.after);
  }
  drSetProjectionMode(kProjectWorld);
}

TEST_F(OrthoViewTest, SlicesStepAgainstAndAlongThePhysicalAxis) {
  build3D(2, 2, 3);
  enter(kOrthoLayer, 2);
  EXPECT_EQ(orGetSliceLabel(), "Lay (k):");
  // k runs down: button 1 moves up (k - 1), button 0 down (k + 1).
  orStepSlice(1);
  EXPECT_EQ(orGetCurrentSlice(), 1);
  EXPECT_FALSE(orCanStep(1));
  orStepSlice(0);
  orStepSlice(0);
  EXPECT_EQ(orGetCurrentSlice(), 3);
  EXPECT_FALSE(orCanStep(0));
  EXPECT_TRUE(orCanStep(1));
  for (int refused : {0, -1, 4, 3}) {
    orSetCurrentSlice(refused);
    EXPECT_EQ(orGetCurrentSlice(), 3) << refused;
  }
}

TEST_F(OrthoViewTest, MeshCentredGridsOfferNodePlanes) {
  ge3DGrid().gridType = kMeshCentred;
  gridcreaterec p;
  p.gridType = kMeshCentred;
  p.lengthX = p.lengthY = 10.0, p.lengthZ = 100.0;
  p.numCellsX = p.numCellsY = 1, p.numCellsZ = 10;
  ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
  enter(kOrthoLayer, 11);
  EXPECT_EQ(orGetNumSlices(), 11);
  EXPECT_EQ(orGetCurrentSlice(), 11);
  orSetCurrentSlice(12);
  EXPECT_EQ(orGetCurrentSlice(), 11);
  // Slice 11 (k = 11) is the bottom node plane; as a cell index it stays 11 for the caller to clamp.
  EXPECT_EQ(orSliceToCellIndex(11), 11);
  EXPECT_EQ(orCellIndexToSlice(10), 10);
}

TEST_F(OrthoViewTest, ChosenSliceFollowsSelectionThenVisibleActiveCells) {
  build3D(2, 2, 4);
  orSetOrthoMode(1);
  orSetViewDirection(kOrthoLayer);
  // k = 1 is hidden and k = 2 inactive: the walk (k upward for kAxis -3) passes them.
  gridrec& g = ge3DGrid();
  for (gridcellrec* c : g.cells) {
    if (c->k() == 1) c->gridFlags &= static_cast<unsigned char>(~0x02);
    if (c->k() == 2) g.SetCellActive(static_cast<int>(c->id()), false);
  }
  EXPECT_EQ(orChooseSlice(), 3);
  geGet3DCell(2, 2, 4)->gridFlags |= 0x04;  // a selected cell wins
  EXPECT_EQ(orChooseSlice(), 4);
  geClear3DCellSelection();
  // A remembered slice comes back; one the walk finds empty is forgotten.
  orSetCurrentSlice(4);
  oriRememberSlice();
  EXPECT_EQ(orChooseSlice(), 4);
  orSetCurrentSlice(1);
  oriRememberSlice();
  EXPECT_EQ(orChooseSlice(), 3);
}

TEST_F(OrthoViewTest, SliceLinesAreCutIntoRunsByMaterialAndVisibility) {
  // A layer slice of 3 x 2 cells (ni 3 rows, nj 2 columns): 4 lines of constant i, 3 of constant j.
  build3D(2, 3, 1);
  enter(kOrthoLayer, 1);
  orBuildEdgeList();
  EXPECT_EQ(ge3DGrid().edgeListCount, 7);
  EXPECT_EQ(ge3DGrid().boundaryListsCurrent, 1);
  // Column 2 of another material: each of the four lines of constant i crosses the border and
  // splits in two; the lines of constant j stay whole.
  for (gridcellrec* c : ge3DGrid().cells)
    if (c->j() == 2) c->material = 7;
  orBuildEdgeList();
  EXPECT_EQ(ge3DGrid().edgeListCount, 11);
  // The zone centres sit in the slice: material 1 keeps column 1 (x 0..10, rows y 0..30).
  const materialzone* zone = mlFindMaterialzone(ge3DGrid().materialZones, 1);
  ASSERT_NE(zone, nullptr);
  EXPECT_DOUBLE_EQ(zone->centreX, 5.0);
  EXPECT_DOUBLE_EQ(zone->centreY, 15.0);
  EXPECT_DOUBLE_EQ(zone->centreZ, 5.0);
  // A hidden corner cell leaves a gap where no shown cell is on either side.
  daDelete3DGridData(0);
  build3D(2, 3, 1);
  enter(kOrthoLayer, 1);
  geGet3DCell(1, 1, 1)->gridFlags &= static_cast<unsigned char>(~0x02);
  orBuildEdgeList();
  ASSERT_EQ(ge3DGrid().edgeListCount, 7);
  for (int n = 0; n < ge3DGrid().edgeListCount; ++n) {
    const orthoedgerec& e = ge3DGrid().edgeList[n];
    EXPECT_FALSE(e.startA == 1 && e.startB == 1) << "no run along the hidden cell's outer edges";
  }
}

TEST_F(OrthoViewTest, ZoneCentresAreTheMiddleOfTheSliceCellsCentroids) {
  // Checked against the general cell centroid on rotated grids of several orders, cell- and
  // mesh-centred, in every direction; material 2 takes every other cell id.
  const std::vector<materialrec> savedMaterials = mlGetMaterials();
  const int savedDefault = mlGetDefaultMaterialId();
  mlEnsureMaterial(2);
  int materials[36];
  for (int n = 0; n < 36; ++n) materials[n] = 1 + n % 2;
  struct Case {
    int iAxis, jAxis, kAxis, gridType, direction, slice;
  };
  const Case cases[] = {
      {-2, 1, -3, kCellCentred, kOrthoLayer, 2},   {-2, 1, -3, kCellCentred, kOrthoColumn, 3},
      {1, 2, 3, kCellCentred, kOrthoRow, 2},       {3, -1, 2, kCellCentred, kOrthoLayer, 1},
      {-2, 1, -3, kMeshCentred, kOrthoColumn, 1},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << "order " << t.iAxis << t.jAxis << t.kAxis << " direction " << t.direction << " type " << t.gridType);
    build3D(4, 3, 3, t.iAxis, t.jAxis, t.kAxis, 0, 30.0, materials);
    gridrec& g = ge3DGrid();
    g.gridType = t.gridType;
    enter(t.direction, t.slice);
    orBuildEdgeList();
    // The slice as a cell index; a mesh-centred grid's last node plane outlines the last cells.
    int n[3] = {0, 0, 0};
    geGet3DGridDimensions(&n[0], &n[1], &n[2]);
    const int count = t.direction == kOrthoLayer ? n[2] : t.direction == kOrthoColumn ? n[1] : n[0];
    const int slice = std::clamp(orSliceToCellIndex(orGetCurrentSlice()), 1, count);
    for (int material : {1, 2}) {
      Point3d low{1e300, 1e300, 1e300}, high{-1e300, -1e300, -1e300};
      for (const gridcellrec* c : g.cells) {
        const int index = t.direction == kOrthoLayer ? c->k() : t.direction == kOrthoColumn ? c->j() : c->i();
        if (c->material != material || index != slice) continue;
        Point3d p;
        geGet3DCellCentroid(&p, static_cast<int>(c->id()));
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
      }
      const materialzone* zone = mlFindMaterialzone(g.materialZones, material);
      ASSERT_NE(zone, nullptr);
      // A material missing from the slice has the no-centre mark.
      const bool any = low.x <= high.x;
      EXPECT_DOUBLE_EQ(zone->centreX, any ? (low.x + high.x) / 2.0 : -82769.0);
      EXPECT_DOUBLE_EQ(zone->centreY, any ? (low.y + high.y) / 2.0 : -82769.0);
      EXPECT_DOUBLE_EQ(zone->centreZ, any ? (low.z + high.z) / 2.0 : -82769.0);
    }
    daDelete3DGridData(0);
  }
  mlReplaceMaterials(savedMaterials);
  mlSetDefaultMaterialId(savedDefault);
}

std::vector<double> drawnHeights;

// The slice of a grid that shrank under it (a new grid of one layer in place of three) is drawn as
// the grid's last, where its build put it.
TEST_F(OrthoViewTest, ASliceLeftBeyondAShrunkGridIsDrawnAsTheLast) {
  build3D(2, 2, 3);
  enter(kOrthoLayer, 3);
  daDelete3DGridData(0);
  build3D(2, 2, 1);
  orSetOrthoMode(1);
  ASSERT_EQ(orGetCurrentSlice(), 3);
  dpDrawingCallbacks recorder = dpWindowLayerCallbacks();
  recorder.moveTo = [](double, double, double z) { drawnHeights.push_back(z); };
  recorder.drawTo = [](double, double, double z) { drawnHeights.push_back(z); };
  drawnHeights.clear();
  dpSetDrawingCallbacks(&recorder);
  EXPECT_TRUE(orDrawEdgeList(1));
  dpSetDrawingCallbacks(nullptr);
  EXPECT_EQ(drawnHeights.size(), 2u * ge3DGrid().edgeListCount);
  for (double z : drawnHeights) EXPECT_DOUBLE_EQ(z, 5.0) << "the middle of the one layer";
}

TEST_F(OrthoViewTest, LayerBoundaryOutlinesTheActivePartOfTheSlice) {
  gd3DGridDisp.layerBoundary.SetOn(1);
  build3D(4, 3, 2);  // a layer of ni 3 x nj 4
  enter(kOrthoLayer, 2);
  orBuildEdgeList();
  EXPECT_EQ(gdGetBoundaryEdges().size(), 2u * (3 + 4));
  // An isolated inactive cell: four edges from its active neighbours, four more of its own while
  // inactive cells are shown.
  struct Case {
    bool inactiveShown;
    size_t ones, twos;
  };
  ge3DGrid().SetCellActive(static_cast<int>(geGet3DCell(2, 2, 2)->id()), false);
  for (const Case& c : {Case{false, 14 + 4, 0}, Case{true, 14 + 4, 4}}) {
    gd3DGridDisp.inactiveCell.SetOn(c.inactiveShown ? 1 : 0);
    orBuildEdgeList();
    size_t ones = 0, twos = 0;
    for (const gridboundaryedge& e : gdGetBoundaryEdges()) (e.value == 1 ? ones : twos) += 1;
    EXPECT_EQ(ones, c.ones);
    EXPECT_EQ(twos, c.twos);
  }
  // Every edge lies on the slice's centre plane: layer 2 of 0..20 is 0..10, centre 5.
  for (const gridboundaryedge& e : gdGetBoundaryEdges()) {
    EXPECT_DOUBLE_EQ(e.a.z, 5.0);
    EXPECT_DOUBLE_EQ(e.b.z, 5.0);
  }
  // The data extents see the list's box, and nothing once it is freed.
  Point3d low, high;
  ASSERT_TRUE(gdGetBoundaryEdgeListExtents(&low, &high));
  EXPECT_EQ((std::array{low.x, low.y, low.z, high.x, high.y, high.z}), (std::array{0.0, 0.0, 5.0, 40.0, 30.0, 5.0}));
  gdiFreeBoundaryList();
  EXPECT_FALSE(gdGetBoundaryEdgeListExtents(&low, &high));
}

// Layer contours of an array that only the top layer holds outline layer 1 alone: in general mode
// one outline instead of one per layer, and nothing for another slice.
TEST_F(OrthoViewTest, LayerBoundaryOfATopLayerArrayOutlinesLayerOneOnly) {
  gd3DGridDisp.layerBoundary.SetOn(1);
  build3D(4, 3, 2);  // two layers of ni 3 x nj 4, all active
  const size_t outline = 2u * (3 + 4);
  struct Case {
    datasourcerec source;
    int slice;  // 0: general mode
    size_t edges;
  };
  const Case cases[] = {
      {{kSourceDataset, 0}, 0, 2 * outline},        {{kSourceModflow, 8}, 0, outline},
      {{kSourceModflow, 2}, 0, 2 * outline},        {{kSourceTransport, 34}, 0, outline},
      {{kSourceTransport, 35}, 0, outline},         {{kSourceModflow, 8}, 1, outline},
      {{kSourceModflow, 8}, 2, 0},                  {{kSourceDataset, 0}, 2, outline},
  };
  for (const Case& c : cases) {
    gdLayerContourOpts.source = c.source;
    if (c.slice)
      enter(kOrthoLayer, c.slice);
    else
      orSetOrthoMode(0);
    gdiFreeBoundaryList();
    gdBuildLayerBoundaryEdges();
    EXPECT_EQ(gdGetBoundaryEdges().size(), c.edges) << c.source.source << ' ' << c.source.arrayCode << ' ' << c.slice;
  }
  gdLayerContourOpts.source = datasourcerec{};
  gdiFreeBoundaryList();
}

// The picture's block is 12 edges, 3 of them hidden; a layer of a cell-centred grid is a slab of
// two outlines and four joins, a mesh-centred one a single outline. Outlines inside the block hide
// the two edges behind it.
TEST_F(OrthoViewTest, MiniGridPictureShowsTheSliceInTheBlock) {
  EXPECT_TRUE(orDrawMiniGrid().empty());
  struct Case {
    int gridType, slice;
    size_t lines, dashed;
    int firstPlaneY;
  };
  const Case cases[] = {{kCellCentred, 1, 24, 6, 7}, {kCellCentred, 2, 24, 8, 11}, {kMeshCentred, 1, 16, 3, 7},
                        {kMeshCentred, 5, 16, 5, 23}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slice + 10 * c.gridType);
    ge3DGrid().gridType = c.gridType;
    build3D(3, 3, 4);  // layers counted from the top: k runs along -z
    enter(kOrthoLayer, c.slice);
    const std::vector<MiniGridLine> lines = orDrawMiniGrid();
    ASSERT_EQ(lines.size(), c.lines);
    size_t dashed = 0;
    for (const MiniGridLine& l : lines) dashed += l.dashed ? 1 : 0;
    EXPECT_EQ(dashed, c.dashed);
    EXPECT_EQ(lines[12].y0, c.firstPlaneY);
    EXPECT_EQ(lines[12].colorIndex, 6);
    daDelete3DGridData(0);
  }
}

TEST_F(OrthoViewTest, SliceNodesComeInPlaneOrder) {
  build3D(2, 3, 4);  // ni 3, nj 2, nk 4
  struct Case {
    int direction, slice;
    size_t count;
    int second[3];  // i, j, k of the second node listed
  };
  const Case cases[] = {{kOrthoLayer, 5, 12, {1, 2, 5}}, {kOrthoRow, 4, 15, {4, 1, 2}}, {kOrthoColumn, 1, 20, {1, 1, 2}},
                        {kOrthoLayer, 6, 0, {}}, {4, 1, 0, {}}};
  std::vector<gridnoderec*> nodes{nullptr};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction * 10 + c.slice);
    gdiGetOrthoSliceNodes(nodes, c.slice, c.direction);
    ASSERT_EQ(nodes.size(), c.count);
    if (c.count == 0) continue;
    const GridIndices second = geGetNodeIndices(ge3DGrid(), *nodes[1]);
    EXPECT_EQ(second.i, c.second[0]);
    EXPECT_EQ(second.j, c.second[1]);
    EXPECT_EQ(second.k, c.second[2]);
  }
  enter(kOrthoRow, 2);
  gdiGetOrthoSliceNodes(nodes, kCurrentOrthoSlice, kCurrentOrthoDirection);
  ASSERT_EQ(nodes.size(), 15u);
  EXPECT_EQ(geGetNodeIndices(ge3DGrid(), *nodes.front()).i, 2);
}

}  // namespace
