// The selection drawing shows each selected rectangle or oval by markers at its corners and side
// midpoints and each selected line by its polyline in its own pattern and width; unselected objects
// and texts add nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/RecordingBackEnd.h"
#include "display/SelectionHighlights.h"
#include "edit/drawing/DrawingHighlights.h"
#include "edit/drawing/DrawingObjects.h"

namespace {

class DrawingHighlightsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mwInitDrawingDefaults(2);
    mwInstallDrawingHighlights();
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

TEST_F(DrawingHighlightsTest, SelectedShapesThenSelectedLinesAreDrawn) {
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
  mwSetDrawingObjectSelected(text, true);

  EXPECT_EQ(Drawn(), (std::vector<std::string>{"point 0 0 0 1", "point 2 0 0 1", "point 4 0 0 1", "point 4 1 0 1",
                                                "point 4 2 0 1", "point 2 2 0 1", "point 0 2 0 1", "point 0 1 0 1",
                                                "line-style 2 3", "move 1 1 0", "draw 5 1 0", "draw 5 6 0", "line-style 0 1"}));
}

TEST_F(DrawingHighlightsTest, NothingSelectedDrawsNothing) {
  Rectangle(0, 0, 1, 1);
  DrawingObject& line = mwAddDrawingObject(kDrawingLine);
  line.vertices.push_back({{1, 1, 0}});
  EXPECT_TRUE(Drawn().empty());
}

}  // namespace
