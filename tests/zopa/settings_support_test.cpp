// The routines behind the settings store's "Ini" group: files through the registry, a "Generic"
// group, string lists written fixed-length (checked or not) and read in either form, and removing a
// dataset.
#include "ZopaFixture.h"

#include "zopa/ZQChecked.h"
#include "zopa/ZQGuids.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaArrays.h"
#include "zopa/ZopaAttributes.h"
#include "zopa/ZopaGroups.h"

#include <cstring>

namespace {

// Writes and reads string lists the way a settings store needs them: a file through the registry,
// a "Generic" group in it, and one dataset for each list. Writers answer 1 for a list written
// fixed-length and 0 for one not written, and an existing dataset has to be removed before its
// name can be used again. The reader accepts fixed and variable-length lists, so callers need not
// know which form is stored.
class SettingsSupportTest : public ZopaTest {};

TEST_F(SettingsSupportTest, IniGroupRoundTripThroughRegistry) {
  hid_t file = -1;
  ASSERT_GE(zqCreateFile(path("normal.kvm"), &file, true), 1);
  hid_t ini = -1;
  zqCreateGenericGroup(file, "Ini", &ini);
  // Empty texts at the start and in the middle must keep their places, since a name and its value
  // are matched by position.
  const std::vector<std::string> names = {"Display", "Color", "", "Units"};
  const std::vector<std::string> values = {"", "red", "", "metres per day"};
  EXPECT_EQ(zqWriteStringList(ini, "Names", names), 1);
  EXPECT_EQ(zqWriteStringList(ini, "Values", values), 1);
  zqCloseGroup(ini);
  // This is the last use of the file, so the open that follows reads what was stored, not a file
  // still held.
  zqCloseFile(file);

  ASSERT_GE(zqOpenFile(path("normal.kvm"), &file, true), 1);
  ASSERT_GE(zqCreateGenericGroup(file, "Ini", &ini), 0);  // an existing "Generic" group opens
  std::string type;
  xfiReadStringAttribute(ini, "Grouptype", &type);
  EXPECT_EQ(type, "Generic");
  std::vector<std::string> read;
  EXPECT_GE(zqReadStringList(ini, "Names", &read), 0);
  EXPECT_EQ(read, names);
  EXPECT_GE(zqReadStringList(ini, "Values", &read), 0);
  EXPECT_EQ(read, values);
  zqCloseGroup(ini);
  zqCloseFile(file);
}

TEST_F(SettingsSupportTest, FixedStringListIsPaddedToLongestPlusOne) {
  const hid_t file = newFile();
  ASSERT_EQ(zqWriteStringList(file, "Names", {"ab", "cdef"}), 1);
  int count = 0;
  int size = 0;
  ASSERT_EQ(zqGetStringArrayInfo(file, "Names", &count, &size), 1);
  EXPECT_EQ(count, 2);
  // The slot is the longest text plus its terminator: "cdef" gives 4 + 1 = 5, and two slots fill
  // 10 bytes.
  EXPECT_EQ(size, 5);
  std::vector<char> raw(10, 'x');
  zqReadStringArray(file, "Names", 2, 5, raw.data());
  // "ab" is ended by a zero and then padded with blanks. The zeros inside the buffer rule out a
  // string comparison.
  EXPECT_EQ(0, std::memcmp(raw.data(), "ab\0  cdef\0", 10));
}

TEST_F(SettingsSupportTest, EmptyListWritesNothing) {
  const hid_t file = newFile();
  EXPECT_EQ(zqWriteStringList(file, "Names", {}), 0);
  EXPECT_EQ(zqWriteStringListChecked(file, "Names", {}), 0) << "an empty list is no failure";
  // Starts as true so that the false below can come only from the call.
  bool exists = true;
  zqDatasetExists(file, "Names", &exists);
  EXPECT_FALSE(exists);
}

// The checked form writes what the plain one does and throws where the plain one answers 0.
TEST_F(SettingsSupportTest, CheckedListThrowsWhenTheListIsNotWritten) {
  const hid_t file = newFile();
  EXPECT_EQ(zqWriteStringListChecked(file, "Names", {"ab", "cdef"}), 1);
  std::vector<std::string> read;
  ASSERT_GE(zqReadStringList(file, "Names", &read), 0);
  EXPECT_EQ(read, (std::vector<std::string>{"ab", "cdef"}));
  // The name is taken, which the plain writer would report as 0.
  EXPECT_THROW(zqWriteStringListChecked(file, "Names", {"again"}), ZQFileError);
  EXPECT_THROW(zqWriteGuidList(file, "Names", {Guid{}}), ZQFileError);
}

TEST_F(SettingsSupportTest, ReadsVariableLengthListsToo) {
  const hid_t file = newFile();
  const std::vector<std::string> names = {"first", "", "third one"};
  ASSERT_EQ(zqWriteVarStringList(file, "Names", names), 0);
  std::vector<std::string> read = {"stale"};
  EXPECT_EQ(zqReadStringList(file, "Names", &read), 0);
  EXPECT_EQ(read, names);
}

TEST_F(SettingsSupportTest, MissingListIsNegativeAndBrokenFixedListThrows) {
  const hid_t file = newFile();
  std::vector<std::string> read;
  EXPECT_LT(zqReadStringList(file, "Names", &read), 0);
  const int numbers[2] = {1, 2};
  xfWriteIntArray(file, "Numbers", 2, numbers, -1);
  // An absent list is a negative status, but a dataset that holds no strings throws, so a caller
  // has to handle both.
  EXPECT_THROW(zqReadStringList(file, "Numbers", &read), ZQFileError);
}

TEST_F(SettingsSupportTest, RemoveDatasetLetsTheListBeRewritten) {
  const hid_t file = newFile();
  zqWriteStringList(file, "Names", {"old"});
  EXPECT_EQ(zqWriteStringList(file, "Names", {"new"}), 0);  // datasets are never overwritten
  EXPECT_EQ(zqRemoveDataset(file, "Names"), 1);
  EXPECT_EQ(zqRemoveDataset(file, "Names"), 0);
  // The new dataset gets its own slot size, 7 for "longer", where "old" had needed 4.
  EXPECT_EQ(zqWriteStringList(file, "Names", {"new", "longer"}), 1);
  std::vector<std::string> read;
  zqReadStringList(file, "Names", &read);
  EXPECT_EQ(read, (std::vector<std::string>{"new", "longer"}));
}

TEST_F(SettingsSupportTest, GenericGroupOverAnotherTypeThrows) {
  const hid_t file = newFile();
  const hid_t mesh = xfiCreateGroupOfType(file, "Ini", "MESH");
  H5Gclose(mesh);
  hid_t group = -1;
  EXPECT_THROW(zqCreateGenericGroup(file, "Ini", &group), ZQFileError);
  EXPECT_THROW(zqCloseGroup(-1), ZQFileError);
}

}  // namespace
