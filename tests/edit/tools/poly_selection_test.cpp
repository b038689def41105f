// Select With Poly hands the drawn polygon to the current tool's kind under the wait cursor.
#include <gtest/gtest.h>

#include "edit/tools/EditCommands.h"
#include "platform/RecordingUserInterface.h"

namespace {

constexpr int kPolySelectionTestTool = 0x9f01;  // a module's tool, installed by the test
constexpr int kPolySelectionNoTool = 0x9f02;    // a tool without a polygon selection

TEST(PolySelection, TheKindRoutineRunsUnderTheWaitCursorWhichIsDownAfter) {
  RecordingUserInterface ui;
  bool busyDuring = false;
  int seen = 0;
  seSetPolySelection(kPolySelectionTestTool, [&](const IntPoint2d*, int count) {
    busyDuring = ui.waitCursorShown;
    seen = count;
  });
  const IntPoint2d square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  EXPECT_TRUE(seSelectInScreenPolyByTool(kPolySelectionTestTool, square, 4));
  EXPECT_TRUE(busyDuring);
  EXPECT_EQ(seen, 4);
  EXPECT_FALSE(ui.waitCursorShown);

  EXPECT_FALSE(seSelectInScreenPolyByTool(kPolySelectionNoTool, square, 4)) << "no routine for that tool";
  EXPECT_FALSE(ui.waitCursorShown);
}

}  // namespace
