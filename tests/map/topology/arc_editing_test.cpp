// Arc creation and its end checks, node merging, vertex insertion, node and vertex conversion and
// deletion of arcs and points.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "map/edit/ArcCreation.h"
#include "map/features/CoverageBuilder.h"
#include "map/features/PointLists.h"
#include "map/topology/FeatureDeletion.h"
#include "map/topology/NodeVertexConversion.h"
#include "map/topology/PolygonBuilding.h"
#include "platform/MessageBoxes.h"
#include "platform/RecordingUserInterface.h"

namespace {

class ArcEditingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    feResetCoverageList(nullptr, false);
    feResetPolygonBuildState();
  }
  static int VertexCount(const farcrec* a) { return CoverageBuilder::VertexCount(a); }
  RecordingUserInterface ui;
  CoverageBuilder b;
};

TEST_F(ArcEditingTest, NewArcEndChecks) {
  fpointrec* n1 = b.Node(0, 0);
  fpointrec* n2 = b.Node(1, 0);
  b.Arc(n1, n2);
  fpointrec* n3 = b.Node(0, 5);
  farcrec* bent = b.Arc(n3, b.Node(2, 5), {{1, 6}});
  fpointrec* bentVertex = bent->vertices->vertex;
  struct Case {
    const char* name;
    int count;
    const fpointrec* start;
    const fpointrec* end;
    const char* message;  // null: allowed
  };
  const Case cases[] = {
      {"free start", 2, nullptr, n1, nullptr},
      {"adjacent nodes", 2, n1, n2, "Error:  Cannot create arc from adjacent feature points."},
      {"adjacent nodes, other order", 2, n2, n1, "Error:  Cannot create arc from adjacent feature points."},
      {"nodes joined through vertices", 2, n3, bent->endNode, nullptr},
      {"node to first vertex of its arc", 2, n3, bentVertex, "Error:  Cannot create overlapping arcs."},
      {"vertex to the node", 2, bentVertex, n3, "Error:  Cannot create overlapping arcs."},
      {"zero length", 2, n3, n3, "Cannot create a zero length arc."},
      {"closed with one vertex", 3, n1, n1, "Cannot create a closed arc with one vertex."},
      {"closed with two vertices", 4, n1, n1, nullptr},
  };
  for (const Case& c : cases) {
    ui.messages.clear();
    EXPECT_EQ(feCheckNewArcEnds(b.coverage, c.count, c.start, c.end), c.message == nullptr) << c.name;
    ASSERT_EQ(ui.messages.size(), c.message ? 1u : 0u) << c.name;
    if (c.message) {
      EXPECT_EQ(ui.messages[0].text, c.message) << c.name;
    }
  }
}

TEST_F(ArcEditingTest, ArcsFromPointsAndBetweenNodes) {
  const Point3d five[] = {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 0, 0}, {0, 0, 0}};
  EXPECT_EQ(feCreateArcFromPoints(b.coverage, five, 1), nullptr);
  farcrec* arc = feCreateArcFromPoints(b.coverage, five, 5);
  ASSERT_NE(arc, nullptr);
  EXPECT_EQ(VertexCount(arc), 3);
  EXPECT_EQ(arc->vertices->next->vertex->x, 2.0);
  EXPECT_NE(arc->startNode, arc->endNode);
  fpointrec* a = b.Node(10, 0);
  fpointrec* c = b.Node(11, 0);
  EXPECT_NE(feCreateArcBetweenNodes(b.coverage, a, c), nullptr);
  EXPECT_EQ(feCreateArcBetweenNodes(b.coverage, c, a), nullptr);
  EXPECT_EQ(feCreateArcBetweenNodes(b.coverage, a, a), nullptr);
}

TEST_F(ArcEditingTest, MergingNodes) {
  // A straight arc to the target goes; an arc with vertices becomes a loop on the target.
  fpointrec* first = b.Node(0, 0);
  fpointrec* second = b.Node(1, 0);
  b.Arc(first, second);
  farcrec* bent = b.Arc(first, second, {{0.5, 1}});
  farcrec* other = b.Arc(b.Node(-1, 0), first);
  EXPECT_EQ(feMergeNodes(first, second), second);
  EXPECT_EQ(b.coverage->arcs.count, 2);
  EXPECT_EQ(bent->startNode, second);
  EXPECT_EQ(bent->endNode, second);
  EXPECT_EQ(other->endNode, second);
}

