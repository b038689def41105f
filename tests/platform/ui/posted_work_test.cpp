#include <gtest/gtest.h>

#include <QApplication>
#include <QObject>
#include <QThread>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/ui/PostedWork.h"

namespace {

int argc = 1;
char name[] = "zelt-test";
char* argv[] = {name, nullptr};

bool processUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

// The work runs from the event loop, in the order posted, and not at all once its context is gone.
TEST(PostedWorkTest, RunsLaterInOrderAndNotAfterItsContext) {
  if (!qApp) new QApplication(argc, argv);
  QObject kept;
  auto dropped = std::make_unique<QObject>();
  std::vector<int> ran;
  ouPostUiWork(&kept, [&ran] { ran.push_back(1); });
  ouPostUiWork(dropped.get(), [&ran] { ran.push_back(2); });
  ouPostUiWork(&kept, [&ran] { ran.push_back(3); });
  EXPECT_TRUE(ran.empty());
  dropped.reset();
  ASSERT_TRUE(processUntil([&ran] { return ran.size() >= 2; }));
  QApplication::processEvents();
  EXPECT_EQ(ran, (std::vector<int>{1, 3}));
}

// A caller on another thread waits until its work has run on the UI thread.
TEST(PostedWorkTest, ACallerOnAnotherThreadWaitsForItsWorkOnTheUiThread) {
  if (!qApp) new QApplication(argc, argv);
  QObject context;
  std::atomic<bool> ranOnUiThread{false}, returned{false};
  std::thread caller([&] {
    ouRunPostedUiWork(&context, [&] { ranOnUiThread = QThread::currentThread() == qApp->thread(); });
    returned = true;
  });
  ASSERT_TRUE(processUntil([&returned] { return returned.load(); }));
  caller.join();
  EXPECT_TRUE(ranOnUiThread);
}

// A copy of the event carries the same work, so it can be held back and posted again.
TEST(PostedWorkTest, ACopyRunsTheSameWork) {
  QObject context;
  int runs = 0;
  PostedWorkEvent event(&context, [&runs] { ++runs; });
  std::unique_ptr<QEvent> copy(event.clone());
  ASSERT_EQ(copy->type(), PostedWorkEvent::kind());
  static_cast<PostedWorkEvent*>(copy.get())->run();
  event.run();
  EXPECT_EQ(runs, 2);
}

}  // namespace
