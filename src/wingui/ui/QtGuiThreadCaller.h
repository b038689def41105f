#pragma once
// Carries calls from the application thread to the UI thread as blocking queued invocations on an
// object that lives on the UI thread. Installed for the program's run; constructing it on the UI
// thread makes that thread the UI thread of the layer.
#include <QObject>

#include "wingui/os/GuiThreadCall.h"

class QtGuiThreadCaller final : public QObject, public GuiThreadCaller {
 public:
  QtGuiThreadCaller();
  ~QtGuiThreadCaller() override;
  int callBlocking(const std::function<int()>& routine) override;
  void post(std::function<void()> routine) override;
};
