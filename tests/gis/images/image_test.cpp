// Images loaded from files GDAL wrote: their placement by the file, a companion or a card, their
// registration and pixel size, their rendering, the list's operations by id and what closing removes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cfloat>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "GdalImages.h"
#include "GdalRasters.h"
#include "gis/images/Image.h"
#include "gis/images/ImageList.h"
#include "platform/RecordingUserInterface.h"
#include "wingui/os/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The files come from a Python script, so without GDAL's bindings the tests are skipped, not
// failed. Images made as locals in a test are gone before TearDown counts the open layers.
class ImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("zelt-image-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    if (!writeGdalImages(folder)) GTEST_SKIP() << "GDAL's Python bindings are not installed";
  }
  // Runs after a skipped test too. The listed images have to be removed before the count, as each
  // of them may hold a layer open.
  void TearDown() override {
    while (!imageList().empty()) imRemoveImage(imageList().front().id);
    fs::remove_all(folder);
    EXPECT_EQ(GM_OpenLayerCount(), 0) << "every layer closes with its last image";
  }
  std::string path(const std::string& name) const { return (folder / name).string(); }
  std::string copy(const std::string& from, const std::string& to) {
    fs::copy_file(folder / from, folder / to, fs::copy_options::overwrite_existing);
    return path(to);
  }
  void write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }
  fs::path folder;
  RecordingUserInterface ui;
};

// The file places 4 x 2 pixels of 10 units from (100, 520), which spans x 100 to 140 and y 500 to
// 520.
TEST_F(ImageTest, AGeoTiffKeepsItsCornersAndACompanionPlacesItInstead) {
  EImage image("geo");
  std::string file = path("geo.tif");
  ASSERT_TRUE(image.Load(file, true));
  EXPECT_EQ(image.registration.pointMode, 3);
  double x0, y0, x1, y1;
  ASSERT_TRUE(image.GetBounds(x0, y0, x1, y1));
  EXPECT_DOUBLE_EQ(x0, 100); EXPECT_DOUBLE_EQ(y0, 500); EXPECT_DOUBLE_EQ(x1, 140); EXPECT_DOUBLE_EQ(y1, 520);
  EXPECT_DOUBLE_EQ(image.pixelSize, 10);

  // a.tif with a.wld and a.tfw takes a.wld; a five-line a.wld leaves it to a.tfw.
  const std::string a = copy("geo.tif", "a.tif");
  // World files name the centre of the first pixel, so the left edge is half a pixel further out:
  // 1001 - 1 = 1000 here, and 3002 - 2 = 3000 for a.wld.
  write("a.tfw", "2\n0\n0\n-2\n1001\n2001\n");
  write("a.wld", "4\n0\n0\n-4\n3002\n4002\n");
  const struct {
    const char* wld;
    double minX, pixelSize;
  } cases[] = {{"4\n0\n0\n-4\n3002\n4002\n", 3000, 4}, {"4\n0\n0\n-4\n3002\n", 1000, 2}};
  // a.tfw stays in place throughout and only a.wld is rewritten. A new image is loaded each time,
  // so nothing carries over from the case before.
  for (const auto& c : cases) {
    write("a.wld", c.wld);
    EImage companion("a");
    // Load may change the string it is given, as the card test below shows, so it gets a copy and
    // the path stays good for the next case.
    std::string f = a;
    ASSERT_TRUE(companion.Load(f, true));
    EXPECT_EQ(companion.registration.pointMode, 2);
    ASSERT_TRUE(companion.GetBounds(x0, y0, x1, y1));
    EXPECT_NEAR(x0, c.minX, 1e-9) << c.wld;
    EXPECT_NEAR(companion.pixelSize, c.pixelSize, 1e-9);
  }
}

TEST_F(ImageTest, AnImageThatPlacesNothingTakesItsCardOrOnePixelAUnit) {
  EImage plain("plain");
  std::string file = path("plain.tif");
  ASSERT_TRUE(plain.Load(file, true));
  double x0, y0, x1, y1;
  ASSERT_TRUE(plain.GetBounds(x0, y0, x1, y1));
  EXPECT_DOUBLE_EQ(x1 - x0, 4.0);
  EXPECT_EQ(plain.registration.pointMode, 0) << "no companion: the default placement stays";

  // photo.IMG names photo.tif: the card's image loads, placed by the card's points (rows from the bottom).
  copy("plain.tif", "photo.tif");
  // Each point line gives column, row, x and y. The points lie 4 columns and 40 units apart, so a
  // pixel is 10 units. Column 0 has its centre at 1000 and its left edge at 995.
  write("photo.IMG", "IMAGE\nTIFF photo.tif\nIMREGPTS\nPT1 0 2 1000 2000\nPT2 4 2 1040 2000\n");
  EImage carded("photo");
  std::string card = path("photo.IMG");
  ASSERT_TRUE(carded.Load(card, true));
  // Load puts the path of the image it really opened into the caller's string, in place of the
  // card's.
  EXPECT_EQ(card, path("photo.tif"));
  EXPECT_EQ(carded.path, path("photo.tif"));
  EXPECT_EQ(carded.registration.pointMode, 2);
  ASSERT_TRUE(carded.GetBounds(x0, y0, x1, y1));
  EXPECT_NEAR(x0, 995, 1e-9);
  EXPECT_NEAR(carded.pixelSize, 10, 1e-9);
}

