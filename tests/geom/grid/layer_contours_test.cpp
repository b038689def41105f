// Layer contours of a cell-centred 3D grid: the values at the plane nodes and edge midpoints made
// from the cell values, and what the tracing hands to the contour list.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GridFixture.h"
#include "ProgressCounter.h"
#include "base/Messages.h"
#include "core/view/ViewRecord.h"
#include "data/DataSet.h"
#include "data/tree/TreeKinds.h"
#include "display/contour/ContourList.h"
#include "display/contour/ContourOptionSlots.h"
#include "display/contour/ContourOptions.h"
#include "geom/grid/DataSource.h"
#include "geom/grid/DisplayValues.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/LayerContourArrays.h"
#include "geom/grid/LayerContourWaterTable.h"
#include "geom/grid/LayerContours.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/grid/OrthoView.h"
#include "geom/grid/WaterTableSnap.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/interp/InterpEngine.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "geom/scatter/interp/NaturalNeighborScheme.h"
#include "geom/scatter/natneigh/BoundingWindow.h"
#include "models/modflow/simulation/ModflowCellStore.h"

namespace {

class LayerContoursTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    gdExchangeLayerContourOptions(2);
  }
  void TearDown() override {
    gdiFree3DDataArrays();
    gdSetWaterTableSource({});
    orSetOrthoMode(0);
    orSetViewDirection(kOrthoLayer);
    maGetView().mode = kViewPlan;
    scResetScatterModule();
    GridFixture::TearDown();
  }

  // A 3 x 3 x 2 grid (or the given one) whose active dataset gives each cell value(centroid).
  void buildWithCellValues(float (*value)(const Point3d&), int iAxis = -2, int jAxis = 1, int kAxis = -3) {
    build3D(3, 3, 2, iAxis, jAxis, kAxis);
    valueCells(value);
  }
  void valueCells(float (*value)(const Point3d&)) {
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
  static void showSlice(int direction, int slice) {
    orSetOrthoMode(1);
    orSetViewDirection(direction);
    orSetCurrentSlice(slice);
    maGetView().mode = kViewFront;
    gdClearGridDisplayData(kResetLayerContourArrays);
  }
  static float corner(int p, int q, int nb) { return gdLayerContours.corners[gdiNodeSliceIndex(p, q, nb)]; }
  static float midside(int p, int q, int nb, int edge) {
    int edges[4];
    gdiCellMidsideIndices(p, q, nb, edges);
    return gdLayerContours.midsides[edges[edge]];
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

TEST_F(LayerContoursTest, TheContoursOfALinearFieldOnAnOrthoSliceAreStraightLinesAcrossTheSlice) {
  struct slicecase {
    const char* what;
    int direction, slice;
    double (*length)(double value);  // of the line of the value across the slice, 0 off the slice
  };
  // Heads x + y over a 50 x 50 x 40 grid: on layer 1 the lines x + y = c cut across the square; row 2
  // (y 35) and column 2 (x 15) are crossed by vertical lines from the bottom to the top.
  const slicecase cases[] = {
      {"layer", kOrthoLayer, 1, [](double c) { return std::sqrt(2.0) * std::max(0.0, std::min(c, 100.0 - c)); }},
      {"row", kOrthoRow, 2, [](double c) { return c > 35.0 && c < 85.0 ? 40.0 : 0.0; }},
      {"column", kOrthoColumn, 2, [](double c) { return c > 15.0 && c < 65.0 ? 40.0 : 0.0; }},
  };
  for (const slicecase& c : cases) {
    SCOPED_TRACE(c.what);
    build3D(5, 5, 4);
    valueCells([](const Point3d& p) { return static_cast<float>(p.x + p.y); });
    gdLayerContourOpts.truncate = 0;
    showSlice(c.direction, c.slice);
    if (c.direction == kOrthoLayer) maGetView().mode = kViewPlan;
    gridrec& g = ge3DGrid();
    EContourOptions& options = cnGetContourOptions(4);
    const EContourOptions kept = options;
    options.intervalOption = kContourBySpecified;
    options.specifiedValues = {22.0, 33.0, 47.0, 58.0, 71.0};  // off the nodes, midsides and centres
    cnSelectContourOptions(4);
    ASSERT_TRUE(cnNewContourListRecord(g.contourList));
    options = kept;
    unsigned char abort = 0;
    ASSERT_TRUE(gdiTraceLayerContours(&abort));
    ASSERT_EQ(abort, 0);
    int crossing = 0;
    for (const contourvalueentry& entry : g.contourList->values) {
      double length = 0.0;
      for (const contourlooprec& loop : entry.loops)
        for (const contoursegmentrec& segment : loop.segments) {
          for (const Point3d& end : {segment.start, segment.end})
            EXPECT_NEAR(end.x + end.y, entry.value, 1e-3) << "a point of the line of " << entry.value;
          length += std::hypot(segment.end.x - segment.start.x, segment.end.y - segment.start.y,
                               segment.end.z - segment.start.z);
        }
      EXPECT_NEAR(length, c.length(entry.value), 1e-2) << "the line of " << entry.value << " crosses the slice";
      crossing += length > 0.0 ? 1 : 0;
    }
    EXPECT_GE(crossing, 3);
    gdiFree3DDataArrays();
    daDelete3DGridData(0);
  }
}

TEST_F(LayerContoursTest, AnArrayOnlyTheTopLayerHoldsIsContouredOverHiddenCellsOfLayerOne) {
  struct sourcecase {
    GridModel model;
    int source, arrayCode;
    bool layerOneTraced;
  };
  const sourcecase cases[] = {{GridModel::Modflow, kSourceModflow, 8, true},
                              {GridModel::Transport, kSourceTransport, 34, true},
                              {GridModel::Transport, kSourceTransport, 35, true},
                              {GridModel::Modflow, kSourceModflow, 4, false}};
  for (const sourcecase& c : cases) {
    SCOPED_TRACE(c.arrayCode);
    build3D(3, 3, 2);
    fdiSetGridModelHooks(c.model, {[] { return true; }, [] {}});
    fdiSetGridModelArrayValues(c.model, [](int cellId, const datasourcerec&, double& value) {
      Point3d centre;
      geGet3DCellCentroid(&centre, cellId);
      value = centre.x;
      return true;
    });
    gridrec& g = ge3DGrid();
    for (gridcellrec* cell : g.cells) cell->gridFlags &= static_cast<unsigned char>(~GRID_CELL_VISIBLE);
    gdLayerContourOpts.source = {c.source, c.arrayCode, 1, 0};
    gdLayerContourOpts.truncate = 0;
    gdClearGridDisplayData(kClearGridContourLists | kClearLayerContoursBuilt);
    EContourOptions& options = cnGetContourOptions(4);
    const EContourOptions kept = options;
    options.intervalOption = kContourBySpecified;
    options.specifiedValues = {12.0, 17.0};
    cnSelectContourOptions(4);
    ASSERT_TRUE(cnNewContourListRecord(g.contourList));
    options = kept;
    unsigned char abort = 0;
    ASSERT_TRUE(gdiTraceLayerContours(&abort));
    int segments = 0;
    for (const contourvalueentry& entry : g.contourList->values)
      for (const contourlooprec& loop : entry.loops)
        for (const contoursegmentrec& segment : loop.segments) {
          ++segments;
          EXPECT_NEAR(segment.start.z, 15.0, 1e-6) << "only the top layer, at its middle";
        }
    EXPECT_EQ(segments > 0, c.layerOneTraced);
    gdLayerContourOpts.source = {};
    gdiFree3DDataArrays();
    daDelete3DGridData(0);
    fdiResetGridModelHooks();
  }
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

TEST_F(LayerContoursTest, ProgressIsShownForMoreThanAHundredCells) {
  for (const auto& [layers, shows] : {std::pair{4, false}, std::pair{5, true}}) {
    build3D(5, 5, layers);
    valueCells([](const Point3d& c) { return static_cast<float>(c.x); });
    ShownCounter bar;
    utSetProgressWindow(&bar);
    EXPECT_TRUE(gdiComputeLayerContourInfo(true));
    utSetProgressWindow(nullptr);
    EXPECT_EQ(bar.shown > 0, shows) << layers << " layers of 25 cells";
    gdiFree3DDataArrays();
    daDelete3DGridData(0);
  }
}

TEST_F(LayerContoursTest, ScatterInterpolationFillsTheSliceInItsOwnPlaneAndLeavesNoScatterSet) {
  // Axis codes 1, 2, 3: a column plane (j constant) is normal to y, the layers are stacked along +z.
  buildWithCellValues([](const Point3d& c) { return static_cast<float>(c.z < 10.0 ? 200.0 : 100.0); }, 1, 2, 3);
  scatterrec* own = scCreateScatterSet(scGet2DScatterList(), false);
  gdLayerContourOpts.autoInterpolate = 0;
  showSlice(kOrthoColumn, 2);
  ASSERT_TRUE(gdiComputeLayerContourInfo(true));
  // Plane (i, k): the node row at the top (k 3) lies nearer the 100 layer than the bottom one (k 1).
  for (int i = 1; i <= 4; ++i) EXPECT_LT(corner(i, 3, 2), corner(i, 1, 2)) << i;
  for (float c : gdLayerContours.corners) EXPECT_TRUE(std::isfinite(c) && c > 0.0f) << c;
  for (int i = 1; i <= 3; ++i)
    for (int k = 1; k <= 2; ++k)
      for (int e = 0; e < 4; ++e) EXPECT_NE(midside(i, k, 2, e), kMidsideUnset);
  EXPECT_EQ(scGet2DScatterList().count, 1) << "the temporary set is gone";
  EXPECT_EQ(scGet2DScatterList().active, own);
}

// Natural neighbours give the slice the values of its own cells whichever TIN is active: the estimation
// window is the slice's, not widened to the active TIN's extents.
TEST_F(LayerContoursTest, NaturalNeighbourValuesDoNotHangOnTheActiveTin) {
  inInstallNaturalNeighborScheme();
  buildWithCellValues([](const Point3d& c) { return static_cast<float>(c.x * c.x + 3.0 * c.z); }, 1, 2, 3);
  gdLayerContourOpts.autoInterpolate = 0;
  gdLayerContourOpts.interpolation.SetMethod(IN_NATURAL_NEIGHBOR);
  std::vector<float> corners[2];
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run == 0 ? "no TIN" : "a TIN in map coordinates active");
    // The program's answer for the TIN target: the active TIN's extents.
    if (run > 0)
      nbSetTargetExtentsSource([](int kind, nbTargetExtents& extents) {
        if (kind != MK_TIN) return false;
        extents = {{500000.0, 4000000.0, 0.0}, {510000.0, 4010000.0, 0.0}};
        return true;
      });
    showSlice(kOrthoColumn, 2);
    ASSERT_TRUE(gdiComputeLayerContourInfo(true));
    corners[run] = gdLayerContours.corners;
  }
  nbSetTargetExtentsSource(nullptr);
  inSetSchemeHooks(IN_NATURAL_NEIGHBOR, {});
  ASSERT_EQ(corners[1].size(), corners[0].size());
  for (size_t n = 0; n < corners[0].size(); ++n) EXPECT_NEAR(corners[1][n], corners[0][n], 1e-4) << "corner " << n;
}

TEST_F(LayerContoursTest, ElevationsGiveTheHeightsOfThePlanePoints) {
  // Axis codes 1, 2, 3: node layers 1, 2, 3 at z 0, 10, 20; no along-layer rework in sections.
  buildWithCellValues([](const Point3d& c) { return static_cast<float>(c.z); }, 1, 2, 3);
  gridrec& g = ge3DGrid();
  g.scalarData.setSecondActive(g.scalarData.GetActive(false));
  maGetView().mode = kViewFront;
  ASSERT_TRUE(gdiComputeLayerContourInfo(true));
  // The general view's layer 1 lies half way between node layers 1 and 2.
  for (float c : std::vector<float>(gdLayerContours.corners.begin(), gdLayerContours.corners.begin() + 16))
    EXPECT_FLOAT_EQ(c, 5.0f);
  EXPECT_FLOAT_EQ(gdLayerContours.corners[16], 15.0f) << "layer 2";
  for (float m : gdLayerContours.midsides) EXPECT_TRUE(m == 15.0f || m == 5.0f) << m;

  showSlice(kOrthoRow, 1);
  ASSERT_TRUE(gdiComputeLayerContourInfo(true));
  // Plane (j, k) of row 1: the node rows themselves; a midside across a layer at its middle.
  for (int k = 1; k <= 3; ++k) EXPECT_FLOAT_EQ(corner(2, k, 2), 10.0f * (k - 1)) << k;
  EXPECT_FLOAT_EQ(midside(1, 1, 2, 0), 5.0f);
  EXPECT_FLOAT_EQ(midside(1, 1, 2, 1), 0.0f);
}

TEST_F(LayerContoursTest, AlongLayerValuesFollowTheLineBetweenCellCentresAndStopAtInactiveCells) {
  // Default orientation: i runs against y, so column j's cells i 1, 2, 3 have centres y 25, 15, 5.
  buildWithCellValues([](const Point3d& c) { return static_cast<float>(2.0 * c.y + (c.z < 10.0 ? 100.0 : 0.0)); });
  gridrec& g = ge3DGrid();
  g.SetCellActive(geGet3DCellId(3, 1, 2, kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder), false);
  ASSERT_TRUE(gdiInitialize3DDataArrays(&gdLayerContourOpts.source));
  gdLayerContourOpts.truncate = 0;  // the outer sides lie beyond the cell values
  showSlice(kOrthoColumn, 1);
  ASSERT_TRUE(gdiComputeLayerContourInfo(true));
  struct sidecase {
    int i, k, edge;
    float value;
  };
  // Layer 1 (top): cells at y 25, 15, 5 with values 50, 30, 10; the sides at y 30, 20, 10, 0.
  // Layer 2: cells i 1 and 2 only (150 and 130); the run's far side extends their line.
  const sidecase cases[] = {{1, 1, 0, 60.0f},  {2, 1, 0, 40.0f},  {3, 1, 0, 20.0f},  {3, 1, 3, 0.0f},  {2, 1, 1, 30.0f},
                            {2, 2, 2, 130.0f}, {1, 2, 0, 160.0f}, {2, 2, 0, 140.0f}, {2, 2, 3, 120.0f}};
  for (const sidecase& c : cases) EXPECT_FLOAT_EQ(midside(c.i, c.k, 2, c.edge), c.value) << c.i << c.k << c.edge;
  EXPECT_FLOAT_EQ(corner(2, 1, 2), 40.0f) << "a side's corners take its value";
  EXPECT_FLOAT_EQ(corner(2, 2, 2), 140.0f) << "the lower layer writes the corners it shares last";
}

TEST_F(LayerContoursTest, HeadsInATrueLayerSectionAreTracedWithTheTopSnappedToTheWaterTable) {
  fdiSetGridModelHooks(GridModel::Modflow, {[] { return true; }, [] {}});
  buildWithCellValues([](const Point3d& c) { return static_cast<float>(c.z); });
  for (gridcellrec* c : ge3DGrid().cells) {
    mfNewCellRecord(c);
    mfCellRecord(c)->bottom = 20.0 - 10.0 * c->k();
    mfCellRecord(c)->top = mfCellRecord(c)->bottom + 10.0;
  }
  int snaps = 0;
  gdSetWaterTableSource({[&snaps](std::vector<float>& heads, std::vector<unsigned char>&) {
                           ++snaps;
                           heads.assign(ge3DGrid().cells.size(), 17.0f);
                           return true;
                         },
                         [](int) { return 1; }, nullptr});
  gdModflowDisp.waterTable.SetOn(1);
  showSlice(kOrthoRow, 2);
  gdLayerContourOpts.truncate = 0;
  functionrec* values = ge3DGrid().scalarData.GetActive(false);
  unsigned char abort = 0;
  for (const auto& [kind, snapped] : {std::pair{0, false}, std::pair{8, true}, std::pair{11, true}}) {
    values->dataCode = kind;
    snaps = 0;
    ge3DGrid().layerContoursBuilt = 0;
    EXPECT_TRUE(gdiTraceLayerContours(&abort));
    EXPECT_EQ(snaps, snapped ? 1 : 0) << "kind " << kind;
    EXPECT_DOUBLE_EQ(mfCellRecord(geGet3DCell(1, 1, 1))->top, 20.0) << "the top is put back";
  }
}

TEST_F(LayerContoursTest, TheHeadOfTheTopCellIsCarriedToItsCentreFromTheWaterTable) {
  fdiSetGridModelHooks(GridModel::Modflow, {[] { return true; }, [] {}});
  build3D(1, 1, 2);
  for (gridcellrec* c : ge3DGrid().cells) {
    mfNewCellRecord(c);
    mfCellRecord(c)->bottom = 20.0 - 10.0 * c->k();
    mfCellRecord(c)->top = mfCellRecord(c)->bottom + 10.0;
  }
  // Heads 8 at the top cell, 4 below: centroids 15 and 5, the top cell's top at 20.
  valueCells([](const Point3d& c) { return static_cast<float>(c.z > 10.0 ? 8.0 : 4.0); });
  gridrec& g = ge3DGrid();
  functionrec* heads = g.scalarData.GetActive(false);
  gdiWaterTableLayerContourInfo();
  EXPECT_FLOAT_EQ(gdDisplayValues.values[0], 8.0f) << "not the head dataset";
  gdSetWaterTableSource({nullptr, nullptr, [heads] { return heads; }});
  gdiWaterTableLayerContourInfo();
  EXPECT_NEAR(gdDisplayValues.values[0], 4.0 + 4.0 * (15.0 - 5.0) / (20.0 - 5.0), 1e-5);
  EXPECT_FLOAT_EQ(gdDisplayValues.values[1], 4.0f);
}

}  // namespace
