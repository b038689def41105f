/*
 * Writes series to a temporary HDF5 file and reads them back into an emptied store, then reads a
 * group that lacks its arrays. Ids are handed out anew on reading, and the id a series had when it
 * was written comes back as its file id. Handles are opened and closed in pairs, with the group
 * closed before its file.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "plots/series/TimeSeriesDatabase.h"
#include "plots/series/XYSeries.h"
#include "plots/series/XYSeriesH5.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQFileRegistry.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaGroups.h"

namespace {

namespace fs = std::filesystem;

class SeriesH5Test : public ::testing::Test {
 protected:
  void SetUp() override {
    xyDeleteAllSeries();
    // The process id keeps test processes that run side by side from sharing a file.
    path = (fs::path(::testing::TempDir()) / ("zelt-xys-" + std::to_string(::getpid()) + ".h5")).string();
  }
  void TearDown() override {
    xyDeleteAllSeries();
    // Runs even when an ASSERT has ended the test early, and a file that was never made is no
    // error here.
    fs::remove(path);
  }
  std::string path;
};

TEST_F(SeriesH5Test, RoundTripKeepsNamesIdsDatesAndValues) {
  // Takes id 1 and is deleted below, so the written series have ids 2 and 3. Read back as 1 and 2,
  // they show that new id and file id are kept apart.
  xyNewSeries("L", {}, {}, "gone");
  const int dated = xyNewSeries("L", {38000.5, 38001}, {1, 2}, "Flow \"A\"");
  xySetDateTimeFlag(dated, true);
  const int empty = xyNewSeries("L", {}, {}, "empty");
  int gone = 1;
  xyDeleteSeries(gone);
  hid_t file = -1;
  ASSERT_GE(zqCreateFile(path, &file, true), 0);
  hid_t group = -1;
  zqCreateGenericGroup(file, "XYS", &group);
  EXPECT_TRUE(xyWriteSeriesH5(group, 1, XY_WRITE_ALL, -1));
  EXPECT_FALSE(xyWriteSeriesH5(group, 1, XY_WRITE_ONE, 99));
  EXPECT_FALSE(xyWriteSeriesH5(-1, 1, XY_WRITE_ALL, -1));
  zqCloseGroup(group);
  zqCloseFile(file);

  xyDeleteAllSeries();
  EXPECT_FALSE(xyWriteSeriesH5(0, 1, XY_WRITE_ALL, -1));
  ASSERT_GE(zqOpenFile(path, &file, true), 0);
  hid_t read = -1;
  ASSERT_GE(xfOpenGroup(file, "XYS", &read), 0);
  // The list given here replaces the list L under which the series were written.
  EXPECT_TRUE(xyReadSeriesH5(read, "M", false));
  zqCloseGroup(read);
  zqCloseFile(file);
  ASSERT_EQ(xyGlobalDatabase().NumCurves(), 2);
  const CTimeSeriesCurve* first = xyGlobalDatabase().FindCurve(1);
  EXPECT_EQ(first->name, "Flow \"A\"");
  EXPECT_EQ(first->fileId, dated);
  EXPECT_TRUE(first->isDateTime);
  EXPECT_EQ(first->xValues, (std::vector<double>{38000.5, 38001}));
  EXPECT_EQ(first->yValues, (std::vector<double>{1, 2}));
  EXPECT_EQ(first->listName, "M");
  const CTimeSeriesCurve* second = xyGlobalDatabase().FindCurve(2);
  EXPECT_EQ(second->fileId, empty);
  EXPECT_EQ(second->NumPoints(), 0);
}

TEST_F(SeriesH5Test, AGroupWithoutItsArraysRaisesTheFileError) {
  hid_t file = -1;
  ASSERT_GE(zqCreateFile(path, &file, true), 0);
  hid_t curve = -1;
  zqCreateGenericGroup(file, "XYS1", &curve);
  zqCloseGroup(curve);
  // The group is found but is empty. The error must leave no half-read curve in the store, which
  // the count after it checks.
  EXPECT_THROW(xyReadSeriesH5(file, "L", true), ZQexception);
  zqCloseFile(file);
  EXPECT_EQ(xyGlobalDatabase().NumCurves(), 0);
}

}  // namespace
