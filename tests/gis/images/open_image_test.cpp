// Opening images: the JPEG copy of a TIFF, the pyramid question, stored levels, registering an image
// nothing places; removing images and copying those of the temporary folder beside a project.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "GdalRasters.h"
#include "gis/images/ImageCopies.h"
#include "gis/images/ImageList.h"
#include "gis/images/ImageTextures.h"
#include "gis/images/OpenImage.h"
#include "platform/RecordingUserInterface.h"
#include "wingui/os/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Writes small rasters to disk and opens them through `imOpenImage`, with the pyramid options, the
// queued answers and the replaced registration dialog deciding the path taken. The image list and
// the options belong to the program and not to the fixture, so they must be put back after each
// test. The six numbers here are a GDAL geotransform: the top left corner is at (100, 900), a
// column adds 1 to x and a row takes 1 from y.
const double kPlace[6] = {100, 1, 0, 900, 0, -1};

class OpenImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs that run at the same time out of each other's folders.
    folder = fs::temp_directory_path() / ("zelt-open-image-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "project");
    imSetRegisterDialogRunner([this](EImage&) {
      ++dialogs;
      return dialogAnswer;
    });
  }
  void TearDown() override {
    // Ids start again at 1 once the list is empty, so images left here would change the ids that a
    // later test sees.
    for (int id : imGetImageIds()) imDeleteImage(id);
    // The runner holds a pointer to this fixture and must be gone before the fixture is.
    imSetRegisterDialogRunner(nullptr);
    imSetPyramidOptions(true, true, "");
    fs::remove_all(folder);
  }
  std::string path(const std::string& name) const { return (folder / name).string(); }
  fs::path folder;
  RecordingUserInterface ui;
  int dialogs = 0;
  int dialogAnswer = 2;
};

