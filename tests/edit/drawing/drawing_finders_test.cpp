// Finding drawing objects under a window point and in a box, moving the selected ones, and the view
// rule of reshaping: plan view, one pixel per unit, screen y = -world y.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/drawing/ArrowHeads.h"
#include "core/view/DataExtents.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "display/ContourLabels.h"
#include "edit/drawing/DrawingCreation.h"
#include "edit/drawing/DrawingDragging.h"
#include "edit/drawing/DrawingFinders.h"
#include "edit/drawing/DrawingObjects.h"
#include "edit/drawing/DrawingSelectTool.h"
#include "edit/selection/DrawingObjectSelections.h"
#include "edit/selection/MouseGestures.h"
#include "edit/selection/MouseToolEvent.h"
#include "edit/selection/SelectedIds.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "platform/RecordingUserInterface.h"
#include "support/PlanView.h"
#include "support/ScriptedDrag.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/TrackWindow.h"

namespace {

class DrawingFindersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    usePlanViewOnePixelPerUnit();
    mwInitDrawingDefaults(2);
    line = &mwAddDrawingObject(kDrawingLine);
    line->vertices = {{{0, 0, 0}, 0}, {{100, 0, 0}, 0}};
    box = &mwAddDrawingObject(kDrawingRectangle);
    const Point3d corners[4] = {{200, 0, 0}, {200, -50, 0}, {300, -50, 0}, {300, 0, 0}};
    for (int k = 0; k < 4; ++k) box->corners[k] = corners[k];
    box->alpha = 90;
    text = &mwAddDrawingObject(kDrawingText);
    text->anchor = {500, -100, 0};
  }
  void TearDown() override {
    for (auto clear : {seClearSelectedDrawingLines, seClearSelectedDrawingShapes, seClearSelectedDrawingTexts})
      clear(true);
    mwFreeAllDrawingObjects();
  }
  DrawingObject *line = nullptr, *box = nullptr, *text = nullptr;
};

TEST_F(DrawingFindersTest, EachFinderAnswersWithinItsReachOnly) {
  struct Case {
    int x, y;
    void (*finder)(int, int, DrawingObject*&, bool&);
    DrawingObject* expected;  // null: nothing found
  } cases[] = {
      {50, 9, seFindDrawingLineAtPoint, line},
      {50, -9, seFindDrawingLineAtPoint, line},
      {50, -10, seFindDrawingLineAtPoint, nullptr},  // on the band's border: not strictly inside
      {50, 11, seFindDrawingLineAtPoint, nullptr},
      {105, 0, seFindDrawingLineAtPoint, nullptr},
      {250, 25, seFindDrawingShapeAtPoint, box},
      {198, 25, seFindDrawingShapeAtPoint, box},
      {195, 25, seFindDrawingShapeAtPoint, nullptr},
      {500, 100, seFindDrawingTextAtPoint, text},
      {500, 120, seFindDrawingTextAtPoint, nullptr},
  };
  for (const Case& c : cases) {
    DrawingObject* found = nullptr;
    bool any = true;
    c.finder(c.x, c.y, found, any);
    EXPECT_EQ(any, c.expected != nullptr) << c.x << "," << c.y;
    if (c.expected && any) { EXPECT_EQ(found, c.expected) << c.x << "," << c.y; }
  }
}

