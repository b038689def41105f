/*
 * Checks triangle records by hand-built examples: neighbour queries, deletion, numbering, and
 * moving records between lists. Neighbours are found through directed edges, so two triangles
 * count as adjacent only when they run along their common edge in opposite directions. The links
 * that a vertex chains are stored inside the triangles, which is why freeing a triangle without
 * unlinking it leaves its corners pointing at freed memory. A list's count is kept apart from its
 * chain, and some operations touch only one of them.
 */
#include <utility>

#include "geom/tin/TriangleListHelpers.h"
#include "TinFixture.h"

namespace {

class TriangleRecordsTest : public TinTest {
 protected:
  void SetUp() override {
    TinTest::SetUp();
    tin = tnNewTin(false, nullptr, "t");
    // The corners go counter-clockwise round the unit square, so 0 1 2 and 0 2 3 are both
    // counter-clockwise and share the diagonal 0-2.
    v = addVertices(*tin, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  }
  tinrec* tin = nullptr;
  std::vector<vertexrec*> v;
};

TEST_F(TriangleRecordsTest, ASingleTriangleHasNoNeighbours) {
  tintrianglerec* t = addTriangle(tin->triangles, v[0], v[1], v[2]);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(trAdjacentTriangle(t, i), nullptr);
  EXPECT_EQ(trCountBoundaryEdges(tin->triangles), 3);
  EXPECT_EQ(trTriangleWithEdge(v[0], v[1]), t);
  // The lookup respects direction: the triangle runs from v[0] to v[1], not back.
  EXPECT_EQ(trTriangleWithEdge(v[1], v[0]), nullptr);
}

TEST_F(TriangleRecordsTest, NeighboursShareAnEdgeInOppositeDirections) {
  tintrianglerec* a = addTriangle(tin->triangles, v[0], v[1], v[2]);
  tintrianglerec* b = addTriangle(tin->triangles, v[0], v[2], v[3]);
  // Edge i goes from corner i to corner (i + 1) % 3. The diagonal is thus edge 2 of a, from v[2]
  // to v[0], and edge 0 of b, from v[0] to v[2].
  EXPECT_EQ(trAdjacentTriangle(a, 2), b);
  EXPECT_EQ(trAdjacentTriangle(b, 0), a);
  EXPECT_EQ(trNeighborEdgeIndex(a, b), 2);
  EXPECT_EQ(trNeighborEdgeIndexFrom(b, a), 0);
  vertexrec *s = nullptr, *e = nullptr;
  trSharedEdgeVertices(a, b, s, e);
  // The end points come in the direction of the first triangle given.
  EXPECT_EQ(std::make_pair(s, e), std::make_pair(v[2], v[0]));
  EXPECT_EQ(trAdjacentTriangleFromVertex(a, v[2]), b);
  EXPECT_EQ(trAdjacentTriangleToVertex(a, v[0]), b);
  // Two triangles have six sides, and the shared diagonal uses up two of them.
  EXPECT_EQ(trCountBoundaryEdges(tin->triangles), 4);
  EXPECT_TRUE(vrVerticesConnected(v[1], v[0]));
  EXPECT_FALSE(vrVerticesConnected(v[1], v[3]));

  trReverseTriangle(*b);  // now clockwise: the edge runs the same way in both
  EXPECT_EQ(trAdjacentTriangle(a, 2), nullptr);
  EXPECT_EQ(trAdjacentTriangle(b, 2), nullptr);
  expectLinksExact(*tin);
}

TEST_F(TriangleRecordsTest, DeletingUnlinksOnlyWhenAsked) {
  tintrianglerec* kept = addTriangle(tin->triangles, v[0], v[1], v[2]);
  tintrianglerec* unlinked = addTriangle(tin->triangles, v[0], v[2], v[3]);
  tnSetPointLocationHint(unlinked);
  trDeleteTriangleAndUnlink(tin->triangles, unlinked);
  EXPECT_EQ(unlinked, nullptr);
  // Deleting the hinted triangle has to drop the hint as well, or the next point search would
  // start from freed memory.
  EXPECT_EQ(tnGetPointLocationHint(), nullptr);
  EXPECT_EQ(tin->triangles.count, 1);
  expectLinksExact(*tin);

  // Without unlinking, the corners still hold the (freed) link: the caller must clear their lists.
  const trianglelinkrec* dangling = &kept->link[1];
  trDeleteTriangle(tin->triangles, kept);
  EXPECT_EQ(tin->triangles.count, 0);
  EXPECT_EQ(tin->triangles.head, nullptr);
  EXPECT_EQ(v[1]->triangleLinks, dangling);
  vrClearTriangleLinks(tin->vertices);
}

TEST_F(TriangleRecordsTest, RenumberingFollowsTheChainNotTheCount) {
  trianglelistrec list;
  for (int i = 0; i < 4; ++i) {
    tintrianglerec* t = nullptr;
    trNewTriangle(list, t);
    EXPECT_EQ(t->id, i + 1);
  }
  // A wrong count shows that renumbering stops at the end of the chain and neither reads nor
  // corrects the count.
  list.count = 99;
  trRenumberTriangles(&list);
  trRenumberTriangles(nullptr);
  int expected = 0;
  for (const tintrianglerec* t = list.head; t; t = t->next) EXPECT_EQ(t->id, ++expected);
  EXPECT_EQ(expected, 4);
  EXPECT_EQ(list.count, 99);

  // Releasing frees the chain whatever the count (the leak checker sees every record).
  trFreeTriangleList(list);
  EXPECT_EQ(list.head, nullptr);
  EXPECT_EQ(list.count, 0);
}

TEST_F(TriangleRecordsTest, InsertingAtTheHeadLeavesTheCount) {
  trianglelistrec list;
  // These records live on the stack, so the list must not be handed to trFreeTriangleList.
  tintrianglerec first, second;
  trInsertTriangleAtHead(nullptr, &list);
  trInsertTriangleAtHead(&first, nullptr);
  EXPECT_EQ(list.head, nullptr);
  trInsertTriangleAtHead(&first, &list);
  trInsertTriangleAtHead(&second, &list);
  EXPECT_EQ(list.head, &second);
  EXPECT_EQ(second.next, &first);
  EXPECT_EQ(first.prev, &second);
  EXPECT_EQ(second.prev, nullptr);
  // Whoever inserts this way has to keep the count up to date.
  EXPECT_EQ(list.count, 0);
}

TEST_F(TriangleRecordsTest, AppendingAndReversingKeepTheChainsConsistent) {
  trianglelistrec destination, source;
  tintrianglerec *a = nullptr, *b = nullptr, *c = nullptr;
  trNewTriangle(source, a);
  trNewTriangle(source, b);
  EXPECT_EQ(trAppendTriangleList(destination, source), 2);
  // New triangles go to the head, so the source held b, a, and the append keeps that order.
  EXPECT_EQ(destination.head, b);
  EXPECT_EQ(destination.count, 2);
  EXPECT_EQ(source.head, nullptr);
  EXPECT_EQ(source.count, 0);
  EXPECT_EQ(trAppendTriangleList(destination, source), 0);

  trNewTriangle(source, c);
  trAppendTriangleList(destination, source);
  // The chain is b, a, c before this call, as the second append went behind the existing
  // triangles.
  trReverseTriangleList(destination);
  EXPECT_EQ(destination.head, c);
  EXPECT_EQ(c->next, a);
  EXPECT_EQ(a->next, b);
  EXPECT_EQ(b->next, nullptr);
  EXPECT_EQ(a->prev, c);
  trFreeTriangleList(destination);
}

}  // namespace
