#include "wingui/ui/QtGuiThreadCaller.h"

#include <utility>

#include "platform/ui/PostedWork.h"

QtGuiThreadCaller::QtGuiThreadCaller() { ouSetGuiThreadCaller(this); }

QtGuiThreadCaller::~QtGuiThreadCaller() { ouSetGuiThreadCaller(nullptr); }

int QtGuiThreadCaller::callBlocking(const std::function<int()>& routine) {
  int result = 0;
  // As the program's own posted work, the call waits while a busy operation on the UI thread answers.
  ouRunPostedUiWork(this, [&] { result = routine(); });
  return result;
}

void QtGuiThreadCaller::post(std::function<void()> routine) { ouPostUiWork(this, std::move(routine)); }
