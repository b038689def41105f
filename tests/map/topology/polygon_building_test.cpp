// Loop tracing and Build Polygons on small arc networks.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "base/geom/Polygons.h"
#include "map/features/CoverageBuilder.h"
#include "map/topology/LoopTracing.h"
#include "map/topology/PolygonBuilding.h"
#include "map/topology/TracingMarks.h"
#include "platform/RecordingUserInterface.h"

namespace {

// Resets the global coverage list and build state before each test. The helpers rely on the
// polygon list starting with the universal polygon, the one with id 0 that stands for everything
// outside; the built polygons follow it.
class PolygonBuildingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    feResetCoverageList(nullptr, false);
    feResetPolygonBuildState();
  }
  // Tracing follows selected arcs only, so the tests call this again before each trace instead of
  // relying on marks left by the previous one.
  void SelectAll() {
    for (farcrec* a = b.coverage->arcs.head; a; a = a->next) a->selected = 1;
  }
  // Skips the head, which is the universal polygon. The head must exist, so call this only after a
  // build.
  std::vector<fpolyrec*> RealPolygons() const {
    std::vector<fpolyrec*> out;
    for (fpolyrec* p = b.coverage->polygons.head->next; p; p = p->next) out.push_back(p);
    return out;
  }
  static int Holes(const fpolyrec* p) {
    int n = 0;
    for (const finsidelooprec* l = p->insideLoops; l; l = l->next) ++n;
    return n;
  }
  // Counts from the given side to the end of the list; null gives 0. The list has to end in null,
  // as a circular one would never finish.
  static int LoopLength(const farcsiderec* s) {
    int n = 0;
    for (; s; s = s->next) ++n;
    return n;
  }
  fpolyrec* Universal() const { return b.coverage->polygons.head; }
  RecordingUserInterface ui;
  CoverageBuilder b;
};

