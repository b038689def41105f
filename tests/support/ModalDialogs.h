#pragma once
// The QApplication of a window test, and a hook that acts on the next modal dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

inline void ensureApplication() {
  static int argc = 1;
  static char name[] = "zelt-test";
  static char* argv[] = {name, nullptr};
  if (!qApp) new QApplication(argc, argv);
}

// Runs action on the next modal window once it is up (and fails the test if none comes within ten
// seconds). The check repeats while the event loop runs, so a busy machine only makes it later; a
// modal window already up when the hook is set is not the next one.
inline void whenModal(std::function<void(QWidget*)> action) {
  auto* poll = new QTimer;
  auto deadline = std::make_shared<QDeadlineTimer>(10000);
  const QPointer<QWidget> before = QApplication::activeModalWidget();
  QObject::connect(poll, &QTimer::timeout, [poll, deadline, before, action] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == before) modal = nullptr;
    if (!modal && !deadline->hasExpired()) return;
    poll->stop();
    poll->deleteLater();
    if (!modal) {
      ADD_FAILURE() << "no modal dialog came up";
      return;
    }
    action(modal);
  });
  poll->start(10);
}
