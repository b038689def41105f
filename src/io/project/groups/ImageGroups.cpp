/*
 * Saves the program's images with a project and opens them again. Writing takes the image list,
 * has the image services copy images into the project folder, then stores one numbered group per
 * image with its path, flags and registration. Reading walks the same numbers and checks a group
 * for damage and missing items before it uses the values, so a bad image costs a warning and the
 * walk goes on. The caller's askAgain flag is passed by reference from image to image, so the
 * search for absent files shares one state over the whole read.
 */
#include "io/project/groups/ImageGroups.h"

#include <cmath>
#include <map>
#include <vector>

#include "base/Messages.h"
#include "base/io/RelativePaths.h"
#include "data/tree/ImageServices.h"
#include "data/tree/LayerItems.h"
#include "io/datafiles/image/ImageOpening.h"
#include "io/project/ExternalFiles.h"
#include "io/project/GroupItems.h"
#include "zopa/H5Handle.h"
#include "zopa/ObjectHeaderCheck.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQStrings.h"

namespace {

constexpr const char* kRegistrationPoints = "Registration Points";
constexpr int kValuesPerPoint = 4;

H5Handle createGroup(hid_t location, const std::string& name) {
  hid_t group = -1;
  zqCreateGenericGroup(location, name.c_str(), &group);
  return {group, H5Gclose};
}

// Two points always, the third while three or more are registered; a fourth is never stored.
std::vector<double> registrationValues(const imageregrec& registration) {
  // pointMode is one less than the number of points: 1 gives two points and 8 values, 2 or more
  // gives three points and 12 values.
  const int points = registration.pointMode >= 2 ? 3 : 2;
  std::vector<double> values;
  for (int i = 0; i < points; ++i) {
    const imageregpoint& p = registration.points[i];
    values.insert(values.end(), {static_cast<double>(p.column), static_cast<double>(p.row), p.x, p.y});
  }
  return values;
}

// Converting a double outside the 32-bit range to an integer is undefined, so the range is tested
// before the casts in readRegistration. NaN and infinities fail isfinite. A fraction passes and is
// cut by the cast: 10.7 becomes 10.
bool isImagePosition(double value) { return std::isfinite(value) && std::fabs(value) <= 2147483647.0; }

// False when the item holds neither two, three nor four points, or a point's image position is no
// integer position. Four points are read as three.
bool readRegistration(hid_t group, imageregrec& registration) {
  int size = 0;
  zqGetDatasetSize(group, kRegistrationPoints, &size);
  // Accepts 8, 12 or 16 values. 4 and 20 lie outside the limits, and 10 is no multiple of four.
  if (size % kValuesPerPoint != 0 || size < 2 * kValuesPerPoint || size > 4 * kValuesPerPoint) return false;
  std::vector<double> values(static_cast<std::size_t>(size));
  zqReadDoubleArray(group, kRegistrationPoints, size, values.data());
  registration.Clear();
  // 8 values give mode 1, 12 give 12 / 4 - 1 = 2, and 16 are set to 2 as well. The loop runs up to
  // pointMode inclusive, so with 16 values the last four are never looked at.
  registration.pointMode = size == 4 * kValuesPerPoint ? 2 : size / kValuesPerPoint - 1;
  for (int i = 0; i <= registration.pointMode; ++i) {
    const double* p = &values[static_cast<std::size_t>(i * kValuesPerPoint)];
    // A false return here leaves the record partly filled; readImage then drops it with the image.
    if (!isImagePosition(p[0]) || !isImagePosition(p[1])) return false;
    registration.points[i] = {static_cast<std::int32_t>(p[0]), static_cast<std::int32_t>(p[1]), p[2], p[3]};
  }
  return true;
}

// The image of one group, or the reason it is skipped.
void readImage(hid_t group, const std::string& groupName, const std::string& projectFolder, bool& askAgain) {
  // Damage is tested before presence, item by item, so the two cases get different warnings. The
  // first item that fails ends this image, before any value is read.
  const bool namesFit = xfiGroupHeapFits(group);
  for (const char* item : {"Name", "Visible", "Cropped Collar", kRegistrationPoints}) {
    if (!namesFit || !xfiNamedMemberHeaderFits(group, item)) {
      utMessage(MSG_WARNING, "The image " + groupName + " of the project file is damaged; it was skipped.");
      return;
    }
    if (daiHasItem(group, item)) continue;
    utMessage(MSG_WARNING, "The image " + groupName + " of the project file has no \"" + item + "\"; it was skipped.");
    return;
  }
  imageregrec registration;
  if (!readRegistration(group, registration)) {
    utMessage(MSG_WARNING, "The registration points of the image " + groupName +
                               " of the project file do not read; it was skipped.");
    return;
  }
  std::string path;
  zqReadString(group, "Name", &path);
  // The stored path is relative to the project's folder and must be made full before the file is
  // looked for.
  ioMakeFullPath(projectFolder, path);
  const int flags = (daiReadIntItem(group, "Visible", 0) ? IMAGE_VISIBLE : 0) |
                    (daiReadIntItem(group, "Cropped Collar", 0) ? IMAGE_CROP_COLLAR : 0);
  if (daFindExternalFile(askAgain, path)) daiOpenImage(flags, path, &registration);
}

// Releases the held image updates however the loop ends.
class HeldImageUpdates {
 public:
  HeldImageUpdates() { imGetImageServices().HoldImageUpdates(true); }
  ~HeldImageUpdates() { imGetImageServices().HoldImageUpdates(false); }
  // A copy would release the hold a second time in its destructor, so copying is ruled out.
  HeldImageUpdates(const HeldImageUpdates&) = delete;
  HeldImageUpdates& operator=(const HeldImageUpdates&) = delete;
};

}  // namespace

