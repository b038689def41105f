// Cone-penetration files: the SCAPS layout follows the first field, each file makes one borehole from
// the top to its last sample, missing Hogentogler readings become 0, and a file whose column count
// differs from the sample datasets in memory is refused.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BoreholeFixture.h"
#include "data/DataSetList.h"
#include "geom/borehole/ConePenetrationFiles.h"
#include "geom/borehole/SampleImport.h"

namespace {

// Answers the import dialog with a fixed name and the point 100, 200, 50, and keeps the name and
// the locked flag it was offered, so a test can check both sides of the exchange.
class ConePenetrationFilesTest : public BoreholeTest {
 protected:
  void SetUp() override {
    BoreholeTest::SetUp();
    bhSetImportSampleDataDialog([this](SampleImportLocation& location, bool locked) {
      proposedName = location.name;
      unitLocked = locked;
      location.name = "CPT-1";
      location.x = 100, location.y = 200, location.z = 50;
      return true;
    });
  }
  // The dialog callback captures this fixture, so it is removed before the fixture is destroyed;
  // left in place, it would write through a dangling pointer on a later import.
  void TearDown() override {
    bhSetImportSampleDataDialog(nullptr);
    BoreholeTest::TearDown();
  }
  // The process ID keeps test processes that run side by side from overwriting each other's files,
  // and binary mode writes the line ends as given. The temporary stream closes at the end of its
  // statement, so the text is written out before the path is returned.
  std::string write(const std::string& name, const std::string& text) {
    const std::string path = (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + name)).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  static std::vector<std::string> dataSetNames() {
    std::vector<std::string> names;
    for (functionrec* d = bhGetSampleDataSets().head(); d; d = d->next.get()) names.push_back(d->GetName());
    return names;
  }
  static std::vector<double> sampleZ(const boreholerec* b) {
    std::vector<double> zs;
    for (const Point3d& p : b->samplePoints) zs.push_back(p.z);
    return zs;
  }
  std::string lastMessage() const { return ui.messages.empty() ? "" : ui.messages.back().text; }

