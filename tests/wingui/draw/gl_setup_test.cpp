#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "wingui/draw/GLSetup.h"
#include "wingui/draw/Lighting.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

// Stands for the UI thread: counts what is carried over to it and runs none of it, so that no
// OpenGL call is made on a thread without a context.
struct CountingCaller : GuiThreadCaller {
  int calls = 0;
  int callBlocking(const std::function<int()>&) override { return ++calls, 0; }
};

// The set-up helpers touch the OpenGL context, which lives on the UI thread: called from the
// application thread, each goes over to it once instead of drawing where it runs.
TEST(GLSetupThreads, CallsFromAnotherThreadGoToTheUiThread) {
  const struct {
    const char* name;
    std::function<void()> call;
  } cases[] = {
      {"drDrawFromEyePoint", [] { drDrawFromEyePoint(0, 0, 10, 1.0, 2.0, 3.0); }},
      {"drSetLightModel", [] { drSetLightModel(0); }},
  };
  for (const auto& c : cases) {
    CountingCaller caller;
    ouSetGuiThreadCaller(&caller);
    std::thread application(c.call);
    application.join();
    ouSetGuiThreadCaller(nullptr);
    EXPECT_EQ(caller.calls, 1) << c.name;
  }
}

}  // namespace
