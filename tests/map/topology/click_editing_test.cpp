// The vertex and node clicks of the map tools and the arc pick they use, on a plan view of one
// pixel per unit (screen y is minus world y).
#include <gtest/gtest.h>

#include "edit/selection/MapFeaturePicking.h"
#include "edit/selection/MapSelections.h"
#include "map/edit/ClickEditing.h"
#include "map/edit/FeatureArcPicking.h"
#include "map/features/CoverageBuilder.h"
#include "platform/RecordingUserInterface.h"
#include "support/PlanView.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// Checks what a click does to the arcs, nodes and points of a coverage when it is given in screen
// pixels. The fixture installs the plan view and the arc picking that the clicks rely on and makes
// its coverage active. A click first looks for an arc within five pixels, and the edit then
// inserts a vertex, splits the arc, returns an existing node or makes a free point. Refusals are
// read from the recorded messages, and the selection is checked through its global store.
constexpr const char* kPointExists = "Error: feature point already exists at that location.";

class ClickEditingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    feResetCoverageList(nullptr, false);
    usePlanViewOnePixelPerUnit();
    feInstallFeatureArcPicking();
    drResetRedrawRequests();
    feSetActiveCoverage(b.coverage, false);
  }
  // The active coverage, the arc shapes and the selection are global, so they are cleared before
  // the builder and its records go.
  void TearDown() override {
    feSetActiveCoverage(nullptr, false);
    seSetFeatureArcShapes(nullptr);
    seClearSelectedFeatures(true);
  }
  static int VertexCount(const farcrec* a) { return CoverageBuilder::VertexCount(a); }
  RecordingUserInterface ui;
  CoverageBuilder b;
};

// The arcs lie at screen y 0 and -8. A click at y = -6 is 2 from the upper and 6 from the lower
// one; at y = -4 both are 4 away and the arc created first wins. The limit of five includes five
// itself.
TEST_F(ClickEditingTest, ArcPickTakesNearestSegmentWithinFivePixels) {
  farcrec* low = b.Arc(b.Node(0, 0), b.Node(20, 0), {{10, 0}});
  farcrec* high = b.Arc(b.Node(0, 8), b.Node(20, 8));
  struct Case {
    const char* name;
    int x, y;
    farcrec* arc;
    int segment;
  } cases[] = {
      {"first segment", 5, -1, low, 0},
      {"segment after the vertex", 15, 1, low, 1},
      {"nearer the other arc", 5, -6, high, 0},
      {"tie keeps the earlier arc", 5, -4, low, 0},
      {"five pixels past the end", 25, 0, low, 1},
      {"six pixels off", 5, 6, nullptr, 0},
  };
  for (const Case& c : cases) {
    // Both start with values the call has to overwrite, so a miss must actively set the arc to
    // null and the count to 0. The segment is 0 on a miss too and says nothing by itself.
    farcrec* arc = high;
    int found = -1;
    const int segment = sePickFeatureArcAt(c.x, c.y, &arc, &found);
    EXPECT_EQ(arc, c.arc) << c.name;
    EXPECT_EQ(found, c.arc ? 1 : 0) << c.name;
    EXPECT_EQ(segment, c.segment) << c.name;
  }
  // Without an active coverage the pick returns early and leaves both outputs as they were.
  feSetActiveCoverage(nullptr, false);
  farcrec* untouched = high;
  int found = -1;
  sePickFeatureArcAt(5, -1, &untouched, &found);
  EXPECT_EQ(untouched, high);
  EXPECT_EQ(found, -1);
}

TEST_F(ClickEditingTest, InsertVertexAtClick) {
  farcrec* arc = b.Arc(b.Node(0, 0, 0), b.Node(4, 0, 10));
  farcrec* picked = nullptr;
  // Passing no coverage means the active one. The click is world (1, 1), which projects onto the
  // arc at (1, 0), a quarter of the way along, so z is 10 / 4 = 2.5.
  fpointrec* vertex = feInsertVertexAtClick(1, -1, &picked, nullptr);
  ASSERT_NE(vertex, nullptr);
  EXPECT_EQ(picked, arc);
  EXPECT_EQ(vertex->type, 'v');
  EXPECT_DOUBLE_EQ(vertex->x, 1.0);
  EXPECT_DOUBLE_EQ(vertex->y, 0.0);
  EXPECT_DOUBLE_EQ(vertex->z, 2.5);
  EXPECT_EQ(VertexCount(arc), 1);
  EXPECT_EQ(drDeferredRedraws(), std::vector<int>{0});
  EXPECT_TRUE(ui.messages.empty());

  struct Case {
    const char* name;
    int x, y;
    const char* message;
  } refused[] = {
      {"on the start node", 0, 0, kPointExists},
      {"away from the arc", 2, -9, nullptr},
  };
  for (const Case& c : refused) {
    ui.messages.clear();
    // Preset to the arc, to show that a refused click clears it. On a node the refusal has a
    // message; 9 pixels from the arc it is silent.
    picked = arc;
    EXPECT_EQ(feInsertVertexAtClick(c.x, c.y, &picked, b.coverage), nullptr) << c.name;
    EXPECT_EQ(picked, nullptr) << c.name;
    ASSERT_EQ(ui.messages.size(), c.message ? 1u : 0u) << c.name;
    if (c.message) {
      EXPECT_EQ(ui.messages[0].text, c.message) << c.name;
    }
    EXPECT_EQ(VertexCount(arc), 1) << c.name;
  }
}

