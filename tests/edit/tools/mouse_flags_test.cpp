// What a press tells the tools: the decoded mouse flags (left wins over middle over right), the
// distance at which a held button becomes a drag, and the box small enough to count as a click.
#include <gtest/gtest.h>

#include "edit/selection/MouseGestures.h"
#include "edit/tools/ToolDispatch.h"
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

}  // namespace
