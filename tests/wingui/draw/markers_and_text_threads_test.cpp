#include <gtest/gtest.h>

#include <functional>

#include "support/DirectGuiThreadCaller.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/Markers.h"
#include "wingui/draw/Text.h"

namespace {

// Markers and texts touch the window's OpenGL context, which only the UI thread holds: called on the
// application thread they go over to the UI thread once instead of drawing where they were called.
TEST(MarkerAndTextThreads, CallsFromAnotherThreadGoToTheUiThread) {
  const struct {
    const char* name;
    std::function<void()> call;
  } cases[] = {
      {"drPoint", [] { drPoint(4, 5, 1); }},
      {"drPoint3D", [] { drPoint3D(1, 2, 3, 0); }},
      {"drSetFont", [] { drSetFont(1); }},
      {"drTextWithFont3D", [] { drTextWithFont3D("12.5", 1, 2, 3, 0); }},
  };
  for (const auto& c : cases) {
    drResetDrawState();
    drDrawingRecord record;
    drState().current = &record;
    EXPECT_EQ(callsCarriedOverFromAnotherThread(c.call), 1) << c.name;
  }
  drResetDrawState();
}

}  // namespace
