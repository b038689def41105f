// ZOPA files: identification, refusal of foreign files, closing with objects left open.
#include "ZopaFixture.h"

#include "zopa/ZopaArrays.h"
#include "zopa/ZopaGroups.h"
#include "zopa/ZopaResult.h"
#include "zopa/ZopaQueries.h"
#include "zopa/ZopaStringArrays.h"

#include <fstream>

namespace {

class FilesTest : public ZopaTest {};

// The checks go through file_ after reopen(), so they see what was stored rather than what the
// creating handle still holds.
TEST_F(FilesTest, NewFileHoldsExactlyTheIdentification) {
  const hid_t file = newFile();
  ASSERT_GT(file, 0);
  reopen(true);
  std::string type;
  EXPECT_GE(xfiReadStringDataset(file_, "File Type", &type), 0);
  EXPECT_EQ(type, "Zopa");
  float version = 0;
  EXPECT_GE(xfGetFileVersion(file_, &version), 0);
  EXPECT_EQ(version, 1.0f);
  H5G_info_t info;
  H5Gget_info(file_, &info);
  // The two links are the "File Type" and "File Version" datasets, so any extra object in the root
  // of a new file fails here.
  EXPECT_EQ(info.nlinks, 2u);
  const hid_t typeSet = H5Dopen2(file_, "File Type", H5P_DEFAULT);
  const hid_t stored = H5Dget_type(typeSet);
  // Four characters of "Zopa" plus the terminating null make 5 bytes.
  EXPECT_EQ(H5Tget_size(stored), 5u);
  EXPECT_EQ(H5Tget_strpad(stored), H5T_STR_NULLTERM);
  H5Tclose(stored);
  H5Dclose(typeSet);
  EXPECT_EQ(storedLayout(file_, "File Version").dims, Dims{1});
  EXPECT_TRUE(storedLayout(file_, "File Version").chunks.empty());
}

TEST_F(FilesTest, ForeignFilesAreRefused) {
  // The temporary stream is destroyed at the end of the statement, so the text is on disk before
  // the file is opened below.
  std::ofstream(path("notes.txt")) << "plain text\n";
  hid_t plain = H5Fcreate(path("plain.h5").c_str(), H5F_ACC_TRUNC, H5P_DEFAULT, H5P_DEFAULT);
  H5Fclose(plain);
  hid_t other = H5Fcreate(path("other.h5").c_str(), H5F_ACC_TRUNC, H5P_DEFAULT, H5P_DEFAULT);
  // "Zopa2" starts with the right identification, so a comparison of the prefix alone would
  // wrongly accept this file.
  xfiWriteStringDataset(other, "File Type", "Zopa2");
  H5Fclose(other);

  const struct {
    const char* name;
    int expected;
  } cases[] = {{"notes.txt", XF_NOT_HDF5}, {"missing.h5", XF_NOT_HDF5}, {"plain.h5", XF_NOT_ZOPA},
               {"other.h5", XF_NOT_ZOPA}};
  for (const auto& c : cases) {
    // Starting at 0 shows that a refused open sets the handle to -1 itself.
    hid_t file = 0;
    EXPECT_EQ(xfOpenFile(path(c.name).c_str(), true, &file), c.expected) << c.name;
    EXPECT_EQ(file, -1) << c.name;
  }
  // plain.h5 and other.h5 are valid HDF5 and must be opened before they can be refused; a file id
  // left behind on that path would be counted here.
  EXPECT_EQ(H5Fget_obj_count(H5F_OBJ_ALL, H5F_OBJ_FILE), 0);
}

TEST_F(FilesTest, CreateOverExistingNeedsOverwrite) {
  const hid_t file = newFile();
  const int values[3] = {1, 2, 3};
  xfWriteIntArray(file, "Numbers", 3, values, -1);
  xfCloseFile(file);
  // A negative file_ stands for no open file, so it must be reset whenever a test closes the file
  // itself.
  file_ = -1;
  hid_t again = -1;
  EXPECT_LT(xfCreateFile(path("test.h5").c_str(), &again, false), 0);
  ASSERT_GT(xfCreateFile(path("test.h5").c_str(), &file_, true), 0);
  H5G_info_t info;
  H5Gget_info(file_, &info);
  // Overwriting starts from an empty file: with "Numbers" kept there would be three links.
  EXPECT_EQ(info.nlinks, 2u);
}

TEST_F(FilesTest, CloseReleasesObjectsLeftOpen) {
  const hid_t file = newFile();
  const hid_t a = xfiCreateGroupOfType(file, "a", XF_GENERIC);
  const hid_t b = xfiCreateGroupOfType(a, "b", XF_GENERIC);
  const hid_t c = xfiCreateGroupOfType(file, "c", XF_GENERIC);
  const int values[2] = {4, 5};
  xfWriteIntArray(c, "Numbers", 2, values, -1);
  // This id comes straight from HDF5. By default H5Fclose puts off the real close while object ids
  // remain, so xfCloseFile has to release the three groups and this dataset as well.
  const hid_t dataset = H5Dopen2(c, "Numbers", H5P_DEFAULT);
  ASSERT_TRUE(a > 0 && b > 0 && c > 0 && dataset > 0);
  EXPECT_EQ(xfCloseFile(file), 1);
  file_ = -1;
  EXPECT_EQ(H5Fget_obj_count(H5F_OBJ_ALL, H5F_OBJ_ALL), 0);
}

TEST_F(FilesTest, ErrorListKeepsAtMost256MessagesOf255Characters) {
  for (int i = 0; i < 300; ++i) xfiAddErrorMessage(std::string(300, 'x'));
  int count = 0;
  xfGetNumErrorMessages(&count);
  EXPECT_EQ(count, 256);
  // Each buffer holds 255 characters and the terminator. The pointers below refer into these
  // vectors, which must not be resized afterwards.
  std::vector<std::vector<char>> buffers(256, std::vector<char>(256));
  std::vector<char*> pointers;
  for (auto& b : buffers) pointers.push_back(b.data());
  // Room for fewer messages than are stored is refused, not filled in part.
  EXPECT_EQ(xfGetErrorMessages(255, pointers.data()), -1);
  EXPECT_EQ(xfGetErrorMessages(256, pointers.data()), 1);
  EXPECT_EQ(std::string(buffers[0].data()).size(), 255u);
}

TEST_F(FilesTest, HdfFailuresCollectInTheErrorList) {
  const hid_t file = newFile();
  int n = 0;
  EXPECT_LT(xfGetDatasetSize(file, "missing", &n), 0);
  int count = 0;
  xfGetNumErrorMessages(&count);
  ASSERT_GE(count, 3);
  std::vector<std::vector<char>> buffers(count, std::vector<char>(256));
  std::vector<char*> pointers;
  for (auto& b : buffers) pointers.push_back(b.data());
  xfGetErrorMessages(count, pointers.data());
  // rfind with position 0 can match only at the start, so this tests the prefix. The HDF5 error
  // stack arrives as a numbered line followed by its indented details.
  EXPECT_EQ(std::string(buffers[0].data()).rfind("  #000: ", 0), 0u) << buffers[0].data();
  EXPECT_EQ(std::string(buffers[1].data()).rfind("    major(", 0), 0u) << buffers[1].data();
}

}  // namespace
