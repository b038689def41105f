#pragma once
// The QApplication of a window test, and a hook that acts on the next modal dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <functional>

inline void ensureApplication() {
  static int argc = 1;
  static char name[] = "zelt-test";
  static char* argv[] = {name, nullptr};
  if (!qApp) new QApplication(argc, argv);
}

// Runs action on the next modal window once it is up (and fails the test if none comes).
inline void whenModal(std::function<void(QWidget*)> action) {
  QTimer::singleShot(50, [action] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
      ADD_FAILURE() << "no modal dialog came up";
      return;
    }
    action(modal);
  });
}
