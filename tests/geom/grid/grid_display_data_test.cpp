// The per-cell display values of the 3D grid, their shading colours, the layer-contour arrays, the
// model arrays offered per model and the cell-centred 2D grid's corner values.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "GridFixture.h"
#include "core/drawing/DrawCallbacks.h"
#include "display/NumberFormat.h"
#include "display/contour/ContourList.h"
#include "display/contour/ContourOptionSlots.h"
#include "display/contour/ContourOptions.h"
#include "geom/grid/CellShading.h"
#include "geom/grid/CellShadingLegend.h"
#include "geom/grid/DisplayValues.h"
#include "geom/grid/GridContourBuffers.h"
#include "geom/grid/GridDrawing.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/LayerContourArrays.h"
#include "geom/grid/MeshCentredLayerContours.h"
#include "geom/grid/OrthoView.h"
#include "geom/grid/ReservedTables.h"

namespace {

// The colour last passed to the setColor callback. It lives outside the fixture because that
// callback captures nothing and so cannot reach a member.
drColor lastColor;

// Drawing goes to a table of callbacks that records colours instead of painting. The shading and
// contour options are global, so they are reset both before and after each test, and the display
// arrays and the ortho mode are put back at the end.
class GridDisplayDataTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    table_.setColor = [](const drColor* c) { lastColor = *c; };
    dpSetDrawingCallbacks(&table_);
    gdCellShadingOpts = cellshadingrec{};
    gdLayerContourOpts = layercontouropts{};
  }
  void TearDown() override {
    dpSetDrawingCallbacks(nullptr);
    gdiFree3DDataArrays();
    gdCellShadingOpts = cellshadingrec{};
    gdLayerContourOpts = layercontouropts{};
    orSetOrthoMode(0);
    GridFixture::TearDown();
  }
  // A MODFLOW stand-in whose arrays hold the value per cell id (NaN: no value there); it records
  // the stress period asked for.
  void modflowArrays(std::vector<double> values) {
    fdiSetGridModelHooks(GridModel::Modflow, {[] { return true; }, [] {}});
    // The values are captured by copy because the hook is called long after this function has
    // returned. Ids start at 1, hence id - 1, and a false result tells the caller that the cell
    // has no value.
    fdiSetGridModelArrayValues(GridModel::Modflow, [this, values](int id, const datasourcerec& s, double& v) {
      askedStressPeriod = s.stressPeriod;
      v = values[id - 1];
      return !std::isnan(v);
    });
  }
  int askedStressPeriod = -1;
  dpDrawingCallbacks table_{};
};

drColor rgb(int r, int g, int b) {
  drColor c;
  c.red = static_cast<unsigned char>(r), c.green = static_cast<unsigned char>(g), c.blue = static_cast<unsigned char>(b);
  return c;
}

