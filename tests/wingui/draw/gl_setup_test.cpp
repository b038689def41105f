#include <gtest/gtest.h>

#include <functional>

#include "support/DirectGuiThreadCaller.h"
#include "wingui/draw/GLSetup.h"
#include "wingui/draw/Lighting.h"

namespace {

// The set-up helpers touch the OpenGL context, which lives on the UI thread: called from the
// application thread, each goes over to it once instead of drawing where it runs.
TEST(GLSetupThreads, CallsFromAnotherThreadGoToTheUiThread) {
  const struct {
    const char* name;
    std::function<void()> call;
  } cases[] = {
      {"drDrawFromEyePoint", [] { drDrawFromEyePoint(0, 0, 10, 1.0, 2.0, 3.0); }},
      {"drSetLightModel", [] { drSetLightModel(0); }},
      {"drSetLighting", [] { drSetLighting(1, 0, 1, 0, 0.4, 0.2f, 0.7f); }},
  };
  for (const auto& c : cases) EXPECT_EQ(callsCarriedOverFromAnotherThread(c.call), 1) << c.name;
}

}  // namespace
