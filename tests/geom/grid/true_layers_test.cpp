// True layers: nodes placed between the MODFLOW tops and bottoms of the cells round them, and the
// water table snapped into an ortho section and restored.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "GridFixture.h"
#include "base/geom/Point3d.h"
#include "core/drawing/DrawCallbacks.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/OrthoEdgeList.h"
#include "geom/grid/OrthoView.h"
#include "geom/grid/SectionElevations.h"
#include "geom/grid/TrueLayers.h"
#include "geom/grid/WaterTableSnap.h"
#include "models/modflow/simulation/ModflowCellStore.h"

namespace {

class TrueLayersTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    fdiSetGridModelHooks(GridModel::Modflow, {[] { return true; }, [] {}});
  }
  void TearDown() override {
    gdSetWaterTableSource({});
    GridFixture::TearDown();
    orSetViewDirection(kOrthoLayer);
  }
  // Layer k of the 2 x 2 x 2 grid: top 30 - 10 k + 10, bottom 30 - 10 k, unless changed.
  static void giveBlocks() {
    for (gridcellrec* c : ge3DGrid().cells) {
      mfNewCellRecord(c);
      mfCellRecord(c)->bottom = 30.0 - 10.0 * c->k();
      mfCellRecord(c)->top = mfCellRecord(c)->bottom + 10.0;
    }
  }
  static mfcellrec& blockOf(int i, int j, int k) { return *mfCellRecord(geGet3DCell(i, j, k)); }
};

TEST_F(TrueLayersTest, NodesTakeTheBottomsAboveAndOnlyTheSupportedNumbering) {
  build3D(2, 2, 2);
  giveBlocks();
  // The centre node of the middle node layer sees the bottoms 12, 10, 10, 12 in slot order.
  blockOf(2, 2, 1).bottom = 12.0, blockOf(2, 1, 1).bottom = 12.0;
  blockOf(1, 2, 1).bottom = 10.0, blockOf(1, 1, 1).bottom = 10.0;
  tlPositionGridNodes();
  EXPECT_DOUBLE_EQ(geGet3DNode(2, 2, 2)->z(), 11.0);
  EXPECT_DOUBLE_EQ(geGet3DNode(1, 1, 1)->z(), 30.0) << "the top node layer takes the tops below";
  EXPECT_DOUBLE_EQ(geGet3DNode(3, 3, 3)->z(), 10.0) << "the bottom corner takes the one bottom above it";

  daDelete3DGridData(0);
  build3D(2, 2, 2, 1, 2, 3);
  giveBlocks();
  for (gridnoderec* n : ge3DGrid().nodes) n->setZ(-5.0);
  tlPositionGridNodes();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages.back().text, "Grid orientation not supported with true layer.");
  for (const gridnoderec* n : ge3DGrid().nodes) EXPECT_EQ(n->z(), -5.0);
}

std::vector<std::pair<Point3d, Point3d>> drawnLines;

// Draws the edge list in the mode into drawnLines.
bool drawEdgeList(int mode) {
  dpDrawingCallbacks recorder = dpWindowLayerCallbacks();
  recorder.moveTo = [](double x, double y, double z) { drawnLines.emplace_back(Point3d{x, y, z}, Point3d{}); };
  recorder.drawTo = [](double x, double y, double z) { drawnLines.back().second = {x, y, z}; };
  drawnLines.clear();
  dpSetDrawingCallbacks(&recorder);
  const bool done = orDrawEdgeList(mode);
  dpSetDrawingCallbacks(nullptr);
  return done;
}

TEST_F(TrueLayersTest, SectionLayerLinesStepThroughTheCellCentresWhereTheirElevationChanges) {
  build3D(2, 2, 2);
  giveBlocks();
  orSetOrthoMode(1);
  orSetViewDirection(kOrthoColumn);
  orSetCurrentSlice(orCellIndexToSlice(1));
  orBuildEdgeList();
  EXPECT_EQ(ge3DGrid().edgeListCount, 6) << "level layers: one item per line";
  // Cell (2, 1, 1) rises: the top line runs node, centre of cell 1, centre of cell 2, node.
  blockOf(2, 1, 1).top = 25.0;
  orBuildEdgeList();
  ASSERT_EQ(ge3DGrid().edgeListCount, 8);
  std::vector<orthoedgerec> top;
  for (int n = 0; n < ge3DGrid().edgeListCount; ++n)
    if (const orthoedgerec& e = ge3DGrid().edgeList[n]; e.startB == 1 && e.endB == 1) top.push_back(e);
  ASSERT_EQ(top.size(), 3u);
  const int16_t startCell = kOrthoStartIsCellPoint, endCell = kOrthoEndIsCellPoint;
  EXPECT_EQ(top[0].flags, endCell);
  EXPECT_EQ(top[1].flags, startCell | endCell);
  EXPECT_EQ(top[2].flags, startCell);
  EXPECT_EQ(top[1].startA, 1);
  EXPECT_EQ(top[1].endA, 2);
  // Drawn, the middle item joins the two cells' centroids at their tops.
  EXPECT_TRUE(drawEdgeList(1));
  Point3d first, second;
  geGet3DCellCentroid(&first, static_cast<int>(geGet3DCell(1, 1, 1)->id()));
  geGet3DCellCentroid(&second, static_cast<int>(geGet3DCell(2, 1, 1)->id()));
  bool joined = false;
  for (const auto& [a, b] : drawnLines)
    joined = joined || (a.x == first.x && a.y == first.y && a.z == 30.0 && b.x == second.x && b.y == second.y &&
                        b.z == 25.0);
  EXPECT_TRUE(joined);
  EXPECT_EQ(drawnLines.size(), 8u);
}

