// Curves through the project file: written with the project, read back with their names, ids (as
// file ids), dates and points; a damaged curve group is reported and what was read before stays.
#include <gtest/gtest.h>

#include "io/project/groups/MapCurveGroups.h"
#include "io/project/groups/ProjectGroupsInstall.h"
#include "map/coverages/CoverageDeletion.h"
#include "map/features/CoverageList.h"
#include "plots/series/TimeSeriesDatabase.h"
#include "plots/series/XYSeries.h"
#include "support/ProjectRoundTrip.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQStrings.h"

namespace {

// Checks that curves in the global XY series database survive a project file, and that a damaged
// curve group does not cost the curves read before it. One test goes through the full save and
// read, the other builds the groups by hand and calls the curve reader directly. Coverages and
// series are program-wide, so dropObjects empties both.
class MapCurvesProjectTest : public ProjectRoundTripTest {
 protected:
  MapCurvesProjectTest() : ProjectRoundTripTest("curves") {}
  void dropObjects() override {
    feDeleteAllCoverages(nullptr);
    feResetCoverageList(nullptr, false);
    xyDeleteAllSeries();
  }
  void installObjects() override { daInstallProjectGroups(); }
};

TEST_F(MapCurvesProjectTest, CurvesTravelWithAProjectWithoutCoverages) {
  // This series is made first and deleted before the save, so the remaining one has an id given
  // while another series existed. The fileId check then shows that the series' own id was stored.
  int gone = xyNewSeries("L", {0}, {0}, "gone");
  const int kept = xyNewSeries("L", {37000, 37001.5}, {3, 4}, "Well 3");
  xySetDateTimeFlag(kept, true);
  xyDeleteSeries(gone);
  ASSERT_TRUE(save(path("p.zelt")));
  ASSERT_TRUE(read(path("p.zelt")));
  ASSERT_EQ(xyGlobalDatabase().NumCurves(), 1);
  const CTimeSeriesCurve* curve = xyGlobalDatabase().Curves().front().get();
  EXPECT_EQ(curve->name, "Well 3");
  EXPECT_EQ(curve->fileId, kept);
  EXPECT_TRUE(curve->isDateTime);
  // The half day in 37001.5 must survive, so dates have to be stored as fractional numbers.
  EXPECT_EQ(curve->xValues, (std::vector<double>{37000, 37001.5}));
  EXPECT_EQ(curve->yValues, (std::vector<double>{3, 4}));
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(MapCurvesProjectTest, ADamagedCurveGroupIsReportedAndTheCurvesBeforeItStay) {
  const std::string file = path("damaged.h5");
  hid_t id = -1;
  ASSERT_GE(zqCreateFile(file, &id, true), 0);
  {
    // Locals are destroyed in reverse order, so the inner groups close before the groups that hold
    // them, and all of them before the file is closed below. The variable g only carries each new
    // id to its owner.
    H5Handle mapData(-1, H5Gclose), xys(-1, H5Gclose), good(-1, H5Gclose), bad(-1, H5Gclose);
    hid_t g = -1;
    zqCreateGenericGroup(id, "Map Data", &g);
    mapData = H5Handle(g, H5Gclose);
    zqCreateGenericGroup(mapData.get(), "XYS", &g);
    xys = H5Handle(g, H5Gclose);
    zqCreateGenericGroup(xys.get(), "XYS1", &g);
    good = H5Handle(g, H5Gclose);
    const int one = 1, zero = 0;
    const double value = 2.0;
    // XYS1 gets a name, an id, the date flag and both value arrays, which makes it a complete
    // curve of one point.
    zqWriteString(good.get(), "Name", "first");
    zqWriteIntArray(good.get(), "Id", 1, &one, -1);
    zqWriteIntArray(good.get(), "DateTime", 1, &zero, -1);
    zqWriteDoubleArray(good.get(), "XVals", 1, &value, -1);
    zqWriteDoubleArray(good.get(), "YVals", 1, &value, -1);
    zqCreateGenericGroup(xys.get(), "XYS2", &g);
    bad = H5Handle(g, H5Gclose);
    // XYS2 has only a name, so the reader fails on it after XYS1 has already become a curve.
    zqWriteString(bad.get(), "Name", "no arrays");
  }
  zqCloseFile(id);
  ASSERT_GE(zqOpenFile(file, &id, true), 0);
  // The result is false although one curve was read: it tells whether the whole group was read,
  // not whether anything was.
  EXPECT_FALSE(feReadMapCurvesHdf5(id));
  zqCloseFile(id);
  ASSERT_EQ(xyGlobalDatabase().NumCurves(), 1);
  EXPECT_EQ(xyGlobalDatabase().Curves().front()->name, "first");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Error reading the XY series of the map data.");
}

}  // namespace
