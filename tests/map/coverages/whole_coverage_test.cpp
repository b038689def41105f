// Whole coverages: deleted out of their list, joined into a new coverage by the merge, and copied.
#include <gtest/gtest.h>

#include <vector>

#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "map/coverages/CoverageAppend.h"
#include "map/coverages/CoverageCopy.h"
#include "map/coverages/CoverageDeletion.h"
#include "map/edit/CoverageMergeCommand.h"
#include "map/features/CoverageBuilder.h"
#include "map/features/CoverageTreeItem.h"
#include "map/features/FeatureSorts.h"
#include "map/topology/PolygonBuilding.h"
#include "platform/RecordingUserInterface.h"

namespace {

// Works on the program's own coverage list and tree, so that each test can check the list, the
// active coverage and the tree entries together.
class WholeCoverageTest : public ::testing::Test {
 protected:
  // Runs after each test because the list, the active coverage and the tree are program-wide. The
  // coverages go before the tree that holds their entries.
  void TearDown() override {
    feDeleteAllCoverages(nullptr);
    feResetCoverageList(nullptr, false);
    ptResetTree();
  }
  // Puts the new coverage at the end of the program's list, with a tree entry. Tests rely on that
  // order when they look for the first remaining or the newest coverage.
  static coveragerec* listed(const char* name) {
    coveragerec* c = nullptr;
    feNewFeatureCoverage(&c, &feCoverageList, true, nullptr);
    c->SetName(name);
    return c;
  }
  // The id given at creation is overwritten to build numberings with gaps. The caller must keep
  // the ids unique within one coverage.
  static fpointrec* node(coveragerec* c, double x, double y, int id) {
    fpointrec* p = nullptr;
    const Point3d at{x, y, 0.0};
    feNewFeaturePoint(c, &p, 'n', &at);
    p->info->id = id;
    return p;
  }
  static farcrec* arc(coveragerec* c, fpointrec* a, fpointrec* b) {
    farcrec* made = nullptr;
    feNewFeatureArc(c, &made);
    // Both ends must be set before the link step, which enters the arc at the nodes it finds
    // there.
    made->startNode = a, made->endNode = b;
    feLinkArcToNodes(made);
    return made;
  }
  static std::vector<int> arcIds(const coveragerec* c) {
    std::vector<int> ids;
    for (const farcrec* a = c->arcs.head; a; a = a->next) ids.push_back(a->id);
    return ids;
  }
  // In the order of the group's links, so a comparison also covers the order of the members.
  static std::vector<int> members(const farcgrouprec* g) {
    std::vector<int> ids;
    for (const farcgrouplink* l = g->arcLinks; l; l = l->next) ids.push_back(l->arc->id);
    return ids;
  }
  static std::vector<int> nodeIdsOf(const farcrec* a) { return {a->startNode->info->id, a->endNode->info->id}; }
  RecordingUserInterface ui;
};

// Whatever deletes the active coverage (the explorer, the auto-build replacing its horizon coverages)
// forgets the feature selection, which names that coverage's features by id; another coverage's
// deletion keeps it.
TEST_F(WholeCoverageTest, DeletingTheActiveCoverageActivatesTheFirstRemainingOneAndForgetsTheSelection) {
  int forgotten = 0;
  CoverageItemOperations operations;
  operations.forgetFeatureSelection = [&forgotten] { ++forgotten; };
  feSetCoverageItemOperations(std::move(operations));
  coveragerec* a = listed("a");
  coveragerec* b = listed("b");
  coveragerec* c = listed("c");
  feSetActiveCoverage(b, true);
  // This coverage is not the active one, so the selection has to stay and the count remains 0.
  feDeleteCoverage(c, &feCoverageList);
  EXPECT_EQ(forgotten, 0);
  // Listed again, so that two coverages remain when b goes and "the first remaining one" is a real
  // choice between a and c.
  c = listed("c");
  feDeleteCoverage(b, &feCoverageList);
  EXPECT_EQ(forgotten, 1);
  // The operation refers to a local of this test, so it is taken out as soon as its count has been
  // checked.
  feSetCoverageItemOperations({});
  EXPECT_EQ(feCoverageList.count, 2);
  EXPECT_EQ(feGetActiveCoverage(), a);
  EXPECT_TRUE(ptIsActiveItem(a->treeItem));
  feDeleteCoverage(a, &feCoverageList);
  EXPECT_EQ(feCoverageList.head, c);
  EXPECT_EQ(feGetActiveCoverage(), c);
  feDeleteCoverage(c, &feCoverageList);
  EXPECT_EQ(feGetActiveCoverage(), nullptr);
  EXPECT_EQ(ptCountChildrenOfKind(ptGetRootItem(SLOT_MAP), TI_COVER), 0);
}

TEST_F(WholeCoverageTest, ACoverageOutsideTheListLeavesTheListAloneAndDeleteAllEmptiesTheProgramList) {
  coveragerec* kept = listed("kept");
  feSetActiveCoverage(kept, false);
  CoverageBuilder stray;
  stray.Ring({{0, 0}, {1, 0}, {1, 1}});
  feDeleteCoverage(stray.coverage, &feCoverageList);
  // The coverage is already deleted. Clearing the builder's pointer keeps the builder from freeing
  // it a second time.
  stray.coverage = nullptr;
  EXPECT_EQ(feCoverageList.count, 1);
  EXPECT_EQ(feGetActiveCoverage(), kept);
  listed("more");
  // A null list stands for the program's own coverage list.
  feDeleteAllCoverages(nullptr);
  EXPECT_EQ(feCoverageList.count, 0);
  EXPECT_EQ(feCoverageList.head, nullptr);
}

// The source's nodes are 3 and 9 only: its arcs find them by id in the target, the arcs are
// numbered from 1 in the target, groups keep their members' order, and no polygon is copied.
TEST_F(WholeCoverageTest, AppendingFindsNodesByIdAndNumbersFreshFeatures) {
  CoverageBuilder source;
  fpointrec* n3 = node(source.coverage, 0, 0, 3);
  fpointrec* n9 = node(source.coverage, 5, 0, 9);
  // An id this far from 3 and 9 shows that the lookup by id copes with very large gaps.
  fpointrec* far = node(source.coverage, 5, 5, 2000000000);
  farcrec* arcs[] = {arc(source.coverage, n3, n9), arc(source.coverage, n9, far), arc(source.coverage, far, n3)};
  feBuildPolygonsFromArcs(true, source.coverage);
  // The new group takes the selected arcs, here the first and the third. The selection stays set,
  // and the appended arcs must carry it only as far as the loop below shows.
  for (farcrec* a : {arcs[2], arcs[0]}) a->selected = 1;
  farcgrouprec* group = nullptr;
  feNewFeatureArcGroup(source.coverage, &group);
  // The source has to own more than its universal polygon, or the single polygon in the target
  // would not show that the others were left out.
  ASSERT_GT(source.coverage->polygons.count, 1);

  CoverageBuilder target;
  // The highest id in the target is 50, so appended nodes get ids above it. Their old ids 3 and 9
  // no longer hold, and the arcs must be joined to the renumbered nodes.
  node(target.coverage, 100, 100, 50);
  ASSERT_TRUE(feAppendCoverages(source.coverage, target.coverage));
  EXPECT_EQ(arcIds(target.coverage), (std::vector<int>{1, 2, 3}));
  const farcrec* first = target.coverage->arcs.head;
  EXPECT_EQ(first->startNode->x, 0);
  EXPECT_EQ(first->endNode->x, 5);
  for (const farcrec* a = first; a; a = a->next) {
    EXPECT_GT(a->startNode->info->id, 50);
    EXPECT_EQ(a->selected, 1);
  }
  EXPECT_EQ(target.coverage->polygons.count, 1);
  ASSERT_EQ(target.coverage->arcGroups.count, 1);
  EXPECT_EQ(members(target.coverage->arcGroups.head), members(group));
  EXPECT_EQ(members(group).size(), 2u);
  EXPECT_EQ(source.coverage->arcs.count, 3);
}

TEST_F(WholeCoverageTest, MergingWithANullCoverageMakesNothing) {
  CoverageBuilder one;
  EXPECT_EQ(feMergeCoverages(one.coverage, nullptr, &feCoverageList, true, nullptr), nullptr);
  EXPECT_EQ(feCoverageList.count, 0);
}

// Two coverages merged from their entries: "Merge coverage" with both sources' features and only
// its universal polygon; the coverage active before is active again and the sources stay.
TEST_F(WholeCoverageTest, MergeSelectedMakesMergeCoverageAndRestoresTheActiveCoverage) {
  coveragerec* a = listed("a");
  coveragerec* b = listed("b");
  coveragerec* bystander = listed("bystander");
  // Both sources number their nodes 1 and 2, so the merge has to keep equal ids from different
  // sources apart.
  arc(a, node(a, 0, 0, 1), node(a, 1, 0, 2));
  arc(b, node(b, 0, 5, 1), node(b, 1, 5, 2));
  feSetActiveCoverage(bystander, true);
  // The Map root among the entries is not a coverage and has to be passed over.
  feMergeSelectedCoverages({a->treeItem, ptGetRootItem(SLOT_MAP), b->treeItem});
  ASSERT_EQ(feCoverageList.count, 4);
  // The merged coverage is added at the end of the list, behind the last of the three sources.
  coveragerec* merged = bystander->next;
  EXPECT_EQ(merged->name, "Merge coverage");
  EXPECT_EQ(merged->arcs.count, 2);
  EXPECT_EQ(merged->polygons.count, 1);
  EXPECT_EQ(ptGetParentItem(merged->treeItem), ptGetParentItem(b->treeItem));
  EXPECT_EQ(feGetActiveCoverage(), bystander);
  EXPECT_EQ(a->arcs.count, 1);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(WholeCoverageTest, MergeWithOneCoverageOnlyInforms) {
  coveragerec* a = listed("a");
  feMergeSelectedCoverages({a->treeItem, ptGetRootItem(SLOT_MAP)});
  EXPECT_EQ(feCoverageList.count, 1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "No coverages are selected to merge.");
}

// A copy keeps node ids with gaps, arc ids, groups and polygons with their loops, and gets a
// coverage number and GUID of its own beside the source's entry.
TEST_F(WholeCoverageTest, ACopyKeepsFeatureIdsAndGetsItsOwnIdentity) {
  coveragerec* source = listed("source");
  source->defaultElevation = 4;
  fpointrec* n[] = {node(source, 0, 0, 3), node(source, 10, 0, 9), node(source, 10, 10, 1000000), node(source, 0, 10, 12)};
  // The remainder closes the square: for i = 3 the arc runs from n[3] back to n[0].
  for (int i = 0; i < 4; ++i) arc(source, n[i], n[(i + 1) % 4]);
  ASSERT_EQ(feBuildPolygonsFromArcs(true, source), 1);
  // Leaves out arc 2, so the group gets three of the four arcs.
  for (farcrec* a = source->arcs.head; a; a = a->next) a->selected = a->id != 2;
  farcgrouprec* group = nullptr;
  feNewFeatureArcGroup(source, &group);
  // Cleared before the copy, so the copied group must come from the source's links and cannot be
  // rebuilt from a selection.
  for (farcrec* a = source->arcs.head; a; a = a->next) a->selected = 0;

  coveragerec* copy = feCopyCoverage(source, nullptr, true, nullptr);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(feCoverageList.count, 2);
  EXPECT_EQ(copy->name, "source");
  EXPECT_EQ(copy->defaultElevation, 4);
  EXPECT_NE(copy->number, source->number);
  EXPECT_NE(copy->guid, source->guid);
  EXPECT_EQ(ptGetParentItem(copy->treeItem), ptGetParentItem(source->treeItem));
  EXPECT_EQ(arcIds(copy), arcIds(source));
  // Walks both lists in step. Equal node ids on different node records show that the copy has
  // nodes of its own.
  for (const farcrec *a = copy->arcs.head, *s = source->arcs.head; a && s; a = a->next, s = s->next) {
    EXPECT_EQ(nodeIdsOf(a), nodeIdsOf(s));
    EXPECT_NE(a->startNode, s->startNode);
  }
  std::vector<int> copied, kept;
  for (const fpolyrec* p = copy->polygons.head; p; p = p->next) copied.push_back(p->id);
  for (const fpolyrec* p = source->polygons.head; p; p = p->next) kept.push_back(p->id);
  EXPECT_EQ(copied, kept);
  ASSERT_EQ(copy->polygons.count, 2);
  // The second polygon is the square, behind the universal one; its outer loop needs one side for
  // each of the four arcs.
  int outside = 0;
  for (const farcsiderec* s = copy->polygons.head->next->outside; s; s = s->next) ++outside;
  EXPECT_EQ(outside, 4);
  ASSERT_EQ(copy->arcGroups.count, 1);
  EXPECT_EQ(members(copy->arcGroups.head), members(group));
  EXPECT_EQ(members(group).size(), 3u);
}

}  // namespace
