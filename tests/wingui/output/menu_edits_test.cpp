#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TextMenu.h"
#include "wingui/output/MenuEdits.h"

namespace {

using textmenu::parse;
using textmenu::TextMenu;

TEST(MenuEdits, SeparatorsNeverDoubleLeadOrTrail) {
  struct Case {
    const char* menu;
    std::vector<int> hide;
    const char* result;
  } cases[] = {
      {"1 - 2 - 3", {2}, "1 - 3"},          // the only command between two separators
      {"1 - 2 3", {1}, "2 3"},              // first command before a separator
      {"1 2 - 3", {3}, "1 2"},              // last command after a separator
      {"1 2 3", {2}, "1 3"},
      {"1 - 2 - 3", {9}, "1 - 2 - 3"},      // not in the menu
      {"1 - [2 - 3] 4", {3}, "1 - [2] 4"},  // in a sub-menu
      {"1 - 2 - 3", {2, 1}, "3"},
      {"1", {1}, ""},
  };
  for (const Case& c : cases) {
    auto menu = parse(c.menu);
    ouRemovePopupCommands(*menu, c.hide);
    EXPECT_EQ(menu->text(), c.result) << c.menu;
  }
}

TEST(MenuEdits, MenuBarLosesSubMenusLeftEmpty) {
  auto bar = parse("[1 - 2] [3 4] [5]");
  wnRemoveMenuCommandsFrom(*bar, {3, 4, 2});
  EXPECT_EQ(bar->text(), "[1] [5]");
  // A popup keeps its empty sub-menus; only the menu bar tidies them away.
  auto popup = parse("1 [2]");
  ouRemovePopupCommands(*popup, {2});
  EXPECT_EQ(popup->text(), "1 []");
}

TEST(MenuEdits, FindsCommandsDepthFirst) {
  auto menu = parse("1 [2 [3]] 4");
  const wnMenuPlace place = wnFindMenuCommand(*menu, 3);
  ASSERT_NE(place.menu, nullptr);
  EXPECT_EQ(place.position, 0);
  EXPECT_EQ(place.parentPosition, 1);
  EXPECT_EQ(wnFindMenuCommand(*menu, 4).position, 2);
  EXPECT_EQ(wnFindMenuCommand(*menu, 7).menu, nullptr);
}

}  // namespace
