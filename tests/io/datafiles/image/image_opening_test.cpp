// Opening images: an image gets its tree item named after its file only when the image module opened it,
// and the image line of a text project reads two or three registration points by its point count.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/tree/ProjectTree.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "io/datafiles/image/ImageOpening.h"
#include "io/project/OpenFile.h"
#include "io/project/kinds/FileKinds.h"
#include "platform/RecordingUserInterface.h"
#include "support/FakeImages.h"

namespace {

class ImageOpeningTest : public ::testing::Test {
 protected:
  void SetUp() override { ptResetTree(); }
  // The tree items go before the images they show.
  void TearDown() override { ptResetTree(); }
  static int imageItems() {
    int count = 0;
    for (ETreeItem* item = ptGetFirstChildItem(ptGetImageRoot()); item; item = ptGetNextSiblingItem(item)) ++count;
    return count;
  }
  FakeImages images;
  RecordingUserInterface ui;
};

TEST_F(ImageOpeningTest, AnOpenedImageGetsItsTreeItemAndAnUnopenedOneNone) {
  EXPECT_EQ(daiOpenImage(IMAGE_VISIBLE, "/nowhere/photo.jpg", nullptr), nullptr);
  EXPECT_EQ(imageItems(), 0);

  images.openAnything = true;
  ETreeImageObject* image = daiOpenImage(IMAGE_VISIBLE | IMAGE_CROP_COLLAR, "/maps/air photo.tif", nullptr);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(images.at(0).name, "air photo");
  EXPECT_TRUE(images.at(0).visible);
  EXPECT_TRUE(images.at(0).cropped);
  ASSERT_EQ(imageItems(), 1);
  ETreeItem* item = ptGetFirstChildItem(ptGetImageRoot());
  EXPECT_EQ(item->GetName(), "air photo");
  EXPECT_EQ(ptGetItemCheck(item), 1);
}

// An image file the module did not open has been reported by it, or the user cancelled its registration:
// the open fails without a word of its own. A registration card it could not read is named.
TEST_F(ImageOpeningTest, AFailedImageOpenSpeaksOnlyForARegistrationCard) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zelt_image_open_failures";
  std::filesystem::create_directories(folder);
  daInstallImageFiles();
  images.openNothing = true;
  const struct {
    int kind;
    const char* name;
    bool named;
  } cases[] = {{FK_JPEG, "photo.jpg", false}, {FK_TIFF, "photo.tif", false}, {FK_PNG, "photo.png", false},
               {FK_IMAGE_REGISTRATION, "photo.img", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = (folder / c.name).string();
    std::ofstream(path) << "IMAGE\n";
    ui.messages.clear();
    EXPECT_FALSE(daReadFileWithReader(path, c.kind, c.name, folder.string() + "/", 0));
    const std::vector<std::string> expected =
        c.named ? std::vector<std::string>{"Could not open the image " + path + "."} : std::vector<std::string>{};
    EXPECT_EQ(ui.messageTexts(), expected);
    EXPECT_EQ(imageItems(), 0);
  }
  daResetFileReaders();
  std::filesystem::remove_all(folder);
}

TEST_F(ImageOpeningTest, TheImageLineReadsItsPointsByTheirCount) {
  images.openAnything = true;
  const struct {
    const char* line;
    int mode;
    int points;  // read, the others stay cleared
  } cases[] = {
      {"map.png 1 0 2 0 0 100 200 640 480 900 700", 1, 2},
      {"map.png 0 1 3 0 0 100 200 640 480 900 700 0 480 100 700", 2, 3},
      {"map.png 1 1 4 0 0 100 200 640 480 900 700 0 480 100 700 640 0 900 200", 2, 3},
  };
  for (const auto& c : cases) {
    ptResetTree();
    images.images.clear();
    std::string line = c.line;
    ETreeImageObject* image = daiReadImageCard(line, "/project");
    ASSERT_NE(image, nullptr) << c.line;
    const FakeImage& fake = images.at(0);
    EXPECT_EQ(fake.path, "/project/map.png");
    EXPECT_TRUE(fake.registered);
    EXPECT_EQ(fake.registration.pointMode, c.mode) << c.line;
    EXPECT_EQ(fake.registration.points[1].column, 640) << c.line;
    EXPECT_EQ(fake.registration.points[1].y, 700.0) << c.line;
    EXPECT_EQ(fake.registration.points[2].y, c.points == 3 ? 700.0 : 0.0) << c.line;
    EXPECT_EQ(fake.registration.points[3].x, 0.0) << c.line;
  }
  // Too few points, and point counts outside 2 to 4 down to INT_MIN, are refused with a message.
  for (const char* text : {"map.png 1 0 2 0 0 100", "map.png 1 0 -2147483648 0 0 1 1", "map.png 1 0 5 0 0 1 1"}) {
    ui.messages.clear();
    std::string bad = text;
    EXPECT_EQ(daiReadImageCard(bad, "/project"), nullptr) << text;
    EXPECT_EQ(ui.messages.size(), 1u) << text;
  }
}

TEST(ImageRegistration, ClearAndCopyTakeEveryField) {
  imageregrec a;
  a.points[3] = {7, 8, 9.5, 10.5};
  a.pointMode = 2;
  imageregrec b;
  b.Copy(a);
  EXPECT_EQ(b.points[3].row, 8);
  EXPECT_EQ(b.points[3].y, 10.5);
  EXPECT_EQ(b.pointMode, 2);
  b.Copy(b);
  EXPECT_EQ(b.pointMode, 2);
  const imageregrec c(b);
  b.Clear();
  EXPECT_EQ(b.pointMode, 0);
  EXPECT_EQ(b.points[3].x, 0.0);
  EXPECT_EQ(c.points[3].x, 9.5);
}

}  // namespace
