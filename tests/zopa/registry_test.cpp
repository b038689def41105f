// The open-file registry and the throwing convention of the checked layer.
#include "ZopaFixture.h"

#include "zopa/ZQChecked.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaGroups.h"
#include "zopa/ZopaResult.h"

#include <fstream>

namespace {

// Checks that creating or opening one path more than once shares a single HDF5 id, and how
// failures reach the caller. A create or open adds a use and a close drops one; the id is released
// when the last use goes. isOpen asks HDF5 itself, because zqCloseFile answers 1 whether or not
// the id was released. A failed open comes back as a status, while a failed create throws.
class RegistryTest : public ZopaTest {
protected:
  static bool isOpen(hid_t file) { return H5Iis_valid(file) > 0; }
};

TEST_F(RegistryTest, UsersShareOneFileUntilTheLastCloses) {
  hid_t first = -1;
  hid_t second = -1;
  ASSERT_GT(zqCreateFile(path("a.h5"), &first, true), 0);
  EXPECT_EQ(zqOpenFile(path("a.h5"), &second, true), 1);
  EXPECT_EQ(second, first);
  EXPECT_EQ(zqCloseFile(first), 1);
  EXPECT_TRUE(isOpen(first));
  EXPECT_EQ(zqCloseFile(first), 1);
  EXPECT_FALSE(isOpen(first));
  EXPECT_EQ(zqCloseFile(first), 1);  // unknown now: nothing happens
}

TEST_F(RegistryTest, CreatingAHeldFileKeepsItsContents) {
  hid_t file = -1;
  zqCreateFile(path("a.h5"), &file, true);
  hid_t group = -1;
  zqCreateGenericGroup(file, "Kept", &group);
  zqCloseGroup(group);
  hid_t again = -1;
  // The path is already held, so this adds a second use instead of truncating the file, and two
  // closes must follow.
  EXPECT_EQ(zqCreateFile(path("a.h5"), &again, true), 1);
  EXPECT_EQ(again, file);
  EXPECT_GT(H5Lexists(file, "Kept", H5P_DEFAULT), 0);
  zqCloseFile(file);
  zqCloseFile(file);
}

TEST_F(RegistryTest, TwoSpellingsOfOnePathOpenTheFileOnce) {
  hid_t file = -1;
  zqCreateFile(path("a.h5"), &file, true);
  // The folder has to exist for "sub/.." to resolve on systems that walk each path component.
  std::filesystem::create_directories(folder_ / "sub");
  const std::string spellings[] = {(folder_ / "sub" / ".." / "a.h5").string(), (folder_ / "." / "a.h5").string()};
  for (const std::string& spelling : spellings) {
    hid_t other = -1;
    EXPECT_EQ(zqOpenFile(spelling, &other, false), 1) << spelling;
    EXPECT_EQ(other, file) << spelling;
  }
  hid_t found = -1;
  EXPECT_TRUE(zqFindOpenFile(spellings[0], &found));
  EXPECT_FALSE(zqFindOpenFile(path("b.h5"), &found));
  // One create and two opens made three uses; the lookup through zqFindOpenFile added none.
  for (int i = 0; i < 3; ++i) zqCloseFile(file);
  EXPECT_FALSE(isOpen(file));
}

TEST_F(RegistryTest, ReadOnlyOpenOfAWritableFileReturnsTheWritableId) {
  hid_t file = -1;
  zqCreateFile(path("a.h5"), &file, true);
  hid_t readOnly = -1;
  zqOpenFile(path("a.h5"), &readOnly, true);
  unsigned intent = 0;
  H5Fget_intent(readOnly, &intent);
  // H5F_ACC_RDONLY is zero, so the read-write bit is what tells the two modes apart.
  EXPECT_EQ(intent & H5F_ACC_RDWR, H5F_ACC_RDWR);
}

TEST_F(RegistryTest, FailuresOfOpenAreStatusesOfCreateAreExceptions) {
  std::ofstream(path("notes.txt")) << "text";
  hid_t file = -1;
  EXPECT_EQ(zqOpenFile(path("notes.txt"), &file, true), XF_NOT_HDF5);
  EXPECT_THROW(zqCreateFile(path("no/such/folder/a.h5"), &file, true), ZQFileError);
}

TEST_F(RegistryTest, CloseAllRestartsTheLibrary) {
  EXPECT_GE(zqCloseAllFiles(), 0);
  hid_t file = -1;
  zqCreateFile(path("a.h5"), &file, true);
  // Gives the file a second use, so that zqCloseAllFiles has to release it whatever its count.
  zqOpenFile(path("a.h5"), &file, true);
  EXPECT_GE(zqCloseAllFiles(), 0);
  EXPECT_FALSE(isOpen(file));
  EXPECT_FALSE(zqFindOpenFile(path("a.h5"), &file));
}

TEST(CheckedLayerTest, StatusesPassAndFailuresThrow) {
  EXPECT_EQ(zqCheckStatus(5), 5);
  EXPECT_EQ(zqCheckStatus(0), 0);
  try {
    zqCheckStatus(-4304);
    FAIL() << "no exception";
  } catch (const ZQexception& e) {
    EXPECT_STREQ(e.what(), "Error reading HDF5 file.");
  }
  EXPECT_STREQ(ZQOtherError(nullptr).what(), "");
  EXPECT_STREQ(ZQOtherError("Invalid dataset.").what(), "Invalid dataset.");
  EXPECT_STREQ(ZQASCIIError().what(), "ASCII/ZOPA error");
}

}  // namespace
