#include "wingui/ui/QtGuiThreadCaller.h"

QtGuiThreadCaller::QtGuiThreadCaller() { ouSetGuiThreadCaller(this); }

QtGuiThreadCaller::~QtGuiThreadCaller() { ouSetGuiThreadCaller(nullptr); }

int QtGuiThreadCaller::callBlocking(const std::function<int()>& routine) {
  int result = 0;
  QMetaObject::invokeMethod(this, [&] { result = routine(); }, Qt::BlockingQueuedConnection);
  return result;
}
