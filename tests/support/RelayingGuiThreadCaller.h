#pragma once
// Stands for the UI thread as the test's own thread: a call from elsewhere waits until the test
// thread has run it in serve().
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "wingui/os/GuiThreadCall.h"

class RelayingUiThread : public GuiThreadCaller {
 public:
  int callBlocking(const std::function<int()>& routine) override {
    std::unique_lock lock(m_mutex);
    m_pending = &routine;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return m_pending == nullptr; });
    return m_answer;
  }
  // Runs what other threads hand over until the job on the other thread has ended.
  void serve(const std::function<void()>& job) {
    bool finished = false;
    std::thread other([&] {
      job();
      std::lock_guard lock(m_mutex);
      finished = true;
      m_changed.notify_all();
    });
    std::unique_lock lock(m_mutex);
    while (!finished) {
      m_changed.wait(lock, [&] { return finished || m_pending; });
      if (!m_pending) continue;
      m_answer = (*m_pending)();
      m_pending = nullptr;
      m_changed.notify_all();
    }
    lock.unlock();
    other.join();
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  const std::function<int()>* m_pending = nullptr;
  int m_answer = 0;
};
