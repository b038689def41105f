// After a dialog's wait ends on a scroll bar that steps a value shown in another control, that
// control has the keyboard.
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "FakeControls.h"
#include "wingui/events/EventWait.h"
#include "wingui/legacy/BoundValues.h"
#include "wingui/os/GuiThreadCall.h"
#include "support/DirectGuiThreadCaller.h"

namespace {

constexpr int kFocusDialog = 8;
enum { kFocusBar = 40, kFocusValue = 41, kFocusOther = 42 };

class ScrollBarFocusTest : public BindingTest {
 protected:
  void SetUp() override {
    BindingTest::SetUp();
    ouSetGuiThreadCaller(&caller);
  }
  void TearDown() override {
    ouSetGuiThreadCaller(nullptr);
    BindingTest::TearDown();
  }
  // Waits for the dialog on an application thread and hands it one event of the item.
  wnWaitResult waitForEventOf(int item) {
    auto pending = std::async(std::launch::async, [] { return wnWaitForEvent(0, {kFocusDialog}, {}); });
    while (!wnIsAccepting()) std::this_thread::yield();
    wnPostEventFields(WN_RETURN, kFocusDialog, item, 0, 0, 0, 0, 0, 0);
    return pending.get();
  }

  DirectGuiThreadCaller caller;
};

TEST_F(ScrollBarFocusTest, OnlyALinkedScrollBarHandsTheKeyboardToItsControl) {
  struct Case {
    const char* name;
    LegacyClass from;
    bool linked;
    int item;
    int focus;
  } cases[] = {
      {"linked scroll bar", LegacyClass::ScrollBar, true, kFocusBar, 1},
      {"scroll bar without a link", LegacyClass::ScrollBar, false, kFocusBar, 0},
      {"linked control that is no scroll bar", LegacyClass::Edit, true, kFocusBar, 0},
      {"event of another item", LegacyClass::ScrollBar, true, kFocusOther, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    add(kFocusDialog, kFocusBar, c.from);
    FakeControl& value = add(kFocusDialog, kFocusValue, LegacyClass::Edit);
    add(kFocusDialog, kFocusOther, LegacyClass::Static);
    if (c.linked) {
      ASSERT_EQ(wnLinkItems(kFocusDialog, kFocusBar, kFocusValue), 1);
    }

    const wnWaitResult got = waitForEventOf(c.item);

    EXPECT_EQ(got.dialog, kFocusDialog);
    EXPECT_EQ(value.focus, c.focus);
    wnResetTables();
    wnResetBindings();
  }
}

}  // namespace
