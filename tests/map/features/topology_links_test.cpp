// The links between nodes, arcs, vertices and polygon loops; arc groups; arc point sequences.
#include <gtest/gtest.h>

#include <vector>

#include "map/features/CoverageBuilder.h"
#include "map/features/PointLists.h"
#include "platform/RecordingUserInterface.h"

namespace {

// Builds small networks of nodes and arcs through a CoverageBuilder, calls the feature routines
// directly and checks the pointers they leave behind: node link lists, vertex chains, side
// records, group lists and the vertex index. No running program is involved; ui and b are made
// anew for every test, while the coverage list is shared state and is therefore reset in SetUp.
// Two helpers flatten an arc into a value that can be compared, so a change can be held against
// the state before it.
class TopologyLinksTest : public ::testing::Test {
 protected:
  void SetUp() override { feResetCoverageList(nullptr, false); }
  RecordingUserInterface ui;
  CoverageBuilder b;
};

// Everything feReverseArc touches, for comparing an arc before and after.
struct ArcShape {
  fpointrec* start;
  fpointrec* end;
  std::vector<fpointrec*> vertices;  // walked forward through next
  std::vector<fpointrec*> backwards;  // walked back through prev from the last entry
  unsigned char directions[2];
  fpolyrec* polygons[2];
  // How often the arc stands in the link list of its start node and of its end node: 1 and 1 for
  // an open arc, 2 and 2 for a closed one, because both walks then go through the same list.
  int startLinks, endLinks;
  // Pointers compare by address, so two equal shapes hold the very same records and not just
  // points at equal coordinates.
  bool operator==(const ArcShape&) const = default;
};

// Counts through the whole list instead of stopping at the first hit. The node needs its info
// record, which is read unchecked.
int linksTo(const fpointrec* node, const farcrec* arc) {
  int n = 0;
  for (const farcnodelink* l = node->info->arcLinks; l; l = l->next) n += l->arc == arc;
  return n;
}

ArcShape shapeOf(const farcrec* arc) {
  ArcShape s{arc->startNode, arc->endNode, {}, {}, {arc->side1.direction, arc->side2.direction},
             {arc->side1.polygon, arc->side2.polygon}, linksTo(arc->startNode, arc), linksTo(arc->endNode, arc)};
  // Stays null for an arc without vertices; the backward walk is then skipped and both lists are
  // empty.
  const fvertexlink* last = nullptr;
  for (const fvertexlink* l = arc->vertices; l; l = l->next) s.vertices.push_back(l->vertex), last = l;
  // Putting each vertex in front gives forward order again, so a sound chain yields backwards
  // equal to vertices and a broken prev link shows as a shorter or different list.
  for (; last; last = last->prev) s.backwards.insert(s.backwards.begin(), last->vertex);
  return s;
}

TEST_F(TopologyLinksTest, ReversingAnArcTwiceRestoresItExactly) {
  fpointrec* a = b.Node(0, 0);
  fpointrec* c = b.Node(3, 0);
  farcrec* arc = b.Arc(a, c, {{1, 1}, {2, 1}, {2.5, 0.5}});
  fpolyrec* left = b.Polygon({{arc, false}});
  fpolyrec* right = b.Polygon({{arc, true}});
  const ArcShape before = shapeOf(arc);

  feReverseArc(arc);
  const ArcShape reversed = shapeOf(arc);
  EXPECT_EQ(reversed.start, c);
  EXPECT_EQ(reversed.end, a);
  EXPECT_EQ(reversed.vertices, std::vector<fpointrec*>(before.vertices.rbegin(), before.vertices.rend()));
  EXPECT_EQ(reversed.backwards, reversed.vertices) << "prev links run back along the reversed list";
  // Each side keeps its place and its polygon while the direction flips: the loop of left now
  // passes the turned arc against its run and still covers the same ground.
  EXPECT_EQ(reversed.directions[0], kSideAgainst);
  EXPECT_EQ(reversed.directions[1], kSideAlong);
  EXPECT_EQ(reversed.polygons[0], left);
  EXPECT_EQ(reversed.polygons[1], right);

  feReverseArc(arc);
  EXPECT_EQ(shapeOf(arc), before);
}

TEST_F(TopologyLinksTest, ReversingAnArcWithAFreeSideGivesThatSideDirectionZero) {
  farcrec* arc = b.Arc(b.Node(0, 0), b.Node(1, 0));
  b.Polygon({{arc, false}});
  feReverseArc(arc);
  EXPECT_EQ(arc->side1.direction, kSideAgainst);
  // No polygon uses side2, yet a reversal is expected to write kSideAlong there, not kSideFree.
  EXPECT_EQ(arc->side2.direction, kSideAlong);
}

TEST_F(TopologyLinksTest, AClosedArcStandsTwiceAtItsNodeAndIsFoundOnce) {
  fpointrec* a = b.Node(0, 0);
  farcrec* loop = b.Arc(a, a, {{1, 0}, {1, 1}});
  EXPECT_EQ(linksTo(a, loop), 2);
  feReverseArc(loop);
  EXPECT_EQ(linksTo(a, loop), 2);
  std::vector<farcrec*> arcs;
  // The node's list holds two entries for the one arc, so the collector has to skip the repeat.
  EXPECT_EQ(feGetArcsAtNode(nullptr, arcs, a), 1);
  EXPECT_EQ(feFindArcBetweenNodes(a, a), loop);
  feUnlinkArcFromNode(a, loop);
  EXPECT_EQ(a->info->arcLinks, nullptr) << "both entries go at once";
}

TEST_F(TopologyLinksTest, RemovingAnArcTakesAllItsSidesAndFreesAHoleItFormedAlone) {
  const std::vector<farcrec*> outer = b.Ring({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
  fpointrec* inner = b.Node(5, 5);
  farcrec* island = b.Arc(inner, inner, {{6, 5}, {6, 6}});
  // A dangling arc inside the polygon: the loop runs along it and back.
  fpointrec* tip = b.Node(2, 2);
  farcrec* dangle = b.Arc(outer[0]->startNode, tip);
  // The dangling arc gives two sides, one for each direction, in front of the four of the ring, so
  // the loop has six.
  std::vector<LoopArc> outside{{dangle, false}, {dangle, true}};
  for (farcrec* a : outer) outside.push_back({a, false});
  fpolyrec* p = b.Polygon(outside, {{{island, false}}});

  // The island is the only side of its loop, so the loop record has to go with it and not stay
  // behind empty.
  feRemoveArcFromPolygon(p, island);
  EXPECT_EQ(p->insideLoops, nullptr);
  EXPECT_EQ(island->side1.polygon, nullptr);
  EXPECT_EQ(island->side1.direction, kSideFree);

  feRemoveArcFromPolygon(p, dangle);
  std::vector<farcrec*> loop;
  for (const farcsiderec* s = p->outside; s; s = s->next) loop.push_back(s->arc);
  // Both sides of the dangling arc are gone and the ring keeps its order. They stood first, so
  // p->outside itself had to move on.
  EXPECT_EQ(loop, outer);
}

TEST_F(TopologyLinksTest, TheVertexIndexAnswersAndAWalkFindsWhatItLacks) {
  farcrec* first = b.Arc(b.Node(0, 0), b.Node(1, 0), {{0.5, 0.5}});
  farcrec* second = b.Arc(b.Node(2, 0), b.Node(3, 0), {{2.5, 0.5}});
  fpointrec* v = second->vertices->vertex;
  feBuildVertexArcIndex(b.coverage);
  EXPECT_EQ(feLookUpVertexArc(b.coverage, v), second);
  // Taking the entry out forces the next search to walk the arcs from the head, past first, to
  // second.
  b.coverage->vertexArcIndex->erase(v);
  EXPECT_EQ(feFindArcOfVertex(b.coverage->arcs.head, v, false), second);
  // A wrong entry on purpose: v belongs to second. With false the search believes the index and
  // answers first; with true it passes the index over and finds second.
  feIndexVertex(b.coverage, v, first);
  EXPECT_EQ(feFindArcOfVertex(b.coverage->arcs.head, v, false), first);
  EXPECT_EQ(feFindArcOfVertex(b.coverage->arcs.head, v, true), second);
  feDropVertexArcIndex(b.coverage);
  EXPECT_FALSE(b.coverage->HasVertexArcIndex());
}

TEST_F(TopologyLinksTest, ASplitPieceJoinsItsGroupBesideThePieceItCameFrom) {
  // a1 - a2 - a3 chained through shared nodes; a4 hangs at a3's far end, a5 at a1's free end.
  fpointrec* n[5] = {b.Node(0, 0), b.Node(1, 0), b.Node(2, 0), b.Node(3, 0), b.Node(4, 0)};
  farcrec* a1 = b.Arc(n[0], n[1]);
  farcrec* a2 = b.Arc(n[1], n[2]);
  farcrec* a3 = b.Arc(n[2], n[3]);
  farcrec* a4 = b.Arc(n[3], n[4]);
  farcrec* a5 = b.Arc(n[0], b.Node(-1, 0));
  const auto members = [](const farcgrouprec* g) {
    std::vector<farcrec*> arcs;
    for (const farcgrouplink* l = g->arcLinks; l; l = l->next) arcs.push_back(l->arc);
    return arcs;
  };
  const auto groupOf = [&](std::vector<farcrec*> arcs) {
    farcgrouprec* g = nullptr;
    feNewFeatureArcGroup(b.coverage, &g);
    // Links are pushed at the front, so going through the arcs backwards leaves the list in the
    // order given. No arc is marked selected here, so the group holds only these links.
    for (auto it = arcs.rbegin(); it != arcs.rend(); ++it) g->arcLinks = new farcgrouplink{*it, g->arcLinks};
    return g;
  };
  farcgrouprec* chain = groupOf({a1, a2, a3});
  // The member comes first in the call, the new arc second. a3 is last and touches a2 before it,
  // so a4 goes behind.
  ASSERT_EQ(feAddArcToGroup(a3, a4, chain), 1);
  EXPECT_EQ(members(chain), (std::vector<farcrec*>{a1, a2, a3, a4}));
  farcgrouprec* pair = groupOf({a1, a2});
  ASSERT_EQ(feAddArcToGroup(a1, a5, pair), 1);
  EXPECT_EQ(members(pair), (std::vector<farcrec*>{a5, a1, a2})) << "a1 touches a2: the new piece goes first";
  // A lone member has no neighbour to show a direction; the new arc then goes behind it.
  farcgrouprec* single = groupOf({a2});
  ASSERT_EQ(feAddArcToGroup(a2, a5, single), 1);
  EXPECT_EQ(members(single), (std::vector<farcrec*>{a2, a5}));
  EXPECT_EQ(feAddArcToGroup(a4, a5, single), 0) << "not a member";

  farcgrouprec* found = nullptr;
  EXPECT_TRUE(feFindArcGroupOfArc(a5, &found, b.coverage));
  // a5 is now in pair and in single; the group made earlier is the one found.
  EXPECT_EQ(found, pair);
}

TEST_F(TopologyLinksTest, RemovingTheOnlyMemberDeletesTheGroup) {
  farcrec* a = b.Arc(b.Node(0, 0), b.Node(1, 0));
  farcrec* other = b.Arc(b.Node(5, 0), b.Node(6, 0));
  a->selected = 1;
  farcgrouprec* only = nullptr;
  feNewFeatureArcGroup(b.coverage, &only);
  // A new group takes the arcs marked at that moment, so the mark of a is removed before the
  // second group is made.
  a->selected = 0;
  other->selected = 1;
  farcgrouprec* last = nullptr;
  feNewFeatureArcGroup(b.coverage, &last);
  ASSERT_EQ(b.coverage->arcGroups.count, 2);

  EXPECT_TRUE(feRemoveArcFromGroup(a, only));
  // The group is deleted with its last member, and the caller's pointer is cleared so that it
  // cannot be used again.
  EXPECT_EQ(only, nullptr);
  EXPECT_EQ(b.coverage->arcGroups.count, 1);
  EXPECT_EQ(b.coverage->arcGroups.head, last);
  EXPECT_EQ(b.coverage->arcGroups.idGap, 1) << "a group followed the deleted one";
  farcgrouprec* found = nullptr;
  EXPECT_FALSE(feFindArcGroupOfArc(a, &found, b.coverage));
  EXPECT_EQ(found, nullptr);

  feDeleteArcGroup(b.coverage, last);
  EXPECT_EQ(last, nullptr);
  EXPECT_EQ(other->grouped, 0);
  EXPECT_EQ(b.coverage->arcGroups.count, 0);
}

TEST_F(TopologyLinksTest, AnArcsPointSequenceRunsFromStartToEnd) {
  fpointrec* start = b.Node(0, 0);
  fpointrec* end = b.Node(4, 0);
  farcrec* arc = b.Arc(start, end, {{1, 1}, {2, 1}, {3, 1}});
  // Seven old entries, more than the 1 + 3 + 1 = 5 points of the arc, show that the vector is cut
  // to the result and not just overwritten or added to.
  std::vector<fpointrec*> points{end, end, end, end, end, end, end};
  int count = 0;
  feGetArcFpointVector(arc, points, &count);
  ASSERT_EQ(count, 5);
  ASSERT_EQ(points.size(), 5u);
  EXPECT_EQ(points.front(), start);
  EXPECT_EQ(points[1]->x, 1.0);
  EXPECT_EQ(points[3]->x, 3.0);
  EXPECT_EQ(points.back(), end);
  EXPECT_EQ(feGetArcMpoints(b.Arc(start, end)).size(), 2u);
}

}  // namespace
