// The drawing tools with the mouse in the running program: a box dragged with "Create Rectangle"
// becomes a rectangle that a saved project brings back.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/project/ProjectState.h"
#include "edit/drawing/DrawingObjects.h"
#include "edit/tools/ui/ToolGestureFixture.h"
#include "io/project/ProjectWriter.h"

namespace {

constexpr int kDrawingToolsProgramCreateRectangle = 35337;

class DrawingToolsProgramTest : public ToolGestureFixture {
 protected:
  void TearDown() override {
    ToolGestureFixture::TearDown();
    mwFreeAllDrawingObjects();
    std::filesystem::remove(file);
  }
  static const DrawingList& shapes() { return mwDrawingList(DrawingListKind::Shapes); }
  std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("zelt-drawing-" + std::to_string(::getpid()) + ".h5");
};

TEST_F(DrawingToolsProgramTest, ACreateRectangleBoxSurvivesSaveAndReopen) {
  start({"zelt"});
  ASSERT_TRUE(processUntil([this] { return surface().record().isOpenGL() && surface().width() > 100; }));
  settle();
  chooseTool(kDrawingToolsProgramCreateRectangle);
  const QPoint from(60, 50), to(140, 90);
  leftGesture(from, to);
  ASSERT_TRUE(processUntil([] { return shapes().size() == 1; })) << "the box made no rectangle";
  const DrawingObject made = *shapes().front();
  EXPECT_EQ(made.kind, kDrawingRectangle);
  const IntPoint2d first = maWorldToScreenRounded(made.corners[0]), third = maWorldToScreenRounded(made.corners[2]);
  EXPECT_NEAR(first.x, from.x(), 1);
  EXPECT_NEAR(first.y, from.y(), 1);
  EXPECT_NEAR(third.x, to.x(), 1);
  EXPECT_NEAR(third.y, to.y(), 1);
  settle();
  ASSERT_TRUE(daiWriteHdf5Project(file.string(), -1, PW_PROJECT));
  stop();
  mwFreeAllDrawingObjects();

  start({"zelt", "-f", file.string()});
  ASSERT_TRUE(processUntil([] { return shapes().size() == 1; })) << "the project brought no rectangle back";
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(shapes().front()->corners[k].x, made.corners[k].x) << k;
    EXPECT_EQ(shapes().front()->corners[k].y, made.corners[k].y) << k;
  }
  EXPECT_EQ(shapes().front()->kind, kDrawingRectangle);
}

// "Shuffle Up" of the drawing bar, in the running program, moves the first selected line one place up
// its list, leaves a selected text where it is, and marks the project changed.
TEST_F(DrawingToolsProgramTest, ShuffleUpMovesTheSelectedLineAndMarksTheProjectChanged) {
  start({"zelt"});
  ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
  DrawingObject& first = mwAddDrawingObject(kDrawingLine);
  DrawingObject& second = mwAddDrawingObject(kDrawingLine);
  DrawingObject& third = mwAddDrawingObject(kDrawingLine);  // the list runs third, second, first
  DrawingObject& text = mwAddDrawingObject(kDrawingText);
  mwAddDrawingObject(kDrawingText);
  mwSetDrawingObjectSelected(second, true);
  mwSetDrawingObjectSelected(text, true);
  setProjectModifiedFlags(PM_DATA, 0);
  QAction* shuffle = command(37841);
  ASSERT_TRUE(shuffle);
  EXPECT_TRUE(shuffle->isEnabled());
  shuffle->trigger();
  const DrawingList& lines = mwDrawingList(DrawingListKind::Lines);
  ASSERT_TRUE(processUntil([&] { return lines[2].get() == &second; })) << "the selected line did not move";
  EXPECT_EQ(lines[0].get(), &third);
  EXPECT_EQ(lines[1].get(), &first);
  EXPECT_EQ(mwDrawingList(DrawingListKind::Texts)[1].get(), &text) << "only the line list is reordered";
  EXPECT_NE(testProjectModifiedFlags(PM_DATA), 0);
}

}  // namespace
