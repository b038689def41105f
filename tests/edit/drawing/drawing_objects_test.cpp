// The order commands of the drawing objects act on the first selected object of one list, and the
// outline of an oval runs round the box it was dragged in; the coordinate bar names the selection.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/shell/CurrentModule.h"
#include "core/view/DataExtents.h"
#include "core/view/ViewFit.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "display/FixedWidthFont.h"
#include "edit/drawing/DrawingCreation.h"
#include "edit/drawing/DrawingObjects.h"
#include "edit/drawing/DrawingPainters.h"
#include "edit/selection/DrawingObjectSelections.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/tools/EditCommands.h"

namespace {

class DrawingObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override { mwInitDrawingDefaults(2); }
  void TearDown() override { mwFreeAllDrawingObjects(); }
  // Lines named by their one vertex's x, head first.
  static std::vector<DrawingObject*> Lines(std::initializer_list<int> names) {
    std::vector<DrawingObject*> made;
    for (int name : names) {
      DrawingObject& l = mwAddDrawingObject(kDrawingLine);
      l.vertices.push_back({{static_cast<double>(name), 0, 0}, 0});
      made.push_back(&l);
    }
    return made;
  }
  static std::string Order(DrawingListKind which) {
    std::string order;
    for (const auto& object : mwDrawingList(which))
      order += object->kind == kDrawingText ? object->text : std::to_string(static_cast<int>(object->vertices[0].at.x));
    return order;
  }
};

TEST_F(DrawingObjectsTest, EachOrderCommandMovesOnlyTheFirstSelectedLine) {
  struct Case {
    const char* name;
    void (*command)();
    const char* order;
  } cases[] = {
      {"Shuffle Up", mwShuffleUp, "53421"},  // lines are added at the head: 5 4 3 2 1 before
      {"Shuffle Down", mwShuffleDown, "45321"},
      {"Move to Front", mwMoveToFront, "53214"},
      {"Move to Back", mwMoveToBack, "45321"},
  };
  for (const Case& c : cases) {
    mwFreeAllDrawingObjects();
    const std::vector<DrawingObject*> lines = Lines({1, 2, 3, 4, 5});
    mwSetDrawingObjectSelected(*lines[3], true);  // "4", first in list order
    mwSetDrawingObjectSelected(*lines[1], true);  // "2"
    DrawingObject& text = mwAddDrawingObject(kDrawingText);
    text.text = "t";
    mwSetDrawingObjectSelected(text, true);
    c.command();
    EXPECT_EQ(Order(DrawingListKind::Lines), c.order) << c.name;
    EXPECT_EQ(Order(DrawingListKind::Texts), "t") << c.name;
  }
}

TEST_F(DrawingObjectsTest, AnObjectAlreadyAtTheEndStays) {
  const std::vector<DrawingObject*> lines = Lines({1, 2});
  mwSetDrawingObjectSelected(*lines[1], true);  // the head
  mwShuffleDown();
  mwMoveToBack();
  EXPECT_EQ(Order(DrawingListKind::Lines), "21");
  mwSetDrawingObjectSelected(*lines[1], false);
  mwSetDrawingObjectSelected(*lines[0], true);
  mwShuffleUp();
  EXPECT_EQ(Order(DrawingListKind::Lines), "21");
}

TEST_F(DrawingObjectsTest, DeleteTakesTheSelectedObjectsAndAClearedSelectionLeavesNoneSelected) {
  const std::vector<DrawingObject*> lines = Lines({1, 2, 3});
  mwSetDrawingObjectSelected(*lines[0], true);
  mwSetDrawingObjectSelected(*lines[2], true);
  bool more = false;
  EXPECT_TRUE(mwAnyLineSelected(&more));
  EXPECT_TRUE(more);
  mwDeleteSelectedLines();
  EXPECT_EQ(Order(DrawingListKind::Lines), "2");
  EXPECT_FALSE(mwAnyLineSelected(&more));
  mwSetDrawingObjectSelected(*mwDrawingList(DrawingListKind::Lines).front(), true);
  seClearSelectedDrawingLines(true);
  EXPECT_FALSE(mwAnyLineSelected(&more)) << "the selection module's clear reaches the objects";
  mwShuffleUp();
  EXPECT_EQ(Order(DrawingListKind::Lines), "2");
}

// Edit > Select All under "Select Drawing Objects" takes every line, rectangle, oval and text.
TEST_F(DrawingObjectsTest, SelectAllUnderTheDrawingToolTakesEveryObject) {
  mwInstallDrawingTools();
  const std::vector<DrawingObject*> lines = Lines({1, 2});
  DrawingObject& oval = mwAddDrawingObject(kDrawingOval);
  DrawingObject& text = mwAddDrawingObject(kDrawingText);
  tnSetCurrentTool(0x8A0C);
  seSelectAllByTool();
  tnSetCurrentTool(0);
  for (const DrawingObject* object : {lines[0], lines[1], &oval, &text})
    EXPECT_TRUE(mwIsDrawingObjectSelected(*object)) << "kind " << object->kind;
}

