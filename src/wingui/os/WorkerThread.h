#pragma once
// A routine run once on a thread of its own, with the exit code it returns kept for the caller.
#include <functional>
#include <future>
#include <thread>
#include <utility>

class ouWorkerThread {
 public:
  using Routine = std::function<int(void*)>;

  ouWorkerThread(Routine routine, void* argument) : routine_(std::move(routine)), argument_(argument) {}
  ouWorkerThread(const ouWorkerThread&) = delete;
  ouWorkerThread& operator=(const ouWorkerThread&) = delete;
  // A thread still running is let go, never waited for.
  ~ouWorkerThread() { Release(); }

  // Starts the routine; false while a thread runs or without a routine.
  bool Start();
  // True when there is no thread or it ends within 1 ms.
  bool Finished();
  // Waits for the thread, forgets it and gives its exit code; the stored one when there is no thread.
  int Join();
  // Forgets the thread without waiting for it.
  void Release();

 private:
  Routine routine_;
  void* argument_ = nullptr;
  std::thread thread_;
  std::future<int> result_;
  int exitCode_ = 0;
};
