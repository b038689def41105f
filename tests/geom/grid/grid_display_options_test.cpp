// The grid display options in the settings store.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>

#include "core/settings/SettingsStore.h"
#include "geom/grid/CellShading.h"
#include "geom/grid/CellShadingSettings.h"
#include "geom/grid/DataSource.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/grid/OrthoView.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/Colors.h"

namespace {

// The process id in the name keeps test processes that run at the same time from writing each
// other's file. The caller removes the file at the end of its test.
std::string settingsPath(const char* name) {
  return (std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(getpid()) + ".txt"))
      .string();
}

// Each component is narrowed to an unsigned char, so pass 0 to 255: 256 would wrap to 0.
drColor gridDisplayOptionsRgb(int r, int g, int b) {
  drColor c;
  c.red = static_cast<unsigned char>(r), c.green = static_cast<unsigned char>(g), c.blue = static_cast<unsigned char>(b);
  return c;
}

// Throughout these tests the argument of an exchange call selects the direction: 0 reads from the
// loaded settings, 1 writes to the open export, 2 puts the defaults back. Code 7 is entered before
// code 3 on purpose, so that the order in the file must come from the codes and not from the order
// of entry.
TEST(GridDisplayOptions, UserZoneColoursAreWrittenInCodeOrderAndReadBack) {
  const std::string path = settingsPath("particle_zone_colors");
  ptdisprec written;
  written.userZoneColors[7] = gridDisplayOptionsRgb(1, 2, 3);
  written.userZoneColors[3] = gridDisplayOptionsRgb(200, 100, 50);
  ASSERT_TRUE(stBeginTextExport(path));
  written.Exchange(1);
  stCloseSettings();

  ASSERT_TRUE(stReadSettingsFile(path));
  // The section holds the number of entries and then one line per entry, numbered from 0, with the
  // zone code in front of red, green and blue.
  EXPECT_EQ(stFindValue("Particle Display Options", "Zone Code Colors")->value, "2");
  EXPECT_EQ(stFindValue("Particle Display Options", "Color 0")->value, "3 200 100 50");
  EXPECT_EQ(stFindValue("Particle Display Options", "Color 1")->value, "7 1 2 3");

  ptdisprec read;
  // Code 9 is not in the file. Reading merges into the table, so 9 stays beside the stored 3 and
  // 7, which gives the three entries expected below.
  read.userZoneColors[9] = gridDisplayOptionsRgb(9, 9, 9);
  read.autoComputeColors = false;
  read.Exchange(0);
  EXPECT_EQ(read.userZoneColors.size(), 3u) << "entries not in the section stay";
  // Set again after the read, so that the lookups below go to the user table whatever the read
  // left in this switch. Code 4 has no entry there and its red comes back as 0.
  read.autoComputeColors = false;
  EXPECT_EQ(read.GetZoneCodeColor(3).red, 200);
  EXPECT_EQ(read.GetZoneCodeColor(4).red, 0);
  stClearSettings();
  std::filesystem::remove(path);
}

TEST(GridDisplayOptions, TwoDimensionalTextureMapIsStoredOff) {
  const std::string path = settingsPath("grid2d_texture");
  gdExchange2DGridDispOpts(2);
  // The switch is on in memory when the section is written, yet the stored value is 0, so a 2D
  // texture map does not come back on from a settings file.
  gd2DGridDisp.textureMap.SetOn(1);
  ASSERT_TRUE(stBeginTextExport(path));
  gdExchange2DGridDispOpts(1);
  stCloseSettings();
  ASSERT_TRUE(stReadSettingsFile(path));
  EXPECT_EQ(stFindValue("2D Grid Display Options", "Display Texture Map")->value, "0");
  stClearSettings();
  std::filesystem::remove(path);
}

