// Reading projects: text projects read their cards' files (materials first), a damaged HDF5
// project shows the library's messages in one box and keeps the project, and a ".kvj" that is no
// project is refused before anything is deleted.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "app/project/DeleteAllData.h"
#include "app/project/ProjectFileLocks.h"
#include "app/project/ProjectState.h"
#include "io/project/OpenFile.h"
#include "io/project/ProjectReader.h"
#include "platform/RecordingUserInterface.h"
#include "zopa/ZopaFile.h"
#include "zopa/ZopaGroups.h"

namespace {

class ProjectReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder);
    daResetProjectState();
    daResetFileReaders();
    daResetProjectReaders();
    daResetDeletions();
    daRegisterDeletion(DeletionStep::Tins, [this](int) { ++deletions; });
    daInstallProjectReader();
    for (const char* card : {"mat", "tin"})
      daSetProjectCardReader(card, [this, card](const std::string& path, std::string&) {
        cardsRead.push_back(std::string(card) + " " + std::filesystem::path(path).filename().string());
      });
  }
  void TearDown() override {
    daResetProjectReaders();
    daResetFileReaders();
    daResetDeletions();
    daUnlockProjectFiles();
    daResetProjectState();
    std::filesystem::remove_all(folder);
  }
  std::string write(const std::string& name, const std::string& text) {
    const std::string path = (folder / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  std::filesystem::path folder = std::filesystem::temp_directory_path() /
      ("zelt-project-reader-test-" + std::to_string(::getpid()));
  RecordingUserInterface ui;
  std::vector<std::string> cardsRead;
  int deletions = 0;
};

TEST_F(ProjectReaderTest, TextProjectReadsMaterialsFirstAndReportsMissingFiles) {
  write("a.tin", "TIN\n");
  write("b.mat", "MAT\n");
  const std::string project = write("site.kvj", "PROJECT\ntin a.tin\ntin gone.tin\nmat b.mat\nversion 6\n");
  ASSERT_TRUE(daOpenFile(project, false));
  EXPECT_EQ(cardsRead, (std::vector<std::string>{"mat b.mat", "tin a.tin"}));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Error: the file gone.tin does not exist.");
  EXPECT_EQ(daGetProjectPath(), project);
  EXPECT_TRUE(daIsProjectLoaded());
}

TEST_F(ProjectReaderTest, KvjThatIsNoProjectIsRefusedBeforeAnythingIsDeleted) {
  daSetProjectPath((folder / "mine.kvj").string());
  const std::string other = write("notes.kvj", "just some text\n");
  EXPECT_FALSE(daReadFileByType(other, 2, "notes.kvj", folder.string() + "/", OPEN_PATH_GIVEN));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Unknown file type.");
  EXPECT_EQ(deletions, 0);
  EXPECT_EQ(daGetProjectFileName(), "mine.kvj");
}

TEST_F(ProjectReaderTest, HalfAProjectFileShowsTheReadErrorsAndKeepsTheProject) {
  const std::string path = (folder / "p.kvj").string();
  hid_t file = -1;
  ASSERT_GE(xfCreateFile(path.c_str(), &file, true), 0);
  for (int i = 0; i < 20; ++i) {
    hid_t group = -1;
    ASSERT_GE(xfCreateGenericGroup(file, ("group" + std::to_string(i)).c_str(), &group), 0);
    H5Gclose(group);
  }
  xfCloseFile(file);
  std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
  daSetProjectPath((folder / "mine.kvj").string());
  EXPECT_FALSE(daReadFileByType(path, 2, "p.kvj", folder.string() + "/", OPEN_IMPORT_INTO_PROJECT));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "File Read Errors");
  EXPECT_EQ(ui.messages[0].text.rfind("KVX couldn't read the file.  The error message(s) are shown below.\n\nZOPA errors:", 0),
            0u);
  EXPECT_EQ(deletions, 0);
  EXPECT_EQ(daGetProjectFileName(), "mine.kvj");
}

TEST_F(ProjectReaderTest, HdfProjectRunsItsGroupReadersAndLocksTheFile) {
  const std::string path = (folder / "p.kvj").string();
  hid_t file = -1;
  ASSERT_GE(xfCreateFile(path.c_str(), &file, true), 0);
  xfCloseFile(file);
  std::vector<ProjectReadStep> steps;
  for (ProjectReadStep step : {ProjectReadStep::Tree, ProjectReadStep::Materials})
    daSetProjectGroupReader(step, [&steps, step](ProjectReadContext& context) {
      steps.push_back(step);
      return context.file >= 0 && step != ProjectReadStep::Materials;
    });
  ASSERT_TRUE(daOpenFile(path, false));
  EXPECT_EQ(steps, (std::vector<ProjectReadStep>{ProjectReadStep::Materials, ProjectReadStep::Tree}));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Could not read material data.");
  EXPECT_EQ(daGetProjectPath(), path);
  // Another open of the file (another instance) finds it locked.
  const int other = ::open(path.c_str(), O_RDWR);
  EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
  ::close(other);
}

}  // namespace

namespace {

TEST_F(ProjectReaderTest, SuperFileReadsBareNamesBesideItAndNamesAnUnloadedProject) {
  std::filesystem::create_directories(folder / "sub");
  write("a.tin", "TIN\n");
  write("sub/b.tin", "TIN\n");
  const std::string super = write("old.sup", "SUPER\ntin a.tin\ntin ./sub/b.tin\ntin missing.tin\n");
  ASSERT_TRUE(daOpenFile(super, false));
  EXPECT_EQ(cardsRead, (std::vector<std::string>{"tin a.tin", "tin b.tin"}));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Error: the file missing.tin does not exist.");
  EXPECT_EQ(daGetProjectFileName(), "old.kvj");
}

}  // namespace
