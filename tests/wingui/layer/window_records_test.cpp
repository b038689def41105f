/*
 * Checks the table that turns window numbers into records: lookups that may or may not make a
 * record, the sub-records of a window, and the refusal of lookups once the layer is closing.
 * Destroying a record also destroys its window, and the factory's fakes count how often.
 */
#include "LayerFixture.h"

namespace {

using WindowRecordsTest = LayerTest;

TEST_F(WindowRecordsTest, NumbersModuloThousandNameOneRecord) {
  windowrec* record = wnGetWindowRecord(5, false, true);
  ASSERT_NE(record, nullptr);
  // An id is the remainder of the number by 1000, plus 1000: 5 and 1005 both give 1005, -995 gives
  // 5 and -5 gives 995.
  EXPECT_EQ(record->id, 1005);
  EXPECT_EQ(wnGetWindowRecord(1005, false, false), record);
  EXPECT_EQ(wnGetWindowRecord(-995, false, false), nullptr) << "the remainder keeps the sign: -995 names id 5";
  EXPECT_EQ(wnGetWindowRecord(-5, true, true)->id, 995);
}

TEST_F(WindowRecordsTest, NumberNineNineNineAndPureLookupsMakeNothing) {
  EXPECT_EQ(wnGetWindowRecord(999, false, true), nullptr);
  EXPECT_EQ(wnGetWindowRecord(7, false, false), nullptr);
  EXPECT_TRUE(factory.windows.empty());
}

TEST_F(WindowRecordsTest, DestroyingARecordDestroysItsWindowOnce) {
  windowrec* record = wnGetWindowRecord(2, true, true);
  wnGetSubWindowRecord(record, 10, true);
  wnGetSubWindowRecord(record, 11, true);
  EXPECT_EQ(wnGetSubWindowRecord(record, 10, false)->next->key, 11);
  EXPECT_EQ(wnFindWindowRecordByHandle(factory.windows[2].get()), record);
  EXPECT_EQ(wnDestroyWindowRecord(record), 1);
  EXPECT_EQ(factory.windows[2]->destroys, 1);
  EXPECT_EQ(wnGetWindowRecord(2, true, false), nullptr);
  EXPECT_EQ(wnDestroyWindowRecord(record), 0) << "a record no longer in the table";
}

TEST_F(WindowRecordsTest, NoLookupAfterTheLayerClosed) {
  wnGetWindowRecord(1, false, true);
  wnSetClosing(true);
  EXPECT_EQ(wnGetWindowRecord(1, false, false), nullptr);
  // Closing is a state of the whole layer, so it is switched off again for the tests that follow.
  wnSetClosing(false);
}

}  // namespace