// A 3D grid left in ortho mode at layer 3 reopens in that slice; a stored mode other than 0 and 1, or
// no 3D grid at all, reads as general mode.
TEST(GridDisplayOptions, OrthoStateIsWrittenWithTheOptionsAndReadBack) {
  const std::string path = settingsPath("grid3d_ortho");
  struct Case {
    const char* name;
    int storedMode;
    bool gridAtRead;
    int mode, slice;  // slice 0: a grid without slices keeps whatever it had
  } cases[] = {
      {"ortho at layer 3", 1, true, 1, 3},
      {"stored mode 2", 2, true, 0, 3},
      {"no 3D grid when read", 1, false, 0, 0},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(fdiBuildUnit3DGrid(4, 4, 4)) << c.name;
    gdExchange3DGridDispOpts(2);
    // Direction and slice are chosen while ortho mode is on, and the case's own mode is put in
    // last. The file therefore holds layer 3 together with mode 1 or 2.
    orSetOrthoMode(1);
    orSetViewDirection(kOrthoLayer);
    orSetCurrentSlice(3);
    orSetOrthoMode(c.storedMode);
    ASSERT_TRUE(stBeginTextExport(path));
    gdExchange3DGridDispOpts(1);
    stCloseSettings();

    // Back to the defaults between writing and reading: the assertion that the mode is 0 proves
    // that a 1 seen afterwards came from the file.
    gdExchange3DGridDispOpts(2);
    ASSERT_EQ(orGetOrthoMode(), 0);
    // The grid goes before the read, not before the write, so the file still says mode 1 and it is
    // the read that has to turn it down to 0.
    if (!c.gridAtRead) daDelete3DGridData(0);
    ASSERT_TRUE(stReadSettingsFile(path));
    gdExchange3DGridDispOpts(0);
    EXPECT_EQ(orGetOrthoMode(), c.mode) << c.name;
    EXPECT_EQ(orGetViewDirection(), kOrthoLayer) << c.name;
    if (c.slice) { EXPECT_EQ(orGetCurrentSlice(), c.slice) << c.name; }
    stClearSettings();
    daDelete3DGridData(0);
  }
  std::filesystem::remove(path);
  // The options are globals shared with the other tests, so they are left at their defaults.
  gdExchange3DGridDispOpts(2);
}

// A record built without an argument holds the defaults, while one built with true takes over the
// current values of the global record.
TEST(ModelDisplayOptions, ResetsAndCopiesOfTheGlobals) {
  const mfgriddisprec reset;
  EXPECT_EQ(reset.wells.GetColorRef(), drGetStandardColorPacked(3));
  EXPECT_EQ(reset.wells.size, 4);
  EXPECT_EQ(reset.dryCells.id, 8);
  EXPECT_EQ(reset.barrier.width, 1);
  EXPECT_FALSE(reset.symbolLegend.IsOn());
  // Each value passed here differs from the wells' defaults (on, colour 3, symbol 1, size 4), so
  // the equality below cannot hold by accident.
  gdModflowDisp.wells.SetAll(0, drGetStandardColorPacked(12), 9, 3);
  const mfgriddisprec copy(true);
  EXPECT_EQ(copy.wells, gdModflowDisp.wells);
  gdModflowDisp.Exchange(2);
  EXPECT_EQ(gdModflowDisp.wells, reset.wells);

  gdUtchemDisp.wells.SetOn(0);
  EXPECT_FALSE(utgriddisprec(true).wells.IsOn());
  EXPECT_TRUE(utgriddisprec().wells.IsOn());
  gdUtchemDisp.Exchange(2);

  // The transport legend is off at start-up and survives a reset.
  mtgriddisprec transport;
  EXPECT_FALSE(transport.symbolLegend.IsOn());
  // Both switches are moved away from their start values before the reset: the point sources
  // return to on, but the legend keeps the value set here.
  transport.symbolLegend.SetOn(1);
  transport.pointSources.SetOn(0);
  transport.Exchange(2);
  EXPECT_TRUE(transport.symbolLegend.IsOn());
  EXPECT_TRUE(transport.pointSources.IsOn());
  EXPECT_EQ(transport.pointSources.size, 10);
}

TEST(ModelDisplayOptions, GridEditsMarkTheModelSymbolsDirty) {
  // The flags are cleared first because a new record starts with dirty attributes, which would
  // make the checks pass without the call. The MT3D legend is marked with the symbols, unlike the
  // UTCHEM one.
  for (EDispAtt* a : std::initializer_list<EDispAtt*>{&gdModflowDisp.hydrogeologicUnits, &gdMt3dDisp.symbolLegend,
                                                      &gdUtchemDisp.wellNames, &gdUtchemDisp.symbolLegend})
    a->SetDirty(0);
  gdMarkModelDisplaysDirty();
  EXPECT_TRUE(gdModflowDisp.hydrogeologicUnits.IsDirty());
  EXPECT_TRUE(gdMt3dDisp.symbolLegend.IsDirty());
  EXPECT_TRUE(gdUtchemDisp.wellNames.IsDirty());
  EXPECT_FALSE(gdUtchemDisp.symbolLegend.IsDirty()) << "the UTCHEM legend is not a cell symbol";
}

