#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "wingui/draw/Attributes.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"
#include "support/DirectGuiThreadCaller.h"
#include "support/RelayingGuiThreadCaller.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

// The drawing state belongs to the UI thread with the context: a setter called on the application
// thread goes over to the UI thread once and changes nothing where it was called.
TEST(AttributeSetterThreads, CallsFromAnotherThreadGoToTheUiThread) {
  const struct {
    const char* name;
    std::function<void()> call;
  } cases[] = {
      {"drSetColor", [] { drSetColor(drColor{10, 20, 30, 0}); }},
      {"drSetColorIndex", [] { drSetColorIndex(6); }},
      {"drSetRampColor", [] { drSetRampColor(0.5); }},
      {"drSetDrawMode", [] { drSetDrawMode(1); }},
      {"drSetLineAttributes", [] { drSetLineAttributes(3, 2); }},
      {"drSetFillMode", [] { drSetFillMode(1); }},
      {"drSetFillPattern", [] { drSetFillPattern(4); }},
      {"drSetPointSize", [] { drSetPointSize(2.5); }},
      {"drSetTransparency", [] { drSetTransparency(1, 0.25); }},
      {"drIncrementPolygonOffset", [] { drIncrementPolygonOffset(1); }},
      {"drSetPolygonOffsetUnits", [] { drSetPolygonOffsetUnits(1); }},
      {"drGetBackgroundColor", [] {
         drColor color;
         drGetBackgroundColor(&color);
       }},
  };
  for (const auto& c : cases) {
    drResetDrawState();
    drDrawingRecord record;  // a window without OpenGL: the setters keep their values and draw nothing
    drState().current = &record;
    EXPECT_EQ(callsCarriedOverFromAnotherThread(c.call), 1) << c.name;
    const drDrawState& s = drState();
    EXPECT_EQ(s.color, 0u) << c.name;
    EXPECT_EQ(s.drawMode, 0) << c.name;
    EXPECT_EQ(s.lineStyle, 0) << c.name;
    EXPECT_FALSE(s.fillPatterns) << c.name;
    EXPECT_EQ(s.fillPattern, 0) << c.name;
    EXPECT_DOUBLE_EQ(s.pointSize, 1.0) << c.name;
    EXPECT_FALSE(s.blending) << c.name;
    EXPECT_FLOAT_EQ(s.polygonOffset, 2.0f) << c.name;
  }
  drResetDrawState();
}

// What the UI thread answers comes back to the caller, but for the draw mode, whose previous value
// is the one in force when the caller asked.
TEST(AttributeSetterThreads, TheCallerGetsTheAnswerOfTheUiThread) {
  drResetDrawState();
  drDrawingRecord record;
  drState().current = &record;
  RelayingUiThread caller;
  ouSetGuiThreadCaller(&caller);
  int alpha = -1, firstMode = -1, secondMode = -1;
  float offset = -1.0f;
  drColor background{1, 2, 3, 4};
  drState().background = {40, 50, 60, 0};
  drState().listDefersOffset = true;
  caller.serve([&] {
    alpha = drSetTransparency(1, 0.25);
    firstMode = drSetDrawMode(1);
    secondMode = drSetDrawMode(0);
    offset = drIncrementPolygonOffset(1);
    drGetBackgroundColor(&background);
  });
  ouSetGuiThreadCaller(nullptr);
  EXPECT_EQ(alpha, 63);
  EXPECT_EQ(drState().alpha, 63);
  EXPECT_EQ(firstMode, 0);
  EXPECT_EQ(secondMode, 1);
  EXPECT_FLOAT_EQ(offset, 3.0f) << "a deferring list gets the offset back";
  EXPECT_EQ(background.red, 40);
  EXPECT_EQ(background.blue, 60);
  drResetDrawState();
}

}  // namespace
