// A save of a project with a WASH123D simulation takes part in the save's transaction: with the disk
// failing from some operation on (EIO, or full), a save that says it was not saved leaves the project
// folder with the previous project, its WASH123D files included, byte for byte, or (a failure after
// the moves were journaled, which the next open finishes) the whole new one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "WashMeshes.h"
#include "io/project/SaveTransaction.h"
#include "io/project/groups/ProjectGroupsInstall.h"
#include "models/wash123d/WashSimulation.h"
#include "support/FolderSnapshots.h"
#include "support/LibcFaults.h"
#include "support/ProjectRoundTrip.h"

namespace {

namespace fs = std::filesystem;

class WashSaveFaultsTest : public ProjectRoundTripTest {
 protected:
  WashSaveFaultsTest() : ProjectRoundTripTest("wash-faults") {}
  void dropObjects() override {
    wsSimulation.reset();
    me2DMesh().Reset();
  }
  void installObjects() override { daInstallProjectGroups(); }

  void SetUp() override {
    ProjectRoundTripTest::SetUp();
    fs::create_directories(projectFolder);
    daSetProjectPath(project.string());
    ASSERT_TRUE(wsNewSimulation(""));
    wsSimulation->model2DFlow = true;
    makeWashFan2DMesh();
    wsSimulation->bc2D.Reset(kWs2DKinds);
    EWs2DBcEntry stage;
    stage.id = 1, stage.value = 4.0;
    wsSimulation->bc2D.Append(WS2D_STAGE, stage);
    ASSERT_TRUE(save(project.string())) << (ui.messages.empty() ? "" : ui.messages.back().text);
    previous = snapshot(projectFolder);
    // The change the save is to store, saved once into a folder of its own as the new project.
    wsSimulation->bc2D.Entries(WS2D_STAGE).front().value = 6.0;
    fs::create_directories(folder / "reference");
    daSetProjectPath((folder / "reference" / "model.kvj").string());
    ASSERT_TRUE(save((folder / "reference" / "model.kvj").string()));
    reference = snapshot(folder / "reference");
    fs::remove_all(folder / "reference");
    reference.erase("model.kvj");
    ASSERT_NE(reference.at("model_WASH123/model.2bc"), previous.at("model_WASH123/model.2bc"));
    daSetProjectPath(project.string());
    ui.messages.clear();
  }

  // Whether the folder holds the previous project, or the new one's model files; the names that
  // are neither otherwise.
  ::testing::AssertionResult previousOrNewProject() const {
    Snapshot now = snapshot(projectFolder);
    if (now == previous) return ::testing::AssertionSuccess();
    const bool hasProject = now.erase("model.kvj") > 0;
    if (hasProject && now == reference) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the folder holds" << markedNames(now, previous, reference);
  }

  const fs::path projectFolder = folder / "site";
  const fs::path project = projectFolder / "model.kvj";
  Snapshot previous, reference;
};

// The WASH123D files are written in a staging folder that is gone after the save: none may name it.
TEST_F(WashSaveFaultsTest, NoSavedFileNamesTheFolderItWasStagedIn) {
  EXPECT_EQ(filesNamingAStagingFolder(previous), std::vector<std::string>{});
  EXPECT_EQ(filesHolding(previous, projectFolder.string()), std::vector<std::string>{}) << "named by its full path";
}

TEST_F(WashSaveFaultsTest, AFailingDiskFailsTheSaveAndKeepsThePreviousProject) {
  std::size_t washFiles = 0;
  for (const auto& [name, bytes] : previous) washFiles += name.find(".2bc") != std::string::npos ? 1 : 0;
  ASSERT_EQ(washFiles, 1u) << "the save wrote the WASH123D files";
  long total = 0;
  fs::create_directories(folder / "count");
  daSetProjectPath((folder / "count" / "model.kvj").string());
  {
    LibcFaults counting;
    ASSERT_TRUE(save((folder / "count" / "model.kvj").string())) << ui.messages.back().text;
    total = LibcFaults::operations();
  }
  fs::remove_all(folder / "count");
  daSetProjectPath(project.string());
  ASSERT_GT(total, 10);
  const struct {
    const char* what;
    bool fromThenOn;
    int error;
    long step;
  } modes[] = {{"one EIO", false, EIO, 1},
               {"EIO from then on", true, EIO, std::max(1L, total / 25)},
               {"a full disk", true, ENOSPC, std::max(1L, total / 25)}};
  for (const auto& mode : modes) {
    int failed = 0;
    for (long n = 0; n < total; n += mode.step) {
      const std::string context = std::string(mode.what) + " at operation " + std::to_string(n);
      ui.messages.clear();
      bool saved;
      {
        LibcFaults fault({n, mode.fromThenOn, mode.error, false});
        saved = save(project.string());
      }
      if (fs::exists(daSaveJournalPath(project.string()))) daFinishInterruptedSave(project.string());
      // A write of a WASH123D file that fails unnoticed would leave a file that is neither.
      ASSERT_TRUE(previousOrNewProject()) << context;
      if (!saved) {
        ++failed;
        ASSERT_FALSE(ui.messages.empty()) << context;
        EXPECT_EQ(ui.messages.back().text.rfind("The project was not saved to " + project.string(), 0), 0u)
            << context << ": " << ui.messages.back().text;
      }
      restore(projectFolder, previous);
    }
    EXPECT_GT(failed, mode.fromThenOn ? 20 : total / 2) << mode.what;
  }
}

}  // namespace
