/*
 * Holds one palette for the process, built on first use from a fixed table of 20 colours followed
 * by a computed colour cube. Filling from the ramp overwrites just the first 20 entries, and a
 * reset rebuilds all of them.
 */
#include "wingui/draw/DisplayPalette.h"

#include <array>
#include <cstddef>

namespace {

constexpr int kRampEntries = 20;
constexpr int kCubeLevels = 6;
constexpr int kCubeStep = 51;

using Palette = std::array<drColor, kPaletteEntries>;

Palette setUpPalette() {
  static constexpr unsigned char kSystem[kRampEntries][3] = {
      {255, 255, 255}, {0, 0, 0},     {192, 192, 192}, {128, 128, 128}, {102, 102, 102},
      {255, 255, 102}, {255, 204, 0}, {255, 102, 0},   {153, 102, 51},  {255, 0, 0},
      {153, 51, 51},   {255, 153, 255}, {255, 0, 204}, {153, 0, 255},   {0, 204, 255},
      {0, 0, 255},     {102, 153, 153}, {51, 51, 153}, {0, 255, 51},    {51, 153, 51}};
  Palette palette{};
  for (int i = 0; i < kRampEntries; ++i) palette[i] = {kSystem[i][0], kSystem[i][1], kSystem[i][2], 0};
  int entry = kRampEntries;
  // The entry for levels r, g, b is 20 + 36b + 6g + r: levels 1, 0, 2 land on entry 93 with colour
  // (51, 0, 102). The 216 cube colours end exactly at kPaletteEntries, so changing a count means
  // changing that constant too.
  for (int b = 0; b < kCubeLevels; ++b)
    for (int g = 0; g < kCubeLevels; ++g)
      for (int r = 0; r < kCubeLevels; ++r)
        palette[entry++] = {static_cast<unsigned char>(r * kCubeStep), static_cast<unsigned char>(g * kCubeStep),
                            static_cast<unsigned char>(b * kCubeStep), 0};
  return palette;
}

Palette& palette() {
  static Palette p = setUpPalette();
  return p;
}

}  // namespace

drColor drGetPaletteEntry(int index) {
  return index >= 0 && index < kPaletteEntries ? palette()[static_cast<size_t>(index)] : drColor{};
}

void drFillPaletteFromRamp() {
  for (int i = 0; i < kRampEntries; ++i) drRampColor(i * 0.05, &palette()[static_cast<size_t>(i)]);
}

void drResetPalette() { palette() = setUpPalette(); }