TEST_F(DrawingFindersTest, AShiftClickOnAWholeObjectEndsTheVertexSelectionAndOneOnACornerKeepsIt) {
  seSelectedIds& vertices = seSelectedDrawingObjects(seDrawingKind::Vertex);
  const int vertex = line->vertices[0].id;
  struct Case {
    const char* what;
    int x, y;
    DrawingObject* picked;
    bool vertexStays;
  } cases[] = {
      {"the line", 50, 0, line, false},
      {"the text", 500, 100, text, false},
      {"the rectangle by its outline", 250, 25, box, false},
      {"the rectangle by a corner", 201, 1, box, true},
  };
  MouseToolEvent shift;
  shift.button = 1;
  shift.shift = 1;
  for (const Case& c : cases) {
    if (!vertices.Contains(vertex)) vertices.Toggle(vertex, true);
    mwSelectDrawingObjectsTool(shift, c.x, c.y);
    EXPECT_TRUE(mwIsDrawingObjectSelected(*c.picked)) << c.what;
    EXPECT_EQ(vertices.Contains(vertex), c.vertexStays) << c.what;
    mwSetDrawingObjectSelected(*c.picked, false);
  }
  seClearSelectedDrawingVertices(true);
}

// Either button picks what lies under a click and, without a modifier, replaces the selection; the
// middle button and the second press of a double click leave it alone.
TEST_F(DrawingFindersTest, ALeftOrRightClickPicksAndTheMiddleButtonOrADoubleClickDoesNothing) {
  struct Case {
    const char* what;
    int button, doubleClick, x, y;
    bool lineAfter, textAfter;
  } cases[] = {
      {"left on the line", 1, 0, 50, 0, true, false},
      {"right on the line", 3, 0, 50, 0, true, false},
      {"right on nothing", 3, 0, 700, 300, false, false},
      {"middle on the line", 2, 0, 50, 0, false, true},
      {"double click on the line", 1, 1, 50, 0, false, true},
  };
  for (const Case& c : cases) {
    mwSetDrawingObjectSelected(*line, false);
    mwSetDrawingObjectSelected(*text, true);
    MouseToolEvent event;
    event.button = c.button;
    event.doubleClick = c.doubleClick;
    mwSelectDrawingObjectsTool(event, c.x, c.y);
    EXPECT_EQ(mwIsDrawingObjectSelected(*line), c.lineAfter) << c.what;
    EXPECT_EQ(mwIsDrawingObjectSelected(*text), c.textAfter) << c.what;
  }
}

TEST(SegmentHitBox, ReachesTenPixelsAcrossEverySegmentDirection) {
  const double r = 10 / std::sqrt(2.0);
  struct Case {
    double x1, y1, x2, y2;
    Point3d offset;  // the first corner's offset from the first end
  } cases[] = {
      {0, 0, 100, 0, {0, -10, 0}}, {100, 0, 0, 0, {0, 10, 0}},  {0, 0, 0, 100, {10, 0, 0}},
      {0, 0, 0, -100, {-10, 0, 0}}, {0, 0, 50, 50, {r, -r, 0}}, {50, 50, 0, 0, {-r, r, 0}},
  };
  for (const Case& c : cases) {
    Point3d box[4];
    mwSegmentHitBox(c.x1, c.y1, c.x2, c.y2, box);
    const Point3d expected[4] = {{c.x1 + c.offset.x, c.y1 + c.offset.y, 0},
                                 {c.x2 + c.offset.x, c.y2 + c.offset.y, 0},
                                 {c.x2 - c.offset.x, c.y2 - c.offset.y, 0},
                                 {c.x1 - c.offset.x, c.y1 - c.offset.y, 0}};
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(box[k].x, expected[k].x, 1e-9) << c.x2 << "," << c.y2 << " corner " << k;
      EXPECT_NEAR(box[k].y, expected[k].y, 1e-9) << c.x2 << "," << c.y2 << " corner " << k;
    }
  }
}

TEST_F(DrawingFindersTest, TheHandleFinderTellsCornersFromSideMiddles) {
  DrawingObject* shape = nullptr;
  Point3d at;
  bool found = false, corner = false;
  seFindDrawingShapeHandle(301, 1, shape, at, found, corner);
  ASSERT_TRUE(found);
  EXPECT_TRUE(corner);
  EXPECT_EQ(at.x, 300);
  EXPECT_EQ(at.y, 0);
  seFindDrawingShapeHandle(252, 48, shape, at, found, corner);
  ASSERT_TRUE(found);
  EXPECT_FALSE(corner);
  EXPECT_EQ(at.x, 250);
  EXPECT_EQ(at.y, -50);
  seFindDrawingShapeHandle(250, 25, shape, at, found, corner);
  EXPECT_FALSE(found) << "the middle of the box is 25 pixels from every handle";
}

