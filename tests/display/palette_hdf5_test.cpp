/*
 * Checks that the palette list survives being written to an HDF5 file and read back. A test saves
 * the list, clears or changes it in memory, loads the file and compares names, order and entries.
 * The list is shared state outside the fixture, so it has to be emptied between save() and load()
 * wherever the result must come from the file alone. Both helpers close the file again, which lets
 * a test reopen it to look at the stored groups.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "display/PaletteHdf5.h"
#include "display/PaletteListFixture.h"
#include "display/Palettes.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQFileRegistry.h"
#include "zopa/ZopaGroups.h"

namespace {

namespace fs = std::filesystem;

// A values palette gets the range 0 to 100, wider than the values the tests give it, so that a
// range restored from the file can be told from one worked out from the values.
std::unique_ptr<paletterec> palette(const std::string& name, int useValues, std::vector<double> values,
                                    std::vector<drColor> colors) {
  auto p = makePalette(name, useValues, std::move(values), std::move(colors));
  if (useValues) p->minimum = 0.0, p->maximum = 100.0;
  return p;
}

std::vector<std::string> paletteHdf5Names() { return paletteNames(); }

class PaletteHdf5Test : public PaletteListTest {
 protected:
  void SetUp() override {
    PaletteListTest::SetUp();
    // The process id keeps test processes that run at the same time from using one file.
    path = (fs::path(::testing::TempDir()) / ("zelt-palettes-" + std::to_string(::getpid()) + ".h5")).string();
    // A file left by a run that never reached TearDown must not be picked up here.
    fs::remove(path);
  }
  void TearDown() override {
    PaletteListTest::TearDown();
    fs::remove(path);
  }
  void save() {
    hid_t file = -1;
    ASSERT_GE(zqCreateFile(path, &file, true), 0);
    paWriteHdf5Palettes(file, 0);
    zqCloseFile(file);
  }
  void load() {
    hid_t file = -1;
    ASSERT_GE(zqOpenFile(path, &file, true), 0);
    paReadHdf5Palettes(file);
    zqCloseFile(file);
  }

  std::string path;
};

TEST_F(PaletteHdf5Test, PalettesGoIntoTheirOwnGroupsAndComeBack) {
  paAddPalette(palette("orange", 0, {0.0, 1.0}, {{255, 128, 0, 0}, {0, 0, 0, 0}}));
  paAddPalette(palette("heads", 1, {10.0, 50.0, 90.0}, {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}));
  save();
  {
    hid_t file = -1;
    ASSERT_GE(zqOpenFile(path, &file, true), 0);
    hid_t opened = -1;
    ASSERT_GE(xfOpenGroup(file, "Color Palettes/Palette1", &opened), 0);
    const H5Handle group(opened, H5Gclose);
    EXPECT_TRUE(xfiGroupIsOfType(group.get(), XF_GENERIC));
    int colors[2] = {};
    zqReadIntArray(group.get(), "Colors", 2, colors);
    // Colours are stored packed with red in the lowest byte: 255 + 128 * 256 = 33023.
    EXPECT_EQ(colors[0], 33023);
    zqCloseFile(file);
  }
  paDeleteAllPalettes();
  load();
  ASSERT_EQ(paletteHdf5Names(), (std::vector<std::string>{"orange", "heads"}));
  const paletterec& fraction = *paGetPalette(0);
  EXPECT_EQ(fraction.useValues, 0);
  EXPECT_EQ(fraction.minimum, kPaletteNoRange);
  EXPECT_EQ(fraction.maximum, kPaletteNoRange);
  EXPECT_EQ(fraction.colors[0].green, 128);
  EXPECT_EQ(fraction.values, (std::vector<double>{0.0, 1.0}));
  const paletterec& heads = *paGetPalette(1);
  EXPECT_EQ(heads.useValues, 1);
  EXPECT_EQ(heads.minimum, 10.0) << "the stored range is not kept: the values span it";
  EXPECT_EQ(heads.maximum, 90.0);
  EXPECT_EQ(heads.colors[2].blue, 1);
}

TEST_F(PaletteHdf5Test, NoPalettesWriteNoGroupAndReadingThemChangesNothing) {
  save();
  paAddPalette(palette("mine", 0, {0.0}, {{1, 2, 3, 0}}));
  {
    hid_t file = -1;
    ASSERT_GE(zqOpenFile(path, &file, true), 0);
    // H5Lexists returns a positive number only when the link exists; 0 means absent and a negative
    // number an error.
    EXPECT_LE(H5Lexists(file, "Color Palettes", H5P_DEFAULT), 0);
    zqCloseFile(file);
  }
  load();
  EXPECT_EQ(paletteHdf5Names(), (std::vector<std::string>{"mine"}));
}

TEST_F(PaletteHdf5Test, StoredPalettesReplaceThoseOfTheirNamesOnly) {
  paAddPalette(palette("a", 0, {0.0}, {{7, 7, 7, 0}}));
  save();
  paDeleteAllPalettes();
  paAddPalette(palette("a", 0, {0.0}, {{1, 1, 1, 0}}));
  paAddPalette(palette("deletepalnow", 0, {0.0}, {{2, 2, 2, 0}}));
  paAddPalette(palette("b", 0, {0.0}, {{3, 3, 3, 0}}));
  load();
  // The old "a" at index 0 is dropped and the stored one is added at the end, while the other two
  // keep their order. Red 7 at index 2 proves it came from the file.
  EXPECT_EQ(paletteHdf5Names(), (std::vector<std::string>{"deletepalnow", "b", "a"}));
  EXPECT_EQ(paGetPalette(2)->colors[0].red, 7);
}

TEST_F(PaletteHdf5Test, APaletteWithoutEntriesSurvivesTheRoundTrip) {
  paAddPalette(palette("empty", 0, {}, {}));
  save();
  paDeleteAllPalettes();
  load();
  ASSERT_EQ(paletteHdf5Names(), (std::vector<std::string>{"empty"}));
  EXPECT_EQ(paGetPalette(0)->count(), 0);
}

}  // namespace
