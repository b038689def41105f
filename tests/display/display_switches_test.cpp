/*
 * Checks which tools show vertices, alone or through an installed switch, and that a refresh
 * request made with Shift is remembered until it is taken.
 */
#include <gtest/gtest.h>

#include "display/DisplaySwitches.h"

namespace {

// At namespace scope, so a lambda without captures can read it and the test can flip it after
// installation.
bool vertexSwitchOn = false;

TEST(DisplaySwitchesTest, VerticesShowForTheVertexToolsOrWhileTheSwitchIsOn) {
  struct Case {
    int tool;
    bool shows;
  };
  const Case cases[] = {{0x8a01, true}, {0x8a02, false}, {0x8a03, true}, {0x8a04, true},
                        {0x8a05, true}, {0x8a06, false}, {0x8100, false}};
  for (const Case& c : cases) EXPECT_EQ(dpToolShowsVertices(c.tool), c.shows) << std::hex << c.tool;
  dpSetVertexDisplaySwitch([] { return vertexSwitchOn; });
  EXPECT_FALSE(dpToolShowsVertices(0x8100)) << "the switch is off";
  vertexSwitchOn = true;
  EXPECT_TRUE(dpToolShowsVertices(0x8100));
  // Removes the switch, which would otherwise stay on for later tests.
  dpSetVertexDisplaySwitch(nullptr);
}

TEST(DisplaySwitchesTest, ARefreshWithShiftAsksTheBuildersToStartAfresh) {
  dpRequestRefresh(false);
  EXPECT_FALSE(dpTakeShiftRefresh());
  dpRequestRefresh(true);
  dpRequestRefresh(false);
  EXPECT_TRUE(dpTakeShiftRefresh()) << "a refresh without Shift does not clear it";
  EXPECT_FALSE(dpTakeShiftRefresh()) << "taken once";
}

}  // namespace
