/*
 * Checks the arithmetic on palette entries without a window or a file: building the initial ramps,
 * clamping, sorting, reversing and switching between fractions and values. Each check works on a
 * local palette or local vectors, so the tests share no state and can run in any order. The
 * entries helper writes an entry's starting position into its red component, and colorOrder reads
 * it back, which shows where each colour went after an operation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/PaletteRamps.h"
#include "display/Palettes.h"

namespace {

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

// The shift binds tighter than the mask, so each component is moved down and then cut to one byte:
// 33023 gives {255, 128, 0}. The fourth byte is dropped.
std::vector<Rgb> unpacked(const std::vector<uint32_t>& colors) {
  std::vector<Rgb> result;
  for (uint32_t c : colors) result.push_back({int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF)});
  return result;
}

// Components are cut, not rounded: a quarter of the way along the intensity ramp blue is half of
// 255, 127.5, and comes out as 127. Seven hues lie 60 degrees apart, so the last is red again.
TEST(PaletteRampsTest, InitialRampsGiveTheirColours) {
  struct Case {
    const char* what;
    int kind;
    int count;
    drColor color;
    int expectedCount;
    std::vector<double> values;
    std::vector<Rgb> colors;
  } cases[] = {
      {"intensity of 3", kInitialIntensity, 3, {200, 100, 0, 0}, 3, {0.0, 0.5, 1.0},
       {{0, 0, 0}, {200, 100, 0}, {255, 255, 255}}},
      {"intensity of 5", kInitialIntensity, 5, {0, 0, 255, 0}, 5, {0.0, 0.25, 0.5, 0.75, 1.0},
       {{0, 0, 0}, {0, 0, 127}, {0, 0, 255}, {127, 127, 255}, {255, 255, 255}}},
      {"hue of 7", kInitialHue, 7, {}, 7, {},
       {{255, 0, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255}, {0, 0, 255}, {255, 0, 255}, {255, 0, 0}}},
      {"solid of 1", kInitialSolid, 1, {1, 2, 3, 9}, 1, {0.0}, {{1, 2, 3}}},
      {"elevation ignores the count", kInitialElevation, 10, {}, 4, {0.2, 0.4, 0.6, 0.8},
       {{128, 64, 0}, {255, 255, 0}, {0, 128, 0}, {255, 255, 255}}},
      {"ocean", kInitialOcean, 0, {}, 4, {0.1, 0.3, 0.6, 0.85}, {{202, 255, 255}, {83, 255, 255}, {0, 0, 255}, {0, 0, 130}}},
      {"no colours", kInitialHue, 0, {}, 0, {}, {}},
  };
  for (const Case& c : cases) {
    // The count goes in and out: the elevation ramp is asked for 10 entries and sets it to its own
    // 4.
    int count = c.count;
    std::vector<double> values;
    std::vector<uint32_t> colors;
    paBuildInitialRamp(c.kind, count, c.color, values, colors);
    EXPECT_EQ(count, c.expectedCount) << c.what;
    // An empty list in the table means the values are not compared; their number is still checked
    // below.
    if (!c.values.empty()) {
      EXPECT_EQ(values, c.values) << c.what;
    }
    EXPECT_EQ(values.size(), static_cast<size_t>(c.expectedCount)) << c.what;
    EXPECT_EQ(unpacked(colors), c.colors) << c.what;
  }
}

// Red holds the index, so a palette has to stay within 256 entries to be told apart. The range 10
// to 20 is set only for a values palette.
paletterec entries(std::vector<double> values, int useValues = 0) {
  paletterec p;
  p.useValues = useValues;
  if (useValues) p.minimum = 10.0, p.maximum = 20.0;
  for (size_t i = 0; i < values.size(); ++i) p.colors.push_back({static_cast<unsigned char>(i), 0, 0, 0});
  p.values = std::move(values);
  return p;
}

std::vector<int> colorOrder(const paletterec& p) {
  std::vector<int> reds;
  for (const drColor& c : p.colors) reds.push_back(c.red);
  return reds;
}

TEST(PaletteRampsTest, TypedValuesAreKeptWithinTheScale) {
  const paletterec fraction = entries({});
  EXPECT_EQ(paClampToPaletteRange(fraction, 1.5), 1.0);
  EXPECT_EQ(paClampToPaletteRange(fraction, -3.0), 0.0);
  EXPECT_EQ(paClampToPaletteRange(fraction, 0.3), 0.3);
  const paletterec values = entries({}, 1);
  EXPECT_EQ(paClampToPaletteRange(values, 2.0), 10.0);
  EXPECT_EQ(paClampToPaletteRange(values, 25.0), 20.0);
}

TEST(PaletteRampsTest, SortingIsStableAndColoursMoveWithTheirValues) {
  paletterec p = entries({0.8, 0.2, 0.5, 0.2});
  paSortPaletteEntries(p);
  EXPECT_EQ(p.values, (std::vector<double>{0.2, 0.2, 0.5, 0.8}));
  // The two entries at 0.2 started at 1 and 3 and stay in that order, which an unstable sort would
  // not ensure.
  EXPECT_EQ(colorOrder(p), (std::vector<int>{1, 3, 2, 0}));
}

// Each value becomes low + high - value and the order is turned round: 12 on the scale 10 to 20
// becomes 18. The result is the new index of the entry passed in, so 0 of three becomes 2, and -1
// for no selection stays -1.
TEST(PaletteRampsTest, ReversingMirrorsTheValuesAndKeepsThemAscending) {
  paletterec fraction = entries({0.0, 0.25, 1.0});
  EXPECT_EQ(paReversePalette(fraction, 1), 1);
  EXPECT_EQ(fraction.values, (std::vector<double>{0.0, 0.75, 1.0}));
  EXPECT_EQ(colorOrder(fraction), (std::vector<int>{2, 1, 0}));

  paletterec values = entries({10.0, 12.0, 20.0}, 1);
  EXPECT_EQ(paReversePalette(values, 0), 2);
  EXPECT_EQ(values.values, (std::vector<double>{10.0, 18.0, 20.0}));
  EXPECT_EQ(paReversePalette(values, -1), -1);
}

TEST(PaletteRampsTest, SwitchingBetweenFractionsAndValuesKeepsEachEntryInPlace) {
  paletterec p = entries({0.0, 0.25, 1.0});
  paSetPaletteUseValues(p, true, 100.0, 200.0);
  EXPECT_EQ(p.values, (std::vector<double>{100.0, 125.0, 200.0}));
  EXPECT_EQ(p.minimum, 100.0);
  // The range arguments are zero here, so the way back to 0.25 has to use the range the palette
  // kept: (125 - 100) / (200 - 100).
  paSetPaletteUseValues(p, false, 0.0, 0.0);
  EXPECT_EQ(p.values, (std::vector<double>{0.0, 0.25, 1.0}));
  EXPECT_EQ(p.useValues, 0);
}

}  // namespace
