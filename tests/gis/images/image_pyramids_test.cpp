// Pyramid levels: the halving of a level, levels written from a rendering of the image with their world
// files, and levels loaded from files stored beside an image.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "GdalRasters.h"
#include "gis/images/Image.h"
#include "gis/images/PyramidLevels.h"
#include "gis/images/WorldFiles.h"
#include "platform/RecordingUserInterface.h"

namespace {

namespace fs = std::filesystem;

// Fills a level row by row, with the same value in all three channels. The list must hold width *
// height values, since the iterator is not checked against its end.
imLevelPixels levelOf(int width, int height, std::initializer_list<int> values) {
  imLevelPixels level;
  level.Resize(width, height);
  auto v = values.begin();
  for (int r = 0; r < height; ++r)
    for (int c = 0; c < width; ++c, ++v) level.Pixel(c, r)[0] = level.Pixel(c, r)[1] = level.Pixel(c, r)[2] = *v;
  return level;
}

// Worked means: (0 + 1 + 2 + 2) / 4 = 1.25 is stored as 1, (4 + 8 + 12 + 16) / 4 = 10, and the
// single row gives (10 + 20 + 10 + 20) / 4 = 15. Had the 255s at the odd edge been counted, the
// second case would come out far above 10.
TEST(PyramidLevelsTest, EachPixelIsTheMeanOfItsBlockClampedAtOddEdges) {
  const struct {
    imLevelPixels from;
    int width, height;
    std::vector<int> expected;
  } cases[] = {
      {levelOf(2, 2, {0, 1, 2, 2}), 1, 1, {1}},
      // The odd last column and row are left out of a 3 x 3 level's single pixel.
      {levelOf(3, 3, {4, 8, 255, 12, 16, 255, 255, 255, 255}), 1, 1, {10}},
      // A level one pixel high takes its own row twice.
      {levelOf(4, 1, {10, 20, 30, 50}), 2, 1, {15, 40}},
      {levelOf(1, 1, {77}), 1, 1, {77}},
  };
  for (const auto& c : cases) {
    const imLevelPixels half = imHalveLevel(c.from);
    ASSERT_EQ(half.width, c.width);
    ASSERT_EQ(half.height, c.height);
    // Rows are padded to a multiple of 4 bytes, so a row's length is not simply width * 3.
    EXPECT_EQ(half.stride % 4, 0u);
    // Every expected level is one pixel high, so row 0 covers it.
    for (int i = 0; i < c.width; ++i) EXPECT_EQ(half.Pixel(i, 0)[1], c.expected[i]) << "pixel " << i;
  }
}

class ImagePyramidsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("zelt-pyramids-" + std::to_string(::getpid()));
    // Clears what an interrupted run with the same process id may have left, so that no old level
    // or world file is picked up.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  std::string path(const std::string& name) const { return (folder / name).string(); }
  fs::path folder;
  RecordingUserInterface ui;
};

TEST_F(ImagePyramidsTest, LevelsHalveTheImageWithWorldFilesAtTheirScales) {
  // GDAL's geotransform order: left edge 1000, 2 units a column, top edge 5000, 2 units down a
  // row.
  const double place[6] = {1000, 2, 0, 5000, 0, -2};
  ASSERT_TRUE(writeGreyRaster(path("x.tif"), "GTiff", 1001, 501, 128, place));
  EImage image("x");
  std::string file = path("x.tif");
  ASSERT_TRUE(image.Load(file, true));
  image.BuildPyramids(4);
  ASSERT_TRUE(image.usePyramids);
  ASSERT_EQ(image.pyramids.size(), 4u);
  // Each side is halved and rounded down, from 1001 x 501 to 500 x 250 and later from 125 to 62.
  const int sizes[4][2] = {{500, 250}, {250, 125}, {125, 62}, {62, 31}};
  for (int i = 0; i < 4; ++i) {
    int w = 0, h = 0;
    image.pyramids[i]->GetPixelDimensions(w, h);
    EXPECT_EQ(w, sizes[i][0]) << "level " << i;
    EXPECT_EQ(h, sizes[i][1]) << "level " << i;
    imWorldFileValues values;
    ASSERT_TRUE(imReadWorldFileValues(image.pyramids[i]->path + "w", values));
    // The pixel size doubles with each level, from 4 units at level 0 to 32 at level 3. The world
    // file's name is the level's path with a "w" added.
    EXPECT_NEAR(values.a, 2.0 / std::pow(0.5, i + 1), 1e-9) << "level " << i;
  }
  // A uniform grey stays grey (JPEG may move it by a step or two).
  unsigned char* pixels = image.pyramids[3]->RenderToDIB(1000, 4000, 3000, 5000, 4, 4);
  ASSERT_NE(pixels, nullptr);
  EXPECT_NEAR(pixels[0], 128, 3);
  EXPECT_TRUE(ui.messageTexts().empty());
  // The names are fetched while the levels are still listed. Closing the levels must leave their
  // files on disk for later use.
  const std::vector<std::string> files = image.GetPyramidFileNames();
  image.pyramids.clear();
  for (const std::string& level : files) EXPECT_TRUE(fs::exists(level));
}

// At 300 x 100 the image is too small for even the first level, so the pyramid flag stays off and
// the user gets one message.
TEST_F(ImagePyramidsTest, ANarrowImageGetsNoLevels) {
  const double place[6] = {0, 1, 0, 100, 0, -1};
  ASSERT_TRUE(writeGreyRaster(path("narrow.tif"), "GTiff", 300, 100, 50, place));
  EImage image("narrow");
  std::string file = path("narrow.tif");
  ASSERT_TRUE(image.Load(file, true));
  image.BuildPyramids(4);
  EXPECT_FALSE(image.usePyramids);
  EXPECT_TRUE(image.pyramids.empty());
  EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"Pyramids not built for image."});
}

TEST_F(ImagePyramidsTest, StoredLevelsLoadAndAMissingOneIsWarnedOf) {
  // Number 2 is left out on purpose. Level 3 after it must still load, which makes three levels
  // and one warning.
  for (int i : {0, 1, 3}) ASSERT_TRUE(writeGreyRaster(path("x_pyramid" + std::to_string(i) + ".jpg"), "JPEG", 40 >> i, 20 >> i, 90));
  const double place[6] = {0, 1, 0, 40, 0, -1};
  ASSERT_TRUE(writeGreyRaster(path("x.tif"), "GTiff", 80, 40, 90, place));
  EImage image("x");
  std::string file = path("x.tif");
  ASSERT_TRUE(image.Load(file, true));
  image.BuildPyramidsFromFiles(path("x_pyramid"), 4);
  EXPECT_TRUE(image.usePyramids);
  EXPECT_EQ(image.pyramids.size(), 3u);
  EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"Error opening " + path("x_pyramid2.jpg") + "."});
  // The levels are placed from the image's own registration, scaled to their sizes.
  double x0, y0, x1, y1;
  ASSERT_TRUE(image.pyramids[0]->GetBounds(x0, y0, x1, y1));
  // The level is 40 pixels wide but stands for 80 image pixels of 1 unit. The tolerance of 2 is
  // one pixel of the level.
  EXPECT_NEAR(x1 - x0, 80.0, 2.0);
}

}  // namespace
