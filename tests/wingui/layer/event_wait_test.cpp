#include <chrono>
#include <future>
#include <thread>

#include "LayerFixture.h"
#include "platform/RecordingUserInterface.h"
#include "wingui/legacy/PropertySheets.h"
#include "wingui/events/WaitForUser.h"
#include "wingui/os/GuiThreadCall.h"
#include "support/DirectGuiThreadCaller.h"

namespace {

// Runs UI-thread steps on the calling thread; enough for waits whose windows are fakes.

class EventWaitTest : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    ouSetGuiThreadCaller(&caller);
  }
  void TearDown() override {
    // Ends a wait a failed test left open.
    wnSetClosing(true);
    if (pending.valid()) pending.wait();
    ouSetGuiThreadCaller(nullptr);
    LayerTest::TearDown();
  }
  // Starts the wait on an application thread and returns once it accepts events and has raised its
  // flags: the queue opens before commands are let through, so a command posted earlier is swallowed.
  void startWait(int flags, std::vector<int> dialogs, std::vector<int> windows) {
    pending = std::async(std::launch::async, [=] { return wnWaitForEvent(flags, dialogs, windows); });
    while (!wnIsAccepting() || wnWaitFlags() != flags) std::this_thread::yield();
  }
  wnWaitResult result() { return pending.get(); }

  DirectGuiThreadCaller caller;
  std::future<wnWaitResult> pending;
};

TEST_F(EventWaitTest, EndsOnlyOnAWantedWindowAndDropsTheRest) {
  startWait(0, {}, {4});
  post(WN_RETURN, 7);
  post(WN_SIZE, 1004);
  const wnWaitResult got = result();
  EXPECT_EQ(got.code, WN_SIZE);
  EXPECT_EQ(got.window, 4);
  EXPECT_EQ(got.dialog, -1);
  EXPECT_TRUE(wnQueuedEvents().empty());
  EXPECT_FALSE(wnIsAccepting());
  EXPECT_EQ(factory.windows.at(4)->shows, 1) << "the wanted window is shown before the wait";
}

TEST_F(EventWaitTest, ADialogEventNamesTheDialog) {
  startWait(0, {5}, {});
  post(WN_RETURN, 1005);
  const wnWaitResult got = result();
  EXPECT_EQ(got.dialog, 5);
  EXPECT_EQ(got.window, -1);
  EXPECT_EQ(wnGetModalWaitWindow(), wnGetWindowRecord(5, true, false));
}

// A page of an open sheet lives inside the sheet: the wait for it leaves the sheet's activation to the
// user and takes no modal window of its own.
TEST_F(EventWaitTest, AWaitForAPageOfAnOpenSheetLeavesItsActivationAlone) {
  struct OneSheet : PropertySheetFactory, PropertySheetWindow {
    PropertySheetWindow* createPropertySheet(const std::string&, const std::vector<int>&, int, int) override {
      return this;
    }
    void destroy() override {}
  } sheets;
  wnSetPropertySheetFactory(&sheets);
  PropertySheetWindow* sheet = wnPropertySheet({5, 6}, "Sheet", 0, 0);
  ASSERT_EQ(sheet, &sheets);
  FakeWindow page;
  wnOpenPropertyPage(5, &page);
  wnDiscardQueuedEvents([](const wnEvent&) { return true; });

  startWait(0, {5}, {});
  post(WN_RETURN, 5);
  EXPECT_EQ(result().dialog, 5);
  EXPECT_EQ(page.activations, 0);
  EXPECT_EQ(wnGetModalWaitWindow(), nullptr);

  wnDestroyPropertySheet(sheet);
  wnSetPropertySheetFactory(nullptr);
  startWait(0, {7}, {});
  post(WN_RETURN, 7);
  EXPECT_EQ(result().dialog, 7);
  EXPECT_EQ(wnGetModalWaitWindow(), wnGetWindowRecord(7, true, false)) << "a lone dialog is the modal wait window";
}

TEST_F(EventWaitTest, MenuCommandsEndTheWaitOnlyWhenCommandsAreAllowed) {
  struct FrameFocusCount : LegacyDesktop {
    void cursorPosition(int& x, int& y) const override { x = y = 0; }
    void frameClientOrigin(int& x, int& y) const override { x = y = 0; }
    void focusFrame() override { ++focused; }
    int focused = 0;
  } desktop;
  wnSetDesktop(&desktop);
  startWait(0, {}, {4});
  wnPostMenuSelection(0, 17);
  post(WN_RETURN, 4);
  EXPECT_EQ(result().code, WN_RETURN);

  startWait(WN_WAIT_COMMANDS, {}, {4});
  EXPECT_EQ(wnWaitFlags(), WN_WAIT_COMMANDS);
  wnPostMenuSelection(2, 17);
  EXPECT_EQ(result().code, WN_MENU_COMMAND);
  wnSetDesktop(nullptr);
  EXPECT_EQ(desktop.focused, 1) << "the command hands the keyboard to the main frame";
  EXPECT_EQ(wnWaitFlags(), 0);
  int popup = 0, item = 0;
  EXPECT_EQ(wnGetMenuSelection(&popup, &item), 0);
  EXPECT_EQ(popup * 100 + item, 217);
  EXPECT_EQ(wnGetMenuSelection(&popup, &item), 1) << "a selection is read once";
}

TEST_F(EventWaitTest, TheQuitEventEndsAnyWait) {
  startWait(0, {8}, {});
  wnPostEventFields(WN_CLOSE, -1, -1, 0, 0, 0, 0, 0, 0);
  const wnWaitResult got = result();
  EXPECT_EQ(got.code, WN_CLOSE);
  EXPECT_EQ(got.window, -1);
}

// The program closing while the application thread waits on a dialog: the wait gives up, as one
// begun while closing does, so the shutdown that joins the thread goes on.
TEST_F(EventWaitTest, ClosingTheLayerEndsAWaitUnderWay) {
  startWait(0, {5}, {});
  wnSetClosing(true);
  ASSERT_EQ(pending.wait_for(std::chrono::seconds(30)), std::future_status::ready) << "the wait goes on";
  const wnWaitResult got = result();
  EXPECT_EQ(got.code, 1);
  EXPECT_EQ(got.dialog, -1);
  EXPECT_FALSE(wnIsAccepting());
}

TEST_F(EventWaitTest, DoesNotWaitOnTheUiThread) {
  EXPECT_EQ(wnWaitForEvent(WN_WAIT_COMMANDS, {}, {0}).code, 1);
  EXPECT_FALSE(wnIsAccepting());
}

TEST_F(EventWaitTest, WaitForUserEndsOnEscapeOrOnAClickOrReturnInWindowZero) {
  RecordingUserInterface ui;
  const struct {
    int code;
    int result;
  } cases[] = {{WN_ESCAPE, 0}, {WN_RETURN, 2}, {0, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    ui.statusClears = 0;
    auto waiting = std::async(std::launch::async, [] { return utWaitForUser("Next step"); });
    while (!wnIsAccepting()) std::this_thread::yield();
    post(WN_SIZE, 0);    // other events of the window are dropped
    post(WN_ESCAPE, 3);  // and so are other windows' events
    post(c.code, 0);
    EXPECT_EQ(waiting.get(), c.result);
    ASSERT_FALSE(ui.statusTexts.empty());
    EXPECT_EQ(ui.statusTexts.back().text, "Next step");
    EXPECT_EQ(ui.statusTexts.back().kind, 1);
    EXPECT_EQ(ui.statusClears, 1);
  }
  EXPECT_EQ(utWaitForUser("on the UI thread"), 2) << "no wait on the UI thread";
}

}  // namespace