void daiWriteHdf5Images(hid_t root, const std::string& projectFolder, int compression) {
  ImageServices& images = imGetImageServices();
  // This is a copy of the list, so the numbering below does not depend on what the image services
  // do to their own list meanwhile.
  const std::vector<ETreeImageObject*> list = images.GetImages();
  if (list.empty()) return;
  std::map<const ETreeImageObject*, std::string> copies;
  images.CopyImagesToProject(projectFolder, copies);
  const H5Handle group = createGroup(root, "Images");
  for (std::size_t k = 0; k < list.size(); ++k) {
    const ETreeImageObject* image = list[k];
    const H5Handle item = createGroup(group.get(), "Images" + std::to_string(k + 1));
    const auto copy = copies.find(image);
    // An image with an entry in the map is stored under the path of its copy, another one under
    // its own path; both are then made relative to the project's folder.
    std::string name = copy != copies.end() ? copy->second : images.GetImagePath(image);
    ioMakeRelativePath(projectFolder, name);
    zqWriteString(item.get(), "Name", name);
    daiWriteIntItem(item.get(), "Visible", image->IsImageVisible() ? 1 : 0);
    daiWriteIntItem(item.get(), "Cropped Collar", image->IsCollarCropped() ? 1 : 0);
    const std::vector<double> points = registrationValues(images.GetRegistration(image));
    zqWriteDoubleArray(item.get(), kRegistrationPoints, static_cast<int>(points.size()), points.data(), compression);
  }
}

void daiReadHdf5Images(hid_t images, const std::string& projectFolder, bool& askAgain) {
  if (!xfiGroupHeapFits(images)) {
    utMessage(MSG_WARNING, "The images of the project file are damaged; none was read.");
    return;
  }
  // Taken after the check above, so a damaged parent group never starts a hold.
  const HeldImageUpdates held;
  for (int k = 1;; ++k) {
    const std::string name = "Images" + std::to_string(k);
    if (!daiHasItem(images, name.c_str())) break;
    // A damaged header would have the library ask for more memory than the file holds.
    if (!xfiNamedMemberHeaderFits(images, name.c_str())) {
      utMessage(MSG_WARNING, "The image " + name + " of the project file is damaged; it was skipped.");
      // Goes on with the next number, while a missing name or a group that does not open ends the
      // loop. With Images2 damaged and Images4 absent, Images1 and Images3 are still read.
      continue;
    }
    const H5Handle group = h5OpenGroup(images, name.c_str());
    if (!group.valid()) break;
    readImage(group.get(), name, projectFolder, askAgain);
  }
}
