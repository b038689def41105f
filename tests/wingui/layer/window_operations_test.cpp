// Small operations on legacy windows by number: titles, callbacks, drops, destroying and closing,
// dropping a pending repaint, geometry, mouse position and pop-up menus of texts.
#include <gtest/gtest.h>

#include "LayerFixture.h"
#include "platform/RecordingUserInterface.h"
#include "wingui/events/Event.h"
#include "wingui/windows/PopupMenuTexts.h"
#include "wingui/windows/WindowGeometry.h"
#include "wingui/windows/WindowOperations.h"

namespace {

// Screen positions chosen by the test in place of the real mouse and frame. Subtracting frameX and
// frameY from a screen position gives the position in the frame.
struct FakeDesktop : LegacyDesktop {
  void cursorPosition(int& x, int& y) const override { x = cursorX, y = cursorY; }
  void frameClientOrigin(int& x, int& y) const override { x = frameX, y = frameY; }
  void focusFrame() override { ++frameFocus; }
  int cursorX = 0, cursorY = 0, frameX = 0, frameY = 0, frameFocus = 0;
};

// Two separate functions, so that the callback test can tell by address which one the record
// holds.
void paintCallback() {}
void otherPaintCallback() {}

class WindowOperationsTest : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    // The layer gets the address of a fixture member, so TearDown has to take it away again before
    // the fixture is destroyed.
    wnSetDesktop(&desktop);
  }
  void TearDown() override {
    wnSetDesktop(nullptr);
    LayerTest::TearDown();
  }
  // The second argument of the lookup chooses between dialog (true) and graphics window (false),
  // and the third allows a missing one to be made. The factory then keeps the fake under the same
  // number.
  FakeWindow& graphics(int number) {
    wnGetWindowRecord(number, false, true);
    return *factory.windows.at(number);
  }
  FakeWindow& dialog(int number) {
    wnGetWindowRecord(number, true, true);
    return *factory.windows.at(number);
  }
  FakeDesktop desktop;
};