TEST_F(ArcEditingTest, InsertingVertices) {
  farcrec* arc = b.Arc(b.Node(0, 0, 0), b.Node(4, 0, 10));
  fpointrec* quarter = feInsertVertex(b.coverage, arc, 0, 1, 3, 99, true);
  ASSERT_NE(quarter, nullptr);
  EXPECT_DOUBLE_EQ(quarter->x, 1.0);
  EXPECT_DOUBLE_EQ(quarter->y, 0.0);
  EXPECT_DOUBLE_EQ(quarter->z, 2.5);
  // A point that projects onto the existing vertex gives that vertex.
  EXPECT_EQ(feInsertVertex(b.coverage, arc, 0, 1, 1, 0, true), quarter);
  EXPECT_EQ(VertexCount(arc), 1);
}

TEST_F(ArcEditingTest, SplitAndJoinAtPoints) {
  fpointrec* s = b.Node(0, 0);
  fpointrec* e = b.Node(4, 0);
  farcrec* arc = b.Arc(s, e, {{1, 0}, {2, 0}, {3, 0}});
  fpointrec* middle = arc->vertices->next->vertex;
  feToggleNodeVertex(middle, nullptr);
  ASSERT_NE(middle->info, nullptr);
  EXPECT_EQ(arc->endNode, middle);
  EXPECT_EQ(VertexCount(arc), 1);
  farcrec* piece = b.coverage->arcs.tail;
  EXPECT_EQ(piece->startNode, middle);
  EXPECT_EQ(piece->endNode, e);
  EXPECT_EQ(VertexCount(piece), 1);
  // Joining again restores one arc through the old node.
  feToggleNodeVertex(middle, nullptr);
  EXPECT_EQ(middle->info, nullptr);
  ASSERT_EQ(b.coverage->arcs.count, 1);
  farcrec* joined = b.coverage->arcs.head;
  ASSERT_EQ(VertexCount(joined), 3);
  std::vector<double> xs;
  for (const Point3d& p : feGetArcMpoints(joined)) xs.push_back(p.x);
  EXPECT_EQ(xs, (std::vector<double>{0, 1, 2, 3, 4}));
  // Nodes -> Vertices on a node with three arcs does nothing but unselect it.
  fpointrec* hub = b.Node(10, 0);
  for (double y : {1.0, 2.0, 3.0}) b.Arc(hub, b.Node(11, y));
  hub->selected = 1;
  feConvertSelectedNodesToVertices(b.coverage, nullptr);
  EXPECT_NE(hub->info, nullptr);
  EXPECT_EQ(hub->selected, 0);
}

