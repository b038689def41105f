#include "base/memory/RecordArena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Enough records of 40 bytes to fill the growing blocks past the first full-size one.
constexpr int kManyRecords = 200000;

struct Sample {
  double value[5];
};

TEST(RecordArena, RecordsAreDistinctAlignedAndKeepTheirContents) {
  RecordArena arena(sizeof(Sample), alignof(Sample));
  std::vector<Sample*> records;
  for (int i = 0; i < kManyRecords; ++i) {
    auto* s = static_cast<Sample*>(arena.Take());
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(s) % alignof(Sample), 0u);
    for (double& v : s->value) v = i;
    records.push_back(s);
  }
  EXPECT_EQ(arena.LiveCount(), static_cast<std::size_t>(kManyRecords));
  EXPECT_GE(arena.BlockBytes(), kManyRecords * sizeof(Sample));
  // An overlap of two records, or a block cut past its end, shows as a value written by another one.
  for (int i = 0; i < kManyRecords; ++i)
    for (double v : records[static_cast<std::size_t>(i)]->value) ASSERT_EQ(v, i) << "record " << i;
  for (Sample* s : records) arena.Give(s);
}

TEST(RecordArena, GivenRecordsAreReusedBeforeAnyNewStorage) {
  RecordArena arena(sizeof(Sample), alignof(Sample));
  void* kept = arena.Take();
  void* first = arena.Take();
  void* second = arena.Take();
  arena.Give(first);
  arena.Give(second);
  arena.Give(nullptr);
  EXPECT_EQ(arena.LiveCount(), 1u);
  // Last given, first taken again.
  EXPECT_EQ(arena.Take(), second);
  EXPECT_EQ(arena.Take(), first);
  EXPECT_EQ(arena.LiveCount(), 3u);
  for (void* record : {kept, first, second}) arena.Give(record);
}

TEST(RecordArena, AnEmptiedArenaCarvesItsBlocksAgainFromTheStart) {
  RecordArena arena(sizeof(Sample), alignof(Sample));
  std::vector<void*> records;
  for (int i = 0; i < kManyRecords; ++i) records.push_back(arena.Take());
  const std::size_t held = arena.BlockBytes();
  for (void* record : records) arena.Give(record);
  EXPECT_EQ(arena.LiveCount(), 0u);
  EXPECT_EQ(arena.BlockBytes(), held);
  // The same number of records again needs no new block, and comes in the same places: the next list's
  // records lie together, not scattered along the free list.
  for (int i = 0; i < kManyRecords; ++i) ASSERT_EQ(arena.Take(), records[static_cast<std::size_t>(i)]) << i;
  EXPECT_EQ(arena.BlockBytes(), held);
  for (void* record : records) arena.Give(record);
}

TEST(RecordArena, HeapPerRecordHoldsNoBlocks) {
  RecordArena arena(sizeof(Sample), alignof(Sample), RecordArena::Storage::HeapPerRecord);
  auto* s = static_cast<Sample*>(arena.Take());
  s->value[4] = 2.0;
  EXPECT_EQ(arena.LiveCount(), 1u);
  EXPECT_EQ(arena.BlockBytes(), 0u);
  arena.Give(s);
  EXPECT_EQ(arena.LiveCount(), 0u);
}

struct Named {
  explicit Named(const std::string& text) : name(text) {
    if (text.empty()) throw std::invalid_argument("empty");
  }
  std::string name;  // longer than the small-string buffer below, so a missed destructor leaks
};

TEST(RecordArena, TypedRecordsAreBuiltAndDestroyed) {
  RecordArena& arena = arRecordArena<Named>();
  const std::size_t before = arena.LiveCount();
  Named* named = arNewRecord<Named>(std::string(64, 'x'));
  EXPECT_EQ(named->name, std::string(64, 'x'));
  EXPECT_EQ(arena.LiveCount(), before + 1);
  // A constructor that throws gives the storage back.
  EXPECT_THROW(arNewRecord<Named>(std::string()), std::invalid_argument);
  EXPECT_EQ(arena.LiveCount(), before + 1);
  arDeleteRecord(named);
  arDeleteRecord<Named>(nullptr);
  EXPECT_EQ(arena.LiveCount(), before);
}

#if defined(__SANITIZE_ADDRESS__)
TEST(RecordArenaDeathTest, UseOfAGivenRecordIsCaught) {
  EXPECT_DEATH(
      {
        RecordArena arena(sizeof(Sample), alignof(Sample));
        void* kept = arena.Take();
        auto* s = static_cast<Sample*>(arena.Take());
        arena.Give(s);
        s->value[2] = 1.0;
        arena.Give(kept);
      },
      "use-after-poison");
}
#endif

}  // namespace
