// Layer contours of a cell-centred 3D grid: the values at the plane nodes and edge midpoints made
// from the cell values, and what the tracing hands to the contour list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GridFixture.h"
#include "data/DataSet.h"
#include "display/contour/ContourList.h"
#include "display/contour/ContourOptionSlots.h"
#include "display/contour/ContourOptions.h"
#include "geom/grid/DisplayValues.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/LayerContourArrays.h"
#include "geom/grid/LayerContours.h"

namespace {

class LayerContoursTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    gdExchangeLayerContourOptions(2);
  }
  void TearDown() override {
    gdiFree3DDataArrays();
    GridFixture::TearDown();
  }

  // A 3 x 3 x 2 grid whose active dataset gives each cell value(centroid).
  void buildWithCellValues(float (*value)(const Point3d&)) {
    build3D(3, 3, 2);
    gridrec& g = ge3DGrid();
    EDataSetList::ScalarSteps steps;
    steps.name = "values";
    steps.times = {0.0};
    steps.values.emplace_back();
    for (int id = 1; id <= g.NumCells(); ++id) {
      Point3d c;
      geGet3DCellCentroid(&c, id);
      steps.values[0].push_back(value(c));
    }
    functionrec* d = g.scalarData.NewScalarDataSet(kGridModule3D, steps, nullptr, nullptr);
    ASSERT_NE(d, nullptr);
    d->SetCurrentTimestep(0);
    g.scalarData.SetActive(d);
    ASSERT_TRUE(gdiInitialize3DDataArrays(&gdLayerContourOpts.source));
    // A new grid discards the values of the last one.
    gdClearGridDisplayData(kClearGridContourLists | kClearLayerContoursBuilt);
  }
};

TEST_F(LayerContoursTest, PlaneNumbering) {
  EXPECT_EQ(gdiNodeSliceIndex(1, 1, 4), 0);
  EXPECT_EQ(gdiNodeSliceIndex(2, 3, 4), 7);
  int edges[4];
  gdiCellMidsideIndices(2, 3, 4, edges);
  // Rows of cells own 4 edges along them and 5 across: bottom, left, right, top of cell (2, 3).
  EXPECT_EQ((std::vector<int>{edges[0], edges[1], edges[2], edges[3]}), (std::vector<int>{11, 15, 16, 20}));
}

TEST_F(LayerContoursTest, AConstantFieldGivesItsValueEverywhereAndNoSegment) {
  buildWithCellValues([](const Point3d&) { return 7.0f; });
  ASSERT_TRUE(gdiComputeLayerContourInfo(true));
  for (float c : gdLayerContours.corners) EXPECT_EQ(c, 7.0f);
  for (float m : gdLayerContours.midsides) EXPECT_EQ(m, 7.0f);
  gdiFree3DDataArrays();
  gridrec& g = ge3DGrid();
  g.layerContoursBuilt = 0;
  EContourOptions& options = cnGetContourOptions(4);
  const std::vector<double> kept = options.computedValues;
  options.computedValues = {5.0, 7.5, 10.0};
  cnSelectContourOptions(4);
  ASSERT_TRUE(cnNewContourListRecord(g.contourList));
  options.computedValues = kept;
  unsigned char abort = 0;
  EXPECT_TRUE(gdiTraceLayerContours(&abort));
  EXPECT_EQ(abort, 0);
  ASSERT_GT(g.contourList->count(), 0);
  for (const contourvalueentry& entry : g.contourList->values) EXPECT_TRUE(entry.loops.empty()) << entry.value;
}

TEST_F(LayerContoursTest, ALinearFieldIsCarriedExactlyToTheCornersAndMidsides) {
  buildWithCellValues([](const Point3d& c) { return static_cast<float>(0.1 * c.x + 0.3 * c.y); });
  gdLayerContourOpts.truncate = 0;  // the corners of the outer cells lie beyond the cell values
  ASSERT_TRUE(gdiComputeLayerContourInfo(true));
  // Layer 1 of the general view: node (p, q) of the plane lies at the grid node (p, q, 1).
  for (int p = 1; p <= 4; ++p)
    for (int q = 1; q <= 4; ++q) {
      Point3d n;
      geGet3DNodeLocation(&n, geGet3DNodeId(p, q, 1));
      EXPECT_NEAR(gdLayerContours.corners[gdiNodeSliceIndex(p, q, 3)], 0.1 * n.x + 0.3 * n.y, 1e-4);
    }
  for (float m : gdLayerContours.midsides) EXPECT_NE(m, kMidsideUnset);
}

TEST_F(LayerContoursTest, WithoutAutoInterpolationTheGeneralViewShowsWhyNothingIsDrawn) {
  buildWithCellValues([](const Point3d& c) { return static_cast<float>(c.x); });
  gdLayerContourOpts.autoInterpolate = 0;
  EXPECT_FALSE(gdiComputeLayerContourInfo(true));
  ASSERT_FALSE(ui.statusTexts.empty());
  EXPECT_EQ(ui.statusTexts.back().text, "Layer contours can't be shown in general mode if not auto-interpolating.");
}

TEST_F(LayerContoursTest, ClearingTheDisplayDataDropsTheListAndTheComputedValues) {
  buildWithCellValues([](const Point3d& c) { return static_cast<float>(c.x); });
  ASSERT_TRUE(gdiComputeLayerContourInfo(true));
  gridrec& g = ge3DGrid();
  ASSERT_TRUE(cnInitializeContourListRecord(g.contourList));
  gdClearGridDisplayData(kClearGridContourLists | kClearLayerContoursBuilt);
  EXPECT_EQ(g.contourList, nullptr);
  EXPECT_EQ(g.layerContoursBuilt, 0);
}

}  // namespace
