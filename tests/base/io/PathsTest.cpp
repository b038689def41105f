/*
 * Checks the path helpers: relative and full paths, file name parts, unique names and shortened
 * paths for display. Most cases are plain text, so Windows drives and shares can be tried on a
 * system that has neither. ProjectFolderTest adds a real folder tree for the cases where names on
 * disk matter. Many of the functions rewrite the string they are given, so the tests hand them a
 * fresh copy.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "base/io/FileNames.h"
#include "base/io/RelativePaths.h"
#include "base/io/ShortenPath.h"
#include "base/io/UniqueFileName.h"
#include "base/io/TempFolder.h"
#include "base/io/TextReader.h"
#include "base/text/PathParts.h"

namespace fs = std::filesystem;

namespace {

struct PathCase {
  const char* base;
  const char* path;
  const char* expected;
};

TEST(RelativePaths, MakeRelative) {
  // In the first row one ".." climbs from C:\proj\data to C:\proj, and maps/a.shp follows. Drive
  // and share paths match without regard to case, those starting with "/" with it. A path on
  // another drive or server cannot be made relative and keeps its backslashes, while converted
  // paths get forward slashes.
  const PathCase cases[] = {
      {"C:\\proj\\data", "C:\\proj\\maps\\a.shp", "../maps/a.shp"},
      {"C:\\proj\\data", "c:\\PROJ\\data\\x.txt", "x.txt"},
      {"C:\\proj\\data\\", "C:\\proj\\data\\sub\\x.txt", "sub/x.txt"},
      {"C:\\proj\\data", "D:\\other\\y.txt", "D:\\other\\y.txt"},
      {"\\\\srv\\share\\p", "\\\\SRV\\share\\q\\z.dat", "../q/z.dat"},
      {"\\\\srv\\share\\p", "\\\\other\\share\\z.dat", "\\\\other\\share\\z.dat"},
      {"/home/u/proj/data", "/home/u/proj/maps/a.shp", "../maps/a.shp"},
      {"/home/u/proj", "/home/u/Proj/a.shp", "../Proj/a.shp"},  // this file system tells case
      {"/home/u/proj", "bare.txt", "bare.txt"},
  };
  for (const PathCase& c : cases) {
    std::string path = c.path;
    ioMakeRelativePath(c.base, path);
    EXPECT_EQ(path, c.expected) << c.base << " + " << c.path;
  }
}

TEST(RelativePaths, MakeFullWithoutFilesOnDisk) {
  // In the /nowhere row the base has three folders and the path four "..": the fourth has nothing
  // left to remove. The name .hidden begins with a dot but is an ordinary folder, so it must not
  // be treated like "./".
  const PathCase cases[] = {
      {"C:\\proj\\data", "..\\maps\\a.shp", "C:/proj/maps/a.shp"},
      {"C:\\proj\\data", ".\\x.txt", "C:/proj/data/x.txt"},
      {"C:\\proj\\data", "x.txt", "C:/proj/data/x.txt"},
      {"C:\\proj\\data", "E:\\z.txt", "E:\\z.txt"},
      {"C:\\proj\\data", "\\\\srv\\s\\z.txt", "\\\\srv\\s\\z.txt"},
      {"/nowhere/proj/data/", "../../../../x.txt", "/x.txt"},  // never above the root
      {"/nowhere/proj", "sub/.hidden/x", "/nowhere/proj/sub/.hidden/x"},
  };
  for (const PathCase& c : cases) {
    std::string path = c.path;
    ioMakeFullPath(c.base, path);
    EXPECT_EQ(path, c.expected) << c.base << " + " << c.path;
  }
}

// Sets up a tree with the mixed-case names Maps and Wells.shp, so that a reference spelled in
// another case has something to find.
class ProjectFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder per process: ctest runs each test in a process of its own, side by side.
    root_ = fs::temp_directory_path() / ("zelt-paths-" + std::to_string(::getpid()));
    fs::create_directories(root_ / "Proj" / "data");
    fs::create_directories(root_ / "Proj" / "Maps");
    std::ofstream(root_ / "Proj" / "Maps" / "Wells.shp") << "x";
  }
  void TearDown() override { fs::remove_all(root_); }
  std::string folder(const char* below) const { return (root_ / below).string(); }
  fs::path root_;
};

TEST_F(ProjectFolderTest, RelativeAndFullPathsRoundTrip) {
  const std::string base = folder("Proj/data");
  // Wells.shp is the one file here that exists; the others show that the round trip needs no file
  // on disk. elsewhere.txt lies two levels above the base folder.
  for (const char* below : {"Proj/Maps/Wells.shp", "Proj/data/in.txt", "Proj/data/deeper/more/x", "elsewhere.txt"}) {
    const std::string full = folder(below);
    std::string path = full;
    ioMakeRelativePath(base, path);
    // Without this check a function that left the path alone would pass the round trip.
    EXPECT_NE(path, full) << "stored relative";
    ioMakeFullPath(base, path);
    // lexically_normal works on the text alone, so it also compares paths that do not exist.
    EXPECT_EQ(fs::path(path).lexically_normal(), fs::path(full).lexically_normal()) << below;
  }
}

TEST_F(ProjectFolderTest, AReferenceWrittenOnWindowsFindsTheFile) {
  const std::string base = folder("Proj/data");
  const std::string windowsFile = folder("Proj/data/project.txt");
  std::ofstream(windowsFile) << "map \"..\\MAPS\\wells.SHP\"\r\n";
  ioTextReader reader(windowsFile);
  ASSERT_TRUE(reader.Open());
  // Tokens are taken from the current line, so a line must be read before NextToken.
  ASSERT_TRUE(reader.ReadLine());
  std::string keyword;
  std::string reference;
  ASSERT_TRUE(reader.NextToken(keyword));
  ASSERT_TRUE(reader.NextToken(reference));
  // From Proj/data the ".." leads to Proj, where MAPS has to be matched with Maps and then
  // wells.SHP with Wells.shp. The result carries the spelling found on disk.
  ioMakeFullPath(base, reference);
  EXPECT_EQ(reference, folder("Proj/Maps/Wells.shp"));
  EXPECT_TRUE(fs::exists(reference));
}

TEST(RelativePaths, BareNamesAndNamesInsideAFolder) {
  std::string path = "x.dat";
  ioAddFolderToBareName(path, "/p/");
  EXPECT_EQ(path, "/p/x.dat");
  // The leading ".\" is dropped before the folder is put in front; the backslash further in stays.
  path = ".\\sub\\x.dat";
  ioAddFolderToBareName(path, "/p/");
  EXPECT_EQ(path, "/p/sub\\x.dat");
  path = "/q/x.dat";
  ioAddFolderToBareName(path, "/p/");
  EXPECT_EQ(path, "/q/x.dat");

  path = "/p/x.dat";
  ioMakeRelativeInside(path, "/p");
  EXPECT_EQ(path, "x.dat");
  // A file directly in the folder becomes a bare name, one deeper down gets "./" in front.
  path = "/p/sub/x.dat";
  ioMakeRelativeInside(path, "/p/");
  EXPECT_EQ(path, "./sub/x.dat");
  // "/pq" begins with the letters of "/p" but is another folder, so comparing the text alone is
  // not enough.
  path = "/pq/x.dat";
  ioMakeRelativeInside(path, "/p");
  EXPECT_EQ(path, "/pq/x.dat");
}

TEST(FileNames, PartsOfPaths) {
  struct Case {
    const char* path;
    const char* folder;
    const char* name;
    const char* withoutExtension;
    const char* extension;
  } cases[] = {
      {"C:\\data\\model.kvj", "C:\\data\\", "model.kvj", "C:\\data\\model", "kvj"},
      {"model", "", "model", "model", ""},
      {"a/b/c.txt", "a/b/", "c.txt", "a/b/c", "txt"},
      {"C:\\dir\\", "C:\\dir\\", "", "C:\\dir\\", ""},
      {"C:\\a.b\\file", "C:\\a.b\\", "file", "C:\\a.b\\file", ""},  // a dot in a folder is no extension
      {"file.tar.gz", "", "file.tar.gz", "file.tar", "gz"},
      {"C:\\mixed/x.y", "C:\\mixed/", "x.y", "C:\\mixed/x", "y"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ouGetFilePath(c.path), c.folder) << c.path;
    std::string text = c.path;
    // The return value is the length of the name that is left, 0 for a path that ends in a
    // separator.
    EXPECT_EQ(ioStripFilePath(text), static_cast<int>(std::string(c.name).size()));
    EXPECT_EQ(text, c.name) << c.path;
    text = c.path;
    ioRemoveExtension(text);
    EXPECT_EQ(text, c.withoutExtension) << c.path;
    text = c.path;
    ioGetExtension(text);
    EXPECT_EQ(text, c.extension) << c.path;
  }
}

TEST(FileNames, UniqueNamesInAFolderOrTheTemporaryFolder) {
  const std::string name = ioUniqueFileName(".tmp", "C:\\t\\");
  // 5 characters of folder, 36 of generated name and 4 of extension, so the extension starts at 5
  // + 36 = 41.
  ASSERT_EQ(name.size(), 5u + 36u + 4u);
  EXPECT_EQ(name.substr(0, 5), "C:\\t\\");
  EXPECT_EQ(name.substr(41), ".tmp");
  EXPECT_NE(ioUniqueFileName(".tmp", "C:\\t\\"), name);
  // With no folder argument the name goes into the folder this function supplies. The setting
  // outlives the call, so an empty function replaces it below.
  ioSetTempFolderSource([] { return std::string("/run/zelt_1/"); });
  const std::string bare = ioUniqueFileName();
  EXPECT_EQ(bare.substr(0, 12), "/run/zelt_1/");
  EXPECT_EQ(bare.size(), 12u + 36u);
  ioSetTempFolderSource({});
  // The folder is given without a closing separator, and one is added.
  EXPECT_EQ(ioUniqueFileName("dat", "/x").substr(0, 3), "/x/");
}

TEST(FileNames, ShortenPathForDisplay) {
  const std::string path = "C:\\aaaa\\bbbb\\cccc\\dddd\\file.txt";
  // The path has 31 characters and fits into 40. The two results that follow are exactly 25 and 20
  // long, so the limit itself is allowed. For limit 5 the result has 12 characters: the file name
  // stays whole even when it does not fit.
  EXPECT_EQ(ioShortenPath(path, 40), path);
  EXPECT_EQ(ioShortenPath(path, 25), "C:\\aaaa\\...\\dddd\\file.txt");
  EXPECT_EQ(ioShortenPath(path, 20), "C:\\aaaa\\...\\file.txt");
  EXPECT_EQ(ioShortenPath(path, 5), "...\\file.txt");
  EXPECT_EQ(ioShortenPath("short.txt  \n", 9), "short.txt  \n") << "trailing blanks are not measured";
}

}  // namespace