TEST_F(TrueLayersTest, WaterTableModeDrawsOnlyTheRunsOnTopOfTheActiveCells) {
  build3D(2, 2, 2);
  giveBlocks();
  orSetOrthoMode(1);
  orSetViewDirection(kOrthoColumn);
  orSetCurrentSlice(orCellIndexToSlice(1));
  // The first row's top cell is dry: its column's water table lies on the top of layer 2.
  blockOf(2, 1, 1).top = 25.0;
  blockOf(1, 1, 2).top = 17.0;
  ge3DGrid().SetCellActive(static_cast<int>(geGet3DCell(1, 1, 1)->id()), false);
  gd3DGridDisp.cells.SetOn(0);  // the water table does not hang on the cell edges' switch
  orBuildEdgeList();
  ASSERT_TRUE(drawEdgeList(kEdgeListMarkTop | kEdgeListWaterTable));
  // Marked, as (start a, b, end a, b): on the top of layer 1 the two runs meeting at row 2's
  // centre; on the top of layer 2 the run from its node to row 1's centre and the step on to row
  // 2's centre. Row 2's run on to the node is not marked: layer 1 holds its first active cell.
  std::vector<std::array<int, 4>> marked;
  for (int n = 0; n < ge3DGrid().edgeListCount; ++n)
    if (const orthoedgerec& e = ge3DGrid().edgeList[n]; e.flags & kOrthoMarked)
      marked.push_back({e.startA, e.startB, e.endA, e.endB});
  std::sort(marked.begin(), marked.end());
  EXPECT_EQ(marked, (std::vector<std::array<int, 4>>{{1, 2, 1, 2}, {1, 2, 2, 2}, {2, 1, 2, 1}, {2, 1, 3, 1}}));
  EXPECT_EQ(drawnLines.size(), marked.size()) << "only the marked runs are drawn";
  // Marks stay on the items: a water-table drawing alone shows them again; a layer view marks none.
  ASSERT_TRUE(drawEdgeList(kEdgeListWaterTable));
  EXPECT_EQ(drawnLines.size(), 4u);
  orSetViewDirection(kOrthoLayer);
  orBuildEdgeList();
  ASSERT_TRUE(drawEdgeList(kEdgeListMarkTop | kEdgeListWaterTable));
  EXPECT_TRUE(drawnLines.empty());
}

TEST_F(TrueLayersTest, TopsAndBottomsFollowTheirNeighbours) {
  build3D(2, 2, 3);
  giveBlocks();
  blockOf(1, 1, 1).bottom = 17.0;
  blockOf(1, 1, 2).bottom = 3.0;
  tlSetTopsFromBottomsAbove(1, 99, 2, 2, 3);
  EXPECT_EQ(blockOf(1, 1, 2).top, 17.0);
  EXPECT_EQ(blockOf(1, 1, 3).top, 3.0);
  blockOf(2, 2, 3).top = 1.0;
  gridcellrec* listed = geGet3DCell(2, 2, 3);
  tlSetBottomsAboveFromTops(1, &listed);
  EXPECT_EQ(blockOf(2, 2, 2).bottom, 1.0);
  Point3d p;
  tlGetCellTopCentre(&p, static_cast<int>(geGet3DCell(2, 2, 3)->id()));
  EXPECT_EQ(p.z, 1.0);
  int z = -1;
  EXPECT_TRUE(tlFindLayerAtPoint({5.0, 5.0, 2.0}, 0, 0, &z));  // column (2, 1): layer 3 holds 0..3
  EXPECT_EQ(z, 0);
  EXPECT_FALSE(tlFindLayerAtPoint({5.0, 5.0, 99.0}, 0, 0, &z));
}

