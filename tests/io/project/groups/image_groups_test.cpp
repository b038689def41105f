// The images of the project file: the image file is stored relative to the project's folder and found
// again from the folder the project is read in, registrations keep two or three points, and a group that
// is incomplete is skipped with a message while the numbering's first gap ends the list.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "io/project/GroupItems.h"
#include "io/project/groups/ImageGroups.h"
#include "io/project/groups/ProjectGroupsInstall.h"
#include "support/FakeImages.h"
#include "support/ProjectRoundTrip.h"
#include "zopa/H5Handle.h"
#include "zopa/ObjectHeaderCheck.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZopaFile.h"

namespace {

namespace fs = std::filesystem;

// Runs project images through save and read against a fake image store, and reads hand-written
// "Images" groups to test damaged input. Images enter through addImage, which needs a real file on
// disk, or through writeProject and writeImage, which bypass the project's own writer. The results
// are then looked up in the shared fake store and in the recorded messages. The registrations made
// here give each point its own values, and the mode is the number of points less one, so 3 points
// have mode 2.
imageregrec registration(int points) {
  imageregrec r;
  for (int i = 0; i < points; ++i) r.points[i] = {10 * i, 20 * i, 100.5 + i, 200.25 + i};
  r.pointMode = points - 1;
  return r;
}

class ImageGroupsTest : public ProjectRoundTripTest {
 protected:
  ImageGroupsTest() : ProjectRoundTripTest("images") {}
  void dropObjects() override { images.images.clear(); }
  void installObjects() override { daInstallProjectGroups(); }

  static void touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "image";
  }
  // Opening appends the image to the fake store, so the last entry is the new one. Its
  // registration and visibility are then set directly. The returned reference holds only until the
  // store is cleared, as a project read or clearProject may do.
  FakeImage& addImage(const fs::path& file, int points) {
    touch(file);
    images.OpenImage(file.string(), file.stem().string(), nullptr);
    FakeImage& image = *images.images.back();
    image.registration = registration(points);
    image.visible = true;
    return image;
  }

  // A project file whose "Images" group holds the groups Images1, Images2, ... that the writer makes.
  using GroupWriter = std::function<void(hid_t images, int k)>;
  // Calls write once for each k from 1 to groups. A caller that needs a gap in the numbering
  // passes 1 and makes all its groups in that single call.
  void writeProject(const fs::path& file, int groups, const GroupWriter& write) {
    hid_t id = -1;
    ASSERT_GE(xfCreateFile(file.c_str(), &id, true), 0);
    {
      // The inner block closes the "Images" group before the file itself is closed.
      hid_t images = -1;
      zqCreateGenericGroup(id, "Images", &images);
      const H5Handle owner(images, H5Gclose);
      for (int k = 1; k <= groups; ++k) write(images, k);
    }
    ASSERT_GE(xfCloseFile(id), 0);
  }
  // The argument values is the length of the "Registration Points" array, at four numbers a point:
  // 8 is two points, 12 is three, and 5 fits no whole number of points. Passing "Name" or
  // "Visible" as missing leaves that item out of the group.
  static void writeImage(hid_t images, const std::string& group, const std::string& name, int values,
                         const char* missing = "") {
    hid_t item = -1;
    zqCreateGenericGroup(images, group.c_str(), &item);
    const H5Handle owner(item, H5Gclose);
    if (std::string(missing) != "Name") zqWriteString(item, "Name", name);
    if (std::string(missing) != "Visible") daiWriteIntItem(item, "Visible", 1);
    daiWriteIntItem(item, "Cropped Collar", 0);
    std::vector<double> points(static_cast<std::size_t>(values), 3.0);
    zqWriteDoubleArray(item, "Registration Points", values, points.data(), -1);
  }

  FakeImages images;
};

TEST_F(ImageGroupsTest, AnImageInASiblingFolderIsFoundFromTheNewProjectFolder) {
  addImage(folder / "maps" / "air.png", 2).cropped = true;
  fs::create_directories(folder / "project");
  const fs::path saved = folder / "project" / "p.h5";
  ASSERT_TRUE(save(saved.string()));
  {
    hid_t id = -1;
    ASSERT_GE(zqOpenFile(saved.string(), &id, true), 0);
    const H5Handle group = h5OpenGroup(id, "Images/Images1");
    std::string name;
    zqReadString(group.get(), "Name", &name);
    // The image lies beside the project folder and not in it, so the stored path has to climb one
    // level first.
    EXPECT_EQ(name, "../maps/air.png");
    zqCloseFile(id);
  }
  // The project and its image move together.
  const fs::path moved = folder / "moved";
  // The image at the old place stays on disk. A path still leading there would open without
  // trouble, and only the comparison below, which asks whether both paths name the same file,
  // tells the two apart.
  touch(moved / "maps" / "air.png");
  fs::create_directories(moved / "project");
  fs::copy_file(saved, moved / "project" / "p.h5");
  ASSERT_TRUE(read((moved / "project" / "p.h5").string()));
  ASSERT_EQ(images.images.size(), 1u);
  EXPECT_TRUE(fs::equivalent(images.at(0).path, moved / "maps" / "air.png")) << images.at(0).path;
  EXPECT_TRUE(images.at(0).visible);
  EXPECT_TRUE(images.at(0).cropped);
  // Over the whole test the store records one true followed by one false, so each hold that is
  // begun is also ended.
  EXPECT_EQ(images.holds, (std::vector<bool>{true, false}));
}

