// File > Open of a MODFLOW file over a simulation in memory: after OK the simulation and the MODPATH
// data beside it are replaced, as the question says, whether the file is a super file or a name file.
#include <filesystem>
#include <fstream>
#include <string>

#include "app/grid/GridModuleInstall.h"
#include "geom/grid/GridFixture.h"
#include "io/project/OpenFile.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/import/mf2k/Mf2kSmallSet.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/SimulationLifecycle.h"
#include "models/modpath/data/ModpathData.h"

namespace {

namespace fs = std::filesystem;

// The open dispatcher's kinds of MODFLOW super files and name files.
constexpr int kSuperFileKind = 26, kNameFileKind = 27;

class ModflowSimulationOpenTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    fdiInstallGridModule();
    fs::create_directories(folder);
    for (const auto& [name, text] : mf2kSmallSet()) std::ofstream(folder / name) << text;
    std::ofstream(folder / "m.mfs") << "MF2KSUP\nNAME 99 m.mfn\n";
  }
  void TearDown() override {
    mpDeleteSimulation();
    mfDeleteSimulation(true);
    mfModelData().reset();
    daResetFileReaders();
    GridFixture::TearDown();
    fs::remove_all(folder);
  }
  bool open(const std::string& name, int kind) {
    const fs::path file = folder / name;
    return daReadFileByType(file.string(), kind, name, folder.string(), OPEN_NO_RECENT_FILE);
  }

  const fs::path folder = fs::temp_directory_path() / "zelt_modflow_simulation_open";
};

TEST_F(ModflowSimulationOpenTest, OkReplacesTheModpathDataWithTheSimulation) {
  const struct {
    const char* file;
    int kind;
  } cases[] = {{"m.mfn", kNameFileKind}, {"m.mfs", kSuperFileKind}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    ASSERT_TRUE(open(c.file, c.kind)) << (ui.messages.empty() ? "" : ui.messages.back().text);
    mpGeneralOptions* before = mpGetGeneralOptions();
    ASSERT_NE(before, nullptr);
    // Settings made for the simulation in memory.
    before->backward = 1;
    before->maxTrackingTime = 12345.0;
    before->endStep = 7;
    ui.messages.clear();
    ui.queueAnswer(IDOK);
    ASSERT_TRUE(open(c.file, c.kind)) << (ui.messages.empty() ? "" : ui.messages.back().text);
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.front().text, "This will delete all current MODFLOW and MODPATH data.");
    // The file's one stress period of length 1 with one step, tracked forward as by default.
    const mpGeneralOptions* after = mpGetGeneralOptions();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->backward, 0);
    EXPECT_EQ(after->maxTrackingTime, 1.0);
    EXPECT_EQ(after->endPeriod, 1);
    EXPECT_EQ(after->endStep, 1);
    mpDeleteSimulation();
    mfDeleteSimulation(true);
  }
}

}  // namespace
