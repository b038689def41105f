// The MODAEM working files: copied to another folder, never onto themselves, deleted, and left
// alone in debug mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "models/modaem/AemGlobal.h"
#include "models/modaem/AemWorkFiles.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a run folder with three working files and the HTML report, which is not one, and
// an empty saved folder.
class ModaemWorkFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folders.
    root = fs::temp_directory_path() / ("aem_files_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "run");
    fs::create_directories(root / "saved");
    // The trailing slash matters, because file names are appended directly to these strings.
    run = (root / "run").string() + "/";
    saved = (root / "saved").string() + "/";
    for (const char* name : {"modaem.aem", "modaem.nam", "modaem.err", "modaem.out.html"})
      std::ofstream(run + name) << "text of " << name << "\n";
  }
  void TearDown() override {
    // The flag is global, so it is reset here even if a test stopped halfway; left on, it would
    // turn copying and removal off for later tests.
    aemDebugMode = false;
    fs::remove_all(root);
  }
  static std::string text(const std::string& path) {
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }
  fs::path root;
  std::string run, saved;
};

TEST_F(ModaemWorkFiles, CopiesTheWorkingFilesThatExistAndNeverOntoThemselves) {
  std::ofstream(saved + "modaem.aem") << "old";
  aemCopyFiles(run, saved);
  EXPECT_EQ(text(saved + "modaem.aem"), "text of modaem.aem\n");
  EXPECT_TRUE(fs::exists(saved + "modaem.err"));
  EXPECT_FALSE(fs::exists(saved + "modaem.out.html"));  // not a working file
  EXPECT_FALSE(fs::exists(saved + "mypoints.dat"));
  // The same folder, named another way: nothing is truncated.
  aemCopyFiles(run, run + "../run/");
  // Opening the target for writing would empty the source if both paths lead to one file, so
  // comparing path strings is not enough.
  EXPECT_EQ(text(run + "modaem.nam"), "text of modaem.nam\n");
}

TEST_F(ModaemWorkFiles, RemovesTheWorkingFilesUnlessInDebugMode) {
  aemDebugMode = true;
  // Debug mode comes first because both calls must do nothing: the files have to survive for the
  // real removal below.
  aemRemoveWorkFiles(run);
  aemCopyFiles(run, saved);
  EXPECT_TRUE(fs::exists(run + "modaem.aem"));
  EXPECT_FALSE(fs::exists(saved + "modaem.aem"));
  aemDebugMode = false;
  aemRemoveWorkFiles(run);
  EXPECT_FALSE(fs::exists(run + "modaem.aem"));
  EXPECT_FALSE(fs::exists(run + "modaem.err"));
  EXPECT_TRUE(fs::exists(run + "modaem.out.html"));
}

}  // namespace
