#pragma once
// The program's Qt application. An exception that leaves an event handler, a queued call or a
// nested dialog loop is reported and the event dropped: the program and the project live on.
#include <QApplication>

class GuardedApplication final : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};