TEST_F(DrawingFindersTest, ABoxSelectsWhatHasAPointInItAndAClickBoxNothing) {
  seDragSelectDrawingObjects(ScreenRect{190, -10, 210, 10});
  EXPECT_TRUE(mwIsDrawingObjectSelected(*box));
  EXPECT_FALSE(mwIsDrawingObjectSelected(*line));
  EXPECT_FALSE(mwIsDrawingObjectSelected(*text));
  seDragSelectDrawingObjects(ScreenRect{99, -1, 101, 1});
  EXPECT_FALSE(mwIsDrawingObjectSelected(*line)) << "a box 2 pixels wide is a click";
  seDragSelectDrawingObjects(ScreenRect{90, -5, 510, 105});
  EXPECT_TRUE(mwIsDrawingObjectSelected(*line));
  EXPECT_TRUE(mwIsDrawingObjectSelected(*text));
}

TEST_F(DrawingFindersTest, APolygonTogglesWhatLiesWhollyInsideIt) {
  const IntPoint2d around[4] = {{-10, -10}, {310, -10}, {310, 60}, {-10, 60}};  // the line and the box
  mwSetDrawingObjectSelected(*box, true);
  seSelectDrawingObjectsInPoly(around, 4);
  EXPECT_TRUE(mwIsDrawingObjectSelected(*line));
  EXPECT_FALSE(mwIsDrawingObjectSelected(*box)) << "toggled like a click";
  EXPECT_FALSE(mwIsDrawingObjectSelected(*text));
  const IntPoint2d half[4] = {{-10, -10}, {50, -10}, {50, 10}, {-10, 10}};
  seSelectDrawingObjectsInPoly(half, 4);
  EXPECT_TRUE(mwIsDrawingObjectSelected(*line)) << "a line half inside is left alone";
}

TEST_F(DrawingFindersTest, SelectedTextAndLineMoveByTheSameAmount) {
  mwSetDrawingObjectSelected(*line, true);
  mwSetDrawingObjectSelected(*text, true);
  mwTranslateSelectedDrawingObjects({3, -4, 0});
  EXPECT_EQ(line->vertices[1].at.x, 103);
  EXPECT_EQ(line->vertices[1].at.y, -4);
  EXPECT_EQ(text->anchor.x, 503);
  EXPECT_EQ(text->anchor.y, -104);
  EXPECT_EQ(box->corners[0].x, 200) << "an unselected shape stays";
}

TEST_F(DrawingFindersTest, AShapeOfAnotherViewAsksToSwitchViewsAndNothingMoves) {
  box->theta = 0;
  box->alpha = 90;
  maSetViewAngles(30, 40);
  mdSet3DMeshDispAttsChanged(false);
  cnSetLabelAnglesValid(true);
  RecordingUserInterface ui;
  ui.queueAnswer(IDOK);
  ewiDragShapeCorner(box->corners[0], *box, true, false);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "The object must be in the plane in which it was created to drag the verticies.  Switch to orthogonal "
            "plane view?");
  EXPECT_EQ(maGetObliqueAlpha(), 90) << "OK turns the view to the shape's own";
  EXPECT_EQ(maGetObliqueTheta(), 0);
  EXPECT_TRUE(mdGet3DMeshDispOpts().changed) << "the 3D mesh is drawn anew for the new view";
  EXPECT_FALSE(cnGetLabelAnglesValid()) << "contour labels take their slant anew";
  EXPECT_EQ(box->corners[0].x, 200);
  EXPECT_EQ(box->corners[0].y, 0);
  EXPECT_TRUE(mwIsDrawingObjectSelected(*box));
}

