// A project save writes the UTCHEM simulation's super, dimension and input files into the model
// folder beside the project as part of the one save transaction: with one EIO at each operation of
// the save, or a full disk from an operation on, the model folder holds either the previous files or
// the whole new set, a failed save says so and why (the UTCHEM file that could not be written, where
// it was to go), and the UTCHEM changes stay marked unsaved.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "core/project/ProjectState.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "io/project/FileSavingDefaults.h"
#include "io/project/SaveTransaction.h"
#include "io/project/grids/GridGroups.h"
#include "io/project/groups/ProjectGroupsInstall.h"
#include "models/utchem/UtchemSimulation.h"
#include "support/LibcFaults.h"
#include "support/ProjectRoundTrip.h"

namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;  // file name -> bytes

Files filesIn(const fs::path& folder) {
  Files files;
  if (!fs::exists(folder)) return files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  return files;
}

class UtchemSaveFaultsTest : public ProjectRoundTripTest {
 protected:
  UtchemSaveFaultsTest() : ProjectRoundTripTest("utchem-save") {}
  void dropObjects() override {
    chDeleteSimulation();
    daDelete3DGridData(0);
  }
  void installObjects() override {
    daInstallProjectGroups();
    daInstallGridProjectGroups();
    chInstallUtchem();
  }
  void SetUp() override {
    ProjectRoundTripTest::SetUp();
    daSetModelSubfolders(true);
    gridcreaterec p;
    p.numCellsX = 3, p.numCellsY = 2, p.numCellsZ = 1, p.lengthX = 30, p.lengthY = 20, p.lengthZ = 10;
    ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
    ASSERT_TRUE(chNewSimulation(true));
    ASSERT_TRUE(saveAs(project));
    previous = filesIn(models);
    ASSERT_EQ(previous.size(), 3u);
    EXPECT_EQ(chGetSuperFilePath(), (models / "site.uts").string());
    chGetSimulation()->title.runNumber = "second";
    setProjectModifiedFlags(PM_UTCHEM, 1);
  }
  bool saveAs(const fs::path& file) {
    fs::create_directories(file.parent_path());
    daSetProjectPath(file.string());
    return save(file.string());
  }

  const fs::path project = folder / "site.kvj";
  const fs::path models = folder / "site_UTCHEM";
  Files previous;
};

TEST_F(UtchemSaveFaultsTest, AFaultedSaveKeepsThePreviousFilesOrWritesTheWholeNewSet) {
  long total = 0;
  {
    LibcFaults counting;
    ASSERT_TRUE(saveAs(folder / "count" / "site.kvj"));
    total = LibcFaults::operations();
  }
  const Files fresh = filesIn(folder / "count" / "site_UTCHEM");
  ASSERT_EQ(fresh.size(), 3u);
  ASSERT_NE(fresh.at("site.hdd"), previous.at("site.hdd"));
  fs::remove_all(folder / "count");
  daSetProjectPath(project.string());
  const struct {
    const char* what;
    bool fromThenOn;
    int error;
    const char* reason;
  } modes[] = {{"one EIO", false, EIO, "Input/output error"}, {"a full disk", true, ENOSPC, "the disk is full"}};
  std::map<std::string, int> named;  // failures naming each UTCHEM file where it was to go
  for (const auto& mode : modes) {
    int failed = 0;
    for (long n = 0; n < total; ++n) {
      const std::string context = std::string(mode.what) + " at operation " + std::to_string(n) + " of " +
                                  std::to_string(total);
      ui.messages.clear();
      setProjectModifiedFlags(PM_UTCHEM, 1);
      bool saved;
      {
        LibcFaults fault({n, mode.fromThenOn, mode.error, false});
        saved = save(project.string());
      }
      if (fs::exists(daSaveJournalPath(project.string()))) daFinishInterruptedSave(project.string());
      const Files now = filesIn(models);
      ASSERT_TRUE(now == previous || now == fresh) << context;
      if (saved) {
        EXPECT_EQ(now, fresh) << context;
      } else {
        ++failed;
        ASSERT_FALSE(ui.messages.empty()) << context;
        const std::string& text = ui.messages.back().text;
        EXPECT_EQ(text.rfind("The project was not saved to " + project.string(), 0), 0u) << context << ": " << text;
        EXPECT_NE(text.find(mode.reason), std::string::npos) << context << ": " << text;
        EXPECT_NE(testProjectModifiedFlags(PM_UTCHEM), 0) << context;
        for (const auto& [name, bytes] : fresh)
          if (text.find("The file " + (models / name).string() + " could not be written: ") != std::string::npos)
            ++named[name];
      }
      // Back to the previous files for the next fault.
      for (const auto& [name, bytes] : previous) std::ofstream(models / name, std::ios::binary) << bytes;
    }
    EXPECT_GT(failed, total / 2) << mode.what;
  }
  for (const char* name : {"site.uts", "site.hdd", "site.utc"}) EXPECT_GT(named[name], 0) << name;
}

TEST_F(UtchemSaveFaultsTest, WithoutModelSubfoldersANewSimulationGoesBesideTheProject) {
  chDeleteSimulation();
  ASSERT_TRUE(chNewSimulation(true));
  EXPECT_EQ(chGetSuperFilePath(), "");
  daSetModelSubfolders(false);
  ASSERT_TRUE(saveAs(folder / "flat" / "site.kvj")) << (ui.messages.empty() ? "" : ui.messages.back().text);
  EXPECT_EQ(filesIn(folder / "flat").size(), 4u);
  EXPECT_EQ(chGetSuperFilePath(), (folder / "flat" / "site.uts").string());
  EXPECT_EQ(filesIn(folder / "flat").at("site.hdd"), previous.at("site.hdd"));
}

}  // namespace
