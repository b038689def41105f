// The selection drawing shows each selected rectangle or oval by markers at its corners and side
// midpoints, each selected line by its polyline in its own pattern and width, each selected vertex of a
// line by a point mark, and each selected text
// by markers at the corners and side midpoints of its box, in screen pixels; unselected objects add
// nothing.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "display/RecordingBackEnd.h"
#include "display/SelectionHighlights.h"
#include "edit/drawing/DrawingHighlights.h"
#include "edit/drawing/DrawingFinders.h"
#include "edit/drawing/DrawingObjects.h"
#include "edit/selection/DrawingObjectSelections.h"
#include "edit/selection/MouseGestures.h"
#include "support/PlanView.h"
#include "wingui/draw/Projection.h"

namespace {

class DrawingHighlightsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mwInitDrawingDefaults(2);
    mwInstallDrawingHighlights();
    usePlanViewOnePixelPerUnit();
    dpSetDrawingCallbacks(&recordingCallbacks());
  }
  void TearDown() override {
    dpSetDrawingCallbacks(nullptr);
    dpResetSelectionHighlights();
    mwFreeAllDrawingObjects();
  }
  static DrawingObject& Rectangle(double left, double bottom, double right, double top) {
    DrawingObject& r = mwAddDrawingObject(kDrawingRectangle);
    r.corners[0] = {left, bottom, 0};
    r.corners[1] = {right, bottom, 0};
    r.corners[2] = {right, top, 0};
    r.corners[3] = {left, top, 0};
    return r;
  }
  // A number as the recording writes it.
  static std::string Number(double v) {
    std::ostringstream text;
    text << v;
    return text.str();
  }
  // The drawing calls of one selection drawing, colours left out.
  static std::vector<std::string> Drawn() {
    recordedCalls().clear();
    dpDrawSelectedEntities();
    std::vector<std::string> calls;
    for (const std::string& call : recordedCalls())
      if (call.rfind("color", 0) != 0) calls.push_back(call);
    return calls;
  }
};

TEST_F(DrawingHighlightsTest, SelectedShapesThenLinesThenTextsAreDrawn) {
  mwSetDrawingObjectSelected(Rectangle(0, 0, 4, 2), true);
  Rectangle(10, 10, 12, 12);  // not selected
  DrawingObject& line = mwAddDrawingObject(kDrawingLine);
  line.line.style = 2;
  line.line.width = 3;
  line.vertices.push_back({{1, 1, 0}});
  line.vertices.push_back({{5, 1, 0}});
  line.vertices.push_back({{5, 6, 0}});
  mwSetDrawingObjectSelected(line, true);
  DrawingObject& text = mwAddDrawingObject(kDrawingText);
  text.text = "t";
  text.anchor = {30, 40, 0};
  mwSetDrawingObjectSelected(text, true);
  mwAddDrawingObject(kDrawingText).text = "not selected";

  // The text's box: its extent around the anchor's screen point, 5 pixels wider on every side.
  const ScreenRect b = mwTextBox(text, 5);
  auto at = [](double x, double y) { return "point " + Number(x) + " " + Number(y) + " 0 1"; };
  const double midX = (b.left + b.right) / 2.0, midY = (b.top + b.bottom) / 2.0;
  std::vector<std::string> texts = {at(b.left, b.bottom), at(midX, b.bottom), at(b.right, b.bottom),
                                    at(b.right, midY),    at(b.right, b.top),  at(midX, b.top),
                                    at(b.left, b.top),    at(b.left, midY)};
  std::vector<std::string> expected = {"point 0 0 0 1", "point 2 0 0 1", "point 4 0 0 1", "point 4 1 0 1",
                                       "point 4 2 0 1", "point 2 2 0 1", "point 0 2 0 1", "point 0 1 0 1",
                                       "line-style 2 3", "move 1 1 0", "draw 5 1 0", "draw 5 6 0", "line-style 0 1"};
  expected.insert(expected.end(), texts.begin(), texts.end());
  EXPECT_EQ(Drawn(), expected);
  EXPECT_EQ(drGetProjectionMode(), kProjectWorld) << "the texts' handles leave world drawing as it was";
}

TEST_F(DrawingHighlightsTest, ASelectedVertexOfAnUnselectedLineShowsItsPointMark) {
  DrawingObject& line = mwAddDrawingObject(kDrawingLine);
  line.vertices.push_back({{1, 1, 0}});
  line.vertices.push_back({{5, 1, 0}});
  seSelectedDrawingObjects(seDrawingKind::Vertex).Add(line.vertices[1].id);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"point 5 1 0 1"}));
  seSelectedDrawingObjects(seDrawingKind::Vertex).Clear();
}

TEST_F(DrawingHighlightsTest, NothingSelectedDrawsNothing) {
  Rectangle(0, 0, 1, 1);
  DrawingObject& line = mwAddDrawingObject(kDrawingLine);
  line.vertices.push_back({{1, 1, 0}});
  EXPECT_TRUE(Drawn().empty());
}

}  // namespace
