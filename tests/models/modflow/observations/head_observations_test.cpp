// The head-observation file: steady and transient points, the layer options, mismatched
// coverages, the use mark, the stress-period offsets and the cell offsets.
#include "ObservationFixture.h"

#include <cstdio>

#include "base/text/GuidText.h"
#include "geom/grid/GridLocation.h"
#include "models/modflow/observations/CellQueries.h"
#include "models/modflow/observations/HeadObservationFile.h"
#include "models/modflow/observations/ObservationTimes.h"
#include "models/modflow/observations/ScreenLayers.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "models/modflow/griddata/HufUnits.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/SimulationLifecycle.h"

namespace {

// Each test builds a small simulation with the fixture and hangs observation coverages and points
// on it. hob() then writes the head-observation file, and its data lines and comment lines are
// compared as exact text, so the order in which points are created and the running names matter.
// The later tests skip the file and call the functions for stress periods, screen layers, cell
// offsets and unit conductivity directly. The screen-layer function also leaves flags in a shared
// report record, which has to be cleared between calls.
class HeadObservations : public ObservationFixture {
 protected:
  // The argument comes back as the second number of the file's second data line. Opening with "w"
  // replaces the file, so a test may call this again after changing the model.
  std::string hob(double evh = 1.0) {
    const std::string path = (folder / "site.hob").string();
    std::FILE* f = std::fopen(path.c_str(), "w");
    mfWriteHeadObservations(f, evh);
    // Closing flushes the buffered output; reading before it could give a truncated file.
    std::fclose(f);
    return read("site.hob");
  }
  // A series of (time, head) points.
  static int series(const std::vector<std::pair<double, double>>& points) {
    std::vector<double> x, y;
    for (const auto& [t, h] : points) x.push_back(t), y.push_back(h);
    // The returned number is what a point's transient attribute stores through setInt, in place of
    // the values themselves.
    return xyNewSeries(XY_NO_LIST, x, y, "heads");
  }
};

// Names follow the coverage's own order, so hed1 is the point created last, not the one with the
// lowest ID.
TEST_F(HeadObservations, SteadyPointsAreNamedInTurnWithTheirCommentsAndCounts) {
  simulation(3, 2, 1);
  coveragerec* c = coverage({"Head"});
  // The coverage lists its newest point first.
  const fpointrec* second = point(c, 5.0, 15.0, 5.0);
  // This point takes ID 2 but yields no observation, which is why the count is 2 and the comments
  // name only IDs 3 and 1.
  point(c, 12.0, 6.0, 5.0, "NONE");
  const fpointrec* first = point(c, 25.0, 5.0, 5.0);
  set(c, FK_POINT, second->info->id, "Obs. Head", 7.25);
  set(c, FK_POINT, second->info->id, "Obs. Head std. dev", 0.5);
  set(c, FK_POINT, first->info->id, "Obs. Head", 6.0);
  set(c, FK_POINT, first->info->id, "Obs. Head std. dev", 0.25);
  const std::string text = hob(2.5);
  EXPECT_EQ(lines(text).front(), "#           CoverageGUID ObjectType ID X Y Time OBNAME");
  const std::vector<std::string> data = dataLines(text);
  ASSERT_EQ(data.size(), 4u) << text;
  EXPECT_EQ(data[0], "2 0 0");
  EXPECT_EQ(data[1], "1.0 2.5");
  // After the name come layer, row, column and stress period. With cells 10 wide, x = 25 falls in
  // column 3, and y = 5 falls in row 2 because rows are counted from the top.
  EXPECT_EQ(data[2], "hed1 1 2 3 1 0.0 0.0 0.0 6.0 0.25 1 1");
  EXPECT_EQ(data[3], "hed2 1 1 1 1 0.0 0.0 0.0 7.25 0.5 1 1");
  const std::string guid = utGuidToText(c->guid);
  EXPECT_EQ(comments(text), (std::vector<std::string>{guid + " POINT 3, 25.0, 5.0 ts_0 hed1",
                                                      guid + " POINT 1, 5.0, 15.0 ts_0 hed2"}));
}

TEST_F(HeadObservations, ATransientCoverageInASteadyModelWritesNothingAndWarnsOnce) {
  simulation(2, 2, 2);
  coveragerec* c = coverage({"Trans. Head"});
  point(c, 5.0, 5.0, 15.0);
  point(c, 15.0, 5.0, 15.0);
  // The query answers true although the steady model writes none of these points, so it can't be
  // used to predict a non-empty file.
  EXPECT_TRUE(mfCoveragesHaveHeadObservations(false));
  // The last number of the first line follows the grid: 2 for this two-layer model, 0 in the tests
  // with one layer.
  EXPECT_EQ(dataLines(hob()), (std::vector<std::string>{"0 0 2", "1.0 1.0"}));
  EXPECT_EQ(warnings("MODFLOW is steady state and one or more of the observation coverages are transient."), 1);
}

TEST_F(HeadObservations, TheUseMarkAndInactiveCellsLeavePointsOut) {
  simulation(2, 1, 1);
  coveragerec* used = coverage({"Head"});
  coveragerec* unused = coverage({"Head"});
  atts(unused).m_useForModflow = false;
  point(used, 5.0, 5.0, 5.0);
  point(used, 15.0, 5.0, 5.0);
  point(unused, 5.0, 5.0, 5.0);
  // The arguments are layer, row and column, so this switches off the cell under the point at x =
  // 15. Only the point at x = 5 is left to count.
  mfCellRecord(mfCellAt(1, 1, 2))->ibound = 0;
  EXPECT_EQ(dataLines(hob()).front(), "1 0 0");
  // A coverage of another model adds nothing, even with a Head point in an active cell.
  coveragerec* other = coverage({"Head"}, {}, 0, "MT3DMS");
  point(other, 5.0, 5.0, 5.0);
  EXPECT_EQ(dataLines(hob()).front(), "1 0 0");
  // Now neither MODFLOW coverage carries the mark. Passing false counts marked coverages only,
  // while passing true disregards the mark.
  atts(used).m_useForModflow = false;
  EXPECT_FALSE(mfCoveragesHaveHeadObservations(false));
  EXPECT_TRUE(mfCoveragesHaveHeadObservations(true));
}

TEST_F(HeadObservations, ATransientPointListsItsMeasuredTimesThenEveryOutputTime) {
  simulation(1, 1, 1, {{10.0, 1}, {10.0, 1}, {10.0, 1}});
  coveragerec* c = coverage({"Trans. Head"});
  const fpointrec* second = point(c, 5.0, 5.0, 5.0);
  const fpointrec* first = point(c, 5.0, 5.0, 5.0);
  // The simulation runs from 0 to 30, so the points at -1 and 31 are dropped, while the one
  // exactly at the end is kept.
  setInt(c, FK_POINT, first->info->id, "Obs. Trans. Head",
         series({{-1.0, 9.0}, {10.0, 8.0}, {30.0, 7.5}, {31.0, 7.0}}));
  set(c, FK_POINT, first->info->id, "Obs. Trans. Head std. dev", 0.2);
  setInt(c, FK_POINT, second->info->id, "Obs. Trans. Head", series({{5.0, 6.0}}));
  set(c, FK_POINT, second->info->id, "Obs. Trans. Head std. dev", 0.3);
  const std::string text = hob();
  const std::vector<std::string> data = dataLines(text);
  // Two heading lines, then for each point its own line, a line holding 1, and one line per time:
  // 2 + (2 + 5) + (2 + 4) = 15.
  ASSERT_EQ(data.size(), 15u) << text;
  EXPECT_EQ(data[0], "9 0 0");
  // Two measured times within the simulation and three output times.
  EXPECT_EQ(data[2], "hed1 1 1 1 -5 0.0 0.0 0.0 0.0 0.2 1 1");
  EXPECT_EQ(data[3], "1");
  // Time 10 is the boundary between periods 1 and 2, and is written as period 2 with offset 0
  // rather than period 1 with offset 10.
  EXPECT_EQ(data[4], "hed1 2 0.0 8.0 0.2 1.0 1 1");
  EXPECT_EQ(data[5], "hed2 3 10.0 7.5 0.2 1.0 1 1");
  // Output times share the running number but take the no_ prefix, a head of 0.0 and a huge
  // deviation, which leaves them practically no weight. The period ends 10, 20 and 30 become
  // period 2 offset 0, period 3 offset 0 and period 3 offset 10.
  EXPECT_EQ(data[6], "no_hed3 2 0.0 0.0 1.0e+019 1.0 1 1");
  EXPECT_EQ(data[8], "no_hed5 3 10.0 0.0 1.0e+019 1.0 1 1");
  // The next point starts after them.
  EXPECT_EQ(data[9], "hed6 1 1 1 -4 0.0 0.0 0.0 0.0 0.3 1 1");
  EXPECT_EQ(data[11], "hed6 1 5.0 6.0 0.3 1.0 1 1");
  EXPECT_EQ(data[14], "no_hed9 3 10.0 0.0 1.0e+019 1.0 1 1");
  const std::vector<std::string> notes = comments(text);
  ASSERT_EQ(notes.size(), 9u);
  // The text before POINT is the coverage's GUID, which differs from run to run, so it is cut off
  // before comparing.
  EXPECT_EQ(notes[0].substr(notes[0].find(" POINT ")), " POINT 2, 5.0, 5.0 10.0 hed1");
  EXPECT_EQ(notes[2].substr(notes[2].find(" POINT ")), " POINT 2, 5.0, 5.0 ts_0 no_hed3");
}

TEST_F(HeadObservations, TimesFallInTheLaterPeriodOnABoundaryAndTheEndInTheLast) {
  simulation(1, 1, 1, {{10.0, 1}, {5.0, 1}});
  // Periods of 10 and 5 end at 15. A time before the start gives period 0 and one past the end
  // gives the last period, both with a false result.
  const struct {
    double time;
    bool found;
    int irefsp;
    float toffset;
  } cases[] = {{10.0, true, 2, 0.0f}, {15.0, true, 2, 5.0f}, {0.1, true, 1, 0.1f},
               {-0.5, false, 0, 0.0f}, {15.5, false, 2, 0.0f}};
  for (const auto& c : cases) {
    // Starting from -1, a value no case expects, shows that the period is set even when the time
    // isn't found.
    int irefsp = -1;
    float toffset = -1.0f;
    EXPECT_EQ(mfTimeToStressPeriod(c.time, irefsp, toffset), c.found) << c.time;
    EXPECT_EQ(irefsp, c.irefsp) << c.time;
    if (c.found) { EXPECT_EQ(toffset, c.toffset) << c.time; }
  }
}

TEST_F(HeadObservations, AScreenFromLayerTwoToFourGivesThreeWeightedLayers) {
  simulation(1, 1, 5);
  mfSetCellHorizontalConductivity(*mfCellRecord(mfCellAt(3, 1, 1)), 3.0);
  coveragerec* c = coverage({"Head"}, {}, 2);
  // z = 0 lies at the bottom of layer 5, yet the layers written are 2 to 4, so the screen decides
  // here and not the point's elevation.
  const fpointrec* p = point(c, 5.0, 5.0, 0.0);
  set(c, FK_POINT, p->info->id, "Top scr.", 35.0);
  set(c, FK_POINT, p->info->id, "Bot. scr.", 15.0);
  const std::vector<std::string> data = dataLines(hob());
  ASSERT_EQ(data.size(), 4u);
  EXPECT_EQ(data[0], "1 1 5");
  // A negative layer number announces that many layer and weight pairs on the next line.
  EXPECT_EQ(data[2].substr(0, 12), "hed1 -3 1 1 ");
  // Lengths 5, 10 and 5 in the screen, the middle layer three times as conductive.
  EXPECT_EQ(data[3], "2, 0.125,3, 0.75,4, 0.125");
}

TEST_F(HeadObservations, ScreenLayersFollowTheBoundaryAndGridLimits) {
  simulation(1, 1, 3);
  // The three layers run from 30 down to 0. A screen top at 20, on a boundary, belongs to layer 2
  // below it. A screen wholly above the grid returns a top layer greater than the bottom one, so a
  // loop from top to bottom does nothing.
  const struct {
    double top, bottom;
    int topLayer, bottomLayer;
    std::vector<double> weights;
    bool outside, aboveTop;
  } cases[] = {
      {25.0, 15.0, 1, 2, {0.5, 0.5}, false, false},
      {20.0, 15.0, 2, 2, {1.0}, false, false},
      {50.0, 40.0, 100, 99, {}, true, false},
      {40.0, 25.0, 1, 1, {1.0}, false, true},
      {15.0, 15.0, 2, 2, {1.0}, false, false},  // no length in the screen: the layer's conductivity decides
  };
  for (const auto& c : cases) {
    // The flags live outside the function, so one raised by an earlier case would otherwise show
    // up in this one.
    mfScreenReports() = {};
    int top = 0, bottom = 0;
    std::vector<double> weights;
    mfiGetScreenLayers(c.top, c.bottom, 1, 1, 3, top, bottom, true, weights);
    EXPECT_EQ(top, c.topLayer) << c.top;
    EXPECT_EQ(bottom, c.bottomLayer) << c.top;
    EXPECT_EQ(weights, c.weights) << c.top;
    EXPECT_EQ(mfScreenReports().outsideGrid, c.outside) << c.top;
    EXPECT_EQ(mfScreenReports().aboveTop, c.aboveTop) << c.top;
    EXPECT_FALSE(mfScreenReports().allConductivitiesZero) << c.top;
  }
  // With no conductivity anywhere the sum of the weights is zero, so nothing can be normalised.
  // The layers keep zero weights and the flag reports it.
  for (gridcellrec* cell : ge3DGrid().cells) mfSetCellHorizontalConductivity(*mfCellRecord(cell), 0.0);
  mfScreenReports() = {};
  int top = 0, bottom = 0;
  std::vector<double> weights;
  mfiGetScreenLayers(25.0, 5.0, 1, 1, 3, top, bottom, true, weights);
  EXPECT_EQ(weights, (std::vector<double>{0.0, 0.0, 0.0}));
  EXPECT_TRUE(mfScreenReports().allConductivitiesZero);
}

TEST_F(HeadObservations, OffsetsRunFromTheCentreToHalfACellAtTheFarCorner) {
  simulation(2, 2, 1);
  const gridcellrec* cell = mfCellAt(1, 1, 1);
  Point3d centre;
  geGet3DCellCentroid(&centre, static_cast<int>(cell->id()));
  double offsets[2] = {-1.0, -1.0};
  ASSERT_TRUE(mfGetCellOffsets(centre, centre, cell, offsets));
  EXPECT_EQ(offsets[0], 0.0);
  EXPECT_EQ(offsets[1], 0.0);
  // Offsets are fractions of the cell size, so 5 of 10 is 0.5. The second is negative because y
  // grows upwards while row numbers grow downwards.
  mfGetCellOffsets(Point3d{centre.x + 5.0, centre.y + 5.0, centre.z}, centre, cell, offsets);
  EXPECT_EQ(offsets[0], 0.5);
  EXPECT_EQ(offsets[1], -0.5);
}

// The unit surfaces are held column by column: each cell must read the units at its own row and
// column, on a grid of more columns than rows and the other way round.
TEST_F(HeadObservations, HufConductivityWeighsTheUnitsAtTheCellsOwnRowAndColumn) {
  for (const auto& [columns, rows] : {std::pair{3, 2}, std::pair{2, 3}}) {
    // The previous grid and its HUF data must go before a grid of the other shape is built.
    mfDeleteSimulation(true);
    simulation(columns, rows, 1);
    mfSimulation()->usesHuf = true;
    mfhufrec* huf = mfNewHUFData(1);
    ASSERT_NE(huf, nullptr);
    for (const auto& [id, hk] : {std::pair{1, 1.0}, std::pair{2, 4.0}}) {
      materialrec* m = mlGetMaterialById(id);
      m->modflow = std::make_unique<modflowmatrec>();
      m->modflow->horizK = hk;
    }
    mfAppendHufUnit(*huf, 1);
    mfAppendHufUnit(*huf, 2);
    // The references are taken after both appends, so that adding a unit can't invalidate them.
    mfhufunitrec& upper = huf->units[0];
    mfhufunitrec& lower = huf->units[1];
    // The upper unit is as thick as twice the cell's row number plus its column number; the lower
    // one fills the rest of the cell (tops 10, bottoms 0).
    for (gridcellrec* cell : ge3DGrid().cells) {
      // Doubling the row makes swapped indices visible: row 1 column 2 gives 4, row 2 column 1
      // gives 5. The largest value is 8, so the lower unit always keeps some thickness.
      const double thickness = 2.0 * cell->i() + cell->j();
      upper.arrays[kHufTop].at(cell->j() - 1, cell->i() - 1) = 10.0;
      upper.arrays[kHufThickness].at(cell->j() - 1, cell->i() - 1) = thickness;
      lower.arrays[kHufTop].at(cell->j() - 1, cell->i() - 1) = 10.0 - thickness;
      lower.arrays[kHufThickness].at(cell->j() - 1, cell->i() - 1) = 10.0 - thickness;
    }
    for (gridcellrec* cell : ge3DGrid().cells) {
      const double thickness = 2.0 * cell->i() + cell->j();
      // For row 1 column 2 this is (4 x 1 + 6 x 4) / 10 = 2.8.
      const double expected = (thickness * 1.0 + (10.0 - thickness) * 4.0) / 10.0;
      EXPECT_DOUBLE_EQ(mfGetCellHK(cell), expected) << columns << " x " << rows << " row " << cell->i() << " column "
                                                    << cell->j();
    }
  }
}

}  // namespace