TEST_F(GridDisplayDataTest, ModelArraysOfferedPerModel) {
  struct Case {
    const char* name;
    int kind;
    ModflowFlowPackage flow;
    TransportKind transport;
    std::vector<int> ids;
  };
  std::vector<int> mt3dms, seam3d;
  // SEAM3D offers the same codes 21 to 35 as MT3DMS, with 37 added at the end.
  for (int code = 21; code <= 35; ++code) mt3dms.push_back(code);
  seam3d = mt3dms;
  seam3d.push_back(37);
  // The lists are compared in order, so the sequence counts too: LPF puts 12 and 13 before 10 and
  // 11. The RT3D row leaves gaps after 26 and 31 and ends with 36. An unknown kind yields an empty
  // list.
  const Case cases[] = {
      {"BCF", kArraysModflow, ModflowFlowPackage::Bcf, TransportKind::Mt3dms, {0, 1, 2, 3, 4, 5, 6, 7, 8, 14, 15, 16, 17, 18}},
      {"LPF", kArraysModflow, ModflowFlowPackage::Lpf, TransportKind::Mt3dms, {0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 10, 11}},
      {"HUF", kArraysModflow, ModflowFlowPackage::Huf, TransportKind::Mt3dms, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {"MODPATH", kArraysModpath, ModflowFlowPackage::Bcf, TransportKind::Mt3dms, {19, 20}},
      {"MT3DMS", kArraysTransport, ModflowFlowPackage::Bcf, TransportKind::Mt3dms, mt3dms},
      {"RT3D", kArraysTransport, ModflowFlowPackage::Bcf, TransportKind::Rt3d, {21, 22, 23, 24, 25, 26, 30, 31, 34, 35, 36}},
      {"SEAM3D", kArraysTransport, ModflowFlowPackage::Bcf, TransportKind::Seam3d, seam3d},
      {"other kind", 4, ModflowFlowPackage::Bcf, TransportKind::Mt3dms, {}},
  };
  // All three models are reported present, so that the kind, the flow package and the transport
  // kind alone decide the result.
  for (GridModel m : {GridModel::Modflow, GridModel::Modpath, GridModel::Transport})
    fdiSetGridModelHooks(m, {[] { return true; }, [] {}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fdiSetModflowFlowPackageQuery([c] { return c.flow; });
    fdiSetTransportKindQuery([c] { return c.transport; });
    // The 99 must be gone afterwards: the call replaces the list and does not append to it.
    std::vector<int> ids{99};
    EXPECT_TRUE(gdiGetAvailableReservedTables(c.kind, ids));
    EXPECT_EQ(ids, c.ids);
  }
  fdiResetGridModelHooks();
  std::vector<int> ids;
  EXPECT_TRUE(gdiGetAvailableReservedTables(kArraysModpath, ids)) << "no MODPATH data: none, but true";
  EXPECT_TRUE(ids.empty());
  EXPECT_STREQ(gdiGetReservedTableName(0), "IBOUND");
  EXPECT_STREQ(gdiGetReservedTableName(20), "Zone Codes");
  EXPECT_STREQ(gdiGetReservedTableName(37), "Max spec. rate of subst. util.");
  // One code lies in a gap of the numbering, one just past the last name and one below zero.
  for (int code : {9, 38, -1}) EXPECT_STREQ(gdiGetReservedTableName(code), "Unknown table") << code;
}

TEST_F(GridDisplayDataTest, DisplaySourcePrefersTheGivenThenLayerContoursThenShading) {
  datasourcerec given{kSourceModpath, 20, 1, 0};
  EXPECT_EQ(gdGetDisplaySource(&given), &given);
  // With both option records at their defaults there is no model array to show, so the result is
  // null, and the MODPATH query has to cope with that.
  EXPECT_EQ(gdGetDisplaySource(nullptr), nullptr);
  EXPECT_FALSE(gdIsModpathArraySource(nullptr));
  // Shading is set first and the layer contours later, so each step shows the stronger source
  // taking over. The checks compare addresses: the function hands out the option record itself.
  gdCellShadingOpts.source = {kSourceModpath, 19, 1, 0};
  EXPECT_EQ(gdGetDisplaySource(nullptr), &gdCellShadingOpts.source);
  EXPECT_TRUE(gdIsModpathArraySource(nullptr));
  gdLayerContourOpts.source = {kSourceModflow, 4, 1, 0};
  EXPECT_EQ(gdGetDisplaySource(nullptr), &gdLayerContourOpts.source);
  // The MODFLOW contours now hide the MODPATH shading source, while a source passed in explicitly
  // still wins over both.
  EXPECT_FALSE(gdIsModpathArraySource(nullptr));
  EXPECT_TRUE(gdIsModpathArraySource(&given));
}

TEST_F(GridDisplayDataTest, ModelArraysNameTheirContourLegend) {
  // A null title means that no legend name exists for the source. Code 14 has a title as a MODFLOW
  // array but none as a dataset, so the kind of source is part of the lookup.
  const struct {
    datasourcerec source;
    const char* title;
  } cases[] = {{{kSourceModflow, 2, 1, 0}, "Layer: Top El"},     {{kSourceModflow, 14, 1, 0}, "Layer: Hyd Cond"},
               {{kSourceModflow, 18, 1, 0}, "Layer: Sec Stor"},   {{kSourceModpath, 20, 1, 0}, "Layer: Aq Lay Poros"},
               {{kSourceTransport, 21, 1, 0}, "Layer: HTOP"},     {{kSourceTransport, 35, 1, 0}, "Lyear: Ar ET"},
               {{kSourceModflow, 0, 1, 0}, nullptr},              {{kSourceDataset, 14, 1, 0}, nullptr}};
  for (const auto& c : cases) {
    const char* title = gdGetArrayLegendTitle(c.source);
    if (c.title)
      EXPECT_STREQ(title, c.title) << c.source.source << " " << c.source.arrayCode;
    else
      EXPECT_EQ(title, nullptr) << c.source.source << " " << c.source.arrayCode;
  }
}

TEST_F(GridDisplayDataTest, ModelValuesMarkTheirCellsAndFallBackWithoutTheModel) {
  build3D(2, 2, 1);
  const double none = std::nan("");
  modflowArrays({3.0, none, -1.5, 8.0});
  // Cell 4 has the largest value, 8, but is inactive. It must get no flag and must not raise the
  // maximum above 3.
  ge3DGrid().SetCellActive(4, false);
  datasourcerec recharge{kSourceModflow, 8, 0, 0};
  ASSERT_TRUE(gdiInitialize3DDataArrays(&recharge));
  EXPECT_EQ(askedStressPeriod, 1) << "a stress period below 1 is fetched as the first";
  // Cell 2 is unflagged for want of a value, cell 4 because it is inactive; the range covers the
  // two flagged cells, -1.5 and 3.
  EXPECT_EQ(gdDisplayValues.flags, (std::vector<unsigned char>{1, 0, 1, 0})) << "no value, inactive";
  EXPECT_FLOAT_EQ(gdDisplayValues.minimum, -1.5f);
  EXPECT_FLOAT_EQ(gdDisplayValues.maximum, 3.0f);

  fdiResetGridModelHooks();
  ASSERT_FALSE(gdiInitialize3DDataArrays(&recharge)) << "no MODFLOW and no dataset";
  // When the model is gone the source record itself is rewritten to point at the dataset. As this
  // grid has no dataset either, the call fails and leaves the value array empty.
  EXPECT_EQ(recharge.source, kSourceDataset);
  EXPECT_EQ(recharge.arrayCode, 0);
  EXPECT_TRUE(gdDisplayValues.values.empty());
}

TEST_F(GridDisplayDataTest, ShadeColourOfACellByRangeOrCategory) {
  build3D(5, 1, 1);
  modflowArrays({1.0, 2.0, 3.0, 3.5, 9.0});
  gdCellShadingOpts.source = {kSourceModflow, 4, 1, 0};
  ASSERT_TRUE(gdiInitialize3DDataArrays(&gdCellShadingOpts.source));
  shaderangesrec& r = gdCellShadingOpts.ranges;
  // Three ranges need four cutoffs, since range j runs from cutoff j to cutoff j + 1.
  r.autoCompute = 0, r.discrete = 0, r.numRanges = 3;
  const double cutoffs[] = {1.0, 2.0, 3.0, 4.0};
  std::copy(std::begin(cutoffs), std::end(cutoffs), r.cutoffs);
  r.colors[0] = rgb(10, 0, 0), r.colors[1] = rgb(20, 0, 0), r.colors[2] = rgb(30, 0, 0);
  struct Case {
    int cell;
    bool shaded;
    int red;
  };
  // Both ends are closed: a value on a shared boundary takes the lower range.
  for (const Case& c : {Case{1, true, 10}, Case{2, true, 10}, Case{3, true, 20}, Case{4, true, 30}, Case{5, false, 0}}) {
    SCOPED_TRACE(c.cell);
    // A colour that no range uses, so an unshaded cell can be recognised by the red of 1 left in
    // place.
    lastColor = rgb(1, 1, 1);
    EXPECT_EQ(gdiSetCellShadeColor(c.cell), c.shaded);
    // Cell 2 holds 2.0, which ends the first range and begins the second, and takes the first
    // range's red of 10. Cell 5 holds 9.0, above the last cutoff of 4, and sets no colour.
    EXPECT_EQ(lastColor.red, c.shaded ? c.red : 1);
  }
  // Categories are matched exactly; the discrete flag counts only with automatic ranges.
  r.discrete = 1;
  EXPECT_TRUE(gdiSetCellShadeColor(4)) << "manual ranges ignore the flag";
  r.autoCompute = 1;
  // As categories, the cutoffs are single values: the 3.5 of cell 4 equals none of them.
  EXPECT_FALSE(gdiSetCellShadeColor(4));
  EXPECT_TRUE(gdiSetCellShadeColor(3));
  // The 3.0 of cell 3 matches the third category and takes its colour, red 30. As a range boundary
  // the same value took red 20 above.
  EXPECT_EQ(lastColor.red, 30);
  gdiFree3DDataArrays();
  // Once the display arrays are freed there is no value to look up, and the cell stays unshaded.
  EXPECT_FALSE(gdiSetCellShadeColor(1));
}

TEST_F(GridDisplayDataTest, AutomaticRangesAreCategoriesUpToTwentyValues) {
  build3D(21, 1, 1);
  std::vector<double> values;
  // The values run down from 40 to 2 in steps of 2, and the last cell repeats the 2. Starting from
  // descending input shows that the categories come out sorted.
  for (int c = 0; c < 21; ++c) values.push_back(c < 20 ? 40.0 - 2.0 * c : 2.0);  // 20 distinct, one repeated
  modflowArrays(values);
  datasourcerec source{kSourceModflow, 4, 1, 0};
  ASSERT_TRUE(gdiInitialize3DDataArrays(&source));
  shaderangesrec r;
  ASSERT_TRUE(gdiAutoComputeShadeRanges(r));
  EXPECT_EQ(r.discrete, 1);
  // The 21 cells hold 20 different values, which is just within the limit, so the repeated 2 must
  // not be counted twice.
  ASSERT_EQ(r.numRanges, 20);
  for (int j = 0; j < 20; ++j) EXPECT_DOUBLE_EQ(r.cutoffs[j], 2.0 + 2.0 * j) << j;

  // The value 41 replaces the repeated 2, which takes the count past the limit and switches to
  // continuous ranges. The arrays have to be initialized again for the change to be seen.
  values[20] = 41.0;  // a 21st distinct value
  modflowArrays(values);
  ASSERT_TRUE(gdiInitialize3DDataArrays(&source));
  ASSERT_TRUE(gdiAutoComputeShadeRanges(r));
  EXPECT_EQ(r.discrete, 0);
  // The number of continuous ranges may vary a little, so the test checks what must hold for any
  // choice: the cutoffs enclose the data from 2 to 41 and rise strictly.
  ASSERT_GE(r.numRanges, 7);
  ASSERT_LE(r.numRanges, 9);
  EXPECT_LE(r.cutoffs[0], 2.0);
  EXPECT_GE(r.cutoffs[r.numRanges], 41.0);
  for (int j = 0; j < r.numRanges; ++j) EXPECT_LT(r.cutoffs[j], r.cutoffs[j + 1]);

  gdiFree3DDataArrays();
  EXPECT_FALSE(gdiAutoComputeShadeRanges(r));
  // A failed call leaves no ranges from the earlier computation behind.
  EXPECT_EQ(r.numRanges, 0);
}

// Filled by the text callback, which captures nothing and therefore needs a variable outside the
// fixture.
std::vector<std::pair<std::string, int>> legendTexts;  // text and its y

// The legend lists the cutoffs from the top down beside one box per range: range labels fall on
// the box boundaries (n + 1 of them), category labels on the box middles (n).
TEST_F(GridDisplayDataTest, ShadingLegendLabelsTheBoxesFromTheTopDown) {
  table_.text = [](const char* text, const Point3d* at, const drColor*, const double*, FontHandle, int, int) {
    legendTexts.emplace_back(text, static_cast<int>(at->y));
  };
  // The legend's other drawing calls do nothing here, as just the texts and their positions are
  // checked.
  table_.setColorIndex = [](int) {};
  table_.setLineAttributes = [](int, int) {};
  dpSetDrawingCallbacks(&table_);
  cellshadingrec& o = gdCellShadingOpts;
  o.source = {kSourceModflow, 10, 1, 0};
  shaderangesrec& r = o.ranges;
  r.autoCompute = 0, r.numRanges = 3;
  const double cutoffs[] = {1.0, 2.0, 3.0, 4.0};
  std::copy(std::begin(cutoffs), std::end(cutoffs), r.cutoffs);
  struct Case {
    unsigned char automatic;
    std::vector<double> labels;
  };
  // Carries the height of the first range label into the second pass, so the case with ranges has
  // to run before the one with categories.
  int firstRangeLabel = 0;
  // Three ranges give four labels, one for each cutoff. As three categories, the same record shows
  // the first three cutoffs and leaves the fourth out.
  for (const Case& c : {Case{0, {4.0, 3.0, 2.0, 1.0}}, Case{1, {3.0, 2.0, 1.0}}}) {
    r.autoCompute = c.automatic, r.discrete = c.automatic;
    legendTexts.clear();
    IntPoint2d at{100, 50};
    gdiDrawCellShadingLegend(at);
    // The point passed in is moved on by the width used, from 100 to 162, so the caller can place
    // something beside the legend.
    EXPECT_EQ(at.x, 162);
    // The title is the first text, hence one more than the labels, and label n is found at index n
    // + 1.
    ASSERT_EQ(legendTexts.size(), c.labels.size() + 1);
    EXPECT_EQ(legendTexts[0].first, "Horiz. Hydraulic Conductivity");
    for (size_t n = 0; n < c.labels.size(); ++n) {
      EXPECT_EQ(legendTexts[n + 1].first, dpFormatNumberText(c.labels[n], o.legend));
      if (n > 0) {
        // Labels are one box apart, and y grows from the top of the legend down.
        EXPECT_EQ(legendTexts[n + 1].second - legendTexts[n].second, 20);
      }
    }
    if (c.automatic) {
      // Half of the 20 unit box height below the place where the range label stood.
      EXPECT_EQ(legendTexts[1].second - firstRangeLabel, 10) << "on the box middle";
    } else {
      firstRangeLabel = legendTexts[1].second;
    }
  }
  // Without ranges not even the title is drawn, and the point must not move, so that no empty
  // space is left.
  r.numRanges = 0;
  legendTexts.clear();
  IntPoint2d at{100, 50};
  gdiDrawCellShadingLegend(at);
  EXPECT_TRUE(legendTexts.empty());
  EXPECT_EQ(at.x, 100);
}

// Segments per contour value in the grid's contour list.
std::vector<size_t> segmentsPerValue(const contourlistrec& list) {
  // The counts stand in the order of the list's values. Segments are summed over the loops of a
  // value, so the result does not depend on how they are joined into loops.
  std::vector<size_t> counts;
  for (const contourvalueentry& v : list.values) {
    size_t n = 0;
    for (const contourlooprec& loop : v.loops) n += loop.segments.size();
    counts.push_back(n);
  }
  return counts;
}

// A mesh-centred grid of 1 x 1 x 2 cells. A quad with corner values 0, 0, 0, 4 has its centre at
// 1: value 0.5 crosses all four triangles about it, value 2 only the two touching the 4.
TEST_F(GridDisplayDataTest, MeshCentredLayerContoursCutEachQuadAboutItsCentre) {
  build3D(1, 1, 2);
  gridrec& g = ge3DGrid();
  // The type is switched after the build, which is enough here because tracing works from the node
  // values and flags set below.
  g.gridType = kMeshCentred;
  struct Case {
    int ortho, slice, hotLayer;
    bool hotNodeActive, abortFirst;
    std::vector<size_t> segments;
  };
  const Case cases[] = {
      {0, 0, 1, true, false, {4, 2}},   // the general view traces every node layer
      {0, 0, 1, false, false, {0, 0}},  // a quad with a node among inactive cells only is left out
      {1, 3, 3, true, false, {4, 2}},   // the last layer slice is the bottom node plane
      {1, 2, 3, true, false, {0, 0}},   // another slice leaves it untraced
      {0, 0, 1, true, true, {0, 0}},    // an abort already set traces nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ortho " << c.ortho << " slice " << c.slice << " layer " << c.hotLayer);
    // The previous pass changed one value and perhaps one flag, so all nodes are put back to 0 and
    // active first.
    for (gridnoderec* n : g.nodes) n->setScalar(0.0f), n->flags |= GRID_NODE_ACTIVE;
    // Two layers of cells have three layers of nodes, so the hot layer can be 1 to 3. The 4 goes
    // to one corner and the other three stay at 0.
    geGet3DNode(2, 2, c.hotLayer)->setScalar(4.0f);
    // The flag is cleared at the corner opposite the 4. The values are unchanged, so an empty
    // result can come from the flag alone.
    if (!c.hotNodeActive) geGet3DNode(1, 1, c.hotLayer)->flags &= static_cast<unsigned char>(~GRID_NODE_ACTIVE);
    orSetOrthoMode(c.ortho);
    // The slice is set in ortho mode alone; the general view has no current slice to choose.
    if (c.ortho) orSetViewDirection(kOrthoLayer), orSetCurrentSlice(c.slice);
    // A fresh list for each pass keeps segments of the previous one out of the counts.
    ASSERT_TRUE(cnInitializeContourListRecord(g.contourList));
    ASSERT_TRUE(cnCreateContourValues(*g.contourList, 2));
    g.contourList->values[0].value = 0.5, g.contourList->values[1].value = 2.0;
    unsigned char abort = c.abortFirst ? 1 : 0;
    // The call returns true even when the abort flag is already set; the empty counts show that it
    // traced nothing.
    EXPECT_TRUE(gdiTraceMeshCenteredLayerContours(&abort));
    EXPECT_EQ(segmentsPerValue(*g.contourList), c.segments);
  }
  g.contourList.reset();
}

TEST_F(GridDisplayDataTest, OneCellsModflowValueIsStoredOnlyWhereTheArrayHasOne) {
  build3D(2, 1, 1);
  modflowArrays({4.5, std::nan("")});
  struct Case {
    const char* name;
    int cell, arrayCode;
    double stored;
  };
  const Case cases[] = {{"recharge", 1, 8, 4.5},  {"id 9", 1, 9, -1.0},      {"MODPATH porosity", 1, 19, -1.0},
                        {"no value", 2, 4, -1.0}, {"starting head", 1, 4, 4.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    datasourcerec source{kSourceModflow, c.arrayCode, 0, 0};
    double value = -1.0;
    gdiGetCellModelArrayValue(c.cell, &source, value);
    EXPECT_EQ(value, c.stored);
  }
  // The sources ask for period 0, which is raised to 1 on the way to the model.
  EXPECT_EQ(askedStressPeriod, 1);
  double value = -1.0;
  gdiGetCellModelArrayValue(1, nullptr, value);
  EXPECT_EQ(value, -1.0) << "both display sources are datasets";
  // With a null source the shading source is used, as the layer contours have no model array set.
  gdCellShadingOpts.source = {kSourceModflow, 2, 1, 0};
  gdiGetCellModelArrayValue(1, nullptr, value);
  EXPECT_EQ(value, 4.5);
}

TEST_F(GridDisplayDataTest, ArrayRangesOfTheLayerContourSourceOverActiveCells) {
  build3D(3, 1, 1);
  fdiSetGridModelHooks(GridModel::Transport, {[] { return true; }, [] {}});
  fdiSetGridModelArrayValues(GridModel::Transport, [](int id, const datasourcerec& s, double& v) {
    // Cell 1 gives 10 + 1 = 11 and cell 3 gives 30 + 1 = 31. Cell 2 would give 21 but is reported
    // as having no value.
    v = 10.0 * id + s.arrayCode;
    return id != 2;
  });
  gdLayerContourOpts.source = {kSourceTransport, 1, 1, 0};
  double largest = 0.0, smallest = 0.0;
  // The result reads the other way round from what one may expect: false comes back with a range
  // found, and true when no cell gave a value.
  EXPECT_FALSE(gdGetMt3dArrayRange(largest, smallest));
  EXPECT_EQ(largest, 31.0);
  EXPECT_EQ(smallest, 11.0);
  ge3DGrid().SetCellActive(3, false);
  EXPECT_FALSE(gdGetMt3dArrayRange(largest, smallest));
  // With cell 3 inactive, cell 1 is the last one to count, and the maximum drops to 11.
  EXPECT_EQ(largest, 11.0);
  EXPECT_TRUE(gdGetModpathArrayRange(largest, smallest)) << "no MODPATH data: no value anywhere";
  // With nothing to compare, both results keep their starting extremes, the largest below the
  // smallest. A caller must look at the return value before using them.
  EXPECT_EQ(largest, -DBL_MAX);
  EXPECT_EQ(smallest, DBL_MAX);
}

TEST_F(GridDisplayDataTest, LayerContourArraysSizedForTheView) {
  build3D(3, 4, 2);  // ni 4 (rows along y), nj 3, nk 2 in the default order
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  struct Case {
    int ortho, direction;
    size_t corners, midsides;
  };
  // Counts the cell edges of one layer in both directions: with ni 4 and nj 3 that is 4 x 4 + 5 x
  // 3 = 31.
  const auto layerEdges = static_cast<size_t>((nj + 1) * ni + (ni + 1) * nj);
  // Corners are sized for the whole grid in the general view, 5 x 4 x 3 = 60, and for one plane in
  // ortho mode, such as 5 x 4 = 20 for a layer. Midsides keep the factor nk in all four cases: 31
  // x 2 = 62 for layers, (9 + 8) x 2 = 34 for a row and (12 + 10) x 2 = 44 for a column.
  const Case cases[] = {
      {0, kOrthoLayer, static_cast<size_t>((ni + 1) * (nj + 1) * (nk + 1)), layerEdges * nk},
      {1, kOrthoLayer, static_cast<size_t>((ni + 1) * (nj + 1)), layerEdges * nk},
      {1, kOrthoRow, static_cast<size_t>((nj + 1) * (nk + 1)), static_cast<size_t>((nk + 1) * nj + (nj + 1) * nk) * nk},
      {1, kOrthoColumn, static_cast<size_t>((ni + 1) * (nk + 1)), static_cast<size_t>((nk + 1) * ni + (ni + 1) * nk) * nk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction + 10 * c.ortho);
    orSetOrthoMode(c.ortho);
    orSetViewDirection(c.direction);
    // Set beforehand so that the reset can be seen to clear it: contours built for the old arrays
    // no longer count.
    ge3DGrid().layerContoursBuilt = 1;
    gdResetLayerContourArrays();
    EXPECT_EQ(ge3DGrid().layerContoursBuilt, 0);
    ASSERT_EQ(gdLayerContours.corners.size(), c.corners);
    ASSERT_EQ(gdLayerContours.midsides.size(), c.midsides);
    // Corners and midsides are filled with different start values, so each array is checked for
    // its own.
    EXPECT_EQ(gdLayerContours.corners.back(), -FLT_MAX);
    EXPECT_EQ(gdLayerContours.midsides.front(), -81969.0f);
  }
  ge3DGrid().gridType = kMeshCentred;
  ge3DGrid().layerContoursBuilt = 1;
  gdResetLayerContourArrays();
  EXPECT_EQ(ge3DGrid().layerContoursBuilt, 1) << "a mesh-centred grid keeps its arrays";
}

// Builds small 2D grids with cells of 10 by 10 units and starts each test with empty contour
// buffers.
class TwoDContourTest : public GridFixture {
 protected:
  static void build2D(int gridType, int nx, int ny) {
    // The type has to be set before the build, which decides by it whether to replace the contour
    // buffers.
    ge2DGrid().gridType = gridType;
    gridcreaterec p;
    p.is2D = 1;
    p.lengthX = 10.0 * nx, p.lengthY = 10.0 * ny;
    p.numCellsX = nx, p.numCellsY = ny;
    ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
  }
  // The buffers are module state that any earlier 2D build may have filled.
  void SetUp() override {
    GridFixture::SetUp();
    gdFree2DGridContourBuffers();
  }
  void TearDown() override {
    gdFree2DGridContourBuffers();
    GridFixture::TearDown();
  }
};

TEST_F(TwoDContourTest, OnlyCellCentredBuildsReplaceTheBuffers) {
  // The buffers were emptied in SetUp, so a mesh-centred build that touched them would show here.
  build2D(kMeshCentred, 4, 3);
  EXPECT_TRUE(gd2DGridContourBuffers.gradientU.empty());
  daDelete2DGridData();
  // Set by hand on the deleted grid, to show that the cell-centred build clears it.
  ge2DGrid().layerContoursBuilt = 1;
  build2D(kCellCentred, 4, 3);
  // One gradient per cell in each direction, 4 x 3 = 12, all starting at zero.
  EXPECT_EQ(gd2DGridContourBuffers.gradientU.size(), 12u);
  EXPECT_EQ(gd2DGridContourBuffers.gradientV.size(), 12u);
  EXPECT_EQ(gd2DGridContourBuffers.gradientU[0], 0.0f);
  EXPECT_EQ(gd2DGridContourBuffers.gradientV[11], 0.0f);
  EXPECT_EQ(gd2DGridContourBuffers.solution, (std::vector<double>{0.0, 0.0}));
  EXPECT_EQ(ge2DGrid().layerContoursBuilt, 0);
  daDelete2DGridData();
  build2D(kMeshCentred, 2, 2);
  // A mesh-centred grid of 2 x 2 cells follows, yet the 12 entries of the deleted grid remain. The
  // buffer size therefore says nothing about a mesh-centred grid.
  EXPECT_EQ(gd2DGridContourBuffers.gradientU.size(), 12u) << "left as they were";
}

// A linear field with its exact gradients is extrapolated to every node exactly, whatever the
// weights; inactive cells take no part, and a node without an active cell reads 0.
TEST_F(TwoDContourTest, CornerValuesExtrapolateTheCellGradients) {
  build2D(kCellCentred, 3, 2);
  const gridrec& g = ge2DGrid();
  // Its gradient is 2 along x and -0.5 along y, the same numbers that are put into the buffers
  // below.
  const auto field = [](const Point3d& p) { return static_cast<float>(2.0 * p.x - 0.5 * p.y + 7.0); };
  std::vector<float> values(g.cells.size());
  for (size_t id = 1; id <= g.cells.size(); ++id) {
    Point3d c;
    geGet2DCellCentroid(&c, static_cast<int>(id));
    values[id - 1] = field(c);
    // The gradients are written after the build, which would otherwise replace them with zeros.
    gd2DGridContourBuffers.gradientU[id - 1] = 2.0f;
    gd2DGridContourBuffers.gradientV[id - 1] = -0.5f;
  }
  for (size_t id = 1; id <= g.nodes.size(); ++id) {
    Point3d n;
    geGet2DNodeLocation(&n, static_cast<int>(id));
    // A cell centred at (5, 5) has the value 14.5. Extrapolated to (0, 0) it gives 14.5 - 5 x 2 +
    // 5 x 0.5 = 7, which is the field there. Each neighbouring cell gives the same answer at a
    // shared node, so any weighted mean of them does too.
    EXPECT_NEAR(gdi2DCornerValue(n.x, n.y, n.z, static_cast<int>(id), values.data()), field(n), 1e-4) << id;
  }
  // The values and gradients stay in place, so the 0 below comes from the missing active cells and
  // not from empty data.
  for (gridcellrec* cell : g.cells) ge2DGrid().SetCellActive(static_cast<int>(cell->id()), false);
  Point3d n;
  geGet2DNodeLocation(&n, 1);
  EXPECT_EQ(gdi2DCornerValue(n.x, n.y, n.z, 1, values.data()), 0.0f);
}


// The edge colour of an active 3D grid cell by the cell edge colouring: what is set over the
// "Cells" attribute's colour, nothing where that colour stays.
TEST_F(GridDisplayDataTest, CellEdgeColourFollowsTheColouringTheFacesAndTheGridContours) {
  // Static, so that the callbacks can write to it without capturing anything.
  static std::string set;
  // Replaces the fixture's colour callback. The two kinds of call leave different words, which
  // tells a material colour from a contrast colour.
  table_.setColor = [](const drColor* c) { set = "material " + std::to_string(c->red); };
  table_.setColorIndex = [](int n) { set = "contrast " + std::to_string(n); };
  dpSetDrawingCallbacks(&table_);
  struct Case {
    int edges;
    bool faces;
    unsigned char faceColouring;
    bool contours;
    int contourMethod;
    const char* expected;
  };
  // Automatic colouring takes the material colour while the faces are off and a contrast colour
  // over faces coloured by material. It sets nothing over faces coloured by data or when
  // colour-filled contours are shown. The last row has the fill method chosen but the contours
  // off, so the method alone does not count.
  const Case cases[] = {
      {kCellEdgesMaterial, true, kFacesByData, true, kContourColorFill, "material 200"},
      {kCellEdgesSpecified, false, kFacesByMaterial, false, kContourLinear, ""},
      {kCellEdgesAuto, false, kFacesByMaterial, false, kContourLinear, "material 200"},
      {kCellEdgesAuto, true, kFacesByMaterial, false, kContourLinear, "contrast 1"},
      {kCellEdgesAuto, true, kFacesByData, false, kContourLinear, ""},
      {kCellEdgesAuto, false, kFacesByMaterial, true, kContourColorFill, ""},
      {kCellEdgesAuto, true, kFacesByMaterial, true, kContourColorFill, ""},
      {kCellEdgesAuto, false, kFacesByMaterial, true, kContourLinear, "material 200"},
      {kCellEdgesAuto, false, kFacesByMaterial, false, kContourColorFill, "material 200"},
  };
  // The contour options are shared state that the fixture does not reset, so the method is saved
  // here and restored after the loop.
  const int savedMethod = cnGetContourOptions(4).method;
  for (const Case& c : cases) {
    gd3DGridDisp.cellEdgeColoring = c.edges;
    gd3DGridDisp.faces.SetOn(c.faces);
    gd3DGridDisp.cellFaceColoring = c.faceColouring;
    gd3DGridDisp.gridContours.SetOn(c.contours);
    cnGetContourOptions(4).method = c.contourMethod;
    // Emptied for each case, since an expected empty text means that no colour call was made.
    set.clear();
    gdSet3DGridCellEdgeColor(rgb(200, 200, 200));
    EXPECT_EQ(set, c.expected) << c.edges << ' ' << c.faces << ' ' << int(c.faceColouring) << ' ' << c.contours
                               << ' ' << c.contourMethod;
  }
  cnGetContourOptions(4).method = savedMethod;
}

}  // namespace