TEST_F(WindowOperationsTest, OperationsOnAMissingWindowAnswerOneAndMakeNone) {
  EXPECT_EQ(wnSetWindowTitle(12, "Title"), 1);
  EXPECT_EQ(wnSetPaintCallback(12, paintCallback), 1);
  EXPECT_EQ(wnGetFocusItem(12), 1);
  EXPECT_EQ(wnAcceptDroppedFiles(12, -1), 1);
  EXPECT_EQ(wnDestroyWindow(12), 1);
  EXPECT_EQ(wnCloseDialog(12), 1);
  EXPECT_EQ(wnDiscardPendingPaint(12), 1);
  EXPECT_EQ(wnSetDrawingSize(10, 10, 12, -1), 1);
  EXPECT_EQ(wnGetWindowTopRight(12, nullptr, nullptr), 1);
  EXPECT_EQ(ouGetMousePosition(12, -1, nullptr, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(wnGetClientOrigin(12, -1, nullptr, nullptr), 1);
  EXPECT_EQ(wnGetWindowScreenOrigin(nullptr, nullptr, 12, -1), 1);
  // The menu call reports failure as -1, unlike the others, because its other answers are the
  // user's choice.
  EXPECT_EQ(wnTrackPopupMenuItems(12, -1, 0, 0, {"a"}), -1);
  // A lookup that may not make anything shows that none of the calls above left a record behind.
  EXPECT_EQ(wnGetWindowRecord(12, false, false), nullptr);
  EXPECT_TRUE(factory.windows.empty());
}

TEST_F(WindowOperationsTest, TitleGoesToTheExistingWindowOfEitherNumber) {
  FakeWindow& window = dialog(7);
  // Numbers count modulo 1000, so 1007 reaches the window that was made as 7.
  EXPECT_EQ(wnSetWindowTitle(1007, "Layer options"), 0);
  EXPECT_EQ(window.title, "Layer options");
}

TEST_F(WindowOperationsTest, PaintCallbackIsSetOnce) {
  dialog(4);
  EXPECT_EQ(wnSetPaintCallback(4, paintCallback), 0);
  // The second callback is refused with 1, and the first stays in the record.
  EXPECT_EQ(wnSetPaintCallback(4, otherPaintCallback), 1);
  EXPECT_EQ(wnGetWindowRecord(4, true, false)->paintCallback, &paintCallback);
}

TEST_F(WindowOperationsTest, FocusItemOfTheDialog) {
  dialog(4);
  // The answer is 0 until the record's focusItem is set; afterwards it is that field's value.
  EXPECT_EQ(wnGetFocusItem(4), 0);
  wnGetWindowRecord(4, true, false)->focusItem = 1041;
  EXPECT_EQ(wnGetFocusItem(4), 1041);
}

TEST_F(WindowOperationsTest, OnlyTheWindowItselfAcceptsDroppedFiles) {
  FakeWindow& window = dialog(4);
  // Item 1001 is refused without reaching the window; only -1, the window itself, switches
  // dropping on.
  EXPECT_EQ(wnAcceptDroppedFiles(4, 1001), 1);
  EXPECT_FALSE(window.acceptsDrops);
  EXPECT_EQ(wnAcceptDroppedFiles(4, -1), 0);
  EXPECT_TRUE(window.acceptsDrops);
}

TEST_F(WindowOperationsTest, DestroyWindowTakesWindowAndRecord) {
  FakeWindow& window = graphics(3);
  EXPECT_EQ(wnDestroyWindow(3), 0);
  // The reference is still good after the destroy because the factory owns the fake; only the
  // record has left the table.
  EXPECT_EQ(window.destroys, 1);
  EXPECT_EQ(wnGetWindowRecord(3, false, false), nullptr);
}

TEST_F(WindowOperationsTest, CloseDialogClearsTheWaitAndItsHintThenFocusesTheFrame) {
  RecordingUserInterface ui;
  FakeWindow& window = dialog(5);
  // Closing a dialog that is the modal wait window has to clear that pointer too, or it would go
  // on naming a record that is gone.
  wnSetModalWaitWindow(wnGetWindowRecord(5, true, false));
  EXPECT_EQ(wnCloseDialog(5), 0);
  EXPECT_EQ(wnGetModalWaitWindow(), nullptr);
  EXPECT_EQ(ui.statusClears, 1);
  EXPECT_EQ(desktop.frameFocus, 1);
  EXPECT_EQ(window.destroys, 1);
  EXPECT_EQ(wnGetWindowRecord(5, true, false), nullptr);

  dialog(6);
  EXPECT_EQ(wnCloseDialog(6), 0);
  EXPECT_EQ(ui.statusClears, 1) << "no wait window, no hint to clear";
}

TEST_F(WindowOperationsTest, DiscardPendingPaintDropsOnlyThatWindowsPaintAndSize) {
  FakeWindow& window = graphics(3);
  dialog(4);
  post(WN_REPAINT, 3);
  post(WN_SIZE, 1003);
  post(WN_BUTTON_UP, 3);
  post(WN_REPAINT, 4);
  post(WN_REPAINT_DIALOG, 3);
  post(WN_REPAINT_DIALOG, 4);
  // The repaint for 3 and the size event for 1003 go, since both numbers name this window. The
  // button event is not about painting and stays, as do the events of window 4.
  EXPECT_EQ(wnDiscardPendingPaint(3), 0);
  EXPECT_EQ(window.validations, 1);
  // A graphics window's paint code is -9993: a dialog repaint of the same number stays.
  EXPECT_EQ(queuedCodes(), (std::vector<int>{WN_BUTTON_UP, WN_REPAINT, WN_REPAINT_DIALOG, WN_REPAINT_DIALOG}));
  // Window 4 is a dialog, so its WN_REPAINT_DIALOG is dropped, while the WN_REPAINT posted under
  // the same number stays.
  EXPECT_EQ(wnDiscardPendingPaint(4), 0);
  EXPECT_EQ(queuedCodes(), (std::vector<int>{WN_BUTTON_UP, WN_REPAINT, WN_REPAINT_DIALOG}));
}

TEST_F(WindowOperationsTest, ClientSizeOfTheWindowOrOfAnItem) {
  int width = -1, height = -1;
  // Item -1 of a number without record makes a graphics window.
  EXPECT_EQ(wnGetClientSize(8, -1, &width, &height), 0);
  EXPECT_EQ(wnGetWindowRecord(8, false, false)->flags & WN_DIALOG, 0);
  FakeWindow& window = *factory.windows.at(8);
  // Rectangles are given as x, y, width and height on the screen, for the window and for its items
  // alike.
  window.client = {100, 50, 640, 480};
  window.items[1002] = {120, 60, 80, 20};
  EXPECT_EQ(wnGetClientSize(8, -1, &width, &height), 0);
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 480);
  EXPECT_EQ(wnGetClientSize(8, 1002, &width, &height), 0);
  EXPECT_EQ(width, 80);
  EXPECT_EQ(height, 20);
  // Item 1003 has no rectangle. The call still answers 0 and gives a size of 0 by 0, so the answer
  // alone does not reveal a missing item.
  EXPECT_EQ(wnGetClientSize(8, 1003, &width, &height), 0);
  EXPECT_EQ(width, 0);
  EXPECT_EQ(height, 0);
}

TEST_F(WindowOperationsTest, WindowCornersOnTheScreen) {
  FakeWindow& window = graphics(2);
  window.frame = {200, 100, 300, 250};
  int x = 0, y = 0;
  EXPECT_EQ(wnGetWindowTopRight(2, &x, &y), 0);
  // The right edge is the left edge plus the width: 200 + 300 = 500.
  EXPECT_EQ(x, 500);
  EXPECT_EQ(y, 100);
  EXPECT_EQ(wnGetWindowScreenOrigin(&x, &y, 2, -1), 0);
  EXPECT_EQ(x, 200);
  EXPECT_EQ(y, 100);
}

TEST_F(WindowOperationsTest, MovingShowsTheWindowOnceAndKeepsOrSetsTheSize) {
  // Moving a number without a record makes a dialog, whereas asking for the client size of such a
  // number makes a graphics window.
  EXPECT_EQ(wnMoveWindow(9, 30, 40), 0);
  FakeWindow& window = *factory.windows.at(9);
  EXPECT_EQ(wnGetWindowRecord(9, true, false)->flags & WN_DIALOG, WN_DIALOG);
  EXPECT_EQ(wnMoveResizeWindow(9, true, 1, 2, 300, 200), 0);
  EXPECT_EQ(window.shows, 1);
  ASSERT_EQ(window.placed.size(), 2u);
  EXPECT_EQ(window.placed[0].width, -1) << "a move keeps the size";
  EXPECT_EQ(window.placed[1].x, 1);
  EXPECT_EQ(window.placed[1].height, 200);
}

TEST_F(WindowOperationsTest, MousePositionInTheFrameAndInTheWindowOrItem) {
  FakeWindow& window = dialog(6);
  window.client = {100, 80, 400, 300};
  window.items[1010] = {150, 120, 50, 50};
  desktop.frameX = 10;
  desktop.frameY = 60;
  desktop.cursorX = 170;
  desktop.cursorY = 125;
  int frameX = 0, frameY = 0, x = 0, y = 0;
  EXPECT_EQ(ouGetMousePosition(6, 1010, &frameX, &frameY, &x, &y), 0);
  // In the frame the mouse is at 170 - 10 = 160 and 125 - 60 = 65. Measured from the item's corner
  // at (150, 120) it is at (20, 5).
  EXPECT_EQ(frameX, 160);
  EXPECT_EQ(frameY, 65);
  EXPECT_EQ(x, 20);
  EXPECT_EQ(y, 5);
  EXPECT_EQ(ouGetMousePosition(6, 1011, nullptr, nullptr, &x, &y), 1) << "no such item";
}

TEST_F(WindowOperationsTest, ClientOriginInTheFrameOrInTheDialog) {
  FakeWindow& window = graphics(1);
  window.client = {110, 90, 400, 300};
  desktop.frameX = 10;
  desktop.frameY = 60;
  int x = 0, y = 0;
  EXPECT_EQ(wnGetClientOrigin(1, -1, &x, &y), 0);
  // For the window itself the origin is measured from the frame's client area: 110 - 10 = 100 and
  // 90 - 60 = 30.
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 30);

  FakeWindow& box = dialog(2);
  box.client = {300, 200, 100, 100};
  box.items[1005] = {320, 240, 10, 10};
  // An item's origin is measured from the client corner of its dialog instead, and the frame plays
  // no part: 320 - 300 = 20 and 240 - 200 = 40.
  EXPECT_EQ(wnGetClientOrigin(2, 1005, &x, &y), 0);
  EXPECT_EQ(x, 20);
  EXPECT_EQ(y, 40);
}