// Two records write their own sections into one file, and each is read back into a fresh record.
// No transport section is written, which gives the case of a missing section.
TEST(ModelDisplayOptions, SectionsReadBackWhatWasWritten) {
  const std::string path = settingsPath("model_display");
  mfgriddisprec modflow;
  modflow.lakeIds.SetOn(0);
  modflow.rivers.SetAll(1, drGetStandardColorPacked(6), 7, 2);
  utgriddisprec utchem;
  utchem.boundaries.SetOn(0);
  ASSERT_TRUE(stBeginTextExport(path));
  modflow.Exchange(1);
  utchem.Exchange(1);
  stCloseSettings();
  ASSERT_TRUE(stReadSettingsFile(path));
  EXPECT_EQ(stFindValue("MODFLOW Display Options", "Display Lake IDs")->value, "0");
  mfgriddisprec readModflow;
  readModflow.Exchange(0);
  EXPECT_EQ(readModflow.rivers, modflow.rivers);
  EXPECT_FALSE(readModflow.lakeIds.IsOn());
  utgriddisprec readUtchem;
  readUtchem.Exchange(0);
  EXPECT_FALSE(readUtchem.boundaries.IsOn());
  mtgriddisprec readTransport;
  // Turned off first, so that finding it on after the read shows that a missing section restores
  // the defaults and does not leave the record as it was.
  readTransport.pointSources.SetOn(0);
  readTransport.Exchange(0);
  EXPECT_TRUE(readTransport.pointSources.IsOn()) << "no section: the defaults";
  stClearSettings();
  std::filesystem::remove(path);
}

// The shading options round-trip; a stored count outside 1..20 is read as 1, and categories of an
// earlier automatic computation are not kept.
TEST(GridDisplayOptions, CellShadingOptionsRoundTripAndKeepTheirCountInRange) {
  const std::string path = settingsPath("cell_shading");
  cellshadingrec& o = gdCellShadingOpts;
  gdExchangeCellShadingOptions(2);
  // In member order: source, array code, stress period and species.
  o.source = {3, 24, 2, 1};
  o.legend.SetOn(1);
  o.ranges.autoCompute = 0;
  o.ranges.numRanges = 3;
  o.ranges.discrete = 1;
  // Twenty ranges are bounded by 21 cutoffs, so index 20 is the last cutoff and index 19 the last
  // colour. The keys count from 1, hence #21 and #20. Both are stored although only three ranges
  // are in use.
  o.ranges.cutoffs[20] = 7.5;
  o.ranges.colors[19] = gridDisplayOptionsRgb(10, 20, 30);
  ASSERT_TRUE(stBeginTextExport(path));
  gdExchangeCellShadingOptions(1);
  stCloseSettings();
  ASSERT_TRUE(stReadSettingsFile(path));
  // Only the leading characters are compared, so the number of decimals written does not matter.
  EXPECT_EQ(stFindValue("Cell Shading Options", "Cutoff Value #21")->value.substr(0, 3), "7.5");
  EXPECT_EQ(stFindValue("Cell Shading Options", "Range Color #20")->value, "10 20 30");
  gdExchangeCellShadingOptions(0);
  EXPECT_EQ((std::array{o.source.source, o.source.arrayCode, o.source.stressPeriod, o.source.species}),
            (std::array{3, 24, 2, 1}));
  EXPECT_TRUE(gdIsCellShadingLegendOn());
  EXPECT_EQ(o.ranges.autoCompute, 0);
  EXPECT_EQ(o.ranges.numRanges, 3);
  // It was 1 when written; this is the one option here that does not come back as it was.
  EXPECT_EQ(o.ranges.discrete, 0);
  EXPECT_EQ(o.ranges.cutoffs[20], 7.5);
  EXPECT_EQ(o.ranges.colors[19].green, 20);
  stClearSettings();
  // The nearest counts outside the range on either side. A count of 21 becomes 1 too; it is not
  // cut down to 20.
  for (int count : {0, 21}) {
    o.ranges.numRanges = count;
    ASSERT_TRUE(stBeginTextExport(path));
    gdExchangeCellShadingOptions(1);
    stCloseSettings();
    ASSERT_TRUE(stReadSettingsFile(path));
    gdExchangeCellShadingOptions(0);
    EXPECT_EQ(o.ranges.numRanges, 1) << count;
    stClearSettings();
  }
  std::filesystem::remove(path);
  gdExchangeCellShadingOptions(2);
}

