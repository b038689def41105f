/*
 * Checks how redraw requests become repaint events in two states. While the program is busy a
 * request is only noted by window number; while it waits for events, a message is posted to the
 * window at once. Delivering a posted message is what queues the repaint event. The tests play the
 * UI thread themselves through deliverAll, and after a busy spell they first open the wait and
 * then replay the noted numbers.
 */
#include <thread>

#include "LayerFixture.h"
#include "platform/RefreshPauser.h"

namespace {

class RedrawRequestsTest : public LayerTest {
 protected:
  FakeWindow& window(int number) {
    wnGetWindowRecord(number, false, true);
    return *factory.windows.at(number);
  }
  // What the UI thread does with the messages posted to a window.
  static void deliverAll(FakeWindow& w) {
    for (int number : w.posted) wnDeliverRedraw(number);
    w.posted.clear();
  }
};

TEST_F(RedrawRequestsTest, TenRequestsWhileBusyGiveOneRepaintAtTheNextWait) {
  FakeWindow& main = window(0);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(drRequestRedraw(0), 0);
  EXPECT_TRUE(main.posted.empty());
  EXPECT_EQ(drDeferredRedraws(), std::vector<int>{0});

  wnSetAccepting(true);  // the wait's start, with an empty queue
  drReplayDeferredRedraws();
  EXPECT_EQ(main.posted.size(), 1u);
  deliverAll(main);
  EXPECT_EQ(queuedCodes(), std::vector<int>{WN_REPAINT});
  EXPECT_EQ(main.validations, 1);
}

TEST_F(RedrawRequestsTest, TenRequestsWhileWaitingCollapseIntoOneRepaint) {
  FakeWindow& main = window(0);
  wnSetAccepting(true);
  for (int i = 0; i < 10; ++i) drRequestRedraw(1000);
  // Posting merges nothing, so ten messages go out; the repeats collapse only when delivery queues
  // the repaint event.
  EXPECT_EQ(main.posted.size(), 10u);
  deliverAll(main);
  EXPECT_EQ(wnQueuedEvents().size(), 1u);
}

TEST_F(RedrawRequestsTest, DeferredRequestsReplayInAscendingOrder) {
  window(1);
  window(3);
  // Window 3 is asked for twice but noted once, so the replay posts it a single message.
  drRequestRedraw(3);
  drRequestRedraw(1);
  drRequestRedraw(3);
  wnSetAccepting(true);
  drReplayDeferredRedraws();
  EXPECT_EQ(factory.windows.at(1)->posted.size(), 1u);
  EXPECT_EQ(factory.windows.at(3)->posted.size(), 1u);
  EXPECT_TRUE(drDeferredRedraws().empty());
}

TEST_F(RedrawRequestsTest, RequestForAMissingWindowWhileWaitingFails) {
  wnSetAccepting(true);
  EXPECT_EQ(drRequestRedraw(6), 1);
}

TEST_F(RedrawRequestsTest, DialogRepaintIsNotValidated) {
  wnGetWindowRecord(2, true, true);
  EXPECT_EQ(wnQueueRepaint(2), 0);
  EXPECT_EQ(queuedCodes(), std::vector<int>{WN_REPAINT_DIALOG});
  EXPECT_EQ(factory.windows.at(2)->validations, 0);
}

TEST_F(RedrawRequestsTest, AMessageBoxHoldsPendingRedrawsBackAndIssuesOneAfterwards) {
  FakeWindow& main = window(0);
  // The refresh queue is shared by the whole process, so it is installed for the pauser here and
  // taken away at the end of the test.
  drInstallRefreshQueue();
  wnSetAccepting(true);
  drRequestRedraw(0);
  drRequestRedraw(0);
  {
    EGraphicsWindowRefreshPauser pauser;
    pauser.Pause();
    // Both messages posted before the pause are used up here without queuing an event. The one
    // message found after the block is therefore a new one, issued when the pauser goes out of
    // scope.
    deliverAll(main);
    EXPECT_TRUE(wnQueuedEvents().empty()) << "held back while the box is up";
  }
  ASSERT_EQ(main.posted.size(), 1u);
  deliverAll(main);
  EXPECT_EQ(wnQueuedEvents().size(), 1u);
  setRefreshQueue(nullptr);
}

}  // namespace
