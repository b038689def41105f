// Coverages, their feature ids and the coverage list: creation, the id rules of the allocators, the
// sorts and the look-ups.
#include <gtest/gtest.h>

#include <vector>

#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "map/features/CoverageBuilder.h"
#include "map/features/FeatureSorts.h"
#include "platform/RecordingUserInterface.h"

namespace {

// Gives each test an empty project tree and an empty coverage list. Both are global and outlive a
// single test, as does the feature id counter, so tests that expect ids from 1 depend on this
// reset.
class CoverageRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ptResetTree();
    // With false no default coverage is made, so the list really starts at count 0. The reset also
    // restarts the counter for point and node ids.
    feResetCoverageList(nullptr, false);
  }
  void TearDown() override {
    // Listed coverages can point to tree items, so they are freed while the tree still stands.
    CoverageBuilder::FreeCoverageList();
    ptResetTree();
  }
  RecordingUserInterface ui;
};

// Works for a list whose records carry their id directly (arcs, polygons, groups). Points keep
// theirs in info and don't fit. It follows next only, so tail and prev need their own checks.
template <typename List>
std::vector<int> idsOf(const List& list) {
  std::vector<int> ids;
  for (auto* r = list.head; r; r = r->next) ids.push_back(r->id);
  return ids;
}

// Arcs with the given ids in that order, as a reader leaves them before sorting.
void setArcIds(CoverageBuilder& b, const std::vector<int>& ids) {
  // All arcs are made before an id is overwritten, so the allocator doesn't see a half-written
  // sequence.
  for (std::size_t i = 0; i < ids.size(); ++i) b.Arc(nullptr, nullptr);
  int i = 0;
  // Needs a coverage without arcs at the start: one more arc than ids would read past the end of
  // the vector.
  for (farcrec* a = b.coverage->arcs.head; a; a = a->next) a->id = ids[i++];
}

TEST_F(CoverageRecordsTest, ANewCoverageHasOnlyItsUniversalPolygonAndItsDefaults) {
  CoverageBuilder b;
  EXPECT_EQ(b.coverage->name, "new coverage");
  EXPECT_EQ(b.coverage->visible, 1);
  // The universal polygon counts as a record, so a coverage without real polygons has a count of
  // 1, not 0.
  EXPECT_EQ(b.coverage->polygons.count, 1);
  ASSERT_NE(b.coverage->polygons.head, nullptr);
  EXPECT_EQ(b.coverage->polygons.head->id, 0);
  EXPECT_EQ(b.coverage->polygons.head, b.coverage->polygons.tail);
  EXPECT_EQ(b.coverage->polygons.head->outside, nullptr);
  EXPECT_EQ(b.coverage->number, 0) << "a coverage in no list has no number";
}

struct IdCase {
  const char* name;
  std::vector<int> ids;  // existing ids, in list order
  // The list's idGap flag before the new record; it tells the allocator that a hole may exist and
  // is worth a search.
  bool gap;
  std::vector<int> after;  // the list's ids after one new record
  bool gapAfter;
};
// GoogleTest finds this through the argument's namespace and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const IdCase& c, std::ostream* os) { *os << c.name; }

class ArcIds : public CoverageRecordsTest, public ::testing::WithParamInterface<IdCase> {};