TEST_F(WindowOperationsTest, ClientSizeOr300FallsBackWithoutAWindow) {
  int width = 0, height = 0;
  // Number 999 never gets a window, so the answer is 1, yet both sizes are filled in with the
  // fallback of 300.
  EXPECT_EQ(wnGetWindowClientSizeOr300(&width, &height, 999, -1), 1);
  EXPECT_EQ(width, 300);
  EXPECT_EQ(height, 300);
  // This call is made only so that window 5 exists and can be given a client rectangle.
  wnGetWindowClientSizeOr300(&width, &height, 5, -1);
  factory.windows.at(5)->client = {0, 0, 512, 384};
  EXPECT_EQ(wnGetWindowClientSizeOr300(&width, &height, 5, -1), 0);
  EXPECT_EQ(width, 512);
  EXPECT_EQ(height, 384);
}

TEST_F(WindowOperationsTest, PopupMenuOfTexts) {
  FakeWindow& window = graphics(0);
  window.client = {50, 40, 100, 100};
  window.menuChoice = 2;
  const std::string longText(300, 'x');
  EXPECT_EQ(wnTrackPopupMenuItems(0, 5, 1, 1, {"a"}), -1) << "only over the window itself";
  EXPECT_EQ(wnTrackPopupMenuItems(0, -1, -1, -1, {"Copy", "", longText}), 2);
  // With -1 for both coordinates the menu opens 10 to the right of and 5 below the client corner:
  // 50 + 10 = 60 and 40 + 5 = 45. A given x such as 700 is used as it stands.
  EXPECT_EQ(window.menuAt.x, 60);
  EXPECT_EQ(window.menuAt.y, 45);
  // The empty text keeps its place in the list, and the text of 300 characters is cut to 255.
  ASSERT_EQ(window.menuTexts.size(), 3u);
  EXPECT_EQ(window.menuTexts[2].size(), 255u);
  EXPECT_EQ(wnTrackPopupMenuItems(0, -1, 700, 20, {"Copy"}), 2);
  EXPECT_EQ(window.menuAt.x, 700);
  EXPECT_EQ(wnTrackPopupMenuStrings(nullptr, 0, 0, {"Copy"}), -1);
}

}  // namespace
