// Merging coincident points, splitting crossing arcs, dangling arcs and the order of Clean.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "map/edit/ArcIntersection.h"
#include "map/edit/CoincidentPoints.h"
#include "map/edit/CoverageClean.h"
#include "edit/selection/MapSelections.h"
#include "map/edit/FeatureCandidates.h"
#include "map/features/CoverageBuilder.h"
#include "map/features/PointLists.h"
#include "map/topology/PolygonBuilding.h"
#include "platform/RecordingUserInterface.h"
#include "platform/UserInterface.h"
#include "support/FakeDesktop.h"
#include "support/PlanView.h"

namespace {

// Every override does nothing and setVisible answers false. The progress test only needs a control
// it can install, because it reads the displayed texts from the recording user interface.
class CountingProgress : public ProgressControl {
 public:
  void setRange(int, int) override {}
  void setPosition(int) override {}
  bool setVisible(bool) override { return false; }
};

// Coverage list, polygon build state and clean settings outlive a single test, so SetUp resets
// them before each one. The members are constructed before SetUp runs, so b already exists when
// the list is reset.
class CoverageCleanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    feResetCoverageList(nullptr, false);
    feResetPolygonBuildState();
    feResetCleanSettings();
    feSetSplitProgress(1);
  }
  // Counts the links in the node's own list, so node->info must not be null. A node where two arcs
  // cross and have been split gives 4.
  static int ArcsAt(const fpointrec* node) {
    int n = 0;
    for (const farcnodelink* l = node->info->arcLinks; l; l = l->next) ++n;
    return n;
  }
  RecordingUserInterface ui;
  CoverageBuilder b;
};

// Two arcs lie end to end with a gap of 0.5 between their near nodes, four nodes in all. They
// merge into three only if the gap and the z difference are both within the tolerance: 0.5 against
// 1.0 merges, while a z difference of 5 or a tolerance of 0.4 keeps four. The function returns 1
// in all three cases, so its result is no count of merged nodes.
TEST_F(CoverageCleanTest, CoincidentNodesMergeWithinToleranceInEveryCoordinate) {
  struct Case {
    const char* name;
    double z2, tolerance;
    int nodesLeft;
  };
  const Case cases[] = {
      {"same z, within tolerance", 0.0, 1.0, 3},
      {"z apart", 5.0, 1.0, 4},
      {"plan distance not within tolerance", 0.0, 0.4, 4},
  };
  for (const Case& c : cases) {
    CoverageBuilder g;
    fpointrec* a = g.Node(0, 0, 0);
    fpointrec* n = g.Node(0.5, 0, c.z2);
    g.Arc(g.Node(-5, 0), a);
    g.Arc(n, g.Node(5, 0, c.z2));
    EXPECT_EQ(feCleanCoincidentNodesAndVertices(c.tolerance, g.coverage), 1) << c.name;
    EXPECT_EQ(g.coverage->nodes.count, c.nodesLeft) << c.name;
  }
}

// The default tolerance is scaled to the data for merging only: a unit-sized coverage merges points
// closer than about 1e-7, yet a vertex closer to the next one than the given 0.0001 still goes.
TEST_F(CoverageCleanTest, ShortSegmentsAreMeasuredByTheGivenTolerance) {
  struct Case {
    const char* name;
    double gap, tolerance;
    int verticesLeft;
  };
  const Case cases[] = {
      {"default tolerance, gap below it", 5e-5, 0.0001, 1},
      {"default tolerance, gap above it", 2e-4, 0.0001, 2},
  };
  for (const Case& c : cases) {
    CoverageBuilder g;
    farcrec* arc = g.Arc(g.Node(0, 0), g.Node(1, 0), {{0.3, 0.5}, {0.3 + c.gap, 0.5}});
    EXPECT_EQ(feCleanCoincidentNodesAndVertices(c.tolerance, g.coverage), 1) << c.name;
    int vertices = 0;
    for (const fvertexlink* v = arc->vertices; v; v = v->next) ++vertices;
    ASSERT_EQ(vertices, c.verticesLeft) << c.name;
    // The comparison can be exact because the expected value is computed with the same expression
    // as the vertex. With one vertex left the bool counts as 1 and gives 0.3 + gap; with two left
    // it counts as 0 and gives 0.3, the untouched first vertex.
    EXPECT_EQ(arc->vertices->vertex->x, 0.3 + c.gap * (c.verticesLeft == 1)) << c.name;  // the first of the pair goes
  }
}

