// GUIDs as text, open-object lists and whole files carried as opaque data.
#include "ZopaFixture.h"

#include "base/text/GuidText.h"
#include "platform/RecordingUserInterface.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQGuids.h"
#include "zopa/ZQOpaqueData.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZQexception.h"

#include <fstream>
#include <iterator>

namespace {

using GuidTest = ZopaTest;

TEST_F(GuidTest, GuidsRoundTripAsTheirText) {
  const hid_t file = newFile();
  const Guid guid = utParseGuid("0f8fad5b-d9cb-469f-a165-70867728950e");
  ASSERT_GE(zqWriteGuid(file, guid), 0);
  // The GUID is an ordinary string dataset, so the general string reader can read it too.
  std::string text;
  zqReadString(file, "GUID", &text);
  EXPECT_EQ(text, "0f8fad5b-d9cb-469f-a165-70867728950e");
  Guid read;
  ASSERT_GE(zqReadGuid(file, &read), 0);
  EXPECT_EQ(read, guid);

  const hid_t empty = H5Gcreate2(file, "Empty", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT);
  zqWriteString(empty, "GUID", "");
  // A dataset that yields no GUID gives -1 and leaves the output alone, whereas a missing dataset,
  // tested below, throws.
  EXPECT_EQ(zqReadGuid(empty, &read), -1);
  EXPECT_EQ(read, guid);  // untouched
  H5Gclose(empty);
  const hid_t without = H5Gcreate2(file, "Without", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT);
  EXPECT_THROW(zqReadGuid(without, &read), ZQFileError);
  H5Gclose(without);

  // A default-constructed Guid is a legal list entry and must keep its place.
  const std::vector<Guid> guids{guid, newGuid(), Guid{}};
  EXPECT_EQ(zqWriteGuidList(file, "Guids", guids), 1);
  // The vector starts with an unrelated entry to show that reading replaces the contents instead
  // of appending.
  std::vector<Guid> back{newGuid()};
  ASSERT_GE(zqReadGuidList(file, "Guids", &back), 0);
  EXPECT_EQ(back, guids);
  // Writing an empty list returns 0, not 1, and reading it back returns -1 but still clears the
  // vector.
  EXPECT_EQ(zqWriteGuidList(file, "None", {}), 0);
  EXPECT_EQ(zqReadGuidList(file, "None", &back), -1);
  EXPECT_TRUE(back.empty());
}

TEST_F(GuidTest, OpenObjectsAreListed) {
  const hid_t file = newFile();
  const hid_t group = H5Gcreate2(file, "Open", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT);
  // Nine entries are more than needed, so the call must also shrink the vector to what it found.
  std::vector<XfOpenObject> objects(9);
  EXPECT_EQ(zqGetOpenObjects(file, &objects), 2);  // the file and the group
  ASSERT_EQ(objects.size(), 2u);
  // The order of the listed objects is not fixed, so the group may be in either place.
  EXPECT_TRUE(objects[0].name == "/Open" || objects[1].name == "/Open");
  H5Gclose(group);
}

using OpaqueTest = ZopaTest;

// Reads the whole file in binary mode, so that no byte is translated. A file that cannot be opened
// gives an empty vector.
std::vector<char> fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(OpaqueTest, FilesRoundTripInBlocks) {
  const hid_t file = newFile();
  // The chunk is the file size, held between 1 and 1000000 bytes. 2500000 bytes end in a partial
  // block of 500000, while 2000000 end exactly on a block boundary.
  const struct {
    size_t size;
    hsize_t chunk;
  } cases[] = {{10, 10}, {2500000, 1000000}, {2000000, 1000000}, {0, 1}};  // an empty file still has a chunk
  for (const auto& c : cases) {
    const std::string name = "file" + std::to_string(c.size);
    std::vector<char> bytes(c.size);
    // The pattern differs from block to block: bytes 1000000 apart differ by 56 modulo 256, so a
    // block that is repeated or swapped shows up in the comparison.
    for (size_t i = 0; i < c.size; ++i) bytes[i] = static_cast<char>((i * 7919) >> 3);
    std::ofstream(path(name), std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(c.size));
    ASSERT_EQ(zqImportOpaqueData(path(name).c_str(), file, name.c_str()), 0) << name;
    const StoredLayout layout = storedLayout(file, name.c_str());
    EXPECT_EQ(layout.dims, Dims{c.size}) << name;
    EXPECT_EQ(layout.maxDims, Dims{H5S_UNLIMITED}) << name;
    EXPECT_EQ(layout.chunks, Dims{c.chunk}) << name;
    EXPECT_EQ(layout.deflate, 9) << name;
    const hid_t dataset = H5Dopen2(file, name.c_str(), H5P_DEFAULT);
    const hid_t type = H5Dget_type(dataset);
    char* tag = H5Tget_tag(type);
    EXPECT_STREQ(tag, "Opaque Test Tag");
    // H5Tget_tag returns memory allocated by HDF5, which must go back through H5free_memory and
    // not through free or delete.
    H5free_memory(tag);
    H5Tclose(type);
    H5Dclose(dataset);
    ASSERT_EQ(zqExportOpaqueData(path(name + ".out").c_str(), file, name.c_str()), 0) << name;
    EXPECT_EQ(fileBytes(path(name + ".out")), bytes) << name;
  }
}

TEST_F(OpaqueTest, FailuresWarnAndLeaveNothingHalfCopied) {
  const hid_t file = newFile();
  std::ofstream(path("small"), std::ios::binary) << "abc";
  // This import is valid, so the first export below can fail only because of its target folder.
  zqImportOpaqueData(path("small").c_str(), file, "small");
  const int ints[2] = {1, 2};
  const hsize_t two = 2;
  const hid_t space = H5Screate_simple(1, &two, nullptr);
  const hid_t dataset = H5Dcreate2(file, "ints", H5T_NATIVE_INT, space, H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT);
  H5Dwrite(dataset, H5T_NATIVE_INT, H5S_ALL, H5S_ALL, H5P_DEFAULT, ints);
  H5Dclose(dataset);
  H5Sclose(space);

  RecordingUserInterface ui;
  const std::string missingFolder = path("no/such/folder/out.bin");
  EXPECT_EQ(zqExportOpaqueData(missingFolder.c_str(), file, "small"), -1);
  EXPECT_EQ(zqExportOpaqueData(path("ints.bin").c_str(), file, "ints"), -1);  // another element type
  // An export refused for its element type must not leave an empty or partial output file.
  EXPECT_FALSE(std::filesystem::exists(path("ints.bin")));
  EXPECT_EQ(zqImportOpaqueData(path("missing").c_str(), file, "missing"), -1);
  EXPECT_EQ(zqImportOpaqueData(path("small").c_str(), file, "ints"), -1);  // the name is taken
  // Cleaning up after a failed import must remove only what that import created, never a dataset
  // that already had the name.
  bool exists = false;
  zqDatasetExists(file, "ints", &exists);
  EXPECT_TRUE(exists);  // what was there stays
  // One message for each of the four failed calls, in call order: entry 0 is the export to the
  // missing folder, entry 2 the import of the missing file.
  ASSERT_EQ(ui.messages.size(), 4u);
  EXPECT_EQ(ui.messages[0].text, "Error writing ZOPA data to " + missingFolder + ".");
  EXPECT_EQ(ui.messages[2].text, "Error writing " + path("missing") + " to ZOPA file.");
}

}  // namespace
