/*
 * Checks how a command's enabled, checked, radio and text state follows from its handler, its
 * rule, the current module and tool, the busy flag and a set of facts about the data. These inputs
 * are registered globally, so the fixture resets them before and after each test; a test then
 * registers what it needs and asks cmUpdateCommand or cmGreyedReason. The ModuleMenuState tests at
 * the end bypass the registry and hand a facts struct straight to BuildModuleMenuState.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/commands/CommandRouter.h"
#include "core/commands/CommandTable.h"
#include "core/commands/ModuleMenuState.h"
#include "core/commands/UpdateRules.h"
#include "core/shell/CurrentModule.h"
#include "platform/BusyState.h"

namespace {

class UpdateRulesTest : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  static void reset() {
    cmResetCommandRules();
    cmResetCommandHandlers();
    tnResetModuleState();
    ouResetBusy();
  }
  // Stands in for the display module, whose view commands the rules below enable.
  static void withViewHandlers() {
    // A command without a handler reads as disabled whatever its rule says, so empty handlers are
    // enough to let the rule's own answer show.
    for (int id : {32817, 37198, 37316, 37323, 37716, 37717, 37718, 37720, 37721, 38270}) cmSetCommandHandler(id, [] {});
  }
  static void withFacts(ModuleMenuFacts menu, int direction, int viewMode, bool gisMap) {
    // The facts are callables that are asked later, so each lambda captures its value by copy and
    // does not depend on this helper's arguments. A second call replaces the facts of the first.
    cmSetCommandFacts({[menu] { return menu; }, [direction] { return direction; }, [viewMode] { return viewMode; },
                       [gisMap] { return gisMap; }});
  }
};

TEST_F(UpdateRulesTest, WhileBusyOnlyTheAlwaysEnabledCommandsAreTouched) {
  // The module is set before the busy flag so that 32778 has a radio state to hold back; it shows
  // up once the flag is cleared at the end.
  tnSetCurrentModule(MODULE_MAP);
  ouSetBusy(true);
  for (int id : {32778, 33024, 37322, 37445, 37147}) {
    const CommandUiState state = cmUpdateCommand(id);
    // This tests whether a field holds a value, not what the value is: while busy, even a
    // "disabled" answer must not be given.
    EXPECT_FALSE(state.enabled || state.checked || state.radio || state.text) << id;
  }
  for (int id : {37357, 37707, 37729}) EXPECT_EQ(cmUpdateCommand(id).enabled, true) << id;
  ouSetBusy(false);
  EXPECT_EQ(cmUpdateCommand(32778).radio, true);
}

// A greyed command gives its reason; an enabled one, or one whose rule has none to give, gives nothing.
TEST_F(UpdateRulesTest, AGreyedCommandTellsWhyOnlyWhileGreyed) {
  bool on = false;
  std::string why = "Needs a simulation.";
  cmSetCommandHandler(37348, [] {});
  // The rule and the reason refer to the locals, so changing on or why changes the next answer
  // without registering again. They must not be called after the test body has ended; the handler
  // removal below and the reset in TearDown see to that.
  cmSetEnableRule(37348, [&on] { return on; });
  cmSetGreyedReason(37348, [&why] { return why; });
  EXPECT_EQ(cmGreyedReason(37348), "Needs a simulation.");
  why.clear();
  EXPECT_EQ(cmGreyedReason(37348), "");
  why = "Needs a simulation.";
  on = true;
  EXPECT_EQ(cmGreyedReason(37348), "");
  EXPECT_EQ(cmGreyedReason(37351), "") << "no reason registered";
  on = false;
  // With on false and a text in why, the reason would show again here if removing the handler left
  // the rules in place.
  cmRemoveCommandHandler(37348);
  EXPECT_EQ(cmGreyedReason(37348), "") << "gone with the command's rules";
}

TEST_F(UpdateRulesTest, ACommandOfAModuleNotBuiltIsDisabledUntilItsHandlerComes) {
  EXPECT_EQ(cmUpdateCommand(37147).enabled, false) << "2D Grid > Create Grid... has no handler yet";
  cmSetCommandHandler(37147, [] {});
  EXPECT_EQ(cmUpdateCommand(37147).enabled, true);
  cmSetCommandHandler(37348, [] {});
  EXPECT_EQ(cmUpdateCommand(37348).enabled, false) << "a rule command needs its rule too";
  cmSetEnableRule(37348, [] { return true; });
  EXPECT_EQ(cmUpdateCommand(37348).enabled, true);
  cmRemoveCommandHandler(37348);
  EXPECT_EQ(cmUpdateCommand(37348).enabled, false);
  // EXPECT_FALSE passes because the field is unset, whereas the comparisons with false above need
  // a field that is set to disabled.
  EXPECT_FALSE(cmUpdateCommand(37930).enabled) << "an item without a command entry is left alone";
  // The macro buttons have no rule: a handler registered after the bar was built still enables them.
  EXPECT_EQ(cmUpdateCommand(32825).enabled, false) << "Refresh button without its handler";
  cmSetCommandHandler(32825, [] {});
  EXPECT_EQ(cmUpdateCommand(32825).enabled, true);
}

TEST_F(UpdateRulesTest, ToolsAndModuleButtonsFollowTheCurrentToolAndModule) {
  tnSetCurrentModule(MODULE_2DGRID);
  // Module buttons report through radio and tools through checked, so a new expectation has to
  // look at the field of its own kind.
  EXPECT_EQ(cmUpdateCommand(32773).radio, true);
  EXPECT_EQ(cmUpdateCommand(32769).radio, false);
  tnSetCurrentTool(32801);
  EXPECT_EQ(cmUpdateCommand(32801).checked, true);
  EXPECT_EQ(cmUpdateCommand(32800).checked, false);
  EXPECT_FALSE(cmUpdateCommand(32801).enabled) << "a plain tool is never enabled or disabled";
}

TEST_F(UpdateRulesTest, AGisToolThatCannotBeUsedHandsTheCurrentToolToPan) {
  withFacts({}, 1, 3, false);
  tnSetCurrentTool(40331);
  // Asking for the state has a side effect: a current tool that turns out unusable is replaced by
  // 32800. The result is therefore stored from one call, and the current tool is read only after
  // it.
  const CommandUiState identify = cmUpdateCommand(40331);
  EXPECT_EQ(identify.enabled, false);
  EXPECT_EQ(identify.checked, false);
  EXPECT_EQ(tnGetCurrentTool(), 32800);
  EXPECT_EQ(cmUpdateCommand(40333).enabled, true) << "Select Elements works without the map";
  withFacts({}, 1, 3, true);
  EXPECT_EQ(cmUpdateCommand(40331).enabled, true);
}

TEST_F(UpdateRulesTest, GridBoundaryToolsAreOffAlongTheirOwnAxis) {
  struct Case {
    const char* name;
    bool ortho;
    int direction, viewMode;
    bool i, j, k;
  };
  // In ortho mode the direction decides which tool is off: 2 gives i, 3 gives j, 1 gives k. The
  // view mode is 3 in those rows, which alone would leave all three on. Outside ortho mode the
  // view mode decides: 2 turns off k, 0 turns off i, 3 none. The direction stays 1 there, so the
  // front and oblique rows, with k on, show that it is ignored.
  const Case cases[]{
      {"ortho along a row", true, 2, 3, false, true, true},
      {"ortho along a column", true, 3, 3, true, false, true},
      {"ortho along a layer", true, 1, 3, true, true, false},
      {"plan view", false, 1, 2, true, true, false},
      {"front view", false, 1, 0, false, true, true},
      {"oblique view", false, 1, 3, true, true, true},
  };
  withViewHandlers();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ModuleMenuFacts menu;
    menu.grid3dExists = true;
    menu.orthoMode = c.ortho;
    withFacts(menu, c.direction, c.viewMode, false);
    EXPECT_EQ(cmUpdateCommand(34822).enabled, c.i);
    EXPECT_EQ(cmUpdateCommand(34823).enabled, c.j);
    EXPECT_EQ(cmUpdateCommand(34824).enabled, c.k);
    EXPECT_EQ(cmUpdateCommand(34817).enabled, !c.ortho);
    EXPECT_EQ(cmUpdateCommand(32817).enabled, !c.ortho) << "Oblique View button";
    EXPECT_EQ(cmUpdateCommand(32802).enabled, !c.ortho) << "Rotate tool";
  }
}

TEST_F(UpdateRulesTest, ViewItemsAndModesFollowTheSingleSliceView) {
  withViewHandlers();
  tnSetCurrentModule(MODULE_3DGRID);
  EXPECT_EQ(cmUpdateCommand(37316).enabled, false) << "no 3D grid: no view modes";
  EXPECT_EQ(cmUpdateCommand(37718).text, "&Plan View\tShift+P");
  EXPECT_EQ(cmUpdateCommand(37721).enabled, true);

  ModuleMenuFacts menu;
  menu.grid3dExists = true;
  menu.orthoMode = true;
  withFacts(menu, 1, 3, false);
  // In the single-slice view the same menu item gets an axis name in place of its view name. The &
  // marks the access key and the tab sets off the shortcut, so the whole string has to match.
  EXPECT_EQ(cmUpdateCommand(37716).text, "View the &I axis\tShift+F");
  EXPECT_EQ(cmUpdateCommand(37720).text, "View the &J axis\tShift+S");
  EXPECT_EQ(cmUpdateCommand(37721).enabled, false);
  EXPECT_EQ(cmUpdateCommand(37717).enabled, false);
  EXPECT_EQ(cmUpdateCommand(37323).radio, true);
  EXPECT_EQ(cmUpdateCommand(38270).radio, true) << "the button follows its menu item";
  EXPECT_EQ(cmUpdateCommand(37316).radio, false);
  EXPECT_EQ(cmUpdateCommand(37198).enabled, false) << "iso-surfaces only outside ortho mode";
}

TEST(ModuleMenuState, DataItemsFollowTheCurrentModulesData) {
  ModuleMenuFacts facts;
  EXPECT_FALSE(BuildModuleMenuState(MODULE_TIN, facts).enabled(37649)) << "Data Calculator needs TIN data";
  EXPECT_TRUE(BuildModuleMenuState(MODULE_TIN, facts).enabled(37652)) << "Contour Options always";
  EXPECT_FALSE(BuildModuleMenuState(MODULE_SOLID, facts).enabled(37827)) << "no cross sections";
  // Both flags are set together, but each module's item depends on the one for its own data.
  facts.tinHasData = facts.crossSectionsExist = true;
  EXPECT_TRUE(BuildModuleMenuState(MODULE_TIN, facts).enabled(37649));
  EXPECT_TRUE(BuildModuleMenuState(MODULE_SOLID, facts).enabled(37827));
}

TEST(ModuleMenuState, VisibilityItemsOnlyInModulesWithSelectableData) {
  ModuleMenuFacts facts;
  facts.canHide = true;
  EXPECT_TRUE(BuildModuleMenuState(MODULE_TIN, facts).enabled(37317));
  EXPECT_TRUE(BuildModuleMenuState(MODULE_TIN, facts).enabled(32820)) << "the Hide button reads the menu flag";
  // 37332 stays off although canHide is set, so that fact alone does not enable it; for MODULE_MAP
  // even 37317 stays off, so the module counts as well as the fact.
  EXPECT_FALSE(BuildModuleMenuState(MODULE_TIN, facts).enabled(37332));
  EXPECT_FALSE(BuildModuleMenuState(MODULE_MAP, facts).enabled(37317));
}

}  // namespace