TEST_F(ImageTest, ATextFileAsksWhetherItIsAWorldFile) {
  // The first zero byte is the 51st: the file counts as text.
  std::ofstream(folder / "notes.txt", std::ios::binary) << std::string(50, 'x') << '\0' << "rest";
  // The answer has to be queued before Load, which asks the question while it runs. With No, the
  // load fails.
  ui.queueAnswer(IDNO);
  EImage image("notes");
  std::string file = path("notes.txt");
  EXPECT_FALSE(image.Load(file, true));
  const auto texts = ui.takeMessageTexts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front(),
            "The file: \"notes.txt\" does not appear to be an image file. Is the file a world (registration) file?");
}

TEST_F(ImageTest, RegistrationsMoveTheLayerAndTwoPointsGainAThird) {
  EImage image("plain");
  std::string file = path("plain.tif");
  ASSERT_TRUE(image.Load(file, true));
  // A value the image could not have by itself, so that any recalculation would show.
  image.pixelSize = 7;
  EImageRegistration none;
  image.SetRegistration(none);
  EXPECT_EQ(image.pixelSize, 7) << "lastPoint 0 changes nothing";

  EImageRegistration two;
  // pointMode is the index of the last point, so 1 means two points. They share column 1, and
  // their 2 rows span 20 units, which makes 10 units a pixel. Two points cannot fix a full
  // placement, so SetRegistration adds a third: 90 % of 4 columns is 3.6, stored as 3.
  two.points[0] = {1, 0, 500, 800}, two.points[1] = {1, 2, 500, 780}, two.pointMode = 1;
  image.SetRegistration(two);
  EXPECT_EQ(image.registration.pointMode, 2);
  EXPECT_EQ(image.registration.points[2].column, 3) << "left half: 90 % of the width";
  EXPECT_EQ(image.registration.points[2].row, 1);
  EXPECT_DOUBLE_EQ(image.pixelSize, 10);
  double x0, y0, x1, y1;
  ASSERT_TRUE(image.GetBounds(x0, y0, x1, y1));
  // Column 1 has its centre at x = 500, so the left edge is 1.5 pixels away at 500 - 15 = 485. Row
  // 0 has its centre at y = 800 and its top edge at 805.
  EXPECT_NEAR(x0, 485, 1e-9); EXPECT_NEAR(y1, 805, 1e-9);

  // One pixel twice places nothing: a warning, pixel size 0.
  EImageRegistration same;
  same.points[0] = {1, 1, 0, 0}, same.points[1] = {1, 1, 5, 5}, same.pointMode = 1;
  image.SetRegistration(same);
  EXPECT_EQ(ui.takeMessageTexts(), std::vector<std::string>{"Error 3 setting registration for image"});
  // The failed call still resets the pixel size, although the layer stays where the previous
  // registration put it.
  EXPECT_EQ(image.pixelSize, 0);
  ASSERT_TRUE(image.GetBounds(x0, y0, x1, y1));
  EXPECT_NEAR(x0, 485, 1e-9) << "the layer keeps its placement";
}

TEST_F(ImageTest, TheWholeImageRendersPixelForPixel) {
  // The image goes into the list because the rendering call finds it by id.
  EImage& image = imAppendImage("geo");
  std::string file = path("geo.tif");
  ASSERT_TRUE(image.Load(file, true));
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  // A 4 x 4 bitmap of the 4 x 2 image: each image row covers two bitmap rows.
  const unsigned char* bits = imRenderImageToDIB(minX, maxX, minY, maxY, 4, image.id);
  ASSERT_NE(bits, nullptr);
  // The four bounds went in as zeros and came back as the extent of the whole image.
  EXPECT_DOUBLE_EQ(minX, 100); EXPECT_DOUBLE_EQ(maxX, 140); EXPECT_DOUBLE_EQ(minY, 500); EXPECT_DOUBLE_EQ(maxY, 520);
  for (int dibRow = 0; dibRow < 4; ++dibRow)
    for (int column = 0; column < 4; ++column) {
      // Bitmap rows 0 and 1 give image row 1, the lower one; rows 2 and 3 give image row 0.
      const int imageRow = (3 - dibRow) / 2;  // the bitmap's first row is its bottom one
      // Four pixels of 3 bytes make 12 bytes a row, already a multiple of 4, so there is no
      // padding to add. The bytes are stored blue, green, red, so band 0 is found in p[2].
      const unsigned char* p = bits + dibRow * 12 + column * 3;
      EXPECT_EQ(p[2], gdalImagePixel(column, imageRow, 0)) << dibRow << " " << column;
      EXPECT_EQ(p[1], gdalImagePixel(column, imageRow, 1));
      EXPECT_EQ(p[0], gdalImagePixel(column, imageRow, 2));
    }
}

