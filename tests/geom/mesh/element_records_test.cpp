/*
 * Checks the bookkeeping of the doubly linked element list: ids, order, counts, node slots and
 * which nodes go when an element is deleted. New elements enter at the head, so a list built in a
 * loop runs from newest to oldest, and several tests renumber it or rely on that order. Many
 * elements use one node three times, since their geometry plays no part. Ids come from the list's
 * lastId and not from its count, so the two can drift apart after deletions. The last test covers
 * the separate grid cell records.
 */
#include <gtest/gtest.h>

#include "MeshFixture.h"
#include "geom/mesh/ElementRecords.h"
#include "platform/RecordingUserInterface.h"

namespace {

// Follows the next links from the head, so the result shows both the order and where the chain
// ends. It reads neither count nor the previous links; tests that care about those check them
// separately.
std::vector<int> idsOf(const elementlisttype& list) {
  std::vector<int> ids;
  for (const elementrec* e = list.head; e; e = e->next) ids.push_back(e->id);
  return ids;
}

// Five elements give the list 5 4 3 2 1. Deleting 3 leaves four, yet the next element gets id 6,
// as lastId is still 5. Renumbering from the head then turns 6 5 4 2 1 into 1 2 3 4 5.
TEST(ElementRecords, IdsFollowTheLastIdAndRenumberingRunsFromTheHead) {
  MeshFixture mesh;
  noderec* n = mesh.node(0, 0, 0);
  std::vector<elementrec*> made;
  for (int i = 0; i < 5; ++i) made.push_back(mesh.elementOf({n, n, n}));
  EXPECT_EQ(made[0]->id, 1);
  EXPECT_EQ(made[0]->flags, 11);
  EXPECT_EQ(made[0]->order, 1);
  elementrec* third = made[2];
  // The node fills three slots of the element and is used once per slot, so it has to be released
  // three times before the element is deleted.
  noRemoveElementFromNode(n, third);
  noRemoveElementFromNode(n, third);
  noRemoveElementFromNode(n, third);
  elDeleteElement(&mesh.elements, &third);
  EXPECT_EQ(third, nullptr);
  EXPECT_EQ(mesh.elementOf({n, n, n})->id, 6);
  EXPECT_EQ(mesh.elements.count, 5);
  elRenumberElements(&mesh.elements);
  EXPECT_EQ(idsOf(mesh.elements), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(mesh.elements.head->centroid.x, 0.0);
  EXPECT_EQ(mesh.elements.lastId, 6) << "renumbering keeps the last id";
  elResetLastElementId(&mesh.elements);
  EXPECT_EQ(mesh.elements.lastId, 5);
}

TEST(ElementRecords, DeletingTheHeadOrTheOnlyElementKeepsTheListWhole) {
  MeshFixture mesh;
  noderec* n = mesh.node(0, 0, 0);
  elementrec* first = mesh.elementOf({n, n, n}, false);
  elementrec* second = mesh.elementOf({n, n, n}, false);
  // The hint is a global outside the list, so deletion has to clear it as well as repair the
  // links.
  elPointSearchHint = second;
  elDeleteElement(&mesh.elements, &second);
  EXPECT_EQ(mesh.elements.head, first);
  EXPECT_EQ(first->previous, nullptr);
  EXPECT_EQ(elPointSearchHint, nullptr) << "the search hint never points at a deleted element";
  elDeleteElement(&mesh.elements, &first);
  EXPECT_EQ(mesh.elements.head, nullptr);
  EXPECT_EQ(mesh.elements.count, 0);
}

// The cases cover head to tail, tail to middle, middle to head, and two moves to the place the
// element already has, which must change nothing.
TEST(ElementRecords, MovingAnElementBehindAnotherKeepsBothLinksWhole) {
  const struct {
    int moved, behind;  // ids in the list 1 2 3 4; behind 0 is the head
    std::vector<int> expected;
  } cases[] = {
      {3, 0, {3, 1, 2, 4}}, {1, 4, {2, 3, 4, 1}}, {4, 1, {1, 4, 2, 3}}, {2, 1, {1, 2, 3, 4}}, {1, 0, {1, 2, 3, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.moved << " behind " << c.behind);
    MeshFixture mesh;
    noderec* n = mesh.node(0, 0, 0);
    for (int i = 0; i < 4; ++i) mesh.elementOf({n, n, n}, false);
    // Insertion at the head leaves 4 3 2 1; renumbering makes the ids equal the positions, as the
    // case table assumes.
    elRenumberElements(&mesh.elements);
    elMoveElementBehind(&mesh.elements, elFindElementById(&mesh.elements, c.moved),
                        c.behind ? elFindElementById(&mesh.elements, c.behind) : nullptr);
    EXPECT_EQ(idsOf(mesh.elements), c.expected);
    EXPECT_EQ(mesh.elements.head->previous, nullptr);
    for (const elementrec* e = mesh.elements.head; e->next; e = e->next) EXPECT_EQ(e->next->previous, e);
  }
}

TEST(ElementRecords, ResizingKeepsOldSlotsAndGivesNewOnesFreshLinks) {
  MeshFixture mesh;
  std::vector<noderec*> corners = mesh.nodesAt(unitCubeCorners());
  corners.resize(4);
  elementrec* e = mesh.elementOf(corners, false);
  // 0 means success, also when the size stays the same; the refusal further down returns 1.
  EXPECT_EQ(elResizeElement(e, 4), 0);
  EXPECT_EQ(elResizeElement(e, 8), 0);
  EXPECT_EQ(e->numNodes, 8);
  EXPECT_EQ(e->nodes[3], corners[3]);
  // A new slot has no node yet, but its link already names the element.
  for (int i = 4; i < 8; ++i) {
    EXPECT_EQ(e->nodes[i], nullptr);
    EXPECT_EQ(e->links[i].element, e);
    EXPECT_EQ(e->links[i].next, nullptr);
  }
  // No shape has more than eight nodes, the slots an element holds: more is refused with a message,
  // and the element stays whole.
  RecordingUserInterface ui;
  EXPECT_EQ(elResizeElement(e, 9), 1);
  EXPECT_EQ(e->numNodes, 8);
  EXPECT_EQ(e->nodes.size(), 8u);
  elementrec* tooLarge = nullptr;
  // The fourth argument is the node count. On refusal the pointer stays null and nothing joins the
  // list.
  elNewElement(&mesh.elements, &tooLarge, 1, 9, -1);
  EXPECT_EQ(tooLarge, nullptr);
  EXPECT_EQ(mesh.elements.count, 1);
  EXPECT_EQ(ui.messages.size(), 2u);
}

// The last ids are set by hand after building, so they differ from the counts: appending 3
// elements with last id 4 to 2 with last id 7 gives 5 elements and last id 7. The source ends up
// empty because its elements move to the destination.
TEST(ElementRecords, AppendingKeepsTheLargerLastId) {
  struct Case {
    int destinationElements, destinationLastId, sourceElements, sourceLastId, count, lastId;
  };
  const Case cases[] = {
      {2, 7, 3, 4, 5, 7},  // the larger of the two
      {0, 0, 2, 4, 2, 4},  // an empty destination takes the source's
      {2, 7, 0, 0, 2, 7},  // an empty source changes nothing
  };
  for (const Case& c : cases) {
    MeshFixture to, from;
    noderec* n = to.node(0, 0, 0);
    for (int i = 0; i < c.destinationElements; ++i) to.elementOf({n, n, n}, false);
    for (int i = 0; i < c.sourceElements; ++i) from.elementOf({n, n, n}, false);
    to.elements.lastId = c.destinationLastId;
    from.elements.lastId = c.sourceLastId;
    elAppendElementList(&to.elements, &from.elements);
    EXPECT_EQ(to.elements.count, c.count);
    EXPECT_EQ(to.elements.lastId, c.lastId);
    // Only the number of ids is compared, since both meshes number from 1 and ids may repeat in
    // the joined list.
    EXPECT_EQ(idsOf(to.elements).size(), static_cast<size_t>(c.count)) << "the chain is linked whole";
    EXPECT_EQ(from.elements.head, nullptr);
    EXPECT_EQ(from.elements.count, 0);
  }
}

// The mesh starts with five nodes. Freeing by mark removes just the marked one and leaves 4;
// freeing orphans removes the marked and the plain one, both without another user, and leaves 3.
// The shared node survives both because the first element still uses it.
TEST(ElementRecords, DeletingAnElementFreesOnlyTheNodesItsRuleNames) {
  for (const bool orphans : {false, true}) {
    MeshFixture mesh;
    noderec* shared = mesh.node(0, 0, 0);
    noderec* marked = mesh.node(1, 0, 0);
    noderec* plain = mesh.node(0, 1, 0);
    marked->flags |= NODE_MARKED_FOR_REMOVAL;
    mesh.elementOf({shared, mesh.node(5, 5, 5), mesh.node(6, 5, 5)});
    elementrec* e = mesh.elementOf({shared, marked, plain});
    if (orphans)
      elDeleteElementAndOrphanNodes(&mesh.nodes, &mesh.elements, &e);
    else
      elDeleteElementAndFreeNodes(&mesh.nodes, &mesh.elements, &e);
    EXPECT_EQ(mesh.nodes.numNodes, orphans ? 3 : 4);
    EXPECT_NE(shared->elementUses, nullptr) << "a node still in use stays";
    EXPECT_EQ(mesh.elements.count, 1);
  }
}

// Both elements are at distance 1 from the origin, so only list order decides. From x = -0.9 the
// distances are 0.1 and 1.9, and the older element wins.
TEST(ElementRecords, TheClosestElementIsTheOneNearerTheHeadOnTies) {
  MeshFixture mesh;
  noderec* left = mesh.node(-1, 0, 0);
  noderec* right = mesh.node(1, 0, 0);
  elementrec* far = mesh.elementOf({left, left, left}, false);
  elementrec* near = mesh.elementOf({right, right, right}, false);
  (void)far;
  EXPECT_EQ(elFindClosestElement(&mesh.elements, {0, 0, 0}), near) << "newest first: the head wins the tie";
  EXPECT_EQ(elFindClosestElement(&mesh.elements, {-0.9, 0, 0}), far);
  EXPECT_EQ(elFindElementById(&mesh.elements, 1), far);
  EXPECT_EQ(elFindElementById(&mesh.elements, 9), nullptr);
  // The result for a missing node is one past the last valid index, so a caller must compare it
  // with the node count before indexing.
  EXPECT_EQ(elGetNodeIndex(near, left), 3) << "a missing node gives the node count";
}

TEST(ElementRecords, TypeCodesGiveNodeCounts) {
  const std::pair<int, int> cases[] = {{201, 6}, {310, 6}, {210, 4}, {300, 4}, {211, 8},
                                       {320, 8}, {330, 5}, {200, 3}, {0, 3}};
  for (const auto& [code, count] : cases) EXPECT_EQ(elNodeCountFromTypeCode(code), count) << code;
}

// An unnumbered cell has all bits set in its id and -1 as its indices.
TEST(GridCells, ANewCellIsUnnumberedAndACopyTakesItsMaterialAndFlags) {
  GridCellArray cells;
  cells.assign(1);
  gridcellrec* cell = cells[0];
  cell->material = 4;
  EXPECT_EQ(cell->id(), 0xFFFFFFFFu);
  EXPECT_EQ(cell->i(), -1);
  EXPECT_EQ(cell->k(), -1);
  EXPECT_EQ(cell->gridFlags, 2);
  EXPECT_EQ(elIsGridCell2D(cell), 0);
  EXPECT_TRUE(elIsGridCellActive(cell)) << "without a grid every cell counts";

  cell->gridFlags |= GRID_CELL_2D;
  gridcellrec copy;
  // Declared first and assigned afterwards, so that the assignment operator is what runs and not
  // the copy constructor.
  copy = *cell;
  EXPECT_EQ(copy.material, 4);
  EXPECT_EQ(elIsGridCell2D(&copy), 1);
  cells.clear();
  EXPECT_TRUE(cells.empty());
}

}  // namespace
