/*
 * Puts a catch-all around Qt's event delivery, so an exception from a handler is reported and
 * notify answers false instead of unwinding through Qt's event loop.
 */
#include "app/shell/ui/GuardedApplication.h"

#include <exception>

#include "app/shell/EscapedErrors.h"

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    ReportEscapedError(e.what());
  } catch (...) {
    ReportEscapedError("unknown error");
  }
  return false;
}
