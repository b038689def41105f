/*
 * Owns the palettes in one list for the whole program and remembers the current one by its index,
 * not by its address. Additions go to the end, so existing indices stay valid, while a deletion
 * moves later palettes down. Readers append first and then settle the result with
 * paReplacePalettesOnLoad or paRemovePalettesFrom. The drawing layer fetches the current palette
 * through an installed function that copies it on each call.
 */
#include "display/Palettes.h"

#include <algorithm>

namespace {

// The records are held by pointer, so a paletterec* stays valid while the list grows or shifts,
// until its own palette is deleted or replaced.
struct PaletteList {
  std::vector<std::unique_ptr<paletterec>> palettes;
  int current = -1;
  int newPalettes = 0;
};

PaletteList list;

bool nameInUse(const std::string& name) { return paFindPalette(name) >= 0; }

std::string firstFreeName() {
  // With Palette1 and Palette3 in the list the result is Palette2. The loop ends because the list
  // is finite.
  for (int k = 1;; ++k) {
    std::string name = "Palette" + std::to_string(k);
    if (!nameInUse(name)) return name;
  }
}

int indexOf(const paletterec* palette) {
  for (size_t i = 0; i < list.palettes.size(); ++i)
    if (list.palettes[i].get() == palette) return static_cast<int>(i);
  return -1;
}

// The drawing layer's view of the current palette, refreshed on every read: dialogs edit palettes
// in place, so a copy kept between reads could be stale.
const drColorPalette* currentPaletteForRamp() {
  // There is one static copy, so the next call overwrites what an earlier returned pointer shows.
  static drColorPalette ramp;
  const paletterec* palette = paGetCurrentPalette();
  if (!palette) return nullptr;
  ramp.valueRange = palette->useValues != 0;
  ramp.minimum = palette->minimum;
  ramp.maximum = palette->maximum;
  ramp.breaks = palette->values;
  ramp.colors = palette->colors;
  return &ramp;
}

}  // namespace

paletterec* paAddPalette(std::unique_ptr<paletterec> palette) {
  // Just an empty name is replaced; a name already in the list is accepted and gives two palettes
  // of that name.
  if (palette->name.empty()) palette->name = firstFreeName();
  list.palettes.push_back(std::move(palette));
  return list.palettes.back().get();
}

bool paSetCurrentPalette(paletterec* palette) {
  const int index = indexOf(palette);
  if (index < 0) return false;
  list.current = index;
  return true;
}

bool paSetCurrentPalette(std::unique_ptr<paletterec> palette) {
  paAddPalette(std::move(palette));
  list.current = static_cast<int>(list.palettes.size()) - 1;
  return false;
}

void paSetCurrentPaletteIndex(int index) { list.current = paGetPalette(index) ? index : -1; }

// The stored index may lie outside the list, for instance after paDeleteAllPalettes, and
// paGetPalette then returns null.
paletterec* paGetCurrentPalette() { return paGetPalette(list.current); }

int paGetCurrentPaletteIndex() { return list.current; }

int paFindPalette(const std::string& name) {
  for (size_t i = 0; i < list.palettes.size(); ++i)
    if (list.palettes[i]->name == name) return static_cast<int>(i);
  return -1;
}

int paGetPaletteCount() { return static_cast<int>(list.palettes.size()); }

paletterec* paGetPalette(int index) {
  if (index < 0 || index >= paGetPaletteCount()) return nullptr;
  return list.palettes[static_cast<size_t>(index)].get();
}

paletterec* paReplacePalette(int index, std::unique_ptr<paletterec> palette) {
  if (!paGetPalette(index)) return nullptr;
  list.palettes[static_cast<size_t>(index)] = std::move(palette);
  return paGetPalette(index);
}

bool paDeletePalette(int index) {
  if (!paGetPalette(index)) return false;
  list.palettes.erase(list.palettes.begin() + index);
  const int last = paGetPaletteCount() - 1;
  // With three palettes and current index 2, a deletion leaves last = 1 and current becomes 1.
  // Deleting the final palette gives -1. A smaller current index keeps its number, so it
  // designates the following palette if an earlier one goes.
  if (list.current >= last) list.current = last;
  return true;
}

void paDeleteAllPalettes() { list.palettes.clear(); }

void paReplacePalettesOnLoad(int firstLoaded) {
  const int count = paGetPaletteCount();
  firstLoaded = std::clamp(firstLoaded, 0, count);
  // Replaced palettes are marked by index, not renamed: a palette the user named like a marker
  // would otherwise be deleted with them.
  std::vector<bool> replaced(static_cast<size_t>(firstLoaded), false);
  // Loaded palettes are compared with older ones but not with each other, so two of the same name
  // in one file both stay. Example: A, B followed by loaded B, C ends as A, B, C.
  for (int older = 0; older < firstLoaded; ++older)
    for (int loaded = firstLoaded; loaded < count; ++loaded)
      if (paGetPalette(older)->name == paGetPalette(loaded)->name) replaced[static_cast<size_t>(older)] = true;
  // Deleting from the back keeps the lower indices in step with the marks.
  for (int i = firstLoaded - 1; i >= 0; --i)
    if (replaced[static_cast<size_t>(i)]) paDeletePalette(i);
}

void paRemovePalettesFrom(int first) {
  // The current index is not adjusted as it is in paDeletePalette, because the palettes before
  // first keep their places.
  if (first >= 0 && first < paGetPaletteCount()) list.palettes.erase(list.palettes.begin() + first, list.palettes.end());
}

bool paIsValidPaletteName(const std::string& name) { return name.find('"') == std::string::npos; }

int paGetNewPaletteCount() { return list.newPalettes; }
void paCountNewPalette() { ++list.newPalettes; }

void paInstallPaletteSource() { drSetCurrentPaletteSource(currentPaletteForRamp); }