TEST_F(OpenImageTest, ATiffWithTheBuildFlagOpensItsJpegCopy) {
  ASSERT_TRUE(writeGreyRaster(path("x.tif"), "GTiff", 400, 200, 60, kPlace));
  // With the first option set the levels are built without the pyramid question, so the one queued
  // answer goes to the question about the copy.
  imSetPyramidOptions(true, false, "");
  ui.queueAnswer(IDYES);  // the copy beside the TIFF
  // `imOpenImage` writes the path it really opened back into this string, which is why the tests
  // set it again before each opening.
  std::string file = path("x.tif");
  int id = 0;
  ASSERT_TRUE(imOpenImage(file, &id, nullptr, true));
  EXPECT_EQ(file, path("x.jpg"));
  ASSERT_EQ(imGetImageIds(), std::vector<int>{id});
  const EImage* image = imFindImage(id);
  EXPECT_EQ(image->name, "x");
  EXPECT_TRUE(image->usePyramids);
  EXPECT_EQ(image->pyramids.size(), 4u);
  EXPECT_TRUE(fs::exists(path("x.wld")));
  double x0, y0, x1, y1;
  // The copy lies where the TIFF did: left edge at 100 and top edge at 900, as `kPlace` says.
  ASSERT_TRUE(image->GetBounds(x0, y0, x1, y1));
  EXPECT_NEAR(x0, 100, 1e-6);
  EXPECT_NEAR(y1, 900, 1e-6);
  EXPECT_EQ(dialogs, 0);

  // Opened again with x.jpg present, the copy is taken as it is: no question, no new file.
  const auto written = fs::last_write_time(path("x.jpg"));
  file = path("x.tif");
  ASSERT_TRUE(imOpenImage(file, nullptr, nullptr, true));
  EXPECT_EQ(file, path("x.jpg"));
  EXPECT_EQ(fs::last_write_time(path("x.jpg")), written);
  EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(OpenImageTest, TheFlagClearKeepsTheTiffWithoutLevels) {
  ASSERT_TRUE(writeGreyRaster(path("x.tif"), "GTiff", 400, 200, 60, kPlace));
  imSetPyramidOptions(false, true, "");
  ui.queueAnswer(IDNO);  // the pyramid question
  std::string file = path("x.tif");
  int id = 0;
  // The last argument becomes the visibility of the image, hence the check for false below.
  ASSERT_TRUE(imOpenImage(file, &id, nullptr, false));
  EXPECT_EQ(file, path("x.tif"));
  EXPECT_FALSE(fs::exists(path("x.jpg")));
  EXPECT_TRUE(imFindImage(id)->pyramids.empty());
  EXPECT_FALSE(imFindImage(id)->visible);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Would you like to generate image pyramids?");

  // Opened again by its project, which keeps its registration, the image is not asked about again.
  EImageRegistration registration = imFindImage(id)->registration;
  // The registration was copied out beforehand, because it belongs to the image deleted here.
  imDeleteImage(id);
  // The question is switched on again, so its absence below comes from the registration passed in
  // and not from the options.
  imSetPyramidOptions(false, true, "");
  file = path("x.tif");
  ASSERT_TRUE(imOpenImage(file, &id, &registration, false));
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_TRUE(imFindImage(id)->pyramids.empty());
}

TEST_F(OpenImageTest, StoredLevelsBesideAJpegLoadWithoutTheQuestion) {
  ASSERT_TRUE(writeGreyRaster(path("x.jpg"), "JPEG", 400, 200, 60, kPlace));
  // Each level halves the one before, rounding down: 200 x 100, 100 x 50, 50 x 25 and 25 x 12.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(writeGreyRaster(path("x_pyramid" + std::to_string(i) + ".jpg"), "JPEG", 200 >> i, 100 >> i, 60));
  std::string file = path("x.jpg");
  int id = 0;
  ASSERT_TRUE(imOpenImage(file, &id, nullptr, true));
  EXPECT_EQ(imFindImage(id)->pyramids.size(), 4u);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(OpenImageTest, AnImageNothingPlacesOpensTheDialogAndCancelRemovesIt) {
  // No geotransform is passed, so nothing places this image and the dialog has to.
  ASSERT_TRUE(writeGreyRaster(path("loose.png"), "PNG", 64, 32, 200));
  imSetPyramidOptions(false, false, "");
  std::string file = path("loose.png");
  EXPECT_FALSE(imOpenImage(file, nullptr, nullptr, true));
  EXPECT_EQ(dialogs, 1);
  // The cancelled image must not stay behind in the list.
  EXPECT_TRUE(imGetImageIds().empty());

  dialogAnswer = 1;
  file = path("loose.png");
  EXPECT_TRUE(imOpenImage(file, nullptr, nullptr, true));
  EXPECT_EQ(dialogs, 2);
  EXPECT_EQ(imGetImageIds().size(), 1u);
}

TEST_F(OpenImageTest, CopiesOfTemporaryImagesGoBesideTheProject) {
  ASSERT_TRUE(writeGreyRaster(path("x.tif"), "GTiff", 400, 200, 60, kPlace));
  imSetPyramidOptions(true, false, "");
  ui.queueAnswer(IDNO);  // the JPEG copy goes into the temporary folder
  std::string file = path("x.tif");
  int id = 0;
  ASSERT_TRUE(imOpenImage(file, &id, nullptr, true));
  EXPECT_EQ(file, ouGetTempDirectory() + "x.jpg");
  ui.messages.clear();

  const std::string project = path("project") + "/";
  // Filled by the copying with the new path for each image id. It is cleared before each further
  // call, so that an old entry cannot pass for a new one.
  std::map<int, std::string> copies;
  ASSERT_TRUE(imCopyImagesToFolder(project, copies));
  EXPECT_EQ(copies[id], project + "x.jpg");
  // The world file and the levels have to travel with the image; the first and last of the four
  // levels are looked for.
  for (const char* name : {"x.jpg", "x.wld", "x_pyramid0.jpg", "x_pyramid3.jpg"})
    EXPECT_TRUE(fs::exists(project + name)) << name;
  // A second save into the same folder copies again without asking.
  copies.clear();
  ASSERT_TRUE(imCopyImagesToFolder(project, copies));
  EXPECT_TRUE(ui.messages.empty());

  // Another project's x.jpg, answered no: the copy takes the next free name.
  const std::string other = path("other") + "/";
  fs::create_directories(other);
  fs::copy_file(project + "x.jpg", other + "x.jpg");
  fs::copy_file(project + "x.jpg", other + "x1.jpg");
  // x.jpg and x1.jpg are both taken in the other folder, so the answer no leads to x2.jpg, and the
  // levels take the new stem as well.
  ui.queueAnswer(IDNO);
  copies.clear();
  ASSERT_TRUE(imCopyImagesToFolder(other, copies));
  EXPECT_EQ(copies[id], other + "x2.jpg");
  EXPECT_TRUE(fs::exists(other + "x2_pyramid2.jpg"));

  // An image opened from a user folder is never copied.
  ASSERT_TRUE(writeGreyRaster(path("user.jpg"), "JPEG", 40, 20, 60, kPlace));
  imSetPyramidOptions(false, false, "");
  file = path("user.jpg");
  int userId = 0;
  ASSERT_TRUE(imOpenImage(file, &userId, nullptr, true));
  copies.clear();
  ASSERT_TRUE(imCopyImagesToFolder(project, copies));
  // The image is left out of the map altogether, so a caller has to expect ids without an entry.
  EXPECT_EQ(copies.count(userId), 0u);
}

TEST_F(OpenImageTest, DeletingAnImageMarksTheTexturesAndEmptiesTheIds) {
  ASSERT_TRUE(writeGreyRaster(path("a.jpg"), "JPEG", 40, 20, 60, kPlace));
  imSetPyramidOptions(false, false, "");
  std::string file = path("a.jpg");
  int first = 0, second = 0;
  ASSERT_TRUE(imOpenImage(file, &first, nullptr, true));
  file = path("a.jpg");
  ASSERT_TRUE(imOpenImage(file, &second, nullptr, true));
  EXPECT_EQ(imGetImageIds(), (std::vector<int>{first, second}));
  // Set by hand, so that the deletion has something to reset without any texture being built.
  imageTextures(TextureSurface::Grid3D).built = true;
  imDeleteImage(first);
  EXPECT_FALSE(imageTextures(TextureSurface::Grid3D).built);
  EXPECT_EQ(imGetImageIds(), std::vector<int>{second});
  imDeleteImage(12345);  // no such image: nothing removed
  EXPECT_EQ(imGetImageIds(), std::vector<int>{second});
  imDeleteImage(second);
  file = path("a.jpg");
  ASSERT_TRUE(imOpenImage(file, &first, nullptr, true));
  EXPECT_EQ(first, 1) << "ids start again once the list was empty";
}

}  // namespace
