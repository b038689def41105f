/*
 * Checks the map display settings: their defaults, their way through the settings store, the model
 * codes and the copying of the MODFLOW display. One exchange routine does the transfer, with mode
 * 0 loading from the store, 1 saving to it and 2 resetting the options. The options and the store
 * are both global, so the fixture clears the store before and after a test and resets the options
 * at the end. Where a test needs stored values, storeFrom writes them to a text file and reads
 * that file back as the store.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/settings/SettingsStore.h"
#include "map/display/MapDisplaySettings.h"

namespace {

class MapDisplaySettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { stClearSettings(); }
  void TearDown() override {
    stClearSettings();
    feExchangeMapDisplayOptions(2);
  }
  // Writes through the given routine to a text export and loads that file as the store.
  static void storeFrom(void (*write)()) {
    // The test's name is part of the file name, so tests do not overwrite each other's export. The
    // writer is a plain function pointer, so a lambda passed here cannot capture anything.
    const std::string path = ::testing::TempDir() + "/map-display-" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
    ASSERT_TRUE(stOpenTextExport(path));
    write();
    // The export must be closed before it is read, so that the file is complete.
    stCloseSettings();
    ASSERT_TRUE(stReadSettingsFile(path));
  }
  // Keeps the low 24 bits, which hold red in the lowest byte, then green, then blue: 204u << 8 |
  // 255u << 16 is red 0, green 204, blue 255.
  static std::uint32_t rgb(const EDispAtt& att) { return att.GetColorRef() & 0xFFFFFF; }
};

TEST_F(MapDisplaySettingsTest, LoadingFromAnEmptyStoreGivesTheDefaults) {
  // Both values differ from their defaults, so the checks below show that a load from an empty
  // store overwrites what is in memory instead of leaving it.
  feMapFemwaterBcDisplay().lines[MapFemwaterBcDisplay::kLineSpecHead].SetOn(1);
  feMapDisplayOptions().arrowLength = 3;
  feExchangeMapDisplayOptions(0);
  const MapDisplayOptions& o = feMapDisplayOptions();
  const EDispAttLine& flux = feMapFemwaterBcDisplay().lines[MapFemwaterBcDisplay::kLineSpecFlux];
  EXPECT_EQ(flux.IsOn(), 1);
  EXPECT_EQ(rgb(flux), 0u);
  EXPECT_EQ(flux.width, 1);
  EXPECT_EQ(feMapFemwaterBcDisplay().lines[MapFemwaterBcDisplay::kLineSpecHead].IsOn(), 0);
  EXPECT_EQ(o.vertices.IsOn(), 0);
  EXPECT_EQ(o.points.IsOn(), 1);
  EXPECT_EQ((std::vector<int>{o.points.size, o.points.id, o.arcs.width, o.gridFrame.width, o.arrowLength,
                              o.inactiveColorMode}),
            (std::vector<int>{3, 0, 1, 3, 15, 1}));
  EXPECT_EQ(rgb(o.inactiveCoverages), 192u | 192u << 8 | 192u << 16);
  EXPECT_EQ(rgb(o.streamIds), 204u << 8 | 255u << 16);
  EXPECT_DOUBLE_EQ(o.polygonTransparency, 0.8);
  EXPECT_DOUBLE_EQ(o.wellScreenWidth, 10.0);

  struct Case {
    const EDispAttSymbol& symbol;
    unsigned char on;
    std::uint32_t color;
    int size, id;
  };
  // The MODFLOW and WASH123D wells share colour, size and id but differ in being switched on, so
  // the defaults belong to each model's own table.
  const Case symbols[] = {
      {feMapModflowBcDisplay().symbols[MapModflowBcDisplay::kWell], 0, 255u | 204u << 8, 4, 10},
      {feMapModflowBcDisplay().symbols[MapModflowBcDisplay::kDrain], 0, 255u << 8 | 51u << 16, 4, 6},
      {feMapSeep2dBcDisplay().symbols[MapSeep2dBcDisplay::kHead], 1, 255u << 16, 6, 7},
      {feMapWashBcDisplay().symbols[MapWashBcDisplay::kWell], 1, 255u | 204u << 8, 4, 10},
      {feMapModaemBcDisplay().symbols[MapModaemBcDisplay::kParticle], 0, 204u << 8 | 255u << 16, 4, 9}};
  for (const Case& c : symbols) {
    EXPECT_EQ(c.symbol.IsOn(), c.on);
    EXPECT_EQ(rgb(c.symbol), c.color);
    EXPECT_EQ(c.symbol.size, c.size);
    EXPECT_EQ(c.symbol.id, c.id);
  }
}

TEST_F(MapDisplaySettingsTest, DisplayPointWinsOverThePointSymbolsOwnFlag) {
  storeFrom([] {
    stBeginSection("Feature Stuff");
    stWriteValue("Feature Stuff", "Display Fpoint", "0", 0);
    stWriteValue("Feature Stuff", "Display Point", "1", 0);
  });
  // Starts from the opposite of the expected flag, so a load that left it untouched would fail.
  feMapDisplayOptions().points.SetOn(0);
  feExchangeMapDisplayOptions(0);
  EXPECT_EQ(feMapDisplayOptions().points.IsOn(), 1);
}

TEST_F(MapDisplaySettingsTest, ValuesSurviveASaveAndLoadAndSharedKeysGiveBothSymbolsOneValue) {
  feExchangeMapDisplayOptions(2);
  // The arguments are the on flag, the colour, the width and the style, as the checks after the
  // load confirm.
  feMapModflowBcDisplay().lines[MapModflowBcDisplay::kLineDrain].SetAll(1, 0x112233, 4, 2);
  feMapDisplayOptions().inactiveColorMode = 0;
  feMapDisplayOptions().polygonTransparency = 0.25;
  feMapWashBcDisplay().symbols[MapWashBcDisplay::kRefine1D].size = 9;
  storeFrom([] { feExchangeMapDisplayOptions(1); });
  feExchangeMapDisplayOptions(0);
  const EDispAttLine& drain = feMapModflowBcDisplay().lines[MapModflowBcDisplay::kLineDrain];
  EXPECT_EQ(drain.IsOn(), 1);
  EXPECT_EQ(rgb(drain), 0x112233u);
  EXPECT_EQ(drain.width, 4);
  EXPECT_EQ(drain.style, 2);
  EXPECT_EQ(feMapDisplayOptions().inactiveColorMode, 0);
  EXPECT_DOUBLE_EQ(feMapDisplayOptions().polygonTransparency, 0.25);
  // Only the 1D size was changed before the save. Both symbols use the same key, so they must
  // agree after the load; the check leaves open which of the two sizes was kept.
  EXPECT_EQ(feMapWashBcDisplay().symbols[MapWashBcDisplay::kRefine].size,
            feMapWashBcDisplay().symbols[MapWashBcDisplay::kRefine1D].size);
}

TEST_F(MapDisplaySettingsTest, ModelCodesAreExactNames) {
  const std::pair<const char*, int> cases[] = {{"MODFLOW", 1}, {"FEMWATER", 2}, {"MODAEM", 3}, {"WASH123D", 4},
                                               {"SEEP2D", 5},  {"ART3D", 6},    {"UTCHEM", 7}, {"modflow", 0},
                                               {"NONE", 0},    {"", 0}};
  // Names are matched with their case, so "modflow" gets 0, the code for a name without a model.
  for (const auto& [name, code] : cases) EXPECT_EQ(feGetModelCode(name), code) << name;
}

TEST_F(MapDisplaySettingsTest, TheModflowCopyLeavesTheBoundaryFillAndSpareSymbol) {
  MapModflowBcDisplay copy;
  MapModflowBcDisplay source;
  source.fills[MapModflowBcDisplay::kFillBoundary].SetOn(0);
  source.fills[MapModflowBcDisplay::kFillDrain].SetOn(0);
  source.symbols[MapModflowBcDisplay::kSpareSymbol].size = 7;
  // This has to be an assignment to an existing object, because the rule concerns what the target
  // keeps: its boundary fill stays on and its spare symbol stays at size 0, while the drain fill
  // is taken from the source.
  copy = source;
  EXPECT_EQ(copy.fills[MapModflowBcDisplay::kFillBoundary].IsOn(), 1);
  EXPECT_EQ(copy.fills[MapModflowBcDisplay::kFillDrain].IsOn(), 0);
  EXPECT_EQ(copy.symbols[MapModflowBcDisplay::kSpareSymbol].size, 0);
}

}  // namespace
