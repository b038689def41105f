#include "LayerFixture.h"

namespace {

using EventQueueTest = LayerTest;

TEST_F(EventQueueTest, RepaintsOfOneWindowMergeButKindsAndWindowsStayApart) {
  post(WN_REPAINT_DIALOG, 3);
  post(WN_REPAINT_DIALOG, 3);
  EXPECT_EQ(wnQueuedEvents().size(), 1u);
  post(WN_REPAINT, 3);
  post(WN_REPAINT_DIALOG, 4);
  EXPECT_EQ(queuedCodes(), (std::vector<int>{WN_REPAINT_DIALOG, WN_REPAINT, WN_REPAINT_DIALOG}));
}

TEST_F(EventQueueTest, MoveDragMoveLeavesOneMoveInTheFirstOnesPlace) {
  post(WN_SIZE, 0);
  wnEvent* first = wnNewEvent();
  first->code = WN_MOVE;
  first->x = 1;
  wnPostEvent(first, true);
  post(WN_RETURN, 0);
  post(WN_DRAG, 0);
  wnEvent* last = wnNewEvent();
  last->code = WN_MOVE;
  last->x = 3;
  wnPostEvent(last, true);

  const auto queued = wnQueuedEvents();
  ASSERT_EQ(queued.size(), 3u);
  EXPECT_EQ(queued[1].code, WN_MOVE);
  EXPECT_EQ(queued[1].x, 3);
  EXPECT_EQ(queued[2].code, WN_RETURN);
}

TEST_F(EventQueueTest, AMoveAfterThePoppedMoveIsAppended) {
  post(WN_MOVE, 0);
  EXPECT_EQ(wnPopEvent().code, WN_MOVE);
  post(WN_RETURN, 0);
  post(WN_MOVE, 0);
  EXPECT_EQ(queuedCodes(), (std::vector<int>{WN_RETURN, WN_MOVE}));
}

TEST_F(EventQueueTest, OnlyForcedEventsEnterWhileNobodyWaitsAndNoneAfterTheThreadEnded) {
  post(WN_RETURN, 0, false);
  EXPECT_TRUE(wnQueuedEvents().empty());
  wnSetAccepting(true);
  post(WN_RETURN, 0, false);
  wnSetAccepting(false);
  post(WN_REPAINT, 0, true);
  EXPECT_EQ(queuedCodes(), (std::vector<int>{WN_RETURN, WN_REPAINT}));

  wnSetRunning(false);
  post(WN_SIZE, 0, true);
  EXPECT_EQ(wnQueuedEvents().size(), 2u);
  EXPECT_EQ(wnPostEvent(nullptr, true), 0);
}

TEST_F(EventQueueTest, PopsOldestFirstAndReturnsZerosOnceClosing) {
  post(WN_SIZE, 1);
  post(WN_RETURN, 2);
  EXPECT_EQ(wnPopEvent().window, 1);
  wnSetClosing(true);
  const wnEvent closed = wnPopEvent();
  EXPECT_EQ(closed.code, 0);
  EXPECT_EQ(closed.window, 0);
  EXPECT_EQ(wnQueuedEvents().size(), 1u);
}

}  // namespace
