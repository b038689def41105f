/*
 * Checks the helpers and registries behind highlight drawing: a pentagon's corners, the half band
 * width of an element list, the selection routines, the highlight point size and the tool
 * overlays. The registry tests install callables, trigger the drawing, then look at what the
 * callables noted or at the calls gathered by the recording back end. Installed routines are
 * shared state and may capture a test's local variables, so the fixture clears them before and
 * after each test.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/drawing/DrawCallbacks.h"
#include "display/HighlightDrawing.h"
#include "display/RecordingBackEnd.h"
#include "display/SelectionHighlights.h"
#include "display/ToolOverlays.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/display/DrawingHelpers.h"
#include "wingui/draw/DrawState.h"

namespace {

TEST(DrawingHelpers, PentagonRunsThroughTheFiveCornersWithOneStraightUp) {
  const std::array<Point2d, 5> corners = dpPentagonCorners(100, 200);
  // The first corner is straight up, since y grows downwards: 200 - 15 = 185. The next two lie
  // left of the centre and the last two mirror them. The offsets are 15 times the sine and cosine
  // of 72 and 36 degrees, such as 15 * sin 72 = 14.27.
  const Point2d expected[5] = {{100, 185},
                               {100 - 14.2658477445, 200 - 4.635254916},
                               {100 - 8.8167787845, 200 + 12.135254916},
                               {100 + 8.8167787845, 200 + 12.135254916},
                               {100 + 14.2658477445, 200 - 4.635254916}};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(corners[i].x, expected[i].x);
    EXPECT_DOUBLE_EQ(corners[i].y, expected[i].y);
    // A regular pentagon of circumradius 15.
    EXPECT_NEAR(std::hypot(corners[i].x - 100, corners[i].y - 200), 15.0, 1e-9);
  }
}

TEST(DrawingHelpers, HalfBandWidthIsTheWidestNodeIdSpreadPlusOne) {
  elementlisttype elements;
  EXPECT_EQ(dpComputeMaxHalfBandWidth(elements), 0);

  noderec n3, n5, n7, n8, n9;
  n3.id = 3, n5.id = 5, n7.id = 7, n8.id = 8, n9.id = 9;
  elementrec first, second;
  first.nodes = {&n3, &n7, &n5};
  elements.head = &first;
  // Ids 3, 7, 5 spread over 7 - 3, plus one is 5; their order in the element does not matter. The
  // second element's 8, 9, 7 give only 3.
  EXPECT_EQ(dpComputeMaxHalfBandWidth(elements), 5);

  // A narrower element behind it changes nothing; the widest one decides.
  second.nodes = {&n8, &n9, &n7};
  first.next = &second;
  EXPECT_EQ(dpComputeMaxHalfBandWidth(elements), 5);
}

class SelectionDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    drResetDrawState();
    dpResetHighlightDrawing();
    dpResetSelectionHighlights();
    dpResetToolOverlays();
    recordedCalls().clear();
    dpSetDrawingCallbacks(&recordingCallbacks());
  }
  void TearDown() override {
    dpResetDrawCallbacks();
    dpResetHighlightDrawing();
    dpResetSelectionHighlights();
    dpResetToolOverlays();
  }
};

// The routines are installed in the reverse of the order expected from the drawing, so a list kept
// in order of installing would fail.
TEST_F(SelectionDrawingTest, KindsAreDrawnInTheFixedOrderWhateverTheOrderOfInstalling) {
  std::vector<std::string> drawn;
  dpSetSelectionDrawing(dpSelectionKind::DrawingObjects, [&] { drawn.push_back("drawing objects"); });
  dpSetSelectionDrawing(dpSelectionKind::VertexStrings, [&] { drawn.push_back("vertex strings"); });
  dpSetSelectionDrawing(dpSelectionKind::TinTriangles, [&] { drawn.push_back("triangles"); });
  dpSetSelectionDrawing(dpSelectionKind::TinVertices, [&] { drawn.push_back("vertices"); });
  dpDrawSelectedEntities();
  EXPECT_EQ(drawn, (std::vector<std::string>{"vertices", "triangles", "vertex strings", "drawing objects"}));

  // An empty routine takes a kind out again.
  dpSetSelectionDrawing(dpSelectionKind::TinTriangles, {});
  drawn.clear();
  dpDrawSelectedEntities();
  EXPECT_EQ(drawn, (std::vector<std::string>{"vertices", "vertex strings", "drawing objects"}));
}

TEST_F(SelectionDrawingTest, PointHighlightIsTwiceTheModulesPointSize) {
  constexpr int kTin = 0, kMesh2D = 3, kMap = 9;
  struct Case {
    const char* name;
    bool mapInstalled;
    int kind;
    double pointSize;
  };
  // The size is looked up in steps: the kind's own, then the map's, then kSelectionPointSize. The
  // result is doubled, so 4 becomes 8 and the map's 6 becomes 12. Kind 12 has no size of its own
  // and also falls back to the map's.
  const Case cases[] = {
      {"own size", false, kTin, 2 * 4},
      {"no size of its own, no map: the selection point size", false, kMesh2D, 2 * kSelectionPointSize},
      {"no size of its own: the map's feature points", true, kMesh2D, 2 * 6},
      {"a kind outside the modules", true, 12, 2 * 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dpResetHighlightDrawing();
    dpSetModulePointSize(kTin, [] { return 4; });
    if (c.mapInstalled) dpSetModulePointSize(kMap, [] { return 6; });
    recordedCalls().clear();
    dpHighlightPoint(1, 2, 3, true, c.kind);
    EXPECT_DOUBLE_EQ(drGetPointSize(), c.pointSize);
    ASSERT_EQ(recordedCalls().size(), 2u);  // the selection colour, then the point
    EXPECT_EQ(recordedCalls().back().rfind("point", 0), 0u) << recordedCalls().back();
  }
}

TEST_F(SelectionDrawingTest, OnlyTheCurrentToolsOverlaysAreDrawn) {
  int markers = 0, feedback = 0;
  dpSetToolOverlays(0x8102, {[&] { ++markers; }, [&] { ++feedback; }});
  dpDrawToolHandles();
  dpDrawDragFeedback();
  // Installing overlays for a tool does not make it the current one, so nothing has run yet.
  EXPECT_EQ(markers + feedback, 0);

  dpSetOverlayTool(0x8102);
  dpDrawToolHandles();
  dpDrawDragFeedback();
  EXPECT_EQ(markers, 1);
  EXPECT_EQ(feedback, 1);

  // No overlays were installed for this tool, so both counts must stay at 1.
  dpSetOverlayTool(0x8100);
  dpDrawToolHandles();
  dpDrawDragFeedback();
  EXPECT_EQ(markers, 1);
  EXPECT_EQ(feedback, 1);
}

}  // namespace
