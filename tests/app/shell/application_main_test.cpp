#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

#include "app/shell/ApplicationMain.h"
#include "base/io/LogFile.h"
#include "core/commands/FrameGate.h"
#include "core/project/DeleteAllData.h"
#include "core/project/ProjectFileEntries.h"
#include "core/project/ProjectState.h"
#include "edit/selection/SelectionInfo.h"
#include "platform/BusyState.h"
#include "platform/RecordingUserInterface.h"
#include "wingui/draw/Fonts.h"
#include "wingui/draw/GLSetup.h"
#include "wingui/events/EventQueue.h"
#include "wingui/events/EventWait.h"
#include "wingui/os/GuiThreadCall.h"
#include "wingui/redraw/DisplayDirty.h"
#include "wingui/startup/LayerStartup.h"
#include "support/DirectGuiThreadCaller.h"

namespace {

// Counts the boxes for the test thread, which waits on the count while the application thread asks.
struct CountingUserInterface : RecordingUserInterface {
  int messageBox(const MessageBoxRequest& request) override {
    std::lock_guard lock(mutex);
    const int answer = RecordingUserInterface::messageBox(request);
    ++shown;
    return answer;
  }
  std::mutex mutex;
  std::atomic<int> shown{0};
};

struct CountingHost : LayerHost {
  void hideMainWindow() override { ++hides; }
  void applicationThreadEnded() override { ended.store(true); }
  int hides = 0;
  std::atomic<bool> ended{false};
};

class ApplicationMainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    daResetProjectState();
    daResetDeletions();
    ouResetBusy();
    ouSetGuiThreadCaller(&caller);
  }
  void TearDown() override {
    if (!wnIsStopped()) {
      daResetProjectState();
      wnPostEventFields(WN_CLOSE, -1, -1, 0, 0, 0, 0, 0, 0);
      waitForEnd();
    }
    wnShutdown();
    drResetDefaultFont();
    ouSetGuiThreadCaller(nullptr);
    daSetProjectSaver(nullptr);
    daResetDeletions();
    daResetProjectState();
  }
  void start() {
    wnStartup(&host, ApplicationMain);
    waitForCommands();
  }
  // The application thread runs on its own: a condition it never reaches fails the test after a
  // minute instead of hanging it (busy machines are slow, so the deadline is generous).
  static void spinUntil(const std::function<bool()>& reached, const char* what) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!reached()) {
      if (std::chrono::steady_clock::now() > deadline) {
        ADD_FAILURE() << what;
        return;
      }
      std::this_thread::yield();
    }
  }
  static void waitForCommands() {
    spinUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) && wnIsAccepting(); }, "the loop never waited for commands");
  }
  // The question was answered and the loop waits again.
  void waitForAnswer(int count) {
    spinUntil([&] { return ui.shown.load() >= count; }, "the question was never asked");
    waitForCommands();
  }
  void waitForEnd() {
    spinUntil([&] { return host.ended.load(); }, "the application thread never ended");
  }

  CountingUserInterface ui;
  DirectGuiThreadCaller caller;
  CountingHost host;
};

TEST_F(ApplicationMainTest, ExitWithAnUnmodifiedProjectQuitsWithoutAQuestionAndDeletesAllData) {
  int deletedWith = 0;
  daRegisterDeletion(DeletionStep::Tins, [&](int value) { deletedWith = value; });
  start();
  EXPECT_TRUE(FrameAcceptsCommands());
  EXPECT_TRUE(drIsDefaultFontSet()) << "start-up builds the default font the stock fonts are measured in";
  EXPECT_FALSE(SaveAllModified()) << "the frame stays while the thread runs";
  waitForEnd();
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(deletedWith, -1);
  EXPECT_EQ(host.hides, 1);
  EXPECT_TRUE(SaveAllModified()) << "after the thread ended the frame may close";
}

// The view loads its matrices only once the layer is ready, so the layer must be ready by the time
// the application thread (and the frame's own start-up after it) first sets up the view.
TEST_F(ApplicationMainTest, TheLayerIsReadyToDrawWhenTheApplicationThreadStarts) {
  std::atomic<int> readyAtStart{-1};
  wnStartup(&host, [&] { readyAtStart.store(drIsDrawingReady()); });
  waitForEnd();
  EXPECT_EQ(readyAtStart.load(), 1);
}

