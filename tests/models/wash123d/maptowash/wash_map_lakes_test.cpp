// The lakes of the WASH123D river network: the sampling of a lake by its rainfall and ET polygons,
// and the lake and lake-point entries of the 1D pass.
#include <gtest/gtest.h>

#include <vector>

#include "models/wash123d/WashMeshes.h"
#include "models/wash123d/maptowash/WashLakeRainET.h"
#include "models/wash123d/maptowash/WashMapDrivers.h"
#include "models/wash123d/maptowash/WashMapFixture.h"

namespace {

// Keeps the lakes and the rain in two coverages of one model, since a lake takes its rainfall from
// polygons outside its own coverage.
class WashMapLakes : public WashMapFixture {
 protected:
  void SetUp() override {
    WashMapFixture::SetUp();
    model = washModel();
    lakes = coverage(model, "1D", {"Lakes"});
    rainCover = coverage(model, "Rainfall", {});
  }
  // With series at -1 the polygon has the constant rate; otherwise the series is used for it.
  fpolyrec* rain(double x0, double y0, double x1, double y1, double rate, int series = -1) {
    fpolyrec* p = box(rainCover, x0, y0, x1, y1, "rain", "Name");
    real(rainCover, FK_POLYGON, p->id, "Rainfall rate", rate);
    integer(rainCover, FK_POLYGON, p->id, "Rainfall rate TS", series);
    return p;
  }
  // Returns the y values only, so the tests do not compare the times of a curve.
  static std::vector<double> ys(int curve) {
    std::vector<double> y;
    xyGetYValues(curve, y);
    return y;
  }

