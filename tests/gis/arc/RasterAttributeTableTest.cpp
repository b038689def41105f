// The attribute table of a raster layer of the GIS map, read from GeoTIFFs that GDAL wrote.
#include "gis/arc/RasterAttributeTable.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "gis/arc/RasterFiles.h"
#include "gis/map/GdalSource.h"
#include "gis/map/RasterLayer.h"

namespace {

// Each test has GDAL write a GeoTIFF into a scratch folder, opens it as a map layer and reads the
// table back through that layer, so the reader meets files as GDAL stores them.
class RasterAttributeTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("zelt-rat-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  // Gives null when the source cannot be opened, so callers assert the layer before they
  // dereference it.
  std::shared_ptr<aoRasterLayer> layerOf(const std::string& path) {
    std::shared_ptr<aoGdalSource> source = aoGdalSource::Open(path);
    return source ? std::make_shared<aoRasterLayer>(source) : nullptr;
  }
  std::string file(const char* name) const { return (folder / name).string(); }
  std::filesystem::path folder;
};

TEST_F(RasterAttributeTableTest, TheFirstBandsTableGivesFieldsAndRowsAsText) {
  ASSERT_TRUE(writeRasterWithTable(file("classes.tif"),
                                   {{"VALUE", GFT_Integer}, {"AREA", GFT_Real}, {"NAME", GFT_String}},
                                   {{7, 2.5, std::string("clay")}, {-3, 0.125, std::string("")}}));
  auto layer = layerOf(file("classes.tif"));
  ASSERT_NE(layer, nullptr);
  ASSERT_TRUE(aoHasRasterAttributeTable(*layer));
  aoRasterTable table;
  ASSERT_TRUE(aoReadRasterAttributeTable(*layer, table));
  EXPECT_EQ(table.fields, (std::vector<std::string>{"VALUE", "AREA", "NAME"}));
  // Both reals are exact in binary and print in their shortest form, without trailing zeros. The
  // empty name remains as an empty cell, which keeps each row as long as the list of fields.
  EXPECT_EQ(table.rows, (std::vector<std::vector<std::string>>{{"7", "2.5", "clay"}, {"-3", "0.125", ""}}));
}

TEST_F(RasterAttributeTableTest, ABandWithoutATableOrNoRasterGivesNone) {
  ASSERT_TRUE(writeRasterWithTable(file("plain.tif"), {}, {}, false));
  auto layer = layerOf(file("plain.tif"));
  ASSERT_NE(layer, nullptr);
  EXPECT_FALSE(aoHasRasterAttributeTable(*layer));
  aoRasterTable table;
  // Filled beforehand so that the check below proves the reader clears the caller's table even
  // when it returns false.
  table.fields = {"stale"};
  EXPECT_FALSE(aoReadRasterAttributeTable(*layer, table));
  EXPECT_TRUE(table.fields.empty());
}

}  // namespace