TEST_F(CoverageCleanTest, VertexOnNodeSplitsArcAndFreePointOnNodeGoes) {
  fpointrec* node = b.Node(1, 0);
  b.Arc(node, b.Node(1, -3));
  // The only vertex of this arc lies on the existing node at (1, 0), so the arc is split there:
  // two arcs become three, and neither half has a vertex left.
  farcrec* through = b.Arc(b.Node(0, 1), b.Node(2, 1), {{1, 0}});
  b.Point('p', 1, 0);
  ASSERT_EQ(feCleanCoincidentNodesAndVertices(0.01, b.coverage), 1);
  EXPECT_EQ(b.coverage->points.count, 0);
  EXPECT_EQ(b.coverage->arcs.count, 3);
  EXPECT_EQ(through->vertices, nullptr);
  // The record may keep either half of the split arc. The far ends are at x = 0 and x = 2, so the
  // end at x = 1 is the shared node, where the older arc and both halves meet.
  const fpointrec* shared = through->endNode->x == 1.0 ? through->endNode : through->startNode;
  EXPECT_EQ(ArcsAt(shared), 3);
}

// The user's click in the graphics window, or Escape.
struct ClickingDesktop : FakeDesktop {
  // Answers at once with the prepared pixel position. The coordinates are written even when
  // clicked is 0, so the caller has to go by the return value to recognise Escape.
  int waitForClick(int& x, int& y) override {
    x = clickX, y = clickY;
    return clicked;
  }
  int clicked = 1, clickX = 0, clickY = 0;
};

TEST_F(CoverageCleanTest, SnappingMergesTheSelectedNodesIntoTheClickedPointOrLeavesThemOnEscape) {
  usePlanViewOnePixelPerUnit();
  feInstallFeatureCandidates();
  for (const bool escape : {true, false}) {
    CoverageBuilder g;
    feSetActiveCoverage(g.coverage, false);
    fpointrec* a = g.Node(0, 0);
    fpointrec* c = g.Node(10, 0);
    g.Arc(g.Node(-5, 0), a);
    g.Arc(c, g.Node(10, 5));
    g.Point('p', 20, 20);
    // The two nodes are 10 units apart, so it is their selection and not their distance that makes
    // them merge.
    a->selected = c->selected = 1;
    ClickingDesktop desktop;
    desktop.clicked = escape ? 0 : 1;
    // The window's y runs opposite to the map's y at one pixel per unit, so pixel (20, -20) hits
    // the free point at (20, 20).
    desktop.clickX = 20, desktop.clickY = -20;
    ui.statusTexts.clear();
    ui.statusClears = 0;
    EXPECT_EQ(feSnapSelectedNodes(g.coverage), !escape);
    ASSERT_EQ(ui.statusTexts.size(), 1u);
    EXPECT_EQ(ui.statusTexts[0].text, "Select a snapping point...");
    EXPECT_EQ(ui.statusClears, 1);
    EXPECT_EQ(g.coverage->points.count, escape ? 1 : 0) << escape;
    // After a click both selected nodes go and the free point becomes a node: 4 - 2 + 1 = 3.
    // Escape leaves all four nodes and the point as they were.
    EXPECT_EQ(g.coverage->nodes.count, escape ? 4 : 3) << "the free point becomes the node of both arcs";
  }
  // The active coverage and the candidates are global, so both are cleared for the tests that
  // follow.
  feSetActiveCoverage(nullptr, false);
  seSetFeatureCandidates(nullptr);
}

TEST_F(CoverageCleanTest, CrossingArcsSplitOnceIntoFourArcsAtOneNode) {
  b.Arc(b.Node(0, 0), b.Node(2, 2));
  b.Arc(b.Node(0, 2), b.Node(2, 0));
  EXPECT_EQ(feIntersectAllArcs(b.coverage, 1e-6), 1);
  ASSERT_EQ(b.coverage->arcs.count, 4);
  const fpointrec* centre = nullptr;
  for (const fpointrec* p = b.coverage->nodes.head; p; p = p->next)
    if (p->x == 1.0 && p->y == 1.0) centre = p;
  ASSERT_NE(centre, nullptr);
  EXPECT_EQ(ArcsAt(centre), 4);
  // The four pieces now share a node instead of crossing, so a second scan with the same tolerance
  // finds nothing to do and returns 0.
  EXPECT_EQ(feIntersectAllArcs(b.coverage, 1e-6), 0);
}

// Random straight arcs on a small grid cross, touch and overlap in every way; a scan must end
// without reading a deleted arc (the sanitizers watch) and leave nothing for a second scan.
TEST_F(CoverageCleanTest, RandomArcSoupsLeaveNoCrossingBehind) {
  unsigned seed = 84;
  // The fixed seed repeats the same sequence on every run. Unsigned arithmetic wraps without
  // undefined behaviour, and the shift drops the low bits, which repeat after short periods in
  // this kind of generator.
  const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  for (int round = 0; round < 25; ++round) {
    CoverageBuilder g;
    // C++ leaves the evaluation order of these arguments open, so another compiler may build other
    // networks from the same seed. The test therefore may not rely on a particular one.
    for (int i = 0; i < 12; ++i) g.Arc(g.Node(next() % 6, next() % 6), g.Node(next() % 6, next() % 6));
    feIntersectAllArcs(g.coverage, 1e-6);
    EXPECT_EQ(feIntersectAllArcs(g.coverage, 1e-6), 0) << round;
  }
}