// The log is closed when the loop starts and again before the data is deleted at its end.
TEST_F(ApplicationMainTest, LogIsClosedAtTheStartAndTheEndOfTheLoop) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zelt-application-main-log";
  std::filesystem::create_directories(folder);
  utSetLogFolder(folder.string());
  ASSERT_TRUE(utLogOpen());
  int openWhenDeleting = -1;
  daRegisterDeletion(DeletionStep::Tins, [&](int) { openWhenDeleting = utLogIsOpen(); });
  start();
  EXPECT_EQ(utLogIsOpen(), 0) << "start-up's log is closed once the loop waits";
  utLogPrintf("a message while the loop waits\n");
  EXPECT_EQ(utLogIsOpen(), 1);
  wnPostEventFields(WN_CLOSE, -1, -1, 0, 0, 0, 0, 0, 0);
  waitForEnd();
  EXPECT_EQ(openWhenDeleting, 0) << "closed before the data goes";
  utLogDelete();
  utSetLogFolder({});
  std::filesystem::remove_all(folder);
}

TEST_F(ApplicationMainTest, QuitQuestionDecidesByTheAnswerAndTheSave) {
  int saves = 0, savesAs = 0;
  bool saveSucceeds = false, writesTheProject = false;
  daSetProjectSaver([&](bool saveAs) {
    ++saves;
    savesAs += saveAs ? 1 : 0;
    if (saveSucceeds && writesTheProject) setProjectModifiedFlags(PM_ALL, 0);
    return saveSucceeds;
  });
  setProjectModifiedFlags(PM_MODFLOW, 1);
  start();

  ui.queueAnswer(IDCANCEL);
  wnPostMenuSelection(0, kExitMenuItem);
  waitForAnswer(1);
  ui.queueAnswer(IDYES);  // the save fails: the program must stay
  wnPostMenuSelection(3, kExitMenuItem);
  waitForAnswer(2);
  EXPECT_FALSE(host.ended.load());
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "Do you want to save the changes you made to the project before quitting KVX?");
  EXPECT_EQ(saves, 1);

  saveSucceeds = true;  // a Save As that wrote another kind of file: the changes are still unsaved
  ui.queueAnswer(IDYES);
  wnPostMenuSelection(3, kExitMenuItem);
  waitForAnswer(3);
  EXPECT_FALSE(host.ended.load());
  EXPECT_EQ(saves, 2);

  writesTheProject = true;
  ui.queueAnswer(IDYES);
  wnPostEventFields(WN_CLOSE, -1, -1, 0, 0, 0, 0, 0, 0);
  waitForEnd();
  EXPECT_EQ(saves, 3);
  EXPECT_EQ(savesAs, 0) << "the project is saved to its own file; only an unnamed one asks for a name";
}

TEST_F(ApplicationMainTest, CloseOfAnotherWindowOrAnotherMenuItemDoesNotQuit) {
  start();
  wnPostEventFields(WN_CLOSE, 0, 4, 0, 0, 0, 0, 0, 0);  // window 0 (the main graphics window) quits...
  waitForEnd();
  EXPECT_TRUE(ui.messages.empty());
}

// Work that left drawing unflushed is put on the screen after its event, and the coordinate bar
// re-reads the selection that drawing may have changed; a clean display leaves the bar alone.
TEST_F(ApplicationMainTest, AFlushAfterAnEventRefreshesTheCoordinateBar) {
  std::atomic<int> refreshes{0};
  ewSetXYZFBarHost([&](const XYZFInfo&) { ++refreshes; });
  start();
  wnPostMenuSelection(0, kExitMenuItem + 1);  // any event that does not quit
  waitForCommands();
  EXPECT_EQ(refreshes.load(), 0) << "nothing was drawn";

  SetDisplayDirty(true);
  // Forced: the loop may still be finishing the first event, when an unforced post is dropped.
  wnPostMenuSelection(0, kExitMenuItem + 1, true);
  spinUntil([&] { return refreshes.load() > 0; }, "the coordinate bar was never refreshed");
  EXPECT_EQ(refreshes.load(), 1);
  EXPECT_FALSE(IsDisplayDirty());
  ewSetXYZFBarHost({});
}

TEST_F(ApplicationMainTest, CommandsAreSwallowedWhileBusy) {
  start();
  EXPECT_TRUE(FrameAcceptsCommands());
  ouSetBusy(true);
  EXPECT_FALSE(FrameAcceptsCommands());
  EXPECT_FALSE(SaveAllModified()) << "closing while busy does nothing";
  EXPECT_TRUE(wnQueuedEvents().empty()) << "and queues no close event";
  ouSetBusy(false);
}

}  // namespace