TEST(GridDisplayOptions, ZoneCodeColoursFollowTheCellsIbound) {
  ASSERT_TRUE(fdiBuildUnit3DGrid(2, 2, 1));
  // IBOUND by cell id: -4, 0, 4 and 9.
  static const double ibound[] = {-4.0, 0.0, 4.0, 9.0};
  // The hooks and the value function make the grid look as if a MODFLOW simulation with an IBOUND
  // array were loaded. They are global, so the test takes them back before it ends.
  fdiSetGridModelHooks(GridModel::Modflow, {[] { return true; }, [] {}});
  fdiSetGridModelArrayValues(GridModel::Modflow, [](int cellId, const datasourcerec& source, double& value) {
    if (source.source != kSourceModflow || source.arrayCode != 0 || cellId < 1 || cellId > 4) return false;
    // Cell ids start at 1 and the array at 0. Ids outside 1 to 4 and other arrays are refused
    // above, so the index stays within the four values.
    value = ibound[cellId - 1];
    return true;
  });
  const auto rgb = [](const drColor& c) { return std::array<int, 3>{c.red, c.green, c.blue}; };
  drColor base;
  drSetPaletteRamp(0, &base, 0.0, 240.0);  // a hue ramp, so that the two codes differ
  drColor start, half;
  drRampColor(0.0, &start);
  drRampColor(0.5, &half);

  ptdisprec options;
  options.userZoneColors[9] = gridDisplayOptionsRgb(1, 2, 3);
  options.userZoneColors[5] = gridDisplayOptionsRgb(5, 5, 5);
  options.ComputeZoneCodeColors();
  // Four cells give two codes, 4 and 9: IBOUND 0 is no zone, and -4 adds no third code. They take
  // the ramp at 0.0 and 0.5 in rising order.
  ASSERT_EQ(options.autoZoneColors.size(), 2u);
  ASSERT_NE(rgb(start), rgb(half));
  const struct {
    int code;
    drColor automatic, user;
  } cases[] = {{4, start, drColor{}}, {9, half, gridDisplayOptionsRgb(1, 2, 3)}};
  // Code 4 has no user entry and yields a default colour; code 9 keeps the one entered before the
  // computation. The switch chooses between the two tables at each lookup, without computing
  // again.
  for (const auto& c : cases) {
    options.autoComputeColors = true;
    EXPECT_EQ(rgb(options.GetZoneCodeColor(c.code)), rgb(c.automatic)) << c.code;
    options.autoComputeColors = false;
    EXPECT_EQ(rgb(options.GetZoneCodeColor(c.code)), rgb(c.user)) << c.code;
  }
  EXPECT_FALSE(options.userZoneColors.contains(5)) << "a code no cell has leaves the user table";

  fdiSetGridModelArrayValues(GridModel::Modflow, {});
  fdiSetGridModelHooks(GridModel::Modflow, {});
  options.ComputeZoneCodeColors();
  EXPECT_TRUE(options.autoZoneColors.empty()) << "no MODFLOW simulation, no zone codes";
  // The ramp set above changed the shared palette, which later tests would otherwise see.
  drResetColors();
  daDelete3DGridData(0);
}

}  // namespace