TEST_F(ImageGroupsTest, RegistrationsKeepTwoOrThreePoints) {
  const struct {
    int points;
    // Two points come back as mode 1 and three as mode 2. A registration of four points is cut to
    // three, so it also comes back as mode 2.
    int mode;  // read back
  } cases[] = {{2, 1}, {3, 2}, {4, 2}};
  for (const auto& c : cases) {
    // Without this the image of the previous case would still be in the store and would be saved
    // along with the new one.
    clearProject();
    addImage(folder / "air.png", c.points);
    const std::string file = path("r.h5");
    ASSERT_TRUE(save(file));
    ASSERT_TRUE(read(file));
    ASSERT_EQ(images.images.size(), 1u) << c.points;
    const imageregrec& read = images.at(0).registration;
    EXPECT_EQ(read.pointMode, c.mode) << c.points;
    const imageregrec written = registration(c.points);
    // The mode is also the index of the last point in use, so mode 1 compares points 0 and 1.
    for (int i = 0; i <= c.mode; ++i) {
      EXPECT_EQ(read.points[i].column, written.points[i].column) << c.points << " " << i;
      EXPECT_EQ(read.points[i].y, written.points[i].y) << c.points << " " << i;
    }
    // With four points the last one was given nonzero values, so a zero here shows that it was not
    // carried through the file.
    EXPECT_EQ(read.points[3].x, 0.0) << c.points;
  }
}

TEST_F(ImageGroupsTest, IncompleteGroupsAreSkippedAndAGapEndsTheList) {
  touch(folder / "a.png");
  const std::string file = path("g.h5");
  writeProject(file, 1, [](hid_t group, int) {
    // Images2 is absent, so reading stops after Images1 and the sound group Images3 is never
    // reached.
    writeImage(group, "Images1", "a.png", 8);
    writeImage(group, "Images3", "a.png", 8);
  });
  ASSERT_TRUE(read(file));
  EXPECT_EQ(images.images.size(), 1u);

  writeProject(file, 1, [](hid_t group, int) {
    // The first group lacks "Visible" and the second has 5 registration values. Both exist, so the
    // numbering has no gap and reading goes on to the third, the only one that loads. Its path is
    // written with a backslash and must still find a.png.
    writeImage(group, "Images1", "a.png", 8, "Visible");
    writeImage(group, "Images2", "a.png", 5);
    writeImage(group, "Images3", ".\\a.png", 12);
  });
  ui.messages.clear();
  ASSERT_TRUE(read(file));
  ASSERT_EQ(images.images.size(), 1u);
  // The 12 values of Images3 make three points, hence mode 2. With 8 values it would be 1.
  EXPECT_EQ(images.at(0).registration.pointMode, 2);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_NE(ui.messages[0].text.find("Images1"), std::string::npos);
  EXPECT_NE(ui.messages[0].text.find("\"Visible\""), std::string::npos);
  EXPECT_NE(ui.messages[1].text.find("Images2"), std::string::npos);
}

TEST_F(ImageGroupsTest, AProjectWithoutImagesHasNoImageGroup) {
  const std::string file = path("none.h5");
  ASSERT_TRUE(save(file));
  hid_t id = -1;
  ASSERT_GE(zqOpenFile(file, &id, true), 0);
  // The group must be absent altogether, not present and empty.
  EXPECT_FALSE(daiHasItem(id, "Images"));
  zqCloseFile(id);
}

// Files whose group name heaps claim gigabytes: the library would allocate them at the first name looked
// up. They are found damaged before, and nothing is read.
TEST_F(ImageGroupsTest, GroupsWhoseNameHeapsClaimMoreThanTheFileAreNotLookedInto) {
  for (const char* name : {"images-heap-1.h5", "images-heap-2.h5"}) {
    const std::string file = std::string(ZELT_TEST_DATA) + "/bad-inputs/" + name;
    const H5Handle id(H5Fopen(file.c_str(), H5F_ACC_RDONLY, H5P_DEFAULT), H5Fclose);
    ASSERT_TRUE(id.valid()) << name;
    bool readImages = false;
    // Both checks must pass before the group is opened, since opening it looks the name up and so
    // loads the heap. The second check runs only if the first one passed.
    if (xfiGroupHeapFits(id.get()) && xfiNamedMemberHeaderFits(id.get(), "Images")) {
      const H5Handle group = h5OpenGroup(id.get(), "Images");
      bool askAgain = false;
      if (group.valid()) daiReadHdf5Images(group.get(), folder.string(), askAgain);
      readImages = true;
    }
    EXPECT_TRUE(images.images.empty()) << name;
    // A file refused by the checks may stay without a message here, but once the images reader has
    // run on a damaged file it must have reported something.
    EXPECT_TRUE(!readImages || !ui.messages.empty()) << name;
  }
}

}  // namespace
