// The 2D scatter points as a point shapefile: labels and steady data sets as fields that OGR reads
// back, a set without either, and a field clash that leaves no file behind.
#include "geom/scatter/ScatterShapefile.h"

#include "ScatterFixture.h"
#include "ShapefileTestFiles.h"
#include "geom/scatter/ScatterDataSets.h"
#include "geom/scatter/ScatterModule.h"

namespace {

// Gives each test a 2D set of two points and a folder of its own to export into.
class ScatterShapefileTest : public ScatterTest {
 protected:
  void SetUp() override {
    ScatterTest::SetUp();
    scInstallScatterModule();
    // The process id and the test name keep tests that run at the same time from sharing files.
    folder = std::filesystem::temp_directory_path() /
             ("zelt-scatter-shp-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
    set = scCreateScatterSet(scGetScatterList(SCATTER_KIND_2D), false);
    addPoints(*set, {{1, 2, 9}, {3, 4, 9}});
  }
  void TearDown() override {
    std::filesystem::remove_all(folder);
    ScatterTest::TearDown();
  }
  // One inner vector per time step: a single one makes a steady dataset, more make a transient
  // one. The assertion inside ends only this helper, not the test that called it.
  void addDataSet(const char* name, std::vector<std::vector<float>> steps) {
    EDataSetList::ScalarSteps s;
    s.name = name;
    s.values = std::move(steps);
    // Sized from s.values, because steps has been moved from by now. The times then become 0, 1, 2
    // and so on.
    s.times.assign(s.values.size(), 0.0);
    for (std::size_t i = 0; i < s.times.size(); ++i) s.times[i] = double(i);
    ASSERT_NE(scNewScatterDataSet(*set, s), nullptr);
  }
  std::string path(const char* extension) const { return (folder / "wells").string() + extension; }

  std::filesystem::path folder;
  scatterrec* set = nullptr;
};

TEST_F(ScatterShapefileTest, LabelsAndSteadyDataSetsBecomeFieldsThatOgrReads) {
  // Only the first point gets a label; one is enough for the LABEL field, and the other point's
  // cell stays empty.
  set->points.head->name = "MW-1";
  addDataSet("Head", {{10.5f, 1.0e15f}});
  addDataSet("Transient", {{1, 2}, {3, 4}});
  // The .txt ending is replaced: the export writes its files under .shp and the related endings.
  ASSERT_TRUE(giExportScatterPointsToGIS(path(".txt"), set));
  EXPECT_EQ(ui.takeMessageTexts(), std::vector<std::string>{"Shapefile exported."});
  OgrLayerContents layer;
  ASSERT_TRUE(ogrRead(path(".shp"), layer));
  // "Transient" has two time steps and gets no field. "Head" appears in capitals.
  EXPECT_EQ(layer.fieldNames, (std::vector<std::string>{"LABEL", "HEAD"}));
  EXPECT_EQ(layer.wkt, (std::vector<std::string>{"POINT (1 2)", "POINT (3 4)"}));
  ASSERT_EQ(layer.values.size(), 2u);
  EXPECT_EQ(layer.values[0], (std::vector<std::string>{"MW-1", "10.500"}));
  EXPECT_EQ(layer.values[1][0], "");
  // Sixteen digits before the point do not fit 16 characters with 3 decimals: the exponent form
  // keeps the value.
  EXPECT_EQ(std::stod(layer.values[1][1]), 1.0e15) << layer.values[1][1];
}

TEST_F(ScatterShapefileTest, ASetWithoutLabelsOrSteadyDataGivesATableWithoutFields) {
  ASSERT_TRUE(giExportScatterPointsToGIS(path(".shp"), set));
  const std::vector<unsigned char> dbf = bytes(path(".dbf"));
  ASSERT_GE(dbf.size(), 32u);
  // The record count starts at byte 4, low byte first.
  EXPECT_EQ(dbf[4], 2);                    // records
  // The fixed part takes 32 bytes and the terminator one more.
  EXPECT_EQ(dbf[8] | dbf[9] << 8, 33);     // header length: no field descriptors
  EXPECT_EQ(dbf[10] | dbf[11] << 8, 1);    // record length: the deletion flag alone
  // Records start right after the 33 header bytes and are one byte long, so bytes 33 and 34 are
  // the two records; a blank marks a record as not deleted.
  EXPECT_EQ(dbf.at(33), ' ');
  EXPECT_EQ(dbf.at(34), ' ');
}

TEST_F(ScatterShapefileTest, TwoDataSetsAlikeInTenCharactersLeaveNoFile) {
  // In capitals and cut to the ten characters a DBF field name can have, both names become
  // "CONCENTRAT", so the second field cannot be added.
  addDataSet("Concentration A", {{1, 2}});
  addDataSet("concentration B", {{3, 4}});
  EXPECT_FALSE(giExportScatterPointsToGIS(path(".shp"), set));
  EXPECT_EQ(ui.takeMessageTexts(), std::vector<std::string>{"Error adding one of the function fields."});
  // A failed export must not leave some of the shapefile's parts behind.
  for (const char* extension : {".shp", ".shx", ".dbf"}) EXPECT_FALSE(std::filesystem::exists(path(extension)));
}

TEST_F(ScatterShapefileTest, NoSetIsAWarning) {
  EXPECT_FALSE(giExportScatterPointsToGIS(path(".shp"), nullptr));
  EXPECT_EQ(ui.takeMessageTexts(), std::vector<std::string>{"There are no 2d scatter points to export!"});
}

}  // namespace