// The modes are run on the global record. Mode 2 resets, mode 0 reads and here finds no section,
// so it ends at the defaults as well; mode 1 writes and leaves the values alone, and 3 and -1
// change nothing.
TEST(ModelDisplayOptions, ModflowRecordDefaultsModesAndKeys) {
  mfgriddisprec fresh;
  EDispAtt* all[] = {&fresh.wells,         &fresh.drains,      &fresh.rivers,        &fresh.streams,
                           &fresh.generalHead,   &fresh.constantHead, &fresh.specifiedHead, &fresh.barrier,
                           &fresh.dryCells,      &fresh.waterTable,  &fresh.floodedCells,  &fresh.lakeCells,
                           &fresh.lakeIds,       &fresh.symbolLegend, &fresh.hydrogeologicUnits};
  for (EDispAtt* a : all) EXPECT_TRUE(a->IsDirty());
  EXPECT_EQ(fresh.displayKeyValues, 0);
  EXPECT_TRUE(fresh.modflowVisible);

  // Every attribute off; then each mode in turn, the two unstored members set away from their defaults.
  struct Case {
    int mode;
    bool reset;
  } cases[] = {{2, true}, {0, true}, {1, false}, {3, false}, {-1, false}};
  const std::string path = ::testing::TempDir() + "/modflow_display.txt";
  // Runs the mode with a text export open and loads what it wrote.
  auto run = [&path](int mode) {
    // Settings left from the round before would give mode 0 a section to read, and it would no
    // longer fall back to the defaults.
    stClearSettings();
    // An export is open for every mode, not just for 1, so that the missing section afterwards
    // proves that the other modes write nothing.
    ASSERT_TRUE(stOpenTextExport(path));
    mfLoadDisplayOptions(mode);
    stCloseSettings();
    ASSERT_TRUE(stReadSettingsFile(path));
  };
  for (const Case& c : cases) {
    for (EDispAtt* a : {static_cast<EDispAtt*>(&gdModflowDisp.wells), static_cast<EDispAtt*>(&gdModflowDisp.barrier),
                        static_cast<EDispAtt*>(&gdModflowDisp.hydrogeologicUnits)})
      a->SetOn(0);
    // The legend is off by default, so it is turned on here, the opposite of the wells and the
    // barrier. After a reset the three have all changed over.
    gdModflowDisp.symbolLegend.SetOn(1);
    gdModflowDisp.displayKeyValues = 1;
    gdModflowDisp.modflowVisible = false;
    run(c.mode);
    EXPECT_EQ(gdModflowDisp.displayKeyValues, 1) << c.mode;
    EXPECT_FALSE(gdModflowDisp.modflowVisible) << c.mode;
    EXPECT_EQ(gdModflowDisp.wells.IsOn() != 0, c.reset) << c.mode;
    EXPECT_EQ(gdModflowDisp.barrier.IsOn() != 0, c.reset) << c.mode;
    EXPECT_EQ(gdModflowDisp.symbolLegend.IsOn() != 0, !c.reset) << c.mode;
    // Off in each case: the default is off too, so a reset does not turn the units on as it does
    // the wells.
    EXPECT_FALSE(gdModflowDisp.hydrogeologicUnits.IsOn()) << c.mode;
    // Only mode 1 writes the section.
    EXPECT_EQ(stFindValue("MODFLOW Display Options", "Display Wells") != nullptr, c.mode == 1) << c.mode;
  }
  // The last round left the wells and the barrier off, so the defaults are put back before they
  // are checked.
  mfLoadDisplayOptions(2);
  const mfgriddisprec& d = gdModflowDisp;
  EXPECT_EQ(d.wells.GetColorRef(), drGetStandardColorPacked(3));
  // Red is in the lowest byte: 255, then green 204 and blue 0, together 52479. The mask drops the
  // top byte, which is no part of the colour.
  EXPECT_EQ(drGetStandardColorPacked(3) & 0xFFFFFFu, (0u << 16 | 204u << 8 | 255u));
  EXPECT_EQ(d.wells.size, 4);
  EXPECT_EQ(d.wells.id, 1);
  EXPECT_EQ(d.rivers.GetColorRef(), drGetStandardColorPacked(12));
  EXPECT_EQ(d.rivers.id, 4);
  EXPECT_EQ(d.barrier.width, 1);

  // The wells' keys, written from the current values.
  run(1);
  for (const char* key : {"Display Wells", "Wells Color", "Wells Symbol ID", "Wells Symbol Size"})
    EXPECT_NE(stFindValue("MODFLOW Display Options", key), nullptr) << key;
  stClearSettings();
  std::filesystem::remove(path);
  // Restored by hand, since the load call left these two members alone in the modes tried above.
  gdModflowDisp.displayKeyValues = 0;
  gdModflowDisp.modflowVisible = true;
}
