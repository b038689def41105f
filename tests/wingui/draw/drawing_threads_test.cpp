#include <gtest/gtest.h>

#include <functional>

#include "support/DirectGuiThreadCaller.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/Markers.h"
#include "wingui/draw/Text.h"
#include "wingui/draw/Textures.h"

namespace {

// Markers, texts, textures, window switches and the background colour touch the window's OpenGL context, which only the UI thread holds: called on the
// application thread they go over to the UI thread once instead of drawing where they were called.
TEST(DrawingThreads, CallsFromAnotherThreadGoToTheUiThread) {
  const struct {
    const char* name;
    std::function<void()> call;
  } cases[] = {
      {"drPoint", [] { drPoint(4, 5, 1); }},
      {"drPoint3D", [] { drPoint3D(1, 2, 3, 0); }},
      {"drSetFont", [] { drSetFont(1); }},
      {"drTextWithFont3D", [] { drTextWithFont3D("12.5", 1, 2, 3, 0); }},
      {"drText3D", [] { drText3D("12.5", Point3d{1, 2, 3}, 4, 5); }},
      {"drBeginTexture2D", [] { drBeginTexture2D(0, 0, nullptr); }},
      {"drTexturedPolygon3D", [] { drTexturedPolygon3D(0, nullptr, nullptr, nullptr, nullptr); }},
      {"drBeginColorTexture", [] { drBeginColorTexture(1); }},
      {"drEndColorTexture", [] { drEndColorTexture(); }},
      {"drPolygon3DSmooth", [] { drPolygon3DSmooth(0, nullptr, nullptr, 0, nullptr, 1); }},
      {"drSetCurrentGraphicsWindow", [] { drSetCurrentGraphicsWindow(5, -1); }},
      {"drSetBackgroundColor", [] { drSetBackgroundColor({1, 2, 3, 0}, -1, -1); }},
      {"drSetCurrentDrawingRecord", [] {
         static drDrawingRecord other;
         drSetCurrentDrawingRecord(&other);
       }},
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
