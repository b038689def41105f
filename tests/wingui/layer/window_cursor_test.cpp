/*
 * Checks two cursors of a graphics window that are kept apart: the one stored in its window
 * record, and the tool cursor handed to the window's own handler, which leaves the record alone.
 * It also checks that a new graphics window takes its title from a resource. Resources outlive a
 * test, so the fixture clears them before the base class cleans up.
 */
#include "LayerFixture.h"
#include "wingui/legacy/LegacyResources.h"
#include "wingui/windows/GraphicsWindows.h"
#include "wingui/windows/WindowCursors.h"

namespace {

class WindowCursorTest : public LayerTest {
 protected:
  void TearDown() override {
    wnResetResources();
    LayerTest::TearDown();
  }
};

TEST_F(WindowCursorTest, TheCursorIsKeptInTheRecordAndShownAtOnce) {
  // Item -1 means the window itself and makes a graphics window if the number has none, while a
  // real item such as 10 below makes a dialog. The answer is the cursor that was replaced.
  EXPECT_EQ(ouSetWindowCursor(3, -1, CURSOR_PAN), CURSOR_ARROW) << "a new window starts with the arrow";
  windowrec* graphics = wnGetWindowRecord(3, false, false);
  ASSERT_NE(graphics, nullptr) << "the graphics window was made for the cursor";
  EXPECT_FALSE(graphics->flags & WN_DIALOG);
  EXPECT_EQ(graphics->cursor, CURSOR_PAN);
  EXPECT_EQ(factory.windows[3]->cursor, CURSOR_PAN);
  EXPECT_EQ(ouSetWindowCursor(1003, -1, CURSOR_ROTATE), CURSOR_PAN) << "the same window by another number";
  EXPECT_EQ(factory.windows[3]->cursor, CURSOR_ROTATE);

  ASSERT_EQ(ouSetWindowCursor(4, 10, CURSOR_CROSS_HAIR), CURSOR_ARROW);
  EXPECT_TRUE(wnGetWindowRecord(4, true, false)->flags & WN_DIALOG) << "an item names a dialog";

  EXPECT_EQ(ouSetWindowCursor(999, -1, CURSOR_WAIT), -1) << "no window, nothing to replace";
}

TEST_F(WindowCursorTest, TheGraphicsWindowsOwnHandlerKeepsTheCursorHandedToIt) {
  windowrec* graphics = wnGetWindowRecord(3, false, true);
  ASSERT_NE(graphics, nullptr);
  ouSetGraphicsWindowCursor(3, CURSOR_KNIFE);
  ouSetGraphicsWindowCursor(1003, -1);  // the same window by another number; -1 takes the cursor away
  EXPECT_EQ(factory.windows[3]->toolCursors, (std::vector<int>{CURSOR_KNIFE, -1}));
  EXPECT_EQ(graphics->cursor, CURSOR_ARROW) << "the record's cursor is not the window's tool cursor";
  EXPECT_EQ(factory.windows[3]->cursor, -1) << "nothing else was shown";

  ouSetGraphicsWindowCursor(4, CURSOR_PAN);
  EXPECT_EQ(wnGetWindowRecord(4, false, false), nullptr) << "no window is made for the cursor";
  EXPECT_EQ(factory.windows.count(4), 0u);
}

TEST_F(WindowCursorTest, ANewGraphicsWindowIsTitledByItsResource) {
  // The title begins after 26 bytes and ends at the first zero, so the 'x' behind the zero must
  // not show up. Window 6 finds it under resource number 1006.
  std::vector<std::uint8_t> bytes(26, 0xFF);
  for (char c : std::string("Cross section")) bytes.push_back(std::uint8_t(c));
  bytes.push_back(0);
  bytes.push_back('x');
  wnAddResource("GRAPHWIN", 1006, bytes);

  windowrec* titled = wnGetWindowRecord(6, false, true);
  ASSERT_NE(titled, nullptr);
  EXPECT_EQ(factory.titles[6], "Cross section");
  EXPECT_EQ(titled->flags, WN_CHILD);
  ASSERT_NE(wnGetWindowRecord(7, false, true), nullptr);
  EXPECT_EQ(factory.titles[7], "") << "no resource, no title";

  // Twenty bytes end before the title's place at offset 26, so the title is empty.
  wnAddResource("GRAPHWIN", 1008, std::vector<std::uint8_t>(20, 'a'));
  EXPECT_EQ(wnGraphicsWindowTitle(1008), "") << "a resource too short for a title";
  EXPECT_EQ(wnCreateGraphicsWindow(nullptr), 0);
}

}  // namespace
