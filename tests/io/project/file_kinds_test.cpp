// Telling a file's kind: the first token of its first line wins over the extension.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "io/project/kinds/FileKinds.h"
#include "platform/RecordingUserInterface.h"

namespace {

// The process id in the folder name keeps test programs running at the same time out of each
// other's files; the folder is made before each test and removed with its contents after it.
class FileKindsTest : public ::testing::Test {
 protected:
  std::string write(const std::string& name, const std::string& text) {
    const std::string path = (folder / name).string();
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // path is returned. Binary mode keeps line ends and the HDF5 signature bytes as given.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  void SetUp() override { std::filesystem::create_directories(folder); }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zelt-kinds-" + std::to_string(::getpid()));
  RecordingUserInterface ui;
};

TEST_F(FileKindsTest, FirstTokenThenExtension) {
  // Rows work in contrasts: f.KVJ and g.h5 hold the same signature, so the extension decides,
  // while the two .nam files differ only in content, where the one listing FTL and btn is the
  // MT3DMS kind. An empty first line, as in l.csv, also leaves the choice to the extension.
  struct Case {
    const char* name;
    const char* text;
    int kind;
  } const cases[] = {
      {"a.txt", "PrOjEcT\r\ntin a.tin\r\n", FK_PROJECT},
      {"b.dat", "TIN\nBEGT\n", FK_TIN},
      {"c.x", "plv2dm\n", FK_MESH2D},
      {"d.ini", "[Version]\n", FK_SETTINGS},
      {"e.ini", "key=value\n", FK_SETTINGS},
      {"f.KVJ", "\x89HDF\r\n\x1a\n", FK_PROJECT},
      {"g.h5", "\x89HDF\r\n\x1a\n", FK_ZOPA},
      {"h.kvm", "", FK_TEMPLATE},
      {"i.grd", "DSAA\n", 51},
      {"j.ggd", "north: 1\n", 50},
      {"tile.DT1", "UHL1", 48},
      {"k.unknown", "hello\n", FK_UNKNOWN},
      {"noextension", "", FK_UNKNOWN},
      {"l.csv", "\n1,2\n", FK_DELIMITED_TEXT},
      {"m.txt", "bas\n", 28},
      {"flow.nam", "LIST 2 flow.lst\nBAS6 1 flow.ba6\n", 27},
      {"transport.nam", "# MT3DMS name file\nLIST 16 t.lst\nFTL 10 flow.hff\nbtn 31 t.btn\n", FK_MT3DMS_NAME_FILE},
      {"written.mtn", "LIST 16 t.out\nFTL 10 flow.hff\nBTN 1 t.btn\n", FK_MT3DMS_NAME_FILE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(daGetFileKind(write(c.name, c.text)), c.kind);
  }
  // A file of unknown kind is a normal result and shows no message, unlike one that can't be
  // opened.
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FileKindsTest, MissingFileIsReported) {
  const std::string path = (folder / "missing.tin").string();
  EXPECT_EQ(daGetFileKind(path), FK_CANNOT_OPEN);
  // The assertion stops the test here if nothing was reported, since the next line reads the first
  // message.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Could not open " + path);
}

}  // namespace
