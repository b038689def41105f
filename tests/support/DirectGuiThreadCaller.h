#pragma once
// Stands for the UI thread in tests: runs each routine carried over to it at once, on the calling
// thread, and counts them.
#include <functional>
#include <thread>

#include "wingui/os/GuiThreadCall.h"

struct DirectGuiThreadCaller : GuiThreadCaller {
  int calls = 0;
  int callBlocking(const std::function<int()>& routine) override {
    ++calls;
    return routine();
  }
};

// Stands for the UI thread without running anything: counts what is carried over to it, so that no
// OpenGL call is made on a thread without a context. Each call answers 0.
struct CountingGuiThreadCaller : GuiThreadCaller {
  int calls = 0;
  int callBlocking(const std::function<int()>&) override { return ++calls, 0; }
};

// How many calls the routine, run on a thread of its own, carries over to the UI thread.
inline int callsCarriedOverFromAnotherThread(const std::function<void()>& routine) {
  CountingGuiThreadCaller caller;
  ouSetGuiThreadCaller(&caller);
  std::thread application(routine);
  application.join();
  ouSetGuiThreadCaller(nullptr);
  return caller.calls;
}
