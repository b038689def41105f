// The grid display options in the settings store.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "geom/grid/GridDisplayOptions.h"
#include "io/settings/SettingsStore.h"

namespace {

std::string settingsPath(const char* name) {
  return (std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(getpid()) + ".txt"))
      .string();
}

drColor rgb(int r, int g, int b) {
  drColor c;
  c.red = static_cast<unsigned char>(r), c.green = static_cast<unsigned char>(g), c.blue = static_cast<unsigned char>(b);
  return c;
}

TEST(GridDisplayOptions, UserZoneColoursAreWrittenInCodeOrderAndReadBack) {
  const std::string path = settingsPath("particle_zone_colors");
  ptdisprec written;
  written.userZoneColors[7] = rgb(1, 2, 3);
  written.userZoneColors[3] = rgb(200, 100, 50);
  ASSERT_TRUE(stBeginTextExport(path));
  written.Exchange(1);
  stCloseSettings();

  ASSERT_TRUE(stReadSettingsFile(path));
  EXPECT_EQ(stFindValue("Particle Display Options", "Zone Code Colors")->value, "2");
  EXPECT_EQ(stFindValue("Particle Display Options", "Color 0")->value, "3 200 100 50");
  EXPECT_EQ(stFindValue("Particle Display Options", "Color 1")->value, "7 1 2 3");

  ptdisprec read;
  read.userZoneColors[9] = rgb(9, 9, 9);
  read.autoComputeColors = false;
  read.Exchange(0);
  EXPECT_EQ(read.userZoneColors.size(), 3u) << "entries not in the section stay";
  read.autoComputeColors = false;
  EXPECT_EQ(read.GetZoneCodeColor(3).red, 200);
  EXPECT_EQ(read.GetZoneCodeColor(4).red, 0);
  stClearSettings();
  std::filesystem::remove(path);
}

TEST(GridDisplayOptions, TwoDimensionalTextureMapIsStoredOff) {
  const std::string path = settingsPath("grid2d_texture");
  gdExchange2DGridDispOpts(2);
  gd2DGridDisp.textureMap.SetOn(1);
  ASSERT_TRUE(stBeginTextExport(path));
  gdExchange2DGridDispOpts(1);
  stCloseSettings();
  ASSERT_TRUE(stReadSettingsFile(path));
  EXPECT_EQ(stFindValue("2D Grid Display Options", "Display Texture Map")->value, "0");
  stClearSettings();
  std::filesystem::remove(path);
}

}  // namespace