TEST_P(ArcIds, TheNewArcTakesTheLowestHoleOrGoesPastTheEnd) {
  const IdCase& c = GetParam();
  CoverageBuilder b;
  setArcIds(b, c.ids);
  // Set after the arcs exist, because making them runs the allocator, which may change the flag.
  b.coverage->arcs.idGap = c.gap;
  farcrec* arc = b.Arc(nullptr, nullptr);
  // Compares order as well as values: a filled hole goes to its sorted place, so 1, 2, 4 takes the
  // 3 between 2 and 4, not at the end.
  EXPECT_EQ(idsOf(b.coverage->arcs), c.after);
  // A successful fill leaves the flag set even when it closed the last hole, as with 1, 2, 4. The
  // search that finds nothing, as in 1, 2, 3, 4, clears it and goes on to 5.
  EXPECT_EQ(b.coverage->arcs.idGap, c.gapAfter);
  EXPECT_EQ(b.coverage->arcs.count, static_cast<int>(c.after.size()));
  EXPECT_EQ(b.coverage->arcs.tail->id, c.after.back());
  // The list stays walkable backwards from its tail.
  std::vector<int> backwards;
  for (farcrec* a = b.coverage->arcs.tail; a; a = a->prev) backwards.insert(backwards.begin(), a->id);
  EXPECT_EQ(backwards, c.after);
  EXPECT_EQ(arc->props.beginLayer, 1);
  EXPECT_EQ(arc->props.factor, 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Allocation, ArcIds,
    ::testing::Values(IdCase{"HoleInTheMiddle", {1, 2, 4}, true, {1, 2, 3, 4}, true},
                      IdCase{"NoHoleLeft", {1, 2, 3, 4}, true, {1, 2, 3, 4, 5}, false},
                      IdCase{"HoleAtTheStart", {2, 3}, true, {1, 2, 3}, true},
                      IdCase{"EmptyWithGap", {}, true, {1}, true},
                      IdCase{"NoGap", {1, 2}, false, {1, 2, 3}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike arcs, polygons number from 0 and the flag is cleared by the very fill that closes the
// last hole: 0, 1, 3 takes 2 and ends with flag 0.
TEST_F(CoverageRecordsTest, PolygonIdsFillHolesFromZeroAndClearTheGapWhenNoneRemains) {
  const struct {
    std::vector<int> ids;  // after the universal polygon's 0
    std::vector<int> after;
  } cases[] = {{{1, 3}, {0, 1, 2, 3}}, {{1}, {0, 1, 2}}};
  for (const auto& c : cases) {
    CoverageBuilder b;
    for (int id : c.ids) {
      fpolyrec* p = nullptr;
      feNewFeaturePoly(b.coverage, &p);
      p->id = id;
    }
    // The ids were written directly and no sort has run, so the flag has to be set by hand.
    b.coverage->polygons.idGap = 1;
    fpolyrec* p = nullptr;
    // The return value is the new count, with the universal polygon included: 0, 1, 2, 3 gives 4.
    EXPECT_EQ(feNewFeaturePoly(b.coverage, &p), static_cast<int>(c.after.size()));
    EXPECT_EQ(idsOf(b.coverage->polygons), c.after);
    EXPECT_EQ(b.coverage->polygons.idGap, 0);
    EXPECT_EQ(b.coverage->polygons.tail->id, c.after.back());
  }
}

TEST_F(CoverageRecordsTest, SortedPolygonsWithAHoleGiveTheNextPolygonThatHole) {
  CoverageBuilder b;
  fpolyrec* p = nullptr;
  feNewFeaturePoly(b.coverage, &p);
  p->id = 2;
  ASSERT_TRUE(feSortFeaturePolys(&b.coverage->polygons));
  // Here the sort itself finds the hole between 0 and 2 and sets the flag that the next allocation
  // reads.
  EXPECT_EQ(b.coverage->polygons.idGap, 1);
  feNewFeaturePoly(b.coverage, &p);
  EXPECT_EQ(idsOf(b.coverage->polygons), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(b.coverage->polygons.head->id, 0);
}

TEST_F(CoverageRecordsTest, GroupsFillHolesAndHoldTheSelectedArcs) {
  CoverageBuilder b;
  farcrec* a1 = b.Arc(nullptr, nullptr);
  b.Arc(nullptr, nullptr);
  farcrec* a3 = b.Arc(nullptr, nullptr);
  farcgrouprec* g = nullptr;
  feNewFeatureArcGroup(b.coverage, &g);
  EXPECT_EQ(g->arcLinks, nullptr) << "no arc selected";
  a1->selected = a3->selected = 1;
  feNewFeatureArcGroup(b.coverage, &g);
  feNewFeatureArcGroup(b.coverage, &g);
  // Groups 1, 2 and 3 have no hole, so the search comes up empty, the new group gets 4 and the
  // flag is cleared.
  b.coverage->arcGroups.idGap = 1;
  feNewFeatureArcGroup(b.coverage, &g);
  EXPECT_EQ(idsOf(b.coverage->arcGroups), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(b.coverage->arcGroups.idGap, 0);
  // Members in reverse arc order, each marked as grouped.
  ASSERT_NE(g->arcLinks, nullptr);
  EXPECT_EQ(g->arcLinks->arc, a3);
  EXPECT_EQ(g->arcLinks->next->arc, a1);
  // Stays 1 after several groups were made with this arc selected: a mark, not a count of groups.
  EXPECT_EQ(a1->grouped, 1);
}

TEST_F(CoverageRecordsTest, PointAndNodeIdsComeFromOneCounterForAllCoverages) {
  CoverageBuilder first, second;
  fpointrec* a = first.Node(0, 0);
  fpointrec* p = second.Point('p', 1, 1);
  fpointrec* b = second.Node(2, 2);
  // A vertex gets no info record and takes no id, so the counter stays at 3, yet it shares the
  // nodes list with the nodes.
  fpointrec* v = first.Point('v', 3, 3);
  EXPECT_EQ(a->info->id, 1);
  EXPECT_EQ(p->info->id, 2);
  EXPECT_EQ(b->info->id, 3);
  EXPECT_EQ(feNodeIdCounter, 3);
  EXPECT_EQ(v->info, nullptr);
  EXPECT_EQ(p->type, 'p');
  EXPECT_EQ(second.coverage->points.head, p);
  EXPECT_EQ(second.coverage->nodes.head, b);
  EXPECT_EQ(first.coverage->nodes.head, v) << "new records go to the front";
  EXPECT_EQ(first.coverage->nodes.count, 2);
}

TEST_F(CoverageRecordsTest, ANodeTurnedVertexMarksTheListUnsortedOnlyWhenANodeFollows) {
  CoverageBuilder b;
  fpointrec* older = b.Node(0, 0);
  fpointrec* newer = b.Node(1, 1);  // at the front, older after it
  // The list is newer, older. A vertex at the end still satisfies the order of nodes first and
  // vertices last, so no sort is due.
  ASSERT_TRUE(feSetFeaturePointType(&b.coverage->nodes, older, 'v'));
  EXPECT_EQ(b.coverage->nodes.unsorted, 0) << "the last node of the list";
  EXPECT_EQ(older->info, nullptr);
  // Turning back into a node doesn't restore id 1; the record moves to the front and draws a new
  // id.
  ASSERT_TRUE(feSetFeaturePointType(&b.coverage->nodes, older, 'n'));
  EXPECT_EQ(b.coverage->nodes.head, older);
  EXPECT_EQ(older->info->id, 3) << "a new id from the counter";
  ASSERT_TRUE(feSetFeaturePointType(&b.coverage->nodes, older, 'v'));
  // Now the vertex stands before newer, which is a node, and that breaks the order. The record
  // isn't moved; the list is only marked.
  EXPECT_EQ(b.coverage->nodes.unsorted, 1);
  EXPECT_EQ(newer->prev, older);
}

TEST_F(CoverageRecordsTest, ArcSortsRecomputeTheGap) {
  const struct {
    std::vector<int> ids;
    std::vector<int> sorted;
    unsigned char gap;
  } cases[] = {{{7, 5, 6}, {5, 6, 7}, 0}, {{5}, {5}, 1}, {{1}, {1}, 0}, {{4, 1, 2}, {1, 2, 4}, 1}};
  for (const auto& c : cases) {
    CoverageBuilder b;
    setArcIds(b, c.ids);
    b.coverage->arcs.count = 99;  // the sort recounts
    ASSERT_TRUE(feSortFeatureArcs(&b.coverage->arcs));
    EXPECT_EQ(idsOf(b.coverage->arcs), c.sorted);
    EXPECT_EQ(b.coverage->arcs.idGap, c.gap);
    EXPECT_EQ(b.coverage->arcs.count, static_cast<int>(c.sorted.size()));
    EXPECT_EQ(b.coverage->arcs.tail->id, c.sorted.back());
    EXPECT_EQ(b.coverage->arcs.head->prev, nullptr);
  }
}

TEST_F(CoverageRecordsTest, PointSortPutsNodesInIdOrderAndVerticesLast) {
  CoverageBuilder b;
  fpointrec* v1 = b.Point('v', 0, 0);
  fpointrec* n7 = b.Node(0, 0);
  fpointrec* v2 = b.Point('v', 0, 0);
  fpointrec* n3 = b.Node(0, 0);
  n7->info->id = 7;
  n3->info->id = 3;
  ASSERT_TRUE(feSortFeaturePoints(&b.coverage->nodes));
  std::vector<fpointrec*> order;
  for (fpointrec* p = b.coverage->nodes.head; p; p = p->next) order.push_back(p);
  ASSERT_EQ(order.size(), 4u);
  EXPECT_EQ(order[0], n3);
  EXPECT_EQ(order[1], n7);
  // The order among vertices isn't fixed, so both are accepted.
  EXPECT_TRUE((order[2] == v1 && order[3] == v2) || (order[2] == v2 && order[3] == v1));
  EXPECT_EQ(order[3]->next, nullptr);
  EXPECT_EQ(order[1]->prev, n3);

  // A count of 0 leaves the list as it is.
  b.coverage->nodes.count = 0;
  fpointrec* head = b.coverage->nodes.head;
  // Id 1 would put n7 before n3 in a real sort, so an unchanged head proves that the list wasn't
  // touched. The call still reports success.
  n7->info->id = 1;
  EXPECT_TRUE(feSortFeaturePoints(&b.coverage->nodes));
  EXPECT_EQ(b.coverage->nodes.head, head);
}

TEST_F(CoverageRecordsTest, CoveragesInAListHaveDistinctNumbersAndAreFoundExactly) {
  for (int i = 0; i < 3; ++i) {
    coveragerec* c = nullptr;
    feNewFeatureCoverage(&c, &feCoverageList, false, nullptr);
  }
  ASSERT_EQ(feCoverageList.count, 3);
  coveragerec* first = feCoverageList.head;
  coveragerec* last = first->next->next;
  // The first two keep the same name, so the look-up of "new coverage" below also shows that the
  // first match in list order wins.
  last->name = "default coverage";
  EXPECT_NE(first->number, 0);
  EXPECT_NE(first->number, first->next->number);
  EXPECT_NE(first->next->number, last->number);
  EXPECT_NE(first->number, last->number);
  EXPECT_EQ(feFindCoverageByNumber(last->number, nullptr), last);
  EXPECT_EQ(feFindCoverageByGuid(first->next->guid, nullptr), first->next);
  EXPECT_EQ(feFindCoverageByName("default coverage", nullptr), last);
  // Names are compared with case, and a miss gives null.
  EXPECT_EQ(feFindCoverageByName("Default Coverage", nullptr), nullptr);
  EXPECT_EQ(feFindCoverageByName("new coverage", nullptr), first);
  EXPECT_TRUE(feCoveragesExist());
}

TEST_F(CoverageRecordsTest, ResetWithADefaultCoverageMakesItActiveUnderTheMapRootAndRestartsIds) {
  CoverageBuilder other;
  // Uses up an id, so that the 1 expected further down can only come from a restarted counter.
  other.Node(0, 0);
  feResetCoverageList(nullptr, true);
  coveragerec* made = feGetActiveCoverage();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(feCoverageList.head, made);
  EXPECT_EQ(made->name, "default coverage");
  ASSERT_NE(made->treeItem, nullptr);
  EXPECT_EQ(ptGetParentItem(made->treeItem), ptGetRootItem(SLOT_MAP));
  EXPECT_EQ(ptGetItemText(made->treeItem), "default coverage");
  EXPECT_TRUE(ptIsActiveItem(made->treeItem));
  fpointrec* p = nullptr;
  feNewFeaturePoint(made, &p, 'p', nullptr);
  EXPECT_EQ(p->info->id, 1);

  feResetCoverageList(nullptr, false);
  EXPECT_EQ(feGetActiveCoverage(), nullptr);
  // The last reset emptied the list without freeing this coverage, so TearDown can't reach it and
  // the test frees it here.
  CoverageBuilder::Free(made);
}

TEST_F(CoverageRecordsTest, ExtentsCountNodesAndVerticesAndAreAbsentWithoutPoints) {
  CoverageBuilder b;
  Point3d min{7, 7, 7}, max{8, 8, 8};
  EXPECT_FALSE(b.coverage->GetExtents(min, max));
  // A failed call leaves the caller's values as they were.
  EXPECT_EQ(min.x, 7.0);
  // The vertex alone supplies the smallest x (-3) and the largest y (9), while the nodes supply
  // the z range from -2 to 1.
  b.Arc(b.Node(0, 5, 1), b.Node(4, 1, -2), {{-3, 9}});
  ASSERT_TRUE(b.coverage->GetExtents(min, max));
  EXPECT_EQ(min.x, -3.0);
  EXPECT_EQ(max.y, 9.0);
  EXPECT_EQ(min.z, -2.0);
  EXPECT_EQ(max.z, 1.0);
}

}  // namespace