TEST_F(CoverageCleanTest, ScanDeletesDuplicateAndDegenerateArcs) {
  fpointrec* a = b.Node(0, 0);
  fpointrec* c = b.Node(1, 0);
  b.Arc(a, c);
  // The same arc in the opposite direction counts as a duplicate. One of this pair stays together
  // with the distant arc below, and the arc from a to itself goes, so four arcs become two.
  b.Arc(c, a);
  b.Arc(a, a);
  b.Arc(b.Node(5, 5), b.Node(6, 5));
  feIntersectAllArcs(b.coverage, 1e-6);
  EXPECT_EQ(b.coverage->arcs.count, 2);
}

TEST_F(CoverageCleanTest, SplitProgressBeginsAtTheEleventhArcOfMoreThanTwenty) {
  CountingProgress control;
  utSetProgressWindow(&control);
  struct Case {
    int arcs;
    std::string firstText;  // empty: no display
  };
  const Case cases[] = {{20, ""}, {21, "Splitting intersecting arcs (10 of 21). (47%)"}};
  for (const Case& c : cases) {
    CoverageBuilder g;
    // The arcs are parallel and one unit apart, so no split changes the total while the scan runs.
    for (int i = 0; i < c.arcs; ++i) g.Arc(g.Node(0, i), g.Node(1, i));
    ui.statusTexts.clear();
    feIntersectAllArcs(g.coverage, 1e-6);
    std::string first;
    // Other texts may be recorded too, so this takes the first that starts with "Splitting". At
    // that moment 10 of 21 arcs are done, and 47.6 percent is shown as 47.
    for (const auto& t : ui.statusTexts)
      if (t.text.rfind("Splitting", 0) == 0 && first.empty()) first = t.text;
    EXPECT_EQ(first, c.firstText) << c.arcs;
  }
  utResetProgress();
  // The control is a local variable, so the global pointer to it must be cleared before the test
  // returns.
  utSetProgressWindow(nullptr);
}

TEST_F(CoverageCleanTest, DanglingArcsShorterThanMinimumGo) {
  struct Case {
    const char* name;
    double length;
    int arcsLeft, nodesLeft;
  };
  const Case cases[] = {
      {"exactly the minimum stays", 0.1, 5, 5},
      {"shorter goes with its free node", 0.09, 4, 4},
  };
  for (const Case& c : cases) {
    CoverageBuilder g;
    g.Ring({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    fpointrec* corner = g.coverage->arcs.head->startNode;
    // The ring has four arcs and four nodes; this spur makes five of each. When it is removed its
    // free end goes too, but the corner stays because ring arcs still use it.
    g.Arc(corner, g.Node(corner->x - c.length, corner->y));
    EXPECT_EQ(feRemoveDanglingArcs(0.1, g.coverage), 5 - c.arcsLeft) << c.name;
    EXPECT_EQ(g.coverage->arcs.count, c.arcsLeft) << c.name;
    EXPECT_EQ(g.coverage->nodes.count, c.nodesLeft) << c.name;
  }
  // An isolated short arc goes with both nodes; a closed loop never dangles.
  CoverageBuilder g;
  g.Arc(g.Node(5, 5), g.Node(5.01, 5));
  // The loop is only about 0.034 long in all, well below the minimum of 0.1, yet it stays because
  // both its ends are at the same node.
  fpointrec* loop = g.Node(9, 9);
  g.Arc(loop, loop, {{9.01, 9}, {9.01, 9.01}});
  EXPECT_EQ(feRemoveDanglingArcs(0.1, g.coverage), 1);
  EXPECT_EQ(g.coverage->arcs.count, 1);
  EXPECT_EQ(g.coverage->nodes.count, 3);
}

TEST_F(CoverageCleanTest, CleanIntersectsBeforeRemovingDanglingPieces) {
  // A cross with two short arms: intersecting makes them dangling arcs of their own, so they go.
  b.Arc(b.Node(-0.05, 0), b.Node(1, 0));
  // Both arcs are 1.05 long and cross at the origin, which yields two pieces of 0.05 and two of 1.
  // Removing dangling arcs first would find nothing short enough, and the two short pieces would
  // be left after the intersection.
  b.Arc(b.Node(0, -0.05), b.Node(0, 1));
  const feCleanSettings& s = feGetCleanSettings();
  EXPECT_EQ(feCleanCoverage(s.snapNodes, s.tolerance, s.intersectArcs, s.removeDanglingArcs, s.minimumLength, false,
                            false, b.coverage, 1e-6),
            0);
  ASSERT_EQ(b.coverage->arcs.count, 2);
  for (const farcrec* a = b.coverage->arcs.head; a; a = a->next) EXPECT_DOUBLE_EQ(feGetArcLength(a), 1.0);
}

}  // namespace
