#pragma once
// Waiting in window tests for a condition with a deadline, never for a fixed time.
#include <gtest/gtest.h>

#include <QTimer>
#include <chrono>
#include <functional>
#include <map>
#include <utility>

// The waits armed and not yet ended. One still armed when its test ends would act in a later test,
// on references into this test's finished stack, so it is dropped then and fails the test it belongs to.
class ArmedWaits : public testing::EmptyTestEventListener {
 public:
  static ArmedWaits& instance() {
    // The listener list owns it; added after the result printer, it sees a test's end before the printer does.
    static ArmedWaits* const waits = [] {
      auto* listener = new ArmedWaits;
      testing::UnitTest::GetInstance()->listeners().Append(listener);
      return listener;
    }();
    return *waits;
  }
  void arm(QTimer* poll, const char* what) { armed_.emplace(poll, what); }
  void disarm(QTimer* poll) { armed_.erase(poll); }
  void OnTestEnd(const testing::TestInfo&) override {
    for (const auto& [poll, what] : std::exchange(armed_, {})) {
      ADD_FAILURE() << what << " before the test ended";
      delete poll;
    }
  }

 private:
  std::map<QTimer*, const char*> armed_;
};

// Runs action once ready() holds, checking every 10 ms: a busy machine may take long to show a
// window, so no fixed delay is trusted. Fails the test if ready() never holds within thirty seconds,
// then runs giveUp, which can end what would otherwise wait for the action for ever. A wait still
// armed when its test ends fails that test and is dropped.
inline void whenReady(std::function<bool()> ready, std::function<void()> action, const char* what,
                      std::function<void()> giveUp = {}) {
  auto* poll = new QTimer;
  poll->setInterval(10);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  QObject::connect(poll, &QTimer::timeout, [poll, ready, action, what, deadline, giveUp] {
    const bool late = std::chrono::steady_clock::now() > deadline;
    if (!ready() && !late) return;
    poll->stop();
    poll->deleteLater();
    ArmedWaits::instance().disarm(poll);
    if (late) {
      ADD_FAILURE() << what;
      if (giveUp) giveUp();
      return;
    }
    action();
  });
  ArmedWaits::instance().arm(poll, what);
  poll->start();
}