// Vertices and handles are caught in a box of 8 pixels each way around them, not in a circle.
TEST_F(DrawingFindersTest, VerticesAndHandlesAreCaughtInABoxOfEightPixels) {
  struct Case {
    int x, y;
    bool vertexFound, handleFound;
  } cases[] = {
      {108, 8, true, false},    // a corner of the box around the line's end, 11.3 pixels away
      {109, 0, false, false},   // past the box
      {100, -9, false, false},  // past it upward
      {306, 6, false, true},    // beside the rectangle's corner (300, 0), 8.5 pixels away
      {300, 9, false, false},
  };
  for (const Case& c : cases) {
    DrawingVertex* vertex = nullptr;
    DrawingObject* owner = nullptr;
    bool found = !c.vertexFound;
    seFindClosestDrawingVertex(c.x, c.y, vertex, found, owner);
    EXPECT_EQ(found, c.vertexFound) << c.x << "," << c.y;
    if (c.vertexFound && found) { EXPECT_EQ(vertex, &line->vertices[1]) << c.x << "," << c.y; }
    Point3d at;
    bool corner = false;
    found = !c.handleFound;
    seFindDrawingShapeHandle(c.x, c.y, owner, at, found, corner);
    EXPECT_EQ(found, c.handleFound) << c.x << "," << c.y;
    if (c.handleFound && found) { EXPECT_TRUE(corner && at.x == 300 && at.y == 0) << c.x << "," << c.y; }
  }
}

TEST_F(DrawingFindersTest, AVertexIsPickedByItselfAndDeletingItMayTakeItsLine) {
  mwSetDrawingObjectSelected(*box, true);
  bool nothing = true;
  sePickDrawingVertex(97, 3, nothing);
  ASSERT_FALSE(nothing);
  EXPECT_FALSE(mwIsDrawingObjectSelected(*box)) << "a vertex pick clears the other drawing objects";
  bool more = true;
  EXPECT_TRUE(mwAnyVertexSelected(&more));
  EXPECT_FALSE(more);

  DrawingObject& three = mwAddDrawingObject(kDrawingLine);
  three.vertices = {{{0, -200, 0}, 0}, {{50, -200, 0}, 0}, {{100, -200, 0}, 0}};
  seSelectedDrawingObjects(seDrawingKind::Vertex).Toggle(three.vertices[1].id, true);
  mwDeleteSelectedVertices();
  ASSERT_EQ(mwDrawingList(DrawingListKind::Lines).size(), 1u) << "the two-vertex line left with one goes";
  EXPECT_EQ(mwDrawingList(DrawingListKind::Lines).front().get(), &three);
  EXPECT_EQ(three.vertices.size(), 2u);
  EXPECT_FALSE(mwAnyVertexSelected(nullptr));
  sePickDrawingVertex(150, 150, nothing);
  EXPECT_TRUE(nothing);
}

