/*
 * Stores the palette list as numbered HDF5 groups and reads it back. Writing and reading share the
 * group and dataset names, and a palette's colours travel as packed integers beside its values.
 * Reading appends the palettes that are whole and then lets them replace older ones of the same
 * names. Group ids are handed to an H5Handle with H5Gclose as soon as they are open, so they are
 * also closed when a later call throws.
 */
#include "display/PaletteHdf5.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "display/Palettes.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZopaGroups.h"

namespace {

constexpr const char* kPalettesGroup = "Color Palettes";
constexpr const char* kName = "Name";
constexpr const char* kUseValues = "Use Values";
constexpr const char* kValues = "Values";
constexpr const char* kColors = "Colors";

std::string paletteGroupName(int place) { return "Palette" + std::to_string(place); }

void writePalette(hid_t parent, int place, const paletterec& palette, int compression) {
  hid_t opened = -1;
  zqCreateGenericGroup(parent, paletteGroupName(place).c_str(), &opened);
  const H5Handle group(opened, H5Gclose);
  zqWriteString(group.get(), kName, palette.name);
  const int useValues = palette.useValues;
  zqWriteIntArray(group.get(), kUseValues, 1, &useValues, compression);
  // The length comes from the colours, so the palette must hold at least as many values as colours
  // or this reads past the end of values.
  zqWriteDoubleArray(group.get(), kValues, palette.count(), palette.values.data(), compression);
  std::vector<int> colors;
  for (const drColor& c : palette.colors) colors.push_back(static_cast<int>(drColorToRGB(c)));
  zqWriteIntArray(group.get(), kColors, palette.count(), colors.data(), compression);
}

template <typename T, typename Read>
std::vector<T> readArray(hid_t group, const char* name, Read read) {
  // A size of 0 or less gives an empty vector and skips the read.
  int n = 0;
  zqGetDatasetSize(group, name, &n);
  std::vector<T> values(static_cast<size_t>(std::max(n, 0)));
  if (n > 0) read(group, name, n, values.data());
  return values;
}

// The palette of one group; null when its values are fewer than its colours (not a whole palette).
std::unique_ptr<paletterec> readPalette(hid_t group) {
  auto palette = std::make_unique<paletterec>();
  zqReadString(group, kName, &palette->name);
  // The name is cut to the list's limit, as when a palette file is read.
  if (palette->name.size() > kPaletteNameLength) palette->name.resize(kPaletteNameLength);
  zqReadIntArray(group, kUseValues, 1, &palette->useValues);
  std::vector<double> values = readArray<double>(group, kValues, zqReadDoubleArray);
  const std::vector<int> colors = readArray<int>(group, kColors, zqReadIntArray);
  if (values.size() < colors.size()) return nullptr;
  // Surplus values are dropped from the end: 5 values with 3 colours keep the first 3, while 2
  // values with 3 colours were refused above.
  values.resize(colors.size());
  for (int packed : colors) {
    drColor color;
    drSetColorValue(&color, static_cast<uint32_t>(packed));
    palette->colors.push_back(color);
  }
  palette->values = std::move(values);
  // The range is rebuilt from the entries: values 10, 40 and 90 give 10 to 90, even if the palette
  // spanned 0 to 100 when written. The empty test is needed because minmax_element would return
  // end iterators, which must not be dereferenced.
  if (palette->useValues && !palette->values.empty()) {
    const auto [low, high] = std::minmax_element(palette->values.begin(), palette->values.end());
    palette->minimum = *low;
    palette->maximum = *high;
  }
  return palette;
}

// H5Lexists returns a negative number on failure, so a failed query counts as a missing link.
bool groupExists(hid_t location, const char* name) { return H5Lexists(location, name, H5P_DEFAULT) > 0; }

}  // namespace

void paWriteHdf5Palettes(hid_t location, int compression) {
  if (paGetPaletteCount() == 0) return;
  hid_t opened = -1;
  zqCreateGenericGroup(location, kPalettesGroup, &opened);
  const H5Handle palettes(opened, H5Gclose);
  for (int i = 0; i < paGetPaletteCount(); ++i) writePalette(palettes.get(), i + 1, *paGetPalette(i), compression);
}

void paReadHdf5Palettes(hid_t location) {
  if (!groupExists(location, kPalettesGroup)) return;
  hid_t opened = -1;
  if (xfOpenGroup(location, kPalettesGroup, &opened) < 0 || opened < 0) return;
  const H5Handle palettes(opened, H5Gclose);
  H5G_info_t info{};
  if (H5Gget_info(palettes.get(), &info) < 0) return;
  // This must be taken before the first append, because it separates older palettes from loaded
  // ones in the replacement below.
  const int firstLoaded = paGetPaletteCount();
  // The writer numbers its groups from 1 without gaps, so the link count is also the number of the
  // last palette. A number without a group is passed over.
  for (hsize_t k = 1; k <= info.nlinks; ++k) {
    const std::string name = paletteGroupName(static_cast<int>(k));
    if (!groupExists(palettes.get(), name.c_str())) continue;
    hid_t member = -1;
    if (xfOpenGroup(palettes.get(), name.c_str(), &member) < 0 || member < 0) continue;
    const H5Handle group(member, H5Gclose);
    // An incomplete palette is skipped and the loop goes on, unlike in paOpenPaletteFile, where
    // one bad block cancels the whole load.
    if (std::unique_ptr<paletterec> palette = readPalette(group.get())) paAddPalette(std::move(palette));
  }
  paReplacePalettesOnLoad(firstLoaded);
}
