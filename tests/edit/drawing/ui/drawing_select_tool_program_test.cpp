// "Select Drawing Objects" with the mouse in the running program: a drag from a rectangle's outline
// moves it, a drag from a side's middle reshapes it, a box from nothing selects the objects in it, and
// Delete takes the selected ones.
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "edit/drawing/DrawingCreation.h"
#include "edit/drawing/DrawingObjects.h"
#include "edit/tools/ui/ToolGestureFixture.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum { kCreateRectangle = 35337, kDrawingSelectToolProgramSelectDrawingObjects = 35340, kDelete = 37355 };

class DrawingSelectToolProgramTest : public ToolGestureFixture {
 protected:
  void TearDown() override {
    ToolGestureFixture::TearDown();
    mwFreeAllDrawingObjects();
  }
  static const DrawingObject& shape() { return *mwDrawingList(DrawingListKind::Shapes).front(); }
  static QPoint corner(int k) {
    const IntPoint2d p = maWorldToScreenRounded(shape().corners[k]);
    return {p.x, p.y};
  }
};

TEST_F(DrawingSelectToolProgramTest, DragsMoveReshapeAndBoxSelectARectangle) {
  start({"zelt"});
  ASSERT_TRUE(processUntil([this] { return surface().record().isOpenGL() && surface().width() > 100; }));
  settle();
  chooseTool(kCreateRectangle);
  leftGesture({60, 50}, {140, 90});
  ASSERT_TRUE(processUntil([] { return mwDrawingList(DrawingListKind::Shapes).size() == 1; }));
  settle();

  chooseTool(kDrawingSelectToolProgramSelectDrawingObjects);
  leftGesture({100, 50}, {120, 70});  // from the middle of the top side: a side handle, the top moves
  ASSERT_TRUE(processUntil([] { return corner(0).y() == 70; })) << "the top side did not follow the mouse";
  EXPECT_EQ(corner(0).x(), 60);
  EXPECT_EQ(corner(2), QPoint(140, 90)) << "the other sides stay";
  settle();

  leftGesture({80, 90}, {90, 110});  // from the bottom outline away from any handle: the box moves
  ASSERT_TRUE(processUntil([] { return corner(2) == QPoint(150, 110); })) << "the rectangle did not move";
  EXPECT_EQ(corner(0), QPoint(70, 90));
  settle();

  leftGesture({20, 20}, {30, 30});  // a box away from the rectangle: nothing selected
  settle();
  EXPECT_FALSE(mwIsDrawingObjectSelected(shape()));
  leftGesture({60, 80}, {80, 100});  // a box holding its first corner
  ASSERT_TRUE(processUntil([] { return mwIsDrawingObjectSelected(shape()); }));

  triggerWhenAccepted(kDelete);
  ASSERT_TRUE(processUntil([] { return mwDrawingList(DrawingListKind::Shapes).empty(); }))
      << "Delete left the selected rectangle";
}

TEST_F(DrawingSelectToolProgramTest, ABoxDrawnBackwardsIsTheSameAndControlKeepsACornerDragSquare) {
  start({"zelt"});
  ASSERT_TRUE(processUntil([this] { return surface().record().isOpenGL() && surface().width() > 100; }));
  settle();
  chooseTool(kCreateRectangle);
  leftGesture({140, 90}, {60, 50});  // dragged from right to left
  ASSERT_TRUE(processUntil([] { return mwDrawingList(DrawingListKind::Shapes).size() == 1; }));
  const QPoint corners[4] = {{60, 50}, {60, 90}, {140, 90}, {140, 50}};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(corner(k), corners[k]) << "corner " << k;
  settle();

  chooseTool(kDrawingSelectToolProgramSelectDrawingObjects);
  // The bottom right corner pulled in to a box of 30 by 10: with Control held it becomes 10 by 10.
  leftGesture({140, 90}, {90, 60}, Qt::ControlModifier);
  ASSERT_TRUE(processUntil([] { return corner(2) != QPoint(140, 90); })) << "the corner did not follow the mouse";
  EXPECT_EQ(corner(0), QPoint(60, 50)) << "the opposite corner stays";
  EXPECT_EQ(corner(2), QPoint(70, 60));
}

