// World files, registration cards, the companion files of an image and the registration maps, on
// files the tests write by hand.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gis/images/CompanionFiles.h"
#include "gis/images/ImageFileTypes.h"
#include "gis/images/RegistrationCards.h"
#include "gis/images/RegistrationMaps.h"
#include "gis/images/WorldFiles.h"
#include "platform/RecordingUserInterface.h"

namespace {

namespace fs = std::filesystem;

// Hands the readers small text files written into a folder of the test's own and compares what
// they return, then does the reverse with the files the writers make. A world file or a card fills
// an `EImageRegistration`, whose points can be turned into six world-file values again, so the two
// directions check each other. The folder is emptied before and removed after each test, and
// messages are recorded so that silent refusals can be told from reported ones.
class ImageFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("zelt-images-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  // Creates the parent folders too and replaces a file of the same name. The stream is a
  // temporary, closed at the end of its statement, so the text is on disk before the path is
  // returned.
  std::string write(const std::string& name, const std::string& text) {
    const fs::path path = folder / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
    return path.string();
  }
  // Stops at the first thing that is not a number, so callers compare the count as well as the
  // values.
  std::vector<double> numbers(const std::string& path) {
    std::ifstream in(path);
    std::vector<double> values;
    for (double v; in >> v;) values.push_back(v);
    return values;
  }
  fs::path folder;
  RecordingUserInterface ui;
};

// The mode is one less than the number of points: one point gives 0, two give 1 and three give 2.
// The number of points is not checked against the room in `r.points`.
EImageRegistration registration(std::vector<imageregpoint> points) {
  EImageRegistration r;
  for (std::size_t i = 0; i < points.size(); ++i) r.points[i] = points[i];
  r.pointMode = static_cast<int>(points.size()) - 1;
  return r;
}

TEST_F(ImageFilesTest, AWorldFilePlacesThreePointsAtTenAndNinetyPercent) {
  const std::string path = write("a.wld", "2\n0\n0\n-2\n100\n500\n");
  EImageRegistration r;
  // The reader sets the first three points; this fourth one has to come through unchanged.
  r.points[3] = {7, 8, 9.0, 10.0};
  ASSERT_TRUE(imReadWorldFile(path, r, 100, 50));
  EXPECT_EQ(r.pointMode, 2);
  // Ten percent of 100 x 50 is column 10, row 5, which lies at 100 + 2 * 10 = 120 and 500 - 2 * 5
  // = 490.
  const imageregpoint expected[4] = {{10, 5, 120, 490}, {10, 45, 120, 410}, {90, 45, 280, 410}, {7, 8, 9, 10}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(r.points[i].column, expected[i].column);
    EXPECT_EQ(r.points[i].row, expected[i].row);
    EXPECT_DOUBLE_EQ(r.points[i].x, expected[i].x);
    EXPECT_DOUBLE_EQ(r.points[i].y, expected[i].y);
  }
  EXPECT_TRUE(ui.messageTexts().empty());
}

TEST_F(ImageFilesTest, AShortWorldFileIsRefusedAndATextLineReadsAsZero) {
  EImageRegistration r;
  EXPECT_FALSE(imReadWorldFile(write("short.wld", "2\n0\n0\n-2\n100\n"), r, 100, 50));
  EXPECT_EQ(ui.takeMessageTexts(), std::vector<std::string>{"Error reading world file."});
  EXPECT_FALSE(imReadWorldFile((folder / "none.wld").string(), r, 100, 50));
  EXPECT_TRUE(ui.messageTexts().empty()) << "a file that does not open is refused silently";
  imWorldFileValues v;
  ASSERT_TRUE(imReadWorldFileValues(write("text.wld", "2\n0\n0\nnorth\n100\n500\n"), v));
  // The text line counts as a line with the value 0, so the values after it keep their places and
  // `y0` is still 500.
  EXPECT_EQ(v.e, 0.0);
  EXPECT_EQ(v.y0, 500.0);
}

// Two points give the x step and the first rotation term, and the rest follows from square pixels
// with y up: the y step is minus the x step and the rotation terms are equal. Ten columns that
// move 20 units in x give 2, 0, 0, -2. Ten columns that move 10 units in y give 0, 1, 1, 0.
TEST_F(ImageFilesTest, RegistrationsWriteTheirWorldFiles) {
  const struct {
    const char* name;
    EImageRegistration registration;
    // The values are divided by this: at half scale a pixel covers twice the ground, so a step of
    // 2 becomes 4 while the origin stays.
    double scale;
    // Points that cannot fix a map, such as one pixel given twice or three on a line, yield six
    // zeros and the file is still written. Values as small as 5e-7 are written as 0, which the
    // tolerance of 1e-12 would otherwise catch.
    std::vector<double> written;
  } cases[] = {
      {"two points", registration({{0, 0, 100, 500}, {10, 0, 120, 500}}), 1.0, {2, 0, 0, -2, 100, 500}},
      {"half scale", registration({{0, 0, 100, 500}, {10, 0, 120, 500}}), 0.5, {4, 0, 0, -4, 100, 500}},
      {"three points", registration({{0, 0, 100, 500}, {10, 0, 120, 500}, {0, 10, 100, 480}}), 1.0,
       {2, 0, 0, -2, 100, 500}},
      {"rotated", registration({{0, 0, 0, 0}, {10, 0, 0, 10}}), 1.0, {0, 1, 1, 0, 0, 0}},
      {"tiny values", registration({{0, 0, 5e-7, 100}, {1, 0, 1 + 5e-7, 100}}), 1.0, {1, 0, 0, -1, 0, 100}},
      {"one pixel twice", registration({{3, 3, 0, 0}, {3, 3, 10, 10}}), 1.0, {0, 0, 0, 0, 0, 0}},
      {"three on a line", registration({{0, 0, 0, 0}, {1, 1, 1, 1}, {2, 2, 5, 5}}), 1.0, {0, 0, 0, 0, 0, 0}},
      {"unregistered", registration({{0, 0, 0, 0}}), 1.0, {0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = (folder / "out.wld").string();
    ASSERT_TRUE(imWriteWorldFile(path, imWorldFileFromRegistration(c.registration, c.scale)));
    const std::vector<double> written = numbers(path);
    ASSERT_EQ(written.size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(written[i], c.written[i], 1e-12) << i;
  }
  // The writer does not create a missing folder; it returns false.
  EXPECT_FALSE(imWriteWorldFile((folder / "missing" / "out.wld").string(), {}));
}

TEST_F(ImageFilesTest, AWorldFileWrittenFromAReadOneGivesItsValuesBack) {
  EImageRegistration r;
  // The rotation terms differ in size and sign, so the values can come back only if all three
  // points are used.
  ASSERT_TRUE(imReadWorldFile(write("in.tfw", "0.5\n0.25\n-0.125\n-0.5\n1000.75\n2000.5\n"), r, 640, 480));
  const std::string out = (folder / "out.tfw").string();
  ASSERT_TRUE(imWriteWorldFile(out, imWorldFileFromRegistration(r, 1.0)));
  const std::vector<double> back = numbers(out), original{0.5, 0.25, -0.125, -0.5, 1000.75, 2000.5};
  ASSERT_EQ(back.size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(back[i], original[i], 1e-9) << i;
}

TEST_F(ImageFilesTest, CardsNameTheirImageAndCountRowsFromTheBottom) {
  write("photo.tif", "II*");
  write("sub/map.jpg", "x");
  const struct {
    const char* name;
    std::string text;
    bool read;
    // A name that is not found as written is looked for by its bare file name beside the card. A
    // JPEG line that ends the point block is not taken as the image, so there the path stays that
    // of the card itself.
    std::string image;  // relative to the folder
    // Points count as long as they come in order. With PT3 ahead of PT2 the third is not counted
    // and the mode is 1, and a line of another kind after PT1 leaves it at 0.
    int pointMode;
    // Rows on the card count from the bottom of an image 200 rows high, so 10 becomes 190 and 0
    // becomes 200.
    int row1;
  } cases[] = {
      {"points in order", "IMAGE\nTIFF photo.tif\nIMREGPTS\nPT1 10 10 1.0 2.0\nPT2 20 10 3 4\nPT3 20, 30, 5, 6\n",
       true, "photo.tif", 2, 190},
      {"PT3 before PT2", "IMAGE\nFILE photo.tif\nIMREGPTS\nPT1 10 10 1 2\nPT3 20 30 5 6\nPT2 20 10 3 4\n", true,
       "photo.tif", 1, 190},
      {"the block ends at another line", "  IMAGE \nIMREGPTS\nPT1 0 0 1 2\nJPEG sub/map.jpg\nPT2 1 1 1 1\n", true,
       "card.img", 0, 200},
      {"a relative name", "IMAGE\nJPEG \"sub/map.jpg\"\n", true, "sub/map.jpg", -1, 0},
      {"a lost folder keeps the bare name", "IMAGE\nTIFF C:\\old\\photo.tif\n", true, "photo.tif", -1, 0},
      {"an image found nowhere", "IMAGE\nTIFF gone.tif\n", false, "", -1, 0},
      {"not a card", "IMAGES\nTIFF photo.tif\n", false, "", -1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string card = write("card.img", c.text);
    EImageRegistration r;
    // A card without a point block leaves the mode alone, and -1 makes that visible.
    r.pointMode = -1;
    std::string path = card;
    // The path goes in as the card and comes out as the image. On a refusal it must still name the
    // card.
    ASSERT_EQ(imReadImageFile(r, path, 200), c.read);
    if (!c.read) {
      EXPECT_EQ(path, card);
      continue;
    }
    EXPECT_EQ(fs::path(path), folder / c.image);
    EXPECT_EQ(r.pointMode, c.pointMode);
    if (c.pointMode >= 0) {
      EXPECT_EQ(r.points[0].row, c.row1);
    }
  }
}

TEST_F(ImageFilesTest, CompanionsAreFoundInTheirOrder) {
  const std::string image = write("a.tif", "II*");
  std::string found = "stale";
  // Having no companion gives -1 and empties the string, so a path from an earlier search cannot
  // be mistaken for a result.
  EXPECT_EQ(imFindWorldFile(image, found), -1);
  EXPECT_EQ(found, "");
  write("a.jgw", "1\n0\n0\n-1\n0\n0\n");
  // The result is the place of the companion in the search order, and the lowest place wins: .wld
  // is 0, a card 1, .tfw 2 and .jgw 5. A .jgw therefore serves a TIFF until something earlier
  // turns up.
  EXPECT_EQ(imFindWorldFile(image, found), 5);
  write("a.tfw", "1\n0\n0\n-1\n0\n0\n");
  EXPECT_EQ(imFindWorldFile(image, found), 2);
  EXPECT_EQ(found, (folder / "a.tfw").string());
  write("a.wld", "1\n0\n0\n-1\n0\n");  // five lines do not count
  EXPECT_EQ(imFindWorldFile(image, found), 2);
  write("a.wld", "1\n0\n0\n-1\n0\n0\n");
  EXPECT_EQ(imFindWorldFile(image, found), 0);
  EXPECT_EQ(found, (folder / "a.wld").string());
  // A card beside the image, and an image path that is itself a card.
  const std::string other = write("b.tif", "II*");
  write("b.img", "IMAGE\nTIFF b.tif\n");
  EXPECT_EQ(imFindWorldFile(other, found), 1);
  EXPECT_EQ(found, (folder / "b.img").string());
  const std::string card = write("c.img", "IMAGE\nTIFF b.tif\n");
  // A path that is itself a card is its own companion, with the same result as a card beside an
  // image.
  EXPECT_EQ(imFindWorldFile(card, found), 1);
  EXPECT_EQ(found, card);
}

TEST(ImageFileTypes, ExtensionsGiveTypesAndWorldFileExtensions) {
  const struct {
    const char* extension;
    int type;
    const char* worldFile;
  } cases[] = {{"JPG", IMAGE_JPEG, "jpw"}, {"jpeg", IMAGE_JPEG, "jpw"}, {"Tiff", IMAGE_TIFF, "tfw"},
               {"tif", IMAGE_TIFF, "tfw"}, {"png", IMAGE_OTHER, ""},   {"", IMAGE_OTHER, ""}};
  // Letter case does not matter, and an extension outside the JPEG and TIFF ones gives the other
  // type with no world-file extension.
  for (const auto& c : cases) {
    EXPECT_EQ(imGetImageFileType(c.extension), c.type) << c.extension;
    EXPECT_EQ(imGetWorldFileExtension(imGetImageFileType(c.extension)), c.worldFile) << c.extension;
  }
  std::string filter;
  imGetImageFileFilter(filter);
  EXPECT_EQ(filter,
            "JPEG Files (*.jpg, *.jpeg)|*.jpg;*.jpeg|TIFF Files (*.tif, *.tiff)|*.tif;*.tiff|Image File "
            "(*.img)|*.img|All Files |*.*||");
}

// Two points in one column get a third at 90 or 10 percent of the width, whichever is across the
// image, in the middle row: 20 and 61 give 40. Points in one row are treated alike with the axes
// exchanged. On a diagonal the third takes the column of point 2 and the row of point 1.
TEST(RegistrationMaps, TheThirdPointOfTwoLiesAcrossTheImage) {
  const struct {
    const char* name;
    imageregpoint p1, p2;
    int column, row;
  } cases[] = {
      {"one column, left half", {10, 20, 0, 0}, {10, 61, 0, -41}, 90, 40},
      {"one column, right half", {80, 20, 0, 0}, {80, 60, 0, -40}, 10, 40},
      {"one row, upper half", {10, 20, 0, 0}, {30, 20, 20, 0}, 20, 45},
      {"one row, lower half", {10, 40, 0, 0}, {30, 40, 20, 0}, 20, 5},
      {"a diagonal", {10, 20, 0, 0}, {30, 40, 20, -20}, 30, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    imageregpoint third;
    ASSERT_TRUE(imThirdRegistrationPoint(registration({c.p1, c.p2}), 100, 50, third));
    EXPECT_EQ(third.column, c.column);
    EXPECT_EQ(third.row, c.row);
    // One world unit a pixel, y up: the world position follows the pixel offset from point 1.
    EXPECT_NEAR(third.x, c.p1.x + (third.column - c.p1.column), 1e-9);
    EXPECT_NEAR(third.y, c.p1.y - (third.row - c.p1.row), 1e-9);
  }
  imageregpoint third;
  // Two points on the same pixel fix no direction, so there is no third point to give.
  EXPECT_FALSE(imThirdRegistrationPoint(registration({{5, 5, 0, 0}, {5, 5, 1, 1}}), 100, 50, third));
}

}  // namespace
