// The grids' display options are part of the display settings that a display theme keeps: applying
// a theme restores the 2D grid's, the 3D grid's and the cell shading options when it chooses them.
#include <gtest/gtest.h>

#include <string>

#include "app/grid/GridModuleInstall.h"
#include "core/settings/SettingsStore.h"
#include "display/DisplaySettingsExchange.h"
#include "display/DisplayThemeData.h"
#include "geom/grid/CellShading.h"
#include "geom/grid/CellShadingSettings.h"
#include "geom/grid/GridDisplayOptions.h"

namespace {

// Saves the grid options with marker values to a text file, then reads that file back once per
// case through a theme choice with a single flag set. Before each read the live options are
// overwritten, so a marker that reappears was restored by that choice. The two constants here
// index the choice's module flags.
constexpr int kTheme2DGridModule = 4, kTheme3DGridModule = 7;

TEST(GridDisplayTheme, AThemeRestoresTheGridOptionsItChooses) {
  fdiInstallGridModule();
  const std::string path = ::testing::TempDir() + "/grid-display-theme.txt";
  gd2DGridDisp.node.radius = 7;
  gd3DGridDisp.node.radius = 8;
  gdCellShadingOpts.ranges.numRanges = 5;
  ASSERT_TRUE(stOpenTextExport(path));
  dpExchangeDisplaySettings(1, nullptr);
  stCloseSettings();

  const struct {
    const char* what;
    int module, dataset;
    bool grid2D, grid3D, shading;
  } cases[] = {
      {"the 2D grid chosen", kTheme2DGridModule, -1, true, false, false},
      {"the 3D grid chosen", kTheme3DGridModule, -1, false, true, false},
      {"cell shading chosen", -1, kThemeCellShading, false, false, true},
  };
  // With the 2D grid chosen, its radius goes from 1 back to 7 while the 3D radius stays 1 and the
  // range count stays 1, so the comparisons give true, false, false.
  for (const auto& c : cases) {
    EDisplayThemeData choice;
    choice.generalFlags.fill(0);
    choice.moduleFlags.fill(0);
    choice.datasetFlags.fill(0);
    // A case gives -1 for the array it leaves alone, which must not be used as an index.
    if (c.module >= 0) choice.moduleFlags[c.module] = 1;
    if (c.dataset >= 0) choice.datasetFlags[c.dataset] = 1;
    // 1 differs from the saved 7, 8 and 5, so an option left alone cannot pass for a restored one.
    gd2DGridDisp.node.radius = 1;
    gd3DGridDisp.node.radius = 1;
    gdCellShadingOpts.ranges.numRanges = 1;
    ASSERT_TRUE(stReadSettingsFile(path));
    dpExchangeDisplaySettings(0, &choice);
    stCloseSettings();
    EXPECT_EQ(gd2DGridDisp.node.radius == 7, c.grid2D) << c.what;
    EXPECT_EQ(gd3DGridDisp.node.radius == 8, c.grid3D) << c.what;
    EXPECT_EQ(gdCellShadingOpts.ranges.numRanges == 5, c.shading) << c.what;
  }
  gdExchange2DGridDispOpts(2);
  gdExchange3DGridDispOpts(2);
  gdExchangeCellShadingOptions(2);
  stClearSettings();
}

}  // namespace
