// Sample data from a text table: runs of lines become boreholes' sample points (a name met before
// joins the borehole being read), unknown names become new boreholes between their first and last
// sample, and a bad line or an early end leave boreholes and sample datasets as they were.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BoreholeFixture.h"
#include "data/DataSetList.h"
#include "geom/borehole/SampleImport.h"

namespace {

class SampleImportTest : public BoreholeTest {
 protected:
  // Every call overwrites the same file, so a table has to be imported before the next is written.
  // The process ID keeps test runs in parallel apart, and the stream is closed at the end of its
  // statement, before the path is handed out.
  std::string write(const std::string& text) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("zelt-sampleimport-" + std::to_string(::getpid()) + ".txt"))
            .string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // Name, x, y, z and one "Data set" column "conc".
  static SampleImportSettings settings(int first, int last, bool headingRow = false) {
    SampleImportSettings s;
    s.mappingTypes = {"Name", "X", "Y", "Z", "Data set"};
    s.headings = {"name", "x", "y", "z", "conc"};
    // Lines count from 1 and the last one is included.
    s.firstLine = first, s.lastLine = last, s.headingRow = headingRow;
    return s;
  }
  // Returns the first borehole in the list with this name, or null if there is none.
  static boreholerec* named(const std::string& name) {
    for (boreholerec* b = bhGetBoreholeList(); b; b = b->next)
      if (b->name == name) return b;
    return nullptr;
  }
  static std::vector<double> sampleZ(const boreholerec* b) {
    std::vector<double> zs;
    for (const Point3d& p : b->samplePoints) zs.push_back(p.z);
    return zs;
  }
  struct ContactIds {
    double z;
    int soil, hgu;
    // The elevations are compared exactly, without tolerance.
    bool operator==(const ContactIds&) const = default;
  };
  static std::vector<ContactIds> contactIds(const boreholerec* b) {
    std::vector<ContactIds> result;
    for (const contactrec* c = b->contacts; c; c = c->below) result.push_back({c->z, c->soilId, c->hguId});
    return result;
  }
};

TEST_F(SampleImportTest, ANameMetBeforeJoinsTheBoreholeBeingReadAndNewNamesSpanTheirSamples) {
  const std::string path = write(
      "\"A\",0,0,10,1\n"
      "A,0,0,9,2\n"
      "B,5,5,8,3\n"
      "A,0,0,7,4\n");
  ASSERT_TRUE(bhImportSampleData(path, settings(1, 4)));
  boreholerec* a = named("A");
  boreholerec* b = named("B");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(sampleZ(a), (std::vector<double>{10, 9}));
  EXPECT_EQ(sampleZ(b), (std::vector<double>{8, 7}));
  EXPECT_EQ(a->firstSampleIndex, 0);
  // One dataset holds the values of all boreholes end to end. A's two come first, so B starts at
  // index 2 and its own copy below is 3, 4.
  EXPECT_EQ(b->firstSampleIndex, 2);
  // A new borehole gets one contact at its first sample and one at its last, with soil and HGU
  // numbered from 1 at the top.
  EXPECT_EQ(contactIds(a), (std::vector<ContactIds>{{10, 1, 1}, {9, 2, 2}}));
  EXPECT_EQ(contactIds(b), (std::vector<ContactIds>{{8, 1, 1}, {7, 2, 2}}));
  EXPECT_NE(a->treeItem, nullptr);
  functionrec* conc = bhGetSampleDataSets().head();
  ASSERT_NE(conc, nullptr);
  EXPECT_EQ(conc->GetName(), "conc");
  EXPECT_EQ(values(conc), (std::vector<float>{1, 2, 3, 4}));
  EXPECT_EQ(b->sampleValues, (std::vector<float>{3, 4}));
}