  std::string proposedName;
  bool unitLocked = false;
};

// The first field is a number, so the name, the x of 10 and the top elevation of 30 come from the
// third fields of the next lines. The first column of the sample rows is an elevation, used as it
// stands.
const char* const kScapsNumeric =
    "3\n"
    "a b Sounding-7\n"
    "a b 10\n"
    "a b 20\n"
    "a b 30\n"
    "skipped\n"
    "skipped\n"
    "29.5 1 2 3 4\n"
    "29 1 2 3 4\n"
    "28 1 2 3 4\n";

// With text as the first field, the name and position come from the dialog and the row label is
// skipped. The next number is a depth: 1.0 and 2.0 below z 50 give samples at 49 and 48.
const char* const kScapsHeadings =
    "Site survey\n"
    "depth cone sleeve class\n"
    "-----------------------\n"
    "r1 1.0 10 20 3\n"
    "r2 2.0 11 21 3\n";

TEST_F(ConePenetrationFilesTest, TheScapsLayoutFollowsTheFirstFieldAndTheBoreholeEndsAtTheLastSample) {
  bhImportScapsFile(write("numeric.scn", kScapsNumeric));
  ASSERT_EQ(bhCountBoreholes(bhGetBoreholeList()), 1);
  boreholerec* numeric = bhGetBoreholeList();
  EXPECT_EQ(numeric->name, "Sounding-7");
  EXPECT_EQ(sampleZ(numeric), (std::vector<double>{29.5, 29, 28}));
  EXPECT_EQ(elevations(numeric), (std::vector<double>{30, 28}));
  EXPECT_EQ((std::vector<int>{numeric->contacts->hguId, numeric->contacts->below->hguId}), (std::vector<int>{1, 2}));
  EXPECT_EQ(numeric->top.x, 10);
  EXPECT_EQ(dataSetNames(), (std::vector<std::string>{"depth", "cone", "sleeve", "soil clsfn", "resistivity"}));

  // Five data sets are in memory and the next file brings four, so the boreholes are deleted
  // first; otherwise the import would be refused.
  bhDeleteAllBoreholes();
  bhImportScapsFile(write("headings.scn", kScapsHeadings));
  EXPECT_TRUE(unitLocked);
  EXPECT_EQ(proposedName, std::to_string(::getpid()) + "headings");
  ASSERT_EQ(bhCountBoreholes(bhGetBoreholeList()), 1);
  boreholerec* headings = bhGetBoreholeList();
  EXPECT_EQ(headings->name, "CPT-1");
  EXPECT_EQ(sampleZ(headings), (std::vector<double>{49, 48}));
  EXPECT_EQ(elevations(headings), (std::vector<double>{50, 48}));
  EXPECT_EQ(dataSetNames(), (std::vector<std::string>{"Depth", "Cone", "Sleeve", "Soil Class."}));
}

TEST_F(ConePenetrationFilesTest, MissingHogentoglerReadingsAreStoredAsZero) {
  std::string text = "\"Hogentogler CPT\"\n , \"units\"\n";
  text += "1 8999990000 2 3 4 5 6 7 8 9\n";  // 10000 below 9e9: missing
  text += "2 8999980000 2 3 4 5 6 7 8 9\n";  // 20000 below: kept
  text += "3 9000000000 2 3 4 5 6 7 8 9\n";
  bhImportHogentoglerFile(write("h.int", text));
  ASSERT_EQ(bhCountBoreholes(bhGetBoreholeList()), 1);
  EXPECT_TRUE(unitLocked);
  functionrec* qc = bhGetSampleDataSets().head()->next.get();
  EXPECT_EQ(qc->GetName(), "Qc(avg)");
  // Near 9e9 a float can only hold multiples of 1024, so the expected reading is written as a
  // float literal and rounds to 8999980032.
  EXPECT_EQ(values(qc), (std::vector<float>{0, 8999980000.0f, 0}));
  EXPECT_EQ(sampleZ(bhGetBoreholeList()), (std::vector<double>{49, 48, 47}));
}

TEST_F(ConePenetrationFilesTest, RefusalsLeaveTheProjectUnchanged) {
  bhImportScapsFile(write("five.scn", kScapsNumeric));
  ASSERT_EQ(bhCountBoreholes(bhGetBoreholeList()), 1);
  const struct {
    const char* name;
    std::string text;
    const char* message;
  } cases[] = {
      {"ten columns into five datasets", "1 2 3 4 5 6 7 8 9 10\n",
       "This borehole has a different number of data sets than are currently in memory.  Import aborted."},
      {"a row of nine numbers", "1 2 3 4 5 6 7 8 9\n",
       "This Hogentogler file is not recognizable by KVX.  Import aborted."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bhImportHogentoglerFile(write("bad.int", c.text));
    EXPECT_EQ(lastMessage(), c.message);
    EXPECT_EQ(bhCountBoreholes(bhGetBoreholeList()), 1);
    EXPECT_EQ(dataSetNames().size(), 5u);
  }
  bhDeleteAllBoreholes();
  bhImportHogentoglerFile(write("short.int", "1 2 3 4 5 6 7 8 9 10\n2 2 3 4 5 6 7 8 9\n"));
  EXPECT_EQ(lastMessage(), "Could not read info on line 2.  Import aborted");
  EXPECT_EQ(bhGetBoreholeList(), nullptr);
  // Declining to remove a repeated depth adds nothing.
  ui.queueAnswer(IDCANCEL);
  // Both rows are at depth 1, so they would share one sample point and the import asks before it
  // goes on.
  bhImportHogentoglerFile(write("twice.int", "1 2 3 4 5 6 7 8 9 10\n1 2 3 4 5 6 7 8 9 10\n"));
  EXPECT_EQ(lastMessage(), "Duplicate points in file. Remove duplicates?");
  EXPECT_EQ(bhGetBoreholeList(), nullptr);
  EXPECT_TRUE(dataSetNames().empty());
}

}  // namespace