// Mode 'i' walks the square counterclockwise and mode 'o' clockwise, both starting at the origin
// node. The signed area tells them apart: the cross products of the first ring add up to 2, half
// of which is 1, and the reversed ring gives -1.
TEST_F(PolygonBuildingTest, UnitSquareTracesByMode) {
  struct Case {
    char mode;
    std::vector<Point3d> ring;
    double area;
  };
  const Case cases[] = {
      {'i', {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 1.0},
      {'o', {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, -1.0},
  };
  const std::vector<farcrec*> arcs = b.Ring({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  fpointrec* origin = arcs[0]->startNode;
  for (const Case& c : cases) {
    SelectAll();
    // Both marks are set anew for each mode, so the second trace starts from the same state as the
    // first.
    for (farcrec* a : arcs) a->workFlags = kArcUnwalked;
    ASSERT_EQ(feiTraceLoop(b.coverage, origin, c.mode), 0) << c.mode;
    std::vector<Point3d> ring;
    feiGetLoopPoints(b.coverage, origin, ring);
    ASSERT_EQ(ring.size(), c.ring.size()) << c.mode;
    for (std::size_t i = 0; i < ring.size(); ++i) {
      EXPECT_EQ(ring[i].x, c.ring[i].x) << c.mode << i;
      EXPECT_EQ(ring[i].y, c.ring[i].y) << c.mode << i;
    }
    EXPECT_DOUBLE_EQ(gmPolygonArea(ring.data(), static_cast<int>(ring.size())), c.area);
  }
}

TEST_F(PolygonBuildingTest, FirstStepTakesLowestInsideAndHighestOutside) {
  // Arcs leaving due east, due north and one whose first point lies due west (angle 0, counted last).
  fpointrec* n = b.Node(0, 0);
  // Counted counterclockwise from west, east is at 180 degrees, north at 270 and west at 360
  // instead of 0. Mode 'i' takes the lowest, east, and mode 'o' the highest, west.
  farcrec* east = b.Arc(n, b.Node(1, 0));
  farcrec* north = b.Arc(n, b.Node(0, 1));
  farcrec* west = b.Arc(n, b.Node(-1, 0));
  struct Case {
    char mode;
    farcrec* expected;
  };
  for (const Case& c : {Case{'i', east}, Case{'o', west}}) {
    SelectAll();
    // There is no previous node on the first step, so the choice depends on the directions of the
    // arcs alone and not on where the walk came from.
    fpointrec* previous = nullptr;
    fpointrec* current = n;
    farcrec* arc = nullptr;
    int reversed = 0, closed = 0;
    ASSERT_EQ(feiNextLoopArc(b.coverage, &previous, &current, &arc, c.mode, true, &reversed, &closed), 1);
    EXPECT_EQ(arc, c.expected) << c.mode;
  }
  // An unselected arc is no candidate. Without west the highest direction is north at 270 degrees.
  west->selected = 0;
  fpointrec* previous = nullptr;
  fpointrec* current = n;
  farcrec* arc = nullptr;
  int reversed = 0, closed = 0;
  feiNextLoopArc(b.coverage, &previous, &current, &arc, 'o', true, &reversed, &closed);
  EXPECT_EQ(arc, north);
}

TEST_F(PolygonBuildingTest, TreeHangingOffLoopNeverBoundsPolygon) {
  const std::vector<farcrec*> ring = b.Ring({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
  fpointrec* branch = b.Node(3, 1);
  // The stem starts at the ring's corner (2, 2), so a walk around the square meets a third arc
  // there and must not be led into the tree, which has no way back except over its own arcs.
  farcrec* stem = b.Arc(ring[1]->endNode, branch);
  b.Arc(branch, b.Node(4, 2));
  b.Arc(branch, b.Node(4, 0));
  ASSERT_EQ(feBuildPolygonsFromArcs(false, b.coverage), 1);
  ASSERT_EQ(RealPolygons().size(), 1u);
  EXPECT_EQ(LoopLength(RealPolygons()[0]->outside), 4);
  // Neither side of the stem refers to a polygon, not even to the universal one.
  EXPECT_EQ(stem->side1.polygon, nullptr);
  EXPECT_EQ(stem->side2.polygon, nullptr);
}

TEST_F(PolygonBuildingTest, TwoSquaresSharingAnEdge) {
  fpointrec* n[6] = {b.Node(0, 0), b.Node(1, 0), b.Node(2, 0), b.Node(2, 1), b.Node(1, 1), b.Node(0, 1)};
  // The modulo closes the outline: the last arc runs from n[5] back to n[0]. The shared arc from
  // (1, 0) to (1, 1) then cuts the 2 by 1 rectangle into two squares.
  for (int i = 0; i < 6; ++i) b.Arc(n[i], n[(i + 1) % 6]);
  farcrec* shared = b.Arc(n[1], n[4]);
  ASSERT_EQ(feBuildPolygonsFromArcs(false, b.coverage), 1);
  const std::vector<fpolyrec*> polygons = RealPolygons();
  ASSERT_EQ(polygons.size(), 2u);
  EXPECT_NE(shared->side1.polygon, nullptr);
  EXPECT_NE(shared->side2.polygon, nullptr);
  EXPECT_NE(shared->side1.polygon, shared->side2.polygon);
  ASSERT_EQ(Holes(Universal()), 1);
  // The universal polygon sees only the outline, so its hole has six sides. Each square has three
  // outline arcs and the shared one, four in all.
  EXPECT_EQ(LoopLength(Universal()->insideLoops->sides), 6);
  for (const fpolyrec* p : polygons) {
    EXPECT_EQ(LoopLength(p->outside), 4);
    EXPECT_NEAR(p->labelPoint.y, 0.5, 1e-9);
  }
  // The build leaves no arc selected.
  for (const farcrec* a = b.coverage->arcs.head; a; a = a->next) EXPECT_EQ(a->selected, 0);
}

TEST_F(PolygonBuildingTest, UnconnectedSquareInsideSquareIsHoleOfOuter) {
  const std::vector<farcrec*> outer = b.Ring({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  const std::vector<farcrec*> inner = b.Ring({{4, 4}, {6, 4}, {6, 6}, {4, 6}});
  ASSERT_EQ(feBuildPolygonsFromArcs(false, b.coverage), 1);
  ASSERT_EQ(RealPolygons().size(), 2u);
  // One side of an outer arc belongs to the universal polygon and the other to the outer square;
  // which is which depends on the arc's direction. The nonzero id picks the square.
  fpolyrec* outerPolygon = outer[0]->side1.polygon && outer[0]->side1.polygon->id ? outer[0]->side1.polygon
                                                                                  : outer[0]->side2.polygon;
  ASSERT_EQ(Holes(outerPolygon), 1);
  EXPECT_EQ(outerPolygon->insideLoops->sides->arc->startNode->x >= 4, true);
  ASSERT_EQ(Holes(Universal()), 1);
  // Nodes of the outer ring have x = 0 or 10, those of the inner ring 4 or 6. The one hole of the
  // universal polygon is therefore the outer ring, and the inner ring is a hole of the outer
  // square only.
  EXPECT_EQ(Universal()->insideLoops->sides->arc->startNode->x == 0 ||
                Universal()->insideLoops->sides->arc->startNode->x == 10,
            true);
}

TEST_F(PolygonBuildingTest, ClosedArcWithVerticesIsAPolygonByItself) {
  fpointrec* n = b.Node(0, 0);
  // Both ends of the arc are at the same node, so one arc makes a whole loop. The build must
  // neither split it nor drop its vertices.
  b.Arc(n, n, {{1, 0}, {1, 1}, {0, 1}});
  ASSERT_EQ(feBuildPolygonsFromArcs(false, b.coverage), 1);
  ASSERT_EQ(RealPolygons().size(), 1u);
  EXPECT_EQ(Holes(Universal()), 1);
  EXPECT_EQ(b.coverage->arcs.count, 1);
  EXPECT_EQ(b.coverage->arcs.head->vertices != nullptr, true);
}

// A closed arc whose node is not its leftmost point leaves the node the wrong way round first; the
// retry leaves through its other end, in either vertex order.
TEST_F(PolygonBuildingTest, ClosedArcFirstTracedTheWrongWayIsRetriedTheOtherWay) {
  for (const bool counterClockwise : {true, false}) {
    CoverageBuilder square;
    // From (2, 1) one end of the arc leads north to (2, 2) and the other south to (2, 0). South is
    // the lower direction, 90 degrees from west against 270, so mode 'i' tries it first and would
    // go round clockwise.
    fpointrec* n = square.Node(2, 1);
    farcrec* arc = counterClockwise ? square.Arc(n, n, {{2, 2}, {0, 2}, {0, 0}, {2, 0}})
                                    : square.Arc(n, n, {{2, 0}, {0, 0}, {0, 2}, {2, 2}});
    arc->selected = 1;
    arc->workFlags = kArcUnwalked;
    ASSERT_EQ(feiTraceLoop(square.coverage, n, 'i'), 0) << counterClockwise;
    std::vector<Point3d> ring;
    feiGetLoopPoints(square.coverage, n, ring);
    // The area of the 2 by 2 square comes out as +4 for both vertex orders, so the loop finally
    // runs counterclockwise regardless of how the arc was drawn.
    EXPECT_DOUBLE_EQ(gmPolygonArea(ring.data(), static_cast<int>(ring.size())), 4.0) << counterClockwise;
    arc->selected = 0;
    ASSERT_EQ(feBuildPolygonsFromArcs(false, square.coverage), 1) << counterClockwise;
    EXPECT_NE(square.coverage->polygons.head->next, nullptr) << counterClockwise;
  }
}

TEST_F(PolygonBuildingTest, NothingToBuild) {
  struct Case {
    const char* name;
    bool withArc;
    bool selectArc;
    std::size_t messages;
  };
  const Case cases[] = {
      {"no arcs", false, false, 0},
      {"isolated selected arc warns", true, true, 1},
      {"isolated arc, none selected", true, false, 0},
  };
  for (const Case& c : cases) {
    CoverageBuilder local;
    // All cases share the same recorder, so the messages of the previous case are dropped first.
    // The build returns 0 every time; the warning appears only when the user had selected an arc.
    ui.messages.clear();
    if (c.withArc) local.Arc(local.Node(0, 0), local.Node(1, 0))->selected = c.selectArc;
    EXPECT_EQ(feBuildPolygonsFromArcs(false, local.coverage), 0) << c.name;
    ASSERT_EQ(ui.messages.size(), c.messages) << c.name;
    if (c.messages) {
      EXPECT_EQ(ui.messages[0].text, "Could not build polygons from selected arcs.  Check that arcs are connected.");
    }
  }
}

TEST_F(PolygonBuildingTest, StopRequestEndsTheBuildWithTheWarning) {
  b.Ring({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  SelectAll();
  // Escape counts as held down for the whole build. The result and the message are the same as for
  // arcs that are not connected, so the caller can't tell the two apart by them.
  ui.escapeHeld = true;
  EXPECT_EQ(feBuildPolygonsFromArcs(false, b.coverage), 0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Could not build polygons from selected arcs.  Check that arcs are connected.");
  // The universal polygon is still at the head of the list after a stopped build.
  EXPECT_EQ(Universal()->id, 0);
}

TEST_F(PolygonBuildingTest, RebuildAfterChangeHandsAttributesToNewPolygon) {
  const std::vector<farcrec*> ring = b.Ring({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
  ASSERT_EQ(feBuildPolygonsFromArcs(true, b.coverage), 1);
  RealPolygons()[0]->props.materialId = 42;
  // Move a corner a little and rebuild from that arc only.
  ring[1]->endNode->x = 4.5;
  ring[1]->selected = 1;
  ASSERT_EQ(feBuildPolygonsFromArcs(false, b.coverage), 1);
  ASSERT_EQ(RealPolygons().size(), 1u);
  // The list is read again because the rebuild may have replaced the polygon record. The material
  // has to come over from the old polygon.
  EXPECT_EQ(RealPolygons()[0]->props.materialId, 42);
  // The changed outline replaces the old hole in the universal polygon and is not added as a
  // second one.
  EXPECT_EQ(Holes(Universal()), 1);
}

TEST_F(PolygonBuildingTest, RandomArcSoupsAlwaysEnd) {
  unsigned seed = 12345;
  const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  for (int round = 0; round < 30; ++round) {
    CoverageBuilder local;
    std::vector<fpointrec*> nodes;
    for (int i = 0; i < 8; ++i) nodes.push_back(local.Node(next() % 5, next() % 5));
    for (int i = 0; i < 14; ++i) {
      fpointrec* s = nodes[next() % nodes.size()];
      fpointrec* e = nodes[next() % nodes.size()];
      // This compares nodes, not positions. Two different nodes can share a grid point, so arcs of
      // length zero do occur, as do duplicates and crossings without a node.
      if (s != e) local.Arc(s, e);
    }
    feBuildPolygonsFromArcs(true, local.coverage);
    // Such networks have no simple expected polygon count. The test checks only that the build
    // returns and leaves the universal polygon at the head.
    ASSERT_NE(local.coverage->polygons.head, nullptr);
    EXPECT_EQ(local.coverage->polygons.head->id, 0);
  }
}

}  // namespace

namespace {

// Planar networks of grid edges: every bounded face becomes one polygon, E - V + C of them (trees
// hanging off the faces and separate groups included).
TEST_F(PolygonBuildingTest, EveryBoundedFaceOfAPlanarNetworkBecomesAPolygon) {
  unsigned seed = 777;
  const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  constexpr int kSide = 6;
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    CoverageBuilder local;
    std::vector<fpointrec*> nodes(kSide * kSide, nullptr);
    std::vector<int> component(kSide * kSide);
    for (int i = 0; i < kSide * kSide; ++i) component[i] = i;
    // Finds the representative of a group and shortens the path on the way back, so later lookups
    // are quick. It is a std::function because the lambda calls itself.
    const std::function<int(int)> root = [&](int i) { return component[i] == i ? i : component[i] = root(component[i]); };
    // Creates a node at its first use. Grid points without an edge thus never become nodes and do
    // not enter V or C.
    const auto node = [&](int i) {
      if (!nodes[i]) nodes[i] = local.Node(i % kSide, i / kSide);
      return nodes[i];
    };
    int edges = 0;
    for (int i = 0; i < kSide * kSide; ++i)
      for (const int j : {i + 1, i + kSide}) {
        // The first condition stops an edge from wrapping to the next row, as from 5 to 6; the
        // second stops it above the top row. A random number is drawn only for valid neighbours,
        // and about six in ten become arcs.
        if ((j == i + 1 && i % kSide == kSide - 1) || j >= kSide * kSide || next() % 10 >= 6) continue;
        local.Arc(node(i), node(j));
        ++edges;
        // Joins the two groups. If both ends are already in one group, the root is assigned to
        // itself and nothing changes.
        component[root(i)] = root(j);
      }
    int vertices = 0, groups = 0;
    for (int i = 0; i < kSide * kSide; ++i) {
      if (!nodes[i]) continue;
      ++vertices;
      // Exactly one member of a group is its own root, so this counts each group once.
      if (root(i) == i) ++groups;
    }
    feBuildPolygonsFromArcs(true, local.coverage);
    int polygons = 0;
    for (const fpolyrec* p = local.coverage->polygons.head->next; p; p = p->next) ++polygons;
    // A single unit square gives 4 - 4 + 1 = 1, and a spur on it adds one edge and one node, so
    // the result stays 1. Two separate squares give 8 - 8 + 2 = 2.
    EXPECT_EQ(polygons, edges - vertices + groups);
  }
}

}  // namespace
