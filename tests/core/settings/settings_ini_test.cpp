/*
 * Settings are written into a group of an HDF5 file as two parallel lists, Names and Values, and
 * read back through the settings store. A test opens the group, begins a section, passes values
 * with 1 as the fourth argument to write them, and closes the store before it looks at the file.
 * Reading runs the other way: the group is loaded into the store's table, then the same exchange
 * calls with 0 there fetch each value. The store is shared by the whole process, so the fixture
 * empties it before and after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"
#include "platform/RecordingUserInterface.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQFileRegistry.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaState.h"

namespace {

namespace fs = std::filesystem;

class SettingsIniTest : public ::testing::Test {
 protected:
  void SetUp() override {
    xfResetState();
    // The process id in the name keeps test processes that run at the same time from sharing one
    // file.
    path = (fs::path(::testing::TempDir()) / ("zelt-ini-" + std::to_string(::getpid()) + ".h5")).string();
    // Process ids are reused, so a file left by an earlier run could otherwise be found; one test
    // relies on the file not existing yet.
    fs::remove(path);
    stClearSettings();
  }
  void TearDown() override {
    // A test stopped by a failed ASSERT can leave the store open, so the store is closed first,
    // then the files, and the file is removed last.
    stCloseSettings();
    stClearSettings();
    zqCloseAllFiles();
    fs::remove(path);
  }
  // Reads one list straight from the file without the store's loader, so a test can check the
  // stored layout itself. EXPECT is used since ASSERT cannot leave a function that returns a
  // value.
  std::vector<std::string> readList(const char* name) {
    hid_t file = -1;
    EXPECT_GE(zqOpenFile(path, &file, true), 0);
    const hid_t group = H5Gopen2(file, "Ini", H5P_DEFAULT);
    std::vector<std::string> list;
    zqReadStringList(group, name, &list);
    H5Gclose(group);
    zqCloseFile(file);
    return list;
  }

  std::string path;
};

TEST_F(SettingsIniTest, SectionsAndValuesRoundTripThroughTheIniGroup) {
  ASSERT_TRUE(stOpenIniGroupInFile(path, 0));
  stBeginSection("S1");
  int a = 1;
  EXPECT_EQ(stExchangeInt("S1", "a", &a, 1, 0), 1);
  stBeginSection("S2");
  std::string empty;
  EXPECT_EQ(stExchangeString("S2", "b", &empty, 1, 0), 1);
  int c = 3;
  EXPECT_EQ(stExchangeInt("S2", "c", &c, 1, 0), 1);
  char emptyBuffer[1] = "";
  EXPECT_EQ(stExchangeCharBuffer("S2", "d", emptyBuffer, sizeof emptyBuffer, 1, 0), 1);
  stCloseSettings();

  EXPECT_EQ(readList("Names"), (std::vector<std::string>{"S1", "a", "S2", "b", "c", "d"}));
  // A section is an entry with an empty value, so an empty text has to be stored as two quote
  // characters. S1 pairs with nothing, a with 1, and b with the quotes, which keeps b from being
  // taken for a section.
  EXPECT_EQ(readList("Values"), (std::vector<std::string>{"", "1", "", "\"\"", "3", "\"\""}));

  hid_t file = -1;
  ASSERT_GE(zqOpenFile(path, &file, true), 0);
  ASSERT_TRUE(stReadIniGroup(file));
  zqCloseFile(file);
  EXPECT_GE(stFindSection("S1"), 0);
  EXPECT_GE(stFindSection("S2"), 0);
  EXPECT_LT(stFindSection("b"), 0);
  int readA = 0, readC = 0;
  EXPECT_EQ(stExchangeInt("S1", "a", &readA, 0, 0), 1);
  EXPECT_EQ(readA, 1);
  // The values after an empty text stay in their section, and the empty texts read back empty.
  EXPECT_EQ(stExchangeInt("S2", "c", &readC, 0, 0), 1);
  EXPECT_EQ(readC, 3);
  // Starting from a text that is not empty shows that the read really stores the empty value.
  std::string readB = "default";
  EXPECT_EQ(stExchangeString("S2", "b", &readB, 0, 0), 1);
  EXPECT_EQ(readB, "");
  char readD[8] = "default";
  EXPECT_EQ(stExchangeCharBuffer("S2", "d", readD, sizeof readD, 0, 0), 1);
  EXPECT_STREQ(readD, "");
}

TEST_F(SettingsIniTest, ARepeatedSectionReadsAsOne) {
  ASSERT_TRUE(stOpenIniGroupInFile(path, 0));
  int one = 1, two = 2, three = 3;
  stBeginSection("S1");
  stExchangeInt("S1", "a", &one, 1, 0);
  stBeginSection("S2");
  stExchangeInt("S2", "b", &two, 1, 0);
  // S1 is begun a second time after S2, so its values a and c are written apart, yet both must be
  // found under S1.
  stBeginSection("S1");
  stExchangeInt("S1", "c", &three, 1, 0);
  stCloseSettings();

  hid_t file = -1;
  ASSERT_GE(zqOpenFile(path, &file, true), 0);
  ASSERT_TRUE(stReadIniGroup(file));
  zqCloseFile(file);
  int a = 0, c = 0;
  EXPECT_EQ(stExchangeInt("S1", "a", &a, 0, 0), 1);
  EXPECT_EQ(stExchangeInt("S1", "c", &c, 0, 0), 1);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(c, 3);
  EXPECT_EQ(stCountValues("S1"), 2);
}

TEST_F(SettingsIniTest, WritingAgainReplacesTheEarlierSettings) {
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(stOpenIniGroupInFile(path, 0));
    stBeginSection("Round");
    EXPECT_EQ(stExchangeInt("Round", "n", &round, 1, 0), 1);
    stCloseSettings();
  }
  // Had the second round been appended, the list would hold four names; instead one section is
  // left, with the value of round 1.
  EXPECT_EQ(readList("Names"), (std::vector<std::string>{"Round", "n"}));
  EXPECT_EQ(readList("Values"), (std::vector<std::string>{"", "1"}));
}

TEST_F(SettingsIniTest, DefaultSettingsFileAndFailures) {
  stSetStartPath(path);
  // A file id of -1 selects the default settings file, which is found here through the start path
  // set above.
  EXPECT_FALSE(stReadIniGroup(-1)) << "no default settings file yet";
  ASSERT_TRUE(stOpenIniGroupInFile(path, 0));
  stBeginSection("Display");
  double d = 2.5;
  stExchangeDouble("Display", "Scale", &d, 1, 0);
  stCloseSettings();
  ASSERT_TRUE(stReadIniGroup(-1));
  double read = 0;
  EXPECT_EQ(stExchangeDouble("Display", "Scale", &read, 0, 0), 1);
  EXPECT_EQ(read, 2.5);

  hid_t file = -1;
  ASSERT_GE(zqOpenFile(path, &file, true), 0);
  EXPECT_FALSE(stReadSettingsGroup(file, "NoSuchGroup"));
  zqCloseFile(file);
  EXPECT_EQ(stExchangeDouble("Display", "Scale", &read, 0, 0), 1) << "a failed load keeps the table";
}

TEST_F(SettingsIniTest, AValueBeforeAnySectionWarnsAndKeepsWhatWasRead) {
  RecordingUserInterface ui;
  hid_t file = -1;
  zqCreateFile(path, &file, true);
  const hid_t group = H5Gcreate2(file, "Odd", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT);
  // The name x has a value but no section before it, while S has an empty value and so counts as a
  // section. The load still succeeds and gives exactly one warning.
  zqWriteStringList(group, "Names", {"x", "S"});
  zqWriteStringList(group, "Values", {"1", ""});
  H5Gclose(group);
  EXPECT_TRUE(stReadSettingsGroup(file, "Odd"));
  zqCloseFile(file);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Error reading settings.");
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Warning);
}

// A list the file refuses fails the close, which still lets the group go and frees the store.
TEST_F(SettingsIniTest, AListNotWrittenFailsTheCloseOnceTheGroupIsLetGo) {
  hid_t file = -1;
  zqCreateFile(path, &file, true);
  hid_t group = -1;
  zqCreateGenericGroup(file, "Ini", &group);
  ASSERT_TRUE(stOpenIniGroup(file, &group));
  stBeginSection("S1");
  int a = 1;
  stExchangeInt("S1", "a", &a, 1, 0);
  // HDF5 does not allow two objects of one name in a group, so this list makes the store's own
  // writing of Values fail during the close.
  zqWriteStringListChecked(group, "Values", {"taken"});
  EXPECT_THROW(stCloseSettings(), ZQFileError);
  EXPECT_LE(H5Iis_valid(group), 0) << "the group is closed";
  zqCloseFile(file);

  ASSERT_TRUE(stOpenIniGroupInFile(path, 0));
  stBeginSection("S2");
  stCloseSettings();
  EXPECT_EQ(readList("Names"), std::vector<std::string>{"S2"}) << "nothing of the failed close is left pending";
}

}  // namespace