TEST_F(ArcEditingTest, DeletingArcsAndPoints) {
  // Three arcs of a group: deleting one deletes the group, the others stay.
  {
    CoverageBuilder g;
    fpointrec* n[4] = {g.Node(0, 0), g.Node(1, 0), g.Node(2, 0), g.Node(3, 0)};
    farcrec* arcs[3] = {g.Arc(n[0], n[1]), g.Arc(n[1], n[2]), g.Arc(n[2], n[3])};
    for (farcrec* a : arcs) a->selected = 1;
    farcgrouprec* group = nullptr;
    feNewFeatureArcGroup(g.coverage, &group);
    ASSERT_NE(group, nullptr);
    for (farcrec* a : arcs) a->selected = 0;
    arcs[1]->selected = 1;
    feDeleteSelectedArcs(-1, g.coverage);
    EXPECT_EQ(g.coverage->arcs.count, 2);
    EXPECT_EQ(g.coverage->arcGroups.count, 0);
    EXPECT_EQ(g.coverage->arcGroups.head, nullptr);
  }
  // A selected node between two arcs leaves one arc without it.
  {
    CoverageBuilder g;
    fpointrec* mid = g.Node(1, 0);
    g.Arc(g.Node(0, 0), mid);
    g.Arc(mid, g.Node(2, 0));
    mid->selected = 1;
    feDeleteSelectedFeaturePoints(-1, g.coverage);
    ASSERT_EQ(g.coverage->arcs.count, 1);
    EXPECT_EQ(VertexCount(g.coverage->arcs.head), 0);
    EXPECT_EQ(g.coverage->nodes.count, 2);
  }
  // A selected node with three arcs: the first arc goes, the others move to its far end.
  {
    CoverageBuilder g;
    fpointrec* hub = g.Node(0, 0);
    std::vector<farcrec*> spokes;
    for (double x : {1.0, 2.0, 3.0}) spokes.push_back(g.Arc(hub, g.Node(x, 1)));
    hub->selected = 1;
    std::vector<farcrec*> atHub;
    feGetArcsAtNode(nullptr, atHub, hub);
    fpointrec* far = atHub[0]->endNode;
    feDeleteSelectedFeaturePoints(-1, g.coverage);
    ASSERT_EQ(g.coverage->arcs.count, 2);
    for (const farcrec* a = g.coverage->arcs.head; a; a = a->next) EXPECT_EQ(a->startNode, far);
  }
  // Deleting the only arc of a polygon deletes it; the universal polygon stays, rebuilt.
  {
    CoverageBuilder g;
    fpointrec* n = g.Node(0, 0);
    g.Arc(n, n, {{1, 0}, {1, 1}});
    ASSERT_EQ(feBuildPolygonsFromArcs(true, g.coverage), 1);
    ASSERT_EQ(g.coverage->polygons.count, 2);
    g.coverage->arcs.head->selected = 1;
    feDeleteSelectedArcs(-1, g.coverage);
    EXPECT_EQ(g.coverage->arcs.count, 0);
    EXPECT_EQ(g.coverage->nodes.count, 0);
    ASSERT_EQ(g.coverage->polygons.count, 1);
    EXPECT_EQ(g.coverage->polygons.head->id, 0);
    EXPECT_EQ(g.coverage->polygons.head->insideLoops, nullptr);
  }
}

