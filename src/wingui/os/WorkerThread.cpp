/*
 * Runs the routine as a packaged task, whose future lets Finished poll for the end and Join fetch
 * the exit code.
 */
#include "wingui/os/WorkerThread.h"

#include <chrono>

bool ouWorkerThread::Start() {
  if (!routine_ || !Finished()) return false;
  // A finished thread stays joinable until joined, and assigning over a joinable std::thread would
  // terminate the program.
  if (thread_.joinable()) Join();
  std::packaged_task<int(void*)> task(routine_);
  result_ = task.get_future();
  thread_ = std::thread(std::move(task), argument_);
  return true;
}

bool ouWorkerThread::Finished() {
  return !thread_.joinable() || result_.wait_for(std::chrono::milliseconds(1)) == std::future_status::ready;
}

int ouWorkerThread::Join() {
  if (!thread_.joinable()) return exitCode_;
  thread_.join();
  exitCode_ = result_.get();
  return exitCode_;
}

void ouWorkerThread::Release() {
  if (thread_.joinable()) thread_.detach();
  result_ = {};
}
