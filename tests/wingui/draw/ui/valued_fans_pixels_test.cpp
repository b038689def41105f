#include <functional>
#include <thread>

#include "PixelWindowFixture.h"
#include "wingui/draw/Colors.h"
#include "wingui/draw/Projection.h"
#include "wingui/draw/Textures.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

class ValuedFansPixelsTest : public PixelWindowTest {
 protected:
  static constexpr uint32_t kLowColour = 0x0000FF, kHighColour = 0xFF0000;

  void SetUp() override {
    PixelWindowTest::SetUp();
    ouSetGuiThreadCaller(&caller);
    drSetProjectionMode(kProjectScreen);  // world points are pixels, y down
    const drColor ramp[2] = {{255, 0, 0, 255}, {0, 0, 255, 255}};
    drSetColorRampSize(2);
    drSetColorRamp(ramp, 2, 0.0, 1.0, 0);
    ASSERT_EQ(drBeginColorTexture(0), 1);
  }
  void TearDown() override {
    drEndColorTexture();
    drSetProjectionMode(kProjectWorld);
    ouSetGuiThreadCaller(nullptr);
    PixelWindowTest::TearDown();
  }

  IdleGuiCaller caller;
};

// A fan at the ramp's low end and a strip at its high end, drawn only on the UI thread: called from
// another thread, both answer 1 and leave the window as it was.
TEST_F(ValuedFansPixelsTest, FansAndStripsTakeTheRampColourOnlyOnTheUiThread) {
  const drValuedPoint fan[4] = {{10, 10, 0, 0}, {60, 10, 0, 0}, {60, 60, 0, 0}, {10, 60, 0, 0}};
  const drValuedPoint strip[4] = {{90, 10, 0, 1}, {90, 60, 0, 1}, {140, 10, 0, 1}, {140, 60, 0, 1}};
  int fanAway = 0, stripAway = 0;
  std::thread application([&] {
    fanAway = drTriangleFanValues(4, fan, nullptr, 0);
    stripAway = drTriangleStripValues(4, strip, nullptr, 1);
  });
  application.join();
  EXPECT_EQ(fanAway, 1);
  EXPECT_EQ(stripAway, 1);
  capture();
  EXPECT_EQ(at(35, 35), kWhite) << "nothing drawn from another thread";
  EXPECT_EQ(at(115, 35), kWhite);

  EXPECT_EQ(drTriangleFanValues(4, fan, nullptr, 1), 0);
  EXPECT_EQ(drTriangleStripValues(4, strip, nullptr, 1), 0);
  capture();
  EXPECT_EQ(at(35, 35), kLowColour);
  EXPECT_EQ(at(115, 35), kHighColour);

  drEndColorTexture();
  EXPECT_EQ(drTriangleFanValues(4, fan, nullptr, 0), 1) << "the colour texture is off";
}

}  // namespace
