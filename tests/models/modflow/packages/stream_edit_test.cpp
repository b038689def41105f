// The stream edit: reach numbers within segments, the tributary columns, and segment flows written
// back for the period edited only.
#include <gtest/gtest.h>

#include "PackageFixture.h"
#include "models/modflow/packages/StreamEdit.h"

namespace {

using StreamEditTest = PackageFixture;

// The count goes by the neighbour before, not by the segment's earlier reaches: the last 1 follows
// a 2 and so starts again at 1.
TEST(StreamReachNumbers, RestartWhereverTheSegmentChanges) {
  EXPECT_EQ(EStreamEdit::ReachNumbers({1, 1, 1, 2, 2, 1}), (std::vector<int>{1, 2, 3, 1, 2, 1}));
  EXPECT_TRUE(EStreamEdit::ReachNumbers({}).empty());
}

TEST_F(StreamEditTest, AFlowEditedInPeriodTwoChangesOnlyPeriodTwoOfItsSegment) {
  transient(3, 2, 2, 3);
  // The first list gives the segment of each reach, the second the tributaries of each segment;
  // the longest of these has two, hence two tributary columns. Flows start as 10 * segment index +
  // period index.
  addStream({1, 1, 2, 3}, {{}, {1, 3}, {2}});
  {
    EStreamEdit cancelled;
    ASSERT_TRUE(cancelled.EditSegmentFlow(1, "77"));
  }
  EStreamEdit edit;
  ASSERT_EQ(edit.NumCells(), 4);
  EXPECT_EQ(edit.reachNumbers, (std::vector<int>{1, 2, 1, 1}));
  EXPECT_EQ(edit.MaxTributaries(), 2);
  EXPECT_EQ(edit.ChangePeriod(2), 2);
  // The argument is a segment index from 0, not a reach row: index 1 is segment 2, whose flow in
  // period 2 is 10 + 1.
  EXPECT_EQ(edit.ShownFlow(1), 11.0);
  EXPECT_FALSE(edit.EditSegmentFlow(1, "flow"));
  ASSERT_TRUE(edit.EditSegmentFlow(1, "55.5"));
  EXPECT_EQ(edit.ShownFlow(1), 55.5);
  ASSERT_TRUE(edit.Commit());
  EXPECT_EQ(storedFlows(), (std::vector<std::vector<double>>{{0, 1, 2}, {10, 55.5, 12}, {20, 21, 22}}));
}

TEST_F(StreamEditTest, DeleteAllThenCommitLeavesNoReaches) {
  transient(3, 2, 2, 1);
  addStream({1, 2}, {{}, {}});
  EStreamEdit edit;
  edit.DeleteAll();
  ASSERT_TRUE(edit.Commit());
  EXPECT_EQ(mfModelData()->GetNumBcs(4), 0);
}

}  // namespace
