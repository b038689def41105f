#include <gtest/gtest.h>

#include "wingui/os/ChunkPlan.h"

namespace {

// Each case: items, cap, memory needed and available (KB), and the chunks and items per chunk planned.
TEST(ChunkPlanTest, ChunksFromMemoryAndCap) {
  struct Case {
    int count, cap;
    long long memory, available;
    int chunks, perChunk;
  } cases[] = {
      {5, -1, 10, 100, 1, 5},     // fits in half the memory
      {5, 2, 10, 100, 3, 2},      // the cap splits it
      {100, -1, 120, 100, 3, 34},  // 120 / 50 + 1 chunks
      {5, -1, 10, 0, 1, 5},       // no memory figure: one chunk
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " items, cap " << c.cap << ", " << c.memory << " KB");
    EChunkPlan plan;
    plan.Init(0, c.count, c.cap);
    plan.Plan(c.memory, c.available);
    EXPECT_EQ(plan.NumChunks(), c.chunks);
    EXPECT_EQ(plan.ItemsPerChunk(), c.perChunk);
  }
}

TEST(ChunkPlanTest, RangesStopAtTheLastItem) {
  EChunkPlan plan;
  plan.Init(0, 5, 2);
  plan.Plan(10, 100);
  int first = -1, end = -1;
  plan.Range(2, first, end);
  EXPECT_EQ(first, 4);
  EXPECT_EQ(end, 5);
  plan.Init(0, 5, -1);
  plan.Plan(10, 100);
  plan.Range(0, first, end);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(end, 5);
  // The cap divides 4 items: the third chunk planned holds none, and no range runs backwards.
  plan.Init(0, 4, 2);
  plan.Plan(10, 100);
  ASSERT_EQ(plan.NumChunks(), 3);
  plan.Range(2, first, end);
  EXPECT_EQ(first, 4);
  EXPECT_EQ(end, 4);
  int count = -1;
  EChunkRange(5, 2).Range(2, first, count);
  EXPECT_EQ(first, 4);
  EXPECT_EQ(count, 1);
}

}  // namespace
