/*
 * Exercises the node list and its two spatial lookups on small lists whose results can be worked
 * out by hand. The list tests build nodes, change the list, then compare ids in order together
 * with the count, the end pointers and the back links, since an edit can leave one of these stale
 * while the others look right. The grid tests place nodes at computed coordinates, build buckets
 * or locators from them, and then query points. A grid has to be built before it is searched; a
 * locator that was not built yields null.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/DataSetLifecycle.h"
#include "data/NodeBuckets.h"
#include "data/NodeList.h"

namespace {

// Follows only the forward links, so a match proves order and content but says nothing about
// previous or last.
std::vector<int> ids(const nodelistrec& list) {
  std::vector<int> result;
  for (const noderec* n = list.first.get(); n; n = n->next.get()) result.push_back(n->id);
  return result;
}

}  // namespace

TEST(NodeList, CreationOrderAndIds) {
  nodelistrec appended, prepended;
  // Both lists hand out ids 1, 2, 3; the second argument picks the end, so adding at the front
  // gives 3, 2, 1.
  for (int i = 0; i < 3; ++i) noNewNode(&appended, true, false), noNewNode(&prepended, false, false);
  EXPECT_EQ(ids(appended), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(ids(prepended), (std::vector<int>{3, 2, 1}));

  noderec* last = appended.last;
  // Removing the tail has to pull last back to node 2, or the next append would hang on a deleted
  // node.
  noDeleteNode(&appended, &last);
  EXPECT_EQ(appended.last->id, 2);
  noNewNode(&appended, true, false);  // ids keep counting from the largest ever given
  EXPECT_EQ(ids(appended), (std::vector<int>{1, 2, 4}));

  // Appending moves the nodes with their ids unchanged, so duplicates arise (1 and 2 occur twice)
  // until renumbering assigns 1 to 6 in list order.
  noAppendNodeList(&appended, &prepended);
  EXPECT_EQ(ids(appended), (std::vector<int>{1, 2, 4, 3, 2, 1}));
  EXPECT_EQ(prepended.numNodes, 0);
  noRenumberNodes(&appended);
  EXPECT_EQ(ids(appended), (std::vector<int>{1, 2, 3, 4, 5, 6}));

  // Unlike a single deletion, emptying the list restarts the ids at 1.
  noDeleteAllNodes(&appended);
  EXPECT_EQ(noNewNode(&appended, true, false)->id, 1);
  EXPECT_EQ(appended.first.get(), appended.last);
}

TEST(NodeList, MovingANodeBehindAnotherKeepsTheListWhole) {
  // The last two cases ask for the place the node already has, and must leave the list unchanged.
  const struct {
    int moved, behind;  // ids in the list 1 2 3 4; behind 0 is the front
    std::vector<int> expected;
  } cases[] = {
      {3, 0, {3, 1, 2, 4}}, {1, 4, {2, 3, 4, 1}}, {4, 1, {1, 4, 2, 3}}, {2, 1, {1, 2, 3, 4}}, {1, 0, {1, 2, 3, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.moved << " behind " << c.behind);
    nodelistrec list;
    for (int i = 0; i < 4; ++i) noNewNode(&list, true, false);
    noMoveNodeBehind(&list, noFindNodeById(&list, c.moved), c.behind ? noFindNodeById(&list, c.behind) : nullptr);
    EXPECT_EQ(ids(list), c.expected);
    EXPECT_EQ(list.numNodes, 4);
    EXPECT_EQ(list.first->previous, nullptr);
    EXPECT_EQ(list.last->id, c.expected.back());
    // The loop reads n->next at once, so it needs a non-empty list; the four nodes guarantee that.
    for (const noderec* n = list.first.get(); n->next; n = n->next.get()) EXPECT_EQ(n->next->previous, n);
  }
}

TEST(NodeList, MovingANodeToAnotherListKeepsBothListsWhole) {
  const struct {
    int moved;                  // id in the giver 1 2 3
    int receiverNodes;          // nodes the receiver holds first, ids 1..n
    std::vector<int> giver, receiver;
    // The moved node goes to the front and keeps its id even if the receiver already has it. The
    // maximum is the larger of both: node 3 into a list of one gives 3, node 1 into a list of two
    // stays 2.
    int receiverMaxId;
  } cases[] = {
      {1, 0, {2, 3}, {1}, 1}, {2, 0, {1, 3}, {2}, 2}, {3, 0, {1, 2}, {3}, 3},
      {3, 1, {1, 2}, {3, 1}, 3}, {1, 2, {2, 3}, {1, 1, 2}, 2},
  };
  const auto whole = [](const nodelistrec& list, const std::vector<int>& expected) {
    EXPECT_EQ(ids(list), expected);
    EXPECT_EQ(list.numNodes, static_cast<int>(expected.size()));
    if (!list.first) {
      EXPECT_EQ(list.last, nullptr);
      return;
    }
    EXPECT_EQ(list.first->previous, nullptr);
    EXPECT_EQ(list.last->id, expected.back());
    EXPECT_EQ(list.last->next, nullptr);
    for (const noderec* n = list.first.get(); n->next; n = n->next.get()) EXPECT_EQ(n->next->previous, n);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "node " << c.moved << " to a list of " << c.receiverNodes);
    nodelistrec giver, receiver;
    for (int i = 0; i < 3; ++i) noNewNode(&giver, true, false);
    for (int i = 0; i < c.receiverNodes; ++i) noNewNode(&receiver, true, false);
    noMoveNodeToList(noFindNodeById(&giver, c.moved), &giver, &receiver);
    whole(giver, c.giver);
    whole(receiver, c.receiver);
    EXPECT_EQ(receiver.maxNodeId, c.receiverMaxId);
  }
}

TEST(NodeList, NewNodeCanDropTheDataSets) {
  nodelistrec mesh;
  fnNewFunction(mesh.scalarDataSets, nullptr, nullptr);
  fnNewFunction(mesh.vectorDataSets, nullptr, nullptr);
  noNewNode(&mesh, true, true);
  EXPECT_EQ(mesh.scalarDataSets.count(), 0);
  EXPECT_EQ(mesh.vectorDataSets.count(), 0);
  EXPECT_TRUE(mesh.elevationPending);
}

TEST(NodeList, ResettingForgetsTheDataSetsButLeavesTheirFiles) {
  for (const bool reset : {true, false}) {
    SCOPED_TRACE(reset ? "reset" : "delete all");
    nodelistrec mesh;
    functionrec* dataset = fnNewFunction(mesh.scalarDataSets, nullptr, nullptr);
    // Copied now because the dataset record is gone once the list is emptied.
    const std::string file = dataset->GetFilePath();
    std::ofstream(file) << "values";
    for (int i = 0; i < 3; ++i) noNewListNode(&mesh, true, false);
    // Set beforehand so that the later check shows both flags being cleared.
    mesh.elevationPending = mesh.datasetsCurrent = true;
    if (reset)
      noResetNodeList(&mesh);
    else
      noDeleteAllNodes(&mesh);
    EXPECT_EQ(mesh.numNodes, 0);
    EXPECT_EQ(mesh.maxNodeId, 0);
    EXPECT_EQ(mesh.first, nullptr);
    EXPECT_EQ(mesh.last, nullptr);
    EXPECT_FALSE(mesh.elevationPending || mesh.datasetsCurrent);
    EXPECT_EQ(mesh.scalarDataSets.count(), 0);
    EXPECT_EQ(std::filesystem::exists(file), reset) << "only deleting removes a dataset's backing file";
    std::filesystem::remove(file);
    EXPECT_EQ(noNewListNode(&mesh, true, false)->id, 1);
  }
  EXPECT_EQ(noNewListNode(nullptr, true, false), nullptr);
  noResetNodeList(nullptr);
}

TEST(NodeList, MergeToleranceIsAMillionthOfAThousandthOfTheMeanExtent) {
  // Extents are 100 and 50, mean 75, giving 75 * 1e-3 * 1e-6 = 7.5e-8. The second box is 20 wide
  // and 0 high, so a flat box still gets a tolerance, from mean 10.
  noSetMergeTolerance(0, 0, 100, 50);
  EXPECT_DOUBLE_EQ(noGetMergeTolerance(), 7.5e-8);
  noSetMergeTolerance(-10, 5, 10, 5);
  EXPECT_DOUBLE_EQ(noGetMergeTolerance(), 1e-8);
}

TEST(NodeList, ClosestNodeAndExtents) {
  nodelistrec mesh;
  noderec* dummy = nullptr;
  // An empty list leaves the pointer null. The comparison is exact: FLT_MAX widened to double is
  // slightly smaller than this literal.
  EXPECT_EQ(noFindClosestNode(&mesh, 0, 0, 0, &dummy), 3.4028235e38);
  EXPECT_EQ(dummy, nullptr);
  noderec* a = noNewNode(&mesh, true, false);
  noderec* b = noNewNode(&mesh, true, false);
  a->x = -1, b->x = 1;
  noderec* found = nullptr;
  EXPECT_EQ(noFindClosestNode(&mesh, 0, 0, 0, &found), 1.0);
  EXPECT_EQ(found, a);  // equally near: the first in the list
  EXPECT_EQ(noFindNodeById(&mesh, 2), b);
}

TEST(NodeBuckets, GridOfTenNodesPerBucket) {
  nodelistrec mesh;
  for (int i = 0; i < 1000; ++i) {
    noderec* n = noNewNode(&mesh, true, false);
    n->x = i % 40, n->y = i / 40;  // 40 x 25 points on a near-square area
  }
  // Stretch y so the area is square.
  for (noderec* n = mesh.first.get(); n; n = n->next.get()) n->y *= 39.0 / 24.0;
  NodeBuckets buckets;
  noBuildMeshNodeBuckets(&mesh, false, buckets);
  int nx = 0, ny = 0;
  // Takes no bucket argument, so the counts are read before another grid is built.
  noGetNodeBucketCounts(nx, ny);
  EXPECT_EQ(nx, 10);
  EXPECT_EQ(ny, 10);
  noderec* corner = noFindNearestNodeInBucket(buckets, -100, -100, 0);  // outside: the edge bucket
  ASSERT_NE(corner, nullptr);
  EXPECT_EQ(corner->id, 1);

  nodelistrec sparse;
  noderec* p = noNewNode(&sparse, true, false);
  noderec* q = noNewNode(&sparse, true, false);
  q->x = 100, q->y = 100;
  // These nodes raise the total to 42, enough for about four buckets. They sit at (100, 0),
  // leaving the corner around (10, 90) without a node.
  for (int i = 0; i < 40; ++i) noNewNode(&sparse, true, false)->x = 100;  // a column at x = 100
  noBuildMeshNodeBuckets(&sparse, false, buckets);
  EXPECT_EQ(noFindNearestNodeInBucket(buckets, 10, 90, 0), nullptr);  // empty bucket: neighbours not searched
  EXPECT_EQ(noFindNearestNodeInBucket(buckets, 1, 1, 0), p);
  noResetNodeBuckets();
}

TEST(NodeBuckets, PointLocatorsEachKeepTheirOwnGrid) {
  // A 10 x 10 field near the origin and a far one of other cells: built one after the other, each is
  // still searched in its own cells.
  nodelistrec nearField, farField;
  for (int i = 0; i < 100; ++i) {
    noderec* n = noNewNode(&nearField, true, false);
    n->x = i % 10, n->y = i / 10;
    noderec* f = noNewNode(&farField, true, false);
    f->x = 1000 + 7 * (i % 10), f->y = 500 + 3 * (i / 10);
  }
  NodePointLocator nearGrid, farGrid;
  noBuildMeshPointLocator(&nearField, nearGrid);
  noBuildMeshPointLocator(&farField, farGrid);
  // Each query lies exactly on a node, two of them at corners of the field, so the nearest node
  // must match both coordinates.
  for (const auto& [x, y] : {std::pair{3.0, 4.0}, {9.0, 0.0}, {0.0, 9.0}}) {
    const noderec* found = noFindNearestNode(nearGrid, x, y, 0);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->x, x);
    EXPECT_EQ(found->y, y);
  }
  const noderec* far = noFindNearestNode(farGrid, 1007, 503, 0);
  ASSERT_NE(far, nullptr);
  EXPECT_EQ(far->x, 1007);
  EXPECT_EQ(noFindNearestNode(NodePointLocator{}, 1, 1, 0), nullptr) << "a locator never built";
}
