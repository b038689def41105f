/*
 * Checks the life of a worker thread: started, joined for its exit code and started again, or
 * released without waiting. A promise or an atomic flag decides when the routine may end, so the
 * checks on a running thread do not depend on timing.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "wingui/os/WorkerThread.h"

namespace {

using namespace std::chrono_literals;

// Waits for a condition with a deadline, never a fixed delay.
template <class Condition>
bool within(std::chrono::seconds limit, Condition condition) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!condition())
    if (std::chrono::steady_clock::now() > deadline) return false;
  return true;
}

TEST(WorkerThread, RunsOnceAtATimeAndHandsBackTheExitCode) {
  std::promise<void> go;
  // The routine waits for this, which keeps the worker running through the checks on Finished and
  // the second Start. Once set it stays set, so the second run passes straight through.
  std::shared_future<void> released = go.get_future().share();
  int argument = 41;
  ouWorkerThread worker(
      [released](void* p) {
        released.wait();
        return *static_cast<int*>(p) + 1;
      },
      &argument);
  EXPECT_TRUE(worker.Finished()) << "no thread yet";
  EXPECT_EQ(worker.Join(), 0) << "no thread: the stored code";
  ASSERT_TRUE(worker.Start());
  EXPECT_FALSE(worker.Finished());
  EXPECT_FALSE(worker.Start()) << "a running thread is not started twice";
  go.set_value();
  EXPECT_TRUE(within(10s, [&] { return worker.Finished(); }));
  EXPECT_EQ(worker.Join(), 42);
  EXPECT_EQ(worker.Join(), 42) << "joined: the kept code";
  argument = 6;
  // The worker keeps the pointer, not the value, so the second run reads 6 and returns 7.
  ASSERT_TRUE(worker.Start()) << "a finished worker starts again";
  EXPECT_EQ(worker.Join(), 7);
}

TEST(WorkerThread, WithoutARoutineNothingStartsAndReleaseDoesNotWait) {
  ouWorkerThread idle(nullptr, nullptr);
  EXPECT_FALSE(idle.Start());
  std::atomic<bool> stop{false}, ended{false};
  {
    ouWorkerThread worker(
        [&](void*) {
          while (!stop) std::this_thread::yield();
          ended = true;
          return 3;
        },
        nullptr);
    ASSERT_TRUE(worker.Start());
    worker.Release();
    EXPECT_TRUE(worker.Finished()) << "a released thread is forgotten";
    // The released thread no longer belongs to the worker, so Join gives the stored 0 and not the
    // routine's 3.
    EXPECT_EQ(worker.Join(), 0);
  }
  EXPECT_FALSE(ended) << "release and destruction did not wait";
  // The released routine still uses the flags in this function, so the test lets it end and waits
  // for that before returning.
  stop = true;
  EXPECT_TRUE(within(10s, [&] { return ended.load(); }));
}

}  // namespace
