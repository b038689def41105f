#pragma once
// Stands for the UI thread in tests: runs each routine carried over to it at once, on the calling
// thread, and counts them.
#include <functional>

#include "wingui/os/GuiThreadCall.h"

struct DirectGuiThreadCaller : GuiThreadCaller {
  int calls = 0;
  int callBlocking(const std::function<int()>& routine) override {
    ++calls;
    return routine();
  }
};
