/*
 * Checks how menu items are addressed by a pop-up number and a position, in both directions, on
 * menus built from short texts. wnFindMenuPositionIn turns a command into its place or a place
 * into its command, and ouGetPopup turns a pop-up number into the menu and its parent. Both depend
 * on a shared flag for a child's system menu in the bar, which the fixture switches off again. The
 * name built for a main menu is tested on its own.
 */
#include <gtest/gtest.h>

#include "TextMenu.h"
#include "wingui/output/MainFrameRequests.h"
#include "wingui/output/MenuNumbering.h"

namespace {

using textmenu::parse;
using textmenu::TextMenu;

// Pop-ups depth first: 0 [1 2 [20 21] 3], 1 [20 21], 2 [4 5], 3 [6 7 - 8 [9 10]], 4 [9 10], 5 [11].
constexpr const char* kBar = "[1 2 [20 21] 3] [4 5] [6 7 - 8 [9 10]] [11]";

// Packs the place into one number, so pop-up 3, position 3 reads 303. The last argument, true,
// searches by command; a command that is not found would give -101.
int codeOf(TextMenu& bar, int command) {
  int popup = 0, position = 0;
  wnFindMenuPositionIn(bar, &command, &popup, &position, true);
  return popup * 100 + position;
}

class MenuNumbering : public ::testing::Test {
 protected:
  // The flag outlives a test and would shift the pop-up numbers in the next one.
  void TearDown() override { ouSetChildSystemMenuShown(false); }
};

TEST_F(MenuNumbering, PopUpsAreNumberedDepthFirstAndItemsByPosition) {
  auto flat = parse("[1 2] [3 4] [5 6 - 7]");
  EXPECT_EQ(codeOf(*flat, 7), 203) << "the fourth item of the third pop-up";

  auto bar = parse(kBar);
  const struct {
    // Command 3 has position 3 because the sub-menu before it takes position 2, and the nested [20
    // 21] is numbered 1, before the bar's second pop-up.
    int command, code;
  } cases[] = {{1, 0}, {3, 3}, {20, 100}, {21, 101}, {5, 201}, {8, 303}, {10, 401}, {11, 500}};
  for (const auto& c : cases) EXPECT_EQ(codeOf(*bar, c.command), c.code) << c.command;

  // Starts from values other than -1, so the checks show that the call wrote them.
  int command = 99, popup = 7, position = 7;
  EXPECT_EQ(wnFindMenuPositionIn(*bar, &command, &popup, &position, true), 0);
  EXPECT_EQ(popup, -1) << "a missing command leaves -1";
  EXPECT_EQ(position, -1);
}

TEST_F(MenuNumbering, ByPositionGivesTheCommandOfThePlace) {
  auto bar = parse(kBar);
  const struct {
    int popup, position, found, command;
  } cases[] = {
      {3, 3, 1, 8},    // an item after a separator
      {4, 0, 1, 9},    // a nested pop-up
      {0, 3, 1, 3},    // after the sub-menu, which takes a position
      {3, 2, 0, 0},    // a separator has no command
      {0, 2, 0, 0},    // nor has a sub-menu item
      {2, 5, 0, -1},   // beyond the pop-up's items
      {9, 0, 0, -1},   // no such pop-up
  };
  for (const auto& c : cases) {
    int command = 0, popup = c.popup, position = c.position;
    EXPECT_EQ(wnFindMenuPositionIn(*bar, &command, &popup, &position, false), c.found) << c.popup << "/" << c.position;
    if (c.found) { EXPECT_EQ(command, c.command) << c.popup << "/" << c.position; }
  }
}

TEST_F(MenuNumbering, AChildsSystemMenuFirstInTheBarIsNotCounted) {
  auto bar = parse("[90 91] [1 2] [3 4]");
  ouSetChildSystemMenuShown(true);
  EXPECT_EQ(codeOf(*bar, 1), 0) << "the first real pop-up is still 0";
  // Pop-up 1, position 1: with the flag on, counting starts at [1 2].
  EXPECT_EQ(codeOf(*bar, 4), 101);
  wnMenuAccess* parent = nullptr;
  int position = 0;
  EXPECT_EQ(ouGetPopup(*bar, 0, &parent, &position), bar->items[1].sub.get());
  EXPECT_EQ(parent, bar.get());
  // The position returned is the real one in the bar, so pop-up 0 is found at 1, behind the system
  // menu.
  EXPECT_EQ(position, 1);
  EXPECT_EQ(ouGetPopup(*bar, -2, &parent, &position), bar.get()) << "-2 is the bar itself";
  EXPECT_EQ(parent, nullptr);

  ouSetChildSystemMenuShown(false);
  EXPECT_EQ(codeOf(*bar, 1), 100) << "without the flag the first pop-up counts";
  EXPECT_EQ(ouGetPopup(*bar, -1, &parent, &position), bar.get());
}

TEST_F(MenuNumbering, GetPopupFindsNestedPopUpsWithTheirParent) {
  auto bar = parse(kBar);
  // The bar's third menu is pop-up 3, since [20 21] took number 1; its own sub-menu at position 4
  // is pop-up 4.
  TextMenu* display = bar->items[2].sub.get();
  wnMenuAccess* parent = nullptr;
  int position = 0;
  EXPECT_EQ(ouGetPopup(*bar, 4, &parent, &position), display->items[4].sub.get());
  EXPECT_EQ(parent, display);
  EXPECT_EQ(position, 4);
  EXPECT_EQ(ouGetPopup(*bar, 6, &parent, &position), nullptr);
  EXPECT_EQ(parent, nullptr);
  EXPECT_EQ(position, -1);
}

TEST(MainMenuName, NeedsRoomForTheDigitsPlusTenCharacters) {
  struct Case {
    long number;
    size_t size;
    int result;
    const char* text;
  };
  // For 7 the need is 1 + 10 = 11, and a minus sign counts as a digit, so -4 needs 12. A refusal
  // empties the buffer.
  const Case cases[] = {{7, 11, 1, "MainMenu7"},   {7, 10, 0, ""},          {123, 13, 1, "MainMenu123"},
                        {123, 12, 0, ""},          {-4, 12, 1, "MainMenu-4"}, {-4, 11, 0, ""}};
  for (const Case& c : cases) {
    char buffer[32] = "untouched";
    EXPECT_EQ(ouMainMenuName(c.number, buffer, c.size), c.result) << c.number << " in " << c.size;
    EXPECT_STREQ(buffer, c.text) << c.number << " in " << c.size;
  }
  EXPECT_EQ(ouMainMenuName(7, nullptr, 20), 0);
}

}  // namespace