TEST_F(SampleImportTest, TheRangeHeadingRowAndAnEmptyLineDecideWhichLinesAreRead) {
  std::string table = "name x y z conc\n";
  for (int i = 0; i < 10; ++i) table += "A 0 0 " + std::to_string(-i) + " 1\n";
  const struct {
    const char* name;
    std::string text;
    SampleImportSettings settings;
    size_t samples;
  } cases[] = {
      {"heading row, range 1 to 11: ten lines from line 2", table, settings(1, 11, true), 10},
      {"no heading row, range 3 to 5", table, settings(3, 5), 3},
      {"an empty line ends the reading", "A 0 0 0 1\nA 0 0 -1 1\n\nA 0 0 -2 1\n", settings(1, 4), 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, the A of the case before would count as an existing borehole with sample data.
    bhDeleteAllBoreholes();
    // An empty line inside the range still makes a successful import of the lines above it. A file
    // that ends before the range does is a failure instead, as the failed import test shows.
    EXPECT_TRUE(bhImportSampleData(write(c.text), c.settings));
    ASSERT_NE(named("A"), nullptr);
    EXPECT_EQ(named("A")->samplePoints.size(), c.samples);
  }
}

TEST_F(SampleImportTest, AnExistingBoreholeKeepsItsContactsAndGetsItsPointsReplaced) {
  boreholerec* old = addBorehole("W1", 3, 4, {50, 20});
  bhiAddSamplePoints(samplesDown(old, 3), old);
  ASSERT_TRUE(bhAddSampleDataSets(old, {{7, 8, 9}}, {"old"}));
  // Answers the warning that existing sample data will be deleted; the import goes on only after
  // OK.
  ui.queueAnswer(IDOK);
  ASSERT_TRUE(bhImportSampleData(write("W1 3 4 40 5\nW1 3 4 30 6\n"), settings(1, 2)));
  EXPECT_EQ(bhCountBoreholes(bhGetBoreholeList()), 1);
  // The contacts stay at 50 and 20 although the new samples span 40 to 30: only a borehole made by
  // the import takes its contacts from the samples.
  EXPECT_EQ(elevations(old), (std::vector<double>{50, 20}));
  EXPECT_EQ(sampleZ(old), (std::vector<double>{40, 30}));
  ASSERT_NE(bhGetSampleDataSets().head(), nullptr);
  EXPECT_EQ(bhGetSampleDataSets().head()->GetName(), "conc");
  // The old dataset is gone, not kept beside the new one.
  EXPECT_EQ(bhGetSampleDataSets().head()->next, nullptr);
  EXPECT_EQ(ui.messages.front().text, "Existing sample data will be deleted if you continue.");
}

// Regression: a failed import used to leave the old sample datasets deleted and boreholes half filled.
TEST_F(SampleImportTest, AFailedImportLeavesBoreholesAndSampleDataAsTheyWere) {
  const struct {
    const char* name;
    std::string text;
    const char* message;  // null: no message
  } cases[] = {
      {"a value that is not a number", "W1 3 4 40 5\nNEW 0 0 30 x\n",
       "An error has occurred in line 2.  The rest of the file will not be imported."},
      {"the file ends before the range", "W1 3 4 40 5\n", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bhDeleteAllBoreholes();
    ui.messages.clear();
    boreholerec* old = addBorehole("W1", 3, 4, {50, 20});
    bhiAddSamplePoints(samplesDown(old, 3), old);
    ASSERT_TRUE(bhAddSampleDataSets(old, {{7, 8, 9}}, {"old"}));
    ui.queueAnswer(IDOK);
    EXPECT_FALSE(bhImportSampleData(write(c.text), settings(1, 3)));
    EXPECT_EQ(bhCountBoreholes(bhGetBoreholeList()), 1);
    EXPECT_EQ(sampleZ(old), (std::vector<double>{-1, -2, -3}));
    ASSERT_NE(bhGetSampleDataSets().head(), nullptr);
    EXPECT_EQ(values(bhGetSampleDataSets().head()), (std::vector<float>{7, 8, 9}));
    // The early end adds no message of its own, so the last one is still the warning about
    // existing data.
    EXPECT_EQ(ui.messages.back().text, c.message ? c.message : "Existing sample data will be deleted if you continue.");
  }
  // Cancel at the warning changes nothing either.
  ui.queueAnswer(IDCANCEL);
  // Works on the borehole and dataset left by the last round of the loop, which the failed import
  // did not change.
  EXPECT_FALSE(bhImportSampleData(write("W1 3 4 40 5\n"), settings(1, 1)));
  EXPECT_EQ(values(bhGetSampleDataSets().head()), (std::vector<float>{7, 8, 9}));
}

}  // namespace