TEST_F(DrawingObjectsTest, TheBarNamesASingleSelectedObjectsKindAndCountsSeveral) {
  XYZFInfo info;
  EXPECT_FALSE(mwDrawingSelectionInfo(info));
  struct Case {
    int kind;
    const char* text;
  } cases[] = {{kDrawingLine, "Line selected"}, {kDrawingRectangle, "Rectangle selected"},
               {kDrawingOval, "Oval selected"}, {kDrawingText, "Text selected"}};
  std::vector<DrawingObject*> made;
  for (const Case& c : cases) {
    DrawingObject& object = mwAddDrawingObject(c.kind);
    made.push_back(&object);
    mwSetDrawingObjectSelected(object, true);
    ewResetSelectionInfo(info);
    EXPECT_TRUE(mwDrawingSelectionInfo(info));
    EXPECT_EQ(info.text, c.text);
    EXPECT_EQ(info.zFlags, kFieldOff);
    mwSetDrawingObjectSelected(object, false);
  }
  mwSetDrawingObjectSelected(*made[0], true);
  mwSetDrawingObjectSelected(*made[3], true);
  EXPECT_TRUE(mwDrawingSelectionInfo(info));
  EXPECT_EQ(info.text, "Number Selected: 2");
}

TEST_F(DrawingObjectsTest, AnOvalRunsThroughTheMiddlesOfItsBoxSides) {
  DrawingObject& oval = mwAddDrawingObject(kDrawingOval);
  const Point3d corners[4] = {{0, 10, 2}, {0, 0, 2}, {20, 0, 2}, {20, 10, 2}};
  for (int k = 0; k < 4; ++k) oval.corners[k] = corners[k];
  Point3d outline[kShapeOutlinePoints];
  int count = 0;
  mwShapeOutline(oval, outline, count);
  ASSERT_EQ(count, kShapeOutlinePoints);
  EXPECT_NEAR(outline[0].x, 0, 1e-9);
  EXPECT_NEAR(outline[0].y, 5, 1e-9);
  EXPECT_NEAR(outline[18].x, 10, 1e-9);
  EXPECT_NEAR(outline[18].y, 0, 1e-9);
  for (int k = 0; k < count; ++k) {
    const double u = (outline[k].x - 10) / 10, v = (outline[k].y - 5) / 5;
    EXPECT_NEAR(u * u + v * v, 1, 1e-9) << k;
    EXPECT_EQ(outline[k].z, 2);
  }
}

// The Frame command counts the drawing objects unless annotations are left out: a line by its
// vertices, a rectangle by its corners, a text by its anchor.
TEST_F(DrawingObjectsTest, DrawingObjectsCountInTheDataExtentsAsAnnotations) {
  mwRegisterDrawingExtents();
  Lines({-40});
  DrawingObject& box = mwAddDrawingObject(kDrawingRectangle);
  box.corners[0] = {0, 0, 0}, box.corners[1] = {10, 0, 0}, box.corners[2] = {10, 25, 0}, box.corners[3] = {0, 25, 0};
  mwAddDrawingObject(kDrawingText).anchor = {5, -8, 3};
  bool empty = true;
  ComputeDataExtents(&empty, 0, kExtentsAllParts);
  ASSERT_FALSE(empty);
  double minX, minY, minZ, maxX, maxY, maxZ;
  GetDataExtents(&minX, &minY, &minZ, &maxX, &maxY, &maxZ);
  EXPECT_EQ(minX, -40.0);
  EXPECT_EQ(maxX, 10.0);
  EXPECT_EQ(minY, -8.0);
  EXPECT_EQ(maxY, 25.0);
  EXPECT_EQ(maxZ, 3.0);
  ComputeDataExtents(&empty, kExtentsNoAnnotations, kExtentsAllParts);
  EXPECT_TRUE(empty);
  maUnregisterExtentsProvider("drawing objects");
}

// Framing fits the view to the view box, which takes a text's whole box on the screen: 6 pixels a
// character right of the anchor, 10 above it and 2 below. The world box keeps the anchor only.
TEST_F(DrawingObjectsTest, ATextsBoxOnTheScreenGrowsTheViewBox) {
  FixedWidthFont font;
  drSetGlyphRasterizer(&font);
  mwRegisterDrawingExtents();
  maSetStandardView(kViewPlan);
  maSetScreenTransform(2, -2, 0, 0);  // 2 pixels a unit, y up
  mwAddDrawingObject(kDrawingText).text = "Well";
  mwDrawingList(DrawingListKind::Texts).back()->anchor = {10, 20, 0};
  const Point3d anchor = maWorldToViewCopy({10, 20, 0}, true);
  struct Case {
    int options;
    double minX, minY, maxX, maxY;  // of the view box
  };
  for (const Case& c : {Case{kExtentsViewBox, 0, -1, 12, 5}, Case{0, 0, 0, 0, 0}}) {
    bool empty = true;
    ComputeDataExtents(&empty, c.options, kExtentsAllParts);
    ASSERT_FALSE(empty);
    double minX, minY, maxX, maxY;
    GetDataExtents(&minX, &minY, nullptr, &maxX, &maxY, nullptr);
    EXPECT_EQ(std::vector<double>({minX, minY, maxX, maxY}), std::vector<double>({10, 20, 10, 20}));
    if (!(c.options & kExtentsViewBox)) continue;
    GetViewDataExtents(&minX, &minY, nullptr, &maxX, &maxY, nullptr);
    // The anchor lands on a whole pixel: half a pixel, a quarter unit, either way.
    const double got[] = {minX - anchor.x, minY - anchor.y, maxX - anchor.x, maxY - anchor.y};
    const double expected[] = {c.minX, c.minY, c.maxX, c.maxY};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], expected[i], 0.25) << i;
  }
  maUnregisterExtentsProvider("drawing objects");
  maSetScreenTransform(0, 0, 0, 0);
  drSetGlyphRasterizer(nullptr);
}

}  // namespace
