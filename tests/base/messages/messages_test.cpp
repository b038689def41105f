/*
 * Exercises the message boxes, wait cursor modes and error reports against a recording user
 * interface, which keeps each request for later checks and hands back answers queued beforehand.
 * An answer therefore has to be queued before the call that shows the box. The busy count, the
 * refresh queue and errno outlive a single test, so the fixture resets the first two around every
 * test, and the errno test sets its own value just before each check.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "base/Messages.h"
#include "platform/BusyState.h"
#include "platform/MessageBoxes.h"
#include "platform/RecordingUserInterface.h"
#include "platform/RefreshPauser.h"

namespace {

// Stands in for the window system's queue: a test sets pending, shows a box, then reads posted to
// see how many refreshes were asked for.
class FakeRefreshQueue : public RefreshQueue {
 public:
  int pending = 0;
  int posted = 0;
  // Reading the count also zeroes it, so the same requests cannot be taken again by a second box.
  int takePendingRefreshRequests() override { return std::exchange(pending, 0); }
  void postRefreshRequest() override { ++posted; }
};

class MessagesTest : public ::testing::Test {
 protected:
  void SetUp() override { ouResetBusy(); }
  // A queue registered by a test is a local of its body and is already destroyed here, so its
  // pointer has to go before the next test shows a box.
  void TearDown() override {
    ouResetBusy();
    setRefreshQueue(nullptr);
  }
  // Each test gets a fresh fixture object, so the recorded messages and counters start anew.
  RecordingUserInterface ui;
};

// Types 0 to 3 each have their own icon; a number outside that range, such as 7 or -1, still shows
// the box but with no icon.
TEST_F(MessagesTest, MessageTypesMapToIcons) {
  const struct {
    int type;
    MessageIcon icon;
  } cases[] = {{0, MessageIcon::Information}, {1, MessageIcon::Question}, {2, MessageIcon::Warning},
               {3, MessageIcon::Error},       {7, MessageIcon::None},     {-1, MessageIcon::None}};
  for (const auto& c : cases) {
    utMessage(c.type, "text");
    // Stops the test here if nothing was recorded, as back() on an empty list is undefined.
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().icon, c.icon) << "type " << c.type;
    EXPECT_EQ(ui.messages.back().buttons, MessageButtons::Ok);
    EXPECT_EQ(ui.messages.back().caption, "KVX");
  }
}

TEST_F(MessagesTest, OkCancelStoresTheAnswerInEitherFlagForm) {
  // Starts at 7, neither possible answer, so both the 1 and the 0 below are known to have been
  // written.
  unsigned char byte = 7;
  ui.queueAnswer(IDOK);
  utMessageOkCancel(2, "Continue?", &byte);
  EXPECT_EQ(byte, 1);
  ui.queueAnswer(IDCANCEL);
  utMessageOkCancel(2, "Continue?", &byte);
  EXPECT_EQ(byte, 0);

  bool flag = false;
  ui.queueAnswer(IDOK);
  utMessageOkCancel(2, "Continue?", &flag);
  EXPECT_TRUE(flag);
  EXPECT_EQ(ui.messages.back().buttons, MessageButtons::OkCancel);
}

// Yes, No and Cancel come back as 1, 0 and -1, whatever the message type.
TEST_F(MessagesTest, YesNoCancelAnswersAndIcons) {
  ui.queueAnswer(IDYES);
  EXPECT_EQ(utMessageYesNoCancel(1, "Save?"), 1);
  // A question without captions carries the information icon, not the question icon.
  EXPECT_EQ(ui.messages.back().icon, MessageIcon::Information);
  ui.queueAnswer(IDNO);
  EXPECT_EQ(utMessageYesNoCancel(2, "Save?"), 0);
  EXPECT_EQ(ui.messages.back().icon, MessageIcon::Warning);
  ui.queueAnswer(IDCANCEL);
  EXPECT_EQ(utMessageYesNoCancel(3, "Save?"), -1);
  // Closing the box any other way counts as Cancel.
  ui.queueAnswer(0);
  // 0 is none of the button ids and must still give -1. The null caption in the middle arrives as
  // an empty label, while the two others pass through unchanged.
  EXPECT_EQ(utMessageYesNoCancel(3, "Save?", "Keep", nullptr, "Stop"), -1);
  EXPECT_EQ(ui.messages.back().yesLabel, "Keep");
  EXPECT_EQ(ui.messages.back().noLabel, "");
  EXPECT_EQ(ui.messages.back().cancelLabel, "Stop");
}

TEST_F(MessagesTest, OutOfMemoryReportNamesTheRoutine) {
  EXPECT_EQ(utOutOfMemoryText("feNewFeatureArc"),
            "This machine does not have enough memory to continue this operation.  Save your data and exit. "
            "(feNewFeatureArc)");
  utOutOfMemory("feNewFeatureArc");
  EXPECT_EQ(ui.beeps, 2);
  EXPECT_EQ(ui.flushes, 2);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error);
  EXPECT_EQ(ui.messages[0].text, utOutOfMemoryText("feNewFeatureArc"));
}

// The title is rebuilt just where the count moves between zero and non-zero. Mode 2 from three
// levels ends at 1 and stays busy, so there is no rebuild; mode -1 from three ends at 0 and
// rebuilds. Mode 0 at zero does not go negative, and the unknown mode 9 changes nothing.
TEST_F(MessagesTest, WaitCursorModes) {
  const struct {
    int startCount, mode, endCount;
    bool titleRebuilt;
  } cases[] = {
      {3, 2, 1, false}, {3, -1, 0, true}, {0, 0, 0, false}, {0, 1, 1, true},
      {1, 0, 0, true},  {0, 2, 1, true},  {2, 9, 2, false},
  };
  for (const auto& c : cases) {
    ouResetBusy();
    for (int i = 0; i < c.startCount; ++i) ouSetBusy(true);
    // Taken after the starting levels are set, so title updates caused by that preparation are not
    // counted.
    const int titlesBefore = ui.titleUpdates;
    utWaitCursor(c.mode);
    EXPECT_EQ(ouBusyCount(), c.endCount) << "mode " << c.mode << " from " << c.startCount;
    EXPECT_EQ(ui.titleUpdates > titlesBefore, c.titleRebuilt) << "mode " << c.mode << " from " << c.startCount;
  }
}

TEST_F(MessagesTest, MessageBoxShowsWithTheBusyCountAtZeroAndRestoresIt) {
  ouSetBusy(true);
  ouSetBusy(true);
  class BusyProbe : public RecordingUserInterface {
   public:
    // A count of -1 would mean that the box was never shown through this probe, so the 0 expected
    // below also proves that the override ran.
    int countWhileShown = -1;
    int messageBox(const MessageBoxRequest& r) override {
      countWhileShown = ouBusyCount();
      return RecordingUserInterface::messageBox(r);
    }
  } probe;
  utMessage(0, "hello");
  EXPECT_EQ(probe.countWhileShown, 0);
  EXPECT_EQ(ouBusyCount(), 2);
  EXPECT_TRUE(probe.waitCursorShown);
}

TEST_F(MessagesTest, PendingRefreshesCollapseToOneAfterTheBox) {
  FakeRefreshQueue queue;
  setRefreshQueue(&queue);
  // Two waiting requests must give a single post. The first box takes both, leaving pending at 0,
  // so the second box finds none and posted stays at 1.
  queue.pending = 2;
  utMessage(0, "a");
  EXPECT_EQ(queue.posted, 1);
  utMessage(0, "b");
  EXPECT_EQ(queue.posted, 1) << "no refresh was pending, none is asked for";
}

}  // namespace

namespace {

// The cut falls right before the dash and keeps the space, hence "ZELT " with its trailing blank.
// A title without a dash is used whole, and without a main window a fixed caption serves.
TEST_F(MessagesTest, ErrorBoxTakesTheMainTitleBeforeItsFirstDash) {
  const struct {
    bool hasMainWindow;
    const char* mainTitle;
    const char* caption;
  } cases[] = {
      {true, "ZELT - model.kvx - extra", "ZELT "},
      {true, "ZELT", "ZELT"},
      {false, "", "Application Error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mainTitle);
    ui.hasMainWindow = c.hasMainWindow;
    ui.mainTitle = c.mainTitle;
    ouErrorBox("broken");
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().caption, c.caption);
    EXPECT_EQ(ui.messages.back().icon, MessageIcon::Warning);
    EXPECT_EQ(ui.messages.back().buttons, MessageButtons::Ok);
  }
}

TEST_F(MessagesTest, NoSpaceCheckReportsAFullDeviceOnceAndClearsTheError) {
  for (int error : {ENOSPC, EFBIG}) {
    ui.messages.clear();
    // Set directly before the check, since library calls in between may change errno.
    errno = error;
    ouCheckNoSpace();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Error: No space left on device!");
    EXPECT_EQ(errno, 0);
    ouCheckNoSpace();
    EXPECT_EQ(ui.messages.size(), 1u) << "the error was cleared";
  }
  errno = ENOENT;
  ouCheckNoSpace();
  // Still the one message of the EFBIG round, so ENOENT added no box.
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(errno, ENOENT) << "other errors are left alone";
}

}  // namespace