  // Made anew by SetUp for each test; this class does not free them.
  ETreeItemConMod* model = nullptr;
  coveragerec* lakes = nullptr;
  coveragerec* rainCover = nullptr;
};

TEST_F(WashMapLakes, ALakeIsSampledAlongItsLongerSideAndEachSampleCountsForOneGauge) {
  const fpolyrec* lake = box(lakes, 0, 0, 20, 10, "lake");
  const int r = xyNewSeries("", std::vector<double>{0.0, 1.0}, std::vector<double>{2.0, 4.0}, "R");
  rain(-1, -1, 10, 11, 0.0, r);  // the lake's left half
  rain(5, -1, 15, 11, 8.0);      // overlaps it: from x = 10 only
  const EWsLakeRainET sampler(lake, {rainCover});
  // The lake is 20 by 10, so the cells are squares of 0.1. As it fills its own bounding box, all
  // 200 * 100 = 20000 samples lie inside.
  EXPECT_EQ(sampler.columns, 200);
  EXPECT_EQ(sampler.rows, 100);
  EXPECT_EQ(sampler.samples.size(), 20000u);
  ASSERT_EQ(sampler.rainfall.size(), 2u);
  EXPECT_EQ(sampler.rainfall[0].samples, 10000);
  // Samples with x from 5 to 10 lie in both polygons but count for the first. The second keeps x
  // from 10 to 15, or 50 columns * 100 rows = 5000, and the strip from 15 to 20 has no gauge.
  EXPECT_EQ(sampler.rainfall[1].samples, 5000);
  EXPECT_EQ(sampler.ungaugedRainfall, 5000);
  int rainfall = -1, et = -1;
  sampler.MakeRainETCurves(rainfall, et);
  // At the first time 0.5 * 2 + 0.25 * 8 = 3, at the second 0.5 * 4 + 0.25 * 8 = 4. The ungauged
  // quarter counts as no rain; sharing only among gauged samples would give 3 / 0.75 = 4 at the
  // first time.
  EXPECT_EQ(ys(rainfall), (std::vector<double>{3.0, 4.0})) << "0.5 R + 0.25 x 8 + 0.25 x the zero curve";
  EXPECT_EQ(ys(et), std::vector<double>{0.0}) << "no ET polygon: the zero curve";
}

TEST_F(WashMapLakes, ALakeThatNoSampleFallsInGetsTheZeroCurves) {
  // A sliver from (0, 0) to (10, 5) narrower than the grid's cells, between their centres.
  fpolyrec* sliver = box(lakes, 0, 0, 10, 5, "lake");
  // With 200 cells along the longer side, as in the test above, the lowest row of centres is at y
  // = 0.025. There the sliver runs from x = 0.04995 to 0.05995, between the centres at 0.025 and
  // 0.075.
  const Point3d corners[] = {{0, 0, 0}, {0.01, 0, 0}, {10, 5, 0}, {9.99, 5, 0}};
  int k = 0;
  // Moves one corner per side through the start node of its arc. This relies on the box having
  // four sides, as many as corners has entries, with a different start node for each.
  for (farcsiderec* side = sliver->outside; side; side = side->next, ++k) {
    side->arc->startNode->x = corners[k].x;
    side->arc->startNode->y = corners[k].y;
  }
  // The rain covers the whole sliver, so the zero curve below comes from the lack of samples and
  // not from a lack of rain.
  rain(-1, -1, 11, 6, 3.0);
  const EWsLakeRainET sampler(sliver, {rainCover});
  EXPECT_TRUE(sampler.samples.empty());
  int rainfall = -1, et = -1;
  sampler.MakeRainETCurves(rainfall, et);
  EXPECT_EQ(ys(rainfall), std::vector<double>{0.0});
  EXPECT_EQ(ys(et), std::vector<double>{0.0});
}

TEST_F(WashMapLakes, LakesAndLakePointsGiveTheirEntriesAndTheLakesWithoutStorageAreNamed) {
  // Three 1D elements meet at (1, 0), each with its own node there: a lake point. The element from
  // (2, 0) to (4, 0) ends on lake A's edge.
  makeWash1DMesh({{0, 0, 0}, {1, 0, 0.5}, {1, 0, 0.5}, {1, 0, 0.5}, {2, 0, 0}, {1, 1, 0}, {4, 0, 0}},
                 {{0, 1}, {2, 4}, {3, 5}, {4, 6}}, {});
  const fpolyrec* a = box(lakes, 4, -1, 6, 1, "lake");
  const fpolyrec* b = box(lakes, 10, 10, 11, 11, "lake");
  // Not typed as a lake, so it gets no entry, no number and no place in the warning; the next
  // polygon becomes lake 3.
  box(lakes, 20, 20, 21, 21, "NONE");
  const fpolyrec* c = box(lakes, 30, 30, 31, 31, "lake");
  const int storage = xyNewSeries("", std::vector<double>{0.0, 1.0}, std::vector<double>{0.0, 9.0}, "dv");
  integer(lakes, FK_POLYGON, a->id, "Depth v. Volume", storage);
  real(lakes, FK_POLYGON, a->id, "Bottom", -2.0);
  rain(0, -2, 8, 2, 6.0);  // covers lake A

  EWsBcKinds<EWs1DBcEntry>& bc = wsSimulation->bc1D;
  // Both coverages go into the same call, as the lakes find their rain polygons among the
  // coverages passed in.
  ASSERT_TRUE(fmMapWash1DBoundaryConditions({lakes->treeItem, rainCover->treeItem}, bc));
  const std::vector<EWs1DBcEntry>& entries = bc.Entries(WS1D_LAKES);
  ASSERT_EQ(entries.size(), 4u);
  const EWs1DBcEntry& lakeA = entries[0];
  // Lakes are numbered from 1 in int1, and the lake points carry on after them: lakes 1 to 3, then
  // the point as 4. In int5 a lake has 1 and a lake point 0.
  EXPECT_EQ(lakeA.int1, 1);
  EXPECT_EQ(lakeA.int5, 1);
  ASSERT_EQ(lakeA.curveIdList.size(), 4u);
  EXPECT_NE(lakeA.curveIdList[0], storage) << "a copy";
  EXPECT_EQ(ys(lakeA.curveIdList[0]), (std::vector<double>{0.0, 9.0}));
  EXPECT_EQ(ys(lakeA.curveIdList[1]), std::vector<double>{6.0}) << "the rainfall coverage reaches the lakes";
  EXPECT_EQ(ys(lakeA.curveIdList[2]), std::vector<double>{0.0});
  EXPECT_DOUBLE_EQ(lakeA.value2, 4.0);
  EXPECT_DOUBLE_EQ(lakeA.value3, -2.0);
  EXPECT_DOUBLE_EQ(lakeA.x, 5.0);
  EXPECT_DOUBLE_EQ(lakeA.y, 0.0);
  EXPECT_EQ(entries[1].int1, 2);
  EXPECT_EQ(entries[1].curveIdList[0], -1) << "no storage curve";
  const EWs1DBcEntry& point = entries[3];
  EXPECT_EQ(point.int1, 4);
  EXPECT_EQ(point.int5, 0);
  EXPECT_EQ(point.curveIdList, std::vector<int>(5, 0));
  EXPECT_DOUBLE_EQ(point.value3, 0.5);
  EXPECT_DOUBLE_EQ(point.x, 1.0);

  const std::vector<EWs1DBcEntry>& nodes = bc.Entries(WS1D_LAKE_NODES);
  ASSERT_EQ(nodes.size(), 4u);
  // Ids are one above the indexes in the mesh call. Node 7, at (4, 0), touches the lake, and node
  // 5 is the other end of its element.
  EXPECT_EQ(nodes[0].idList, std::vector<int>{7});
  EXPECT_EQ(nodes[0].idList2, std::vector<int>{5});
  EXPECT_EQ(nodes[0].int6, 1);
  EXPECT_DOUBLE_EQ(nodes[0].x, 5.0);
  // A lake that no 1D node touches still gets an entry, so this list stays in step with the list
  // of lakes.
  EXPECT_TRUE(nodes[1].idList.empty());
  EXPECT_EQ(nodes[3].int1, 4);
  EXPECT_EQ(nodes[3].idList, (std::vector<int>{2, 3, 4}));
  // Each id is the far end of the element whose near end has the same place in idList: 2 goes with
  // 1, 3 with 5 and 4 with 6.
  EXPECT_EQ(nodes[3].idList2, (std::vector<int>{1, 5, 6}));
  EXPECT_EQ(nodes[3].int6, 3);

  EXPECT_EQ(warnings(), std::vector<std::string>{"The following lakes do not have all necessary curves defined: " +
                                                 std::to_string(b->id) + ", " + std::to_string(c->id) + "."});
}

}  // namespace