// The rubber band of a dragged vertex: the segments to its neighbours, and the arrowhead of its end
// of the line only when the arrow type puts one there, its tip on the vertex.
TEST_F(DrawingFindersTest, AVertexBandShowsTheArrowheadOfItsOwnEndOnly) {
  struct Lines final : drTrackWindow {
    std::vector<std::array<int, 4>> drawn;
    bool next(drTrackInput&) override { return false; }
    void cursor(int*, int*) override {}
    int buttonsDown() override { return 0; }
    void capture() override {}
    void release() override {}
    void swallowKey(int) override {}
    void beginXor(int, const drColor&) override {}
    void xorLine(int x0, int y0, int x1, int y1) override { drawn.push_back({x0, y0, x1, y1}); }
    void endXor() override {}
  };
  line->vertices.push_back({{200, 0, 0}, 0});
  const int headLines = 2 * (kArrowHeadPoints - 1);
  struct Case {
    int arrowType;
    std::size_t vertex;
    int segments;
    bool head;
  } cases[] = {
      {kArrowNone, 0, 1, false},      {kArrowAtStart, 0, 1, true}, {kArrowAtEnd, 0, 1, false},
      {kArrowBothEnds, 0, 1, true},   {kArrowAtEnd, 2, 1, true},   {kArrowAtStart, 2, 1, false},
      {kArrowBothEnds, 1, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.arrowType) + " at vertex " + std::to_string(c.vertex));
    line->arrowType = c.arrowType;
    Lines window;
    ewiDrawLineVertexBand(window, *line, c.vertex);
    ASSERT_EQ(window.drawn.size(), static_cast<std::size_t>(c.segments + (c.head ? headLines : 0)));
    const IntPoint2d at = maWorldToScreenRounded(line->vertices[c.vertex].at);
    for (std::size_t k = 0; k < window.drawn.size(); ++k) {
      const std::array<int, 4>& l = window.drawn[k];
      const bool touches = (l[0] == at.x && l[1] == at.y) || (l[2] == at.x && l[3] == at.y);
      // Every segment ends at the vertex, and so does every other line of the head: its tip is there.
      if (static_cast<int>(k) < c.segments || (k - static_cast<std::size_t>(c.segments)) % 2 == 0) {
        EXPECT_TRUE(touches) << "line " << k;
      }
    }
  }
}

// A new drawing object is placed under the cursor in every view, the oblique ones included.
TEST_F(DrawingFindersTest, NewDrawingPointsLieUnderTheirPixelsInEveryView) {
  struct Case {
    const char* view;
    double bearing, dip;
  } cases[] = {{"plan", 0, 90}, {"front", 0, 0}, {"oblique", 30, 40}};
  for (const Case& c : cases) {
    maSetViewAngles(c.bearing, c.dip);
    Point3d first, second;
    double depth = 0;
    mwScreenToDrawingPoint(10, 20, first, depth);
    mwScreenToDrawingPoint(50, 60, second, depth);
    EXPECT_EQ(maWorldToScreenRounded(first).x, 10) << c.view;
    EXPECT_EQ(maWorldToScreenRounded(first).y, 20) << c.view;
    EXPECT_EQ(maWorldToScreenRounded(second).x, 50) << c.view;
    EXPECT_EQ(maWorldToScreenRounded(second).y, 60) << c.view;
  }
}

