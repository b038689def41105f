// What a press tells the tools: the decoded mouse flags (left wins over middle over right), the
// distance at which a held button becomes a drag, and the box small enough to count as a click.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "edit/selection/CursorMoves.h"
#include "edit/selection/MouseGestures.h"
#include "edit/tools/ToolDispatch.h"
#include "support/ScriptedDrag.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/RubberTracking.h"

namespace {

TEST(MouseFlagsTest, TheButtonFollowsLeftMiddleRightAndTheKeysTheirOwnBits) {
  struct Case {
    int flags;
    int button, shift, control, extra;
  } cases[] = {
      {0, 0, 0, 0, 0},
      {MK_LBUTTON_FLAG | MK_RBUTTON_FLAG, 1, 0, 0, 0},
      {MK_MBUTTON_FLAG | MK_RBUTTON_FLAG, 2, 0, 0, 0},
      {MK_LBUTTON_FLAG | MK_MBUTTON_FLAG, 1, 0, 0, 0},
      {MK_MBUTTON_FLAG, 2, 0, 0, 0},
      {MK_RBUTTON_FLAG | MK_SHIFT_FLAG, 3, 1, 0, 0},
      {MK_LBUTTON_FLAG | MK_CONTROL_FLAG | MK_XBUTTON1_FLAG, 1, 0, 1, 1},
      {MK_XBUTTON1_FLAG, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    const MouseToolEvent e = ouDecodeMouseFlags(c.flags);
    EXPECT_EQ(e.button, c.button) << c.flags;
    EXPECT_EQ(e.shift, c.shift) << c.flags;
    EXPECT_EQ(e.control, c.control) << c.flags;
    EXPECT_EQ(e.extra, c.extra) << c.flags;
    EXPECT_EQ(e.doubleClick + e.reserved1 + e.reserved2, 0) << c.flags;
  }
}

TEST(MouseFlagsTest, MoreThanFourPixelsIsADragAndABoxOfTwoPixelsAClick) {
  struct Move {
    int dx, dy;
    bool drag;
  } moves[] = {{0, 0, false}, {4, 0, false}, {-4, 4, false}, {5, 0, true}, {0, -5, true}, {-5, 1, true}};
  for (const Move& m : moves) EXPECT_EQ(drIsDragDistance(m.dx, m.dy), m.drag) << m.dx << ' ' << m.dy;

  struct Box {
    ScreenRect rect;
    bool click;
  } boxes[] = {{{10, 10, 12, 12}, true},
               {{12, 12, 10, 10}, true},
               {{10, 10, 13, 10}, false},
               {{10, 10, 10, 13}, false},
               {{0, 0, 0, 0}, true}};
  for (const Box& b : boxes)
    EXPECT_EQ(inIsClickRectangle(b.rect), b.click) << b.rect.left << ' ' << b.rect.right << ' ' << b.rect.bottom;
}

// The tracking loops hold the mouse, so the window sees none of its moves: the status bar's cursor
// readout follows a selection box or line only when the loop hands each move on.
TEST(MouseFlagsTest, ASelectionBoxOrLineHandsEveryCursorMoveToTheReadout) {
  drDrawingRecord window;
  window.width = window.height = 200;
  drRegisterGraphicsWindow(0, -1, &window);
  drTrackInput leave, across, end, up;
  leave.x = 20, leave.y = 10, leave.buttons = kTrackLeftButton;
  across.x = 30, across.y = 25, across.buttons = kTrackLeftButton;
  end.x = 40, end.y = 30, end.buttons = kTrackLeftButton;
  up.kind = kTrackLeftUp, up.x = 40, up.y = 30;
  drSetTrackWindowFactory([&](drDrawingRecord*) { return std::make_unique<ScriptedDrag>(std::deque{leave, across, end, up}); });
  std::vector<std::pair<int, int>> seen;
  edSetCursorMovedHandler([&](int x, int y) { seen.emplace_back(x, y); });
  const struct {
    const char* gesture;
    void (*track)();
  } cases[] = {{"box", [] { ScreenRect box; inDragRectangle(10, 10, box); }},
               {"line", [] { IntPoint2d last; inDragLine(10, 10, last); }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gesture);
    seen.clear();
    ASSERT_TRUE(inWaitForMouseDrag(0, -1, 10, 10, 1));
    c.track();
    inReleaseDragWindow();
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{30, 25}, {40, 30}}));
  }
  edSetCursorMovedHandler({});
  drSetTrackWindowFactory(nullptr);
  drUnregisterGraphicsWindow(0, -1);
}

}  // namespace