TEST_F(ImageTest, TheListAnswersByIdAndCopiesShareTheirLayer) {
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  EXPECT_FALSE(imGetImagesBounds(minX, maxX, minY, maxY, false)) << "an empty list";
  EImage& image = imAppendImage("geo");
  std::string file = path("geo.tif");
  ASSERT_TRUE(image.Load(file, true));
  EXPECT_EQ(image.id, 1);
  imSetImageVisible(false, image.id);
  EXPECT_TRUE(imGetImagesBounds(minX, maxX, minY, maxY, false));
  // The only image is hidden and not asked for, so the call succeeds but leaves the bounds inside
  // out, with the minimum above the maximum. Callers cannot take a true result as proof of a
  // usable box. Passing true counts hidden images as well.
  EXPECT_EQ(minX, 3.4028234663852886e38);
  EXPECT_EQ(maxX, -3.4028234663852886e38);
  EXPECT_TRUE(imGetImagesBounds(minX, maxX, minY, maxY, true));
  EXPECT_EQ(minX, 100);
  imSetCropCollar(image.id, true);
  EXPECT_TRUE(imGetCropCollar(image.id));
  // An id that is not in the list answers false.
  EXPECT_FALSE(imGetCropCollar(99));
  EImageRegistration registration;
  EXPECT_TRUE(imGetImageRegistration(image.id, &registration));
  EXPECT_EQ(registration.pointMode, 3);

  // A copy keeps the layer when the original goes.
  auto copy = std::make_unique<EImage>(image);
  // From here on the reference is dead, so the layer is reached through the copy. The copy is not
  // in the list, which is why the count drops to 0 while the layer stays open.
  imRemoveImage(image.id);
  EXPECT_EQ(imGetImageCount(), 0);
  EXPECT_NE(GM_GetLayerInfo(copy->layer), nullptr);
  copy.reset();
  EXPECT_EQ(imAppendImage("next").id, 1) << "ids start again once the list was empty";
}

TEST_F(ImageTest, ClosingDeletesOnlyTheImagesOwnTemporaryFiles) {
  const std::string temporary = ouGetTempDirectory();
  // The names are appended directly, so this relies on the directory ending in a separator.
  const std::string jpeg = temporary + "photo.jpg", world = temporary + "photo.wld";
  fs::copy_file(folder / "photo.jpg", jpeg, fs::copy_options::overwrite_existing);
  std::ofstream(world) << "1\n0\n0\n-1\n0\n0\n";
  {
    // The inner block closes both images before the files are looked for, because the deletion
    // happens on closing.
    EImage copyInTemp("photo");
    std::string file = jpeg;
    ASSERT_TRUE(copyInTemp.Load(file, true));
    EImage elsewhere("x");
    std::string other = copy("geo.tif", "x.tif");
    ASSERT_TRUE(elsewhere.Load(other, true));
  }
  // The picture in the temporary directory goes together with its world file, while x.tif in the
  // test's own folder stays.
  EXPECT_FALSE(fs::exists(jpeg));
  EXPECT_FALSE(fs::exists(world));
  EXPECT_TRUE(fs::exists(folder / "x.tif"));
}

// The list's images close their layers when the program's statics go at exit; the list made before
// the first layer opened must not outlive the raster library's layers.
TEST(ImageAtExitTest, AProgramThatExitsWithAnImageOpenEndsCleanly) {
  // In this style the child process runs the test program afresh, so its image list and layers
  // start from nothing, whatever earlier tests opened.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const fs::path file = fs::temp_directory_path() / ("zelt-exit-" + std::to_string(::getpid()) + ".tif");
  ASSERT_TRUE(writeGreyRaster(file.string(), "GTiff", 4, 3, 128));
  // std::exit runs the destructors of static objects, the very step under test. A crash there ends
  // the child by a signal and fails the check. Code 2 marks an image that did not load or a layer
  // count other than one, so neither can pass for a clean exit.
  EXPECT_EXIT(
      {
        EImage& image = imAppendImage("open at exit");
        std::string path = file.string();
        const bool loaded = image.Load(path, true);
        std::exit(loaded && GM_OpenLayerCount() == 1 ? 0 : 2);
      },
      ::testing::ExitedWithCode(0), "");
  fs::remove(file);
}

}  // namespace
