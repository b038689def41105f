#pragma once
// Waiting in window tests for a condition with a deadline, never for a fixed time.
#include <gtest/gtest.h>

#include <QTimer>
#include <chrono>
#include <functional>

// Runs action once ready() holds, checking every 10 ms: a busy machine may take long to show a
// window, so no fixed delay is trusted. Fails the test if ready() never holds within thirty seconds,
// then runs giveUp, which can end what would otherwise wait for the action for ever.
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
    if (late) {
      ADD_FAILURE() << what;
      if (giveUp) giveUp();
      return;
    }
    action();
  });
  poll->start();
}
