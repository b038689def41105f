/*
 * Checks colour values and their conversions, the ramp that turns a position between 0 and 1 into
 * a colour, and the indexed palette. The auxiliary colour, ramp and palette are shared state, so
 * the fixture resets them before each test. Setting a palette ramp decides what drRampColor
 * returns, and some kinds also rewrite the first palette entries, which a reset brings back.
 */
#include <gtest/gtest.h>

#include "wingui/draw/Colors.h"
#include "wingui/draw/DisplayPalette.h"

namespace {

class ColorsTest : public ::testing::Test {
 protected:
  void SetUp() override { drResetColors(); }
};

// Leaves alpha out; tests that depend on it check it separately.
bool same(const drColor& c, int r, int g, int b) { return c.red == r && c.green == g && c.blue == b; }

TEST_F(ColorsTest, StandardColorsAndRange) {
  drColor c{1, 2, 3, 4};
  EXPECT_EQ(drGetStandardColor(17, &c), 0);
  EXPECT_TRUE(same(c, 192, 192, 192));
  EXPECT_EQ(c.alpha, 0);
  EXPECT_EQ(drGetStandardColor(5, &c), 0);
  EXPECT_TRUE(same(c, 153, 102, 0));
  // An index out of range returns 1 and leaves the caller's colour unwritten, so the result has to
  // be checked before the colour is used.
  drColor untouched{9, 9, 9, 9};
  EXPECT_EQ(drGetStandardColor(20, &untouched), 1);
  EXPECT_EQ(drGetStandardColor(-1, &untouched), 1);
  EXPECT_TRUE(same(untouched, 9, 9, 9));
}

TEST_F(ColorsTest, AuxiliaryColorStartsPurpleAndTakesAPackedValue) {
  EXPECT_TRUE(same(drGetAuxColor(), 150, 0, 150));
  drSetAuxColor(0x00ff00u);
  EXPECT_TRUE(same(drGetAuxColor(), 0, 255, 0));
  drResetColors();
  EXPECT_TRUE(same(drGetAuxColor(), 150, 0, 150));
}

TEST_F(ColorsTest, PackedAndDeviceValues) {
  const drColor c{0x12, 0x34, 0x56, 0x78};
  // Red goes into the lowest byte, green into the next and blue into the third; alpha 0x78 is
  // dropped.
  EXPECT_EQ(drColorToRGB(c), 0x563412u);
  drColor back{0, 0, 0, 7};
  drSetColorFromRGB(&back, 0x563412u);
  EXPECT_TRUE(same(back, 0x12, 0x34, 0x56));
  EXPECT_EQ(back.alpha, 7);  // the fourth byte is left alone
  EXPECT_EQ(drColorToDevice({1, 1, 1, 0}), (1u << 16) | 65280u | 255u);
}

TEST_F(ColorsTest, HsvToRgbWrapsHueAndClamps) {
  // Hue 330 lies halfway between magenta at 300 and red at 360, so blue is 0.5 x 255 = 127.5, cut
  // to 127.
  EXPECT_TRUE(same(drHSVToRGBPacked(-30, 1, 1), 255, 0, 127));  // as 330
  EXPECT_TRUE(same(drHSVToRGBPacked(330, 1, 1), 255, 0, 127));
  EXPECT_TRUE(same(drHSVToRGBPacked(0, 1.5, 1), 255, 0, 0));    // saturation as 1
  EXPECT_TRUE(same(drHSVToRGBPacked(120, 0, 0.5), 127, 127, 127));
  EXPECT_TRUE(same(drHSVToRGBPacked(240, 1, 1), 0, 0, 255));
}

TEST_F(ColorsTest, RgbToHsvGreyAndDarkness) {
  double h, s, v;
  // A grey has no hue and gets -1 with the result 1. The dark red at the end also returns 1, so
  // that result does not by itself mean a grey.
  EXPECT_EQ(drRGBToHSV({128, 128, 128, 0}, &h, &s, &v), 1);
  EXPECT_EQ(h, -1);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(drRGBToHSV({255, 0, 0, 0}, &h, &s, &v), 0);
  EXPECT_DOUBLE_EQ(h, 0);
  EXPECT_EQ(drRGBToHSV({0, 0, 255, 0}, &h, &s, &v), 0);
  EXPECT_DOUBLE_EQ(h, 240);
  EXPECT_EQ(drRGBToHSV({100, 0, 0, 0}, &h, &s, &v), 1);  // dark
}

TEST_F(ColorsTest, RampOfMoreColorsThanEntriesSpreadsToTheEnds) {
  // The size has to be set before the colours: without one the ramp stores nothing, as the next
  // test shows.
  drSetColorRampSize(3);
  const drColor in[5] = {{10, 0, 0, 0}, {20, 0, 0, 0}, {30, 0, 0, 0}, {40, 0, 0, 0}, {50, 0, 0, 0}};
  drSetColorRamp(in, 5, -1.0, 2.0, 2);
  // entries 0, 0, 1, 1, 2: the later colour wins each entry
  const auto& table = drGetColorRampTable();
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table[0].red, 20);
  EXPECT_EQ(table[1].red, 40);
  EXPECT_EQ(table[2].red, 50);
  EXPECT_EQ(table[2].alpha, 255);  // flag 2 marks the last entry
  double lo, hi;
  drGetColorRampRange(&lo, &hi);
  EXPECT_EQ(lo, -1.0);
  EXPECT_EQ(hi, 2.0);
}

TEST_F(ColorsTest, RampWithoutSizeStoresNothing) {
  const drColor in[1] = {{10, 0, 0, 0}};
  drSetColorRamp(in, 1, 0, 1, 0);
  EXPECT_EQ(drGetColorRampCount(), 0);
}

