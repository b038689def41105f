// The pools and the handle operations of the triangulator's mesh store.
#include <gtest/gtest.h>

#include <vector>

#include "geom/tin/tri/TriMesh.h"
#include "geom/tin/tri/Triangulate.h"

namespace {

// Gives each test a reset global triState with a newly initialised triangle pool, and frees the
// pool's blocks afterwards. Item pointers and handles are therefore valid only within one test.
class TriPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    triReset();
    ASSERT_TRUE(triInitTrianglePool());
  }
  void TearDown() override { triPoolFreeBlocks(&triState.trianglePool); }
  tripoolrec& pool() { return triState.trianglePool; }
};

TEST_F(TriPoolTest, ItemGeometry) {
  EXPECT_EQ(pool().itemSize, static_cast<int>(6 * sizeof(void*)));
  EXPECT_EQ(pool().alignment, static_cast<int>(sizeof(void*)));
  tripoolrec vertices;
  ASSERT_TRUE(triPoolInit(&vertices, TRI_FLOAT_WORDS, 0, 20, triItemsPerBlock));
  // The requested 20 bytes are rounded up to 24, the next multiple of the 8-byte alignment.
  EXPECT_EQ(vertices.itemSize, 24);
  EXPECT_EQ(vertices.alignment, 8);
  triPoolFreeBlocks(&vertices);
  EXPECT_EQ(vertices.firstBlock, nullptr);
}

TEST_F(TriPoolTest, ItemAfterAFullBlockStartsTheNextBlock) {
  std::vector<char*> items;
  // One item more than a block holds forces a second block that contains just the last item.
  for (int i = 0; i < triItemsPerBlock + 1; ++i) items.push_back(static_cast<char*>(triPoolAlloc(&pool())));
  EXPECT_EQ(items[triItemsPerBlock - 1] - items[0], (triItemsPerBlock - 1) * pool().itemSize);
  // The first word of a block holds the address of the next block.
  void* second = *static_cast<void**>(pool().firstBlock);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(pool().currentBlock, second);
  EXPECT_GT(items.back(), static_cast<char*>(second));
  // The item starts after the link word, and alignment may push it further, so the test bounds its
  // address instead of fixing it.
  EXPECT_LT(items.back(), static_cast<char*>(second) + 2 * pool().alignment + pool().itemSize);
  EXPECT_EQ(pool().highWaterItems, triItemsPerBlock + 1);

  // The traversal passes both blocks in slot order and stops at the never-used part.
  triPoolRewind(&pool());
  for (char* item : items) ASSERT_EQ(triPoolNext(&pool()), item);
  EXPECT_EQ(triPoolNext(&pool()), nullptr);
}

TEST_F(TriPoolTest, FreedItemsComeBackLastInFirstOut) {
  void* a = triPoolAlloc(&pool());
  void* b = triPoolAlloc(&pool());
  triPoolAlloc(&pool());
  // Freeing a and then b stacks b on top, so b is handed out first. Live items go from 3 to 1 and
  // back to 3, while the high-water mark stays at 3 because reuse takes no new slot.
  triPoolDealloc(&pool(), a);
  triPoolDealloc(&pool(), b);
  EXPECT_EQ(pool().liveItems, 1);
  EXPECT_EQ(triPoolAlloc(&pool()), b);
  EXPECT_EQ(triPoolAlloc(&pool()), a);
  EXPECT_EQ(pool().highWaterItems, 3);
}

TEST_F(TriPoolTest, TraversalSkipsKilledTriangles) {
  triPoolRewind(&pool());
  EXPECT_EQ(triNextTriangle(), nullptr);

  trivertexrec v[3] = {};
  std::vector<trihandlerec> made;
  for (int i = 0; i < 4; ++i) {
    trihandlerec t = triNewTriangle();
    for (int k = 0; k < 3; ++k) t.triangle->vertex[k] = &v[k];
    made.push_back(t);
  }
  // The killed slot still lies inside the used part of the block, so the traversal has to step
  // over it and yield items 0, 2 and 3.
  triKillTriangle(made[1].triangle);
  triPoolRewind(&pool());
  EXPECT_EQ(triNextTriangle(), made[0].triangle);
  EXPECT_EQ(triNextTriangle(), made[2].triangle);
  EXPECT_EQ(triNextTriangle(), made[3].triangle);
  EXPECT_EQ(triNextTriangle(), nullptr);
}

TEST_F(TriPoolTest, OppositeOfOppositeIsTheSameEdge) {
  const trihandlerec a = triNewTriangle();
  const trihandlerec b = triPrevEdge(triNewTriangle());
  // An edge without a neighbour leads to edge 0 of the shared dummy triangle rather than to null.
  for (int o = 0; o < 3; ++o) EXPECT_EQ(triOpposite({a.triangle, o}), (trihandlerec{&triState.dummy, 0}));
  // One bond sets both sides. Pairing the next edge of one triangle with the previous edge of the
  // other shows that a link records which edge it meets, not just which triangle.
  triBond(triNextEdge(a), b);
  EXPECT_EQ(triOpposite(triNextEdge(a)), b);
  EXPECT_EQ(triOpposite(triOpposite(triNextEdge(a))), triNextEdge(a));
  triDissolve(b);
  EXPECT_EQ(triOpposite(b), (trihandlerec{&triState.dummy, 0}));
}

TEST_F(TriPoolTest, HandleNamesOriginDestinationApexCounterClockwise) {
  trivertexrec v[3] = {};
  trihandlerec h = triNewTriangle();
  triSetOrigin(h, &v[0]);
  triSetDestination(h, &v[1]);
  triSetApex(h, &v[2]);
  // Stepping to the next edge turns (v0, v1, v2) into (v1, v2, v0). The two backward steps further
  // down equal one more forward step, giving origin v2 and destination v0.
  h = triNextEdge(h);
  EXPECT_EQ(triOrigin(h), &v[1]);
  EXPECT_EQ(triDestination(h), &v[2]);
  EXPECT_EQ(triApex(h), &v[0]);
  h = triPrevEdge(triPrevEdge(h));
  EXPECT_EQ(triOrigin(h), &v[2]);
  EXPECT_EQ(triDestination(h), &v[0]);
}

}  // namespace
