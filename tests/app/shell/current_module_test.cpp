/*
 * Checks what a module switch does to the palette, the tool and the host, how tool numbers map to
 * cursors, and how the start-up switch picks the first module. The module state is global, so the
 * fixture resets it around each test and installs a host that records the notifications.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/shell/StartupOperation.h"
#include "app/shell/StartupSwitches.h"
#include "core/shell/CurrentModule.h"

namespace {

struct RecordingHost : ModuleSwitchHost {
  void moduleChanged(int module) override { modules.push_back(module); }
  std::vector<int> modules;
};

class CurrentModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tnResetModuleState();
    tnSetModuleSwitchHost(&host);
  }
  void TearDown() override {
    // The host is a member of the fixture, so the global pointer to it must go before the fixture
    // does.
    tnSetModuleSwitchHost(nullptr);
    tnResetModuleState();
  }
  RecordingHost host;
};

TEST_F(CurrentModuleTest, SwitchingSelectsPaletteAndDefaultToolAndTellsTheFrame) {
  EXPECT_EQ(tnGetCurrentModule(), MODULE_NONE);
  EXPECT_EQ(tnSetCurrentModule(MODULE_GIS), MODULE_GIS);
  EXPECT_EQ(tnGetCurrentPalette(), 15);
  EXPECT_EQ(tnGetCurrentTool(), 40332);
  EXPECT_EQ(tnSetCurrentModule(MODULE_GIS), -1) << "the current module's button changes nothing";
  // Two calls but one entry: the refused second switch did not notify the host.
  EXPECT_EQ(host.modules, std::vector<int>{MODULE_GIS});
  EXPECT_EQ(tnModuleMenuNumber(MODULE_GIS), 11);
  EXPECT_EQ(tnModuleMenuNumber(MODULE_1DMESH), 10);
  EXPECT_EQ(tnModuleMenuNumber(MODULE_MAP), 9);
}

TEST_F(CurrentModuleTest, ToolCursors) {
  const std::pair<int, int> cases[] = {{0x8020, 7}, {0x8021, 5}, {0x8022, 8}, {0x8302, 9},
                                       {0x8104, 2}, {38204, 2},  {0x8100, 0}, {0, 0}};
  for (const auto& [tool, cursor] : cases) EXPECT_EQ(tnToolCursor(tool), cursor) << std::hex << tool;
}

TEST_F(CurrentModuleTest, StartModuleComesFromTheSwitch) {
  startupSwitches() = StartupSwitchState{};
  startupSwitches().startModule = MODULE_3DSCAT;
  SetStartModule();
  EXPECT_EQ(tnGetCurrentModule(), MODULE_3DSCAT);
  // Without this reset MODULE_3DSCAT would still be current and could hide what a start module of
  // 0 selects.
  tnResetModuleState();
  startupSwitches().startModule = 0;
  SetStartModule();
  EXPECT_EQ(tnGetCurrentModule(), MODULE_TIN);
}

}  // namespace