TEST_F(ColorsTest, OneColourRampFadesFromBlackToWhite) {
  drColor red{255, 0, 0, 0};
  EXPECT_EQ(drSetPaletteRamp(1, &red, 0, 1), 0);
  drColor c;
  // Black sits at 0, the given colour at 0.5 and white at 1. A quarter of the way is half of red:
  // 127.5, cut to 127.
  drRampColor(0.25, &c);
  EXPECT_TRUE(same(c, 127, 0, 0));
  drRampColor(0.0, &c);
  EXPECT_TRUE(same(c, 0, 0, 0));
  drRampColor(1.0, &c);
  EXPECT_TRUE(same(c, 255, 255, 255));
}

TEST_F(ColorsTest, OneColourRampOfBlackUsesTheDarkestGrey) {
  drColor black{0, 0, 0, 0};
  drSetPaletteRamp(1, &black, 0, 1);
  // The colour is written back through the pointer, so the caller's black becomes 1, 1, 1. Scaled
  // to a largest channel of 255, that is the white found at 0.5.
  EXPECT_TRUE(same(black, 1, 1, 1));
  drColor c;
  drRampColor(0.5, &c);
  EXPECT_TRUE(same(c, 255, 255, 255));  // the base colour scaled to a largest channel of 255
}

TEST_F(ColorsTest, HueRampAndNoOpKinds) {
  drColor unused;
  EXPECT_EQ(drSetPaletteRamp(20, &unused, 0, 1), 20);
  EXPECT_EQ(drGetColorRampMode(), 2);
  // Kind 0 runs through the hues from the first limit to the second: halfway from 0 to 240 is 120,
  // pure green.
  drSetPaletteRamp(0, &unused, 0, 240);
  drColor c;
  drRampColor(0.5, &c);
  EXPECT_TRUE(same(c, 0, 255, 0));
}

TEST_F(ColorsTest, PaletteRampInterpolatesBetweenBreaks) {
  // Static because the source is a lambda without captures, which can reach this object only if it
  // has static storage.
  static drColorPalette palette;
  palette.breaks = {0.0, 1.0};
  palette.colors = {{0, 0, 0, 0}, {200, 100, 50, 0}};
  drSetCurrentPaletteSource([]() -> const drColorPalette* { return &palette; });
  drColor unused;
  drSetPaletteRamp(3, &unused, 0, 1);
  drColor c;
  drRampColor(0.5, &c);
  EXPECT_TRUE(same(c, 100, 50, 25));
  // The next lookup changes although no new ramp is set: the palette is fetched when a colour is
  // asked for, and without a source the answer is black.
  drSetCurrentPaletteSource(nullptr);
  drRampColor(0.5, &c);
  EXPECT_TRUE(same(c, 0, 0, 0));
}

TEST_F(ColorsTest, PaletteHoldsSystemColoursAndTheCubeUntilARampComesIn) {
  struct Entry {
    int index, r, g, b;
  };
  // From entry 20 to 235 lies a cube of six steps of 51 per channel, at 20 + red + 6 x green + 36
  // x blue. Entry 56 is 20 + 36, one step of blue. Indexes past either end give black.
  const Entry setUp[] = {{0, 255, 255, 255}, {8, 153, 102, 51}, {19, 51, 153, 51}, {20, 0, 0, 0},
                         {21, 51, 0, 0},     {26, 0, 51, 0},    {56, 0, 0, 51},   {235, 255, 255, 255},
                         {236, 0, 0, 0},     {-1, 0, 0, 0}};
  for (const Entry& e : setUp) EXPECT_TRUE(same(drGetPaletteEntry(e.index), e.r, e.g, e.b)) << e.index;

  drColor red{255, 0, 0, 0};
  drSetPaletteRamp(1, &red, 0.0, 1.0);
  EXPECT_TRUE(same(drGetPaletteEntry(0), 0, 0, 0)) << "the ramp at 0";
  // The low entries take the ramp at index / 20, so entry 5 is at 0.25 and entry 10 at 0.5.
  EXPECT_TRUE(same(drGetPaletteEntry(5), 127, 0, 0)) << "the ramp at 0.25";
  EXPECT_TRUE(same(drGetPaletteEntry(21), 51, 0, 0)) << "the cube stays";
  drSetPaletteRamp(20, &red, 0.0, 1.0);
  drSetPaletteRamp(2, &red, 0.0, 1.0);
  EXPECT_TRUE(same(drGetPaletteEntry(5), 127, 0, 0)) << "no-op and cube kinds leave the ramp entries";
  drSetPaletteRamp(0, &red, 0.0, 240.0);
  EXPECT_TRUE(same(drGetPaletteEntry(10), 0, 255, 0)) << "the hue ramp at 0.5 is hue 120";
  drResetColors();
  EXPECT_TRUE(same(drGetPaletteEntry(10), 153, 51, 51)) << "the system colour again";
}

TEST_F(ColorsTest, CompareHelpers) {
  const unsigned char a[3] = {1, 2, 3}, b[3] = {1, 5, 0};
  EXPECT_EQ(drCompareBytes(a, b, 1), 0);
  EXPECT_EQ(drCompareBytes(a, b, 2), -1);
  // The first byte that differs decides: 5 against 2 gives 1, even though the third byte is
  // smaller.
  EXPECT_EQ(drCompareBytes(b, a, 3), 1);
  EXPECT_EQ(drSameFirstByte({4, 0, 0, 0}, {4, 9, 9, 9}), 1);
}

}  // namespace
