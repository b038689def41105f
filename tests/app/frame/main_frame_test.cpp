#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <future>

#include "app/project/ProjectState.h"
#include "app/shell/CurrentModule.h"
#include "app/shell/ui/CMainFrame.h"
#include "app/shell/ui/CMdiApp.h"
#include "platform/BusyState.h"
#include "platform/Profile.h"
#include "wingui/events/EventWait.h"
#include "wingui/os/GuiThreadCall.h"
#include "wingui/startup/LayerStartup.h"

namespace {

int argc = 1;
char name[] = "zelt-test";
char* argv[] = {name, nullptr};

class MainFrameTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!qApp) new QApplication(argc, argv);
    ouSetProfileFile((std::filesystem::temp_directory_path() / "zelt-frame-test.ini").string());
  }
  void SetUp() override {
    daResetProjectState();
    tnResetModuleState();
    ouResetBusy();
  }
  void TearDown() override {
    // Leaves the program the way File > Exit does on an unmodified project.
    setProjectModifiedFlags(PM_ALL, 0);
    if (app && !wnIsStopped()) {
      app->frame()->close();
      processUntil([] { return wnIsStopped() != 0; });
      processUntil([this] { return closed; });
    }
    app.reset();
  }
  void start(std::vector<std::string> arguments) {
    app = std::make_unique<CMdiApp>();
    ASSERT_TRUE(app->InitInstance(arguments));
    app->frame()->onClosed = [this] { closed = true; };
    processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; });
  }
  // Runs the UI thread's event loop until the condition holds (or ten seconds have passed).
  static bool processUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
  }
  // Presses the button with the given text in the next question box, once it is up.
  static void answerLater(const QString& text, QString* seen) {
    QTimer::singleShot(50, [text, seen] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      *seen = box->text();
      for (QAbstractButton* b : box->buttons())
        if (b->text().remove('&') == text) b->click();
    });
  }

  std::unique_ptr<CMdiApp> app;
  bool closed = false;
};

TEST_F(MainFrameTest, OpensInTheModuleOfTheSwitchAndGatesCommandsWhileBusy) {
  start({"zelt", "-dm", "3dgrid"});
  EXPECT_EQ(tnGetCurrentModule(), MODULE_3DGRID);
  EXPECT_TRUE(app->frame()->moduleAction(MODULE_3DGRID)->isChecked());

  ouSetBusy(true);
  app->frame()->moduleAction(MODULE_MAP)->trigger();
  EXPECT_EQ(tnGetCurrentModule(), MODULE_3DGRID) << "a command while busy is swallowed";
  EXPECT_TRUE(app->frame()->moduleAction(MODULE_3DGRID)->isChecked());
  ouSetBusy(false);
  app->frame()->moduleAction(MODULE_MAP)->trigger();
  EXPECT_EQ(tnGetCurrentModule(), MODULE_MAP) << "and is not run later either, only when given again";
}

TEST_F(MainFrameTest, ACallFromTheApplicationThreadReturnsTheUiThreadsResult) {
  start({"zelt"});
  QThread* uiThread = QThread::currentThread();
  auto call = std::async(std::launch::async, [uiThread] {
    return ouCallInGuiThread([uiThread] { return QThread::currentThread() == uiThread ? 42 : -1; });
  });
  ASSERT_TRUE(processUntil([&] { return call.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
  EXPECT_EQ(call.get(), 42);
  EXPECT_EQ(ouCallInGuiThread([] { return 7; }), 7) << "on the UI thread it runs directly";
}

TEST_F(MainFrameTest, TheQuitQuestionComesOnlyForAModifiedProjectAndCancelKeepsTheProgram) {
  start({"zelt"});
  setProjectModifiedFlags(PM_MODFLOW, 1);
  EXPECT_TRUE(app->frame()->windowTitle().endsWith(" *"));

  QString seen;
  answerLater("Cancel", &seen);
  app->frame()->close();
  ASSERT_TRUE(processUntil([&] { return !seen.isEmpty() && (wnWaitFlags() & WN_WAIT_COMMANDS); }));
  EXPECT_EQ(seen, "Do you want to save the changes you made to the project before quitting KVX?");
  EXPECT_FALSE(wnIsStopped());
  EXPECT_TRUE(app->frame()->isVisible());

  setProjectModifiedFlags(PM_ALL, 0);
  EXPECT_FALSE(app->frame()->windowTitle().endsWith(" *"));
  app->frame()->exitAction()->trigger();
  EXPECT_TRUE(processUntil([this] { return closed; })) << "no question for an unmodified project";
  EXPECT_TRUE(wnIsStopped());
}

}  // namespace
