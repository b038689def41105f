// Borehole tables: the column check, the import of mapped rows (one row per contact) and the
// tab-delimited export.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "geom/borehole/BoreholeDisplayOptions.h"
#include "geom/borehole/BoreholeTable.h"
#include "BoreholeFixture.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;
// Says what each cell of a row means, in the order of the cells.
const std::vector<std::string> kNameXyzSoil{"Name", "X", "Y", "Z", "Soil ID"};

std::vector<std::string> names() {
  std::vector<std::string> out;
  for (const boreholerec* b = bhGetBoreholeList(); b; b = b->next) out.push_back(b->name);
  return out;
}

// The check needs only the mapping and no boreholes, hence a plain TEST without the fixture. An
// HGU ID alone is enough; the soil ID may be absent.
TEST(BoreholeColumnsTest, TheCheckNamesEveryMissingColumnInOrder) {
  struct Case {
    std::vector<std::string> mapping;
    bool refused;
    std::string reasons;
  } cases[] = {
      {{"X", "Y", "Z", "Name", "HGU ID"}, false, ""},
      {{"X", "Y", "Z", "Soil ID"}, true, "You must include the borehole name with each contact.  "},
      {{kBhNotMapped, kBhNotMapped},
       true,
       "You must include the borehole name with each contact.  You must define an HGU type and/or Soil type.  "
       "You must define X, Y, and Z for each contact."},
  };
  for (const Case& c : cases) {
    // Reasons are added to the text already in the string, so earlier messages survive.
    std::string error = "before. ";
    // The return value is true when the mapping is refused, not when it is accepted.
    EXPECT_EQ(bhCheckBoreholeColumns(c.mapping, error), c.refused);
    EXPECT_EQ(error, "before. " + c.reasons);
  }
}

TEST_F(BoreholeTest, ImportedRowsBecomeBoreholesSortedTopDown) {
  addBorehole("B", 50, 50, {1, 0}, true);
  // Quotes around a name are removed, so the last two rows fill one borehole. Its name is already
  // taken by the borehole in the project, and it becomes "B (2)" rather than adding to that one.
  const Rows rows{{"A", "0", "0", "0", "2"}, {"A", "0", "0", "10", "1"}, {"\"B\"", "9", "9", "5", "3"},
                  {"B", "9", "9", "2", "4"}};
  bhImportBoreholeDataTable({rows, 2}, kNameXyzSoil, {});
  EXPECT_EQ(names(), (std::vector<std::string>{"B", "A", "B (2)"}));
  const boreholerec* a = bhGetBoreholeList()->next;
  EXPECT_EQ(elevations(a), (std::vector<double>{10, 0}));
  // The contact at 10 was read second with ID 1, so finding that ID first shows that IDs travel
  // with their contacts when sorted.
  EXPECT_EQ(a->contacts->soilId, 1);
  EXPECT_EQ(a->contacts->hguId, 1);  // only the soil ID was mapped
  EXPECT_EQ(a->contacts->below->hguId, 2);
  EXPECT_EQ(a->top.z, 10);
  EXPECT_EQ(a->bottom.z, 0);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(BoreholeTest, ARepeatedPointIsSkippedWithOneWarning) {
  const Rows rows{{"A", "0", "0", "10", "1"}, {"A", "0", "0", "10", "2"}, {"A", "0", "0", "10", "3"},
                  {"A", "0", "0", "0", "4"}};
  bhImportBoreholeDataTable({rows, 1}, kNameXyzSoil, {});
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("borehole A has the same X,Y coordinates"), std::string::npos);
  EXPECT_NE(ui.messages[0].text.find("The error ocurred on line 2.  Point will be ignored."), std::string::npos);
  EXPECT_EQ(bhCountBoreholeContacts(bhGetBoreholeList()), 2);
}

TEST_F(BoreholeTest, AnErrorLineDropsTheBoreholeBeingFilledAndFinishesTheOthers) {
  // The sixth row has "x" where a number belongs. C is dropped although its first row was
  // readable, while A and B, complete by then, are kept.
  const Rows rows{{"A", "0", "0", "0", "1"}, {"A", "0", "0", "10", "2"}, {"B", "5", "5", "10", "1"},
                  {"B", "5", "5", "0", "1"}, {"C", "7", "7", "9", "1"}, {"C", "x", "7", "3", "1"}};
  bhImportBoreholeDataTable({rows, 1}, kNameXyzSoil, {});
  EXPECT_EQ(names(), (std::vector<std::string>{"A", "B"}));
  // A was read bottom-up: it still gets its end points and its order.
  EXPECT_EQ(elevations(bhGetBoreholeList()), (std::vector<double>{10, 0}));
  EXPECT_EQ(bhGetBoreholeList()->top.z, 10);
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages[0].text, "An error has occurred in line 6.  The rest of the file will not be imported.");
}

TEST_F(BoreholeTest, TheTextExportWritesOneLinePerContact) {
  boreholerec* a = addBorehole("A", 1.5, 2, {10, 0.25});
  // Has no contacts and is not in the borehole list. The export works from the pointers it is
  // handed, and this one adds no line to the file.
  boreholerec empty;
  empty.name = "none";
  const std::string path =
      (std::filesystem::temp_directory_path() / ("zelt-bhtext-" + std::to_string(::getpid()) + ".txt")).string();
  bool failed = false;
  bhWriteBoreholeText(failed, path, {&empty, a});
  EXPECT_FALSE(failed);
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  // Whole coordinates keep one decimal, as in 2.0, while 0.25 is written in full. The IDs are
  // plain integers.
  EXPECT_EQ(text.str(), "Name\tX\tY\tZ\tSoilID\tHGUID\tHorizonID\nA\t1.5\t2.0\t10.0\t1\t1\t0\nA\t1.5\t2.0\t0.25\t2\t2\t0\n");
  std::filesystem::remove(path);
}

// A disk that fills up while the lines are written must not pass for an exported file.
TEST_F(BoreholeTest, ATextExportThatCannotBeWrittenToTheEndIsReportedAndFails) {
  // On Linux this device can be opened, but writing to it fails for lack of space, so the error
  // shows up only once the text is written out. Elsewhere the test is skipped.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  boreholerec* a = addBorehole("A", 1.5, 2, {10, 0.25});
  bool failed = false;
  bhWriteBoreholeText(failed, "/dev/full", {a});
  EXPECT_TRUE(failed);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Error: the file /dev/full could not be written.");
}

TEST_F(BoreholeTest, TheDefaultWidthFollowsOneHolesDepthOrThePlanDiagonal) {
  bhGetDisplayOptions().width = 1.0;
  // Without boreholes there is nothing to measure, so the width stays as it was.
  bhComputeDefaultWidth(nullptr);
  EXPECT_EQ(bhGetDisplayOptions().width, 1.0);
  addBorehole("A", 0, 0, {100, 0});
  bhComputeDefaultWidth(bhGetBoreholeList());
  // One hole 100 deep gives 5.75, which is 0.0575 of its depth.
  EXPECT_DOUBLE_EQ(bhGetDisplayOptions().width, 5.75);
  addBorehole("B", 30, 40, {100, 0});
  bhComputeDefaultWidth(bhGetBoreholeList());
  // With a second hole the plan distance counts instead of the depth: from (0, 0) to (30, 40) the
  // diagonal is 50, and 0.0115 of that is 0.575.
  EXPECT_DOUBLE_EQ(bhGetDisplayOptions().width, 0.575);
}

}  // namespace