// New drawing objects lie half-way through the data along the line of sight: at the middle height in
// plan view, the middle y in front view, the middle x in side view, and on the plane through the
// data's centre across the line of sight in an oblique view.
TEST_F(DrawingFindersTest, NewDrawingPointsLieHalfWayThroughTheDataAlongTheView) {
  SetDataExtents(0, 10, 100, 20, 30, 300);
  const Point3d centre{10, 20, 200};
  struct Case {
    const char* view;
    double bearing, dip;
  } cases[] = {{"plan", 0, 90}, {"front", 0, 0}, {"side", 90, 0}, {"oblique", 30, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    maSetViewAngles(c.bearing, c.dip);
    const Point3d sight = mwViewingDirection();
    for (const auto& at : {std::array<int, 2>{10, 20}, std::array<int, 2>{-40, 75}}) {
      Point3d p;
      double depth = 0;
      mwScreenToDrawingPoint(at[0], at[1], p, depth);
      const double along = sight.x * (p.x - centre.x) + sight.y * (p.y - centre.y) + sight.z * (p.z - centre.z);
      EXPECT_NEAR(along, 0.0, 1e-6) << at[0] << "," << at[1];
    }
  }
  Point3d p;
  double depth = 0;
  maSetViewAngles(0, 90);
  mwScreenToDrawingPoint(10, 20, p, depth);
  EXPECT_DOUBLE_EQ(p.z, 200);
  maSetViewAngles(0, 0);
  mwScreenToDrawingPoint(10, 20, p, depth);
  EXPECT_DOUBLE_EQ(p.y, 20);
  maSetViewAngles(90, 0);
  mwScreenToDrawingPoint(10, 20, p, depth);
  EXPECT_DOUBLE_EQ(p.x, 10);
  maResetDataExtents();
}

// With snapping on, a point placed in an oblique view lands on the snap lattice in x, y and z.
TEST_F(DrawingFindersTest, ObliqueDrawingPointsSnapToTheSpacing) {
  maSetViewAngles(30, 40);
  maSetSnap(1, 5.0);
  const int pixels[][2] = {{10, 20}, {53, 61}, {-7, 33}};
  for (const auto& at : pixels) {
    Point3d p;
    double depth = 0;
    mwScreenToDrawingPoint(at[0], at[1], p, depth);
    for (double c : {p.x, p.y, p.z}) EXPECT_NEAR(std::remainder(c, 5.0), 0.0, 1e-9) << at[0] << "," << at[1];
  }
  maSetSnap(0, 5.0);
}

// Reshaping by a handle: the box in pixels follows the moved edges; a drag that ends where it began
// leaves the corners exactly as they were.
TEST_F(DrawingFindersTest, AHandleDragReshapesTheBoxAndADragBackLeavesItAlone) {
  drDrawingRecord window;
  window.width = window.height = 400;
  drRegisterGraphicsWindow(0, -1, &window);
  // Screen box left 200, top 0, right 300, bottom 50; the left edge lies off the pixel lattice.
  const Point3d start[4] = {{200.3, 0, 0}, {200.3, -50, 0}, {300, -50, 0}, {300, 0, 0}};
  struct Case {
    const char* name;
    Point3d handle;
    bool corner, keepSquare;
    std::vector<IntPoint2d> moves;
    int left, top, right, bottom;  // the box after the drag; left < 0: the start corners stay
  } cases[] = {
      {"corner there and back", start[0], true, false, {{250, 20}, {200, 0}}, -1, 0, 0, 0},
      {"square corner 30 by 10", start[2], true, true, {{230, 10}}, 200, 0, 210, 10},
      {"right side", {300, -25, 0}, false, false, {{350, 40}}, 200, 0, 350, 50},
      {"top side", {250.15, 0, 0}, false, false, {{270, 20}}, 200, 20, 300, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int k = 0; k < 4; ++k) box->corners[k] = start[k];
    std::deque<drTrackInput> script;
    for (const IntPoint2d& at : c.moves) {
      drTrackInput move;
      move.x = at.x, move.y = at.y, move.buttons = 1;
      script.push_back(move);
    }
    drTrackInput up;
    up.kind = kTrackLeftUp;
    script.push_back(up);
    drSetTrackWindowFactory([&script](drDrawingRecord*) { return std::make_unique<ScriptedDrag>(script); });
    if (c.corner)
      mwDragShapeCornerHandle(c.handle.x, c.handle.y, c.handle.z, *box, c.keepSquare);
    else
      mwDragShapeSideHandle(c.handle.x, c.handle.y, c.handle.z, *box);
    if (c.left < 0) {
      for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(box->corners[k].x, start[k].x) << k;
        EXPECT_EQ(box->corners[k].y, start[k].y) << k;
        EXPECT_EQ(box->corners[k].z, start[k].z) << k;
      }
      continue;
    }
    const double expected[4][2] = {{1.0 * c.left, -1.0 * c.top},
                                   {1.0 * c.left, -1.0 * c.bottom},
                                   {1.0 * c.right, -1.0 * c.bottom},
                                   {1.0 * c.right, -1.0 * c.top}};
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(box->corners[k].x, expected[k][0], 1e-9) << k;
      EXPECT_NEAR(box->corners[k].y, expected[k][1], 1e-9) << k;
    }
  }
  drSetTrackWindowFactory(nullptr);
  drUnregisterGraphicsWindow(0, -1);
}

}  // namespace