TEST_F(TrueLayersTest, WaterTableSnapRestoresTopsAndActivity) {
  build3D(2, 2, 2);
  giveBlocks();
  gridrec& g = ge3DGrid();
  gdSetWaterTableSource({[](std::vector<float>& heads, std::vector<unsigned char>& activity) {
                           heads.assign(8, 15.0f);
                           activity.assign(8, 1);
                           activity[0] = 0;  // cell 1 is dry
                           return true;
                         },
                         [](int layer) { return layer == 1 ? 1 : 0; }});
  orSetOrthoMode(1);
  orSetViewDirection(kOrthoLayer);
  EXPECT_FALSE(gdSnapTopLayerToWaterTable(1)) << "nothing to snap in the layer view";
  orSetViewDirection(kOrthoRow);
  g.SetCellActive(4, true);
  const std::vector<bool> activity = g.activeCells;
  ASSERT_TRUE(gdSnapTopLayerToWaterTable(1));
  EXPECT_FALSE(g.IsCellActive(1));
  EXPECT_EQ(mfCellRecord(g.cells[1])->top, 15.0);
  // The dry cell's column: its uppermost active cell is in layer 2, a confined layer.
  EXPECT_EQ(mfCellRecord(g.cells[4])->top, 20.0);
  EXPECT_FALSE(gdSnapTopLayerToWaterTable(1)) << "a second snap would lose the saved tops";
  ASSERT_TRUE(gdSnapTopLayerToWaterTable(0));
  EXPECT_EQ(g.activeCells, activity);
  for (const gridcellrec* c : g.cells) EXPECT_EQ(mfCellRecord(c)->top, 40.0 - 10.0 * c->k());
}

// A column section of three rows and two layers: layer 1 tops 20, 30, 40 by row over bottoms 0,
// layer 2 from 0 down to -10.
TEST_F(TrueLayersTest, SectionNodesStandBetweenTheCellsAlongTheSection) {
  build3D(1, 3, 2);
  giveBlocks();
  for (gridcellrec* c : ge3DGrid().cells) {
    mfcellrec& b = *mfCellRecord(c);
    b.top = c->k() == 1 ? 10.0 * c->i() + 10.0 : 0.0;
    b.bottom = c->k() == 1 ? 0.0 : -10.0;
  }
  orSetViewDirection(kOrthoColumn);
  fdiSetModflowMinimumThicknessQuery([] { return 0.5; });
  struct Case {
    int i, k;
    double z;
  };
  // Between two cells interpolated; at the ends extrapolated through the next cell; below the last
  // layer from the bottoms.
  for (const Case& c : {Case{2, 1, 25.0}, Case{1, 1, 15.0}, Case{4, 1, 45.0}, Case{2, 2, 0.0}, Case{2, 3, -10.0}}) {
    SCOPED_TRACE(c.i * 10 + c.k);
    EXPECT_NEAR(tlGetSectionNodeElevation(c.i, 1, c.k), c.z, 1e-9);
  }
  // A layer-2 top above the node over it is kept the minimum thickness below it.
  blockOf(1, 1, 2).top = blockOf(2, 1, 2).top = 50.0;
  EXPECT_NEAR(tlGetSectionNodeElevation(2, 1, 2), 24.5, 1e-9);
  // An inactive cell takes the bottom of the active cell over it.
  ge3DGrid().SetCellActive(static_cast<int>(geGet3DCell(1, 1, 2)->id()), false);
  blockOf(2, 1, 2).top = blockOf(3, 1, 2).top = 0.0;
  blockOf(1, 1, 1).bottom = 4.0;
  EXPECT_NEAR(tlGetSectionNodeElevation(2, 1, 2), 2.0, 1e-9);
  orSetViewDirection(kOrthoLayer);
  EXPECT_EQ(tlGetSectionNodeElevation(2, 1, 2), geGet3DNode(2, 1, 2)->z());
}

// Layer 1's bottom in row 1, column 1 drops from 20 to 12: the sections draw the layer line from
// the cell centre at 12 to 16 at the node line shared with the next cell, whose top stays 20.
TEST_F(TrueLayersTest, APointInASectionIsInTheLayerDrawnThere) {
  build3D(2, 2, 2);
  giveBlocks();
  blockOf(1, 1, 1).bottom = blockOf(1, 1, 2).top = 12.0;
  orSetOrthoMode(1);
  struct Case {
    int view;
    Point3d point;
    int xPosition, yPosition;
    bool found;
    int zIndex;
  };
  // Row 1 lies at y 10..20 (centre 15), row 2 at 0..10; column 1 at x 0..10 (centre 5).
  const Case cases[] = {
      {kOrthoColumn, {5, 11, 14}, 0, 1, true, 0},  // below the drawn line (15.2), within the cell's 12..30
      {kOrthoColumn, {5, 9, 18}, 0, 0, true, 1},   // above the drawn line (16.8), below row 2's bottom 20
      {kOrthoColumn, {5, 15, 25}, 0, 1, true, 1},
      {kOrthoColumn, {5, 15, 35}, 0, 1, false, 0},
      {kOrthoRow, {9, 15, 14}, 0, 1, true, 0},  // the same step seen along the row
      {kOrthoRow, {11, 15, 18}, 1, 1, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.view << ": " << c.point.x << ", " << c.point.y << ", " << c.point.z);
    orSetViewDirection(c.view);
    int z = -1;
    EXPECT_EQ(tlFindLayerAtPoint(c.point, c.xPosition, c.yPosition, &z), c.found);
    EXPECT_EQ(z, c.zIndex);
  }
  orSetOrthoMode(0);
  int z = -1;
  EXPECT_TRUE(tlFindLayerAtPoint({5, 11, 14}, 0, 1, &z)) << "outside the sections the cell's own range counts";
  EXPECT_EQ(z, 1);
}

}  // namespace
