/*
 * Exercises the palette list through its free functions: adding and naming, choosing the current
 * palette, deleting, and replacing older palettes after a load. The tests act on one shared list,
 * where a palette is known by its position and the current one by an index. New records are handed
 * over as owning pointers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/PaletteListFixture.h"
#include "display/Palettes.h"

namespace {

std::unique_ptr<paletterec> named(const std::string& name) { return makePalette(name); }

std::vector<std::string> palettesNames() { return paletteNames(); }

class PalettesTest : public PaletteListTest {};

TEST_F(PalettesTest, UnnamedPalettesTakeTheSmallestFreeNumber) {
  EXPECT_EQ(paAddPalette(named(""))->name, "Palette1");
  paAddPalette(named("Palette3"));
  // 1 and 3 are taken, so the gap at 2 is filled first; the next unnamed palette skips 3 and gets
  // 4.
  EXPECT_EQ(paAddPalette(named(""))->name, "Palette2");
  EXPECT_EQ(paAddPalette(named(""))->name, "Palette4");
  // Names compare exactly.
  paAddPalette(named("palette5"));
  EXPECT_EQ(paAddPalette(named(""))->name, "Palette5");
}

TEST_F(PalettesTest, SettingTheCurrentPaletteAppendsOnlyPalettesFromOutside) {
  paletterec* first = paAddPalette(named("a"));
  EXPECT_TRUE(paSetCurrentPalette(first));
  EXPECT_EQ(paGetCurrentPaletteIndex(), 0);
  // False tells that the record was not in the list: it is appended at index 1 and made current,
  // while a lookup by name still finds the first match, index 0.
  EXPECT_FALSE(paSetCurrentPalette(named("a")));  // same name, another record
  EXPECT_EQ(paGetPaletteCount(), 2);
  EXPECT_EQ(paGetCurrentPaletteIndex(), 1);
  EXPECT_EQ(paFindPalette("a"), 0);
  EXPECT_EQ(paFindPalette("b"), -1);
}

TEST_F(PalettesTest, DeletingMovesTheCurrentIndexOnlyWhenItFallsOffTheEnd) {
  struct Case {
    const char* what;
    int current;
    int deleted;
    int expectedCurrent;
    const char* expectedCurrentName;
  } cases[] = {
      {"last of three while current", 2, 2, 1, "b"},
      {"first while the second is current", 1, 0, 1, "c"},
      {"middle while the first is current", 0, 1, 0, "a"},
  };
  for (const Case& c : cases) {
    paDeleteAllPalettes();
    for (const char* name : {"a", "b", "c"}) paAddPalette(named(name));
    paSetCurrentPalette(paGetPalette(c.current));
    EXPECT_TRUE(paDeletePalette(c.deleted)) << c.what;
    // Deleting index 0 while 1 is current leaves the index at 1, so the current palette changes
    // from b to c.
    EXPECT_EQ(paGetCurrentPaletteIndex(), c.expectedCurrent) << c.what;
    EXPECT_EQ(paGetCurrentPalette()->name, c.expectedCurrentName) << c.what;
  }
}

TEST_F(PalettesTest, DeletingTheOnlyPaletteLeavesNoCurrentOne) {
  paSetCurrentPalette(named("only"));
  EXPECT_FALSE(paDeletePalette(1));
  EXPECT_TRUE(paDeletePalette(0));
  EXPECT_EQ(paGetPaletteCount(), 0);
  EXPECT_EQ(paGetCurrentPaletteIndex(), -1);
  EXPECT_EQ(paGetCurrentPalette(), nullptr);
  EXPECT_FALSE(paDeletePalette(0));
}

TEST_F(PalettesTest, DeletingAllKeepsTheIndexButDesignatesNothing) {
  paSetCurrentPalette(named("a"));
  paDeleteAllPalettes();
  EXPECT_EQ(paGetCurrentPalette(), nullptr);
  // The index is still 0, so the palette added at position 0 becomes current without being set.
  paAddPalette(named("b"));
  EXPECT_EQ(paGetCurrentPalette()->name, "b");
}

TEST_F(PalettesTest, LoadedPalettesReplaceOlderOnesOfTheirName) {
  for (const char* name : {"x", "y", "deletepalnow", "z"}) paAddPalette(named(name));
  const int firstLoaded = paGetPaletteCount();
  for (const char* name : {"y", "w", "y"}) paAddPalette(named(name));
  // Positions 4 and up count as loaded; both loaded y entries stay, since only older palettes are
  // replaced.
  paReplacePalettesOnLoad(firstLoaded);
  // Only the older "y" goes; a user's palette that happens to be named "deletepalnow" stays.
  EXPECT_EQ(palettesNames(), (std::vector<std::string>{"x", "deletepalnow", "z", "y", "w", "y"}));
}

}  // namespace
