// Rainfall and evapotranspiration of Map -> WASH123D: polygons of "Rainfall" and "ET" coverages on the
// 2D elements and, averaged where they overlap, on the 1D elements; the lake-box test of the gauges.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "models/wash123d/WashMeshes.h"
#include "models/wash123d/maptowash/WashLakeRainET.h"
#include "models/wash123d/maptowash/WashMapDrivers.h"
#include "models/wash123d/maptowash/WashMapFixture.h"

namespace {

class WashMapRainfall : public WashMapFixture {
 protected:
  // A rainfall (or ET) polygon over the box with a constant rate or, when given, a series.
  fpolyrec* rain(coveragerec* c, double x0, double y0, double x1, double y1, double rate, int series = -1) {
    fpolyrec* p = box(c, x0, y0, x1, y1, "rain", "Name");
    const std::string column = fmiWashType(c) == "ET" ? "ET rate" : "Rainfall rate";
    real(c, FK_POLYGON, p->id, column, rate);
    integer(c, FK_POLYGON, p->id, column + " TS", series);
    return p;
  }
  static std::string fmiWashType(const coveragerec* c) { return atts(c).GetWashDimension(); }
  // A 1D mesh of four unit elements along y = 0, midpoints at x = 0.5 .. 3.5.
  static void line1D() {
    makeWash1DMesh({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}, {{0, 1}, {1, 2}, {2, 3}, {3, 4}}, {});
  }
  std::map<int, int> curves1D(int kind) const {
    std::map<int, int> byElement;
    for (const EWs1DBcEntry& e : wsSimulation->bc1D.Entries(static_cast<std::size_t>(kind))) {
      EXPECT_EQ(byElement.count(e.id2), 0u) << "one entry per element";
      EXPECT_EQ(e.id, -1);
      byElement[e.id2] = e.curveId;
    }
    return byElement;
  }
};

TEST_F(WashMapRainfall, OverlappingPolygonsOnThe1DMeshGiveTheRunningMean) {
  line1D();
  coveragerec* c = coverage(washModel(), "Rainfall", {});
  rain(c, -0.5, -1, 2, 1, 2.0);   // elements 1, 2
  rain(c, 1, -1, 4.5, 1, 4.0);    // elements 2, 3, 4
  rain(c, 1.2, -1, 1.8, 1, 8.0);  // element 2 only
  rain(c, 3.2, -1, 4.5, 1, 4.0);  // element 4 again, the same constant
  ASSERT_TRUE(fmMapWash1DBoundaryConditions({c->treeItem}, wsSimulation->bc1D));
  const std::map<int, int> curves = curves1D(WS1D_RAINFALL);
  ASSERT_EQ(curves.size(), 4u);
  EXPECT_TRUE(wsSimulation->bc1D.Entries(WS1D_EVAPOTRANSPIRATION).empty());
  const struct {
    int element;
    double y;
  } cases[] = {{1, 2.0}, {2, 0.25 * 2.0 + 0.25 * 4.0 + 0.5 * 8.0}, {3, 4.0}, {4, 4.0}};
  for (const auto& k : cases) {
    ASSERT_NE(curves.at(k.element), -1) << k.element;
    EXPECT_DOUBLE_EQ(xyGetYValue(curves.at(k.element), 0), k.y) << k.element;
  }
  EXPECT_EQ(curves.at(3), curves.at(4)) << "two polygons of one constant share its one-point curve";
  EXPECT_EQ(xyGetNumPoints(curves.at(1)), 1);
  EXPECT_EQ(xyGetSeriesName(curves.at(1)), "2.000000");
  EXPECT_DOUBLE_EQ(xyGetXValue(curves.at(1), 0), 0.0);
}

TEST_F(WashMapRainfall, A1DSeriesIsDuplicatedAndAMissingOneStaysMinusOne) {
  line1D();
  coveragerec* c = coverage(washModel(), "ET", {});
  const int series = xyNewSeries("", std::vector<double>{0.0, 1.0}, std::vector<double>{1.0, 3.0}, "et");
  rain(c, -0.5, -1, 1.2, 1, 0.0, series);  // element 1
  rain(c, 1.2, -1, 1.8, 1, 0.0, 9999);     // element 2: no such series
  ASSERT_TRUE(fmMapWash1DBoundaryConditions({c->treeItem}, wsSimulation->bc1D));
  EXPECT_TRUE(wsSimulation->bc1D.Entries(WS1D_RAINFALL).empty());
  const std::map<int, int> curves = curves1D(WS1D_EVAPOTRANSPIRATION);
  ASSERT_EQ(curves.size(), 2u);
  EXPECT_NE(curves.at(1), series);
  EXPECT_EQ(xyGetYValue(curves.at(1), 1), 3.0);
  EXPECT_EQ(curves.at(2), -1);
}

TEST_F(WashMapRainfall, On2DEveryElementInAPolygonGetsItsOwnEntry) {
  grid2D(me2DMesh(), 5);
  coveragerec* c = coverage(washModel(), "Rainfall", {});
  const int series = xyNewSeries("", std::vector<double>{0.0, 1.0}, std::vector<double>{1.0, 3.0}, "r");
  rain(c, 0, 0, 2, 2, 0.0, series);
  rain(c, 1, 1, 3, 3, 5.0);
  ASSERT_TRUE(fmMapWash2DBoundaryConditions({c->treeItem}, wsSimulation->bc2D));
  const std::vector<EWs2DBcEntry>& entries = wsSimulation->bc2D.Entries(WS2D_RAINFALL);
  ASSERT_EQ(entries.size(), 16u) << "two triangles per unit cell, four cells per polygon";
  std::map<int, int> timesByElement;
  for (const EWs2DBcEntry& e : entries) ++timesByElement[e.id2];
  int twice = 0;
  for (const auto& [element, times] : timesByElement) twice += times == 2 ? 1 : 0;
  EXPECT_EQ(twice, 2) << "the overlap cell's two triangles";
  EXPECT_NE(entries.front().curveId, -1);
  EXPECT_EQ(xyGetYValue(entries.front().curveId, 1), 3.0);
  EXPECT_EQ(entries.back().curveId, -1) << "a constant after a series starts from a clean entry";
  EXPECT_DOUBLE_EQ(entries.back().value, 5.0);
  EXPECT_EQ(entries.back().id, -1);
}

TEST_F(WashMapRainfall, ALakeBoxMeetsAPolygonWhenOneHoldsTheOtherOrTheirEdgesCross) {
  coveragerec* c = coverage(washModel(), "Rainfall", {});
  const Point3d lower{0, 0, 0}, upper{10, 10, 0};
  const struct {
    double x0, y0, x1, y1;
    bool meets;
  } cases[] = {
      {-5, -5, 15, 15, true},  // holds the lake
      {2, 2, 8, 8, true},      // inside the lake
      {5, 2, 15, 8, true},     // crosses its right side
      {12, 2, 20, 8, false},   // beside it in x, overlapping in y
      {12, 12, 20, 20, false},
  };
  for (const auto& k : cases)
    EXPECT_EQ(fmiLakeBoxMeetsPolygon(lower, upper, rain(c, k.x0, k.y0, k.x1, k.y1, 1.0)), k.meets)
        << k.x0 << " " << k.y0;

  // The gauges: the polygons that meet the box, a constant as its one-point curve, a series as it is.
  coveragerec* et = coverage(washModel("E"), "ET", {});
  const int series = xyNewSeries("", std::vector<double>{0.0}, std::vector<double>{1.0}, "e");
  const fpolyrec* far = rain(et, 30, 30, 40, 40, 0.0, series);
  const fpolyrec* near = rain(et, 5, 5, 15, 15, 0.0, series);
  const EWsLakeRainET lake(box(coverage(washModel("L"), "1D", {"Lakes"}), 0, 0, 10, 10, "lake"), {c, et});
  EXPECT_EQ(lake.rainfall.size(), 3u);
  ASSERT_EQ(lake.et.size(), 1u);
  EXPECT_EQ(lake.et.front().polygon, near);
  EXPECT_NE(lake.et.front().polygon, far);
  EXPECT_EQ(lake.et.front().curveId, series);
  EXPECT_EQ(lake.et.front().samples, 2500) << "the quarter of the lake it covers";
  EXPECT_EQ(xyGetYValue(lake.rainfall.front().curveId, 0), 1.0);
}

}  // namespace