TEST_F(DrawingSelectToolProgramTest, AVertexDraggedMovesAloneAndDeleteMayTakeItsLine) {
  start({"zelt"});
  ASSERT_TRUE(processUntil([this] { return surface().record().isOpenGL() && surface().width() > 100; }));
  settle();
  chooseTool(kDrawingSelectToolProgramSelectDrawingObjects);
  DrawingObject& line = mwAddDrawingObject(kDrawingLine);
  for (QPoint at : {QPoint(40, 40), QPoint(120, 40)}) {
    DrawingVertex vertex;
    double depth = 0;
    mwScreenToDrawingPoint(at.x(), at.y(), vertex.at, depth);
    line.vertices.push_back(vertex);
  }
  const Point3d kept = line.vertices[0].at;
  leftGesture({120, 40}, {120, 80});
  ASSERT_TRUE(processUntil([&line] { return maWorldToScreenRounded(line.vertices[1].at).y == 80; }))
      << "the vertex did not follow the mouse";
  EXPECT_EQ(line.vertices[0].at.x, kept.x);
  EXPECT_EQ(line.vertices[0].at.y, kept.y);
  ASSERT_TRUE(mwAnyVertexSelected(nullptr)) << "the dragged vertex is left selected";
  triggerWhenAccepted(kDelete);
  ASSERT_TRUE(processUntil([] { return mwDrawingList(DrawingListKind::Lines).empty(); }))
      << "a line left with one vertex stayed";
}

// While the button is held the drag shows: the band from the vertex's neighbour to the cursor, and
// nothing away from it.
TEST_F(DrawingSelectToolProgramTest, AVertexDragShowsItsBandBeforeTheRelease) {
  start({"zelt"});
  ASSERT_TRUE(processUntil([this] { return surface().record().isOpenGL() && surface().width() > 100; }));
  settle();
  chooseTool(kDrawingSelectToolProgramSelectDrawingObjects);
  DrawingObject& line = mwAddDrawingObject(kDrawingLine);
  for (QPoint at : {QPoint(40, 40), QPoint(120, 40)}) {
    DrawingVertex vertex;
    double depth = 0;
    mwScreenToDrawingPoint(at.x(), at.y(), vertex.at, depth);
    line.vertices.push_back(vertex);
  }
  drRequestRedraw(0);
  settle();
  const QImage before = surface().grabPicture();
  // The drag's loop runs inside this test's event processing: a timer looks at the picture while the
  // button is held and lets it go once the band shows, or at the deadline.
  QImage held;
  bool banded = false, released = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  QTimer probe;
  QObject::connect(&probe, &QTimer::timeout, [&] {
    if (released) return;
    held = surface().grabPicture();
    banded = coloursChangedAt(before, held, {80, 60});
    if (!banded && std::chrono::steady_clock::now() < deadline) return;
    released = true;
    post(QEvent::MouseButtonRelease, {120, 80}, Qt::NoButton);
  });
  probe.start(20);
  post(QEvent::MouseButtonPress, {120, 40}, Qt::LeftButton);
  post(QEvent::MouseMove, {120, 60}, Qt::LeftButton);
  post(QEvent::MouseMove, {120, 80}, Qt::LeftButton);
  ASSERT_TRUE(processUntil([&] { return released; }));
  ASSERT_TRUE(banded) << "no band on the way to the cursor";
  EXPECT_FALSE(coloursChangedAt(before, held, {60, 100})) << "away from the band";
  ASSERT_TRUE(processUntil([&line] { return maWorldToScreenRounded(line.vertices[1].at).y == 80; }));
}

// The dragged vertex and the dragged line follow the cursor in the plan view and in an oblique one,
// where the objects move across the line of sight.
TEST_F(DrawingSelectToolProgramTest, VerticesAndLinesFollowTheCursorInPlanAndObliqueViews) {
  start({"zelt"});
  ASSERT_TRUE(processUntil([this] { return surface().record().isOpenGL() && surface().width() > 100; }));
  settle();
  chooseTool(kDrawingSelectToolProgramSelectDrawingObjects);
  struct Case {
    const char* view;
    double bearing, dip;
  } cases[] = {{"plan", 0, 90}, {"oblique", 30, 40}};
  for (const Case& c : cases) {
    maSetViewAngles(c.bearing, c.dip);
    drRequestRedraw(0);
    settle();  // the view is fitted to the window before the line is placed in it
    mwFreeAllDrawingObjects();
    DrawingObject& line = mwAddDrawingObject(kDrawingLine);
    for (QPoint at : {QPoint(40, 40), QPoint(120, 40)}) {
      DrawingVertex vertex;
      ASSERT_TRUE(maScreenToPlane(at.x(), at.y(), 0, 0, 1, 0, vertex.at)) << c.view;  // on z = 0 under the pixel
      line.vertices.push_back(vertex);
    }
    drRequestRedraw(0);
    settle();
    const auto onScreen = [&line](std::size_t k) { return maWorldToScreenRounded(line.vertices[k].at); };
    leftGesture({120, 40}, {120, 80});
    EXPECT_TRUE(processUntil([&] { return onScreen(1).y == 80; })) << c.view << ": the vertex did not follow";
    settle();
    leftGesture({80, 60}, {80, 90});  // from the middle of the line: the whole line moves
    EXPECT_TRUE(processUntil([&] { return onScreen(0).y == 70; })) << c.view << ": the line did not follow";
    EXPECT_EQ(onScreen(0).x, 40) << c.view;
    EXPECT_EQ(onScreen(1).y, 110) << c.view;
    settle();
  }
}

}  // namespace