// The Delete command on the selected records: an arc leaves its group first (the group keeps its
// other arcs), selected polygons go without their arcs, and with confirmation asked an arc that
// carries a polygon goes only after OK.
TEST_F(ArcEditingTest, DeleteCommandOnSelectedFeatures) {
  constexpr char kArcQuestion[] =
      "Are you sure you want to delete selected feature arcs (feature polygons attached to selected feature arcs "
      "will also be deleted)?";
  {
    CoverageBuilder g;
    fpointrec* n[4] = {g.Node(0, 0), g.Node(1, 0), g.Node(2, 0), g.Node(3, 0)};
    farcrec* arcs[3] = {g.Arc(n[0], n[1]), g.Arc(n[1], n[2]), g.Arc(n[2], n[3])};
    for (farcrec* a : arcs) a->selected = 1;
    farcgrouprec* group = nullptr;
    feNewFeatureArcGroup(g.coverage, &group);
    for (farcrec* a : arcs) a->selected = 0;
    arcs[1]->selected = 1;
    feDeleteSelectedFeatures(g.coverage, true);
    EXPECT_EQ(g.coverage->arcs.count, 2);
    ASSERT_EQ(g.coverage->arcGroups.count, 1);
    int members = 0;
    for (const farcgrouplink* link = g.coverage->arcGroups.head->arcLinks; link; link = link->next) ++members;
    EXPECT_EQ(members, 2);
    EXPECT_TRUE(ui.messages.empty()) << "no polygon on the arc: nothing to ask";
  }
  struct Case {
    const char* name;
    bool selectArc;
    int selectPolygons;  // how many of the two polygons, from the first
    int answer;          // 0: no question expected
    int arcsLeft;
    int polygonsLeft;    // the universal polygon included
  };
  const Case cases[] = {
      {"one polygon of two", false, 1, 0, 2, 2},
      {"both polygons", false, 2, 0, 2, 1},
      {"an arc on a polygon, Cancel", true, 0, IDCANCEL, 2, 3},
      {"an arc on a polygon, OK", true, 0, IDOK, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CoverageBuilder g;
    for (double x : {0.0, 5.0}) {
      fpointrec* n = g.Node(x, 0);
      g.Arc(n, n, {{x + 1, 0}, {x + 1, 1}});
    }
    ASSERT_EQ(feBuildPolygonsFromArcs(true, g.coverage), 1);
    ASSERT_EQ(g.coverage->polygons.count, 3);
    g.coverage->arcs.head->selected = c.selectArc ? 1 : 0;
    int toSelect = c.selectPolygons;
    for (fpolyrec* p = g.coverage->polygons.head->next; p && toSelect > 0; p = p->next, --toSelect) p->selected = 1;
    ui.messages.clear();
    if (c.answer) ui.queueAnswer(c.answer);

    feDeleteSelectedFeatures(g.coverage, true);
    EXPECT_EQ(ui.messageTexts(), c.answer ? std::vector<std::string>{kArcQuestion} : std::vector<std::string>{});
    EXPECT_EQ(g.coverage->arcs.count, c.arcsLeft);
    EXPECT_EQ(g.coverage->polygons.count, c.polygonsLeft);
    EXPECT_EQ(g.coverage->polygons.head->id, 0);
  }
}

// Each Group command takes the selected arcs, so one arc can be in two groups; deleting, splitting
// or joining it keeps both groups right and leaves no group naming an arc that is gone.
TEST_F(ArcEditingTest, AnArcInTwoGroups) {
  enum class Change { DeleteArc, SplitArc, JoinAtNode };
  struct Case {
    const char* name;
    Change change;
    int groupsLeft;
    int membersEach;  // of every group left
  };
  const Case cases[] = {
      {"deleting the arc deletes both its groups", Change::DeleteArc, 0, 0},
      {"splitting it puts the new piece in both", Change::SplitArc, 2, 3},
      {"joining it away takes it out of both", Change::JoinAtNode, 2, 1},
  };
  for (const Case& c : cases) {
    CoverageBuilder g;
    fpointrec* mid = g.Node(1, 0);
    farcrec* shared = g.Arc(g.Node(0, 0), mid, {{0.5, 0.5}});
    g.Arc(mid, g.Node(2, 0));  // linked at mid after the shared arc, so a join keeps this one
    farcrec* others[2] = {g.Arc(g.Node(0, 5), g.Node(1, 5)), g.Arc(g.Node(0, 7), g.Node(1, 7))};
    for (farcrec* other : others) {
      shared->selected = other->selected = 1;
      farcgrouprec* group = nullptr;
      feNewFeatureArcGroup(g.coverage, &group);
      ASSERT_NE(group, nullptr) << c.name;
      shared->selected = other->selected = 0;
    }
    if (c.change == Change::DeleteArc) feDeleteFeatureArc(g.coverage, shared, false);
    if (c.change == Change::SplitArc) feToggleNodeVertex(shared->vertices->vertex, nullptr);
    if (c.change == Change::JoinAtNode) feToggleNodeVertex(mid, nullptr);
    EXPECT_EQ(g.coverage->arcGroups.count, c.groupsLeft) << c.name;
    std::vector<const farcrec*> live;
    for (const farcrec* a = g.coverage->arcs.head; a; a = a->next) live.push_back(a);
    for (const farcgrouprec* group = g.coverage->arcGroups.head; group; group = group->next) {
      int members = 0;
      for (const farcgrouplink* link = group->arcLinks; link; link = link->next, ++members)
        EXPECT_NE(std::find(live.begin(), live.end(), link->arc), live.end()) << c.name;
      EXPECT_EQ(members, c.membersEach) << c.name;
    }
  }
}

TEST_F(ArcEditingTest, DuplicateAndDegenerateArcs) {
  fpointrec* a = b.Node(0, 0);
  fpointrec* c = b.Node(1, 0);
  b.Arc(a, c);
  b.Arc(c, a);  // the same straight arc drawn the other way
  b.Arc(a, c, {{0.5, 1}});
  b.Arc(a, c, {{0.5, 1}});  // coincident vertices but other records: no duplicate
  feRemoveDuplicateArcs(b.coverage, false);
  EXPECT_EQ(b.coverage->arcs.count, 3);
  fpointrec* loopNode = b.Node(5, 5);
  b.Arc(loopNode, loopNode);
  b.Arc(loopNode, loopNode, {{6, 6}});
  EXPECT_TRUE(feRemoveDegenerateArcsAndEmptyPolygons(b.coverage));
  EXPECT_EQ(b.coverage->arcs.count, 4);
  ASSERT_NE(b.coverage->polygons.head, nullptr);
  EXPECT_EQ(b.coverage->polygons.head->id, 0);
}

}  // namespace
