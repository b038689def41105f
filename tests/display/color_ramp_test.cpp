#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>

#include "core/settings/SettingsStore.h"
#include "display/ColorRampSettings.h"
#include "display/Palettes.h"
#include "wingui/draw/Colors.h"

namespace {

struct Rgb {
  int red, green, blue;
  bool operator==(const Rgb&) const = default;
};

void PrintTo(const Rgb& c, std::ostream* os) { *os << "(" << c.red << ", " << c.green << ", " << c.blue << ")"; }

Rgb colorAt(double t) {
  drColor c;
  drRampColor(t, &c);
  return {c.red, c.green, c.blue};
}

class ColorRampTest : public ::testing::Test {
 protected:
  void SetUp() override {
    drResetColors();
    stClearSettings();
    paDeleteAllPalettes();
    paInstallPaletteSource();
    paExchangeColorRampSettings(2);
  }
  void TearDown() override {
    stClearSettings();
    paDeleteAllPalettes();
    drResetColors();
  }
};

TEST_F(ColorRampTest, DefaultHueRampRunsFromBlueToRed) {
  dpSetColorRamp(0);
  EXPECT_EQ(colorAt(0.0), (Rgb{0, 0, 255}));
  EXPECT_EQ(colorAt(1.0), (Rgb{255, 0, 0}));
  // Hues go on turning outside 0..1: t = 1.5 is hue -120, the colour of 240.
  EXPECT_EQ(colorAt(1.5), (Rgb{0, 0, 255}));
  // Far outside 0..1 (a dry cell of 1e30 against a colour range of heads) the hue still turns, and
  // the colour comes back at once: here the hue is a whole number of turns, the colour of 0.
  const double turns = 1.5 * 0x1p60;
  EXPECT_EQ(colorAt(turns), (Rgb{255, 0, 0}));
  EXPECT_EQ(colorAt(-turns), (Rgb{255, 0, 0}));
  // A value that is no number has no hue of its own: it gets that of 0.
  EXPECT_EQ(colorAt(std::numeric_limits<double>::infinity()), (Rgb{255, 0, 0}));
  EXPECT_EQ(colorAt(std::nan("")), (Rgb{255, 0, 0}));
}

// An intensity ramp of the colour over the whole intensity range, handed to the drawing layer.
paColorRampSettings& useIntensityRamp(const drColor& color) {
  paColorRampSettings& s = paGetColorRampSettings();
  s.method = kRampIntensity;
  s.rampColor = color;
  s.minHue = 0.0;
  s.maxHue = 360.0;
  dpSetColorRamp(0);
  return s;
}

TEST_F(ColorRampTest, IntensityRampDarkensThenFadesTheBrightenedColour) {
  useIntensityRamp({0, 128, 0, 0});
  EXPECT_EQ(colorAt(0.0), (Rgb{0, 0, 0}));
  EXPECT_EQ(colorAt(0.5), (Rgb{0, 255, 0}));
  EXPECT_EQ(colorAt(1.0), (Rgb{255, 255, 255}));
  // Below the dark end the ramp stays black, and beyond the light end white.
  EXPECT_EQ(colorAt(-0.5), (Rgb{0, 0, 0}));
  EXPECT_EQ(colorAt(-1e30), (Rgb{0, 0, 0}));
  EXPECT_EQ(colorAt(1e30), (Rgb{255, 255, 255}));
}

TEST_F(ColorRampTest, BlackIntensityRampBecomesWhiteInTheSettings) {
  const paColorRampSettings& s = useIntensityRamp({0, 0, 0, 0});
  EXPECT_EQ(s.rampColor.red, 1);
  EXPECT_EQ(colorAt(0.5), (Rgb{255, 255, 255}));
}

TEST_F(ColorRampTest, PaletteRampReadsTheCurrentPalette) {
  paGetColorRampSettings().method = kRampPalette;
  dpSetColorRamp(0);
  EXPECT_EQ(colorAt(0.5), (Rgb{0, 0, 0})) << "no current palette";

  auto palette = std::make_unique<paletterec>();
  palette->colors = {{255, 0, 0, 0}, {0, 255, 0, 0}, {0, 0, 255, 0}};
  palette->values = {10, 50, 90};
  palette->useValues = 1;
  palette->minimum = 0;
  palette->maximum = 100;
  paletterec* stored = paAddPalette(std::move(palette));
  paSetCurrentPalette(stored);
  struct Case {
    double t;
    Rgb expected;
  } cases[] = {// Components move by truncated steps: red 255 + trunc(-127.5).
               {0.05, {255, 0, 0}}, {0.95, {0, 0, 255}}, {0.5, {0, 255, 0}}, {0.3, {128, 127, 0}}};
  for (const Case& c : cases) EXPECT_EQ(colorAt(c.t), c.expected) << c.t;

  // Edits in place show at once; a one-entry palette colours every value alike.
  stored->colors = {{9, 8, 7, 0}};
  stored->values = {50};
  EXPECT_EQ(colorAt(0.0), (Rgb{9, 8, 7}));
  EXPECT_EQ(colorAt(1.0), (Rgb{9, 8, 7}));
}

TEST_F(ColorRampTest, SettingsRoundTripAndMissingKeysKeepDefaults) {
  const std::string path = ::testing::TempDir() + "/colorramp.txt";
  paColorRampSettings& s = paGetColorRampSettings();
  s.method = kRampPalette;
  s.rampColor = {10, 20, 30, 0};
  s.displayLegend = true;
  s.legendHeight = 321;
  s.minHue = 100;
  s.maxHue = 700;
  ASSERT_TRUE(stOpenTextExport(path));
  paExchangeColorRampSettings(1);
  stCloseSettings();
  paExchangeColorRampSettings(2);
  EXPECT_EQ(s.method, kRampHue);
  ASSERT_TRUE(stReadSettingsFile(path));
  paExchangeColorRampSettings(0);
  EXPECT_EQ(s.method, kRampPalette);
  EXPECT_EQ(s.rampColor.green, 20);
  EXPECT_TRUE(s.displayLegend);
  EXPECT_EQ(s.legendWidth, 15);
  EXPECT_EQ(s.legendHeight, 321);
  EXPECT_EQ(s.maxHue, 700);

  FILE* f = std::fopen(path.c_str(), "w");
  std::fputs("[Color Ramp Options]\nLegend Width=40\n", f);
  std::fclose(f);
  ASSERT_TRUE(stReadSettingsFile(path));
  paExchangeColorRampSettings(0);
  EXPECT_EQ(s.legendWidth, 40);
  EXPECT_EQ(s.method, kRampHue);
  EXPECT_EQ(s.minHue, 240.0);
}

}  // namespace