TEST_F(ClickEditingTest, InsertVertexIntoCoverageWithoutPoints) {
  farcrec* picked = nullptr;
  EXPECT_EQ(feInsertVertexAtClick(0, 0, &picked, b.coverage), nullptr);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ClickEditingTest, CreateNodeAtClick) {
  struct Case {
    const char* name;
    int x, y;
    bool onArc;  // else the click lies away from it
    bool existingVertex;
    int arcs;     // afterwards
    int nodes;    // nodes and vertices afterwards
    int points;   // free points afterwards
    unsigned char type;
  } cases[] = {
      {"middle of a straight arc splits it", 2, 0, true, false, 2, 3, 0, 'n'},
      {"on a vertex splits there", 2, 0, true, true, 2, 3, 0, 'n'},
      {"on the start node gives that node", 0, 0, true, false, 1, 2, 0, 'n'},
      {"away from the arc makes a free point", 2, -20, false, false, 1, 2, 1, 'p'},
  };
  for (const Case& c : cases) {
    CoverageBuilder local;
    // Each case edits a coverage of its own, so counts start afresh. It is made inactive again at
    // the end of the pass, before the local builder is destroyed.
    feSetActiveCoverage(local.coverage, false);
    // The default elevation equals that of the nodes, so z is 3 whether it comes from the arc or
    // from the default.
    local.coverage->SetDefaultElevation(3.0);
    fpointrec* start = local.Node(0, 0, 3.0);
    fpointrec* end = local.Node(4, 0, 3.0);
    farcrec* arc = c.existingVertex ? local.Arc(start, end, {{2, 0}}) : local.Arc(start, end);
    if (c.existingVertex) arc->vertices->vertex->z = 3.0;
    // Selected beforehand, so the count of exactly one selected point below proves that the click
    // replaced the selection instead of adding to it.
    seToggleFeaturePoint(seFeatureKind::Node, end->info->id);  // the click unselects it
    fpointrec* result = feCreateNodeAtClick(c.x, c.y, nullptr);
    ASSERT_NE(result, nullptr) << c.name;
    EXPECT_EQ(result->type, c.type) << c.name;
    EXPECT_DOUBLE_EQ(result->x, c.x) << c.name;
    EXPECT_DOUBLE_EQ(result->y, -c.y) << c.name;
    EXPECT_DOUBLE_EQ(result->z, 3.0) << c.name;
    if (c.x == 0 && c.y == 0) {
      EXPECT_EQ(result, start) << c.name;
    }
    EXPECT_EQ(local.coverage->arcs.count, c.arcs) << c.name;
    EXPECT_EQ(local.coverage->nodes.count, c.nodes) << c.name;
    EXPECT_EQ(local.coverage->points.count, c.points) << c.name;
    const seFeatureKind kind = c.type == 'p' ? seFeatureKind::Point : seFeatureKind::Node;
    EXPECT_TRUE(seIsFeatureSelected(kind, result->info->id)) << c.name;
    EXPECT_EQ(seCountSelectedFeaturePoints(SE_FEATURE_POINTS | SE_FEATURE_NODES), 1) << c.name;
    EXPECT_TRUE(result->selected) << c.name;
    // Also holds for the arc that had a vertex: that vertex has become the node between the two
    // pieces.
    EXPECT_EQ(VertexCount(arc), 0) << c.name;
    feSetActiveCoverage(nullptr, false);
  }
}

// The click is about 6.3 pixels from the arc's nearest end, beyond the pick limit, so it would
// make a free point. One is already there, and the refusal leaves both counts unchanged.
TEST_F(ClickEditingTest, CreateNodeOnFreePointIsRefused) {
  b.coverage->SetDefaultElevation(3.0);
  b.Point('p', 6, 6, 3.0);
  b.Arc(b.Node(0, 0, 3.0), b.Node(4, 0, 3.0));
  EXPECT_EQ(feCreateNodeAtClick(6, -6, nullptr), nullptr);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, kPointExists);
  EXPECT_EQ(b.coverage->points.count, 1);
  EXPECT_EQ(b.coverage->arcs.count, 1);
}

}  // namespace
